/*
 * Ties a panel to its pop-out window for as long as the host lives. The constructor tells the
 * panel which window and context it has, and the destructor withdraws that. In between, key
 * actions go to the player or panel, and one menu at a time is built, announced through
 * menuChanged and dismissed.
 */
#include "panel_api/windows/popout_host.h"

#include "panel_api/menu/window_entries.h"
#include "panel_api/windows/popout_registry.h"
#include "panel_kit/theme/panel_scope_item.h"
#include "services/player/backdrop.h"

namespace zyv::panel_api {

PopoutHost::PopoutHost(std::shared_ptr<PanelView> panel, PanelContext context, WindowId window,
                       QObject* parent)
    : QObject(parent), panel_(std::move(panel)), context_(std::move(context)), window_(window) {
    if (context_.now_playing_art)
        connect(context_.now_playing_art.data(), &services::NowPlayingArt::changed, this,
                &PopoutHost::redraw);
    // The panel shares a constant copy of the context, separate from the host's own member.
    if (panel_) panel_->set_popout(window_, std::make_shared<const PanelContext>(context_));
}

QImage PopoutHost::backdrop_image() const {
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    return picture ? picture->pixels : QImage();
}

double PopoutHost::backdrop_id() const {
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    // 0.0 stands for no picture, matching the null image from backdrop_image.
    return picture ? double(picture->id) : 0.0;
}

PopoutHost::~PopoutHost() {
    // The entry goes first, then the panel and the context with the members.
    unregister_popout_window(window_);
    if (panel_) panel_->clear_popout(window_);
}

bool PopoutHost::trigger(const QString& action) {
    if (action == QLatin1String("zyv::TogglePlayback")) {
        if (context_.player) context_.player->toggle_pause();
        // True even without a player: the result says the action is known here, not that anything
        // happened.
        return true;
    }
    if (action == QLatin1String("zyv::SeekForward") ||
        action == QLatin1String("zyv::SeekBackward")) {
        if (context_.player) context_.player->seek_by(action.endsWith("Forward") ? 5.0 : -5.0);
        return true;
    }
    if (action == QLatin1String("zyv_dock::OpenPanelSettings")) {
        if (panel_) panel_->open_settings();
        return true;
    }
    return false;
}

void PopoutHost::openMenu(qreal x, qreal y) {
    if (!panel_) return;
    if (menu_) menu_->deleteLater();
    menu_ = new MenuModel(panel_menu(panel_, Menu{}, window_), this);
    connect(menu_.data(), &MenuModel::triggered, this, &PopoutHost::dismissMenu);
    menu_point_ = QPointF(x, y);
    Q_EMIT menuChanged();
}

void PopoutHost::dismissMenu() {
    if (!menu_) return;
    // The menu's own triggered signal leads here, so it must outlive the call; a direct delete
    // would destroy the sender while it is still emitting.
    menu_->deleteLater();
    menu_ = nullptr;
    Q_EMIT menuChanged();
}

void PopoutHost::applyTheme(QObject* scope) const {
    // A scope of another type, or null, fails the cast and is left alone.
    if (auto* item = qobject_cast<panel_kit::PanelScopeItem*>(scope); item && panel_)
        item->set_panel_theme(panel_->panel_theme());
}

}  // namespace zyv::panel_api
