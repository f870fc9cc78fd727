#pragma once
// Telling playlist texts apart and reading XSPF locations; shared by the
// station import and the folder scanner.

#include <string>
#include <string_view>
#include <vector>

namespace zyv::library {

enum class PlaylistTextKind { M3u = 0, Pls = 1, Xml = 2 };

/// The first line that is not blank decides: "[playlist" (ASCII case-blind)
/// PLS, '<' XML, anything else (or no such line) M3U. A BOM is skipped.
PlaylistTextKind playlist_text_kind(std::string_view text);

/// Texts of the XSPF document's location elements in document order, each
/// trimmed. Empty when the XML does not parse or declares a DOCTYPE (refused,
/// so no entity can be declared or fetched).
std::vector<std::string> xspf_locations(std::string_view text);

/// Per XSPF `track` element in document order, the trimmed text of its first
/// `location` descendant when that is not empty. Refused documents as above.
std::vector<std::string> xspf_track_locations(std::string_view text);

/// The text without a leading UTF-8 byte-order mark.
std::string_view skip_bom(std::string_view text) noexcept;

}  // namespace zyv::library
