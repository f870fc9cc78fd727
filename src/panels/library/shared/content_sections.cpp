/*
 * Builds settings sections from plain value structs, so it needs no knowledge of the panels that
 * call it. Values are copied into rows, and setters are copied into the rows' callbacks, which
 * lets a section outlive the struct it came from. Which biography rows appear depends on the
 * switches in the same struct, so the caller has to build the section again after a switch
 * changes. Both builders return none when the search leaves no row.
 */
#include "panels/library/shared/content_sections.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zyv::panels::library {

using Kind = SettingRow::Kind;

namespace {

// The setter is tested before the call because invoking an empty std::function throws; a panel may
// leave a setter out and the switch then does nothing.
void panel_switch(SettingRow* row, const PanelSwitch& s) {
    toggle(row, s.on, [set = s.set](bool on) {
        if (set) set(on);
    });
}

// Picking the value the row was built with is dropped. The comparison is with that copy, not with
// the panel's live value.
void panel_pick(SettingRow* row, const PanelPick& p) {
    choice_of(row, p.options, p.value, [set = p.set, current = p.value](int v) {
        if (set && v != current) set(v);
    });
}

// The header height's field text: the height rounded to a whole number
// (halves away from zero), 0 for no number, saturating at the ends of a
// 64-bit integer, in plain digits.
std::string whole_number_text(float value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // NaN must leave first: it fails both range tests below and would reach the integer cast,
    // which is undefined for it.
    if (std::isnan(value)) return "0";
    const double rounded = std::round(double(value));
    // The largest 64-bit integer has no exact double, so this literal becomes 2^63, one past the
    // range; >= therefore stops each value the cast couldn't hold. In range, 2.5 gives "3" and
    // -0.4 gives "0", as the cast drops the sign of negative zero.
    if (rounded >= 9223372036854775807.0) return std::to_string(Limits::max());
    if (rounded <= -9223372036854775808.0) return std::to_string(Limits::min());
    return std::to_string(std::int64_t(rounded));
}

}  // namespace

std::optional<SettingSection> artist_grid_grouping_section(
    const ArtistGridGrouping& values, std::string title, std::string icon,
    const panel_kit::SettingsSearch& search) {
    auto s = SectionBuilder::titled(search, std::move(title), std::move(icon));
    choice(
        s.add(Kind::Choice, "artist-grid-group-mode", {"album artist", "track artist", "credited"}),
        {{"filter-field-album-artist", 0}, {"artist-grid-track-artist", 1}}, int(values.group_mode),
        [set = values.set_group_mode, current = values.group_mode](int v) {
            if (set && std::uint8_t(v) != current) set(std::uint8_t(v));
        });
    return s.finish();
}

std::optional<SettingSection> biography_content_section(const BiographyContent& v,
                                                        std::string title, std::string icon,
                                                        const panel_kit::SettingsSearch& search) {
    auto s = SectionBuilder::titled(search, std::move(title), std::move(icon));
    choice(s.add(Kind::Choice, "biography-name-source", {"artist", "album artist"}),
           {{"head-piece-artist", 0}, {"filter-field-album-artist", 1}}, v.name_source,
           [set = v.set_name_source, current = v.name_source](int n) {
               if (set && n != current) set(n);
           });
    panel_switch(s.add(Kind::Toggle, "biography-header-image", {}), v.header_image);
    panel_switch(s.add(Kind::Toggle, "biography-keep-aspect", {}), v.keep_aspect);
    if (v.keep_aspect.on)
        panel_switch(s.add(Kind::Toggle, "biography-fill-width", {}), v.fill_width);
    if (!v.keep_aspect.on)
        panel_switch(s.add(Kind::Toggle, "biography-header-blur", {}), v.header_blur);
    // The height is left out only when aspect and fill width are both on. With aspect off the row
    // shows even if fill_width is still on, although that switch itself is then hidden.
    if (!v.keep_aspect.on || !v.fill_width.on) {
        if (auto* row = s.add(Kind::Number, "biography-header-height", {"size", "px"})) {
            row->value = v.header_height;
            row->text = whole_number_text(v.header_height);
            row->unit = "px";
            // Infinite and NaN input is dropped here, but zero and negative heights pass on to the
            // panel's setter.
            row->set = [set = v.set_header_height](float px) {
                if (set && std::isfinite(px)) set(px);
            };
        }
    }
    panel_switch(s.add(Kind::Toggle, "biography-header-overlay", {}), v.header_overlay);
    panel_switch(s.add(Kind::Toggle, "biography-header-banner", {}), v.header_banner);
    panel_switch(s.add(Kind::Toggle, "biography-header-fanart", {}), v.header_fanart);
    panel_switch(s.add(Kind::Toggle, "biography-cycle", {}), v.cycle);
    if (v.cycle.on)
        panel_pick(s.add(Kind::Choice, "biography-cycle-interval", {"seconds", "timer"}),
                   v.cycle_interval);
    panel_switch(s.add(Kind::Toggle, "biography-background", {}), v.background);
    if (v.background.on) {
        auto* row = s.add(Kind::Slider, "biography-background-opacity", {"fade", "dim"});
        slider(row, 0, 100, v.background_opacity, [set = v.set_background_opacity](float pct) {
            if (set) set(pct);
        });
        // slider accepts the null row of a search miss, but this direct access needs its own test.
        if (row) row->unit = "%";
    }
    panel_switch(s.add(Kind::Toggle, "biography-profile", {}), v.profile);
    if (v.profile.on) panel_switch(s.add(Kind::Toggle, "biography-flag", {}), v.flag);
    panel_switch(s.add(Kind::Toggle, "biography-stats", {}), v.stats);
    panel_switch(s.add(Kind::Toggle, "biography-tags", {}), v.tags);
    panel_switch(s.add(Kind::Toggle, "biography-top-tracks", {}), v.top_tracks);
    if (v.top_tracks.on)
        panel_pick(s.add(Kind::Choice, "biography-top-tracks-count", {"count", "how many"}),
                   v.top_tracks_count);
    panel_switch(s.add(Kind::Toggle, "biography-similar-artists", {}), v.similar_artists);
    return s.finish();
}

}  // namespace zyv::panels::library
