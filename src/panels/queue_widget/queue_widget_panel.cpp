/*
 * Keeps the count of queue entries still to come and opens the queue on a click. A player change
 * runs on_player, which gathers a few facts and lets refresh decide whether anything moved; only
 * then is the count read again and drawn emitted. The tooltip rows are fetched from the player
 * when asked for, while the count beside them is the cached one. A click goes through clicker_,
 * which by default calls open_queue for the window last noted.
 */
#include "panels/queue_widget/queue_widget_panel.h"

#include <QQuickWindow>

#include <filesystem>

#include "i18n/messages.h"
#include "library/source_name.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panels::queue_widget {

std::string more_line(std::uint64_t more) {
    if (more == 0) return {};
    return i18n::tr("queue-widget-more", {{"count", std::int64_t(more)}});
}

// The base class is built first, so context.tab_hosts is read before context is moved away; the
// body must use context_. clicker_ reads window_ when it runs, so it follows the window that
// click() records.
QueueWidgetPanel::QueueWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                   QueueWidgetConfig config, panel_api::WindowId window)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      window_(window) {
    clicker_ = [this](const panel_api::PanelContext& ctx, bool always_modal) {
        open_queue(ctx, always_modal, window_);
    };
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this,
                &QueueWidgetPanel::on_player);
    refresh(player_facts());
    panel_kit::on_language_change(this, [this] { Q_EMIT drawn(); });
}

QUrl QueueWidgetPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/QueueWidgetPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> QueueWidgetPanel::duplicate() const {
    return std::make_shared<QueueWidgetPanel>(kind(), context_, config(), window_);
}

QueueFacts QueueWidgetPanel::player_facts() const {
    QueueFacts f;
    services::Player* p = context_.player.data();
    if (!p) return f;
    f.revision = p->queue_revision();
    if (auto now = p->now_playing()) f.audible = now->item_index;
    return f;
}

void QueueWidgetPanel::on_player() {
    refresh(player_facts());
}

void QueueWidgetPanel::refresh(const QueueFacts& facts) {
    // seen_ lets the first call through even when the facts equal the members' starting values.
    // Later, a player change that moves neither the queue nor the audible entry stops here.
    if (seen_ && facts.revision == revision_ && facts.audible == audible_) return;
    seen_ = true;
    revision_ = facts.revision;
    audible_ = facts.audible;
    // The count is read only once the queue or the audible entry moved.
    upcoming_ = context_.player ? context_.player->upcoming_count() : facts.upcoming;
    ++redraws_;
    Q_EMIT drawn();
}

QueueTooltip QueueWidgetPanel::tooltip() const {
    QueueTooltip card;
    if (services::Player* p = context_.player.data()) {
        for (const auto& [key, item] : p->upcoming_rows(kTooltipRows)) {
            (void)key;
            std::optional<services::TrackSummary> track;
            if (context_.library)
                track = context_.library->catalog_track(
                    {library::source_name(item.source), item.path, item.sub_track});
            // A track the library does not know, or one without a title, shows its file name:
            // /music/a.flac becomes a.flac.
            std::string title = track && !track->title.empty()
                                    ? track->title
                                    : std::filesystem::path(item.path).filename().string();
            card.rows.emplace_back(std::move(title), track ? track->artist : std::string());
        }
    }
    // Kept at 0 when the rows already cover the queue, as an unsigned subtraction would wrap
    // there.
    card.more = upcoming_ > kTooltipRows ? upcoming_ - kTooltipRows : 0;
    return card;
}

QVariantMap QueueWidgetPanel::card() const {
    const QueueTooltip t = tooltip();
    QVariantList rows;
    for (const auto& [title, artist] : t.rows)
        rows.push_back(QVariantMap{{QStringLiteral("title"), QString::fromStdString(title)},
                                   {QStringLiteral("artist"), QString::fromStdString(artist)}});
    return {{QStringLiteral("heading"), QString::fromStdString(i18n::tr("queue-widget-up-next"))},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("more"), QString::fromStdString(more_line(t.more))}};
}

void QueueWidgetPanel::click(QObject* window) {
    // The window is noted at each click, since the panel may be shown in another one by now;
    // without a usable id the last one stays.
    if (auto* shown_in = qobject_cast<QQuickWindow*>(window))
        if (const auto id = panel_kit::window_id(shown_in)) window_ = *id;
    if (!config().open_on_click || !clicker_) return;
    clicker_(context_, config().always_modal);
}

void QueueWidgetPanel::set_open_on_click(bool on) {
    edit_config([&](QueueWidgetConfig& c) { c.open_on_click = on; });
    Q_EMIT drawn();
}

void QueueWidgetPanel::set_always_modal(bool on) {
    edit_config([&](QueueWidgetConfig& c) { c.always_modal = on; });
    Q_EMIT drawn();
}

// Puts the widget's own entry ahead of those handed in. Whether it is enabled is settled now, from
// the cached count.
panel_api::Menu QueueWidgetPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    panel_api::Menu own;
    panel_api::MenuEntry clear;
    clear.id = "queue-widget-clear-queue";
    clear.label = i18n::tr("queue-widget-clear-queue");
    clear.icon = "icons/trash-2.svg";
    clear.enabled = upcoming_ > 0;
    // The menu may outlive the player, so the action checks a QPointer.
    QPointer<services::Player> player = context_.player;
    clear.action = [player] {
        if (player) player->clear_upcoming();
    };
    own.add(std::move(clear));
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::queue_widget
