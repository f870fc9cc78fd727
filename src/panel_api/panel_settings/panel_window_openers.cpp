#include "panel_api/panel_settings/panel_window_openers.h"

#include <QUrl>

#include "i18n/messages.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/panel_settings/rename_window.h"
#include "panel_api/panel_settings/save_preset_window.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/text/panel_kind_title.h"

namespace zyv::panel_api {

namespace {

std::string kind_title_of(const PanelView& panel) {
    return panel_kit::panel_kind_title(panel.panel_name());
}

// A window title naming the panel's kind, in the language in force.
std::function<std::string()> titled(const char* id, const std::shared_ptr<PanelView>& panel) {
    return [id, weak = std::weak_ptr<PanelView>(panel)] {
        auto p = weak.lock();
        return i18n::tr(id, {{"kind", p ? kind_title_of(*p) : std::string()}});
    };
}

// Opens the window of `controller` for the panel and files it; the window
// closes itself when the controller asks, and when the panel goes (closed,
// or its window closed): what it would edit is no longer there.
template <class Window>
void open_for(PanelWindowRegistry& registry, const std::shared_ptr<PanelView>& panel,
              Window* controller, std::function<std::string()> title, QSizeF size,
              const char* qml) {
    ChildWindowRequest request;
    request.title_text = std::move(title);
    request.size = size;
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/") + QLatin1String(qml));
    // Both windows bind no key but Enter: Escape leaves them open.
    request.escape_closes = false;
    QQuickWindow* window =
        open_child_window(std::move(request), QStringLiteral("dialog"), controller);
    if (!window) return;
    QObject::connect(controller, &Window::closeRequested, window, [window] { window->close(); });
    QObject::connect(panel.get(), &QObject::destroyed, window, [window] { window->close(); });
    registry.record(panel->panel_id(), window);
}

}  // namespace

PanelContext panel_context_of(const PanelView& panel) {
    if (panel.popout_context()) return *panel.popout_context();
    if (panel.host())
        if (auto host = panel.host()->lock()) return host->host_context();
    return {};
}

PanelWindowRegistry& rename_windows() {
    static PanelWindowRegistry registry;
    return registry;
}

PanelWindowRegistry& save_preset_windows() {
    static PanelWindowRegistry registry;
    return registry;
}

void open_rename_window(const std::shared_ptr<PanelView>& panel, PanelContext context) {
    if (!panel || rename_windows().raise(panel->panel_id())) return;
    open_for(rename_windows(), panel, new RenameWindow(panel, std::move(context)),
             titled("panel-rename-window-title", panel), QSizeF(380, 195), "PanelRenameWindow.qml");
}

void open_save_preset_window(const std::shared_ptr<PanelView>& panel, PanelContext context) {
    if (!panel || save_preset_windows().raise(panel->panel_id())) return;
    open_for(save_preset_windows(), panel, new SavePresetWindow(panel, std::move(context)),
             titled("panel-save-preset-window-title", panel), QSizeF(420, 300),
             "PanelSavePresetWindow.qml");
}

}  // namespace zyv::panel_api
