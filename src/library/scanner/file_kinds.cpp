/*
 * Sorts names into audio files, cue sheets and folders to skip by comparing bytes, extensions and
 * fixed lists. The path versions cut out the final name and pass it to the name versions, so a
 * folder listing and a full path get the same answer. Only the listing test touches the disk. The
 * list helpers keep the input order and its repeats.
 */
#include "library/scanner/file_kinds.h"
#include "library/tags/text_parse.h"

#include <dirent.h>

#include <array>

#include "base/ascii.h"
#include "library/sqlite/statement.h"

namespace zyv::library {

namespace {

// Adding an entry here is enough for is_audio_name to accept it; write it without the dot, in any
// ASCII case.
constexpr std::array<std::string_view, 14> kAudioExtensions = {"flac", "mp3",  "wav", "ogg", "oga",
                                                               "opus", "m4a",  "m4b", "aac", "aif",
                                                               "aiff", "aifc", "mka", "caf"};

// Compared as whole names with ASCII case ignored: "@eaDir" matches, "@eaDir2" does not.
constexpr std::array<std::string_view, 7> kSkippedFolders = {"@eadir",
                                                             ".trashes",
                                                             ".fseventsd",
                                                             "$recycle.bin",
                                                             ".spotlight-v100",
                                                             ".temporaryitems",
                                                             "System Volume Information"};

// The final name's bytes (empty for a path ending in "/", ".", "..").
std::string_view final_name(const std::filesystem::path& path) noexcept {
    // Trailing slashes are cut first, so "/music/Demos/" gives "Demos", while "/" alone gives an
    // empty name.
    std::string_view s = path.native();
    while (s.size() > 1 && s.back() == '/') s.remove_suffix(1);
    const auto slash = s.rfind('/');
    std::string_view name = slash == std::string_view::npos ? s : s.substr(slash + 1);
    if (name == "." || name == ".." || name == "/") return {};
    return name;
}

// The part after the name's last dot; none when the only dot leads the name.
std::string_view extension_of(std::string_view name) noexcept {
    // "live.set.flac" gives "flac". A dot at position 0 starts a hidden name, so ".mp3" has no
    // extension, and "song." gives an empty one.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

// A name that is not valid UTF-8 is never taken for a resource name here.
bool resource_named(std::string_view name) noexcept {
    return sqlite::valid_utf8(name) && is_resource_name(name);
}

}  // namespace

bool is_resource_name(std::string_view name) noexcept {
    return name == ".DS_Store" || name.starts_with("._");
}

bool is_audio_name(std::string_view name) noexcept {
    // Comes first because a name such as "._song.mp3" carries an audio extension too.
    if (resource_named(name)) return false;
    const std::string_view ext = extension_of(name);
    if (ext.empty() || ext.size() >= 16 || !sqlite::valid_utf8(ext)) return false;
    for (auto known : kAudioExtensions)
        if (base::ascii_iequals(ext, known)) return true;
    return false;
}

bool is_cue_name(std::string_view name) noexcept {
    if (resource_named(name)) return false;
    return base::ascii_iequals(extension_of(name), "cue");
}

bool is_audio_file(const std::filesystem::path& path) noexcept {
    return is_audio_name(final_name(path));
}

bool is_cue_file(const std::filesystem::path& path) noexcept {
    return is_cue_name(final_name(path));
}

// Folders are not ruled out: a directory named "x.flac" passes, so callers must know what kind of
// entry they hold.
bool is_audio_or_cue(const std::filesystem::path& path) noexcept {
    return is_audio_file(path) || is_cue_file(path);
}

bool is_skipped_folder(const std::filesystem::path& folder) noexcept {
    return is_skipped_folder_name(final_name(folder));
}

bool is_skipped_folder_name(std::string_view name) noexcept {
    // An empty name, as from "/" or "..", is not skipped, so a walk may start there.
    if (name.empty() || !sqlite::valid_utf8(name)) return false;
    if (is_resource_name(name)) return true;
    for (auto skipped : kSkippedFolders)
        if (base::ascii_iequals(name, skipped)) return true;
    return false;
}

bool folder_listable(const std::filesystem::path& folder) noexcept {
    DIR* dir = ::opendir(folder.c_str());
    // Fails alike for a missing folder, a path that is no folder and one without read permission.
    // The answer holds only for this moment.
    if (dir == nullptr) return false;
    ::closedir(dir);
    return true;
}

std::vector<std::filesystem::path> keep_audio_files(
    const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> out;
    for (const auto& p : paths)
        if (is_audio_file(p)) out.push_back(p);
    return out;
}

std::vector<std::filesystem::path> parent_folders(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> out;
    for (const auto& p : paths) {
        if (p.empty() || !p.has_relative_path()) continue;  // empty, or the root itself
        std::filesystem::path parent = p.parent_path();
        // A bare "song.mp3" has no parent part and adds nothing. Two songs in one folder add that
        // folder twice.
        if (parent.empty()) continue;
        out.push_back(std::move(parent));
    }
    return out;
}

}  // namespace zyv::library
