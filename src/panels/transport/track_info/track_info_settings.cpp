// The track info panel's settings rows: the output chip's colours, the
// marquee and row cycling (its section of the Behavior page), then
// alignment, the pieces in rows and the size of each row (its Layout page).
// Every row writes the live record and redraws the panel.
#include <algorithm>
#include <memory>

#include "i18n/messages.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panels/common/page_builder.h"
#include "panels/transport/track_info/track_info_panel.h"

namespace zyv::panels::transport::track_info {

namespace {

using I = InfoPiece;
using Kind = panel_api::SettingRow::Kind;
using Weak = std::weak_ptr<TrackInfoPanel>;

// The rows' callbacks hold a weak pointer, so a settings page that outlives its panel writes
// nothing. Going through change() is what redraws the panel after the edit.
void edit(const Weak& weak, const std::function<void(TrackInfoConfig&)>& change) {
    if (auto p = weak.lock()) p->change(change);
}

// The reverse of split_rows_at_breaks: breaks go between rows and never after the last, so n rows
// give n - 1 breaks. Rows {title}, {}, {artist} become title, break, break, artist; the empty row
// survives, and the later rows keep their numbers and with them their sizes.
std::vector<I> joined(const panel_api::PieceRows<I>& rows) {
    std::vector<I> out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) out.push_back(I::break_);
        out.insert(out.end(), rows[r].begin(), rows[r].end());
    }
    return out;
}

bool holds(const std::vector<I>& items, I piece) {
    return std::find(items.begin(), items.end(), piece) != items.end();
}

}  // namespace

std::optional<panel_api::SettingSection> track_info_motion_rows(
    TrackInfoPanel& panel, const panel_kit::SettingsSearch& search) {
    const Weak weak = weak_panel(panel);
    // This refers to the panel's live record. It is read only while the rows are built; the
    // callbacks capture weak and the new value instead, since the panel may be gone when they run.
    const TrackInfoConfig& c = panel.config();

    panel_api::SectionBuilder motion(search, "", "");
    if (holds(c.items, I::output))
        panel_api::toggle(motion.add(Kind::Toggle, "track-info-color-output-chip",
                                     {"color", "warning", "resample", "fallback"}),
                          c.output_tint, [weak](bool on) {
                              edit(weak, [on](TrackInfoConfig& r) { r.output_tint = on; });
                          });
    // The options carry the enum's own numbers. The choice calls set_marquee and not edit, because
    // a change of mode must also reset the moving lines. The clamp keeps the cast inside the enum:
    // 5 would become 2, loop.
    panel_api::choice(
        motion.add(Kind::Choice, "track-info-marquee", {"crawl", "scroll", "loop", "overflow"}),
        {{"panel-size-off", int(MarqueeMode::off)},
         {"track-info-overflow-scroll", int(MarqueeMode::scroll)},
         {"track-info-overflow-loop", int(MarqueeMode::loop)}},
        int(c.marquee), [weak](int v) {
            if (auto p = weak.lock()) p->set_marquee(MarqueeMode(std::clamp(v, 0, 2)));
        });
    // The sliders show the value the panel uses, which may lie past their
    // ends when the record was written elsewhere.
    if (c.marquee != MarqueeMode::off)
        if (auto* row = motion.add(Kind::Slider, "track-info-speed", {"crawl", "pace"})) {
            panel_api::slider(row, 10, 120, clamped_speed(c), [weak](float v) {
                edit(weak, [v](TrackInfoConfig& r) { r.marquee_speed = v; });
            });
            // The search may leave a row out, in which case add gives null; hence the test around
            // the slider before its unit is set.
            row->unit = "px/s";
        }
    // The rest is offered for scroll only; speed above applies to loop as well.
    if (c.marquee == MarqueeMode::scroll)
        if (auto* row = motion.add(Kind::Slider, "track-info-delay", {"rest", "pause", "wait"})) {
            panel_api::slider(
                row, 0, 10, clamped_delay(c),
                [weak](float v) { edit(weak, [v](TrackInfoConfig& r) { r.marquee_delay = v; }); },
                1);
            row->unit = "s";
        }
    panel_api::toggle(motion.add(Kind::Toggle, "track-info-cycle-rows", {"cycle", "fade", "swap"}),
                      c.swap,
                      [weak](bool on) { edit(weak, [on](TrackInfoConfig& r) { r.swap = on; }); });
    // The interval means nothing unless rows take turns, so it follows the switch above. With one
    // row the switch can be on and still have no effect, as cycling() needs two.
    if (c.swap)
        if (auto* row = motion.add(Kind::Slider, "track-info-cycle-every", {"duration", "dwell"})) {
            panel_api::slider(
                row, 1, 15, clamped_interval(c),
                [weak](float v) { edit(weak, [v](TrackInfoConfig& r) { r.swap_secs = v; }); }, 0,
                panel_api::kTypedUpTo4);
            row->unit = "s";
        }
    return motion.finish();
}

std::optional<panel_api::SettingSection> track_info_layout_rows(
    TrackInfoPanel& panel, const panel_kit::SettingsSearch& search) {
    const Weak weak = weak_panel(panel);
    const TrackInfoConfig& c = panel.config();

    panel_api::SectionBuilder layout(search, "", "");
    // The row reports a float, which is cut to a whole number and held within 0 to 2 before the
    // cast, so -1 becomes 0 and 7 becomes 2.
    layout.add(Kind::Align, "align-row", kAlignWords, int(c.align), [weak](float v) {
        edit(weak, [v](TrackInfoConfig& r) { r.align = core::Align(std::clamp(int(v), 0, 2)); });
    });
    // Split once, so that the piece editor and the size rows below agree on the number of rows.
    // Empty rows count in both.
    const auto rows = split_rows_at_breaks(c.items);
    if (auto* row = layout.add(Kind::Chips, "transport-pieces", {"pieces", "order", "layout"})) {
        row->editor = "track-info-items";
        row->catalogue = panel_api::prepare_chips(track_info_piece_table());
        row->arrangement = panel_api::arrange_codes(rows);
        // The editor works on codes. They are turned back into pieces, joined with breaks into the
        // flat stored list, and passed to set_items, which drops repeats within a row and redraws.
        row->set_arrangement = [weak](panel_api::ArrangeRows next) {
            if (auto p = weak.lock()) p->set_items(joined(panel_api::arrange_pieces<I>(next)));
        };
    }
    // A lone row gets a plain text size entry without a number. With more rows each gets its own
    // id and label, counted from 1: r = 0 gives "track-info-row-size-1".
    const auto size_row = [&](std::size_t r) -> panel_api::SettingRow* {
        if (rows.size() == 1)
            return layout.add(Kind::Slider, "track-info-text-size", {"size", "scale"});
        return layout.add_labelled(
            Kind::Slider, "track-info-row-size-" + std::to_string(r + 1), "track-info-row-size",
            i18n::tr("track-info-row-size", {{"number", std::int64_t(r + 1)}}), {"size", "scale"});
    };
    // r is captured by value, as each callback must keep its own row after the loop ends. Setting
    // row 2 while scales is empty stores {1, 1, v}. The slider spans 0.5 to 3, but row_scale can
    // return up to 10.5, so a stored 5 is passed on as 5.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (auto* row = size_row(r)) {
            panel_api::slider(
                row, 0.5f, 3.0f, row_scale(c.scales, r),
                [weak, r](float v) {
                    edit(weak, [r, v](TrackInfoConfig& rec) { set_row_scale(rec.scales, r, v); });
                },
                2, panel_api::kTypedUpTo4);
            row->unit = "x";
        }
    return layout.finish();
}

// Both groups are built anew from the current record on each call, so which rows appear depends on
// the settings at that moment.
std::vector<panel_api::SettingSection> track_info_settings(
    TrackInfoPanel& panel, const panel_kit::SettingsSearch& search) {
    return panel_api::present_sections(
        {track_info_motion_rows(panel, search), track_info_layout_rows(panel, search)});
}

std::vector<panel_api::SettingSection> TrackInfoPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    // On the Behavior page the group needs a header of its own, or its rows
    // would read as part of the Size section above it.
    std::vector<panel_api::SettingSection> out;
    // The title and icon are added here and not in track_info_motion_rows, so track_info_settings
    // gets the same rows without a header. When the search leaves no row, no header is made
    // either.
    if (auto motion = track_info_motion_rows(*this, search)) {
        motion->title_id = "track-info-marquee";
        motion->title = i18n::tr("track-info-marquee");
        motion->icon = "icons/fast-forward.svg";
        out.push_back(std::move(*motion));
    }
    return out;
}

// The page name is not looked at: whatever page is asked for, the layout rows are returned.
std::vector<panel_api::SettingSection> TrackInfoPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return panel_api::present_sections({track_info_layout_rows(*this, search)});
}

}  // namespace zyv::panels::transport::track_info
