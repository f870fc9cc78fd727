/*
 * Turns launch arguments into a flat list of audio files. Each path is tried as a folder, then as
 * a playlist, then as a single audio file, and yields nothing if it is none of these. Files are
 * checked on disk with links followed, so a dangling link is dropped.
 */
#include "library/scanner/launch_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "base/atomic_file.h"
#include "library/scanner/file_kinds.h"
#include "library/scanner/playlist_files.h"

namespace zyv::library {

namespace {

namespace fs = std::filesystem;

// A regular file, links followed.
bool is_file(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_folder(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

fs::path resolve(const fs::path& base, std::string_view entry) {
    fs::path p{std::string(entry)};
    return p.is_absolute() ? p : base / p;
}

}  // namespace

std::vector<fs::path> sorted_audio_files(const fs::path& folder) {
    std::vector<fs::path> out;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return out;
    struct Close {
        void operator()(DIR* d) const noexcept { ::closedir(d); }
    };
    // Closes the folder on all ways out, also when building a path throws.
    std::unique_ptr<DIR, Close> guard(dir);
    while (dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        fs::path p = folder / std::string(name);
        if (is_audio_file(p) && is_file(p)) out.push_back(std::move(p));
    }
    // readdir gives names in no particular order.
    std::stable_sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> collect_audio_files(const fs::path& playlist) {
    std::vector<fs::path> out;
    auto bytes = base::read_file(playlist);
    if (!bytes) return out;
    const fs::path base = playlist.parent_path();
    for (const auto& entry : read_playlist(*bytes)) {
        const fs::path direct = resolve(base, entry);
        // The entry is tried as a literal name first, so an existing file really called "x.flac#3"
        // wins over track 3 of "x.flac".
        if (is_file(direct)) {
            if (is_audio_file(direct)) out.push_back(direct);
            continue;
        }
        const auto split = split_sub_track_suffix(entry);
        if (!split) continue;
        const fs::path whole = resolve(base, split->first);
        // Compares with the last file alone: tracks 1 and 2 of x, then y, then track 3 of x give
        // x, y, x.
        if (!out.empty() && out.back() == whole) continue;  // the file's previous cue track
        if (is_file(whole) && is_audio_file(whole)) out.push_back(whole);
    }
    return out;
}

std::vector<fs::path> expand_launch_path(const fs::path& p) {
    if (is_folder(p)) return sorted_audio_files(p);
    if (is_playlist_path(p) && is_file(p)) return collect_audio_files(p);
    if (is_audio_file(p) && is_file(p)) return {p};
    return {};
}

Launch parse_launch_args(const std::vector<std::string>& args) {
    Launch launch;
    for (const auto& arg : args) {
        // The switch may stand anywhere among the paths and applies to the whole launch.
        if (arg == "-e" || arg == "--enqueue") {
            launch.enqueue = true;
            continue;
        }
        const auto more = expand_launch_path(fs::path(arg));
        launch.files.insert(launch.files.end(), more.begin(), more.end());
    }
    return launch;
}

}  // namespace zyv::library
