#pragma once
// The desktop menu entry of an AppImage: written on request, kept pointing at
// the current AppImage file and version at start-up, removed on request.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "design/assets/assets.h"

namespace zyv::startup {

inline constexpr const char* kDesktopTarget = "zyv::startup::desktop_integration";
inline constexpr std::string_view kAppId = design::kApplicationId;

/// Loads a built-in file ("app/zyv-music.svg"); none when the build lacks it.
using AssetLoader = std::function<std::optional<std::string>(std::string_view path)>;

/// The files compiled into the program.
std::optional<std::string> built_in_asset(std::string_view path);

/// XDG_DATA_HOME when absolute, else .local/share in the home folder (HOME,
/// else the user database); none without either.
std::optional<std::filesystem::path> user_data_home();

std::filesystem::path desktop_entry_path(const std::filesystem::path& data_home);
std::filesystem::path desktop_icon_path(const std::filesystem::path& data_home);

/// The quoted Exec program: `"` `$` `\` and the back-quote escaped with a
/// backslash, `%` doubled, bytes that are not UTF-8 shown as U+FFFD.
std::string desktop_exec_value(const std::filesystem::path& appimage);

/// The whole entry for an AppImage at `appimage`.
std::string desktop_entry_text(const std::filesystem::path& appimage);

/// The program an existing entry starts (its first Exec= line), reading back the
/// quoting of desktop_exec_value; none when there is no Exec line or its quote
/// is never closed.
std::optional<std::filesystem::path> entry_program_path(std::string_view entry);

/// Writes the icon and the entry atomically, then runs update-desktop-database.
base::Result<> write_desktop_entry(const std::filesystem::path& data_home,
                                   const std::filesystem::path& appimage,
                                   const AssetLoader& assets);

/// The start-up pass: rewrites an existing entry that names another file or
/// version (logged at Info), never creates one. Failures are logged at Warn.
void refresh_desktop_entry(const std::optional<std::filesystem::path>& appimage,
                           const std::optional<std::filesystem::path>& data_home,
                           const AssetLoader& assets);

/// The welcome window's and settings page's requests. Both fail with "not
/// running from an AppImage" without an AppImage path.
base::Result<> install_desktop_entry(const std::optional<std::filesystem::path>& appimage,
                                     const std::optional<std::filesystem::path>& data_home,
                                     const AssetLoader& assets);
base::Result<> remove_desktop_entry(const std::optional<std::filesystem::path>& appimage,
                                    const std::optional<std::filesystem::path>& data_home);

enum class DesktopEntryState { NotApplicable, Installed, Declined, NotInstalled };
struct DesktopEntryStatus {
    DesktopEntryState state = DesktopEntryState::NotApplicable;
    std::filesystem::path program;  // with Installed: the program the entry starts
};

/// `declined`: the user turned the offer down (a session setting).
DesktopEntryStatus desktop_entry_status(const std::optional<std::filesystem::path>& appimage,
                                        const std::optional<std::filesystem::path>& data_home,
                                        bool declined);

}  // namespace zyv::startup
