/*
 * Offers cue marker and bookmark entries for a point in the playing item, and carries out the
 * matching commands at the playhead. The menu path turns a fraction of the duration into
 * milliseconds and lets the entries capture that point; the commands read the item and its
 * position from the player when they are called. Seconds are used towards the player and the
 * bookmark prompt, milliseconds towards the stores, with `playhead_ms` converting one way and a
 * division by 1000.0 the other. Missing services or nothing playing make a command do nothing.
 */
#include "panel_api/menu/position_menu.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "panel_api/openers/app_callbacks.h"
#include "services/catalogue/library.h"
#include "services/unknown/track_location.h"

namespace zyv::panel_api {

namespace {

library::TrackLocation location_of(const services::ItemKey& item) {
    return {library::source_name(item.source), item.path, item.sub_track};
}

}  // namespace

std::string position_bound_tooltip() {
    return i18n::tr("position-bound-streaming");
}

std::uint32_t playhead_ms(double seconds) {
    return bookmark_position_ms(seconds);
}

MenuEntry disabled_position_item(std::string id, std::string label, std::string icon) {
    MenuEntry e;
    e.id = std::move(id);
    e.label = std::move(label);
    e.icon = std::move(icon);
    e.enabled = false;
    e.tooltip = position_bound_tooltip();
    return e;
}

bool now_playing_seekable(const PanelContext& context) {
    // Only a live item counts as not seekable; no player or nothing playing yields true, so
    // callers that need an item must still check for one.
    if (!context.player) return true;
    auto np = context.player->now_playing();
    return !np || !np->live;
}

Menu position_menu_items(Menu menu, PanelContext context, library::TrackLocation at,
                         std::uint32_t position_ms, WindowId) {
    std::string insert = i18n::tr("cue-menu-insert");
    std::string bookmark = i18n::tr("cue-menu-bookmark");
    if (!now_playing_seekable(context)) {
        // The disabled entries keep the ids, labels and icons of the working ones, so the menu has
        // the same shape for a live item and the tooltip gives the reason.
        menu.add(
            disabled_position_item("cue-menu-insert", std::move(insert), "icons/locate-fixed.svg"));
        menu.add(
            disabled_position_item("cue-menu-bookmark", std::move(bookmark), "icons/bookmark.svg"));
        return menu;
    }
    // A QPointer turns null when the object is destroyed, so a click after that is caught by the
    // check in the handler. The location and position are copies: the marker goes where the menu
    // was opened for, even if playback has moved on.
    QPointer<services::Cues> cues = context.cues;
    menu.action("cue-menu-insert", std::move(insert), "icons/locate-fixed.svg",
                [cues, at, position_ms] {
                    if (cues) cues->insert_marker(at, position_ms);
                });
    menu.action("cue-menu-bookmark", std::move(bookmark), "icons/bookmark.svg",
                [context, at, position_ms] {
                    // The floating-point divisor keeps the part below a second: 1500 becomes 1.5,
                    // where integer division would give 1.
                    open_new_bookmark_prompt(context, at, position_ms / 1000.0);
                });
    return menu;
}

Menu position_menu_at_fraction(Menu menu, const PanelContext& context,
                               std::optional<double> fraction, WindowId window) {
    // The finite check has to come before the clamp below, because `std::clamp` lets NaN through.
    if (!fraction || !std::isfinite(*fraction) || !context.player) return menu;
    const auto np = context.player->now_playing();
    if (!np) return menu;
    // Tested before the duration, so a live item without one still shows the disabled entries
    // instead of none. The 0 only fills the parameter, as those entries capture no position.
    if (np->live)
        return position_menu_items(std::move(menu), context, location_of(np->item), 0, window);
    // Written as a negated comparison so that a NaN duration is turned away along with zero and
    // negative ones.
    if (!np->duration || !(*np->duration > 0)) return menu;
    // For a 240 second item, 0.25 gives 60 seconds, and 1.2 is clamped to 1 and gives the end,
    // 240.
    const double seconds = std::clamp(*fraction, 0.0, 1.0) * *np->duration;
    return position_menu_items(std::move(menu), context, location_of(np->item),
                               playhead_ms(seconds), window);
}

void add_marker_at_playhead(const PanelContext& context) {
    if (!context.player || !context.cues || !now_playing_seekable(context)) return;
    const auto np = context.player->now_playing();
    if (!np) return;
    context.cues->insert_marker(location_of(np->item), playhead_ms(np->position));
}

void clear_playing_markers(const PanelContext& context) {
    if (!context.player || !context.cues) return;
    // Needs the item but no position, so unlike adding or stepping it also works while a live item
    // plays.
    if (const auto np = context.player->now_playing())
        context.cues->clear_markers(location_of(np->item));
}

void step_marker(const PanelContext& context, bool forward) {
    if (!context.player || !context.cues || !now_playing_seekable(context)) return;
    auto np = context.player->now_playing();
    if (!np) return;
    const std::uint32_t ms = playhead_ms(np->position);
    const auto at = location_of(np->item);
    auto marker =
        forward ? context.cues->next_marker(at, ms) : context.cues->previous_marker(at, ms);
    // No marker in that direction leaves playback where it is.
    if (marker) context.player->seek_to(marker->position_ms / 1000.0);
}

void step_bookmark(const PanelContext& context, bool forward) {
    if (!context.player || !context.library || !now_playing_seekable(context)) return;
    auto np = context.player->now_playing();
    if (!np) return;
    std::vector<services::BookmarkMark> marks;
    // A negative stored position becomes 0 before the cast; cast directly to 32 unsigned bits, -5
    // would turn into 4294967291 and sort last.
    for (const auto& b : context.library->catalog_bookmarks_of(location_of(np->item)))
        marks.push_back(
            {std::uint64_t(b.id), std::uint32_t(std::max<std::int64_t>(b.position_ms, 0))});
    // Bookmarks at the same position are ordered by id, so the order does not depend on how the
    // catalogue lists them: ids 7 and 3, both at 1000 ms, come out as 3, 7.
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) {
        return a.position_ms != b.position_ms ? a.position_ms < b.position_ms : a.id < b.id;
    });
    // The index is built for this one step and holds just the playing item, so each step sees the
    // bookmarks as they are now.
    services::BookmarkIndex index;
    index.emplace(np->item, std::move(marks));
    const std::uint32_t ms = playhead_ms(np->position);
    auto mark = forward ? services::next_bookmark(index, np->item, ms)
                        : services::previous_bookmark(index, np->item, ms);
    if (mark) context.player->seek_to(mark->position_ms / 1000.0);
}

void add_bookmark_at_playhead(const PanelContext& context, bool named) {
    if (!context.player) return;
    const auto np = context.player->now_playing();
    if (!np) return;
    const auto at = location_of(np->item);
    // The prompt takes seconds and needs no library here; the direct way stores milliseconds with
    // an empty name, and only when there is a library.
    if (named) {
        open_new_bookmark_prompt(context, at, np->position);
        return;
    }
    if (context.library)
        (void)context.library->catalog_add_bookmark(at, playhead_ms(np->position), "",
                                                    std::nullopt);
}

void seek_to_fraction(services::Player* player, double fraction) {
    if (!player) return;
    auto np = player->now_playing();
    // Without a duration a fraction has no position to stand for. With 180 seconds, 0.5 seeks to
    // 90.
    if (!np || !np->duration) return;
    player->seek_to(fraction * *np->duration);
}

}  // namespace zyv::panel_api
