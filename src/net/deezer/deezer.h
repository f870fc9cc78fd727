#pragma once
// Deezer's public search: album covers (a cover-art provider) and artist
// portraits. No account is needed. Blocking; background threads only.

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "net/providers/records.h"

namespace zyv::net {

/// The portrait of the first artist whose name matches `name` exactly (as
/// normalised match texts) and has a picture; none when none does.
base::Result<std::optional<std::string>> deezer_artist_search(const std::string& name);

/// At most 8 covers for the query's album (else title). A failed call is
/// described in full: the address, then what went wrong.
base::Result<std::vector<CoverCandidate>> deezer_album_search(const TrackQuery& query);

}  // namespace zyv::net
