/*
 * Collects preset files and texture folders from disk and turns a rotation filter into the library
 * positions it selects. The scan sorts the preset paths and drops duplicates; position lookups
 * rely on that order, and adding presets restores it at its end. A deck stores positions, not
 * paths, so it fits only the library contents it was built from and has to be rebuilt once presets
 * are added. File-system errors leave entries out rather than reaching the caller.
 */
#include "milkdrop/preset_library.h"

#include <algorithm>
#include <system_error>

#include "base/ascii.h"
#include "base/log.h"
#include "milkdrop/text.h"

#ifndef ZYV_PROJECTM_DATADIR
#define ZYV_PROJECTM_DATADIR ""
#endif

namespace zyv::milkdrop {

namespace {

constexpr std::string_view kLog = "zyv_milkdrop";

bool is_texture_folder_name(const fs::path& name) {
    const std::string& s = name.native();
    return valid_utf8(s) && base::ascii_iequals(s, "textures");
}

// Overlapping roots find the same file twice. std::unique drops only equal neighbours, so the sort
// has to come first.
void sort_unique(std::vector<fs::path>& paths) {
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
}

struct Found {
    std::vector<fs::path> presets;
    std::vector<fs::path> textures;
};

// Depth-first by hand rather than through the recursive iterator, so that an
// unreadable or vanished entry skips only itself.
void walk(const fs::path& folder, Found& found) {
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // A failed step ends the listing of this folder only: what was found so far stays, and the
        // caller goes on with its next entry.
        if (ec) return;
        const fs::directory_entry& entry = *it;
        std::error_code sec;
        fs::file_status st = entry.symlink_status(sec);
        // Skipping links also keeps a link to a parent folder from sending the recursion round in
        // circles.
        if (sec || fs::is_symlink(st)) continue;
        if (fs::is_directory(st)) {
            // A textures folder is walked as well, so presets inside it are collected and a
            // textures folder nested in it gets an entry of its own.
            if (is_texture_folder_name(entry.path().filename())) found.textures.push_back(entry.path());
            walk(entry.path(), found);
        } else if (fs::is_regular_file(st)) {
            if (is_preset_file_name(entry.path().filename())) found.presets.push_back(entry.path());
        }
    }
}

}  // namespace

bool is_preset_file_name(const fs::path& name) {
    const std::string& s = name.native();
    if (valid_utf8(s) && (s == ".DS_Store" || s.starts_with("._"))) return false;
    // The extension is what follows the last dot; a leading dot does not count.
    auto dot = s.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    // Only the last extension counts: "a.b.MILK" passes, "a.milk.txt" does not.
    std::string_view ext = std::string_view(s).substr(dot + 1);
    return valid_utf8(ext) && base::ascii_iequals(ext, "milk");
}

PresetLibrary scan_preset_library(const std::vector<fs::path>& roots,
                                  const std::optional<fs::path>& extra_textures) {
    Found found;
    for (const fs::path& root : roots) {
        std::error_code ec;
        fs::file_status st = fs::status(root, ec);  // the root itself is followed
        if (ec) continue;
        if (fs::is_directory(st)) {
            if (is_texture_folder_name(root.filename())) found.textures.push_back(root);
            walk(root, found);
        } else if (fs::is_regular_file(st) && is_preset_file_name(root.filename())) {
            found.presets.push_back(root);
        }
    }
    sort_unique(found.presets);
    sort_unique(found.textures);

    PresetLibrary library;
    // Holds every root as given, including those skipped above.
    library.roots = roots;
    library.presets = std::move(found.presets);
    // The extra folder goes first because the engine uses only the front of this list; it thus
    // wins over the folders found by the scan.
    if (extra_textures) library.textures.push_back(*extra_textures);
    for (fs::path& folder : found.textures) {
        if (std::find(library.textures.begin(), library.textures.end(), folder) == library.textures.end())
            library.textures.push_back(std::move(folder));
    }
    return library;
}

std::optional<fs::path> installed_presets_folder() {
    const std::string_view datadir = ZYV_PROJECTM_DATADIR;
    if (datadir.empty()) return std::nullopt;
    const fs::path folder = fs::path(datadir) / "presets";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

// Walks both paths in step and fails at the first component that differs or that `path` lacks.
// "/a/bc" is not within "/a/b", since "bc" and "b" differ, though the text begins alike. An empty
// `folder` contains every path.
bool path_within(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        // A trailing separator yields an empty last component: it asks nothing more.
        if (f->empty() && std::next(f) == folder.end()) return true;
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

std::optional<std::size_t> library_position(const PresetLibrary& library, const fs::path& path) {
    auto it = std::lower_bound(library.presets.begin(), library.presets.end(), path);
    // lower_bound gives the first path not less than `path`, which may be a different preset,
    // hence the comparison.
    if (it == library.presets.end() || *it != path) return std::nullopt;
    return std::size_t(it - library.presets.begin());
}

// Positions come out ascending and unique for each filter. Favourites keep the order of their own
// list until sorted here: matches at 7, 2 and 7 become 2, 7, so a favourite listed twice takes one
// slot. Favourites not in the library are left out.
RotationDeck build_rotation_deck(const PresetLibrary& library, const RotationFilter& filter) {
    RotationDeck deck;
    if (std::holds_alternative<RotateAll>(filter)) {
        deck.resize(library.presets.size());
        for (std::size_t i = 0; i < deck.size(); ++i) deck[i] = i;
    } else if (auto* folder = std::get_if<RotateFolder>(&filter)) {
        for (std::size_t i = 0; i < library.presets.size(); ++i)
            if (path_within(library.presets[i], folder->folder)) deck.push_back(i);
    } else {
        for (const fs::path& p : std::get<RotateFavourites>(filter).presets)
            if (auto pos = library_position(library, p)) deck.push_back(*pos);
        std::sort(deck.begin(), deck.end());
        deck.erase(std::unique(deck.begin(), deck.end()), deck.end());
    }
    return deck;
}

RotationDeck rotation_deck_with_fallback(const PresetLibrary& library, const RotationFilter& filter) {
    RotationDeck deck = build_rotation_deck(library, filter);
    // An empty library has nothing to fall back to, and RotateAll would only repeat itself. Past
    // this line the library has presets, so the deck built at the end is not empty.
    if (!deck.empty() || library.presets.empty() || std::holds_alternative<RotateAll>(filter)) return deck;
    if (auto* folder = std::get_if<RotateFolder>(&filter)) {
        base::log_warn(kLog, "milkdrop rotation folder {} holds no presets, rotating the whole library instead",
                       folder->folder.string());
    } else {
        base::log_warn(kLog,
                       "milkdrop favorites rotation matched none of its {} presets, rotating the whole library "
                       "instead",
                       std::get<RotateFavourites>(filter).presets.size());
    }
    return build_rotation_deck(library, RotateAll{});
}

void add_presets_to_library(PresetLibrary& library, const std::vector<fs::path>& paths) {
    bool added = false;
    for (const fs::path& p : paths) {
        if (!is_preset_file_name(p.filename())) continue;
        std::error_code ec;
        if (!fs::is_regular_file(fs::status(p, ec)) || ec) continue;
        if (library_position(library, p)) continue;
        library.presets.push_back(p);
        added = true;
    }
    // One sort after the loop rather than one per insert; it also removes a path given twice.
    // Existing presets may move to other positions here.
    if (added) sort_unique(library.presets);
}

}  // namespace zyv::milkdrop
