#pragma once
// What the workspace window tests on a real window system share: layout
// nodes for saved dumps, the custom controls of play/pause, repeat and
// theme, the controller behind a panel's view, points inside items, the
// live dump of a window and screenshots under the build folder.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdlib>
#include <vector>

#include "app/workspace/workspace.h"
#include "core/panel/dock_state.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/dock_dump.h"
#include "panel_kit/kit_test_support.h"
#include "panels/controls/controls_strip.h"

namespace zyv::workspace::testing {

/// A panel node of `kind` with its stored configuration and children.
inline core::dock::PanelState panel_node(const char* kind, core::Json config = core::Json::object(),
                                         std::vector<core::dock::PanelState> kids = {}) {
    return {kind, std::move(kids), core::dock::PanelPayload{std::move(config)}};
}

/// A tab group showing its first panel.
inline core::dock::PanelState tabs_of(std::vector<core::dock::PanelState> children) {
    return {"TabPanel", std::move(children), core::dock::TabsInfo{0}};
}
inline core::dock::PanelState tabs_of(core::dock::PanelState child) {
    std::vector<core::dock::PanelState> one;
    one.push_back(std::move(child));
    return tabs_of(std::move(one));
}

/// Custom controls with a play/pause button (id 1), a repeat button (2), a
/// divider and a theme button (3), each following its state.
inline core::Json controls_config() {
    namespace ct = panels::controls;
    ct::ControlsConfig c;
    c.buttons = {
        {1, "toggle_playback", "player.playback", ct::cases_for_state({}, "player.playback")},
        {2, "cycle_loop", "player.repeat", ct::cases_for_state({}, "player.repeat")},
        {3, "toggle_theme", "app.theme", ct::cases_for_state({}, "app.theme")}};
    c.items = {std::uint64_t(1), std::uint64_t(2), ct::WellPiece::divider, std::uint64_t(3)};
    return *core::config_to_json(c);
}

/// The controller behind the view named `view` (its `panel` property), or null.
template <class T>
T* controller(QObject* root, const char* view) {
    auto* item = test::find_named<QQuickItem>(root, view);
    return item ? dynamic_cast<T*>(item->property("panel").value<QObject*>()) : nullptr;
}

/// The window point at fractions `fx`, `fy` of `item`'s size.
inline QPoint at(QQuickItem* item, qreal fx, qreal fy) {
    return item->mapToScene({item->width() * fx, item->height() * fy}).toPoint();
}
inline QPoint centre(QQuickItem* item) {
    return at(item, 0.5, 0.5);
}

/// What the window's dock area holds now, as stored.
inline core::Json live_dump(QQuickWindow* window) {
    auto* ws = workspace_of(window);
    return *core::dock::dock_area_state_serialize(dock::dock_area_dump(*ws->dock_area()));
}

/// Saves what the window draws as <name>.png in ZYV_SHOT_DIR when it is
/// set, else in the build folder's screenshots/; whether something was
/// drawn and saved.
inline bool save_shot(QQuickWindow* window, const QString& name) {
    const QImage grab = window->grabWindow();
    if (grab.isNull()) return false;
    return !test::save_shot(grab, name + ".png").isEmpty();
}

}  // namespace zyv::workspace::testing
