// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/startup/workspace_store.h"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/log.h"
#include "core/json/codec.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"
#include "core/settings/workspace_schema.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"

namespace zyv::startup {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPackageFile = "workspace.json";

// The name a stored package carries, if its file reads as an object with one.
std::optional<std::string> stored_name(const fs::path& package) {
    auto text = base::read_file(package / kPackageFile);
    if (!text) return std::nullopt;
    auto json = core::parse_json(*text);
    if (!json || !json->is_object()) return std::nullopt;
    auto it = json->find("name");
    if (it == json->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The names found inside the packages, which can differ from their directory names. If `root`
// cannot be opened, the loop does not run and the set is empty.
std::set<std::string> stored_names(const fs::path& root) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        if (!entry.is_directory(ec)) continue;
        if (auto name = stored_name(entry.path())) names.insert(*name);
    }
    return names;
}

// Holds at most one kept window for the process, with no lock of its own.
std::optional<KeptMainWindow>& kept_slot() {
    static std::optional<KeptMainWindow> slot;
    return slot;
}

}  // namespace

// Writes the package file and then the schema it refers to. Failures are not returned to the
// caller. If the bundle cannot be serialised, nothing on disk is touched.
void save_workspace_bundle(const fs::path& package, const core::WorkspaceBundle& bundle) {
    auto value = core::to_value(bundle);
    if (!value) {
        base::log_warn(core::kSettingsTarget, "workspace: serializing {}: {}", bundle.name,
                       value.error().message);
        return;
    }
    core::Json document = core::Json::object();
    // Relative to the package directory, so it must agree with the `schemas` path built below.
    document["$schema"] = "../schemas/workspace.schema.json";
    for (auto& [key, member] : value->items()) document[key] = member;
    std::error_code ec;
    fs::create_directories(package, ec);
    if (!core::write_state_text("workspace", package / kPackageFile, core::dump_pretty(document)))
        return;
    // A sibling of the packages, so scans of the workspaces directory meet it too. They pass over
    // it because it is given no workspace.json.
    const fs::path schemas = package.parent_path() / "schemas";
    fs::create_directories(schemas, ec);
    core::write_state_text("workspace schema", schemas / "workspace.schema.json",
                           core::dump_pretty(core::workspace_schema()));
}

// Adds a bundle without replacing a stored one of the same name. If another workspace already
// holds the file name, this one is renamed.
void store_workspace_package(core::WorkspaceBundle bundle) {
    const fs::path root = core::workspaces_dir();
    fs::path package = root / core::safe_file_stem(bundle.name, "workspace");
    if (auto existing = stored_name(package)) {
        if (*existing == bundle.name) return;
        // Read once before the loop, while the path is tested anew for each candidate.
        const std::set<std::string> taken = stored_names(root);
        std::string renamed;
        // For "Edit" this tries "Edit (2)", then "Edit (3)", until one is free.
        for (int n = 2;; ++n) {
            renamed = bundle.name + " (" + std::to_string(n) + ")";
            package = root / core::safe_file_stem(renamed, "workspace");
            std::error_code ec;
            // Both tests are needed: the name may be in use under another directory name, and the
            // path may exist without a readable name inside.
            if (!taken.contains(renamed) && !fs::exists(package, ec)) break;
        }
        base::log_info(core::kSettingsTarget,
                       "settings: workspace {} shares a filename with {}, saving it as {}",
                       bundle.name, *existing, renamed);
        // The stored name must match the new directory, or the next store of this bundle would
        // compare against the wrong name.
        bundle.name = renamed;
    }
    save_workspace_bundle(package, bundle);
}

// Collects the presets of panel `kind` from each stored workspace except the live one, paired with
// the workspace's name. Packages that cannot be read or decoded are skipped.
std::vector<std::pair<std::string, core::PanelPreset>> other_workspace_presets(
    const std::string& kind) {
    const std::string live = core::load_settings().look.bundle.name;
    std::vector<fs::path> packages;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(core::workspaces_dir(), ec))
        if (entry.is_directory(ec)) packages.push_back(entry.path());
    // Directory iteration has no fixed order; sorting by path keeps the result the same from call
    // to call.
    std::sort(packages.begin(), packages.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    std::vector<std::pair<std::string, core::PanelPreset>> out;
    for (const auto& package : packages) {
        auto text = base::read_file(package / kPackageFile);
        if (!text) continue;
        auto json = core::parse_json(*text);
        if (!json || !json->is_object()) continue;
        auto bundle = core::from_value<core::WorkspaceBundle>(*json);
        if (!bundle) continue;
        // A bundle without a name goes by its directory name, also in the comparison with the live
        // one.
        const std::string name = bundle->name.empty() ? package.filename().string() : bundle->name;
        if (name == live) continue;
        // The presets can be moved out because the bundle is a local copy decoded from the file.
        for (auto& preset : bundle->panel_presets)
            if (core::panel_name_of(preset) == kind) out.emplace_back(name, std::move(preset));
    }
    return out;
}

// Replaces a state kept earlier and not yet taken.
void keep_main_window_state(KeptMainWindow kept) {
    kept_slot() = std::move(kept);
}

std::optional<KeptMainWindow> take_kept_main_window() {
    // Taking empties the slot, so a second call gets nothing until another state is kept.
    return std::exchange(kept_slot(), std::nullopt);
}

void store_main_window_state(const core::WindowState& main) {
    // Only the geometry: the last track and queue belong to the player, and
    // the workspace's full store would clear them while it is not here.
    core::update_settings([&](core::Settings& s) { s.windows.main = main; });
}

}  // namespace zyv::startup
