/*
 * Defines how the seek bar's settings are read, written and edited as a list of pieces. JSON is
 * first read into a SeekConfigDump, which may lack items, and seek_config_from_dump turns that
 * into the SeekConfig the rest uses. Both records share one field list, so a common key is added
 * in one place. The remaining functions supply presets, toggle the timing pieces and split the
 * flat list into rows at break_.
 */
#include "panels/transport/seek/seek_config.h"

#include <algorithm>

namespace zyv::panels::transport::seek {

using S = SeekItem;

namespace {

// The keys in writing order, the record's own `items` last.
template <class R>
core::Fields<R> shared_fields() {
    using core::inherited_field;
    // The inherited fields belong to the common base, while items is declared by each record with
    // its own type and so is added through core::field.
    return {
        inherited_field<R>("show_total", &R::show_total),
        inherited_field<R>("scrobble_marker", &R::scrobble_marker),
        inherited_field<R>("bookmarks", &R::bookmarks),
        inherited_field<R>("thickness", &R::thickness),
        inherited_field<R>("rounding", &R::rounding),
        inherited_field<R>("playhead", &R::playhead),
        inherited_field<R>("playhead_width", &R::playhead_width),
        inherited_field<R>("playhead_full", &R::playhead_full),
        inherited_field<R>("playhead_max", &R::playhead_max),
        inherited_field<R>("live_lead_in", &R::live_lead_in),
        inherited_field<R>("live_dash_len", &R::live_dash_len),
        inherited_field<R>("live_sweep", &R::live_sweep),
        core::field("items", &R::items),
    };
}

}  // namespace

const core::Fields<SeekConfig>& SeekConfig::fields() {
    static const core::Fields<SeekConfig> f = shared_fields<SeekConfig>();
    return f;
}

const core::Fields<SeekConfigDump>& SeekConfigDump::fields() {
    using R = SeekConfigDump;
    static const core::Fields<R> f = [] {
        core::Fields<R> f = shared_fields<R>();
        // Only the dump knows this key: it is read as a fallback for items and is not among
        // SeekConfig's fields.
        f.push_back(core::field("timings", &R::timings));
        return f;
    }();
    return f;
}

namespace {

constexpr panel_api::PieceRow<S> kTable[] = {
    {S::elapsed, "icons/clock.svg", "seek-item-elapsed", false},
    {S::strip, "icons/audio-lines.svg", "seek-item-strip", false},
    {S::ending, "icons/clock.svg", "seek-item-ending", false},
    {S::duration, "icons/clock.svg", "seek-item-duration", false},
    {S::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
    {S::divider, "icons/minus.svg", "head-piece-divider", true},
};

bool repeatable(S s) {
    return s == S::spacer || s == S::divider;
}

}  // namespace

std::span<const panel_api::PieceRow<SeekItem>> seek_piece_table() {
    return kTable;
}

SeekConfig seek_config_default() {
    return SeekConfig{};
}

SeekConfig seek_config_from_dump(SeekConfigDump d) {
    SeekConfig c;
    // A stored list wins over timings, even when it is empty. Without one, timings chooses between
    // elapsed, strip, ending and the strip alone.
    if (d.items)
        c.items = panel_api::keep_first_pieces_per_row(*d.items, S::break_, repeatable);
    else
        c.items =
            d.timings ? std::vector<S>{S::elapsed, S::strip, S::ending} : std::vector<S>{S::strip};
    // Assigns the base part only, so the items chosen above stay. It comes last because d is moved
    // from here.
    static_cast<SeekConfigBase&>(c) = std::move(d);
    return c;
}

base::Result<SeekConfig> seek_config_from_json(const core::Json& value) {
    auto dump = core::config_from_json<SeekConfigDump>(value);
    if (!dump) return base::fail(dump.error());
    return seek_config_from_dump(std::move(*dump));
}

std::vector<SeekPreset> seek_presets() {
    auto make = [](std::vector<S> items, float thickness, float rounding, bool playhead, bool full,
                   float width, bool total, bool bookmarks) {
        // Fields not set below keep their defaults. The two flags after rounding are playhead and
        // full, the two after width total and bookmarks.
        SeekConfig c = seek_config_default();
        c.items = std::move(items);
        c.thickness = thickness;
        c.rounding = rounding;
        c.playhead = playhead;
        c.playhead_full = full;
        c.playhead_width = width;
        c.show_total = total;
        c.bookmarks = bookmarks;
        return c;
    };
    return {
        {"seek-preset-hairline", make({S::strip}, 2, 0, false, true, 2, false, false)},
        {"seek-preset-stacked", make({S::strip, S::break_, S::elapsed, S::spacer, S::ending}, 4, 2,
                                     true, false, 3, false, true)},
        {"seek-preset-pill",
         make({S::elapsed, S::strip, S::ending}, 12, 6, false, true, 2, true, true)},
    };
}

bool holds_timing(const std::vector<SeekItem>& items) {
    // Looks for the same two pieces that toggle_timing_pieces switches; duration does not count,
    // and an empty list gives false.
    return std::any_of(items.begin(), items.end(),
                       [](S s) { return s == S::elapsed || s == S::ending; });
}

void toggle_timing_pieces(std::vector<SeekItem>& items,
                          std::optional<std::vector<SeekItem>>& remembered) {
    static const std::vector<S> order{S::elapsed,  S::strip,  S::ending,
                                      S::duration, S::spacer, S::divider};
    const S group[] = {S::elapsed, S::ending};
    panel_api::toggle_piece_group<S>(items, remembered, group, order);
}

std::vector<std::vector<SeekItem>> seek_piece_rows(const std::vector<SeekItem>& items) {
    // One row exists from the start, so back() is valid for the first piece. The list strip,
    // break_, elapsed, spacer, ending gives two rows, of one and three pieces.
    std::vector<std::vector<S>> rows(1);
    for (S s : items) {
        if (s == S::break_)
            rows.emplace_back();
        else
            rows.back().push_back(s);
    }
    // A leading, doubled or trailing break_ leaves an empty row, removed here. An empty list
    // therefore gives no rows at all.
    std::erase_if(rows, [](const auto& r) { return r.empty(); });
    return rows;
}

}  // namespace zyv::panels::transport::seek
