#pragma once
// The main window's title from what is audible, built again only when the
// audible entry or the player's tags revision changed. UI thread.

#include <optional>
#include <string>

namespace zyv::workspace {

class Workspace;

/// The facts the title uses: the catalogue record with the live stream tags
/// laid over it.
struct TitleRecord {
    std::string title;
    std::string artist;
    std::string album_artist;
};

/// "zyv" when nothing is audible; otherwise the name (the record's title, or
/// the file name of `path` without its extension, or the whole path) with
/// the artist before it, or for a live station the album artist after it,
/// and " - zyv" at the end.
std::string build_window_title(bool audible, const std::optional<TitleRecord>& record,
                               const std::string& path, bool live);

/// The title to set now, or none when the entry and the tags revision are
/// the ones the title was last built from (the memory is updated).
std::optional<std::string> next_window_title(Workspace& workspace);

}  // namespace zyv::workspace
