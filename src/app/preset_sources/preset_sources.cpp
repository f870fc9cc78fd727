/*
 * Builds the list of presets that exist for one panel kind. Modules register a function per kind
 * in one process-wide table, and preset_sources() calls that function anew for each listing before
 * it adds the entries from the settings and from the other workspaces. Nothing locks the table, so
 * installing and listing belong on the same thread, and a listing shows only what was installed
 * before it.
 */
#include "app/preset_sources/preset_sources.h"

#include <algorithm>
#include <array>
#include <map>

#include "app/workspaces/package_store.h"
#include "base/log.h"
#include "core/settings/preset_pools.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"

namespace zyv::preset_sources {

namespace {

constexpr std::string_view kTarget = "zyv::preset_sources";

constexpr std::array<std::string_view, 24> kKinds = {
    "seek",       "queue",      "lyrics",      "volume",      "library",     "history",
    "spectrum",   "waveform",   "vu meter",    "milkdrop",    "art view",    "metadata",
    "playback",   "particles",  "cover art",   "biography",   "playlists",   "album grid",
    "genre grid", "track info", "spectrogram", "artist grid", "folder tree", "oscilloscope"};

// Created on first use, so an install does not depend on the order in which static objects of
// different source files are initialised.
std::map<std::string, BuiltinPresets>& builtins() {
    static std::map<std::string, BuiltinPresets> table;
    return table;
}

}  // namespace

bool has_builtin_presets(std::string_view kind) {
    return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

// A second install for a kind replaces the first. The name must match exactly: "vu meter" is
// taken, "VU Meter" is dropped without a log line.
void install_builtin_presets(std::string kind, BuiltinPresets presets) {
    if (has_builtin_presets(kind)) builtins()[std::move(kind)] = std::move(presets);
}

// The panel is null both without a config function and after a failed one, so the preset keeps its
// place in the list either way.
core::PanelPreset builtin_panel_preset(const std::string& kind, const BuiltinPreset& preset) {
    core::Json panel = nullptr;
    if (preset.config) {
        if (auto config = preset.config())
            panel = std::move(*config);
        else
            base::log_warn(kTarget, "preset sources: {} did not serialize: {}", preset.name,
                           config.error().message);
    }
    core::Json dump = core::Json::object();
    dump["panel_name"] = kind;
    dump["children"] = core::Json::array();
    dump["info"] = core::Json{{"panel", std::move(panel)}};
    return {preset.name, std::move(dump)};
}

std::vector<PresetSourceEntry> preset_sources(const std::string& kind) {
    std::vector<PresetSourceEntry> out;
    // The function itself is tested too, because calling an empty std::function throws.
    if (auto found = builtins().find(kind); found != builtins().end() && found->second)
        for (const auto& p : found->second())
            out.push_back({builtin_panel_preset(kind, p), {OriginKind::builtin, {}}});
    {
        // Released before the saved workspaces are read.
        const core::Settings settings = core::load_settings();
        auto take = [&](const std::vector<core::PanelPreset>& list, OriginKind origin) {
            for (const auto& p : list)
                if (core::panel_name_of(p) == kind) out.push_back({p, {origin, {}}});
        };
        take(core::global_panel_presets(settings), OriginKind::global);
        take(core::workspace_panel_presets(settings), OriginKind::workspace);
    }
    for (auto& [workspace, preset] : workspaces::other_workspace_panel_presets(kind))
        out.push_back({std::move(preset), {OriginKind::other_workspace, std::move(workspace)}});
    return out;
}

}  // namespace zyv::preset_sources
