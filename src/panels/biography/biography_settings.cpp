/*
 * Builds the panel's settings section from a snapshot of its config and routes each edit back to
 * the panel. The page call hands the panel to the section builder, which makes the followed-track
 * row, fills a content record with current values and setters, and joins the two sets of rows.
 * Shown values are read once per build; the setters reach the panel later, when a row is used.
 */
#include "panels/biography/biography_settings.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/messages.h"
#include "panels/library/shared/content_sections.h"

namespace zyv::panels::biography {

namespace {

using Kind = panel_api::SettingRow::Kind;

/// A switch of one field, flipped on the panel while it lives.
library::PanelSwitch flag(const QPointer<BiographyPanel>& self, const BiographyConfig& c,
                          bool BiographyConfig::*field) {
    // Since toggle() flips rather than assigns, the setter first compares with the config as it is
    // at that moment. Without this, a repeated "on" for an option already on would turn it off.
    return {c.*field, [self, field](bool on) {
                if (self && self->config().*field != on) self->toggle(field);
            }};
}

}  // namespace

std::optional<panel_api::SettingSection> biography_settings_section(
    BiographyPanel& panel, const panel_kit::SettingsSearch& search) {
    // The setters are kept in the rows and may run after the panel is destroyed; QPointer then
    // reads null and the edit is dropped.
    QPointer<BiographyPanel> self(&panel);
    // A reference into the panel, good only while building: the setters capture `self` instead.
    const BiographyConfig& c = panel.config();

    auto source = panel_api::SectionBuilder::titled(search, "", "");
    // Choice 1 is the selected track; every other number falls back to the playing one.
    panel_api::followed_track_row(source, c.source == TrackSource::selected ? 1 : 0, [self](int v) {
        if (self) self->set_source(v == 1 ? TrackSource::selected : TrackSource::playing);
    });

    library::BiographyContent v;
    v.name_source = c.name_source == ArtistNameSource::album_artist ? 1 : 0;
    v.set_name_source = [self](int n) {
        if (self)
            self->set_name_source(n == 1 ? ArtistNameSource::album_artist
                                         : ArtistNameSource::artist);
    };
    v.header_image = flag(self, c, &BiographyConfig::portrait);
    v.keep_aspect = flag(self, c, &BiographyConfig::header_aspect);
    v.fill_width = flag(self, c, &BiographyConfig::header_fill);
    v.header_blur = flag(self, c, &BiographyConfig::header_blur);
    // The input shows the stored height as a whole number.
    v.header_height = std::isfinite(c.header_height) ? std::round(c.header_height) : 0.0f;
    v.set_header_height = [self](float px) {
        if (self) self->set_header_height_px(px);
    };
    v.header_overlay = flag(self, c, &BiographyConfig::header_overlay);
    v.header_banner = flag(self, c, &BiographyConfig::header_banner);
    v.header_fanart = flag(self, c, &BiographyConfig::header_fanart);
    v.cycle = flag(self, c, &BiographyConfig::cycle);
    // Capped before narrowing, so a huge stored value cannot wrap to a negative int: 7200 shows as
    // 3600, and the config itself stays unchanged.
    v.cycle_interval.value = int(std::min<std::uint64_t>(c.cycle_secs, 3600));
    for (int secs : {5, 10, 20, 30, 60})
        v.cycle_interval.options.push_back(
            {"biography-seconds", i18n::tr("biography-seconds", {{"count", std::to_string(secs)}}),
             secs});
    v.cycle_interval.set = [self](int secs) {
        if (self) self->set_cycle_secs(std::uint64_t(secs));
    };
    v.background = flag(self, c, &BiographyConfig::background);
    v.background_opacity = std::isfinite(c.background_opacity) ? c.background_opacity : 40.0f;
    v.set_background_opacity = [self](float pct) {
        if (self) self->set_background_percent(pct);
    };
    v.profile = flag(self, c, &BiographyConfig::profile);
    v.flag = flag(self, c, &BiographyConfig::flag);
    v.stats = flag(self, c, &BiographyConfig::stats);
    v.tags = flag(self, c, &BiographyConfig::tags);
    v.top_tracks = flag(self, c, &BiographyConfig::top_tracks);
    v.top_tracks_count.value = int(std::min<std::uint64_t>(c.top_tracks_count, 1000));
    for (int n : {3, 5, 10}) v.top_tracks_count.options.push_back({"", std::to_string(n), n});
    v.top_tracks_count.set = [self](int n) {
        if (self) self->set_top_tracks_count(std::uint64_t(n));
    };
    v.similar_artists = flag(self, c, &BiographyConfig::similar);

    auto out = source.finish();
    auto content = library::biography_content_section(v, "", "", search);
    // The search may empty either half, so the result is none only when both are.
    if (!content) return out;
    if (!out) return content;
    // Content rows follow the followed-track row under the first section's heading; the content
    // section's own heading is dropped.
    for (auto& row : content->rows) out->rows.push_back(std::move(row));
    return out;
}

// The page name is ignored: every name gets the same section.
std::vector<panel_api::SettingSection> BiographyPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return panel_api::present_sections({biography_settings_section(*this, search)});
}

}  // namespace zyv::panels::biography
