#pragma once
// The workspace bundle: the shareable look of a workspace, stored under
// `bundle` in the live workspace.json and at the top level of every saved
// workspace package.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/appearance.h"
#include "core/settings/shaders.h"

namespace zyv::core {

/// A window size in logical pixels.
struct LayoutSize {
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const LayoutSize&) const = default;
    static constexpr std::string_view kName = "LayoutSize";
    static constexpr std::string_view kDoc = "A window size in logical pixels.";
    static const Fields<LayoutSize>& fields();
};

/// A named dock layout; `dump` stays raw JSON so a list of layouts still
/// loads when the dock's own format moves on.
struct NamedLayout {
    std::string name;
    Json dump;
    std::optional<LayoutSize> size;
    bool operator==(const NamedLayout&) const = default;
    static constexpr std::string_view kName = "NamedLayout";
    static constexpr std::string_view kDoc =
        "A named dock layout preset. The dump stays raw JSON so the file loads\nwhen the layout "
        "schema moves.";
    static const Fields<NamedLayout>& fields();
};

/// One configured panel saved under a name; `panel` is the dock's PanelState.
struct PanelPreset {
    std::string name;
    Json panel;
    bool operator==(const PanelPreset&) const = default;
    static constexpr std::string_view kName = "PanelPreset";
    static constexpr std::string_view kDoc =
        "A single configured panel saved under a name. Raw JSON keeps the settings\nlibrary "
        "independent of the "
        "docking library.";
    static const Fields<PanelPreset>& fields();
};

/// A pending, unsaved edit of a named layout.
struct LayoutEdit {
    Json dump;
    std::optional<LayoutSize> size;
    bool operator==(const LayoutEdit&) const = default;
    static constexpr std::string_view kName = "LayoutEdit";
    static const Fields<LayoutEdit>& fields();
};

/// The card on a workspace; an empty text means unset.
struct WorkspaceMeta {
    std::string author;
    std::string description;
    std::string website;
    std::string version;
    std::string license;
    std::string created;
    std::string updated;
    bool operator==(const WorkspaceMeta&) const = default;
    static constexpr std::string_view kName = "WorkspaceMeta";
    static constexpr std::string_view kDoc =
        "The card on a workspace. Free text throughout; empty means unset.";
    static const Fields<WorkspaceMeta>& fields();
};

struct WorkspaceBundle {
    std::uint32_t version = 1;  // the format version; 1 is current
    std::string name;
    std::vector<NamedLayout> layouts;
    std::vector<PanelPreset> panel_presets;
    std::optional<std::string> primary_layout;
    std::optional<std::string> mini_layout;
    std::map<std::string, std::string> palette_dark;
    std::map<std::string, std::string> palette_light;
    std::vector<Signal> signals;
    std::vector<NamedShader> shaders;
    WorkspaceMeta meta;
    std::optional<PostShaderConfig> post_shader;
    std::optional<PostShaderConfig> backdrop_shader;
    AppearanceBundle appearance;
    std::vector<std::string> requires_;  // stored as "requires"
    bool operator==(const WorkspaceBundle&) const = default;
    static constexpr std::string_view kName = "WorkspaceBundle";
    static constexpr std::string_view kDoc =
        "A shareable workspace: layouts, palettes, pools, and appearance. Machine\nand account "
        "state stays out, so a "
        "bundle travels as pure look.";
    static const Fields<WorkspaceBundle>& fields();
};

/// Every entry of an object decoded as a LayoutEdit, sorted by name; one
/// entry that does not decode fails the whole map (the one-time migration of
/// the old single settings file uses this strict form).
base::Result<std::map<std::string, LayoutEdit>> read_layout_edit_map(const Json& value);

}  // namespace zyv::core
