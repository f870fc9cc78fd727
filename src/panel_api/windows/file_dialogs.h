#pragma once
// The platform's file chooser as the UI framework shows it (FileChooser.qml):
// one file to open, or a path to save to. Made from the engine that
// install_panel_windows installed, over the window that holds the focus; the
// answer arrives once, on the UI thread. UI thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace zyv::panel_api {

/// The chosen path; none when the dialog was cancelled, answered with
/// something that is no local file, or could not open.
using FileAnswer = std::function<void(std::optional<std::filesystem::path>)>;

/// One entry of a chooser's list of file types: its shown name (looked up
/// already) and the name patterns it lets through ("*.m3u"). The first
/// entry of a list is the one in force when the dialog opens.
struct FileFilter {
    std::string label;
    std::vector<std::string> patterns;
};
/// The entries as the dialog takes them: "Playlists (*.m3u *.pls)".
std::vector<std::string> name_filters(const std::vector<FileFilter>& filters);
/// "Images" with the picture types the program reads (JPEG, PNG, WebP, GIF,
/// BMP, TIFF, as the image readers at hand allow), then "All Files".
std::vector<FileFilter> image_file_types();

/// Asks for one existing file, from `folder` (none, or gone: the home
/// folder): files only, a single choice, the types of `filters` (none: any
/// file), accepted with "Open"; `prompt` heads the dialog (empty: the
/// common "Open").
/// Returns the open dialog, which ends itself once it has answered; null
/// when none could be made, after logging why and answering none.
QObject* pick_file_to_open(FileAnswer answer, const std::vector<FileFilter>& filters = {},
                           const std::string& prompt = {},
                           const std::optional<std::filesystem::path>& folder = std::nullopt);
/// Asks for a path to save to, starting in `folder` (none: where the
/// platform likes) with the file name `name` proposed in Qt's own dialog,
/// accepted with "Save"; the same answer. `prompt` heads the dialog (empty:
/// the common "Save As").
QObject* pick_file_to_save(std::optional<std::filesystem::path> folder, std::string name,
                           FileAnswer answer, const std::vector<FileFilter>& filters = {},
                           const std::string& prompt = {});
/// Asks for one existing folder, from the home folder: folders only, a
/// single choice; the same answer. `title` heads the dialog (empty: the
/// common "choose a folder").
QObject* pick_folder(FileAnswer answer, const std::string& title = {});

}  // namespace zyv::panel_api
