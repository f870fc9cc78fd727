/*
 * Defines how track info settings are read, defaulted and kept in range. JSON is parsed into
 * TrackInfoConfigDump, whose optional items and show_output are then resolved into the single
 * items list of TrackInfoConfig. That list is flat: break_ pieces mark the row ends, and
 * split_rows_at_breaks recovers the rows. Numbers are kept as they come and limited when read,
 * through row_scale and the clamped functions.
 */
#include "panels/transport/track_info/track_info_config.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::transport::track_info {

using I = InfoPiece;

namespace {

float clamp_finite(float v, float lo, float hi) {
    // std::clamp would hand NaN straight back, as its comparisons are all false. Infinities need
    // no test; they end at a bound.
    if (std::isnan(v)) return lo;
    return std::clamp(v, lo, hi);
}

// The keys in writing order; the record's own `items` stands before `scales`.
template <class R>
core::Fields<R> shared_fields() {
    using core::inherited_field;
    return {
        inherited_field<R>("align", &R::align),
        inherited_field<R>("marquee", &R::marquee),
        inherited_field<R>("marquee_speed", &R::marquee_speed),
        inherited_field<R>("marquee_delay", &R::marquee_delay),
        inherited_field<R>("swap", &R::swap),
        inherited_field<R>("swap_secs", &R::swap_secs),
        inherited_field<R>("output_tint", &R::output_tint),
        core::field("items", &R::items),
        inherited_field<R>("scales", &R::scales, {.omit = core::Omit::WhenEmpty}),
    };
}

}  // namespace

const core::Fields<TrackInfoConfig>& TrackInfoConfig::fields() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const core::Fields<TrackInfoConfig> f = shared_fields<TrackInfoConfig>();
    return f;
}

const core::Fields<TrackInfoConfigDump>& TrackInfoConfigDump::fields() {
    using R = TrackInfoConfigDump;
    static const core::Fields<R> f = [] {
        core::Fields<R> f = shared_fields<R>();
        // Only the dump knows this key. It is turned into output pieces on loading and is not
        // among the fields of TrackInfoConfig.
        f.push_back(core::field("show_output", &R::show_output));
        return f;
    }();
    return f;
}

std::span<const panel_api::PieceRow<InfoPiece>> track_info_piece_table() {
    // Static because the returned span only points at it. The last column is true for the same
    // pieces that info_piece_repeats accepts; change both together.
    static constexpr panel_api::PieceRow<I> kTable[] = {
        {I::trackno, "icons/list-music.svg", "info-item-track-no", false},
        {I::title, "icons/music.svg", "info-item-title", false},
        {I::duration, "icons/clock.svg", "info-item-duration", false},
        {I::artist, "icons/mic.svg", "head-piece-artist", false},
        {I::album, "icons/disc-3.svg", "head-piece-album", false},
        {I::year, "icons/calendar.svg", "head-piece-year", false},
        {I::genre, "icons/tag.svg", "head-piece-genre", false},
        {I::quality, "icons/audio-waveform.svg", "head-piece-quality", false},
        {I::next, "icons/skip-forward.svg", "info-item-next", false},
        {I::queued, "icons/layers-2.svg", "info-item-queued", false},
        {I::output, "icons/volume-2.svg", "info-item-output", false},
        {I::favourite, "icons/heart.svg", "info-item-favourite", false},
        {I::rating, "icons/star.svg", "info-item-rating", false},
        {I::art, "icons/image.svg", "head-piece-art", false},
        {I::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
        {I::divider, "icons/minus.svg", "head-piece-divider", true},
    };
    return kTable;
}

bool info_piece_repeats(InfoPiece piece) {
    return piece == I::spacer || piece == I::divider;
}

std::vector<InfoPiece> track_info_default_pieces(core::Align align, bool show_output) {
    std::vector<I> out;
    // Spacers push the text to its side and the output to the far end. Left gives text, spacer,
    // output; right gives spacer, text, output; centred text gets a spacer on both sides.
    const bool lead = show_output && align != core::Align::left;
    const bool trail = show_output && align != core::Align::right;
    if (lead) out.push_back(I::spacer);
    out.insert(out.end(), {I::trackno, I::title, I::duration, I::artist, I::album});
    if (trail) out.push_back(I::spacer);
    if (show_output) out.push_back(I::output);
    return out;
}

TrackInfoConfig track_info_default() {
    return TrackInfoConfig{};
}

// Picks the arrangement in order of precedence: a given items list wins and show_output is then
// ignored, next comes the two-row layout for swap, last the single default row.
TrackInfoConfig track_info_config_from_dump(TrackInfoConfigDump d) {
    TrackInfoConfig c;
    if (d.items) {
        // Duplicates are dropped within a row, not across rows, so the output piece may stand in
        // two rows as in the swap layout below. Spacers and dividers may repeat anywhere.
        c.items = panel_api::keep_first_pieces_per_row(*d.items, I::break_, info_piece_repeats);
    } else if (d.swap) {
        c.items = {I::trackno, I::title, I::duration};
        if (d.show_output) c.items.insert(c.items.end(), {I::spacer, I::output});
        c.items.insert(c.items.end(), {I::break_, I::artist, I::album});
        if (d.show_output) c.items.insert(c.items.end(), {I::spacer, I::output});
    } else {
        c.items = track_info_default_pieces(d.align, d.show_output);
    }
    // Copies only the shared base part, leaving the items just chosen untouched. It comes last
    // because it moves from d, which the branches above still read.
    static_cast<TrackInfoConfigBase&>(c) = std::move(d);
    return c;
}

base::Result<TrackInfoConfig> track_info_config_from_json(const core::Json& value) {
    auto dump = core::config_from_json<TrackInfoConfigDump>(value);
    if (!dump) return base::fail(dump.error());
    return track_info_config_from_dump(std::move(*dump));
}

std::vector<TrackInfoPreset> track_info_presets() {
    auto make = [](std::vector<I> items, MarqueeMode marquee, float speed, bool swap, float secs,
                   core::Align align) {
        // Starting from the default gives settings that are not parameters here, such as the
        // marquee delay, their usual values.
        TrackInfoConfig c = track_info_default();
        c.items = std::move(items);
        c.marquee = marquee;
        c.marquee_speed = speed;
        c.swap = swap;
        c.swap_secs = secs;
        c.align = align;
        return c;
    };
    using M = MarqueeMode;
    using A = core::Align;
    return {
        {"track-info-preset-ticker",
         make({I::artist, I::title, I::album}, M::loop, 40, false, 4, A::left)},
        {"track-info-preset-stacked", make({I::art, I::title, I::break_, I::artist, I::album},
                                           M::scroll, 30, false, 4, A::left)},
        {"track-info-preset-technical",
         make({I::trackno, I::title, I::duration, I::spacer, I::quality, I::break_, I::artist,
               I::album, I::year, I::genre, I::spacer, I::output},
              M::off, 30, false, 4, A::left)},
        {"track-info-preset-rotating",
         make({I::title, I::break_, I::artist, I::break_, I::album, I::year}, M::scroll, 30, true,
              5, A::center)},
    };
}

std::vector<std::vector<InfoPiece>> split_rows_at_breaks(const std::vector<InfoPiece>& items) {
    // Starts with one row, so the result is never empty. Each break opens another, even with
    // nothing in it: title, break, break, artist gives three rows, the middle one empty.
    // build_info_rows relies on this for its row numbers.
    std::vector<std::vector<I>> rows(1);
    for (I p : items) {
        if (p == I::break_)
            rows.emplace_back();
        else
            rows.back().push_back(p);
    }
    return rows;
}

float row_scale(const std::vector<float>& scales, std::size_t row) {
    // Rows past the end of the list have scale 1, so a short or empty list is valid.
    return clamp_finite(row < scales.size() ? scales[row] : 1.0f, 0.5f, 10.5f);
}

void set_row_scale(std::vector<float>& scales, std::size_t row, float value) {
    if (!std::isfinite(value)) return;
    // Fills the gap with the neutral scale: setting row 2 of an empty list to 1.5 stores 1, 1,
    // 1.5. The value is stored unclamped, so 0.2 is kept but row_scale returns 0.5.
    if (scales.size() <= row) scales.resize(row + 1, 1.0f);
    scales[row] = value;
}

float clamped_speed(const TrackInfoConfig& c) {
    // The upper bound matters to the loop in step_line: 450 px/s over its longest step of 0.1 s is
    // 45 px, less than the 48 px gap, so one subtraction is enough to wrap.
    return clamp_finite(c.marquee_speed, 10, 450);
}
float clamped_delay(const TrackInfoConfig& c) {
    // Zero is allowed: the line then turns at its ends without resting.
    return clamp_finite(c.marquee_delay, 0, 40);
}
float clamped_interval(const TrackInfoConfig& c) {
    return clamp_finite(c.swap_secs, 1, 57);
}

}  // namespace zyv::panels::transport::track_info
