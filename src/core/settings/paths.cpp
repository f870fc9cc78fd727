/*
 * Decides where the program keeps its data and derives the paths of its files and folders from
 * that. The decision is made once per process: resolved() gathers the arguments, the executable's
 * folder, the environment and the password database, and resolve_data_dir chooses from them. The
 * path functions go through data_dir(), which also tries to create the folder. Decisions take
 * their inputs as parameters, and thin wrappers collect the real ones. The remaining functions
 * locate the folder for captures, probe files and folders, and turn free text into file names.
 */
#include "core/settings/paths.h"
#include "core/settings/white_space.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include "base/atomic_file.h"
#include "base/log.h"
#include "core/json/json_in.h"

namespace zyv::core {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "zyv_core::settings";

std::optional<std::string> get_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

// getpwuid returns storage that a later lookup may overwrite, so the folder is copied out at once.
std::optional<std::string> user_db_home() {
    struct passwd* pw = getpwuid(getuid());
    if (pw == nullptr || pw->pw_dir == nullptr) return std::nullopt;
    return std::string(pw->pw_dir);
}

// The kernel ends each argument with a zero byte, so splitting there keeps empty arguments and
// ones with spaces whole. An unreadable file gives an empty list, the same as no arguments.
std::vector<std::string> process_args() {
    std::vector<std::string> args;
    auto text = base::read_file("/proc/self/cmdline");
    if (!text) return args;
    std::string current;
    for (char c : *text) {
        if (c == '\0') {
            args.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) args.push_back(std::move(current));
    if (!args.empty()) args.erase(args.begin());  // the program itself
    return args;
}

// An empty text counts as unset in both sources, so HOME="" falls through to the password
// database. `env` itself may be an empty function.
std::optional<fs::path> home_dir(const std::function<std::optional<std::string>(const char*)>& env,
                                 const std::optional<std::string>& passwd_home) {
    auto home = env ? env("HOME") : std::nullopt;
    if (home && !home->empty()) return fs::path(*home);
    if (passwd_home && !passwd_home->empty()) return fs::path(*passwd_home);
    return std::nullopt;
}

const ResolvedDataDir& resolved() {
    // The initialiser runs once, even with several threads calling. Changing the environment or
    // the marker file later does not move the data folder until the next start.
    static const ResolvedDataDir dir = [] {
        DataDirInputs in;
        in.args = process_args();
        in.executable_dir = executable_dir();
        in.env = get_env;
        in.passwd_home = user_db_home();
        return resolve_data_dir(in);
    }();
    return dir;
}

fs::path under_data(std::string_view name) {
    return data_dir() / std::string(name);
}

std::atomic<bool> g_first_run{false};

}  // namespace

ResolvedDataDir resolve_data_dir(const DataDirInputs& in) {
    bool wanted = false;
    for (const auto& a : in.args) {
        if (is_valid_utf8(a) && a == "--portable") wanted = true;
    }
    if (!wanted && in.executable_dir) {
        std::error_code ec;
        // The error code overload returns false when the check fails, so an unreadable folder
        // counts as having no marker.
        wanted = fs::exists(*in.executable_dir / "portable", ec);
    }
    if (wanted) {
        // The returned flag tells what was reached, not what was asked: without a writable folder
        // the code warns, goes on to the OS folder and returns false.
        if (in.executable_dir && dir_is_writable(*in.executable_dir)) {
            return {*in.executable_dir / "zyv-data", true};
        }
        if (in.executable_dir) {
            base::log_warn(kTarget,
                           "portable mode requested, but {} takes no writes; using the OS data dir",
                           in.executable_dir->string());
        } else {
            base::log_warn(kTarget,
                           "portable mode requested, but the executable's folder is unknown; using "
                           "the OS data dir");
        }
    }
    fs::path base;
    auto xdg = in.env ? in.env("XDG_DATA_HOME") : std::nullopt;
    // The XDG rules have relative values ignored. With XDG_DATA_HOME=data and HOME=/home/u the
    // result is /home/u/.local/share/zyv.
    if (xdg && !xdg->empty() && (*xdg)[0] == '/') {
        base = *xdg;
    } else if (auto home = home_dir(in.env, in.passwd_home)) {
        base = *home / ".local" / "share";
    }
    // With no base at all the path is relative, so it depends on the working directory.
    return {base.empty() ? fs::path("zyv") : base / "zyv", false};
}

// Compares whole components, so /opt/app is no prefix of /opt/application, while a trailing slash
// makes no difference. The test is on the text alone: links and ".." are not resolved.
bool path_starts_with(const fs::path& path, const fs::path& folder) {
    auto components = [](const fs::path& p) {
        std::vector<std::string> out;
        for (const auto& part : p) {
            const std::string& s = part.native();
            if (s.empty() || (s == "." && !out.empty())) continue;
            out.push_back(s);
        }
        return out;
    };
    const auto a = components(path), b = components(folder);
    if (b.size() > a.size()) return false;
    return std::equal(b.begin(), b.end(), a.begin());
}

PackagingKind packaging_kind_from(const PackagingInputs& in) {
    if (in.flatpak_info || in.flatpak_id) return PackagingKind::Flatpak;
    // Child processes inherit APPIMAGE and APPDIR, so the variables alone prove nothing. The
    // executable must also lie inside the mounted folder, or a plain build started from some
    // AppImage would be taken for one.
    if (in.appimage && in.appdir && path_starts_with(in.executable, *in.appdir))
        return PackagingKind::AppImage;
    return PackagingKind::Plain;
}

PackagingInputs packaging_inputs_of(fs::path executable) {
    PackagingInputs in;
    in.executable = std::move(executable);
    struct stat st;
    in.flatpak_info = ::stat("/.flatpak-info", &st) == 0;
    in.flatpak_id = get_env("FLATPAK_ID");
    in.appimage = get_env("APPIMAGE");
    in.appdir = get_env("APPDIR");
    return in;
}

std::optional<fs::path> executable_dir_from(const PackagingInputs& in) {
    // Inside an AppImage the running binary sits in a temporary mount, so the folder of the image
    // file is used instead. The kind AppImage implies that `appimage` is set, which allows the
    // dereference.
    if (packaging_kind_from(in) == PackagingKind::AppImage && !in.appimage->empty() &&
        (*in.appimage)[0] == '/')
        return fs::path(*in.appimage).parent_path();
    if (in.executable.empty()) return std::nullopt;
    return in.executable.parent_path();
}

std::optional<fs::path> executable_dir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link leaves an empty path, which executable_dir_from turns into no folder
    // unless the AppImage rule answers first.
    if (ec) exe.clear();
    return executable_dir_from(packaging_inputs_of(std::move(exe)));
}

fs::path data_dir() {
    const auto& dir = resolved();
    std::error_code ec;
    // Tried at every call, so a folder deleted while the program runs comes back. A failure is
    // dropped here and shows when the caller uses the path.
    fs::create_directories(dir.path, ec);
    return dir.path;
}

bool is_portable() {
    return resolved().portable;
}

fs::path settings_path() {
    return under_data("settings.json");
}
fs::path workspace_file_path() {
    return under_data("workspace.json");
}
fs::path windows_path() {
    return under_data("windows.json");
}
fs::path session_path() {
    return under_data("session.json");
}
fs::path accounts_path() {
    return under_data("accounts.json");
}
fs::path presets_path() {
    return under_data("presets.json");
}
fs::path workspaces_dir() {
    return under_data("workspaces");
}
fs::path lyrics_dir() {
    return under_data("lyrics");
}
fs::path artists_dir() {
    return under_data("artists");
}
fs::path plugins_dir() {
    return under_data("plugins");
}
fs::path plugin_data_dir(std::string_view plugin_id) {
    return under_data("plugin-data") / std::string(plugin_id);
}
fs::path shaders_dir() {
    return under_data("shaders");
}
fs::path milkdrop_dir() {
    return under_data("milkdrop");
}
fs::path eq_presets_dir() {
    return under_data("eq") / "presets";
}
fs::path log_file_path() {
    return under_data("logs") / "zyv.log";
}

// The app's own folder comes first, then the roots in their given order; duplicates stay.
std::vector<fs::path> milkdrop_preset_folders(const std::vector<fs::path>& roots) {
    std::vector<fs::path> out{milkdrop_dir() / "presets"};
    out.insert(out.end(), roots.begin(), roots.end());
    return out;
}

// Later lines override earlier ones, as they would in a shell. A relative value clears what was
// found before, whereas a line with missing quotes is passed over and leaves it in place.
std::optional<fs::path> music_dir_from_user_dirs(std::string_view text, const fs::path& home) {
    std::optional<fs::path> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        constexpr std::string_view kKey = "XDG_MUSIC_DIR=";
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        if (line.size() < 2 || line.front() != '"') continue;
        // The value is shell-quoted: a backslash escapes the next character.
        std::string value;
        bool closed = false;
        for (std::size_t k = 1; k < line.size(); ++k) {
            // An escaped quote is taken as text here and so does not end the value.
            if (line[k] == '\\' && k + 1 < line.size()) {
                value.push_back(line[++k]);
            } else if (line[k] == '"') {
                closed = true;
                break;
            } else {
                value.push_back(line[k]);
            }
        }
        if (!closed) continue;
        fs::path p;
        if (value == "$HOME" || value.starts_with("$HOME/")) {
            // "$HOME/" has six characters, so "$HOME/Music" leaves "Music". A bare "$HOME" has
            // five, and without the min substr would throw.
            p = home / value.substr(std::min<std::size_t>(value.size(), 6));
        } else if (!value.empty() && value[0] == '/') {
            p = value;
        } else {
            found.reset();
            continue;
        }
        found = p.lexically_normal();
    }
    if (found) {
        // Joining an empty name puts a trailing slash on both sides, so /home/u and /home/u/
        // compare equal. In user-dirs.dirs a folder set to the home folder itself means that it is
        // disabled.
        fs::path h = (home / "").lexically_normal();
        if ((*found / "").lexically_normal() == h) return std::nullopt;
    }
    return found;
}

fs::path captures_dir() {
    auto home = home_dir(get_env, user_db_home());
    fs::path config;
    if (auto xdg = get_env("XDG_CONFIG_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/') {
        config = *xdg;
    } else if (home) {
        config = *home / ".config";
    }
    // The home folder is needed even when XDG_CONFIG_HOME is set, since the values may start with
    // $HOME.
    if (!config.empty() && home) {
        if (auto text = base::read_file(config / "user-dirs.dirs")) {
            if (auto music = music_dir_from_user_dirs(*text, *home)) return *music / "zyv Captures";
        }
    }
    // Reached when there is no usable music folder; this branch also tries to create the data
    // folder.
    return data_dir() / "captures";
}

std::optional<fs::path> portable_marker_path() {
    auto dir = executable_dir();
    if (!dir) return std::nullopt;
    return *dir / "portable";
}

std::optional<fs::path> portable_data_dir() {
    auto dir = executable_dir();
    if (!dir) return std::nullopt;
    return *dir / "zyv-data";
}

bool portable_dir_writable() {
    auto dir = executable_dir();
    return dir && dir_is_writable(*dir);
}

// Creates a real file instead of reading permission bits, which would miss a read-only mount.
bool dir_is_writable(const fs::path& folder) {
    fs::path probe = folder / ".zyv-write-probe";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        // Closed by hand because a failure in the destructor would go unseen. The block also ends
        // the stream before the probe is removed.
        out.close();
        if (out.fail()) return false;
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

std::optional<FileStamp> file_stamp(const fs::path& path) {
    struct stat st {};
    // stat follows links, so a link to a regular file gets its target's stamp; folders and devices
    // get none.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    // Times before 1970 become 0, as the cast would turn a negative count into a huge one.
    stamp.mtime_secs = st.st_mtim.tv_sec > 0 ? static_cast<std::uint64_t>(st.st_mtim.tv_sec) : 0;
    return stamp;
}

// Appends to `out` without clearing it. Each refused character becomes one space, so "AC/DC" gives
// "AC DC"; others are copied with all their bytes.
void safe_file_chars(std::string_view name, std::string& out) {
    std::size_t i = 0;
    while (i < name.size()) {
        std::size_t len = 1;
        char32_t c = decode_utf8_at(name, i, len);
        bool bad = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == '"' || c == '*' || c == '/' ||
                   c == ':' || c == '<' || c == '>' || c == '?' || c == '\\' || c == '|';
        if (bad) {
            out.push_back(' ');
        } else {
            out.append(name.substr(i, len));
        }
        i += len;
    }
}

std::string safe_file_stem(std::string_view name, std::string_view fallback) {
    std::string filtered;
    safe_file_chars(name, filtered);
    // Until nothing changes: one pass leaves "." of ". . ." and ".." of
    // " . .. . ", names that step out of the folder they are joined to.
    std::string_view s = filtered;
    // Starting one above the size forces a first pass. ". . ." becomes " . ", then an empty text,
    // and a last pass finds no change.
    for (std::size_t before = s.size() + 1; s.size() != before;) {
        before = s.size();
        s = trim_white(s);
        while (!s.empty() && s.front() == '.') s.remove_prefix(1);
        while (!s.empty() && s.back() == '.') s.remove_suffix(1);
    }
    // The fallback is returned as given, without filtering, so callers must pass a usable name.
    if (s.empty()) return std::string(fallback);
    return std::string(s);
}

// Both parts are cleaned separately, so neither can add a folder level: an empty group with shader
// "a/b" gives _local/a b.wgsl under `base`.
fs::path shader_file_name(const fs::path& base, std::string_view group, std::string_view shader) {
    return base / safe_file_stem(group, "_local") / (safe_file_stem(shader, "shader") + ".wgsl");
}

// Has to run before settings.json is first written. The answer is kept, so that write does not
// change is_first_run(), which is false until this has run. Any stat failure counts as a first
// run, not just a missing file.
void detect_first_run() {
    struct stat st {};
    g_first_run.store(::stat(settings_path().c_str(), &st) != 0);
}

bool is_first_run() {
    return g_first_run.load();
}

}  // namespace zyv::core
