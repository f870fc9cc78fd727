/*
 * Turns saved window controls settings into the config the panel works with. JSON is read into the
 * dump form, which accepts both an item list and the older switches, and
 * window_controls_from_dump() folds either into one item list. The button order of a style serves
 * that fallback and also switch_style(), which re-lays buttons still standing in their style's
 * order.
 */
#include "panels/window_controls/window_controls_config.h"

#include <algorithm>

namespace zyv::panels::window_controls {

using W = WindowControl;

const core::Fields<WindowControlsConfig>& WindowControlsConfig::fields() {
    using R = WindowControlsConfig;
    static const core::Fields<R> f = {
        core::field("style", &R::style),
        core::field("items", &R::items),
        core::field("pin_mini_only", &R::pin_mini_only),
        core::field("align", &R::align),
    };
    return f;
}

const core::Fields<WindowControlsDump>& WindowControlsDump::fields() {
    using R = WindowControlsDump;
    static const core::Fields<R> f = {
        core::field("style", &R::style),
        core::field("items", &R::items),
        core::field("pin_mini_only", &R::pin_mini_only),
        core::field("align", &R::align),
        core::field("mini", &R::mini, {.omit = core::Omit::Always}),
        core::field("pin", &R::pin, {.omit = core::Omit::Always}),
    };
    return f;
}

// The last column marks a piece as repeatable, which only the spacer is. Row order is also the
// order of the popup menu's checks.
std::span<const panel_api::PieceRow<WindowControl>> window_control_pieces() {
    static constexpr panel_api::PieceRow<WindowControl> kTable[] = {
        {W::pin, "icons/pin.svg", "window-controls-pin", false},
        {W::mini, "icons/minimize-2.svg", "window-controls-mini-toggle", false},
        {W::minimize, "icons/minus.svg", "window-controls-minimize", false},
        {W::maximize, "icons/square.svg", "window-controls-maximize", false},
        {W::close, "icons/window-close.svg", "window-controls-close", false},
        {W::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
    };
    return kTable;
}

std::vector<WindowControl> style_button_order(core::ChromeStyle style) {
    if (style == core::ChromeStyle::traffic) return {W::close, W::minimize, W::maximize};
    return {W::minimize, W::maximize, W::close};
}

WindowControlsConfig window_controls_default() {
    return WindowControlsConfig{};
}

WindowControlsConfig mini_toggle_preset() {
    WindowControlsConfig c;
    c.items = {W::mini};
    c.align = core::Align::left;
    return c;
}

WindowControlsConfig window_controls_from_dump(WindowControlsDump d) {
    WindowControlsConfig c;
    c.chrome = std::move(d.chrome);
    c.style = d.style;
    c.align = d.align;
    // A stored list wins over the older switches, even an empty one, which leaves no buttons.
    // Repeats are dropped, except spacers.
    if (d.items) {
        c.items = panel_api::keep_first_pieces(*d.items, [](W w) { return w == W::spacer; });
        c.pin_mini_only = d.pin_mini_only;
        return c;
    }
    // Without a list one is built: mini on, pin set to mini and the traffic style give pin, mini,
    // close, minimize, maximize, with pin_mini_only true.
    c.items.clear();
    if (d.pin != core::PinMode::hide) c.items.push_back(W::pin);
    if (d.mini) c.items.push_back(W::mini);
    for (W w : style_button_order(d.style)) c.items.push_back(w);
    c.pin_mini_only = d.pin == core::PinMode::mini;
    return c;
}

base::Result<WindowControlsConfig> window_controls_config_from_json(const core::Json& value) {
    auto dump = core::config_from_json<WindowControlsDump>(value);
    if (!dump) return base::fail(dump.error());
    return window_controls_from_dump(std::move(*dump));
}

void switch_style(WindowControlsConfig& config, core::ChromeStyle style) {
    auto is_button = [](W w) { return w == W::minimize || w == W::maximize || w == W::close; };
    std::vector<W> present;
    for (W w : config.items)
        if (is_button(w)) present.push_back(w);
    auto restricted = [&](core::ChromeStyle s) {
        std::vector<W> out;
        for (W w : style_button_order(s))
            if (std::find(present.begin(), present.end(), w) != present.end()) out.push_back(w);
        return out;
    };
    // From icons to traffic, "minimize, spacer, maximize, close" becomes "close, spacer, minimize,
    // maximize"; other pieces keep their slots. A match also proves that no button repeats, so
    // next holds exactly as many entries as the loop consumes.
    if (present == restricted(config.style)) {
        const auto next = restricted(style);
        std::size_t k = 0;
        for (W& w : config.items)
            if (is_button(w)) w = next[k++];
    }
    config.style = style;
}

}  // namespace zyv::panels::window_controls
