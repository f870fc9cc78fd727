// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspaces/package_store.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "app/workspaces/package_file.h"
#include "app/workspaces/recent_writes.h"
#include "base/atomic_file.h"
#include "base/log.h"
#include "base/utf8.h"
#include "core/settings/panel_walks.h"
#include "core/settings/paths.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "design/assets/assets.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::workspaces {

namespace fs = std::filesystem;

namespace {

// Saving, look-up, import and migration all pass this one fallback to safe_file_stem, so they
// agree on the file that a given name leads to.
constexpr std::string_view kFallbackStem = "workspace";

// Quotes and escapes a name for a log line. The `replace` handler substitutes invalid UTF-8, where
// the default handler would throw.
std::string as_quoted(std::string_view text) {
    return core::Json(std::string(text)).dump(-1, ' ', false, core::Json::error_handler_t::replace);
}

// Views the embedded bytes as text without copying them and applies the same rules as for stored
// packages, so a blank name becomes the asset's stem.
std::optional<core::WorkspaceBundle> read_embedded(std::string_view stem,
                                                   std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return read_workspace_text(text, stem);
}

bool by_name(const WorkspaceEntry& a, const WorkspaceEntry& b) {
    return a.name < b.name;
}

// Holds two kinds of key in one set: the names of built-in packages and the file stems of stored
// ones.
std::set<std::string> listed_names() {
    std::set<std::string> names;
    for (auto& entry : list_workspaces()) names.insert(std::move(entry.name));
    return names;
}

// Writes the schema beside the packages folder when its text moved.
void refresh_schema(const fs::path& folder) {
    // Without a parent there is no place for the sibling "schemas" folder that kSchemaRef points
    // to.
    if (!folder.has_parent_path()) return;
    auto text = workspace_schema_text();
    if (!text) return;
    const fs::path schemas = folder.parent_path() / "schemas";
    const fs::path file = schemas / "workspace.schema.json";
    // Identical text is not written again, so repeated saves leave the schema file alone. Failures
    // further down are only logged; the package save that called this goes on regardless.
    if (auto old = base::read_file(file); old && *old == *text) return;
    std::error_code ec;
    fs::create_directories(schemas, ec);
    if (ec) {
        base::log_warn(kTarget, "workspace schema: creating {}: {}", schemas.string(),
                       ec.message());
        return;
    }
    fs::path temp = file;
    // Only the last extension is replaced: "workspace.schema.json" gives
    // "workspace.schema.json.tmp", in the same folder as the target.
    temp.replace_extension("json.tmp");
    if (auto r = base::write_file_atomic(file, temp, *text); !r)
        base::log_warn(kTarget, "workspace schema: writing {}: {}", file.string(),
                       r.error().message);
}

}  // namespace

// Walks whole code points, so a multi-byte letter counts as one foreign character and merges with
// its neighbours into a single dash. "(Default)" first builds "-default-"; cutting from index 1 to
// index 7 leaves "default".
std::string workspace_slug(std::string_view name) {
    std::string slug;
    const std::string_view text = i18n::text::trim(name);
    for (std::size_t i = 0; i < text.size();) {
        const base::utf8::Char c = base::utf8::decode(text, i);
        i += c.size;
        if ((c.cp >= 'a' && c.cp <= 'z') || (c.cp >= '0' && c.cp <= '9')) {
            slug += char(c.cp);
        } else if (c.cp >= 'A' && c.cp <= 'Z') {
            slug += char(c.cp - 'A' + 'a');
        } else if (slug.empty() || slug.back() != '-') {
            slug += '-';
        }
    }
    const auto first = slug.find_first_not_of('-');
    // The name has no ASCII letter or digit, so the slug is empty.
    if (first == std::string::npos) return {};
    const auto last = slug.find_last_not_of('-');
    return slug.substr(first, last - first + 1);
}

namespace {

// "(Default)" looks up the id "workspace-shipped-default"; a name without such a message is shown
// unchanged.
std::string shipped_title(const std::string& name) {
    return i18n::try_tr("workspace-shipped-" + workspace_slug(name)).value_or(name);
}

}  // namespace

std::vector<WorkspaceEntry> builtin_workspace_entries() {
    // The embedded packages never change while the program runs: read once,
    // only their titles follow the language.
    static const std::vector<WorkspaceEntry> read = [] {
        std::vector<WorkspaceEntry> entries;
        for (const auto& [stem, bytes] : design::list_workspace_assets()) {
            auto bundle = read_embedded(stem, bytes);
            // An asset that does not read is left out of the list and does not stop the others.
            if (!bundle) continue;
            WorkspaceEntry entry;
            entry.name = std::string(i18n::text::trim(bundle->name));
            entry.preview_dark = design::workspace_preview_asset(stem, false);
            entry.preview_light = design::workspace_preview_asset(stem, true);
            if (!is_blank(bundle->meta.author)) entry.author = bundle->meta.author;
            entry.builtin = true;
            entries.push_back(std::move(entry));
        }
        return entries;
    }();
    // Titles are filled into a copy, so the shared static list stays unmodified after its
    // initialisation.
    std::vector<WorkspaceEntry> entries = read;
    for (auto& entry : entries) entry.title = shipped_title(entry.name);
    // Sorting by name and not by title keeps the order the same in every language.
    std::sort(entries.begin(), entries.end(), by_name);
    return entries;
}

std::string workspace_title(std::string_view name) {
    // A stored package of the name is the one that loads: its name is its own.
    for (const auto& entry : scan_workspace_folder(core::workspaces_dir()))
        if (entry.name == name) return std::string(name);
    for (const auto& entry : builtin_workspace_entries())
        if (entry.name == name) return entry.title;
    return std::string(name);
}

// The error_code overloads end the walk without throwing: a folder that cannot be opened gives an
// empty list, and a step that fails keeps the entries found so far.
std::vector<WorkspaceEntry> scan_workspace_folder(const fs::path& folder) {
    std::vector<WorkspaceEntry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        // The comparison is case-sensitive, so "A.JSON" is skipped. So is a file called just
        // ".json", whose extension is empty to std::filesystem.
        if (path.extension() != ".json") continue;
        auto stem = nonblank_file_stem(path);
        if (!stem) continue;
        // The stem serves as both title and name. The real path is kept beside it because a stem
        // with replaced bytes could not rebuild the file name.
        entries.push_back({*stem, std::nullopt, std::nullopt, *stem, path, std::nullopt, false});
    }
    std::sort(entries.begin(), entries.end(), by_name);
    return entries;
}

// The two lists are joined without merging, so a stored package that shadows a built-in one
// appears as a second row of the same name.
std::vector<WorkspaceEntry> list_workspaces() {
    auto entries = builtin_workspace_entries();
    auto stored = scan_workspace_folder(core::workspaces_dir());
    entries.insert(entries.end(), std::make_move_iterator(stored.begin()),
                   std::make_move_iterator(stored.end()));
    return entries;
}

fs::path default_workspace_path(std::string_view name) {
    return core::workspaces_dir() / (core::safe_file_stem(name, kFallbackStem) + ".json");
}

// Scans before computing a path, because a file placed there by hand may have a stem that
// safe_file_stem would not produce. The path returned at the end may name no file, so callers have
// to cope with a failed read.
fs::path workspace_by_name(const fs::path& folder, std::string_view name) {
    for (auto& entry : scan_workspace_folder(folder))
        if (entry.name == name) return std::move(*entry.path);
    return folder / (core::safe_file_stem(name, kFallbackStem) + ".json");
}

std::optional<core::WorkspaceBundle> read_workspace_package(const fs::path& path) {
    auto text = base::read_file(path);
    if (!text) return std::nullopt;
    return read_workspace_text(*text, nonblank_file_stem(path).value_or(""));
}

std::optional<core::WorkspaceBundle> load_workspace_package(std::string_view name) {
    if (auto stored = read_workspace_package(workspace_by_name(core::workspaces_dir(), name)))
        return stored;
    // Reached also when a stored file of that name exists but does not read: the built-in package
    // then loads in its place.
    for (const auto& [stem, bytes] : design::list_workspace_assets()) {
        auto bundle = read_embedded(stem, bytes);
        if (bundle && bundle->name == name) return bundle;
    }
    return std::nullopt;
}

bool workspace_is_stored(std::string_view name) {
    return read_workspace_package(workspace_by_name(core::workspaces_dir(), name)).has_value();
}

// The entry's name travels with the bundle because the name written inside the file can differ
// from the stem that look-ups use.
std::optional<std::pair<core::WorkspaceBundle, std::string>> read_workspace_entry(
    const WorkspaceEntry& entry) {
    if (!entry.path) return std::nullopt;
    auto bundle = read_workspace_package(*entry.path);
    if (!bundle) return std::nullopt;
    return std::pair{std::move(*bundle), entry.name};
}

core::WorkspaceBundle snapshot_workspace_package(std::string_view name,
                                                 const core::Settings& settings) {
    core::WorkspaceBundle bundle = core::snapshot_look_bundle(settings, name);
    // With nothing readable stored under the name, the card stays as the snapshot made it.
    if (auto stored = read_workspace_package(workspace_by_name(core::workspaces_dir(), name)))
        core::fill_meta_from(bundle.meta, stored->meta);
    return bundle;
}

bool save_workspace_bundle(const fs::path& folder, const core::WorkspaceBundle& bundle) {
    refresh_schema(folder);
    const fs::path target = folder / (core::safe_file_stem(bundle.name, kFallbackStem) + ".json");
    // Recorded before the write, so the watcher cannot meet the changed file before the record
    // exists. Without it, on_workspace_files_changed would take this save for a hand edit and
    // apply the package again.
    record_workspace_write(target);
    auto text = workspace_package_text(bundle);
    if (!text) {
        base::log_warn(core::kSettingsTarget, "workspace: serializing: {}", text.error().message);
        return false;
    }
    return core::write_state_text("workspace", target, *text);
}

void delete_workspace_package(std::string_view name) {
    const fs::path path = workspace_by_name(core::workspaces_dir(), name);
    std::error_code ec;
    // For a missing file `remove` returns false with no error set, so both conditions are needed
    // before a warning is due.
    if (!fs::remove(path, ec) && ec && ec != std::errc::no_such_file_or_directory)
        base::log_warn(kTarget, "workspace: deleting {}: {}", path.string(), ec.message());
}

std::optional<core::WorkspaceBundle> import_workspace_package(const fs::path& path) {
    auto bundle = read_workspace_package(path);
    if (!bundle) return std::nullopt;
    // Paths name files on the machine the package came from.
    core::strip_local_paths(*bundle);
    // Built-in names count as taken too, so an import does not shadow a built-in package.
    const std::set<std::string> taken = listed_names();
    // A listed stored package is named by its file's stem, so a new name
    // whose stem is taken would save over that file.
    auto free = [&](const std::string& name) {
        return !taken.contains(name) && !taken.contains(core::safe_file_stem(name, kFallbackStem));
    };
    if (!free(bundle->name)) {
        const std::string base = bundle->name;
        // Each try starts again from the unnumbered base: with "Dusk" and "Dusk (2)" listed, the
        // result is "Dusk (3)" and not "Dusk (2) (3)".
        for (int n = 2;; ++n) {
            std::string numbered = base + " (" + std::to_string(n) + ")";
            if (free(numbered)) {
                bundle->name = std::move(numbered);
                break;
            }
        }
    }
    return bundle;
}

void write_migrated_workspace(core::WorkspaceBundle bundle) {
    const fs::path folder = core::workspaces_dir();
    const fs::path target = folder / (core::safe_file_stem(bundle.name, kFallbackStem) + ".json");
    // Reads the exact file a save would write, not the one workspace_by_name finds, because the
    // question is which package occupies that file.
    auto existing = read_workspace_package(target);
    if (!existing) {
        save_workspace_bundle(folder, bundle);
        return;
    }
    // The stored version wins, even when its contents differ from `bundle`.
    if (existing->name == bundle.name) return;
    std::set<std::string> stored;
    for (auto& entry : scan_workspace_folder(folder)) stored.insert(std::move(entry.name));
    const std::string base = nonblank_file_stem(target).value_or(bundle.name);
    // Candidates are built from the stem because scanned entries are named by stem. If only "Dusk"
    // is listed, the loop rejects it and stops at "Dusk (2)".
    std::string renamed = base;
    for (int n = 2; stored.contains(renamed); ++n) renamed = base + " (" + std::to_string(n) + ")";
    base::log_info(kTarget, "settings: workspace {} shares a filename with {}, saving it as {}",
                   as_quoted(bundle.name), as_quoted(existing->name), as_quoted(renamed));
    // save_workspace_bundle derives the file from the bundle's own name, so the rename has to
    // happen there to reach a different file.
    bundle.name = std::move(renamed);
    save_workspace_bundle(folder, bundle);
}

void move_folder_packages(const fs::path& folder) {
    std::error_code ec;
    // Folders are gathered first and moved afterwards, since it is unspecified whether a directory
    // iterator sees changes made during its walk.
    std::vector<fs::path> packages;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind) && fs::is_regular_file(it->path() / "workspace.json", kind))
            packages.push_back(it->path());
    }
    for (const fs::path& package : packages) {
        fs::path target = package;
        // Appends rather than replacing an extension, so a folder "v1.2" becomes "v1.2.json" and
        // not "v1.json".
        target += ".json";
        std::error_code step;
        // On POSIX systems a rename replaces an existing file, so a taken target has to be ruled
        // out beforehand.
        if (fs::exists(target, step)) {
            base::log_warn(kTarget, "workspace: {} stays a folder: {} is taken", package.string(),
                           target.string());
            continue;
        }
        fs::rename(package / "workspace.json", target, step);
        if (step) {
            base::log_warn(kTarget, "workspace: moving {}: {}", package.string(), step.message());
            continue;
        }
        // Only an emptied folder goes; anything else a user kept there stays.
        fs::remove(package, step);
    }
    // The schema the folder form kept inside the packages folder.
    const fs::path old_schemas = folder / "schemas";
    std::error_code step;
    // Errors of both removals are ignored: the old schema may not exist, and `remove` refuses a
    // folder that still holds something.
    fs::remove(old_schemas / "workspace.schema.json", step);
    fs::remove(old_schemas, step);
}

std::vector<std::pair<std::string, core::PanelPreset>> other_workspace_panel_presets(
    std::string_view kind) {
    const std::string live = core::load_settings().look.bundle.name;
    std::vector<std::pair<std::string, core::PanelPreset>> out;
    for (const auto& entry : scan_workspace_folder(core::workspaces_dir())) {
        if (entry.name == live) continue;
        // scan_workspace_folder sets a path on every entry, so the dereference holds.
        auto bundle = read_workspace_package(*entry.path);
        if (!bundle) continue;
        // Searches only this package's own pool; an unknown shader name gives an empty source.
        auto source_of = [&](std::string_view name) {
            for (const auto& shader : bundle->shaders)
                if (shader.name == name) return shader.source;
            return std::string();
        };
        for (const auto& preset : bundle->panel_presets) {
            if (core::panel_name_of(preset) != kind) continue;
            // The result must stand on its own: the shader pool belongs to `bundle`, which is gone
            // after this iteration, so the copy gets the sources inlined.
            core::PanelPreset copy = preset;
            core::inline_pool_shaders(copy.panel, source_of);
            out.emplace_back(bundle->name, std::move(copy));
        }
    }
    return out;
}

}  // namespace zyv::workspaces
