#pragma once
// The radio-browser directory of stations: searching it by name, on one of
// its servers chosen once per process. Blocking; background threads only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"

namespace zyv::net {

struct DirectoryStation {
    std::string name;  // never empty
    std::string url;   // begins with "http://" or "https://"
    std::string homepage;
    std::string favicon;
    std::string tags;
    std::string country_code;  // upper case
    std::string codec;
    std::uint16_t bitrate = 0;  // kbit/s, 0 when unknown
    std::uint64_t votes = 0;
};

/// Up to `limit` stations whose names contain the text, without those the
/// directory found broken, most votes first; nothing asked for a blank text.
base::Result<std::vector<DirectoryStation>> search_directory_stations(const std::string& text,
                                                                      std::size_t limit);

/// The directory server, chosen on the first call from the directory's
/// server list and kept for the rest of the process; the bootstrap name
/// itself when the list names none or gets no answer. Concurrent first
/// callers wait for the one choice.
std::string directory_host();
/// The choice itself, without keeping it.
std::string choose_directory_host();
/// Test seam: drops the kept choice, so that the next call chooses afresh.
void forget_directory_host();

/// A station of the directory's answer; none for a segmented, broken or
/// unnamed station or one without an HTTP(S) address.
std::optional<DirectoryStation> parse_directory_station(const core::Json& station);
/// The distinct non-blank `name` members of a server list, in byte order.
std::vector<std::string> directory_server_names(const std::string& text);

}  // namespace zyv::net
