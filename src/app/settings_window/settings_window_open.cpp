// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include <memory>
#include <utility>

#include "app/actions/action_targets.h"
#include "app/bake_dialog/bake_dialog_controller.h"
#include "app/duplicates/duplicates_window.h"
#include "app/settings_window/keymap_page.h"
#include "app/settings_window/radio_page.h"
#include "app/settings_window/settings_window.h"
#include "app/tags/repair/tag_repair.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_services.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"

namespace zyv::settings_window {

namespace {

// Opens the settings window and the bake window, keeping at most one of each. open_settings_window
// either raises the window held in the static OpenWindow or builds the controller, its callbacks
// and the child window, and records the pair once the window exists. The pointers are weak, so a
// destroyed window or controller clears its half, and both have to be set before the window counts
// as open. The bake window keeps a static pointer of its own and writes its size back to the
// settings when it is hidden.
struct OpenWindow {
    QPointer<QQuickWindow> window;
    QPointer<SettingsWindow> controller;
};

OpenWindow& open_window() {
    static OpenWindow open;
    return open;
}

}  // namespace

void open_bake_window(QPointer<services::Library> library, QPointer<QObject> art) {
    // A second call while the window lives raises it and drops the new library and art, so the
    // dialog keeps what it was opened with.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return;
    }
    // The controller needs a way to close the window before the window exists. Both share this
    // slot, which is filled after open_child_window succeeds; until then the callback finds a null
    // pointer and does nothing.
    auto closer = std::make_shared<QPointer<QQuickWindow>>();
    auto* controller = new bake_dialog::BakeDialogController(std::move(library), [closer] {
        if (*closer) (*closer)->close();
    });
    controller->set_art(art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("bake-window-title");
    request.size = bake_dialog::bake_window_size(core::shared_settings()->windows.bake_dialog);
    request.min_size = QSizeF(420, 280);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/BakeDialog.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("bake"), controller);
    if (!window) return;
    // Embed, Cancel and the window manager's close all keep the size for next time.
    QObject::connect(window, &QWindow::visibleChanged, window, [window](bool shown) {
        if (shown) return;
        const core::LayoutSize size{float(window->width()), float(window->height())};
        core::update_settings([size](core::Settings& s) { s.windows.bake_dialog = size; });
    });
    *closer = window;
    open = window;
}

QSizeF opening_size(const std::optional<core::LayoutSize>& saved) {
    // A saved size below the minimum on either side is dropped, not clamped.
    if (saved && saved->width >= 560 && saved->height >= 400)
        return QSizeF(saved->width, saved->height);
    return QSizeF(720, 520);
}

SettingsWindow* open_settings_controller() {
    const OpenWindow& open = open_window();
    // The window and its controller can go at different times, so each accessor checks the other's
    // pointer before it returns its own.
    return open.window ? open.controller.data() : nullptr;
}

QQuickWindow* open_settings_view() {
    const OpenWindow& open = open_window();
    return open.controller ? open.window.data() : nullptr;
}

QQuickWindow* open_settings_window(const panel_api::PanelContext& context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    OpenWindow& open = open_window();
    if (open.window && open.controller) {
        open.window->raise();
        open.window->requestActivate();
        // A page asked for meanwhile is taken by this window.
        open.controller->rebuild();
        return open.window;
    }
    const QSizeF size = opening_size(core::shared_settings()->windows.settings);
    WindowSeams seams = desktop_seams();
    QPointer<services::Library> library = context.library;
    // The callbacks can run long after this function returned, so they hold copies of the context
    // and weak pointers, not the caller's reference.
    seams.open_tag_repair = [library] { tags::repair::open_tag_repair_window(library); };
    seams.open_duplicates = [context] { duplicates::open_duplicates_window(context); };
    QPointer<QObject> art = context.now_playing_art.data();
    seams.open_bake = [library, art] { open_bake_window(library, art); };
    seams.capture = []() -> services::capture::Capture* {
        // Looked up at each call, so capture follows whichever workspace is current then, and is
        // null when there is none.
        auto* services = workspace::current_workspace_services();
        return services ? services->capture() : nullptr;
    };
    auto* controller = new SettingsWindow(context, std::move(seams));
    panel_api::ChildWindowRequest request;
    request.title_text = [controller = QPointer<SettingsWindow>(controller)] {
        return controller ? controller->title().toStdString() : std::string();
    };
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/SettingsWindowView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("settings"), controller);
    // The static pair is still unset here, so the next call tries to open a window again.
    if (!window) return nullptr;
    new ChordRecorder(*controller, window);
    // Once the window shows, while nothing is typed yet (a frame drawn
    // meanwhile may have queued another call: it finds the flag set).
    struct Once {
        QMetaObject::Connection connection;
        bool done = false;
    };
    auto once = std::make_shared<Once>();
    // The frame signal can be emitted on the render thread; the queued connection runs the handler
    // on the controller's thread.
    once->connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, controller,
        [controller, once] {
            // Disconnecting stops later frames but not calls already queued, which is why the flag
            // is tested as well.
            QObject::disconnect(once->connection);
            if (std::exchange(once->done, true)) return;
            controller->prepare_search();
        },
        Qt::QueuedConnection);
    open = {window, controller};
    return window;
}

void install_settings_window_target() {
    install_capture_target();
    app_actions::install_action_target("zyv::OpenSettings", [](workspace::Workspace* w) {
        // Without a workspace the context comes from the shared services. The window has to be
        // open before its controller is fetched on the next line, whether it was created or only
        // raised.
        open_settings_window(w ? w->context() : workspace::ensure_workspace_services().context());
        // The Workspace page acts on the window it was opened from.
        if (auto* controller = open_settings_controller(); controller && w)
            controller->set_workspace(w);
    });
}

}  // namespace zyv::settings_window
