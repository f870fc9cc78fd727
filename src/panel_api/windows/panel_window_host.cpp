#include "panel_api/windows/panel_window_host.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_api/windows/panel_windows.h"
#include "panel_api/windows/popout_host.h"
#include "panel_api/windows/popout_registry.h"
#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/window_titles.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/chrome/window_edges.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit.h"
#include "panel_kit/windows/window_registry.h"

// Generated with the module; a static library's registration would otherwise
// never be linked in.
extern void qml_register_types_Zyv_PanelApi();

namespace zyv::panel_api {

namespace {

QPointer<QQmlEngine>& engine() {
    static QPointer<QQmlEngine> e;
    return e;
}

const QString kModule = QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/");

QRect centred(QSizeF size) {
    QRect area(0, 0, 1280, 720);
    if (auto* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    const QSize s = size.toSize();
    return QRect(area.x() + (area.width() - s.width()) / 2,
                 area.y() + (area.height() - s.height()) / 2, s.width(), s.height());
}

// Makes a window from one of the module's components; null with the
// component's errors in `error` when it fails.
QQuickWindow* make_window(const QString& file, const QVariantMap& properties, QString& error) {
    if (!engine()) {
        error = QStringLiteral("no QML engine is installed");
        return nullptr;
    }
    QQmlComponent component(engine(), QUrl(kModule + file));
    if (!component.isReady()) {
        error = component.errorString();
        if (error.isEmpty()) error = QStringLiteral("%1 is not in the module").arg(file);
        return nullptr;
    }
    QObject* made = component.createWithInitialProperties(properties);
    auto* window = qobject_cast<QQuickWindow*>(made);
    if (!window) {
        error = component.errorString();
        delete made;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    // Closing a secondary window ends it, and what it holds goes with it.
    QObject::connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (!visible) window->deleteLater();
    });
    return window;
}

void place(QQuickWindow* window, QSizeF size, bool bare) {
    window->setFlag(Qt::FramelessWindowHint, bare);
    window->setGeometry(centred(size));
}

}  // namespace

void install_panel_windows(QQmlEngine& e) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        qml_register_types_Zyv_PanelApi();
    }
    panel_kit::install_kit(e);
    engine() = &e;
    set_panel_window_opener(open_popout_window);
    set_window_closer([](WindowId id) {
        QPointer<QWindow> window = window_by_id(id);
        if (!window) return;
        // After the event that asked for it: the menu that runs this lives
        // in the window.
        QTimer::singleShot(0, window, [window] {
            if (window) window->close();
        });
    });
}

QQmlEngine* panel_windows_engine() {
    return engine();
}

TitlebarOptions titlebar_options(std::string title) {
    return TitlebarOptions{std::move(title), false, false};
}

bool apply_window_prefs(QWindow* window) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) panel_kit::follow_resize_border(quick);
    return core::child_windows_bare();
}

WindowId open_popout_window(std::shared_ptr<PanelView> panel, PanelContext context,
                            bool no_dock_back) {
    if (!panel) return kNoWindow;
    // Named by its custom title, else by its kind as the catalogue lists it
    // (a genre wall's window reads Genre Grid, though its tab reads Genres).
    const TitlebarOptions bar = titlebar_options("zyv - " + panel->PanelView::panel_title());
    QString error;
    QQuickWindow* window = make_window(QStringLiteral("PopoutWindow.qml"), {}, error);
    if (!window) {
        base::log_warn(kPanelTarget, "failed to open the panel window: {}", error.toStdString());
        return kNoWindow;
    }
    const WindowId id = panel_kit::register_window(window);
    set_window_title(window, bar.title);
    // The title follows a rename and a language switch while the window is
    // open. A panel says `changed` for every redraw: the window system is
    // told only when the text moves.
    auto retitle = [guard = QPointer<QQuickWindow>(window), weak = std::weak_ptr<PanelView>(panel),
                    shown = std::make_shared<std::string>(bar.title)] {
        auto p = weak.lock();
        if (!guard || !p) return;
        std::string title = "zyv - " + p->PanelView::panel_title();
        if (title == *shown) return;
        *shown = title;
        set_window_title(guard, title);
    };
    panel_kit::on_language_change(window, retitle);
    QObject::connect(panel.get(), &PanelView::changed, window, retitle);
    place(window, kPopoutSize, apply_window_prefs(window));
    register_popout_window(id, !no_dock_back);
    prune_panel_shader_state(window, context);
    auto* host = new PopoutHost(std::move(panel), std::move(context), id, window);
    window->setProperty("host", QVariant::fromValue(host));
    window->show();
    window->requestActivate();
    return id;
}

std::function<std::string()> message_title(std::string id) {
    return [id = std::move(id)] { return i18n::tr(id); };
}

std::vector<QQmlComponent*> preload_panel_settings_window() {
    static std::vector<QPointer<QQmlComponent>> kept;
    std::vector<QQmlComponent*> out;
    for (const auto& c : kept)
        if (c) out.push_back(c.data());
    if (!out.empty() || !engine()) return out;
    // What make_window and open_panel_settings load: the window, then its
    // content (which brings in the row components it is made of).
    for (const QString& file :
         {QStringLiteral("ChildWindow.qml"), QStringLiteral("PanelSettingsView.qml")}) {
        auto* component = new QQmlComponent(engine(), engine());
        component->loadUrl(QUrl(kModule + file), QQmlComponent::Asynchronous);
        kept.emplace_back(component);
        out.push_back(component);
    }
    return out;
}

QQuickWindow* open_child_window(const ChildWindowRequest& request) {
    const bool bare = core::child_windows_bare();
    const TitlebarOptions bar =
        titlebar_options(request.title_text ? request.title_text() : request.title);
    QVariantMap properties{{"contentSource", request.content},
                           {"contentProperties", request.properties},
                           {"framed", request.framed},
                           {"screenShader", request.screen_shader}};
    QString error;
    QQuickWindow* window = make_window(QStringLiteral("ChildWindow.qml"), properties, error);
    if (!window) {
        base::log_warn(kPanelTarget, "failed to open child window: {}", error.toStdString());
        return nullptr;
    }
    panel_kit::register_window(window);
    set_window_title(window, bar.title);
    if (request.title_text)
        panel_kit::on_language_change(
            window, [guard = QPointer<QQuickWindow>(window), title = request.title_text] {
                // Also asked while the window's destroyed signal runs, when it is
                // no window any more.
                if (guard) set_window_title(guard, title());
            });
    apply_window_prefs(window);
    // A stored size under the minimum (an older record, a window made smaller
    // by a window system that ignores the minimum) opens at the minimum: the
    // window system is not asked to enforce it.
    const QSizeF size =
        request.min_size ? request.size.expandedTo(*request.min_size) : request.size;
    place(window, size, bare);
    if (request.position) window->setPosition(*request.position);
    if (request.min_size) window->setMinimumSize(request.min_size->toSize());
    if (!request.resizable) {
        window->setMinimumSize(request.size.toSize());
        window->setMaximumSize(request.size.toSize());
    }
    if (request.escape_closes)
        panel_kit::KeyDispatcher::instance().set_escape_action(window,
                                                               [window] { window->close(); });
    window->show();
    window->requestActivate();
    return window;
}

QQuickWindow* open_child_window(ChildWindowRequest request, const QString& name,
                                QObject* controller) {
    request.properties.insert(name, QVariant::fromValue(controller));
    QQuickWindow* window = open_child_window(request);
    if (!window) {
        delete controller;
        return nullptr;
    }
    controller->setParent(window);
    if (request.escape_closes && controller->metaObject()->indexOfMethod("cancel()") >= 0)
        panel_kit::KeyDispatcher::instance().set_escape_action(
            window, [controller] { QMetaObject::invokeMethod(controller, "cancel"); });
    return window;
}

}  // namespace zyv::panel_api
