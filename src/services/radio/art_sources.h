#pragma once
// Where the now-playing art and the capture find pictures of entries that are
// not local files: the thumbnail cache (with remote cover art behind it) and
// station art for the song a station plays.

#include <memory>
#include <optional>

#include "services/capture/capture_save.h"
#include "services/player/backdrop.h"
#include "services/thumbs/thumb_types.h"

namespace zyv::services {

/// Thumbnails through `db` (none: no thumbnail cache), station songs through
/// the cover providers. Background threads.
std::shared_ptr<ArtSources> service_art_sources(std::optional<ThumbDb> db);

/// The capture's covers for recorded station songs.
capture::StationArt capture_station_art();

}  // namespace zyv::services
