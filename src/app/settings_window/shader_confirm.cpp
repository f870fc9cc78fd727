#include "app/settings_window/shader_confirm.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <memory>
#include <utility>

#include "app/workspace/window_shader.h"
#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/player/backdrop.h"

namespace zyv::settings_window {

namespace {

constexpr std::string_view kTarget = "zyv::settings::window::shader_confirm";

// The open window and its view; both empty while none is open. The view is
// held weakly: a window on its way out no longer counts as open.
struct Slot {
    QPointer<QQuickWindow> window;
    QPointer<ShaderConfirm> view;
};
Slot& slot() {
    static Slot s;
    return s;
}

}  // namespace

void restore_previous_shader(core::PostShaderConfig& stored,
                             const core::PostShaderConfig& previous) {
    stored.source = previous.source;
    stored.path = previous.path;
    stored.name = previous.name;
    stored.enabled = previous.enabled;
}

ShaderConfirm::ShaderConfirm(core::PostShaderConfig previous, QPointer<services::NowPlayingArt> art,
                             std::function<void()> on_revert, QObject* parent)
    : QObject(parent),
      previous_(std::move(previous)),
      art_(std::move(art)),
      on_revert_(std::move(on_revert)) {
    if (art_)
        connect(art_.data(), &services::NowPlayingArt::changed, this,
                &ShaderConfirm::backdropChanged);
}

ShaderConfirm::~ShaderConfirm() {
    if (slot().view == this) slot() = {};
    if (kept_) return;
    try {
        core::update_settings(
            [&](core::Settings& s) { restore_previous_shader(s.post_shader, previous_); });
    } catch (const std::exception& e) {
        base::log_warn(kTarget, "could not write the previous screen shader back: {}", e.what());
    }
    if (qApp) QTimer::singleShot(0, qApp, [] { workspace::refresh_workspace_windows(); });
    if (auto run = std::exchange(on_revert_, {})) run();
}

QImage ShaderConfirm::backdrop_image() const {
    const auto picture = art_ ? art_->backdrop() : nullptr;
    return picture ? picture->pixels : QImage();
}

double ShaderConfirm::backdrop_id() const {
    const auto picture = art_ ? art_->backdrop() : nullptr;
    return picture ? double(picture->id) : 0.0;
}

void ShaderConfirm::keep() {
    kept_ = true;
    Q_EMIT closeRequested();
}

void ShaderConfirm::revert() {
    Q_EMIT closeRequested();
}

void open_shader_confirm(core::PostShaderConfig previous, QPointer<services::NowPlayingArt> art,
                         std::function<void()> on_revert) {
    // A window already closed counts as gone, also before its view is.
    if (slot().window && slot().view && slot().window->isVisible()) {
        slot().window->raise();
        slot().window->requestActivate();
        return;
    }
    auto owned =
        std::make_unique<ShaderConfirm>(std::move(previous), std::move(art), std::move(on_revert));
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("shader-confirm-window-title");
    request.size = QSizeF(420, 170);
    request.min_size = request.size;
    request.resizable = false;
    request.framed = false;
    request.screen_shader = false;
    // Escape reverts through the keymap instead.
    request.escape_closes = false;
    // No position: the opener centres it on the main display, over whatever
    // window stands there, where the user who just changed the shader looks.
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/ShaderConfirmView.qml"));
    request.properties.insert(QStringLiteral("confirm"), QVariant::fromValue(owned.get()));
    QQuickWindow* window = panel_api::open_child_window(request);
    if (!window) {
        // With no window to decide in, the change that went through stays.
        owned->keep();
        return;
    }
    auto* view = owned.release();
    view->setParent(window);
    slot() = {window, view};
    QObject::connect(view, &ShaderConfirm::closeRequested, window, [window] {
        // Removed after the click or key handler returns.
        QTimer::singleShot(0, window, [window] { window->close(); });
    });
}

void settle_shader_confirm() {
    if (slot().window && slot().view) slot().view->keep();
}

}  // namespace zyv::settings_window
