#pragma once
// The data folder and the fixed names under it. The folder is resolved once
// per process (per user, or "portable" beside the executable) and never moves
// while the process runs. Every operation may be called from any thread and
// never fails.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::core {

struct ResolvedDataDir {
    std::filesystem::path path;
    bool portable = false;
};

/// What resolving the data folder looks at; data_dir() fills it from the
/// process (command line, executable folder, environment, user database).
struct DataDirInputs {
    std::vector<std::string> args;  // command-line arguments, raw bytes
    std::optional<std::filesystem::path> executable_dir;
    std::function<std::optional<std::string>(const char*)> env;  // getenv
    std::optional<std::string> passwd_home;                      // the user database's home folder
};

/// The resolution rules: `--portable` or a `portable` entry beside the
/// executable asks for executable folder / "zyv-data" when that folder takes
/// writes; otherwise $XDG_DATA_HOME (when absolute) or home/.local/share,
/// joined with "zyv". Logs the fallback warnings under `zyv_core::settings`.
ResolvedDataDir resolve_data_dir(const DataDirInputs& inputs);

/// True when `path` lies in `folder`: every component of `folder` (repeated
/// separators and "." parts ignored) matches the start of `path`'s.
bool path_starts_with(const std::filesystem::path& path, const std::filesystem::path& folder);

/// How this process was shipped: a plain executable, a Flatpak sandbox or an
/// AppImage.
enum class PackagingKind { Plain = 0, Flatpak = 1, AppImage = 2 };

/// What the packaging decision reads, gathered separately so tests can state it.
struct PackagingInputs {
    std::filesystem::path executable;                         // empty when it cannot be located
    bool flatpak_info = false;                                // "/.flatpak-info" exists
    std::optional<std::string> flatpak_id, appimage, appdir;  // environment, when set
};

/// Flatpak when "/.flatpak-info" exists or FLATPAK_ID is set; else AppImage when
/// APPIMAGE and APPDIR are both set and the executable lies under APPDIR
/// (compared component by component); else plain.
PackagingKind packaging_kind_from(const PackagingInputs& inputs);
/// The inputs of this process, for the running `executable`.
PackagingInputs packaging_inputs_of(std::filesystem::path executable);

/// The folder of the AppImage file when the process runs from one (and
/// APPIMAGE is an absolute path), else the executable's own folder; none when
/// the executable is unknown. A stray APPIMAGE inherited by a plain build does
/// not count.
std::optional<std::filesystem::path> executable_dir_from(const PackagingInputs& inputs);
/// The same for the running process.
std::optional<std::filesystem::path> executable_dir();

/// The data folder; created (with missing parents) on every call, an error
/// ignored.
std::filesystem::path data_dir();
bool is_portable();

std::filesystem::path settings_path();
std::filesystem::path workspace_file_path();
std::filesystem::path windows_path();
std::filesystem::path session_path();
std::filesystem::path accounts_path();
std::filesystem::path presets_path();
std::filesystem::path workspaces_dir();
std::filesystem::path lyrics_dir();
std::filesystem::path artists_dir();
std::filesystem::path plugins_dir();
std::filesystem::path plugin_data_dir(std::string_view plugin_id);
std::filesystem::path shaders_dir();
std::filesystem::path milkdrop_dir();
/// data folder / milkdrop / presets, then each of `roots` in order.
std::vector<std::filesystem::path> milkdrop_preset_folders(
    const std::vector<std::filesystem::path>& roots);
std::filesystem::path eq_presets_dir();
std::filesystem::path log_file_path();

/// The default capture folder: the desktop's XDG music folder / "zyv Captures"
/// when one is configured, else data folder / "captures".
std::filesystem::path captures_dir();
/// The XDG `MUSIC` entry of a user-dirs.dirs text, "$HOME" expanded with
/// `home`; none when missing, relative, or the home folder itself (disabled).
std::optional<std::filesystem::path> music_dir_from_user_dirs(std::string_view text,
                                                              const std::filesystem::path& home);

std::optional<std::filesystem::path> portable_marker_path();
std::optional<std::filesystem::path> portable_data_dir();
bool portable_dir_writable();

/// Writes and removes an empty ".zyv-write-probe" in `folder`.
bool dir_is_writable(const std::filesystem::path& folder);

struct FileStamp {
    std::uint64_t size = 0;
    std::uint64_t mtime_secs = 0;  // 0 when unknown or before the epoch
    bool operator==(const FileStamp&) const = default;
};
/// Size and modification time of a regular file (symbolic links followed).
std::optional<FileStamp> file_stamp(const std::filesystem::path& path);

/// Appends `name` to `out` with each character a file name should not hold
/// (" * / : < > ? \ | and the control characters U+0000-001F, U+007F-009F)
/// turned into one space.
void safe_file_chars(std::string_view name, std::string& out);
/// safe_file_chars, then white space, dots and white space trimmed at both
/// ends; `fallback` when nothing remains.
std::string safe_file_stem(std::string_view name, std::string_view fallback);
/// base / safe stem of `group` ("_local") / safe stem of `shader` ("shader").wgsl
std::filesystem::path shader_file_name(const std::filesystem::path& base, std::string_view group,
                                       std::string_view shader);

/// Records, before the settings load, whether settings.json is missing.
void detect_first_run();
bool is_first_run();

}  // namespace zyv::core
