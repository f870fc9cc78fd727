/*
 * Holds the tables that tie JSON keys to the members of the chrome records, and one codec that
 * brings border edges to a single form. The templates in the header use these tables both ways: a
 * kind's own table decides which keys it takes, and the remaining keys are read through the
 * PanelChrome table. Each table is a function-local static, built on first use and then shared by
 * reference.
 */
#include "core/panel/chrome.h"

namespace zyv::core {

namespace {

// `border_edges`: an object or an array of up to four booleans, each missing
// edge on; null, or all four on, is no edges at all.
struct EdgesCodec {
    static base::Result<std::optional<BorderEdges>> read(JsonIn in) {
        auto edges = Codec<std::optional<BorderEdges>>::read(in);
        if (!edges) return base::fail(edges.error());
        // An object such as {"left": true} gives four edges on and becomes none, while {"left":
        // false} is kept. Without this, a theme with nothing changed would hold a value and
        // PanelTheme::empty() would be false. An absent value compares unequal and is returned as
        // it is.
        if (*edges == BorderEdges{}) return std::optional<BorderEdges>();
        return edges;
    }
    static base::Result<Json> write(const std::optional<BorderEdges>& v, Sink sink) {
        return Codec<std::optional<BorderEdges>>::write(v, sink);
    }
};

}  // namespace

const Fields<BorderEdges>& BorderEdges::fields() {
    using R = BorderEdges;
    static const Fields<R> f = {field("top", &R::top), field("right", &R::right),
                                field("bottom", &R::bottom), field("left", &R::left)};
    return f;
}

// border_edges is the one entry with a codec of its own, which folds four edges on into none when
// reading.
const Fields<PanelTheme>& PanelTheme::fields() {
    using R = PanelTheme;
    // Edges that are not all on are written after `border`, so they survive
    // a save and reload.
    static const Fields<R> f = {
        field("colors", &R::colors, {.omit = Omit::WhenEmpty}),
        field("surface_opacity", &R::surface_opacity, {.omit = Omit::WhenEmpty}),
        field("margin", &R::margin, {.omit = Omit::WhenEmpty}),
        field("padding", &R::padding, {.omit = Omit::WhenEmpty}),
        field("rounding", &R::rounding, {.omit = Omit::WhenEmpty}),
        field("border", &R::border, {.omit = Omit::WhenEmpty}),
        field<EdgesCodec>("border_edges", &R::border_edges, {.omit = Omit::WhenEmpty}),
        field("font", &R::font, {.omit = Omit::WhenEmpty}),
        field("font_scale", &R::font_scale, {.omit = Omit::WhenEmpty}),
        field("slider_rounding", &R::slider_rounding, {.omit = Omit::WhenEmpty}),
        field("slider_knob", &R::slider_knob, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

// Only name and manual are left out when empty; the other entries have no omit rule and are
// written even at their defaults.
const Fields<PanelShader>& PanelShader::fields() {
    using R = PanelShader;
    static const Fields<R> f = {
        field("enabled", &R::enabled),
        field("source", &R::source),
        field("name", &R::name, {.omit = Omit::WhenEmpty}),
        field("path", &R::path),
        field("routes", &R::routes),
        field("manual", &R::manual, {.omit = Omit::WhenEmpty}),
        field("run_when_idle", &R::run_when_idle),
    };
    return f;
}

// The theme is a record rather than a single value, so a predicate decides: one override is enough
// to write it. A kind whose own table repeats one of these keys takes it over: reading does not
// pass it to the chrome, and writing replaces the chrome's value.
const Fields<PanelChrome>& PanelChrome::fields() {
    using R = PanelChrome;
    static const Fields<R> f = {
        field("title", &R::title, {.omit = Omit::WhenEmpty}),
        field("theme", &R::theme, {.omit_if = [](const R& r) { return r.theme.empty(); }}),
        field("locked", &R::locked, {.omit = Omit::WhenEmpty}),
        field("anchor", &R::anchor, {.omit = Omit::WhenEmpty}),
        field("hide_controls", &R::hide_controls, {.omit = Omit::WhenEmpty}),
        field("max_width", &R::max_width, {.omit = Omit::WhenEmpty}),
        field("max_height", &R::max_height, {.omit = Omit::WhenEmpty}),
        field("min_width", &R::min_width, {.omit = Omit::WhenEmpty}),
        field("min_height", &R::min_height, {.omit = Omit::WhenEmpty}),
        field("shader", &R::shader, {.omit = Omit::WhenEmpty}),
        field("owner", &R::owner, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<SpacerConfig>& SpacerConfig::fields() {
    // With an empty table no key belongs to the kind, so reading hands every key to the chrome and
    // writing adds nothing to the chrome's keys.
    static const Fields<SpacerConfig> f = {};
    return f;
}

const Fields<StationsConfig>& StationsConfig::fields() {
    // Empty for the same reason as the spacer's: the configuration is the chrome alone.
    static const Fields<StationsConfig> f = {};
    return f;
}

}  // namespace zyv::core
