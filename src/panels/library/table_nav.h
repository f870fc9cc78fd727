#pragma once
// Keyboard and pointer navigation of the track table: a cursor over display
// rows that mix tracks, group headers (which stand for their group's tracks)
// and dividers; Enter, a double click and type-ahead; which tracks a play
// request queues; the reveal of a pending row; and the column levels a
// followed filter panel sets. The table panel carries out what this asks
// through `TableHost`. UI thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/projection/projection.h"
#include "library/projection/type_ahead_rows.h"
#include "library/projection/view_rows.h"
#include "panel_kit/nav/nav_keys.h"

namespace zyv::panels::library {

using zyv::library::Projection;
using zyv::library::RowIndex;
using zyv::library::TrackId;
using zyv::library::TypeAheadField;
using zyv::library::ViewEntry;
using zyv::library::ViewRows;

/// What the table panel does for its navigation.
class TableHost {
public:
    virtual ~TableHost() = default;
    /// The table's own search field holds the window's focus.
    virtual bool text_input_focused() const { return false; }
    virtual void take_focus() {}
    virtual void scroll_to_row(std::size_t row) = 0;
    /// Collapses or expands one group of the view; whether anything changed.
    virtual bool set_group_collapsed(std::uint64_t group_key, bool collapse) = 0;
    /// Runs the table's query again in place.
    virtual void rerun_query() = 0;
    /// Tells the panel's owner that the table's configuration changed.
    virtual void config_changed() = 0;
    /// Hands the view its level key lists.
    virtual void set_level_keys(const std::vector<std::vector<std::uint8_t>>& levels) = 0;
    /// Replaces the shared selection with these ids.
    virtual void publish_selection(const std::vector<TrackId>& ids) = 0;
    /// Whether the table's projection is still the catalogue's current one.
    virtual bool projection_current() const = 0;
    virtual bool shuffle() const = 0;
    virtual void set_shuffle(bool on) = 0;
    /// Turns ids into queue items and replaces the queue, playing `start`;
    /// `view` (every track of the view, in its order) is what the player
    /// goes on from once the queue runs out.
    virtual base::Result<> play(const std::vector<TrackId>& ids, std::size_t start,
                                std::vector<TrackId> view) = 0;
    virtual void note_scroll_keystroke(panel_kit::NavInstant) {}
    virtual void refresh() = 0;
    virtual void start_lapse_refresh() = 0;
};

/// "title:", "artist:", "albumartist:", "album:", "genre:", "codec:",
/// "source:" or "comment:" before the first ":" names a field and the rest
/// is the needle; anything else (no ":", "year:") is no field.
std::optional<std::pair<TypeAheadField, std::string>> split_column_prefix(std::string_view phrase);

/// The first selectable row (a track, or the first row of a header) at or
/// after `position` (forward), else the nearest before it; at or before it
/// backward, else the nearest after it.
std::optional<std::size_t> nearest_selectable_row(const std::vector<ViewEntry>& rows,
                                                  std::size_t position, bool forward);

/// The queue of a play request from a track at position `p` of `total` in
/// the view's order: `first`, `last` and where playing starts.
struct PlayWindow {
    std::size_t first = 0, last = 0, start = 0;
};
/// At most 1000 consecutive tracks with up to 500 of them before `p`.
PlayWindow play_window(std::size_t p, std::size_t total);

/// Click modifiers.
struct ClickMods {
    bool control = false, shift = false;
};

class TableNav : public panel_kit::NavPanel {
public:
    TableNav(TableHost& host, std::uint64_t random_seed = std::random_device{}());

    /// The projection and its display rows; cursor, anchor and selection
    /// past the new end are dropped.
    void set_view(const Projection* projection, ViewRows rows);
    const std::vector<ViewEntry>& rows() const;

    std::optional<std::size_t> cursor() const { return cursor_; }
    /// Puts back marks carried over to a new view (positions past the end
    /// are dropped); publishes nothing.
    void restore_marks(std::set<std::size_t> selection, std::optional<std::size_t> cursor,
                       std::optional<std::size_t> anchor);
    std::optional<std::size_t> anchor() const { return anchor_; }
    const std::set<std::size_t>& selection() const { return selection_; }
    const std::optional<std::string>& status() const { return status_; }
    /// Forgets the failed play's text; whether there was one.
    bool clear_status() { return std::exchange(status_, std::nullopt).has_value(); }

    /// Moves the cursor to `row` (a header at its first row; a divider is
    /// ignored) and selects what it stands for, or with `extend` the range
    /// from the anchor; scrolls it into view.
    void select_row(std::size_t row, bool extend);
    void move_to(std::size_t row, bool extend);
    void move_by(std::ptrdiff_t delta, bool extend);
    /// What selecting `row` selects: a folded header's first line, an open
    /// group's track rows, or the row itself.
    std::vector<std::size_t> members(std::size_t row) const;
    /// Every track row and the first row of every folded group's header.
    void select_all_rows();
    void clear_selection();
    /// A pointer click on a row: plain selects it alone, Ctrl toggles it,
    /// Shift takes the range from the anchor (added with Ctrl). A header
    /// does the same with its group's members.
    void click(std::size_t row, ClickMods mods);
    /// A pointer press: a click, except that a plain press on a track row
    /// of a selection of several keeps the selection, so a drag from it
    /// carries them all; `release` then settles it.
    void press(std::size_t row, ClickMods mods);
    /// The release of a press that kept the selection, without a drag in
    /// between: the row is selected alone, as a click would have.
    void release(std::size_t row);
    /// A double click: a header plays its group, a track plays from itself.
    void activate_row(std::size_t row);
    /// Enter.
    void activate();
    void play_from_row(std::size_t row);
    void play_tracks(const std::vector<TrackId>& ids, std::size_t start);
    void set_group_collapsed(std::uint64_t group_key, bool collapse);
    /// The tracks the selection stands for, in row order: each track row's
    /// and every track of a folded group's header. A drag carries the same.
    std::vector<TrackId> selected_track_ids() const;

    /// A reveal waiting to be applied.
    void set_pending(std::optional<std::uint64_t> group_key, std::optional<std::size_t> row);
    void reveal_pending();
    /// At the end of a rerun: selects the pending row when asked to.
    void select_pending_after_rerun();

    void set_level_mode(std::uint8_t mode);
    void set_column_list(std::vector<std::uint8_t> columns);
    void set_column_levels(const std::vector<std::vector<std::uint8_t>>& lists);
    /// The level key lists the view gets.
    std::vector<std::vector<std::uint8_t>> level_keys() const;
    std::uint8_t levels_shown() const { return levels_shown_; }

    bool key_down(const panel_kit::NavKey& key, panel_kit::NavInstant now);
    bool cycle(bool backward);
    /// Nothing, or the type-ahead contexts, unless the cursor is on a
    /// header: then the panel navigates ("PanelNav ...").
    std::optional<std::string> key_context(panel_kit::NavInstant now) const;

    // NavPanel
    bool text_input_focused() const override { return host_.text_input_focused(); }
    bool select_all() override {
        select_all_rows();
        return true;
    }
    void note_scroll_keystroke(panel_kit::NavInstant now) override {
        host_.note_scroll_keystroke(now);
    }
    bool takes_key(std::string_view name) const override;
    void navigate(std::string_view name, bool extend) override;
    void escape_action() override { clear_selection(); }
    panel_kit::TypeAheadState& type_ahead() override { return type_ahead_; }
    std::size_t row_count() const override { return rows().size(); }
    std::optional<std::size_t> reference_row() const override { return cursor_; }
    bool row_matches(std::size_t row, std::string_view typed) const override;
    void select_match(std::size_t row) override { move_to(row, false); }
    void refresh() override { host_.refresh(); }
    void start_lapse_refresh() override { host_.start_lapse_refresh(); }

private:
    bool is_header(std::size_t row) const;
    const zyv::library::ViewGroup* group_of_header(std::size_t row) const;
    std::size_t header_start(std::size_t row) const;
    std::vector<TrackId> group_tracks(const zyv::library::ViewGroup& g) const;
    /// Whether the selection may hold `row`: a track row, or the first
    /// line of a folded group's header.
    bool in_selection(std::size_t row) const;
    std::set<std::size_t> selectable_range(std::size_t from, std::size_t to) const;
    void publish();

    TableHost& host_;
    const Projection* projection_ = nullptr;
    ViewRows view_;
    std::optional<std::size_t> cursor_, anchor_;
    std::set<std::size_t> selection_;
    // The row whose press kept the selection, until its release.
    std::optional<std::size_t> held_press_;
    panel_kit::TypeAheadState type_ahead_;
    std::optional<std::uint64_t> pending_group_;
    std::optional<std::size_t> pending_row_;
    bool select_after_reload_ = false;
    std::optional<std::string> status_;
    std::uint8_t level_mode_ = 0;
    std::vector<std::uint8_t> column_list_;
    std::vector<std::vector<std::uint8_t>> column_levels_{{}, {}, {}};
    std::uint8_t levels_shown_ = 1;
    std::mt19937_64 random_;
    // The type-ahead verdicts of the last phrase tested.
    mutable std::string verdict_phrase_;
    mutable std::optional<zyv::library::TypeAheadVerdicts> verdicts_;
};

}  // namespace zyv::panels::library
