#pragma once
// The cover-art search over the enabled image providers (iTunes, Deezer,
// Last.fm album art), one cached look-up per query and switch state. The
// cover editor, the station-art service and the presence integration call it.

#include <string>
#include <vector>

#include "base/result.h"
#include "net/providers/records.h"

namespace zyv::net {

/// One cover-art provider; stateless.
class CoverProvider {
public:
    virtual ~CoverProvider() = default;
    /// "itunes", "deezer" or "lastfm": what its candidates carry as provider.
    virtual const char* provider_name() const = 0;
    virtual base::Result<std::vector<CoverCandidate>> search(const TrackQuery& query) const = 0;
};

/// The cache key of a query: the normalised artist, title and album, then the
/// duration in whole seconds (rounded half away from zero; -1 when unknown),
/// joined by U+001F.
std::string match_key(const TrackQuery& query);

/// Every enabled provider's candidates, largest first (each provider's own
/// order kept among equal sizes, providers in the order iTunes, Deezer,
/// Last.fm). Fails only when nothing was found and a provider failed: with
/// the first failure. Blocking; background threads only.
base::Result<std::vector<CoverCandidate>> find_cover_art(const TrackQuery& query);

}  // namespace zyv::net
