#pragma once
// The columns of the simple track lists (queue, history, playlists,
// bookmarks): a list kind's catalogue, which columns a panel shows (only
// membership counts; cells are drawn in catalogue order), what each cell kind
// shows, and the clamps of the lists' size settings. Rebuilt on every render;
// UI thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/player/player_types.h"

class QObject;

namespace zyv::panel_api {

struct TrackColumn {
    std::string label;  // looked up when the catalogue is built
    std::string id;
    bool visible = false;  // on in a fresh panel
};

/// The bookmarks panel's catalogue: cover, number, name, artist, album, year,
/// genre, duration, rating, favourite.
std::vector<TrackColumn> default_track_columns();
/// The queue's (no source or last played), the playlists' (no last played)
/// and the history's (every column); each kind has its own defaults.
std::vector<TrackColumn> queue_track_columns();
std::vector<TrackColumn> playlists_track_columns();
std::vector<TrackColumn> history_track_columns();
/// The ids of the columns on by default, in catalogue order.
std::vector<std::string> visible_column_ids(const std::vector<TrackColumn>& catalogue);
/// The ids a row draws: catalogue entries whose id `columns` holds, in
/// catalogue order, each once.
std::vector<std::string> drawn_column_ids(const std::vector<TrackColumn>& catalogue,
                                          const std::vector<std::string>& columns);
/// A column switched on goes to the end of `columns`; switched off, every
/// occurrence goes.
void set_column(std::vector<std::string>& columns, const std::string& id, bool on);

/// What one row offers its cells.
struct TrackCells {
    bool has_cover = false;  // the row's thumbnail is loaded
    std::string title, artist, album;
    std::string title_reading, artist_reading, album_reading;
    std::string genre;
    services::TrackId track = 0;
    std::uint32_t number = 0;
    /// The largest number the list shows, so that every line's number cell
    /// has the width its digits need; 0 when the list does not say.
    std::uint32_t widest_number = 0;
    std::uint32_t duration_ms = 0;
    std::uint32_t plays = 0;
    std::int16_t year = 0;
    bool favourite = false;
    bool current = false;
    std::uint8_t rating = 0;
};

/// One cell as the row draws it. Widths are logical px before the text
/// scale when `scaled`, as they stand otherwise.
struct CellLook {
    enum class Kind : std::uint8_t {
        Flexible,      // grows and shrinks, one line cut with "…"
        Fixed,         // a fixed width, content at the right end, clipped
        Number,        // 22 px or as its digits need, content at the right end
        CompactPlays,  // the grouped count and a faint "|"
        Cover,
        Rating,
        Favourite,
    };
    Kind kind = Kind::Flexible;
    std::string id;
    std::string text;
    std::string reading;  // shown in parentheses; empty when not shown
    std::string color;    // token name ("text_secondary"), "accent" for the current title
    // An icon drawn 4 px after a flexible cell's text, 12 px, muted: the text
    // gives up its width first (a station's mark after a live play's name).
    std::string mark;
    float width = 0;
    bool scaled = false;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

/// The cell of a column id, or none for an id no cell kind has (the panel
/// may draw it itself). `compact` selects the compact plays cell; `size` is
/// what the cover cell derives its square from.
std::optional<CellLook> track_cell(std::string_view id, const TrackCells& cells, bool compact,
                                   float size);

/// Whether a name shows its reading: readings are on, the reading is
/// non-empty and differs, and the name keeps non-ASCII text after folding
/// (accented Latin names get none).
bool shows_reading(std::string_view text, std::string_view reading, bool show);
/// Calls `flipped` whenever readings were switched on or off since the last
/// time: the windows are refreshed after each switch, and a list's cells read
/// the flag again when it redraws them. Ends with `owner`. UI thread.
void follow_readings(QObject* owner, std::function<void()> flipped);
/// "" for 0, else the count with the active locale's word for plays in its
/// plural form ("1 play", "2 plays", "5 прослушиваний").
std::string plays_text(std::uint32_t count);

/// Not finite: 16; else within 8..104.
float clamp_row_height(float value);
/// Unset or not finite: the default; else within 18..18 + 4 (base - 18).
float clamp_optional_size(bool is_set, float value, float default_value, float base);
/// Not finite: 0; else within 0..4 base.
float clamp_extent(float value, float base);

}  // namespace zyv::panel_api
