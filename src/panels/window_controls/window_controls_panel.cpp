/*
 * Turns the window controls config and the window's current facts into the pieces QML draws, and
 * carries presses and edits back. Nothing drawn is cached: an edit, a view change or a language
 * change emits drawn(), and the next read of pieces() works the list out afresh. The setters
 * change the config before they emit, so that read sees the new state. Pin and mini presses go
 * through window hooks, which may be unset.
 */
#include "panels/window_controls/window_controls_panel.h"

#include <algorithm>

#include "i18n/messages.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panels::window_controls {

using W = WindowControl;

std::vector<DrawnPiece> drawn_pieces(const WindowControlsConfig& config, const WindowFacts& facts) {
    std::vector<DrawnPiece> out;
    std::vector<W> used;
    for (W w : config.items) {
        switch (w) {
            case W::spacer: out.push_back({w, "spacer", "", "", ""}); break;
            case W::minimize:
            case W::maximize:
            case W::close: {
                // This break leaves the switch, not the loop, so a repeated button is skipped and
                // later pieces still draw. Only the window buttons are tracked here; spacers may
                // repeat.
                if (std::find(used.begin(), used.end(), w) != used.end()) break;
                used.push_back(w);
                const std::string name(core::enum_text(w));
                out.push_back({w, name, "", "", ""});
                break;
            }
            case W::pin: {
                if (!facts.workspace || !facts.pin_works()) break;
                // With pin_mini_only set, the pin disappears on other layouts and returns when the
                // mini one becomes current.
                if (config.pin_mini_only && !facts.on_mini()) break;
                const bool pinned = facts.pinned;
                out.push_back(
                    {w, "pin-toggle", "icons/pin.svg", pinned ? "accent" : "text_muted",
                     pinned ? "window-controls-pin-tip-off" : "window-controls-pin-tip-on"});
                break;
            }
            case W::mini: {
                if (!facts.workspace || !facts.mini_layout) break;
                const bool on_mini = facts.on_mini();
                out.push_back({w, "mini-toggle",
                               on_mini ? "icons/maximize-2.svg" : "icons/minimize-2.svg",
                               "text_muted", on_mini ? "mini-tip-back" : "mini-tip-shrink"});
                break;
            }
        }
    }
    return out;
}

// The base reads context.tab_hosts before context_ takes the context by move; bases are
// initialised first, so the order holds.
WindowControlsPanel::WindowControlsPanel(const dock::PanelKind& kind,
                                         panel_api::PanelContext context,
                                         WindowControlsConfig config, WindowHooks window)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      window_(std::move(window)) {
    // Connected by signal name, so the notifier only has to be an object with a viewChanged()
    // signal.
    if (window_.notifier)
        connect(window_.notifier.data(), SIGNAL(viewChanged()), this, SLOT(redraw()));
    panel_kit::on_language_change(this, [this] { redraw(); });
}

// Counts the configured pieces, not the drawn ones, so a pin or mini toggle hidden by the window's
// facts still reserves its width.
panel_api::PanelSize WindowControlsPanel::default_min_size() const {
    std::vector<std::string> names;
    for (W w : config().items) names.emplace_back(core::enum_text(w));
    return {dock::window_controls_min_width(names), kind().default_min.height};
}

QUrl WindowControlsPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/WindowControlsPanel.qml"));
}

// The copy takes the current config and the same hooks but not remembered_, so it starts without a
// remembered arrangement.
std::shared_ptr<panel_api::PanelView> WindowControlsPanel::duplicate() const {
    return std::make_shared<WindowControlsPanel>(kind(), context_, config(), window_);
}

QVariantList WindowControlsPanel::pieces() const {
    QVariantList out;
    for (const auto& p : drawn_pieces(config(), window_.read())) {
        QVariantMap m;
        m.insert(QStringLiteral("name"), QString::fromStdString(p.object_name));
        m.insert(QStringLiteral("icon"), QString::fromStdString(p.icon));
        m.insert(QStringLiteral("color"), QString::fromStdString(p.color));
        m.insert(QStringLiteral("tip"),
                 p.tip_id.empty() ? QString() : QString::fromStdString(i18n::tr(p.tip_id)));
        out.push_back(m);
    }
    return out;
}

// The names are those set in drawn_pieces(). drawn() is emitted even when no hook ran, so QML
// reads the window's facts again.
void WindowControlsPanel::press(const QString& object_name) {
    if (object_name == QLatin1String("pin-toggle") && window_.toggle_pin)
        window_.toggle_pin();
    else if (object_name == QLatin1String("mini-toggle") && window_.toggle_mini)
        window_.toggle_mini();
    Q_EMIT drawn();
}

void WindowControlsPanel::toggle_piece(WindowControl piece) {
    std::vector<W> order;
    for (const auto& row : window_control_pieces()) order.push_back(row.piece);
    const W group[] = {piece};
    edit_config([&](WindowControlsConfig& c) {
        panel_api::toggle_piece_group<W>(c.items, remembered_, group, order);
    });
    Q_EMIT drawn();
}

void WindowControlsPanel::set_items(std::vector<WindowControl> items) {
    edit_config([&](WindowControlsConfig& c) {
        c.items = panel_api::keep_first_pieces(
            items, [](W w) { return panel_api::piece_repeatable(window_control_pieces(), w); });
    });
    // The remembered arrangement belongs to the list just replaced, so later toggles must not
    // start from it.
    remembered_.reset();
    Q_EMIT drawn();
}

void WindowControlsPanel::set_style(core::ChromeStyle style) {
    edit_config([&](WindowControlsConfig& c) { switch_style(c, style); });
    Q_EMIT drawn();
}

void WindowControlsPanel::set_pin_mini_only(bool on) {
    edit_config([&](WindowControlsConfig& c) { c.pin_mini_only = on; });
    Q_EMIT drawn();
}

void WindowControlsPanel::set_align(core::Align align) {
    edit_config([&](WindowControlsConfig& c) { c.align = align; });
    Q_EMIT drawn();
}

panel_api::Menu WindowControlsPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    panel_api::Menu own;
    // Menu actions can outlive the panel; the weak handle makes a late click do nothing instead of
    // touching a destroyed object.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto self_of = [](const std::weak_ptr<panel_api::PanelView>& w) {
        return std::static_pointer_cast<WindowControlsPanel>(w.lock());
    };
    const auto& items = config().items;
    for (const auto& row : window_control_pieces()) {
        // The spacer can occur many times, so it has no on or off state to tick.
        if (row.piece == W::spacer) continue;
        const bool shown = std::find(items.begin(), items.end(), row.piece) != items.end();
        const W piece = row.piece;
        own.check(row.label_id, i18n::tr(row.label_id), shown, [weak, piece, self_of] {
            if (auto self = self_of(weak)) self->toggle_piece(piece);
        });
    }
    own.separator();
    const bool traffic = config().style == core::ChromeStyle::traffic;
    own.check(
        "window-controls-traffic-lights", i18n::tr("window-controls-traffic-lights"), traffic,
        [weak, traffic, self_of] {
            // Flips the style captured when the menu was built, matching the tick the user saw.
            if (auto self = self_of(weak))
                self->set_style(traffic ? core::ChromeStyle::icons : core::ChromeStyle::traffic);
        });
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::window_controls
