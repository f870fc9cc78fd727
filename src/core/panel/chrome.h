#pragma once
// The options every panel kind shares (PanelChrome) and the object form of a
// panel's configuration: one flat JSON object holding the kind's own keys
// beside the chrome keys. These objects live inside dock dumps as value
// trees, so floats are written as their exact 64-bit widening.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/json/layout_value.h"
#include "core/settings/appearance.h"
#include "core/settings/shaders.h"

namespace zyv::core {

/// Which border edges draw; a theme holds none while all four are on.
struct BorderEdges {
    bool top = true;
    bool right = true;
    bool bottom = true;
    bool left = true;
    ZYV_RECORD(BorderEdges)
};

/// A panel's look overrides; every field absent is the empty theme.
struct PanelTheme {
    std::map<std::string, std::string> colors;  // colour role to colour text
    std::optional<float> surface_opacity;
    std::optional<Sides> margin;
    std::optional<Sides> padding;
    std::optional<float> rounding;
    std::optional<Sides> border;
    std::optional<BorderEdges> border_edges;  // absent while all four edges are on
    std::optional<std::string> font;
    std::optional<float> font_scale;
    std::optional<float> slider_rounding;
    std::optional<bool> slider_knob;

    bool empty() const { return *this == PanelTheme{}; }
    bool operator==(const PanelTheme&) const = default;
    static constexpr std::string_view kName = "PanelThemeRepr";
    static const Fields<PanelTheme>& fields();
};

struct PanelShader {
    bool enabled = true;
    std::string source;
    std::optional<std::string> name;  // a shader of the workspace's pool
    std::optional<std::filesystem::path> path;
    std::vector<Route> routes;
    std::vector<SlotValue> manual;
    bool run_when_idle = false;
    ZYV_RECORD(PanelShader)
};

struct PanelChrome {
    std::optional<std::string> title;
    PanelTheme theme;
    bool locked = false;
    bool anchor = false;
    bool hide_controls = false;
    std::optional<float> max_width;
    std::optional<float> max_height;
    std::optional<float> min_width;
    std::optional<float> min_height;
    std::optional<PanelShader> shader;
    std::string owner;  // e.g. "plugin:<id>" for a panel a plugin declared
    ZYV_RECORD(PanelChrome)
};

/// A panel kind's configuration record: its own field table in `fields()`
/// (the kind's own keys, in writing order) and the shared options in `chrome`.
template <class C>
concept PanelConfig = Record<C> && requires(C c) {
    { c.chrome } -> std::same_as<PanelChrome&>;
};

namespace detail {
/// The kind's own keys read through `in`, the chrome from `rest` (the keys
/// the kind's table does not hold), joined; the first error of either.
template <PanelConfig C, class Rest>
base::Result<C> read_with_chrome(const JsonIn& in, const Rest& rest) {
    auto record = read_record<C>(in);
    if (!record) return base::fail(record.error());
    auto chrome = read_record<PanelChrome>(JsonIn(rest, Dialect::Panel));
    if (!chrome) return base::fail(chrome.error());
    record->chrome = std::move(*chrome);
    return record;
}
}  // namespace detail

/// Reads a configuration object: the kind's own keys by its table, every
/// other key offered to the chrome (unknown ones dropped). Chrome keys not met
/// take the default chrome. The whole record or one error.
template <PanelConfig C>
base::Result<C> config_from_json(const Json& value) {
    JsonIn in(value, Dialect::Panel);
    if (!value.is_object()) return base::fail(in.invalid_type(fmt::format("struct {}", C::kName)));
    const auto& own = C::fields();
    Json rest = Json::object();
    for (const auto& [key, v] : value.items()) {
        if (find_field(own, key) < 0) append_member(rest, key, v);  // a repeat stays seen
    }
    return detail::read_with_chrome<C>(in, rest);
}

/// The same read over the parsed text of the object, where a key given twice
/// is still seen: a record's field or a chrome key repeated fails as a
/// duplicate field, as it would in any other file.
template <PanelConfig C>
base::Result<C> config_from_text(const TextNode& node) {
    JsonIn in(node, Dialect::Panel);
    if (node.kind != TextNode::Kind::Object)
        return base::fail(in.invalid_type(fmt::format("struct {}", C::kName)));
    const auto& own = C::fields();
    TextNode rest;
    rest.kind = TextNode::Kind::Object;
    rest.begin = node.begin;
    rest.end = node.end;
    for (std::size_t m = 0; m < node.keys.size(); ++m) {
        if (find_field(own, node.keys[m]) >= 0) continue;
        rest.keys.push_back(node.keys[m]);
        rest.key_end.push_back(node.key_end[m]);
        rest.items.push_back(node.items[m]);
    }
    return detail::read_with_chrome<C>(in, rest);
}

/// Writes the chrome keys not at their defaults, then the kind's own keys.
/// Fails only on a file name that is not valid UTF-8: a shader's path, or
/// one the kind keeps as path text (an open folder or cue sheet).
template <PanelConfig C>
base::Result<Json> config_to_json(const C& config) {
    auto out = write_record(config.chrome, Sink::Tree);
    if (!out) return base::fail(out.error());
    auto own = write_record(config, Sink::Tree);
    if (!own) return base::fail(own.error());
    for (auto& [key, v] : own->items()) (*out)[key] = std::move(v);
    return out;
}

/// The spacer and stations panels keep the chrome alone.
struct SpacerConfig {
    PanelChrome chrome;
    ZYV_RECORD(SpacerConfig)
};
struct StationsConfig {
    PanelChrome chrome;
    ZYV_RECORD(StationsConfig)
};

}  // namespace zyv::core
