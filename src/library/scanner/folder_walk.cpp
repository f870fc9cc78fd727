#include "library/scanner/folder_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "library/scanner/file_kinds.h"

namespace zyv::library {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> canonical_form(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

// The components of `path` after those of `root`; none when `root` is not a
// leading part of it.
std::optional<std::string> relative_to(const fs::path& root, const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator of the root
        if (p == path.end() || *p != *r) return std::nullopt;
    }
    std::string rel;
    for (; p != path.end(); ++p) {
        if (p->empty()) continue;
        if (!rel.empty()) rel.push_back('/');
        rel += p->native();
    }
    return rel;
}

struct Walker {
    const LibraryExclude& exclude;
    WalkResult out;
    std::unordered_set<std::string> visited;

    bool excluded(std::string_view name, const std::optional<std::string>& rel) const {
        if (!rel || rel->empty()) return false;
        if (exclude.names && !name.empty() && exclude_matches(*exclude.names, name)) return true;
        return exclude.paths && exclude_matches(*exclude.paths, *rel);
    }

    // `rel` is the folder's path relative to the root (empty for the root,
    // none when the folder lies outside it).
    void walk(const std::string& folder, const std::optional<std::string>& rel) {
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) return;
        struct Close {
            void operator()(DIR* d) const noexcept { ::closedir(d); }
        };
        std::unique_ptr<DIR, Close> guard(dir);
        std::string prefix = folder;
        if (prefix.empty() || prefix.back() != '/') prefix.push_back('/');
        while (dirent* e = ::readdir(dir)) {
            const std::string_view name(e->d_name);
            if (name == "." || name == "..") continue;
            std::string path = prefix + std::string(name);
            std::optional<std::string> child_rel;
            if (rel) child_rel = rel->empty() ? std::string(name) : *rel + "/" + std::string(name);
            if (!exclude.empty() && excluded(name, child_rel)) continue;

            bool is_folder = e->d_type == DT_DIR;
            if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
                struct stat st {};
                is_folder = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            }
            if (is_folder) {
                if (is_skipped_folder(fs::path(path))) continue;
                if (auto real = canonical_form(path)) {
                    if (!visited.insert(std::move(*real)).second) continue;
                }
                walk(path, child_rel);
                continue;
            }
            fs::path p(std::move(path));
            if (is_audio_file(p))
                out.audio_files.push_back(std::move(p));
            else if (is_cue_file(p))
                out.cue_sheets.push_back(std::move(p));
        }
    }
};

}  // namespace

WalkResult walk_music_folder(const fs::path& root, const fs::path& start,
                             const LibraryExclude& exclude) {
    Walker w{exclude, {}, {}};
    if (auto real = canonical_form(start.native())) w.visited.insert(std::move(*real));
    w.walk(start.native(), relative_to(root, start));
    return std::move(w.out);
}

std::vector<fs::path> list_audio_files(const fs::path& root, const fs::path& start,
                                       const LibraryExclude& exclude) {
    return walk_music_folder(root, start, exclude).audio_files;
}

std::vector<fs::path> list_folder_audio(const fs::path& folder, const LibraryExclude& exclude) {
    return list_audio_files(folder, folder, exclude);
}

}  // namespace zyv::library
