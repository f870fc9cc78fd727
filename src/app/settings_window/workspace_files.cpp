// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/workspace_files.h"

#include <cmath>

#include "base/atomic_file.h"
#include "base/log.h"
#include "core/json/codec.h"
#include "core/json/text_tree.h"
#include "core/panel/dock_state.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"
#include "i18n/text_util.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;

namespace {

// The log target passed with the warnings of this code, so export and import messages can be
// filtered together.
constexpr std::string_view kTarget = "zyv::settings::window::workspace_page";
constexpr std::size_t kHeavyExport = 4u << 20;

}  // namespace

// Works in place and depth first: containers are only walked, and the rewrite happens at the
// leaves. Both exports run it on their own copy of the dump, so the stored layout keeps its full
// precision.
void round_layout_floats(core::Json& value) {
    if (value.is_array() || value.is_object()) {
        for (auto& child : value) round_layout_floats(child);
        return;
    }
    if (!value.is_number_float()) return;
    // As a text sink writes a 32-bit float; one past that range stays.
    const float single = float(value.get<double>());
    if (std::isfinite(single)) value = core::f32_text_value(single);
}

std::string workspace_export_text(core::WorkspaceBundle bundle) {
    for (auto& layout : bundle.layouts) round_layout_floats(layout.dump);
    auto text = core::to_pretty(bundle);
    return text ? *text : std::string();
}

std::string layout_export_text(core::Json dump) {
    round_layout_floats(dump);
    return core::dump_pretty(dump);
}

// The temporary file is the target's name plus ".tmp", so "look.json" is written by way of
// "look.json.tmp" in the same folder. False means the failure has already been logged.
bool write_export(const fs::path& path, const std::string& text, std::string_view what) {
    fs::path temp = path;
    temp += ".tmp";
    if (auto r = base::write_file_atomic(path, temp, text); !r) {
        base::log_warn(kTarget, "{}: exporting to {}: {}", what, path.string(), r.error().message);
        return false;
    }
    return true;
}

void warn_heavy_export(std::string_view name, std::size_t bytes) {
    // The limit itself is still quiet: exactly 4 MiB passes, one byte more warns.
    if (bytes <= kHeavyExport) return;
    base::log_warn(kTarget,
                   "workspace {}: exported at {:.1f} MiB, heavier than a look usually runs. Its "
                   "shader assets ride inside the file.",
                   name, double(bytes) / 1048576.0);
}

bool layout_name_taken(std::string_view name) {
    const auto settings = core::shared_settings();
    for (const auto& layout : settings->look.bundle.layouts)
        if (layout.name == name) return true;
    return false;
}

// Numbering starts at 2 and takes the first gap: with "Wide" and "Wide (2)" saved, "Wide" gives
// "Wide (3)". The loop ends because the saved layouts are finite.
std::string unique_layout_name(const std::string& name) {
    if (!layout_name_taken(name)) return name;
    for (int n = 2;; ++n) {
        std::string candidate = name + " (" + std::to_string(n) + ")";
        if (!layout_name_taken(candidate)) return candidate;
    }
}

// Every check comes before the one settings update at the end, so a refused file leaves the
// settings as they were.
bool import_layout_file(const fs::path& path) {
    // Nothing changes for a file that is no layout; the log says why.
    auto refuse = [&](const std::string& why) {
        base::log_warn(kTarget, "layout import from {}: {}", path.string(), why);
        return false;
    };
    auto text = base::read_file(path);
    if (!text) return refuse(text.error().message);
    auto value = core::parse_json(*text);
    if (!value) return refuse(value.error().message);
    if (!value->is_object()) return refuse("not a JSON object");
    if (auto dock = core::dock::read_dock<core::dock::DockAreaState>(*value); !dock)
        return refuse(dock.error().message);
    // Only the last extension goes: "wide.dock.json" is named "wide.dock".
    std::string name = path.stem().string();
    if (i18n::text::trim(name).empty()) name = "imported";
    name = unique_layout_name(name);
    // A path names a file on the machine the layout came from.
    core::WorkspaceBundle holder;
    // The parsed JSON itself is stored; the dock state read above serves only as a check. The
    // layout sits in a bundle because strip_local_paths works on one.
    holder.layouts.push_back({name, std::move(*value), std::nullopt});
    core::strip_local_paths(holder);
    core::update_settings(
        [&](core::Settings& s) { core::append_layout(s.look, std::move(holder.layouts[0])); });
    return true;
}

}  // namespace zyv::settings_window
