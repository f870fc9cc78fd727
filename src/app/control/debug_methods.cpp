#include "app/control/debug_methods.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "app/workspaces/package_store.h"
#include "core/panel/dock_state.h"
#include "dock/tree/dock_dump.h"
#include "ipc/method_table.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::control {

ipc::IpcAnswer entity_counts() {
    std::map<std::string, std::uint64_t> counts;
    std::unordered_set<const QObject*> seen;
    std::vector<QObject*> pending;
    if (QCoreApplication* app = QCoreApplication::instance()) pending.push_back(app);
    for (QWindow* w : QGuiApplication::allWindows()) pending.push_back(w);
    // Items hang in the visual tree as well as (or instead of) the object tree.
    while (!pending.empty()) {
        QObject* o = pending.back();
        pending.pop_back();
        if (!o || !seen.insert(o).second) continue;
        ++counts[o->metaObject()->className()];
        for (QObject* child : o->children()) pending.push_back(child);
        if (auto* item = qobject_cast<QQuickItem*>(o))
            for (QQuickItem* child : item->childItems()) pending.push_back(child);
        if (auto* window = qobject_cast<QQuickWindow*>(o)) pending.push_back(window->contentItem());
    }
    ipc::Json by_type = ipc::Json::array();
    std::uint64_t total = 0;
    for (const auto& [name, count] : counts) {
        by_type.push_back(ipc::Json::array({name, count}));
        total += count;
    }
    ipc::Json answer = ipc::Json::object();
    answer["total"] = total;
    answer["by_type"] = std::move(by_type);
    return answer;
}

namespace {

// The settings window activated last is the one in front: it has no dock,
// and the workspace behind it is not what the user looks at. A pop-out or
// tool window activated last does not hide its workspace: clients read the
// main window's tree with a panel popped out.
bool settings_window_in_front() {
    const QQuickWindow* settings = settings_window::open_settings_view();
    if (!settings) return false;
    const auto shown = panel_kit::windows_by_activation();
    return !shown.empty() && shown.front() == settings;
}

}  // namespace

base::Expected<workspace::Workspace*, ipc::RpcError> front_workspace_window(
    std::optional<std::uint64_t> window) {
    workspace::Workspace* found = nullptr;
    if (!window) {
        if (settings_window_in_front())
            return ipc::answer_error(ipc::app_error("no workspace window open"));
        found = workspace::front_workspace_window();
    } else {
        for (workspace::Workspace* w : workspace::workspace_windows())
            if (w->window_id() == *window) {
                found = w;
                break;
            }
    }
    // A workspace whose window is closing is as good as gone.
    if (!found || !found->window() || !found->dock_area())
        return ipc::answer_error(ipc::app_error("no workspace window open"));
    return found;
}

ipc::IpcAnswer front_dock_tree() {
    auto front = front_workspace_window();
    if (!front) return ipc::answer_error(front.error());
    auto value =
        core::dock::dock_area_state_serialize(dock::dock_area_dump(*(*front)->dock_area()));
    if (!value) return ipc::answer_error(ipc::app_error(value.error().message));
    return std::move(*value);
}

ipc::IpcAnswer switch_workspace_package(const ipc::Json& params) {
    const auto name = ipc::read_text_param(params, "name");
    if (!name) return ipc::answer_error(ipc::invalid_params("workspace takes {\"name\"}"));
    const std::string wanted(*name);
    // Checked before anything switches: an unknown name leaves the look alone.
    if (!workspaces::load_workspace_package(wanted))
        return ipc::answer_error(ipc::app_error("no workspace named " + wanted));
    // In the front window, as the other window commands of the socket.
    if (workspace::Workspace* w = workspace::front_workspace_window())
        workspace::apply_workspace_unasked(*w, wanted);
    return ipc::Json(nullptr);
}

}  // namespace zyv::control
