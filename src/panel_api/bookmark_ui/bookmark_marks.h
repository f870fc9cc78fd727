#pragma once
// Bookmarks and session markers (cues) on the time strips (the seek strip,
// the waveform): the marks of the shown track, the ribbons painted along a
// strip's bottom edge, the hover chips, and the menus of a mark. Marks are
// rebuilt on every render of the strip; menus each time they open. UI thread.

#include <QColor>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/bookmarks/bookmark_store.h"
#include "library/store/track_queries.h"
#include "panel_api/menu/menu.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/strip/strip_marks.h"
#include "panel_api/windows/window_id.h"
#include "services/cues/cues.h"

namespace zyv::panel_api {

/// One preset colour of the colour submenu, stored as its lower-case hex.
struct BookmarkColorPreset {
    const char* name;
    const char* hex;
    const char* label_id;
};
/// Red, orange, yellow, green, teal, blue, purple, pink, in menu order.
const std::vector<BookmarkColorPreset>& bookmark_color_table();

struct BookmarkMark {
    std::string name;
    std::int64_t id = 0;
    QColor color;
    float fraction = 0;  // 0..1 of the duration
    std::uint32_t position_ms = 0;
    bool operator==(const BookmarkMark&) const = default;
};

/// The trimmed name, or the time ("1:05") when it is blank.
std::string bookmark_label(std::string_view name, std::uint32_t position_ms);
/// The stored "#rrggbb", else (absent or unreadable) the accent.
QColor bookmark_color(const std::optional<std::string>& color, const QColor& accent);
/// The marks of the bookmarks in their order; none without a duration above 0.
std::vector<BookmarkMark> bookmark_marks(const std::vector<library::Bookmark>& bookmarks,
                                         std::optional<double> duration, const QColor& accent);

/// One ribbon: a 6 px wide band standing on the strip's bottom edge with a V
/// cut into its lower end, as three triangles, in its mark's colour at
/// `alpha` (0..1).
struct Ribbon {
    std::vector<StripTriangle> triangles;
    QColor color;
};
/// Nothing on a strip 5 px high or less, of no width, or at strength 0.
std::vector<Ribbon> bookmark_ribbons(const std::vector<BookmarkMark>& marks,
                                     const StripBounds& bounds, float strength);
void paint_bookmark_marks(QPainter& painter, const std::vector<BookmarkMark>& marks,
                          const StripBounds& bounds, float strength);

/// What a hover chip shows: the trimmed name and the time under it, or the
/// time alone.
struct MarkChip {
    std::string name;  // empty: the time alone
    std::string time;
};
MarkChip bookmark_chip(const BookmarkMark& mark);
/// The chip of the hovered mark (the first with the id), if any.
std::optional<MarkChip> hovered_bookmark_chip(const std::vector<BookmarkMark>& marks,
                                              std::optional<std::int64_t> hovered);

/// Rename, Color, Move to Playhead (while the bookmark's track plays and the
/// position can move; disabled while a stream plays; else absent), a
/// separator, Remove.
Menu bookmark_menu(Menu menu, PanelContext context, const library::TrackLocation& track,
                   std::int64_t bookmark, WindowId window);
/// The "bookmark-menu-color" submenu for the bookmarks.
Menu menu_bookmark_color(Menu menu, PanelContext context, const std::vector<std::int64_t>& ids,
                         WindowId window);
/// Theme accent, the eight presets, and for one bookmark Custom...; the
/// first bookmark's colour carries the check mark.
Menu bookmark_color_items(Menu menu, PanelContext context, const std::vector<std::int64_t>& ids);

// ---- cues

struct CueMark {
    std::uint64_t id = 0;
    float fraction = 0;  // at most 1
    std::uint32_t position_ms = 0;
    bool operator==(const CueMark&) const = default;
};
std::vector<CueMark> cue_marks(const std::vector<services::CueMarker>& cues,
                               std::optional<double> duration);
/// The time ("1:05") of the hovered cue's chip, if any.
std::optional<std::string> hovered_cue_chip(const std::vector<CueMark>& marks,
                                            std::optional<std::uint64_t> hovered);
/// "cue-menu-remove": takes that cue off the track.
Menu cue_menu(Menu menu, QPointer<services::Cues> cues, const library::TrackLocation& track,
              std::uint64_t cue);
/// Removes every cue of the playing track; nothing when nothing plays.
void clear_playing_cues(const PanelContext& context);

/// Whether `track` is what plays now (same source, path and sub-track).
bool is_playing_track(const PanelContext& context, const library::TrackLocation& track);

/// Where the play being heard crosses the scrobble threshold, as a fraction
/// of the track (at most 1), for the strips' scrobble marker: only while
/// scrobbling is on and Last.fm, Libre.fm or ListenBrainz is connected, and
/// none for a play that will not be scrobbled.
std::optional<float> scrobble_point(const PanelContext& context);
/// The same comparison on a queue item's key.
bool same_track(const services::ItemKey& item, const library::TrackLocation& track);
/// Where Move to Playhead puts a bookmark for a playhead at `seconds`.
std::uint32_t move_position_ms(double seconds);

}  // namespace zyv::panel_api
