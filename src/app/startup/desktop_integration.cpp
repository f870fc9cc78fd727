/*
 * Writes, refreshes, removes and reports the desktop entry and icon that put an AppImage into the
 * user's application menu. The entry text comes from a fixed template with the AppImage's quoted
 * path and the program version put in, and the same file is later parsed back to learn which
 * program it starts. Install and refresh share one write path, while removal unlinks both files.
 * The AppImage path and data folder are passed in by the caller and no state is kept between
 * calls, so what is known about an installed entry is read from disk each time.
 */
#include "app/startup/desktop_integration.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "app/startup/quiet_spawn.h"
#include "base/atomic_file.h"
#include "base/log.h"
#include "base/utf8.h"
#include "base/version.h"

extern char** environ;

namespace zyv::startup {

namespace {

// Lines joined by a single line feed, the last one too.
constexpr std::string_view kTemplate =
    "[Desktop Entry]\n"
    "Type=Application\n"
    "Name=zyv\n"
    "Comment=A desktop music player for large, carefully tagged local libraries\n"
    "Exec=zyv %F\n"
    "Icon=zyv\n"
    "Terminal=false\n"
    "Categories=Audio;AudioVideo;Player;\n"
    "MimeType=audio/flac;audio/mpeg;audio/x-wav;audio/wav;audio/ogg;audio/x-vorbis+ogg;audio/"
    "mp4;audio/aac;"
    "audio/aiff;audio/x-aiff;audio/x-matroska;audio/x-caf;\n"
    "StartupWMClass=zyv\n"
    "Actions=Enqueue;\n"
    "\n"
    "[Desktop Action Enqueue]\n"
    "Name=Add to Queue\n"
    "Exec=zyv --enqueue %F\n";

// Text of a path for the entry: UTF-8 kept, every other byte U+FFFD.
std::string lossy_text(const std::string& bytes) {
    return base::utf8::lossy(bytes);
}

std::optional<std::string> read_text(const std::filesystem::path& p) {
    auto bytes = base::read_file(p);
    if (!bytes) return std::nullopt;
    return *bytes;
}

base::Result<> write_atomic(const std::filesystem::path& target, std::string_view bytes) {
    auto parent = target.parent_path();
    if (parent.empty()) return base::fail(fmt::format("{}: no parent folder", target.string()));
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return base::fail(fmt::format("{}: {}", parent.string(), ec.message()));
    // The temporary gets the target's full name plus ".tmp" and sits in the same folder, which is
    // why the folder has to exist before this point.
    auto temp = target;
    temp += ".tmp";
    return base::write_file_atomic(target, temp, bytes);
}

// Runs update-desktop-database on the applications folder with null streams and
// waits; a missing program or a failure changes nothing for the caller.
void update_desktop_database(const std::filesystem::path& data_home) {
    // The arguments go over as a list, so a space in the data folder's path needs no quoting.
    auto pid = spawn_quiet({"update-desktop-database", (data_home / "applications").string()});
    if (!pid) return;
    int status;
    // Waiting reaps the child, which would otherwise stay a zombie. A signal that interrupts the
    // wait only repeats it; the exit status is never looked at.
    while (::waitpid(*pid, &status, 0) < 0 && errno == EINTR) {
    }
}

std::optional<std::string> home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home);
    // Without a usable HOME the password database is asked. The strings in `pw` point into `buf`,
    // so the folder is copied out before returning. A user without a record gives result 0 with
    // `found` null, hence both checks.
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return std::string(found->pw_dir);
    return std::nullopt;
}

// Returns the rest of the first line that starts with `prefix`, as a view into `text`, which must
// outlive it. The match is at the line's start, so "Exec=" skips a "TryExec=" line, and with two
// Exec lines the earlier one, the main group's, wins.
std::optional<std::string_view> first_line_after(std::string_view text, std::string_view prefix) {
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(prefix)) return line.substr(prefix.size());
        // When the last line has no line feed, `end` is the text's size and this steps past it,
        // which ends the loop.
        pos = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> user_data_home() {
    // A relative XDG_DATA_HOME is ignored like an unset one, and the home folder decides instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg);
    if (auto home = home_folder()) return std::filesystem::path(*home) / ".local" / "share";
    return std::nullopt;
}

std::optional<std::string> built_in_asset(std::string_view path) {
    const design::EmbeddedAsset* asset = design::embedded_asset(path);
    if (!asset) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(asset->bytes.data()), asset->bytes.size());
}

std::filesystem::path desktop_entry_path(const std::filesystem::path& data_home) {
    return design::desktop_entry_path(data_home);
}

std::filesystem::path desktop_icon_path(const std::filesystem::path& data_home) {
    return design::desktop_icon_path(data_home);
}

// Quotes the path for an Exec line: a backslash goes before each of the four characters special
// inside quotes, and a percent sign is doubled so that it isn't taken for a field code. A path
// /a/50%$x becomes "/a/50%%\$x". entry_program_path undoes this, so the two must change together.
std::string desktop_exec_value(const std::filesystem::path& appimage) {
    std::string out = "\"";
    for (char c : lossy_text(appimage.native())) {
        if (c == '"' || c == '$' || c == '\\' || c == '`') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return out;
}

std::string desktop_entry_text(const std::filesystem::path& appimage) {
    const std::string exec = desktop_exec_value(appimage);
    std::string out;
    std::size_t pos = 0;
    while (pos < kTemplate.size()) {
        std::size_t end = kTemplate.find('\n', pos);
        if (end == std::string_view::npos) end = kTemplate.size();
        std::string_view line = kTemplate.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        // The prefix is 8 characters long, so what follows the program name is kept: "Exec=zyv
        // --enqueue %F" becomes the quoted path followed by " --enqueue %F". Both the main group
        // and the Enqueue action pass through here.
        if (line.starts_with("Exec=zyv")) {
            out += "Exec=" + exec + std::string(line.substr(8)) + "\n";
        } else if (line.starts_with("Icon=")) {
            out += "Icon=" + std::string(kAppId) + "\n";
        } else {
            out += std::string(line) + "\n";
        }
        // Only the main group has a Type line, so these two keys land there once and not in the
        // action's group. The version key is what refresh_desktop_entry compares later.
        if (line == "Type=Application") {
            out += "TryExec=" + lossy_text(appimage.native()) + "\n";
            out += "X-AppImage-Version=" + std::string(base::program_version()) + "\n";
        }
    }
    return out;
}

// Reads the program back from the first Exec line, dropping its arguments. No such line, or an
// opening quote that is never closed, gives none.
std::optional<std::filesystem::path> entry_program_path(std::string_view entry) {
    auto value = first_line_after(entry, "Exec=");
    if (!value) return std::nullopt;
    if (value->starts_with('"')) {
        std::string path;
        bool closed = false;
        for (std::size_t i = 1; i < value->size(); ++i) {
            char c = (*value)[i];
            // The character after a backslash is taken as it is, so an escaped quote doesn't end
            // the path.
            if (c == '\\' && i + 1 < value->size()) {
                path += (*value)[++i];
            } else if (c == '"') {
                closed = true;
                break;
            } else {
                path += c;
            }
        }
        if (!closed) return std::nullopt;
        // Percent signs are halved in a second pass, after the backslashes are gone: "50%%" gives
        // "50%", and a lone percent sign stays.
        std::string unpercent;
        for (std::size_t i = 0; i < path.size(); ++i) {
            unpercent += path[i];
            if (path[i] == '%' && i + 1 < path.size() && path[i + 1] == '%') ++i;
        }
        return std::filesystem::path(unpercent);
    }
    // An unquoted value ends at its first space, or runs to the line's end when it has none:
    // "/opt/zyv %F" gives /opt/zyv.
    return std::filesystem::path(std::string(value->substr(0, value->find(' '))));
}

base::Result<> write_desktop_entry(const std::filesystem::path& data_home,
                                   const std::filesystem::path& appimage,
                                   const AssetLoader& assets) {
    // An empty loader counts as a missing logo, and nothing has been written yet when this fails.
    auto icon = assets ? assets("app/zyv-music.svg") : std::nullopt;
    if (!icon) return base::fail("the logo is missing from the build");
    // The icon goes first, so a new entry isn't put in place before the icon it names. If the
    // entry's write then fails, the icon stays behind.
    if (auto r = write_atomic(desktop_icon_path(data_home), *icon); !r) return r;
    if (auto r = write_atomic(desktop_entry_path(data_home), desktop_entry_text(appimage)); !r)
        return r;
    update_desktop_database(data_home);
    return {};
}

void refresh_desktop_entry(const std::optional<std::filesystem::path>& appimage,
                           const std::optional<std::filesystem::path>& data_home,
                           const AssetLoader& assets) {
    if (!appimage || !data_home) return;
    auto entry = read_text(desktop_entry_path(*data_home));
    // No entry on disk means nothing to refresh: this path never installs one by itself.
    if (!entry) return;
    auto program = entry_program_path(*entry);
    if (!program) return;
    auto version = first_line_after(*entry, "X-AppImage-Version=");
    std::string previous;
    // The same path with the same version needs no write. The same path with another or no
    // version, or a different path, leads to a rewrite, and `previous` keeps the old state for the
    // log. `version` is a view into `*entry`, which is still alive here.
    if (*program == *appimage) {
        if (version && *version == base::program_version()) return;
        previous =
            fmt::format("version {}", version ? std::string(*version) : std::string("unset"));
    } else {
        previous = lossy_text(program->native());
    }
    if (auto r = write_desktop_entry(*data_home, *appimage, assets)) {
        base::log_info(kDesktopTarget, "desktop entry: rewritten for {} (was {})",
                       lossy_text(appimage->native()), previous);
    } else {
        base::log_warn(kDesktopTarget, "desktop entry: {}", r.error().message);
    }
}

base::Result<> install_desktop_entry(const std::optional<std::filesystem::path>& appimage,
                                     const std::optional<std::filesystem::path>& data_home,
                                     const AssetLoader& assets) {
    if (!appimage) return base::fail("not running from an AppImage");
    if (!data_home) return base::fail("no user data folder to put the entry in");
    return write_desktop_entry(*data_home, *appimage, assets);
}

base::Result<> remove_desktop_entry(const std::optional<std::filesystem::path>& appimage,
                                    const std::optional<std::filesystem::path>& data_home) {
    if (!appimage) return base::fail("not running from an AppImage");
    if (!data_home) return base::fail("no user data folder to put the entry in");
    // The entry goes before its icon. A file that is already gone counts as removed, so removing
    // twice succeeds; another error stops here, before the remaining file and the database update.
    for (const auto& p : {desktop_entry_path(*data_home), desktop_icon_path(*data_home)}) {
        if (::unlink(p.c_str()) != 0 && errno != ENOENT)
            return base::fail(fmt::format("{}: {}", p.string(), std::strerror(errno)));
    }
    update_desktop_database(*data_home);
    return {};
}

DesktopEntryStatus desktop_entry_status(const std::optional<std::filesystem::path>& appimage,
                                        const std::optional<std::filesystem::path>& data_home,
                                        bool declined) {
    if (!appimage || !data_home) return {};
    if (auto entry = read_text(desktop_entry_path(*data_home))) {
        // The reported path is the one the entry starts, which may differ from the running
        // AppImage. An entry whose program can't be read falls through as if there were none, and
        // only then does `declined` matter.
        if (auto program = entry_program_path(*entry))
            return {DesktopEntryState::Installed, *program};
    }
    return {declined ? DesktopEntryState::Declined : DesktopEntryState::NotInstalled, {}};
}

}  // namespace zyv::startup
