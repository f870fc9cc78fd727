#pragma once
// The packages folder's watcher: a hand edit of the active package's file
// applies that package again, once its batch of file events has settled;
// the program's own saves and files that no longer parse leave the look as
// it is. Started once, by the first main window; it lives until the program
// quits.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::library {
class DebouncedWatcher;
}

namespace zyv::workspaces {

/// Asks the first workspace window to apply the package of that name.
using ApplyPackage = std::function<void(const std::string& name)>;

/// One settled batch of changed paths, in order, against the live package
/// `live_name` stored in `folder`: applies it when its file is among them,
/// was not written by this program in the last 3 s and still parses. Reads
/// at most that one file. UI thread.
void on_workspace_files_changed(const std::vector<std::filesystem::path>& batch,
                                std::string_view live_name, const std::filesystem::path& folder,
                                const ApplyPackage& apply);

/// A running watch of `folder` (not its sub-folders); batches reach
/// on_workspace_files_changed on the UI thread with the live package's name
/// read from the settings. Stops when released.
class WorkspaceWatch {
public:
    /// Creates the folder when missing. Null, with the reason logged, when
    /// the folder cannot be made or watched.
    static std::unique_ptr<WorkspaceWatch> start(const std::filesystem::path& folder,
                                                 ApplyPackage apply);
    ~WorkspaceWatch();

private:
    WorkspaceWatch() = default;
    std::unique_ptr<library::DebouncedWatcher> watcher_;
};

/// Starts the watch of the packages folder the first time it is called (the
/// first main window's services); later calls do nothing. The watch ends
/// when the application quits.
void watch_workspaces_folder(ApplyPackage apply);

}  // namespace zyv::workspaces
