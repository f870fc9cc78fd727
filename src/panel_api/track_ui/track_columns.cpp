/*
 * Builds the catalogues of the four list kinds from one table and turns a row's values into the
 * looks its cells are drawn from. visible_column_ids gives the starting ids, set_column edits such
 * a list, drawn_column_ids puts it back into catalogue order, and track_cell makes the cell of one
 * id. Labels, readings and texts are looked up during the call, so a built catalogue or cell keeps
 * what held then. Only follow_readings keeps state between calls: the flag it last saw, one per
 * connection.
 */
#include "panel_api/track_ui/track_columns.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/store/live_settings.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/fold_text.h"
#include "panel_api/track_ui/cell_fit.h"
#include "panel_kit/theme/window_theme_state.h"

namespace zyv::panel_api {

namespace {

TrackColumn column(const char* id, const char* label, bool on) {
    // The braces fill TrackColumn in member order, label before id, which is the reverse of the
    // parameters. Both are strings, so a swap would still compile.
    return {i18n::tr(label), id, on};
}

bool has_non_ascii(std::string_view text) {
    // In UTF-8 each byte of a non-ASCII character has the top bit set, so one such byte is enough.
    return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
}

CellLook flexible(std::string id, std::string text, std::string reading, std::string color,
                  bool show) {
    CellLook c;
    c.kind = CellLook::Kind::Flexible;
    c.id = std::move(id);
    // Must come before the text is moved out below, since the comparison reads both strings.
    if (shows_reading(text, reading, show)) c.reading = std::move(reading);
    c.text = std::move(text);
    c.color = std::move(color);
    return c;
}

CellLook fixed(std::string id, std::string text, float width) {
    CellLook c;
    c.kind = CellLook::Kind::Fixed;
    c.id = std::move(id);
    c.text = std::move(text);
    c.color = "text_muted";
    c.width = width;
    c.scaled = true;
    return c;
}

}  // namespace

namespace {

// One row per column a list kind may show, in display order; per kind '-' is
// absent, 'o' present but off, 'X' on in a fresh panel. Kinds: queue,
// playlists, history, bookmarks.
struct ColumnRow {
    const char* id;
    const char* label;
    const char* kinds;
};
// The order here is the order of the cells in a row. Each kinds string needs four characters,
// because catalogue_of indexes it by list kind.
constexpr ColumnRow kColumnRows[] = {
    {"cover", "columns-cover", "oooX"},
    {"number", "columns-number", "XXoo"},
    {"name", "columns-name", "XXXX"},
    {"artist", "head-piece-artist", "XXXX"},
    {"album", "head-piece-album", "oooX"},
    {"year", "head-piece-year", "oooo"},
    {"genre", "head-piece-genre", "oooo"},
    {"duration", "info-item-duration", "oooX"},
    {"source", "columns-source", "-oo-"},
    {"plays", "status-item-plays", "ooX-"},
    {"lastplayed", "history-column-last-played", "--X-"},
    {"rating", "info-item-rating", "oXXo"},
    {"favourite", "info-item-favourite", "oXXo"},
};

// `kind` must be 0 to 3. For "plays" with "ooX-", kind 2 finds 'X' and adds the column switched
// on, while kind 3 finds '-' and leaves it out.
std::vector<TrackColumn> catalogue_of(int kind) {
    std::vector<TrackColumn> out;
    for (const auto& row : kColumnRows)
        if (row.kinds[kind] != '-') out.push_back(column(row.id, row.label, row.kinds[kind] == 'X'));
    return out;
}

}  // namespace

std::vector<TrackColumn> queue_track_columns() { return catalogue_of(0); }
std::vector<TrackColumn> playlists_track_columns() { return catalogue_of(1); }
std::vector<TrackColumn> history_track_columns() { return catalogue_of(2); }
std::vector<TrackColumn> default_track_columns() { return catalogue_of(3); }

// For the queue's catalogue this gives number, name and artist.
std::vector<std::string> visible_column_ids(const std::vector<TrackColumn>& catalogue) {
    std::vector<std::string> out;
    for (const auto& c : catalogue)
        if (c.visible) out.push_back(c.id);
    return out;
}

std::vector<std::string> drawn_column_ids(const std::vector<TrackColumn>& catalogue,
                                          const std::vector<std::string>& columns) {
    std::vector<std::string> out;
    // Walking the catalogue, not `columns`, sets the order and drops unknown ids: {"album",
    // "name", "name"} gives name, then album. The second search matters only if a catalogue itself
    // holds an id twice.
    for (const auto& c : catalogue)
        if (std::find(columns.begin(), columns.end(), c.id) != columns.end() &&
            std::find(out.begin(), out.end(), c.id) == out.end())
            out.push_back(c.id);
    return out;
}

// A column already on stays where it is.
void set_column(std::vector<std::string>& columns, const std::string& id, bool on) {
    if (!on)
        std::erase(columns, id);
    else if (std::find(columns.begin(), columns.end(), id) == columns.end())
        columns.push_back(id);
}

std::optional<CellLook> track_cell(std::string_view id, const TrackCells& cells, bool compact,
                                   float size) {
    // Every id of the table is 4 to 9 bytes long; nothing else can match.
    if (id.size() < 4 || id.size() > 9) return std::nullopt;
    const bool show = core::show_readings();
    if (id == "name")
        return flexible("name", cells.title, cells.title_reading, cells.current ? "accent" : "text",
                        show);
    if (id == "artist")
        return flexible("artist", cells.artist, cells.artist_reading, "text_secondary", show);
    if (id == "album")
        return flexible("album", cells.album, cells.album_reading, "text_secondary", show);
    if (id == "genre") return flexible("genre", cells.genre, "", "text_muted", false);
    if (id == "number") {
        CellLook c;
        c.kind = CellLook::Kind::Number;
        c.id = "number";
        c.text = std::to_string(cells.number);
        c.color = "text_muted";
        // Three digits do not fit the 22 px two take, nor two at a larger
        // text size: the cell grows with its digits and the text.
        c.width = number_cell_width(std::max(cells.number, cells.widest_number));
        c.scaled = true;
        return c;
    }
    // A zero year or duration leaves the text empty but still returns the cell at its full width,
    // so the columns after it stay in line.
    if (id == "year") return fixed("year", cells.year == 0 ? "" : std::to_string(cells.year), 56);
    if (id == "duration")
        return fixed("duration",
                     cells.duration_ms == 0 ? "" : i18n::format_clock_ms(cells.duration_ms), 64);
    if (id == "plays") {
        if (!compact) return fixed("plays", plays_text(cells.plays), plays_cell_width());
        CellLook c;
        c.kind = CellLook::Kind::CompactPlays;
        c.id = "plays";
        // No plays leave the text empty; the cell keeps its 32 px.
        if (cells.plays > 0) c.text = i18n::format_integer(cells.plays);
        c.color = "text_muted";
        c.width = 32;
        c.scaled = true;
        return c;
    }
    if (id == "cover") {
        CellLook c;
        c.kind = CellLook::Kind::Cover;
        c.id = "cover";
        // A size of 40 gives 34; below 6 the width is negative and is passed on so.
        c.width = size - 6;  // the square's side, not clamped
        c.scaled = true;
        return c;
    }
    if (id == "rating") {
        CellLook c;
        c.kind = CellLook::Kind::Rating;
        c.id = "rating";
        // Neither this cell nor the favourite one carries its value, a text or a width; whoever
        // draws them takes the state from the row.
        return c;
    }
    if (id == "favourite") {
        CellLook c;
        c.kind = CellLook::Kind::Favourite;
        c.id = "favourite";
        return c;
    }
    // "source" ends here, while the ten-byte "lastplayed" has already left at the length check.
    // Both give none, so a panel showing these columns has to draw them itself.
    return std::nullopt;
}

void follow_readings(QObject* owner, std::function<void()> flipped) {
    // Setting the flag refreshes every window, and the state of items
    // outside a window with them; a refresh that leaves the flag as it was
    // (a theme's fade ticks) costs one comparison.
    auto seen = std::make_shared<bool>(core::show_readings());
    // `owner` is the connection's context object, so its destruction ends the calls and frees
    // `seen` and `flipped` with the lambda. What `flipped` captures has to live as long as
    // `owner`.
    QObject::connect(panel_kit::WindowThemeState::detached(), &panel_kit::WindowThemeState::changed,
                     owner, [seen, flipped = std::move(flipped)] {
                         const bool now = core::show_readings();
                         if (now == *seen) return;
                         *seen = now;
                         // Runs after the new flag is stored, so a further change signal raised
                         // from inside the callback finds the flags equal and does not call it
                         // again.
                         flipped();
                     });
}

bool shows_reading(std::string_view text, std::string_view reading, bool show) {
    if (!show || reading.empty() || reading == text) return false;
    // A plain ASCII name is settled here, without the cost of folding it.
    if (!has_non_ascii(text)) return false;
    // If folding turns all of a name's accented letters into plain ones, nothing non-ASCII is left
    // and no reading shows; a name in a script that folding keeps still passes.
    return has_non_ascii(library::fold_text(text));
}

std::string plays_text(std::uint32_t count) {
    if (count == 0) return {};
    // The count picks the locale's plural form; the digits stay plain, without grouping,
    // so the narrow plays column keeps its width.
    return i18n::tr("track-plays-count", {base::MessageArg{"count", std::int64_t(count)},
                                          base::MessageArg{"digits", std::to_string(count)}});
}

float clamp_row_height(float value) {
    // NaN has to be caught first, since std::clamp would hand it back unchanged. Infinity also
    // gives 16, not the upper bound of 104.
    if (!std::isfinite(value)) return 16;
    return std::clamp(value, 8.0f, 104.0f);
}

float clamp_optional_size(bool is_set, float value, float default_value, float base) {
    // The default is returned as given, without being clamped.
    if (!is_set || !std::isfinite(value)) return default_value;
    // With base 24 the upper end is 18 + 4 * 6 = 42, so 50 becomes 42 and 10 becomes 18. `base`
    // must be at least 18, because std::clamp needs its bounds in order.
    return std::clamp(value, 18.0f, 18.0f + 4.0f * (base - 18.0f));
}

float clamp_extent(float value, float base) {
    if (!std::isfinite(value)) return 0;
    // With base 16 the range is 0 to 64. `base` must not be negative, for the same ordering of the
    // bounds.
    return std::clamp(value, 0.0f, 4.0f * base);
}

}  // namespace zyv::panel_api
