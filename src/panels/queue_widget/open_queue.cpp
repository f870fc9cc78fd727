/*
 * Tries the ways of showing the play queue in a fixed order and stops at the first that works.
 * open_queue runs the steps of a QueueOpeners, which default_queue_openers fills with the
 * program's own functions. Two statics carry state between calls: the modal hook that
 * set_queue_modal installs, and a map from each window to the pop-out it opened. The map is what
 * lets a later call find that pop-out again.
 */
#include "panels/queue_widget/open_queue.h"

#include <QPointer>
#include <QWindow>

#include <map>

#include "dock/tree/tab_panel.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/window_ids.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panels/composite/container.h"
#include "panels/queue/queue_kinds.h"

namespace zyv::panels::queue_widget {
namespace {

std::function<bool(panel_api::WindowId)>& queue_modal() {
    static std::function<bool(panel_api::WindowId)> modal;
    return modal;
}

// The queue pop-out each window opened, by the window's id.
std::map<panel_api::WindowId, panel_api::WindowId>& popouts() {
    static std::map<panel_api::WindowId, panel_api::WindowId> map;
    return map;
}

bool front_docked_queue(const panel_api::PanelContext& context) {
    if (!context.tab_hosts) return false;
    for (const auto& host : context.tab_hosts->live()) {
        auto tabs = std::dynamic_pointer_cast<dock::TabPanel>(host);
        if (!tabs) continue;
        // A queue may sit in a container (a group's slot, a slide, a
        // drawer): its tab comes forward and each container on the way
        // shows the place that holds it.
        for (const auto& panel : tabs->panels())
            if (auto queue = composite::find_kind_within(panel, "queue")) {
                // The first queue found wins, and the search ends there even if other tab groups
                // hold one.
                composite::bring_forward_within(panel, queue->panel_id());
                tabs->activate_panel(panel);
                return true;
            }
    }
    return false;
}

}  // namespace

QueueOpeners default_queue_openers() {
    QueueOpeners o;
    o.front_docked = front_docked_queue;
    // The hook is read when the step runs, so one installed after these openers were made still
    // counts; with none installed the step answers false and the next is tried.
    o.modal = [](panel_api::WindowId window) { return queue_modal() && queue_modal()(window); };
    o.alive = [](panel_api::WindowId id) { return panel_api::window_by_id(id) != nullptr; };
    o.activate = [](panel_api::WindowId id) {
        if (QWindow* w = panel_api::window_by_id(id)) w->requestActivate();
    };
    o.pop_out = [](const panel_api::PanelContext& context) {
        const panel_api::WindowId id =
            panel_api::pop_out_panel(queue_window_panel(context), context);
        // A look at the queue, like the workspace's queue modal: Escape that
        // the list leaves (no selection to clear) closes it.
        if (QPointer<QWindow> window = panel_api::window_by_id(id))
            panel_kit::KeyDispatcher::instance().set_escape_action(window, [window] {
                // The action can outlive the window, so it holds a QPointer and checks it.
                if (window) window->close();
            });
        return id;
    };
    return o;
}

std::shared_ptr<panel_api::PanelView> queue_window_panel(const panel_api::PanelContext& context) {
    return new_queue_panel(context, {}, panel_api::kNoWindow);
}

void open_queue(const panel_api::PanelContext& context, bool force_window,
                panel_api::WindowId current, const QueueOpeners& openers) {
    if (!force_window && openers.front_docked && openers.front_docked(context)) return;
    if (openers.modal && openers.modal(current)) return;
    auto& map = popouts();
    // Keeps one pop-out per window. If window 1 opened pop-out 7, another call from window 1
    // activates 7; once 7 is closed, its entry is erased and a new pop-out takes its place in the
    // map.
    if (auto it = map.find(current); it != map.end()) {
        if (openers.alive && openers.alive(it->second)) {
            if (openers.activate) openers.activate(it->second);
            return;
        }
        map.erase(it);
    }
    if (!openers.pop_out) return;
    const panel_api::WindowId opened = openers.pop_out(context);
    // A refused pop-out is not recorded, so the next call tries again.
    if (opened != panel_api::kNoWindow) map[current] = opened;
}

void set_queue_modal(std::function<bool(panel_api::WindowId window)> modal) {
    queue_modal() = std::move(modal);
}

void open_queue(const panel_api::PanelContext& context, bool force_window,
                panel_api::WindowId current) {
    open_queue(context, force_window, current, default_queue_openers());
}

}  // namespace zyv::panels::queue_widget
