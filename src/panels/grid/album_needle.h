#pragma once
// What typing on an album wall (or the art view) compares: a leading field
// name of the query language and a colon narrow it to the album's name or
// to its artist's; any other text is compared with both, album first.

#include <string>
#include <string_view>

namespace zyv::panels::grid {

enum class NeedleMode {
    album,         // "title:" or "album:"
    album_artist,  // "artist:" or "albumartist:"
    whole,         // the whole typed text, album name then artist name
};

struct AlbumNeedle {
    NeedleMode mode = NeedleMode::whole;
    std::string needle;
    bool operator==(const AlbumNeedle&) const = default;
};

/// The prefix before the first ':' names a field when it equals one of the
/// query language's field names, ASCII case ignored.
AlbumNeedle album_needle(std::string_view typed);
/// Whether an album with these names answers the typed text (a word of the
/// name begins with the needle).
bool album_needle_matches(const AlbumNeedle& needle, std::string_view album,
                          std::string_view album_artist);

}  // namespace zyv::panels::grid
