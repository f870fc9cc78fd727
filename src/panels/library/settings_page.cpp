/*
 * Turns a LibraryPanel's live values into the sections of its settings pages, and gives each
 * control a setter that writes back to the panel. Each build is one pass: a SectionBuilder takes
 * the rows the search admits, helpers such as toggle and slider fill in the current value and
 * setter, and into adds the result to the returned list. Nothing is cached, so rows that depend on
 * another setting follow its state at the time of the call. Setters hold a QPointer and do nothing
 * once the panel is destroyed.
 */
#include "panels/library/settings_page.h"

#include <algorithm>
#include <cmath>
#include <concepts>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/query_source.h"

namespace zyv::panels::library {

using columns::Headers;
using columns::LibraryConfig;
using Kind = SettingRow::Kind;

namespace {

// A setter of one field through the panel's settings edit.
// A member of the record or of a part it inherits (the heading art).
template <class Field, class Owner>
auto field_setter(LibraryPanel& panel, Field Owner::*member, bool rebuild_rows) {
    static_assert(std::derived_from<LibraryConfig, Owner>);
    QPointer<LibraryPanel> self(&panel);
    // The lambda is generic so that one setter serves toggles, which pass bool, and sliders, which
    // pass float. It owns copies of the guarded pointer and the member pointer, so it can outlive
    // this call.
    return [self, member, rebuild_rows](auto v) {
        if (!self) return;
        // The value is converted before the comparison, just as it is when stored. With an integer
        // field holding 14, a slider value of 14.3 becomes 14 and is dropped; compared unconverted
        // it would cause an edit that changes nothing.
        if (self->config().*member == Field(v)) return;
        self->edit_settings([&](LibraryConfig& c) { c.*member = Field(v); }, rebuild_rows);
    };
}

}  // namespace

// Walks the catalogue, not the shown set, so hidden columns are listed too, unchecked. A column
// skipped here stays in the panel's shown set; the list only stops offering it.
std::vector<ChecklistEntry> column_checklist(const LibraryPanel& panel) {
    std::vector<ChecklistEntry> out;
    const bool tempo = core::tempo_analysis(), acoustic = core::acoustic_analysis();
    for (const auto& c : columns::library_column_catalog()) {
        if ((c.key == "bpm" && !tempo) || (c.key == "similar" && !acoustic)) continue;
        out.push_back(
            {std::string(c.key), c.label, panel.shown_columns().count(std::string(c.key)) > 0});
    }
    return out;
}

std::vector<SettingSection> library_appearance_sections(LibraryPanel& panel,
                                                        const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    const auto& c = panel.config();
    // Every slider here starts from looks and every switch or choice from config. Both are read
    // only while building: the setters capture self, since a reference into the panel would dangle
    // if the panel went first.
    const auto& looks = panel.looks();
    QPointer<LibraryPanel> self(&panel);
    {
        SectionBuilder rows(search, "library-section-rows", "icons/rows-3.svg");
        // The bounds, 18 to 48 here, limit the slider's strip. kTypedUpTo4 lets a typed number go
        // past them, so the setter must cope with values outside the strip.
        slider(
            rows.add(Kind::Slider, "library-row-height", {"size", "tall", "dense"}), 18, 48,
            looks.row_height,
            [self](float v) {
                if (self) self->set_row_height(v);
            },
            0, panel_api::kTypedUpTo4);
        slider(
            rows.add(Kind::Slider, "library-row-spacing", {"gap", "padding"}), 0, 32,
            looks.row_spacing,
            [self](float v) {
                if (self) self->edit_looks([v](LibraryConfig& c) { c.row_spacing = v; }, true);
            },
            0, panel_api::kTypedUpTo4);
        toggle(rows.add(Kind::Toggle, "library-stripes", {"zebra", "alternate", "background"}),
               c.stripes, field_setter(panel, &LibraryConfig::stripes, false));
        toggle(rows.add(Kind::Toggle, "library-row-borders", {"lines", "divider", "separator"}),
               c.row_borders, field_setter(panel, &LibraryConfig::row_borders, false));
        rows.into(out);
    }
    // With headers off the whole section is left out. Switching them on doesn't alter a list
    // already returned; the page has to be built again to gain these rows.
    if (c.headers != Headers::off) {
        SectionBuilder heads(search, "library-headers", "icons/panel-top.svg");
        slider(
            heads.add(Kind::Slider, "library-line-height", {"header", "size", "tall"}), 18, 72,
            looks.head_height,
            [self](float v) {
                if (self) self->edit_looks([v](LibraryConfig& c) { c.head_height = v; }, false);
            },
            0, panel_api::kTypedUpTo4);
        slider(heads.add(Kind::Slider, "library-text-size", {"header", "font", "size"}), 8, 32,
               looks.head_text, field_setter(panel, &LibraryConfig::head_text, false), 0,
               panel_api::kTypedUpTo4);
        toggle(
            heads.add(Kind::Toggle, "library-flush-background", {"header", "fill", "background"}),
            c.header_flush, field_setter(panel, &LibraryConfig::header_flush, false));
        slider(
            heads.add(Kind::Slider, "library-gap-above", {"header", "spacing", "margin"}), 0, 24,
            looks.header_gap_above,
            [self](float v) {
                if (self)
                    self->edit_looks([v](LibraryConfig& c) { c.header_gap_above = v; }, false);
            },
            0, panel_api::kTypedUpTo4);
        slider(
            heads.add(Kind::Slider, "library-gap-below", {"header", "spacing", "margin"}), 0, 24,
            looks.header_gap_below,
            [self](float v) {
                if (self)
                    self->edit_looks([v](LibraryConfig& c) { c.header_gap_below = v; }, false);
            },
            0, panel_api::kTypedUpTo4);
        heads.into(out);
    }
    {
        SectionBuilder art(search, "head-piece-art", "icons/image.svg");
        toggle(art.add(Kind::Toggle, "head-piece-art", {}, "library-art-description"), c.header_art,
               field_setter(panel, &LibraryConfig::header_art, false));
        slider(
            art.add(Kind::Slider, "library-art-rounding", {"corner", "radius", "cover"}), 0, 24,
            looks.art_rounding,
            [self](float v) {
                if (self) self->set_art_rounding(v);
            },
            0, panel_api::kTypedUpTo4);
        // The option numbers are the enum's own values: int(c.art_side) marks the current one and
        // ArtSide(v) turns a pick back, so side-right sends 1 and stores ArtSide(1). Reordering
        // the enum without these numbers would save the wrong side; the same holds for GenreFace
        // below.
        choice(art.add(Kind::Choice, "library-art-position", {"side", "left", "right", "cover"}),
               {{"side-left", 0}, {"side-right", 1}}, int(c.art_side), [self](int v) {
                   if (self)
                       self->edit_settings(
                           [v](LibraryConfig& c) { c.art_side = columns::ArtSide(v); }, false);
               });
        slider(art.add(Kind::Slider, "library-art-margin", {"spacing", "padding", "cover"}), 0, 16,
               looks.art_margin, field_setter(panel, &LibraryConfig::art_margin, false), 0,
               panel_api::kTypedUpTo4);
        toggle(art.add(Kind::Toggle, "library-circular-portraits",
                       {"artist", "round", "circle", "photo"}),
               c.portrait_circle, field_setter(panel, &LibraryConfig::portrait_circle, false));
        choice(art.add(Kind::Choice, "library-genre-face",
                       {"genre", "tile", "mosaic", "gradient", "color"}),
               {{"genre-face-mosaic", 0},
                {"genre-face-tinted", 1},
                {"genre-face-gradient", 2},
                {"genre-face-color", 3}},
               int(c.genre_face), [self](int v) {
                   if (self)
                       self->edit_settings(
                           [v](LibraryConfig& c) { c.genre_face = columns::GenreFace(v); }, false);
               });
        art.into(out);
    }
    return out;
}

std::vector<SettingSection> library_behavior_sections(LibraryPanel& panel,
                                                      const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    const auto& c = panel.config();
    QPointer<LibraryPanel> self(&panel);
    query_search_section(
        out, search, c.search, c.query_source,
        [self](bool on) {
            if (self) self->set_search_shown(on);
        },
        [self](columns::QuerySource v) {
            if (self) self->set_query_source(v);
        });
    // Offered only while headers are on. Its setter passes true for rebuild_rows, the only
    // field_setter in this file that does, because grouping bears on the row list itself and not
    // only on how rows are painted.
    if (c.headers != Headers::off) {
        SectionBuilder s(search, "", "");
        toggle(
            s.add(Kind::Toggle, "library-group-search-results", {"search", "headers", "grouping"}),
            c.group_search_results,
            field_setter(panel, &LibraryConfig::group_search_results, true));
        s.into(out);
    }
    {
        SectionBuilder s(search, "tracking-title", "icons/locate-fixed.svg");
        toggle(s.add(Kind::Toggle, "tracking-follow", {}, "library-follow-description"),
               c.follow_playing, [self](bool on) {
                   if (self) self->set_follow_playing(on);
               });
        toggle(s.add(Kind::Toggle, "tracking-resume", {}, "library-resume-description"),
               c.resume_playing, field_setter(panel, &LibraryConfig::resume_playing, false));
        // Shown also while nothing follows or resumes, so the glide can be
        // chosen before either is switched on.
        toggle(s.add(Kind::Toggle, "tracking-smooth", {}, "library-smooth-description"),
               c.smooth_follow, field_setter(panel, &LibraryConfig::smooth_follow, false));
        s.into(out);
    }
    {
        SectionBuilder s(search, "", "");
        toggle(s.add(Kind::Toggle, "library-sort-on-click", {"sort", "column", "header", "click"}),
               c.sort_on_click, [self](bool on) {
                   // Written out instead of using field_setter because a change must also be
                   // announced. The early return keeps columns_changed quiet when nothing changed,
                   // and the edit comes before the signal so that directly connected slots read
                   // the new value.
                   if (!self || self->config().sort_on_click == on) return;
                   self->edit_settings([on](LibraryConfig& c) { c.sort_on_click = on; }, false);
                   // The header cells change their sort controls.
                   Q_EMIT self->columns_changed();
               });
        s.into(out);
    }
    return out;
}

std::vector<SettingSection> library_kind_page(LibraryPanel& panel, std::string_view name,
                                              const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    const auto& c = panel.config();
    QPointer<LibraryPanel> self(&panel);
    SectionBuilder s(search, "", "");
    // The name must equal the first string of the page's entry in library_kind_pages. If only one
    // of the two were renamed, the layout page would fall through to the else branch and show the
    // columns without any error.
    if (name == "Layout") {
        choice(s.add(Kind::Choice, "library-headers", {"off", "compact", "expanded"}),
               {{"headers-off", 0}, {"headers-compact", 1}, {"headers-expanded", 2}},
               int(c.headers), [self](int v) {
                   if (self) self->set_headers(Headers(v));
               });
        if (c.headers != Headers::off)
            choice(s.add(Kind::Choice, "library-group-by", {"album", "artist", "genre", "year"}),
                   {{"head-piece-album", 0},
                    {"head-piece-artist", 1},
                    {"head-piece-genre", 2},
                    {"head-piece-year", 3}},
                   int(c.group_by), [self](int v) {
                       if (self) self->set_group_by(columns::GroupBy(v));
                   });
        // The rows the panel draws now, not those its stored settings would
        // build: a line just added, or a row emptied, shows as it is.
        const auto& layout = panel.head_layout();
        if (c.headers == Headers::compact) {
            if (auto* row = s.add(Kind::HeadRow, "library-header-row", {"pieces", "order"})) {
                head_editor(*row, "library-head-compact", 1);
                row->lines = {layout.compact};
                // The editor hands back a list of lines even in this one-line mode. The first
                // becomes the compact header, and an empty list becomes an empty header, because
                // front() on an empty vector is undefined. So {{a, b}} passes on {a, b}, and {}
                // passes on {}.
                row->set_lines = [self](std::vector<std::vector<columns::HeadPiece>> lines) {
                    if (self)
                        self->set_compact_header(lines.empty() ? std::vector<columns::HeadPiece>{}
                                                               : lines.front());
                };
            }
        } else if (c.headers == Headers::expanded) {
            if (auto* row = s.add(Kind::HeadLines, "library-header-lines", {"pieces", "order"})) {
                head_editor(*row, "library-head-lines", 3);
                // The panel's line count is capped by the lines the layout holds, so begin() +
                // used can't run past the end. With three lines held, a count of 2 shows the first
                // two and a count of 4 shows three.
                const std::size_t used =
                    std::min<std::size_t>(panel.head_line_count(), layout.lines.size());
                row->lines.assign(layout.lines.begin(), layout.lines.begin() + used);
                // Bounds for the number of lines; the 3 repeats the limit given to head_editor
                // above, so change both together.
                row->min = 1;
                row->max = 3;
                row->set_lines = [self](std::vector<std::vector<columns::HeadPiece>> lines) {
                    if (self) self->set_header_lines(std::move(lines));
                };
            }
        }
    } else {
        if (auto* row = s.add(Kind::TrackColumns, "library-columns", {"fields", "table"})) {
            row->checklist = column_checklist(panel);
            // toggle_library_column flips a column instead of setting it, so the panel's state is
            // read at click time. For a shown column, a click asking for on compares true with
            // true and stops; one asking for off goes through and flips it.
            row->set_column = [self](const std::string& key, bool on) {
                // Only a change of state toggles: a stale click changes nothing.
                if (self && (self->shown_columns().count(key) > 0) != on)
                    self->toggle_library_column(key);
            };
            row->reset = [self] {
                if (self) self->reset_library_columns();
            };
        }
        toggle(s.add(Kind::Toggle, "library-column-headers", {"header", "titles"}),
               c.column_headers, [self](bool on) {
                   if (self) self->set_column_headers(on);
               });
        toggle(s.add(Kind::Toggle, "library-compact-plays", {"plays", "count"}), c.compact_plays,
               field_setter(panel, &LibraryConfig::compact_plays, false));
    }
    s.into(out);
    return out;
}

std::vector<KindPage> library_kind_pages() {
    return {{"Layout", "panel-page-layout", "icons/align-left.svg"},
            {"View", "panel-page-view", "icons/rows-3.svg"}};
}

// These members only forward to the free builders. They can't be const, because the builders take
// the panel by non-const reference.
std::vector<panel_api::SettingSection> LibraryPanel::appearance_sections(
    const panel_kit::SettingsSearch& search) {
    return library_appearance_sections(*this, search);
}
std::vector<panel_api::SettingSection> LibraryPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    return library_behavior_sections(*this, search);
}
std::vector<panel_api::SettingSection> LibraryPanel::kind_page(
    std::string_view name, const panel_kit::SettingsSearch& search) {
    return library_kind_page(*this, name, search);
}

}  // namespace zyv::panels::library
