/*
 * Turns stored bookmarks and session cues into what a time strip draws, shows on hover and offers
 * in menus. bookmark_marks and cue_marks reduce positions to fractions of the duration, and the
 * ribbons, painting and hover chips then work from those marks without going back to the store.
 * The menu builders copy ids and, for a move, the playhead time into their actions, so a pick
 * works with the values from when the menu was built. Nothing is kept between calls except the
 * constant colour table.
 */
#include "panel_api/bookmark_ui/bookmark_marks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/ascii.h"
#include "design/palette.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/text_trim.h"
#include "panel_api/menu/position_menu.h"
#include "panel_api/openers/app_callbacks.h"
#include "services/lastfm/scrobbler.h"
#include "services/librefm/librefm.h"
#include "services/listenbrainz/listenbrainz.h"

namespace zyv::panel_api {

namespace {

float clamp01(double v) {
    // Clamped while still a double, then narrowed: a bookmark at 130 s in a 120 s track gives 1
    // rather than 1.083, so it stays on the strip.
    return float(std::clamp(v, 0.0, 1.0));
}

std::string clock_of(std::uint32_t ms) {
    return i18n::format_clock(ms / 1000.0);
}

using base::lower_ascii;

MenuEntry entry(std::string id, std::string icon, std::function<void()> run) {
    MenuEntry e;
    // The id doubles as the message key of the label, and it has to be looked up before the next
    // statement moves the id away.
    e.label = i18n::tr(id);
    e.id = std::move(id);
    e.icon = std::move(icon);
    e.action = std::move(run);
    return e;
}

}  // namespace

const std::vector<BookmarkColorPreset>& bookmark_color_table() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The hex texts must stay lower-case, since bookmark_color_items compares them
    // with a lower-cased stored colour.
    static const std::vector<BookmarkColorPreset> table{
        {"red", "#e5484d", "bookmark-color-red"},
        {"orange", "#f76b15", "bookmark-color-orange"},
        {"yellow", "#f5d90a", "bookmark-color-yellow"},
        {"green", "#30a46c", "bookmark-color-green"},
        {"teal", "#12a594", "bookmark-color-teal"},
        {"blue", "#0090ff", "bookmark-color-blue"},
        {"purple", "#8e4ec6", "bookmark-color-purple"},
        {"pink", "#e93d82", "bookmark-color-pink"},
    };
    return table;
}

std::string bookmark_label(std::string_view name, std::uint32_t position_ms) {
    const std::string_view trimmed = library::trim_unicode(name);
    return trimmed.empty() ? clock_of(position_ms) : std::string(trimmed);
}

QColor bookmark_color(const std::optional<std::string>& color, const QColor& accent) {
    if (!color) return accent;
    const auto parsed = design::parse_hex_color(*color);
    if (!parsed) return accent;
    return QColor::fromRgbF(parsed->r, parsed->g, parsed->b, parsed->a);
}

std::vector<BookmarkMark> bookmark_marks(const std::vector<library::Bookmark>& bookmarks,
                                         std::optional<double> duration, const QColor& accent) {
    std::vector<BookmarkMark> out;
    // The negated comparison also turns away a NaN duration, which `<= 0` would let through to the
    // division below.
    if (!duration || !(*duration > 0)) return out;
    for (const auto& b : bookmarks) {
        // Clamped before the cast: a stored -1 would otherwise wrap to 4294967295 and put the mark
        // at the far right instead of at 0.
        const auto ms = std::uint32_t(std::clamp<std::int64_t>(b.position_ms, 0, 4294967295LL));
        out.push_back(
            {b.name, b.id, bookmark_color(b.color, accent), clamp01(ms / 1000.0 / *duration), ms});
    }
    return out;
}

std::vector<Ribbon> bookmark_ribbons(const std::vector<BookmarkMark>& marks, const StripBounds& b,
                                     float strength) {
    std::vector<Ribbon> out;
    if (marks.empty() || !(b.width > 0) || b.height <= 5) return out;
    // Full strength is 230 of 255, so a ribbon stays slightly translucent; strength 0.5 gives 115.
    // A strength too small to reach alpha 1 ends the work on the next line.
    const int alpha = int(std::clamp(std::clamp(strength, 0.0f, 1.0f) * 230.0f, 0.0f, 255.0f));
    if (alpha == 0) return out;
    const float bottom = b.y + b.height - 1;
    // The ribbon is 9 px tall, or less on a low strip so that it does not rise above the top edge.
    // With y 0 and height 20, bottom is 19, top 10 and the notch 16; with height 6, bottom is 5,
    // top 0 and the notch about 3.3.
    const float tip = std::min(b.height - 1, 9.0f);
    const float top = bottom - tip;
    const float notch = bottom - tip / 3;
    for (const auto& m : marks) {
        const float cx = b.x + m.fraction * b.width;
        const StripPoint p1{cx - 3, top}, p2{cx + 3, top}, p3{cx + 3, bottom}, p4{cx, notch},
            p5{cx - 3, bottom};
        QColor c = m.color;
        c.setAlpha(alpha);
        // A fan from the top left corner p1. It covers the notched outline because the notch, two
        // thirds of the way down, lies below the diagonal from p1 to p3. The three triangles wind
        // the same way and do not overlap.
        out.push_back({{{p1, p2, p3}, {p1, p3, p4}, {p1, p4, p5}}, c});
    }
    return out;
}

void paint_bookmark_marks(QPainter& painter, const std::vector<BookmarkMark>& marks,
                          const StripBounds& bounds, float strength) {
    for (const auto& r : bookmark_ribbons(marks, bounds, strength)) {
        // The three triangles go into one path and are filled once. Filling them one by one could
        // show seams along their shared edges, as the colour is translucent and the edges may be
        // antialiased.
        QPainterPath path;
        for (const auto& t : r.triangles) {
            path.moveTo(t.a.x, t.a.y);
            path.lineTo(t.b.x, t.b.y);
            path.lineTo(t.c.x, t.c.y);
            path.closeSubpath();
        }
        path.setFillRule(Qt::WindingFill);
        painter.fillPath(path, r.color);
    }
}

MarkChip bookmark_chip(const BookmarkMark& mark) {
    return {std::string(library::trim_unicode(mark.name)), clock_of(mark.position_ms)};
}

std::optional<MarkChip> hovered_bookmark_chip(const std::vector<BookmarkMark>& marks,
                                              std::optional<std::int64_t> hovered) {
    if (!hovered) return std::nullopt;
    // An id whose mark is no longer in the list yields no chip, so a stale hover id does no harm
    // here.
    for (const auto& m : marks)
        if (m.id == *hovered) return bookmark_chip(m);
    return std::nullopt;
}

bool same_track(const services::ItemKey& item, const library::TrackLocation& track) {
    // Paths compare as paths: a doubled or trailing separator names the same file.
    const std::string source = track.source ? *track.source : "local";
    // A location without a source counts as "local", so it matches a queue item whose source is
    // spelled out as "local".
    return services::same_item(item, {track.path, source, track.sub});
}

bool is_playing_track(const PanelContext& context, const library::TrackLocation& track) {
    if (!context.player) return false;
    const auto np = context.player->now_playing();
    // With nothing playing the answer is false. bookmark_menu relies on this, and on the player
    // check above, before it reads the position.
    return np && same_track(np->item, track);
}

std::optional<float> scrobble_point(const PanelContext& context) {
    const services::Scrobbler* lastfm = context.lastfm.data();
    if (!lastfm || !lastfm->scrobbling()) return std::nullopt;
    // One connected service is enough. The scrobbler itself must exist and have scrobbling on even
    // when Libre.fm or ListenBrainz is the connected one, because the mark comes from it.
    const bool connected = lastfm->lastfm_connected() ||
                           (context.librefm && !context.librefm->session_key().empty()) ||
                           (context.listenbrainz && !context.listenbrainz->token().empty());
    if (!connected) return std::nullopt;
    const auto mark = lastfm->scrobble_mark();
    if (!mark) return std::nullopt;
    return std::min(*mark, 1.0f);
}

std::uint32_t move_position_ms(double seconds) {
    // A negative playhead is raised to 0 before the conversion to milliseconds.
    return playhead_ms(std::max(seconds, 0.0));
}

Menu bookmark_menu(Menu menu, PanelContext context, const library::TrackLocation& track,
                   std::int64_t bookmark, WindowId window) {
    menu.add(entry("bookmark-menu-rename", "icons/pencil.svg",
                   [context, bookmark] { open_bookmark_edit_prompt(context, bookmark); }));
    menu = menu_bookmark_color(std::move(menu), context, {bookmark}, window);
    // This is asked before the track is compared, so while the position cannot move the disabled
    // item shows whichever track the mark belongs to. Once it can move, a mark of another track
    // gets no such item at all.
    if (!now_playing_seekable(context)) {
        menu.add(disabled_position_item("bookmark-menu-move", i18n::tr("bookmark-menu-move"),
                                        "icons/locate-fixed.svg"));
    } else if (is_playing_track(context, track)) {
        // The playhead as the menu opened, so a later pick still moves it there.
        const std::uint32_t ms = move_position_ms(context.player->now_playing()->position);
        // The action may run after the library is gone; the QPointer then reads null and the pick
        // does nothing. The remove and colour actions are guarded the same way.
        QPointer<services::Library> library = context.library;
        menu.add(entry("bookmark-menu-move", "icons/locate-fixed.svg", [library, bookmark, ms] {
            if (library) library->catalog_move_bookmark(bookmark, ms);
        }));
    }
    menu.separator();
    QPointer<services::Library> library = context.library;
    menu.add(entry("bookmark-menu-remove", "icons/trash-2.svg", [library, bookmark] {
        if (library) library->catalog_delete_bookmark(bookmark);
    }));
    return menu;
}

Menu menu_bookmark_color(Menu menu, PanelContext context, const std::vector<std::int64_t>& ids,
                         WindowId) {
    return menu.submenu("bookmark-menu-color", i18n::tr("bookmark-menu-color"), "icons/palette.svg",
                        bookmark_color_items(Menu{}, context, ids));
}

Menu bookmark_color_items(Menu menu, PanelContext context, const std::vector<std::int64_t>& ids) {
    std::optional<std::string> current;
    if (!ids.empty() && context.library)
        if (auto b = context.library->catalog_bookmark(ids.front()); b && b->color)
            current = lower_ascii(*b->color);
    QPointer<services::Library> library = context.library;
    // Builds one action for a given colour that applies it to all the ids. The ids are copied, as
    // the caller's vector may be gone by the time the entry is picked.
    auto set_all = [library, ids](std::optional<std::string> color) {
        return [library, ids, color] {
            if (!library) return;
            for (auto id : ids) library->catalog_set_bookmark_color(id, color);
        };
    };
    MenuEntry accent = entry("bookmark-color-accent", "", set_all(std::nullopt));
    // The check marks are worked out while the menu is built and captured by value, so they do not
    // follow a later colour change. Without ids, a library or a stored colour, `current` is empty
    // and the accent carries the check.
    accent.checked = [current] { return !current.has_value(); };
    menu.add(std::move(accent));
    bool preset = false;
    for (const auto& row : bookmark_color_table()) {
        MenuEntry e = entry(row.label_id, "", set_all(std::string(row.hex)));
        // An empty `current` equals no row, so no preset is checked when the accent is.
        const bool on = current == row.hex;
        preset = preset || on;
        e.checked = [on] { return on; };
        menu.add(std::move(e));
    }
    if (ids.size() == 1) {
        menu.separator();
        const std::int64_t id = ids.front();
        MenuEntry custom = entry("bookmark-color-custom", "",
                                 [context, id] { open_bookmark_edit_prompt(context, id); });
        // A set colour outside the table, such as "#123456", is shown as the custom one. For
        // several ids this entry is left out, because the edit prompt takes a single bookmark, and
        // such a colour then leaves no entry checked.
        const bool on = current.has_value() && !preset;
        custom.checked = [on] { return on; };
        menu.add(std::move(custom));
    }
    return menu;
}

std::vector<CueMark> cue_marks(const std::vector<services::CueMarker>& cues,
                               std::optional<double> duration) {
    std::vector<CueMark> out;
    if (!duration || !(*duration > 0)) return out;
    for (const auto& c : cues)
        out.push_back(
            {c.id, float(std::min(c.position_ms / 1000.0 / *duration, 1.0)), c.position_ms});
    return out;
}

std::optional<std::string> hovered_cue_chip(const std::vector<CueMark>& marks,
                                            std::optional<std::uint64_t> hovered) {
    if (!hovered) return std::nullopt;
    for (const auto& m : marks)
        if (m.id == *hovered) return clock_of(m.position_ms);
    return std::nullopt;
}

Menu cue_menu(Menu menu, QPointer<services::Cues> cues, const library::TrackLocation& track,
              std::uint64_t cue) {
    menu.add(entry("cue-menu-remove", "icons/trash-2.svg", [cues, track, cue] {
        if (cues) cues->remove_marker(track, cue);
    }));
    return menu;
}

void clear_playing_cues(const PanelContext& context) {
    if (!context.player || !context.cues) return;
    const auto np = context.player->now_playing();
    if (!np) return;
    // The markers are looked up by location, so the playing item's key is rewritten as one, with
    // the source spelled out rather than left null.
    library::TrackLocation at;
    at.source = std::make_shared<const std::string>(np->item.source);
    at.path = np->item.path;
    at.sub = np->item.sub_track;
    context.cues->clear_markers(at);
}

}  // namespace zyv::panel_api
