#include "panels/playlists/playlists_settings.h"

#include <QPointer>

#include <cmath>

#include "i18n/messages.h"

namespace zyv::panels::playlists {

using panel_api::SettingRow;
using Kind = panel_api::SettingRow::Kind;

namespace {

// Fills one section, admitting each row the search lets through.
struct Rows {
    panel_kit::Section section;
    panel_api::SettingSection out;

    SettingRow* add(Kind kind, const char* id, std::vector<std::string> keywords,
                    const char* description_id = nullptr) {
        auto texts = panel_kit::row_texts(section, id, keywords);
        if (!texts) return nullptr;
        SettingRow row;
        row.kind = kind;
        row.id = id;
        row.label = texts->label;
        row.description =
            description_id ? std::optional(i18n::tr(description_id)) : texts->description;
        out.rows.push_back(std::move(row));
        return &out.rows.back();
    }
    std::optional<panel_api::SettingSection> done() {
        if (out.rows.empty()) return std::nullopt;
        return std::move(out);
    }
};

// A slider row whose typed value reaches the panel unclamped: the panel
// clamps to the setting's own limits, which reach past the slider's ends.
void panel_slider(SettingRow* row, float min, float max, float value,
                  std::function<void(float)> set) {
    if (!row) return;
    row->min = min;
    row->max = max;
    row->value = value;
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
    Rows rows{panel_kit::titled_section(search, i18n::tr("library-headers")), {}};
    rows.out.title_id = "library-headers";
    rows.out.title = i18n::tr("library-headers");
    const auto size = [self](PlaylistsPanel::Size s) {
        return [self, s](float v) {
            if (self) self->set_size(s, v);
        };
    };
    using S = PlaylistsPanel::Size;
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

std::vector<panel_api::SettingSection> PlaylistsPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    std::optional<panel_api::SettingSection> headers;
    if (config().headers != Headers::off) headers = playlists_settings_section(*this, search);
    return panel_api::present_sections({headers, playlists_art_section(*this, search)});
}

}  // namespace zyv::panels::playlists
