/*
 * Builds the rows of the playlists panel's settings pages and ties each one back to the panel.
 * Values are read from looks() and config() when a page is built, while edits return through
 * setters that hold a QPointer and do nothing once the panel is gone. Rows is the shared
 * collector: it asks the search about each row and yields no section if none is left.
 * appearance_sections joins the shared list sections with the two built here; behavior_sections
 * and kind_page pass values and setters to shared builders.
 */
#include "panels/playlists/playlists_settings.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "panel_api/track_ui/track_columns.h"
#include "panels/library/setting_rows.h"
#include "panels/library/shared/track_list_sections.h"

namespace zyv::panels::playlists {

using panel_api::SettingRow;
using Kind = panel_api::SettingRow::Kind;

namespace {

// Fills one section, admitting each row the search lets through.
struct Rows {
    panel_kit::Section section;
    panel_api::SettingSection out;

    // Returns null when the search drops the row, so callers must test the result. The pointer
    // leads into out.rows, and the next add may move that vector's storage: finish one row before
    // adding another. A description_id replaces the description that row_texts found.
    SettingRow* add(Kind kind, const char* id, std::vector<std::string> keywords,
                    const char* description_id = nullptr) {
        auto texts = panel_kit::row_texts(section, id, keywords);
        if (!texts) return nullptr;
        SettingRow row = panel_api::new_setting_row(kind);
        row.id = id;
        row.label = texts->label;
        row.description =
            description_id ? std::optional(i18n::tr(description_id)) : texts->description;
        out.rows.push_back(std::move(row));
        return &out.rows.back();
    }
    // Moves the section out, so it is the last call on a Rows. A section without rows becomes
    // nullopt, which keeps a bare title off the page.
    std::optional<panel_api::SettingSection> done() {
        if (out.rows.empty()) return std::nullopt;
        return std::move(out);
    }
};

// A slider row whose typed value may go to four times the strip's span and
// reaches the panel unclamped: the panel clamps to the setting's own limits,
// which reach that far past the slider's ends.
void panel_slider(SettingRow* row, float min, float max, float value,
                  std::function<void(float)> set) {
    // Null means the search left the row out; taking it here lets callers pass the result of add
    // straight in.
    if (!row) return;
    row->min = min;
    row->max = max;
    row->value = value;
    row->entry_limit = panel_api::kTypedUpTo4;
    // Infinite and NaN input is dropped, the rest is rounded to a whole number: 17.6 reaches the
    // panel as 18.
    row->set = [set = std::move(set)](float v) {
        if (std::isfinite(v)) set(std::round(v));
    };
}

}  // namespace

std::optional<panel_api::SettingSection> playlists_settings_section(
    PlaylistsPanel& panel, const panel_kit::SettingsSearch& search) {
    QPointer<PlaylistsPanel> self(&panel);
    const auto& looks = panel.looks();
    const auto& c = panel.config();
    // The titled section carries the search and the translated title, against which add looks up
    // the texts of each row.
    Rows rows{panel_kit::titled_section(search, i18n::tr("library-headers")), {}};
    rows.out.title_id = "library-headers";
    rows.out.title = i18n::tr("library-headers");
    rows.out.icon = "icons/panel-top.svg";
    // Makes the setter for one size. The sliders differ just in the Size they name, and each edit
    // goes through set_size.
    const auto size = [self](PlaylistsPanel::Size s) {
        return [self, s](float v) {
            if (self) self->set_size(s, v);
        };
    };
    using S = PlaylistsPanel::Size;
    // The sliders show looks(), the values in use, while the toggles and piece rows of this
    // section read config().
    panel_slider(rows.add(Kind::Slider, "library-line-height", {"header", "size", "tall"},
                          "playlists-line-height-description"),
                 18, 72, looks.head_height, size(S::head_height));
    panel_slider(rows.add(Kind::Slider, "library-text-size", {"header", "font", "size"}), 8, 32,
                 looks.head_text, size(S::head_text));
    toggle(rows.add(Kind::Toggle, "library-flush-background", {"header", "fill", "background"}),
           c.header_flush, [self](bool on) {
               if (self) self->set_header_flush(on);
           });
    panel_slider(rows.add(Kind::Slider, "library-gap-above", {"header", "spacing", "margin"}), 0,
                 24, looks.header_gap_above, size(S::gap_above));
    panel_slider(rows.add(Kind::Slider, "library-gap-below", {"header", "spacing", "margin"}), 0,
                 24, looks.header_gap_below, size(S::gap_below));
    // Adds one editor row for a line of heading pieces. The row type holds a list of lines, but
    // here it is given a single one, so an edit hands back its first line, and an empty edit
    // stores an empty piece list.
    const auto lines = [&](const char* id, const char* description, PlaylistsPanel::Pieces which,
                           const std::vector<HeadPiece>& pieces, const char* editor) {
        SettingRow* row = rows.add(Kind::HeadRow, id, {"header", "pieces"}, description);
        if (!row) return;
        library::head_editor(*row, editor, 1);
        row->lines = {pieces};
        row->set_lines = [self, which](std::vector<std::vector<HeadPiece>> edited) {
            if (self)
                self->set_pieces(which, edited.empty() ? std::vector<HeadPiece>{} : edited.front());
        };
    };
    using P = PlaylistsPanel::Pieces;
    // Expanded headings have two lines, name and meta, each with its own pieces. Other modes get
    // the single compact row; appearance_sections does not ask for this section while headings are
    // off.
    if (c.headers == Headers::expanded) {
        lines("playlists-name-line", "playlists-name-line-description", P::name_line,
              taken_pieces(c.header_name_line, default_name_pieces()), "playlists-head-name");
        lines("playlists-meta-line", "playlists-meta-line-description", P::meta_line,
              taken_pieces(c.header_meta_line, default_meta_pieces()), "playlists-head-meta");
    } else {
        lines("library-header-row", nullptr, P::compact,
              taken_pieces(c.header_compact, default_compact_pieces()), "playlists-head-compact");
    }
    return rows.done();
}

std::optional<panel_api::SettingSection> playlists_art_section(
    PlaylistsPanel& panel, const panel_kit::SettingsSearch& search) {
    QPointer<PlaylistsPanel> self(&panel);
    const auto& looks = panel.looks();
    const auto& c = panel.config();
    Rows rows{panel_kit::titled_section(search, i18n::tr("head-piece-art")), {}};
    rows.out.title_id = "head-piece-art";
    rows.out.title = i18n::tr("head-piece-art");
    rows.out.icon = "icons/image.svg";
    toggle(rows.add(Kind::Toggle, "head-piece-art", {}, "playlists-art-description"), c.header_art,
           [self](bool on) {
               if (self) self->set_header_art(on);
           });
    panel_slider(rows.add(Kind::Slider, "library-art-rounding", {"corner", "radius", "cover"}), 0,
                 24, looks.art_rounding, [self](float v) {
                     if (self) self->set_size(PlaylistsPanel::Size::art_rounding, v);
                 });
    if (SettingRow* side =
            rows.add(Kind::Choice, "library-art-position", {"side", "left", "right", "cover"})) {
        // The number beside each choice is what the setter receives, so 0 and 1 must match the
        // ArtSide values: picking the right side sends 1, which becomes ArtSide(1), and
        // config().art_side is turned into a float the same way to mark the current choice.
        side->choices = {{"side-left", i18n::tr("side-left"), 0},
                         {"side-right", i18n::tr("side-right"), 1}};
        side->value = float(c.art_side);
        side->set = [self](float v) {
            if (self) self->set_art_side(ArtSide(int(v)));
        };
    }
    panel_slider(rows.add(Kind::Slider, "library-art-margin", {"spacing", "padding", "cover"}), 0,
                 16, looks.art_margin, [self](float v) {
                     if (self) self->set_size(PlaylistsPanel::Size::art_margin, v);
                 });
    return rows.done();
}

// The Appearance page's own sections: Rows, then Headers while the headings
// are on, then Art, each left out when the search keeps none of its rows.
std::vector<panel_api::SettingSection> PlaylistsPanel::appearance_sections(
    const panel_kit::SettingsSearch& search) {
    QPointer<PlaylistsPanel> self(this);
    library::PlaylistsAppearance values;
    values.row_height = looks().row_height;
    values.row_spacing = looks().row_spacing;
    values.stripes = stripes();
    values.row_borders = config().row_borders;
    values.compact_plays = config().compact_plays;
    // These two setters do their own finite test and rounding, as the rows come from the shared
    // builder and not from panel_slider.
    values.set_row_height = [self](float v) {
        if (self && std::isfinite(v)) self->set_size(Size::row_height, std::round(v));
    };
    values.set_row_spacing = [self](float v) {
        if (self && std::isfinite(v)) self->set_size(Size::row_spacing, std::round(v));
    };
    values.set_stripes = [self](bool on) {
        if (self) self->set_stripes(on);
    };
    values.set_row_borders = [self](bool on) {
        if (self) self->set_row_borders(on);
    };
    values.set_compact_plays = [self](bool on) {
        if (self) self->set_compact_plays(on);
    };
    // The shared builder supplies the first sections, and the panel's own are appended after them,
    // so the order of these calls is the order on the page.
    auto out = library::playlists_appearance_sections(values, search);
    if (config().headers != Headers::off)
        if (auto headers = playlists_settings_section(*this, search))
            out.push_back(std::move(*headers));
    if (auto art = playlists_art_section(*this, search)) out.push_back(std::move(*art));
    return out;
}

std::vector<panel_api::SettingSection> PlaylistsPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    QPointer<PlaylistsPanel> self(this);
    // Appends to out instead of returning a section. The search setter skips a value that is
    // already in force, so set_search runs just for a real change.
    library::query_search_section(
        out, search, config().search, config().query_source,
        [self](bool on) {
            if (self && self->config().search != on) self->set_search(on);
        },
        [self](QuerySource v) {
            if (self) self->set_query_source(v);
        },
        true);
    return out;
}

// The View page: which track columns show beside the title, and the headings.
std::vector<panel_api::SettingSection> PlaylistsPanel::kind_page(
    std::string_view name, const panel_kit::SettingsSearch& search) {
    // Other page names get an empty list, which adds nothing to the page.
    if (name != "View") return {};
    QPointer<PlaylistsPanel> self(this);
    library::TrackListColumns values;
    values.shown = config().columns;
    values.defaults = panel_api::playlists_track_columns();
    values.set_shown = [self](std::vector<std::string> keys) {
        if (!self) return;
        // The section hands the whole list; the panel takes one column at a time.
        for (const auto& c : panel_api::playlists_track_columns()) {
            // Compares the wanted and the current state of each known column and sends just the
            // differences. With name and artist shown and name and album wanted, artist is turned
            // off, album is turned on and name is left alone. The current list is read again for
            // each column, since set_column may change it. Keys outside the catalogue are passed
            // over.
            const auto has = [&](const std::vector<std::string>& v) {
                return std::find(v.begin(), v.end(), c.id) != v.end();
            };
            const bool on = has(keys);
            if (on != has(self->config().columns)) self->set_column(c.id, on);
        }
    };
    values.headings = config().headers;
    values.set_headings = [self](Headers h) {
        if (self) self->set_headers(h);
    };
    std::vector<panel_api::SettingSection> out;
    if (auto s = library::track_list_columns_section(library::TrackListCaller::playlists, values,
                                                     search))
        out.push_back(std::move(*s));
    return out;
}

}  // namespace zyv::panels::playlists
