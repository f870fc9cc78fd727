#pragma once
// A hand-off from another start of the program (files to play or queue)
// reaches the most recently used main window. UI thread.

#include <filesystem>
#include <functional>
#include <vector>

namespace zyv::panel_api {

/// Expands the paths (folders to their audio files, playlists to their
/// entries, audio files to themselves; the rest to nothing), brings the
/// front-most main window forward or opens one with `open_main_window`, and
/// hands that window's player the files: queued behind the queued run when
/// `enqueue` is set, else played from the first. Nothing plays when no file
/// is left or no window could be opened.
void deliver_launch(bool enqueue, const std::vector<std::filesystem::path>& files,
                    const std::function<void()>& open_main_window);

}  // namespace zyv::panel_api
