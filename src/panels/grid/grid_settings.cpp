/*
 * Builds the settings rows of the album, genre and artist walls from each panel's live config. The
 * section functions read the config, fill a SectionBuilder with rows and their setters, and put
 * the result into a list; conditional rows are decided at that moment, so the sections have to be
 * built again after a switch changes. A setter reaches its panel through a QPointer and writes by
 * set_option or by one of the panel's own methods. Templates hold what the walls share, and
 * overloads by panel type hold the differences. art_dimming_section does without a panel and works
 * on values and callbacks.
 */
#include "panels/grid/grid_settings.h"

#include <QPointer>

#include <utility>

#include "i18n/messages.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/query_source.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/artist/artist_grid_panel.h"
#include "panels/grid/genre/genre_grid_panel.h"

namespace zyv::panels::grid {

using panel_api::SectionBuilder;
using panel_api::SettingChoice;
using panel_api::SettingRow;
using Kind = SettingRow::Kind;
using Words = std::vector<std::string>;

namespace {

/// The words a row is found by: the album and artist walls carry them, the
/// genre wall's own rows none.
template <class P>
Words words(Words w) {
    if constexpr (std::is_same_v<P, GenreGridPanel>)
        return {};
    else
        return w;
}

/// Writes one key of the live record and draws the wall again.
template <class P, class T>
auto writes(P& panel, T P::ConfigType::*key) {
    // The QPointer turns null when the panel is destroyed, so a row that outlives it does nothing
    // when used. v is generic because toggles hand over a bool and sliders a float; T(v) converts
    // it to the key's own type. With the gap key and 8, the record's gap becomes 8 by way of
    // set_option.
    return [self = QPointer<P>(&panel), key](auto v) {
        if (self) self->set_option([key, v](typename P::ConfigType& c) { c.*key = T(v); });
    };
}

// For switches that need nothing beyond the stored value; ones with a panel method of their own,
// such as follow_playing, call library::toggle directly with that method.
template <class P>
void toggle_row(SectionBuilder& s, P& panel, const char* id, Words keywords,
                bool P::ConfigType::*key, std::optional<std::string> description = {}) {
    library::toggle(s.add(Kind::Toggle, id, std::move(keywords), std::move(description)),
                    panel.config().*key, writes(panel, key));
}

/// `unit` as every settings row names it ("px", "%"): the row sets it
/// apart from the number itself.
template <class P>
void slider_row(SectionBuilder& s, P& panel, const char* id, Words keywords,
                float P::ConfigType::*key, float min, float max, const char* unit,
                std::optional<std::string> description = {}) {
    auto* row = s.add(Kind::Slider, id, std::move(keywords), std::move(description));
    library::slider(row, min, max, panel.config().*key, writes(panel, key));
    // add can give no row, so the unit is set only when there is one.
    if (row) row->unit = unit;
}

/// Icon buttons: each choice names its icon and carries no text.
void icon_choice(SettingRow* row, std::vector<std::pair<const char*, int>> icons, int value,
                 std::function<void(int)> set) {
    std::vector<SettingChoice> choices;
    for (const auto& [icon, v] : icons) choices.push_back({icon, "", v});
    library::choice_of(row, std::move(choices), value, std::move(set));
}

template <class P>
void align_row(SectionBuilder& s, P& panel, const char* id, Words keywords) {
    // The enum travels as an int through the choice row and is cast back in the setter, so each
    // button's number must be a TitleAlign value.
    icon_choice(s.add(Kind::Choice, id, std::move(keywords)),
                {{"icons/align-left.svg", int(core::TitleAlign::left)},
                 {"icons/align-center.svg", int(core::TitleAlign::center)},
                 {"icons/align-right.svg", int(core::TitleAlign::right)}},
                int(panel.config().label_align), [self = QPointer<P>(&panel)](int v) {
                    if (self)
                        self->set_option([v](auto& c) { c.label_align = core::TitleAlign(v); });
                });
}

template <class P>
void rail_rows(SectionBuilder& s, P& panel) {
    const auto& c = panel.config();
    toggle_row(s, panel, "grid-letter-rail", words<P>({"alphabet", "index", "jump"}),
               &P::ConfigType::letters);
    // Without the rail, its compact form and side are not offered; their stored values stay and
    // come back with it.
    if (!c.letters) return;
    toggle_row(s, panel, "letter-rail-compact", words<P>({"small", "narrow"}),
               &P::ConfigType::letters_compact);
    // The two buttons follow the scrolling direction; both store start/end.
    const bool v = c.vertical;
    // On a vertical wall start shows as the left panel, and on a horizontal one the same stored
    // start shows as the top, so switching the direction needs no change to letters_side.
    icon_choice(
        s.add(Kind::Choice, "letter-rail-side", words<P>({"left", "right", "top", "bottom"})),
        {{v ? "icons/panel-left.svg" : "icons/panel-top.svg", int(core::LetterSide::start)},
         {v ? "icons/panel-right.svg" : "icons/panel-bottom.svg", int(core::LetterSide::end)}},
        int(c.letters_side), [self = QPointer<P>(&panel)](int side) {
            if (self)
                self->set_option([side](auto& c) { c.letters_side = core::LetterSide(side); });
        });
}

/// "wall-tile-size", "wall-gap", "wall-rounding" of the artist and genre walls.
template <class P>
void wall_size_rows(SectionBuilder& s, P& panel) {
    // The ranges here and in the album wall's rows take in the built-in presets' values, whose
    // tile sizes run from 96 to 256 and gaps from 0 to 16; a narrower range would leave a preset
    // off the slider.
    slider_row(s, panel, "wall-tile-size", words<P>({"size"}), &P::ConfigType::tile, 96, 256,
               "px");
    slider_row(s, panel, "wall-gap", words<P>({"spacing"}), &P::ConfigType::gap, 0, 24, "px");
    slider_row(s, panel, "wall-rounding", words<P>({"corners", "radius"}), &P::ConfigType::rounding,
               0, 100, "%");
}

template <class P>
void search_section(std::vector<SettingSection>& out, P& panel,
                    const panel_kit::SettingsSearch& search) {
    QPointer<P> self(&panel);
    library::query_search_section(
        out, search, panel.config().search, panel.config().query_source,
        [self](bool on) {
            if (self) self->set_search_shown(on);
        },
        [self](core::QuerySource v) {
            if (self) self->set_query_source(v);
        },
        true);
}

// follow, resume and smooth are description ids, as the tracking rows have the same row ids on
// each wall; the other four are the row ids themselves. Swapping the two groups would compile,
// since all are plain strings.
struct KindTexts {
    const char* follow;
    const char* resume;
    const char* smooth;
    const char* dim_playing;
    const char* dim_amount;
    const char* desaturate;
    const char* always;
};

// Selected at compile time by panel type. The last branch takes each type that is neither album
// nor genre, so a fourth wall would get the artist's texts without an error.
template <class P>
KindTexts texts() {
    if constexpr (std::is_same_v<P, GridPanel>)
        return {"grid-follow-description",
                "grid-resume-description",
                "grid-smooth-description",
                "grid-dim-while-playing",
                "grid-dim-amount",
                "grid-desaturate",
                "grid-always"};
    else if constexpr (std::is_same_v<P, GenreGridPanel>)
        return {"genre-grid-follow-description",
                "genre-grid-resume-description",
                "genre-grid-smooth-description",
                "genre-grid-dim-while-playing",
                "wall-dim-amount",
                "genre-grid-desaturate",
                "wall-dim-always"};
    else
        return {"artist-grid-follow-description",
                "artist-grid-resume-description",
                "artist-grid-smooth-description",
                "artist-grid-dim-while-playing",
                "wall-dim-amount",
                "artist-grid-desaturate",
                "wall-dim-always"};
}

// Puts out two sections in a fixed order, tracking and then dimming. The first builder lives in
// its own block so it is finished before the second, also named s, starts.
template <class P>
void tracking_and_dimming(std::vector<SettingSection>& out, P& panel,
                          const panel_kit::SettingsSearch& search) {
    const auto& c = panel.config();
    const KindTexts t = texts<P>();
    QPointer<P> self(&panel);
    {
        SectionBuilder s(search, "tracking-title", "icons/locate-fixed.svg");
        library::toggle(s.add(Kind::Toggle, "tracking-follow", {}, t.follow), c.follow_playing,
                        [self](bool on) {
                            if (self) self->set_follow_playing(on);
                        });
        toggle_row(s, panel, "tracking-resume", {}, &P::ConfigType::resume_playing, t.resume);
        // Smoothness only matters while something follows or resumes.
        if (c.follow_playing || c.resume_playing)
            toggle_row(s, panel, "tracking-smooth", {}, &P::ConfigType::smooth_follow, t.smooth);
        s.into(out);
    }
    SectionBuilder s(search, "grid-section-dimming", "icons/contrast.svg");
    toggle_row(s, panel, t.dim_playing, words<P>({"dim", "fade"}), &P::ConfigType::dim_playing);
    // The amount depends on dimming alone, while the always row below appears for dimming or
    // desaturating. With only desaturating on, the amount is hidden and always is shown.
    if (c.dim_playing)
        slider_row(s, panel, t.dim_amount, words<P>({"brightness"}), &P::ConfigType::dim, 0, 100,
                   "%");
    toggle_row(s, panel, t.desaturate, words<P>({"grayscale", "color"}),
               &P::ConfigType::desaturate_playing);
    if (c.dim_playing || c.desaturate_playing)
        toggle_row(s, panel, t.always, words<P>({"idle", "nothing playing"}),
                   &P::ConfigType::dim_always);
    s.into(out);
}

// Used by the artist and genre walls; the album wall's behavior sections leave it out. The row id
// differs by wall, while the search words drop out for genre.
template <class P>
void picking_section(std::vector<SettingSection>& out, P& panel, const char* id,
                     const panel_kit::SettingsSearch& search) {
    SectionBuilder s(search, "wall-section-picking", "icons/funnel.svg");
    library::toggle(s.add(Kind::Toggle, id, words<P>({"click", "narrow", "filter"})),
                    panel.config().pick_filters, [self = QPointer<P>(&panel)](bool on) {
                        if (self) self->set_pick_filters(on);
                    });
    s.into(out);
}

template <class P>
std::vector<SettingSection> layout_page(P& panel, std::string_view name,
                                        const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    // Any other name gives an empty list rather than an error.
    if (name != "Layout") return out;
    SectionBuilder s(search, "", "");
    library::toggle(
        s.add(Kind::Toggle, "grid-vertical-layout", words<P>({"orientation", "column", "row"})),
        panel.config().vertical, [self = QPointer<P>(&panel)](bool on) {
            if (self) self->set_vertical(on);
        });
    s.into(out);
    return out;
}

}  // namespace

std::vector<SettingSection> wall_appearance_sections(GridPanel& panel,
                                                     const panel_kit::SettingsSearch& search) {
    using C = GridConfig;
    std::vector<SettingSection> out;
    const auto& c = panel.config();
    SectionBuilder s(search, "grid-section-tiles", "icons/layout-grid.svg");
    toggle_row(s, panel, "grid-show-titles", {"label", "caption"}, &C::labels);
    rail_rows(s, panel);
    // The alignment and the choice of title lines only appear while titles are on; hidden flags
    // keep their stored values.
    if (c.labels) {
        align_row(s, panel, "grid-title-alignment", {"left", "center", "right"});
        // Each pair ties a row id to the bool it writes, and the rows appear in this order. The
        // pairs have to share one type, so a key that isn't a bool of GridConfig can't be listed
        // here.
        for (const auto& [id, key] :
             {std::pair{"head-piece-artist", &C::label_artist},
              std::pair{"head-piece-genre", &C::label_genre},
              std::pair{"head-piece-year", &C::label_year},
              std::pair{"smart-playlist-sort-added", &C::label_added},
              std::pair{"metadata-field-last-played", &C::label_last_played},
              std::pair{"head-piece-time", &C::label_duration},
              std::pair{"head-piece-tracks", &C::label_tracks}})
            toggle_row(s, panel, id, {}, key);
    }
    slider_row(s, panel, "grid-tile-size", {"size"}, &C::tile, 96, 256, "px");
    slider_row(s, panel, "grid-gap", {"spacing"}, &C::gap, 0, 24, "px");
    slider_row(s, panel, "library-art-rounding", {}, &C::rounding, 0, 100, "%",
               "grid-art-rounding-description");
    s.into(out);
    return out;
}

std::vector<SettingSection> wall_appearance_sections(GenreGridPanel& panel,
                                                     const panel_kit::SettingsSearch& search) {
    using C = GenreGridConfig;
    std::vector<SettingSection> out;
    const auto& c = panel.config();
    SectionBuilder s(search, "grid-section-tiles", "icons/layout-grid.svg");
    // The row works with ints, so the face is cast on the way in and back in the setter; a new
    // TileFace value needs an entry here to be selectable.
    library::choice(s.add(Kind::Choice, "genre-grid-tile-face", {}),
                    {{"genre-face-mosaic", int(core::TileFace::mosaic)},
                     {"genre-face-tinted", int(core::TileFace::tinted)},
                     {"genre-face-gradient", int(core::TileFace::gradient)},
                     {"genre-face-color", int(core::TileFace::color)}},
                    int(c.face), [self = QPointer<GenreGridPanel>(&panel)](int v) {
                        if (self) self->set_option([v](C& c) { c.face = core::TileFace(v); });
                    });
    toggle_row(s, panel, "genre-grid-show-names", {}, &C::labels);
    if (c.labels) align_row(s, panel, "wall-name-alignment", {});
    toggle_row(s, panel, "wall-show-counts", {}, &C::counts);
    rail_rows(s, panel);
    wall_size_rows(s, panel);
    s.into(out);
    return out;
}

std::vector<SettingSection> wall_appearance_sections(ArtistGridPanel& panel,
                                                     const panel_kit::SettingsSearch& search) {
    using C = ArtistGridConfig;
    std::vector<SettingSection> out;
    const auto& c = panel.config();
    SectionBuilder s(search, "grid-section-tiles", "icons/layout-grid.svg");
    toggle_row(s, panel, "artist-grid-portraits", {"photo", "headshot", "cover"}, &C::portraits);
    toggle_row(s, panel, "artist-grid-show-names", {"label", "caption"}, &C::labels);
    if (c.labels) align_row(s, panel, "wall-name-alignment", {"left", "center", "right"});
    toggle_row(s, panel, "wall-show-counts", {"albums", "tracks", "number"}, &C::counts);
    rail_rows(s, panel);
    wall_size_rows(s, panel);
    s.into(out);
    return out;
}

std::vector<SettingSection> wall_behavior_sections(GridPanel& panel,
                                                   const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    search_section(out, panel, search);
    tracking_and_dimming(out, panel, search);
    return out;
}

std::vector<SettingSection> wall_behavior_sections(GenreGridPanel& panel,
                                                   const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    picking_section(out, panel, "genre-grid-pick-filters", search);
    search_section(out, panel, search);
    tracking_and_dimming(out, panel, search);
    return out;
}

std::vector<SettingSection> wall_behavior_sections(ArtistGridPanel& panel,
                                                   const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    // The grouping section doesn't know the panel: it gets the mode as a byte and a callback. The
    // enum is cast here, and set_group_mode takes the byte as it is.
    library::ArtistGridGrouping grouping;
    grouping.group_mode = std::uint8_t(panel.config().group);
    grouping.set_group_mode = [self = QPointer<ArtistGridPanel>(&panel)](std::uint8_t mode) {
        if (self) self->set_group_mode(mode);
    };
    // The section is optional; without one, the list starts with picking. It is moved, since g
    // isn't used afterwards.
    if (auto g = library::artist_grid_grouping_section(
            grouping, i18n::tr("artist-grid-section-grouping"), "icons/layers-2.svg", search))
        out.push_back(std::move(*g));
    picking_section(out, panel, "artist-grid-pick-filters", search);
    search_section(out, panel, search);
    tracking_and_dimming(out, panel, search);
    return out;
}

std::vector<SettingSection> wall_kind_page(GridPanel& panel, std::string_view name,
                                           const panel_kit::SettingsSearch& search) {
    return layout_page(panel, name, search);
}
std::vector<SettingSection> wall_kind_page(ArtistGridPanel& panel, std::string_view name,
                                           const panel_kit::SettingsSearch& search) {
    return layout_page(panel, name, search);
}
std::vector<SettingSection> wall_kind_page(GenreGridPanel& panel, std::string_view name,
                                           const panel_kit::SettingsSearch& search) {
    return layout_page(panel, name, search);
}

std::vector<KindPage> wall_kind_pages() {
    // "Layout" is the key that layout_page compares against; renaming it in one place only leaves
    // the page empty.
    return {{"Layout", "panel-page-layout", "icons/layout-grid.svg"}};
}

// The same three switches and amount as the walls' dimming section, but from given values and
// callbacks, so no wall panel is needed. It uses the album wall's row ids and adds descriptions of
// its own.
std::optional<SettingSection> art_dimming_section(const DimmingValues& v, std::string title_id,
                                                  std::string icon,
                                                  const panel_kit::SettingsSearch& search) {
    SectionBuilder s(search, std::move(title_id), std::move(icon));
    // Makes a switch's callback from a copy of sw.set, so the row doesn't depend on v after this
    // call. A switch without a callback still gets its row, but using it does nothing.
    const auto set = [](const library::PanelSwitch& sw) {
        return [set = sw.set](bool on) {
            if (set) set(on);
        };
    };
    library::toggle(s.add(Kind::Toggle, "grid-dim-while-playing", {}, "art-dim-while-playing"),
                    v.dim_playing.on, set(v.dim_playing));
    if (v.dim_playing.on) {
        auto* row = s.add(Kind::Slider, "grid-dim-amount", {"fade", "brightness"});
        library::slider(row, 0, 100, v.dim, [set = v.set_dim](float pct) {
            if (set) set(pct);
        });
        if (row) row->unit = "%";
    }
    library::toggle(s.add(Kind::Toggle, "grid-desaturate", {}, "art-desaturate"),
                    v.desaturate_playing.on, set(v.desaturate_playing));
    if (v.dim_playing.on || v.desaturate_playing.on)
        library::toggle(s.add(Kind::Toggle, "grid-always", {}, "art-always"), v.dim_always.on,
                        set(v.dim_always));
    // finish hands the section back as an optional for the caller to place, where the wall
    // sections go into a list with into.
    return s.finish();
}

}  // namespace zyv::panels::grid
