#pragma once
// Artist portraits for the grids: a 256-pixel JPEG made from the artist's
// picture and kept beside it in the artists folder, shared with the
// biography. An artist without a picture is remembered with empty files, so
// the search is not repeated for every tile at every start. Blocking;
// background threads.

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/result.h"
#include "services/artists/artist_files.h"

namespace zyv::services::artists {

inline constexpr int kPortraitSide = 256;
inline constexpr int kPortraitQuality = 85;

/// The thumbnail's JPEG bytes; none for an empty name or an artist without
/// a usable picture; the failure's text when the search or download fails.
base::Result<std::optional<Bytes>> artist_thumbnail(std::string_view name,
                                                    const ArtistDeps& deps = artist_deps());
/// Writes an empty file at `path` (the mark of no picture); failures ignored.
void mark_no_picture(const std::filesystem::path& path);
/// Deletes the artists folder with everything in it (a link to a folder is
/// removed, not what it points to); failures ignored.
void clear_artist_cache(const ArtistDeps& deps = artist_deps());

/// Fits the picture in 256 × 256 (smaller ones grow), drops alpha, encodes
/// a quality-85 JPEG. None when it does not decode or encode.
std::optional<Bytes> make_portrait_thumbnail(const Bytes& picture);

}  // namespace zyv::services::artists
