/*
 * Drives the go-to-time card: typed text becomes a seek target, and the player's state becomes the
 * strip's numbers. Nothing derived is stored; each getter works from text_ and the player at the
 * moment it is read. The player's changed signal is passed on as this object's own, so the page
 * reads them again as playback moves. submit() and seekFraction() act on the player, and submit()
 * and dismiss() emit dismissed for the owner.
 */
#include "app/tools/goto/goto_dialog.h"

#include <algorithm>

#include "app/actions/action_targets.h"
#include "app/tools/goto/goto_time.h"
#include "app/workspace/workspace.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "panel_api/menu/position_menu.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/player/player.h"

namespace zyv::tools::go_to {

namespace {

using panel_kit::qt_text;

}  // namespace

GoTo::GoTo(panel_api::PanelContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // context has been moved from by now, so the member is used.
    if (auto* player = context_.player.data())
        connect(player, &services::Player::changed, this, &GoTo::changed);
}

QString GoTo::placeholder() const {
    return qt_text(i18n::tr("goto-placeholder"));
}

QString GoTo::nothing_playing() const {
    return qt_text(i18n::tr("goto-nothing-playing"));
}

// For a 200 second track, "5:00" reads as 300 and comes back as 200. Without a player, a track or
// a duration the typed time is left unclamped.
std::optional<double> GoTo::target() const {
    std::optional<double> duration;
    if (auto* player = context_.player.data())
        if (auto now = player->now_playing()) duration = now->duration;
    return parse_goto_time(text_.toStdString(), duration);
}

QString GoTo::feedback() const {
    // Blank input would also fail to parse; testing it first keeps an untouched field from being
    // called unreadable.
    if (text_.trimmed().isEmpty()) return {};
    if (auto t = target())
        return qt_text(i18n::tr("goto-target", {{"time", i18n::format_clock(*t)}}));
    return qt_text(i18n::tr("goto-unreadable"));
}

bool GoTo::playing() const {
    auto* player = context_.player.data();
    return player && player->now_playing().has_value();
}

double GoTo::fraction() const {
    auto* player = context_.player.data();
    const auto now = player ? player->now_playing() : std::nullopt;
    // Written as !(x > 0) so that a NaN duration is turned away along with zero and negative ones
    // before the division. At 50 of 200 seconds the result is 0.25.
    if (!now || !now->duration || !(*now->duration > 0)) return 0.0;
    return std::clamp(now->position / *now->duration, 0.0, 1.0);
}

QString GoTo::position_text() const {
    auto* player = context_.player.data();
    const auto now = player ? player->now_playing() : std::nullopt;
    return now ? qt_text(i18n::format_clock(now->position)) : QString();
}

QString GoTo::duration_text() const {
    auto* player = context_.player.data();
    const auto now = player ? player->now_playing() : std::nullopt;
    if (!now || !now->duration || !(*now->duration > 0)) return {};
    return qt_text(i18n::format_clock(*now->duration));
}

double GoTo::duration() const {
    auto* player = context_.player.data();
    const auto now = player ? player->now_playing() : std::nullopt;
    if (!now || !now->duration || !(*now->duration > 0)) return 0.0;
    return *now->duration;
}

void GoTo::setText(const QString& text) {
    // Setting the same text again emits nothing, so a page that writes back what it has just read
    // starts no loop.
    if (text == text_) return;
    text_ = text;
    Q_EMIT changed();
}

void GoTo::submit() {
    const auto t = target();
    // Unreadable text leaves the card open, with the text still there to correct.
    if (!t) return;
    // Asked even when nothing plays: the player decides what it means then.
    if (auto* player = context_.player.data()) player->seek_to(*t);
    Q_EMIT dismissed();
}

void GoTo::seekFraction(double fraction) {
    panel_api::seek_to_fraction(context_.player.data(), std::clamp(fraction, 0.0, 1.0));
    Q_EMIT changed();
}

void GoTo::dismiss() {
    Q_EMIT dismissed();
}

void install_go_to_target() {
    // The same action opens and closes the card; without a main window it does nothing.
    app_actions::install_action_target("zyv::OpenGoTo", [](workspace::Workspace* w) {
        if (w) w->toggle_go_to();
    });
}

}  // namespace zyv::tools::go_to
