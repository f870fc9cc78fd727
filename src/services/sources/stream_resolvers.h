#pragma once
// Stream resolvers: what a remote source adds to a stream request just
// before it is opened (a Subsonic account's fresh credentials). One
// process-wide registry keyed by source value.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playback/decode/open_entry.h"

namespace zyv::services::sources {

struct StreamRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// Runs under the registry's lock: must not call the registry.
using StreamResolver = std::function<void(StreamRequest&)>;

/// Replaces (and drops) any resolver of the source. Any thread.
void register_stream_resolver(std::string source, StreamResolver resolver);
void unregister_stream_resolver(std::string_view source);
/// Hands a request with an address to the source's resolver; otherwise the
/// request stays as it is. Any thread (the engine's opens call it).
void resolve_stream(std::string_view source, StreamRequest& request);

/// The engine's opener for remote entries with the source's resolver run
/// on each open: the queue keeps the stored address, only the request
/// carries what the resolver adds.
playback::StationOpener resolving_station_opener(playback::StationOpener inner);

}  // namespace zyv::services::sources
