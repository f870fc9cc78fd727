// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/window_state.h"

#include <QQuickWindow>

#include "app/integrations/kwin/kwin.h"
#include "app/startup/display_session.h"
#include "app/startup/main_window.h"
#include "app/workspace/layout_restore.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "app/workspace/workspace_services.h"
#include "dock/tree/dock_area.h"

namespace zyv::workspace {

namespace {

// A minimised window still passes; only the maximised and full-screen bits rule it out.
bool normal_state(const QQuickWindow* window) {
    return !(window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

// On Wayland under KWin (kind 1) the window can neither place nor pin
// itself: both go through the placement script; a sandbox (kind 2) can do
// neither.
void apply_pinned(Workspace& workspace, int kind) {
    QQuickWindow* window = workspace.window();
    if (!window) return;
    if (kind == 1) {
        // Both empty position arguments leave the place out of the request, so only the pin is
        // passed.
        integrations::kwin::place_window(window, std::nullopt, std::nullopt, workspace.pinned());
        return;
    }
    if (kind != 0) return;
    // When the flag already matches, the window's flags are not set again.
    if (window->flags().testFlag(Qt::WindowStaysOnTopHint) == workspace.pinned()) return;
    window->setFlag(Qt::WindowStaysOnTopHint, workspace.pinned());
}

void move_window(QQuickWindow* window, const core::WindowOrigin& origin, int kind) {
    // The coordinates are cut to whole pixels for Qt, so 100.7 becomes 100, while the script gets
    // them uncut. Kind 2 matches neither branch and the window stays where it is.
    if (kind == 0)
        window->setPosition(int(origin.x), int(origin.y));
    else if (kind == 1)
        integrations::kwin::place_window(window, integrations::kwin::Position{origin.x, origin.y},
                                         std::nullopt, std::nullopt);
}

// The desktop's answer where KWin reports one, else the workspace's own.
bool current_pinned(Workspace& workspace, int kind) {
    if (kind == 1 && workspace.window())
        if (auto above = integrations::kwin::window_above(workspace.window())) return *above;
    return workspace.pinned();
}

}  // namespace

std::optional<core::Json> dump_dock_layout(const Workspace& workspace) {
    return dump_dock_area(*workspace.dock_area());
}

std::optional<core::WindowOrigin> window_origin(const QQuickWindow* window, int session_kind) {
    // Tested ahead of the kind, so the corner of a maximised window is not taken for a place to
    // return to.
    if (!window || !normal_state(window)) return std::nullopt;
    if (session_kind == 1) {
        const auto at = integrations::kwin::window_position(window);
        if (!at) return std::nullopt;
        return core::WindowOrigin{at->x, at->y};
    }
    if (session_kind != 0) return std::nullopt;
    return core::WindowOrigin{float(window->x()), float(window->y())};
}

void persist_window_state(Workspace& workspace) {
    // Stopped first, so the wait does not end in a second save of the same state, and
    // placement_pending() is false from here on.
    workspace.cancel_placement_task();
    // An empty dock writes no layout: the one stored stays, be it the user's
    // last arrangement or a broken one kept while its notice stands.
    std::optional<core::Json> dump;
    if (!workspace.dock_empty()) dump = dump_dock_layout(workspace);

    std::optional<core::WindowState> geometry;
    bool keep_origin = false;
    if (QQuickWindow* window = workspace.window()) {
        const int kind = startup::display_session_kind();
        geometry = startup::main_window_state(window);
        // Replaces whatever pin main_window_state() gave: under KWin the desktop's answer can
        // differ from the workspace's flag.
        geometry->pinned = current_pinned(workspace, kind);
        // Under KWin the place is KWin's report; where nothing can say where
        // the window is, the place saved before stays.
        const auto reported = kind == 1 ? window_origin(window, kind) : std::nullopt;
        if (reported) {
            geometry->x = reported->x;
            geometry->y = reported->y;
        }
        // With kind 0 the geometry's own x and y stand. With kind 1 a report of 40, 60 is saved as
        // such, while a maximised or not yet reported window keeps the stored place. Kind 2 keeps
        // it too.
        keep_origin = kind != 0 && !reported;
    }
    std::optional<SavedSession> session;
    const auto& context = workspace.context();
    // Without both services `session` stays empty, and the stored track and queue are left alone.
    if (context.player && context.library) session = session_of(*context.player, *context.library);

    core::update_settings([&](core::Settings& s) {
        if (dump) s.look.layout = std::move(dump);
        if (geometry) {
            // The old place is read from the record being updated, before the assignment below
            // overwrites it. With no stored window, the geometry goes in with the x and y it has.
            if (keep_origin && s.windows.main) {
                geometry->x = s.windows.main->x;
                geometry->y = s.windows.main->y;
            }
            s.windows.main = *geometry;
        }
        if (session) {
            s.session.last_track = session->last_track;
            s.session.last_queue = session->last_queue;
        }
    });
}

void flush_pending_window_states() {
    for (Workspace* w : workspace_windows())
        if (w->placement_pending()) persist_window_state(*w);
}

void toggle_mini_layout(Workspace& workspace) {
    const auto& active = workspace.active_layout_name();
    const auto& mini = workspace.mini_layout_name();
    // With primary "Full" and mini "Small", an active "Small" gives "Full"; an active "Other", or
    // no active name, gives "Small". No target name means no swap.
    const std::optional<std::string> target =
        (active && mini && *active == *mini) ? workspace.primary_layout_name() : mini;
    if (!target) return;
    const int kind = startup::display_session_kind();
    // A copy, since `active` refers to the workspace's own member, which the swap can rename. The
    // origin is likewise read before the new layout is applied.
    const std::optional<std::string> leaving = active;
    const auto noted = window_origin(workspace.window(), kind);

    // A failed swap ends here, with no placement stored and neither place nor pin changed by the
    // steps below.
    if (!apply_named_layout(workspace, *target)) return;
    // Needs a readable origin: leaving while maximised writes nothing for that layout. The pin
    // must be read before set_pinned_flag() below replaces it with the target's.
    if (leaving && noted)
        core::store_layout_placement(*leaving,
                                     core::LayoutPlacement{noted, current_pinned(workspace, kind)});

    const core::Settings settings = core::load_settings();
    const auto it = settings.windows.placements.find(*target);
    // Points into `settings`, which therefore has to live until the last use of `entry`.
    const core::LayoutPlacement* entry =
        it == settings.windows.placements.end() ? nullptr : &it->second;
    QQuickWindow* window = workspace.window();
    if (entry && entry->origin && window && normal_state(window))
        move_window(window, *entry->origin, kind);
    // A layout with no stored placement starts unpinned, even if the one just left was pinned.
    workspace.set_pinned_flag(entry ? entry->pinned : false);
    apply_pinned(workspace, kind);
    workspace.start_placement_task();
}

void set_pinned(Workspace& workspace, bool pinned) {
    // The flag goes first, because apply_pinned() takes the wanted state from the workspace.
    workspace.set_pinned_flag(pinned);
    apply_pinned(workspace, startup::display_session_kind());
    workspace.start_placement_task();
    workspace.refresh_view();
}

void toggle_pinned(Workspace& workspace) {
    const int kind = startup::display_session_kind();
    // Flips what is seen on screen: if the flag is false but KWin reports the window above, the
    // result is unpinned.
    workspace.set_pinned_flag(!current_pinned(workspace, kind));
    apply_pinned(workspace, kind);
    workspace.start_placement_task();
    workspace.refresh_view();
    if (const auto& active = workspace.active_layout_name())
        core::set_layout_pinned(*active, workspace.pinned());
}

}  // namespace zyv::workspace
