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

// A window title naming the panel's kind, in the language in force; the
// kind is kept, as the window may outlive its panel.
std::function<std::string()> titled(const char* id, const std::shared_ptr<PanelView>& panel) {
    return [id, kind = panel->panel_name()] {
        return i18n::tr(id, {{"kind", panel_kit::panel_kind_title(kind)}});
    };
}

// Opens the window of `controller` for the panel and files it; the window
// closes itself when the controller asks. It stays when the panel goes: the
// controller holds the panel weakly, so its edits then change nothing.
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
