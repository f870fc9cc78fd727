/*
 * Builds the metadata panel's settings rows from its current configuration and wires each one to a
 * callback that writes the change back. The two overrides at the end hand the finished sections to
 * the settings window, one for the kind's page and one for the place before Opacity. Source,
 * display, cover and the field list go through the panel's own setters, while the other options
 * are changed inside edit_config. Values are read once, when a section is built; the callbacks
 * hold a QPointer and do nothing after the panel is destroyed.
 */
#include "panels/metadata/metadata_settings.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/store/live_settings.h"
#include "panels/library/shared/track_list_sections.h"
#include "panels/metadata/field_catalog.h"

namespace zyv::panels::metadata {

namespace {

using Kind = panel_api::SettingRow::Kind;

}  // namespace

// Merges the stored order with the catalogue in two passes: the first walks the configuration so
// its order is kept, the second appends what it leaves out, unticked. With a, b and c offered and
// shown = {c, x, c}, the result is c ticked, then a and b unticked; x is not offered and the
// second c is a duplicate.
std::vector<panel_api::ChecklistEntry> field_list_entries(const MetadataConfig& config) {
    const bool tempo = core::tempo_analysis();
    std::vector<MetadataField> offered;
    // The key is tested before the field is moved out. Dropping bpm here leaves config.shown as it
    // was, so its place in the order returns once tempo analysis is on.
    for (auto& f : metadata_field_catalog())
        if (f.key != "bpm" || tempo) offered.push_back(std::move(f));
    std::vector<panel_api::ChecklistEntry> out;
    for (const auto& key : config.shown) {
        auto it = std::find_if(offered.begin(), offered.end(),
                               [&key](const MetadataField& f) { return f.key == key; });
        const bool listed =
            std::any_of(out.begin(), out.end(), [&key](const auto& e) { return e.key == key; });
        if (it != offered.end() && !listed) out.push_back({key, it->label, true});
    }
    for (const auto& f : offered)
        if (std::find(config.shown.begin(), config.shown.end(), f.key) == config.shown.end())
            out.push_back({std::string(f.key), f.label, false});
    return out;
}

std::optional<panel_api::SettingSection> metadata_settings_section(
    MetadataPanel& panel, const panel_kit::SettingsSearch& search) {
    QPointer<MetadataPanel> self(&panel);
    const MetadataConfig& c = panel.config();
    // Turns a change to the configuration into the int callback a choice row takes. The inner
    // lambda captures change and v by reference, so it is valid only during the edit_config call.
    auto edit = [self](auto change) {
        return [self, change](int v) {
            if (self) self->edit_config([&](MetadataConfig& cfg) { change(cfg, v); });
        };
    };
    auto s = panel_api::SectionBuilder::titled(search, "", "");
    library::choice(s.add(Kind::Choice, "metadata-source", {"playing", "selected", "library"}),
                    {{"source-playing", int(MetadataSource::playing)},
                     {"source-selected", int(MetadataSource::selected)},
                     {"panel-title-library", int(MetadataSource::library)}},
                    int(c.source), [self](int v) {
                        if (self) self->set_source(MetadataSource(v));
                    });
    library::choice(s.add(Kind::Choice, "valign-row", {"top", "middle", "bottom", "vertical"}),
                    {{"valign-top", int(VAlign::top)},
                     {"valign-middle", int(VAlign::middle)},
                     {"valign-bottom", int(VAlign::bottom)}},
                    int(c.valign), edit([](MetadataConfig& cfg, int v) {
                        // Clamped before the cast, so an integer outside 0 to 2 never reaches the
                        // configuration: 5 is stored as 2.
                        cfg.valign = VAlign(std::clamp(v, 0, 2));
                    }));
    library::choice(s.add(Kind::Choice, "metadata-display", {"sheet", "table"}),
                    {{"metadata-display-sheet", int(MetadataDisplay::sheet)},
                     {"metadata-display-table", int(MetadataDisplay::table)}},
                    int(c.display), [self](int v) {
                        if (self) self->set_display(MetadataDisplay(v));
                    });
    // Only the row goes away for the table; the stored alignment is left alone and applies again
    // when the sheet returns.
    if (c.display == MetadataDisplay::sheet)
        // Icon choices: the label id names the icon, as the walls' rows do.
        library::choice_of(s.add(Kind::Choice, "align-row", {"left", "center", "right", "justify"}),
                           {{"icons/align-left.svg", "", int(Align::left)},
                            {"icons/align-center.svg", "", int(Align::center)},
                            {"icons/align-right.svg", "", int(Align::right)}},
                           int(c.align), edit([](MetadataConfig& cfg, int v) {
                               cfg.align = Align(std::clamp(v, 0, 2));
                           }));
    library::toggle(
        s.add(Kind::Toggle, "metadata-cover-background", {"cover", "art", "background"}), c.cover,
        [self](bool on) {
            if (self) self->set_cover(on);
        });
    if (c.cover) {
        auto* row = s.add(Kind::Slider, "metadata-cover-opacity", {"opacity", "fade"});
        // A stored NaN or infinity would give the slider no position, so it starts at 30. The
        // configuration itself is not changed until the slider moves.
        library::slider(row, 0, 100, std::isfinite(c.cover_opacity) ? c.cover_opacity : 30.0f,
                        [self](float pct) {
                            // This test has to come before the clamp, because std::clamp lets NaN
                            // through. Finite values are then limited and rounded to a whole
                            // percent: 42.6 is passed on as 43, and 130 as 100.
                            if (!self || !std::isfinite(pct)) return;
                            self->edit_config([&](MetadataConfig& cfg) {
                                set_cover_opacity(cfg, std::round(std::clamp(pct, 0.0f, 100.0f)));
                            });
                        });
        if (row) row->unit = "%";
    }
    library::toggle(s.add(Kind::Toggle, "metadata-hide-empty", {"empty", "blank", "n/a"}),
                    c.hide_empty, [self](bool on) {
                        if (self)
                            self->edit_config([&](MetadataConfig& cfg) { cfg.hide_empty = on; });
                    });
    // The row can be null, so its members are set only inside this test. The checklist is a
    // snapshot taken at build time, while both callbacks act on the live panel by field key, not
    // by position.
    if (auto* row = s.add(Kind::TrackColumns, "metadata-fields", {"fields", "tags"})) {
        row->checklist = field_list_entries(c);
        row->set_column = [self](const std::string& key, bool on) {
            if (self) self->set_field_shown(key, on);
        };
        row->move_entry = [self](const std::string& key, int step) {
            // Only the sign of the step counts, so -3 moves the entry by -1.
            if (self) self->move_field(key, step < 0 ? -1 : 1);
        };
    }
    return s.finish();
}

// The display mode is handed to the shared builder as table_display instead of being tested here.
// The two switches are passed as plain values with their own setters, so the builder needs no
// knowledge of this panel.
std::optional<panel_api::SettingSection> metadata_table_rows_section(
    MetadataPanel& panel, const panel_kit::SettingsSearch& search) {
    QPointer<MetadataPanel> self(&panel);
    const MetadataConfig& c = panel.config();
    library::MetadataRows rows;
    rows.table_display = c.display == MetadataDisplay::table;
    rows.stripes = c.stripes;
    rows.row_borders = c.row_borders;
    rows.set_stripes = [self](bool on) {
        if (self) self->edit_config([&](MetadataConfig& cfg) { cfg.stripes = on; });
    };
    rows.set_row_borders = [self](bool on) {
        if (self) self->edit_config([&](MetadataConfig& cfg) { cfg.row_borders = on; });
    };
    return library::metadata_rows_section(rows, search);
}

// The page name is ignored, so each name gives the same main section.
std::vector<panel_api::SettingSection> MetadataPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return panel_api::present_sections({metadata_settings_section(*this, search)});
}

std::vector<panel_api::SettingSection> MetadataPanel::before_opacity_sections(
    const panel_kit::SettingsSearch& search) {
    // The table's look stands with the panel's other looks, ahead of Opacity.
    return panel_api::present_sections({metadata_table_rows_section(*this, search)});
}

}  // namespace zyv::panels::metadata
