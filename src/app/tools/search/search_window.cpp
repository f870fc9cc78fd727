#include "app/tools/search/search_window.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QUrl>

#include "app/actions/action_targets.h"
#include "app/quick_play/quick_play.h"
#include "app/workspace/workspace.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"

namespace zyv::tools::search {

RequestKind request_kind(const SearchSeed& request) {
    if (!request.tracks.empty() || !request.caption.empty()) return RequestKind::filter;
    if (!request.query.empty()) return RequestKind::text;
    return RequestKind::none;
}

SearchWindow::SearchWindow(panel_api::PanelContext context, const SearchSeed& request,
                           QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    prompt_ = new quick_play::QuickPlay(context_, this);
    prompt_->set_embedded();
    // Escape in the window closes it. The view also dismisses when its focus
    // leaves, which a window that is no longer active must survive.
    connect(prompt_, &quick_play::QuickPlay::dismissed, this, [this] {
        if (window_ && window_->isActive()) window_->close();
    });
    apply_search_request(request);
}

SearchWindow::~SearchWindow() = default;

QObject* SearchWindow::prompt_object() const {
    return prompt_;
}

void SearchWindow::apply_search_request(const SearchSeed& request) {
    switch (request_kind(request)) {
        case RequestKind::none: break;
        // A seed replaces the whole search: a query left from the last seed
        // (or a list chip under a new query) would narrow the new one, so a
        // drill-down would show fewer tracks than it counted, or none.
        case RequestKind::text:
            if (prompt_->has_scope()) prompt_->clear_scope();
            prompt_->set_query(QString::fromStdString(request.query));
            break;
        case RequestKind::filter:
            if (!prompt_->query().isEmpty()) prompt_->set_query(QString());
            prompt_->set_scope(quick_play::QuickPlayScope{request.caption, request.tracks});
            break;
    }
}

QQuickWindow* open_power_search_window(const panel_api::PanelContext& context,
                                       const SearchSeed& request) {
    // A closed child window deletes itself and its controller, so a live
    // pointer is the open window.
    static QPointer<QQuickWindow> open;
    static QPointer<SearchWindow> open_controller;
    if (open && open_controller) {
        open_controller->apply_search_request(request);
        open->raise();
        open->requestActivate();
        return open;
    }
    QSizeF size(900, 600);
    if (const auto& saved = core::load_settings().windows.search;
        saved && saved->width >= 520 && saved->height >= 320)
        size = QSizeF(saved->width, saved->height);
    auto* controller = new SearchWindow(context, request);
    QPointer<SearchWindow> guard(controller);
    panel_api::ChildWindowRequest window;
    window.title_text = panel_api::message_title("search-window-title");
    window.size = size;
    window.min_size = QSizeF(520, 320);
    window.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/SearchView.qml"));
    open = panel_api::open_child_window(std::move(window), QStringLiteral("searchWindow"),
                                        controller);
    open_controller = open ? guard : nullptr;
    if (open_controller) open_controller->set_window(open);
    return open;
}

void install_search_window() {
    set_search_window_opener([](const panel_api::PanelContext& context, SearchSeed seed) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, seed = std::move(seed)] { open_power_search_window(context, seed); },
            Qt::QueuedConnection);
    });
    app_actions::install_action_target("zyv::OpenPowerSearch", [](workspace::Workspace* ws) {
        panel_api::PanelContext context;
        if (ws) {
            context = ws->context();
        } else if (auto front = panel_api::find_open_window()) {
            context = front->second;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context] { open_power_search_window(context, SearchSeed{}); }, Qt::QueuedConnection);
    });
}

}  // namespace zyv::tools::search
