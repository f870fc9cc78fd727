#pragma once
// The iTunes Search API as a cover-art provider. No account is needed.
// Blocking; background threads only.

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "net/providers/records.h"

namespace zyv::net {

/// At most 8 album covers for the query's album (else title): thumbnails of
/// 256 px and images of 1000 px.
base::Result<std::vector<CoverCandidate>> itunes_album_search(const TrackQuery& query);

/// The artwork address at `size` pixels: every "100x100bb" becomes
/// "<size>x<size>bb"; other addresses are returned unchanged.
std::string itunes_artwork_url(std::string_view url, unsigned size);

}  // namespace zyv::net
