/*
 * Builds the chrome panels along two roads that share one pair of installed makers. The catalogue
 * constructors are given a workspace and use default settings; the registry factories decode a
 * saved node and find the workspace through the dock area. Both then ask the makers for window
 * hooks or menu rows at the moment of building, so the makers have to be installed before the
 * first panel is built.
 */
#include "panels/chrome_kinds.h"

#include <variant>

#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "panel_api/panel/panel_config.h"
#include "panels/common/saved_config.h"
#include "panels/controls/controls_panel.h"
#include "panels/menu/menu_panel.h"
#include "panels/queue_widget/queue_widget_panel.h"
#include "panels/window_controls/window_controls_panel.h"

namespace zyv::panels {
namespace {

// One pair serves the whole program; both functions are empty until set_chrome_makers runs.
struct Makers {
    WindowHooksMaker hooks;
    MenuRowsMaker rows;
};
// A local static is created on first use, so the pair exists however early in startup it is asked
// for.
Makers& makers() {
    static Makers m;
    return m;
}

// Without a workspace or a maker this gives default hooks, which the callers below use without a
// further test.
WindowHooks hooks_of(QObject* workspace) {
    if (!workspace || !makers().hooks) return {};
    return makers().hooks(workspace);
}

std::shared_ptr<const menu::MenuRowSource> rows_of(QObject* workspace) {
    // Asked even without a workspace: the maker finds the one to read.
    if (!makers().rows) return nullptr;
    return makers().rows(workspace);
}

// The workspace of the window the panel is built in, not of the window
// that registered the factories last.
QObject* host_of(const std::weak_ptr<dock::DockArea>& area) {
    // The area is held weakly and may be gone by now; the panel is then built as one without a
    // workspace.
    if (auto a = area.lock()) return a->host();
    return nullptr;
}

}  // namespace

// Replaces both makers together. Panels built earlier are not revisited; they stay with the hooks
// and rows they were given.
void set_chrome_makers(WindowHooksMaker hooks, MenuRowsMaker rows) {
    makers() = {std::move(hooks), std::move(rows)};
}

// The guarded pointer reads as null once the workspace is destroyed, in which case hooks_of falls
// back to default hooks instead of calling the maker with a dead object.
std::shared_ptr<panel_api::PanelView> new_controls_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject> workspace,
                                                         panel_api::WindowId) {
    return std::make_shared<controls::ControlsPanel>(
        kind_named("custom controls"), context, controls::ControlsConfig{}, hooks_of(workspace));
}

std::shared_ptr<panel_api::PanelView> new_menu_panel(const panel_api::PanelContext& context,
                                                     QPointer<QObject> workspace,
                                                     panel_api::WindowId) {
    return std::make_shared<menu::MenuPanel>(kind_named("menu"), context, menu::MenuConfig{},
                                             rows_of(workspace));
}

std::shared_ptr<panel_api::PanelView> new_window_controls_panel(
    const panel_api::PanelContext& context, QPointer<QObject> workspace, panel_api::WindowId) {
    return std::make_shared<window_controls::WindowControlsPanel>(
        kind_named("window controls"), context, window_controls::window_controls_default(),
        hooks_of(workspace));
}

std::shared_ptr<panel_api::PanelView> new_queue_widget_panel(const panel_api::PanelContext& context,
                                                             QPointer<QObject> workspace,
                                                             panel_api::WindowId window) {
    // The workspace's own window id wins. The id passed by the caller is used only when the hooks
    // report kNoWindow, for instance when they know of no window.
    const auto facts = hooks_of(workspace).read();
    return std::make_shared<queue_widget::QueueWidgetPanel>(
        kind_named("queue widget"), context, queue_widget::QueueWidgetConfig{},
        facts.window != panel_api::kNoWindow ? facts.window : window);
}

// The lambda captures nothing and looks up the hooks each time it runs, so a factory may be
// registered before the makers are installed.
dock::PanelFactory controls_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        auto config = panel_api::node_config_or_default<controls::ControlsConfig>(
            info, controls::kControlsConfigType);
        return std::make_shared<controls::ControlsPanel>(kind_named("custom controls"),
                                                         area_context(area), std::move(config),
                                                         hooks_of(host_of(area)));
    };
}

// With the area gone host_of gives null, and rows_of still asks the maker, so the menu can have
// rows without a host.
dock::PanelFactory menu_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        auto config =
            panel_api::node_config_or_default<menu::MenuConfig>(info, menu::kMenuConfigType);
        return std::make_shared<menu::MenuPanel>(kind_named("menu"), area_context(area),
                                                 std::move(config), rows_of(host_of(area)));
    };
}

// The flag is captured by value because the factory is kept and called long after this function
// has returned.
dock::PanelFactory window_controls_panel_factory(bool mini_toggle) {
    return [mini_toggle](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
                         const core::dock::PanelInfo& info) -> dock::PanelPtr {
        namespace wc = window_controls;
        auto fallback = mini_toggle ? wc::mini_toggle_preset() : wc::window_controls_default();
        // Decoding takes two steps: the record is read as a dump, then converted to a config, and
        // the conversion may fail too. The fallback differs by name, so a broken "mini toggle"
        // record becomes the mini preset and not the full set of controls.
        auto config = panel_api::node_config_or_default<wc::WindowControlsDump>(
            info, wc::kWindowControlsConfigType,
            [](wc::WindowControlsDump d) -> base::Result<wc::WindowControlsConfig> {
                return wc::window_controls_from_dump(std::move(d));
            },
            std::move(fallback));
        // The mini toggle shows only its button, whatever its record lists.
        if (mini_toggle) config.items = {wc::WindowControl::mini};
        return std::make_shared<wc::WindowControlsPanel>(kind_named("window controls"),
                                                         area_context(area), std::move(config),
                                                         hooks_of(host_of(area)));
    };
}

// Unlike the catalogue constructor, no separate window id is at hand here: the panel gets whatever
// the hooks report, even if that is kNoWindow.
dock::PanelFactory queue_widget_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        auto config = panel_api::node_config_or_default<queue_widget::QueueWidgetConfig>(
            info, queue_widget::kQueueWidgetConfigType);
        return std::make_shared<queue_widget::QueueWidgetPanel>(
            kind_named("queue widget"), area_context(area), std::move(config),
            hooks_of(host_of(area)).read().window);
    };
}

}  // namespace zyv::panels
