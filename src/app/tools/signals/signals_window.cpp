#include "app/tools/signals/signals_window.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QUrl>

#include "app/actions/action_targets.h"
#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "panel_api/signals/signals_host.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/spectrum/spectrum_panel.h"
#include "services/player/player.h"
#include "viz/signals/signal_router.h"

namespace zyv::tools::signals_window {

SignalsWindow::SignalsWindow(std::optional<panel_api::PanelContext> context, bool about,
                             QObject* parent, panel_api::WindowId workspace)
    : QObject(parent), context_(std::move(context)), workspace_(workspace), about_(about) {
    // What it finds at opening it keeps: a main window that opens later does
    // not make a window on the saved pool live, and the pool and player of
    // the one it opened on outlive that window's closing.
    if (context_ && context_->signals) {
        pool_ = context_->signals;
    } else {
        // No workspace runs: the saved signals, fed by no audio; edits still
        // save.
        context_.reset();
        pool_ = viz::signal_router_with_feed(core::load_settings().look.bundle.signals, nullptr);
    }
    host_ = new panel_api::SignalsHost(pool_, context_ ? context_->player : nullptr, this);
    if (!context_) return;
    live_view_ = std::make_shared<panels::spectrum::SpectrumPanel>(
        *dock::find_panel_kind("spectrum"), *context_, panels::spectrum::spectrum_config_default());
    // The host moves at every edit made anywhere and when a row opens.
    connect(host_, &panel_api::SignalsHost::changed, this, &SignalsWindow::mark_bands);
    mark_bands();
}

SignalsWindow::~SignalsWindow() = default;

void SignalsWindow::set_window(QQuickWindow* window) {
    window_ = window;
    if (window_ && workspace_ != panel_api::kNoWindow)
        panel_kit::set_window_palette_source(window_, workspace_);
}

QObject* SignalsWindow::live_view_object() const {
    return live_view_.get();
}

QUrl SignalsWindow::live_view_source() const {
    return live_view_ ? live_view_->view_source() : QUrl();
}

void SignalsWindow::mark_bands() {
    if (!live_view_) return;
    std::vector<panels::spectrum::BandMarkItem> items;
    for (const auto& signal : pool_->signal_snapshot()) {
        using K = core::Source::Kind;
        const K kind = signal.source.kind;
        if (kind != K::band && kind != K::onset && kind != K::trigger) continue;
        panels::spectrum::BandMarkItem item;
        if (!signal.name.empty()) item.name = signal.name;
        item.low_hz = signal.source.lo;
        item.high_hz = signal.source.hi;
        item.selected = host_->open_rows().contains(signal.id);
        items.push_back(std::move(item));
    }
    live_view_->set_band_items(std::move(items));
}

QObject* SignalsWindow::host_object() const {
    return host_;
}

QObject* SignalsWindow::player_object() const {
    return context_ ? context_->player.data() : nullptr;
}

void SignalsWindow::toggleAbout() {
    about_ = !about_;
    const bool about = about_;
    core::update_settings([about](core::Settings& s) {
        // A first entry has no size, so the next opening still takes the default.
        if (!s.windows.signals) s.windows.signals = core::SignalsWindowState{0, 0, true};
        s.windows.signals->about = about;
    });
    Q_EMIT changed();
}

QQuickWindow* open_signals_window() {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    std::optional<panel_api::PanelContext> context;
    panel_api::WindowId workspace = panel_api::kNoWindow;
    if (auto front = panel_api::find_open_window()) {
        workspace = front->first;
        context = front->second;
    }
    QSizeF size(720, 700);
    bool about = true;
    if (const auto& saved = core::load_settings().windows.signals) {
        about = saved->about;
        if (saved->width >= 520 && saved->height >= 420) size = QSizeF(saved->width, saved->height);
    }
    auto* controller = new SignalsWindow(std::move(context), about, nullptr, workspace);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("signals-window-title");
    request.size = size;
    request.min_size = QSizeF(520, 420);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/SignalsView.qml"));
    open = panel_api::open_child_window(std::move(request), QStringLiteral("signalsWindow"),
                                        controller);
    // It edits that workspace's pool, so it wears that workspace's palette.
    if (open) controller->set_window(open);
    return open;
}

void install_signals_window() {
    app_actions::install_action_target("zyv::OpenSignals", [](workspace::Workspace*) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { open_signals_window(); }, Qt::QueuedConnection);
    });
}

}  // namespace zyv::tools::signals_window
