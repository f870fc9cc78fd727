// The seek strip's settings page: its pieces in rows, the line and the
// playhead, what Ending counts, the marks on the line, and a station's
// lead-in. Every row writes the live record and redraws the strip.
#include <algorithm>
#include <memory>

#include "panel_api/arrangement/arrange_editor.h"
#include "panels/common/page_builder.h"
#include "panels/transport/seek/seek_panel.h"

namespace zyv::panels::transport::seek {

namespace {

using S = SeekItem;
using Kind = panel_api::SettingRow::Kind;
using Weak = std::weak_ptr<SeekStripPanel>;

// The editor's rows: `items` cut at breaks, empty rows kept so that a row
// just added stays there to be filled.
panel_api::PieceRows<S> editor_rows(const std::vector<S>& items) {
    // Starting with one empty row keeps rows.back() valid for the first piece, and gives an empty
    // list a row to show. A, break, break, B becomes three rows, the middle one empty.
    panel_api::PieceRows<S> rows(1);
    for (S s : items) {
        if (s == S::break_)
            rows.emplace_back();
        else
            rows.back().push_back(s);
    }
    return rows;
}

// The inverse of editor_rows: breaks go between rows and not after the last, so [A], [], [B]
// becomes A, break, break, B, and a lone empty row becomes an empty list.
std::vector<S> joined(const panel_api::PieceRows<S>& rows) {
    std::vector<S> out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) out.push_back(S::break_);
        out.insert(out.end(), rows[r].begin(), rows[r].end());
    }
    return out;
}

// A row that outlives its panel does nothing, as the lock fails. Some edits borrow their new value
// by reference, so change has to run them before it returns and must not keep them.
void edit(const Weak& weak, const std::function<void(SeekConfig&)>& change) {
    if (auto p = weak.lock()) p->change(change);
}

// A slider in whole pixels bound to one float of the record.
void px(panel_api::SectionBuilder& b, const Weak& weak, const char* id,
        std::vector<std::string> words, float lo, float hi, float value, float SeekConfig::*field) {
    auto* row = b.add(Kind::Slider, id, std::move(words));
    panel_api::slider(row, lo, hi, value,
                      [weak, field](float v) { edit(weak, [&](SeekConfig& c) { c.*field = v; }); });
}

// The pointer to member picks the switch that the row writes, so `value` must be read from that
// same field.
void flag(panel_api::SectionBuilder& b, const Weak& weak, const char* id,
          std::vector<std::string> words, bool value, bool SeekConfig::*field) {
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)), value, [weak, field](bool on) {
        edit(weak, [&](SeekConfig& c) { c.*field = on; });
    });
}

// The playhead's one choice over two switches: Off keeps the full switch,
// so Full or Line afterwards comes back with the width it had.
enum Playhead : int { full = 0, line = 1, off = 2 };

}  // namespace

// The record as it stands at the call supplies the values shown and decides which rows exist.
// Callbacks reach the panel again through `weak`; they must not capture `c` or `panel`, which are
// plain references that a kept row could outlive.
std::vector<panel_api::SettingSection> seek_kind_page(SeekStripPanel& panel,
                                                      const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(panel);
    const SeekConfig& c = panel.config();

    panel_api::SectionBuilder strip(search, "", "");
    if (auto* row = strip.add(Kind::Chips, "transport-pieces", {"pieces", "order", "layout"})) {
        row->editor = "seek-items";
        row->catalogue = panel_api::prepare_chips(seek_piece_table());
        // An edit comes back as codes, is turned into pieces, joined with breaks and passed to
        // set_items, not to edit, because set_items also drops repeated pieces.
        row->arrangement = panel_api::arrange_codes(editor_rows(c.items));
        row->set_arrangement = [weak](panel_api::ArrangeRows rows) {
            if (auto p = weak.lock()) p->set_items(joined(panel_api::arrange_pieces<S>(rows)));
        };
    }
    px(strip, weak, "seek-thickness", {"height", "thick"}, 1, 16, c.thickness,
       &SeekConfig::thickness);
    px(strip, weak, "seek-rounding", {"corner", "radius", "pill"}, 0, 8, c.rounding,
       &SeekConfig::rounding);
    // playhead is tested first because playhead_full can still be true while the playhead is off.
    // Going from Full to Off changes playhead alone; picking Line next sets playhead true and
    // playhead_full false.
    panel_api::choice(
        strip.add(Kind::Choice, "seek-playhead", {"cursor", "position", "marker"}),
        {{"seek-playhead-full", full}, {"seek-playhead-line", line}, {"seek-playhead-off", off}},
        !c.playhead       ? off
        : c.playhead_full ? full
                          : line,
        [weak](int v) {
            edit(weak, [v](SeekConfig& r) {
                r.playhead = v != off;
                if (v != off) r.playhead_full = v == full;
            });
        });
    if (c.playhead)
        px(strip, weak, "seek-playhead-width", {"width"}, 1, 8, c.playhead_width,
           &SeekConfig::playhead_width);
    // The width above serves Full and Line alike, but the height cap needs Full.
    if (c.playhead && c.playhead_full)
        px(strip, weak, "seek-playhead-max-height", {"height", "cap"}, 0, 100, c.playhead_max,
           &SeekConfig::playhead_max);
    // The list is flat, breaks included, so one search finds the piece in whichever row it sits.
    if (std::find(c.items.begin(), c.items.end(), S::ending) != c.items.end())
        panel_api::choice(
            strip.add(Kind::Choice, "seek-ending", {"remaining", "total", "countdown"}),
            {{"seek-ending-remaining", 0}, {"seek-ending-total", 1}}, c.show_total ? 1 : 0,
            [weak](int v) { edit(weak, [v](SeekConfig& r) { r.show_total = v == 1; }); });
    flag(strip, weak, "seek-scrobble-marker", {"scrobble", "last.fm"}, c.scrobble_marker,
         &SeekConfig::scrobble_marker);
    flag(strip, weak, "seek-bookmarks", {"chevrons", "jump"}, c.bookmarks, &SeekConfig::bookmarks);
    strip.into(out);

    panel_api::SectionBuilder live(search, "seek-section-live", "icons/radio-tower.svg");
    panel_api::choice(
        live.add(Kind::Choice, "seek-lead-in", {"buffer", "station", "dashed", "faint", "hidden"}),
        {{"seek-lead-in-dashed", int(LeadIn::dashed)},
         {"seek-lead-in-faint", int(LeadIn::faint)},
         {"seek-lead-in-hidden", int(LeadIn::hidden)}},
        int(c.live_lead_in), [weak](int v) {
            // A stray value is pulled into 0 to 2, so 5 is stored as 2. The LeadIn values offered
            // above must stay within that range, or picking one would store another.
            edit(weak, [v](SeekConfig& r) { r.live_lead_in = LeadIn(std::clamp(v, 0, 2)); });
        });
    if (c.live_lead_in == LeadIn::dashed)
        px(live, weak, "seek-dash-length", {"dash", "gap"}, 1, 24, c.live_dash_len,
           &SeekConfig::live_dash_len);
    // The sweep row stays for both dashed and faint, unlike the dash length, which needs dashed.
    if (c.live_lead_in != LeadIn::hidden)
        flag(live, weak, "seek-lead-in-sweep", {"gradient", "loading"}, c.live_sweep,
             &SeekConfig::live_sweep);
    live.into(out);
    return out;
}

}  // namespace zyv::panels::transport::seek
