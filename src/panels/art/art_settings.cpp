// The album shelf's sections of its settings window: Layout, Search,
// Tracking and Dimming on the Behavior page, Covers on the Appearance page.
// Rows read the panel when built and write it through a weak handle; rows
// shown only under a condition follow the values of the last build.
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "panels/art/art_panel.h"
#include "panels/grid/grid_settings.h"
#include "panels/library/setting_rows.h"

namespace zyv::panels::art {

namespace {

using Kind = panel_api::SettingRow::Kind;
using panel_api::SectionBuilder;
using Words = std::vector<std::string>;
using panel_api::SettingRow;

// The key is a member pointer, so one setter serves any bool of `ArtConfig`. Handle and key are
// captured by value; a call after the panel is destroyed finds `self` null and writes nothing.
auto writes(ArtPanel& panel, bool ArtConfig::*key) {
    return [self = QPointer<ArtPanel>(&panel), key](bool on) {
        if (self) self->set_option([key, on](ArtConfig& c) { c.*key = on; });
    };
}

// The switch shows the value as it stood at build time. Its later changes travel only through the
// setter from `writes`, never back through the reference taken here.
void toggle_row(SectionBuilder& s, ArtPanel& panel, const char* id, Words words,
                bool ArtConfig::*key, std::optional<std::string> description = {}) {
    library::toggle(s.add(Kind::Toggle, id, std::move(words), std::move(description)),
                    panel.config().*key, writes(panel, key));
}

// Whole units: every Covers slider stores whole numbers.
void slider_row(SectionBuilder& s, ArtPanel& panel, const char* id, Words words,
                float ArtConfig::*key, float min, float max, const char* unit,
                std::optional<std::string> description = {}) {
    auto* row = s.add(Kind::Slider, id, std::move(words), std::move(description));
    // The finite test must precede the clamp: NaN compares false with both bounds and would pass
    // through into the config, and an infinity is dropped rather than pinned to an end. Since
    // callers give whole bounds, rounding after the clamp cannot leave the range: with -85 to 85,
    // 84.6 becomes 85 and 90 becomes 85.
    library::slider(row, min, max, panel.config().*key,
                    [self = QPointer<ArtPanel>(&panel), key, min, max](float v) {
                        if (!self || !std::isfinite(v)) return;
                        const float whole = std::round(std::clamp(v, min, max));
                        self->set_option([key, whole](ArtConfig& c) { c.*key = whole; });
                    });
    // `add` may yield no row, so the pointer is tested before it is written through.
    if (row) row->unit = unit;
}

void icon_choice(SettingRow* row, std::vector<std::pair<const char*, int>> icons, int value,
                 std::function<void(int)> set) {
    std::vector<panel_api::SettingChoice> choices;
    for (const auto& [icon, v] : icons) choices.push_back({icon, "", v});
    library::choice_of(row, std::move(choices), value, std::move(set));
}

}  // namespace

std::vector<panel_api::SettingSection> ArtPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    // `c` is a reference good for this build only. The callbacks below run later, so they capture
    // `self` or plain values, never `c` or a bare `this`.
    const ArtConfig& c = config();
    QPointer<ArtPanel> self(this);
    {
        SectionBuilder s(search, "art-layout-section", "icons/columns-2.svg");
        toggle_row(s, *this, "art-vertical-layout", {"orientation", "column", "row"},
                   &ArtConfig::vertical);
        s.into(out);
    }
    library::query_search_section(
        out, search, c.search, c.query_source,
        [self](bool on) {
            if (self) self->set_search_shown(on);
        },
        [self](QuerySource v) {
            if (self) self->set_query_source(v);
        },
        true);
    {
        SectionBuilder s(search, "tracking-title", "icons/locate-fixed.svg");
        // Follow is written through the panel's own method and not through `set_option`, which is
        // why this row is not a `toggle_row` like the next one.
        library::toggle(s.add(Kind::Toggle, "tracking-follow", {}, "art-follow-description"),
                        c.follow_playing, [self](bool on) {
                            if (self) self->set_follow_playing(on);
                        });
        toggle_row(s, *this, "tracking-resume", {}, &ArtConfig::resume_playing,
                   "art-resume-description");
        // Either switch is enough to bring the row in: with follow off and resume on it is still
        // built. With both off only the row goes; the stored smooth value stays as it was.
        if (c.follow_playing || c.resume_playing)
            toggle_row(s, *this, "tracking-smooth", {}, &ArtConfig::smooth_follow,
                       "art-smooth-description");
        s.into(out);
    }
    grid::DimmingValues dim;
    dim.dim_playing = {c.dim_playing, writes(*this, &ArtConfig::dim_playing)};
    dim.dim = c.dim;
    // Same rule as the Covers sliders: a value that is not finite is ignored, the rest is held to
    // 0 to 100 and rounded, so 33.4 is stored as 33 and 120 as 100.
    dim.set_dim = [self](float pct) {
        if (self && std::isfinite(pct))
            self->set_option(
                [pct](ArtConfig& r) { r.dim = std::round(std::clamp(pct, 0.f, 100.f)); });
    };
    dim.desaturate_playing = {c.desaturate_playing, writes(*this, &ArtConfig::desaturate_playing)};
    dim.dim_always = {c.dim_always, writes(*this, &ArtConfig::dim_always)};
    // The shared builder returns an optional, so the section is added only when there is one.
    if (auto section =
            grid::art_dimming_section(dim, "grid-section-dimming", "icons/contrast.svg", search))
        out.push_back(std::move(*section));
    return out;
}

std::vector<panel_api::SettingSection> ArtPanel::appearance_sections(
    const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const ArtConfig& c = config();
    QPointer<ArtPanel> self(this);
    SectionBuilder s(search, "art-covers-section", "icons/image.svg");
    toggle_row(s, *this, "art-perspective", {"3d", "tilt", "flat"}, &ArtConfig::perspective);
    // The angle matters only to turned covers, so the row exists only in perspective. Zero lies
    // inside the range, and a negative value turns the covers the other way.
    if (c.perspective)
        slider_row(s, *this, "art-tilt", {"angle", "turn", "degrees"}, &ArtConfig::tilt, -85, 85,
                   "°");
    toggle_row(s, *this, "art-fill-panel", {"stretch", "edge", "clip"}, &ArtConfig::fill);
    // Spacing is the gap from the centred cover to its neighbour, stride the gap between covers
    // further out. Both are percentages of the cover's side.
    slider_row(s, *this, "art-spacing", {"gap", "shelf", "distance"}, &ArtConfig::spacing, 20, 140,
               "%");
    slider_row(s, *this, "art-stride", {"step", "gap", "shelf"}, &ArtConfig::stride, 5, 100, "%");
    // The stored value is the light that the far covers keep, so it works opposite to a fade
    // strength: 100 leaves them fully lit and 0 lets them go black.
    slider_row(s, *this, "art-recede", {"depth", "fade", "distance"}, &ArtConfig::recede, 0, 100,
               "%");
    // Written out by hand because `visible` is a small integer and `slider_row` takes only float
    // keys. The clamp comes before the narrowing to eight bits: 300 becomes 16, where a direct
    // cast would wrap to 44.
    if (auto* row = s.add(Kind::Slider, "art-visible", {"count", "shelf", "neighbors"})) {
        library::slider(row, 1, 16, float(c.visible), [self](float v) {
            if (!self || !std::isfinite(v)) return;
            const auto n = std::uint8_t(std::clamp(std::lround(v), 1L, 16L));
            self->set_option([n](ArtConfig& r) { r.visible = n; });
        });
        row->unit = "";
    }
    // The choice numbers are cast straight to and from `DiscStyle`, so they must keep matching its
    // enumerators. The clamp stops any other number from becoming a style.
    library::choice(s.add(Kind::Choice, "art-disc-style", {"cd", "vinyl", "disc"}),
                    {{"cover-disc-off", 0}, {"cover-disc-cd", 1}, {"cover-disc-vinyl", 2}},
                    int(c.disc_style), [self](int v) {
                        if (self)
                            self->set_option([v](ArtConfig& r) {
                                r.disc_style = DiscStyle(std::clamp(v, 0, 2));
                            });
                    });
    // Rounding is offered only for flat covers without a disc; turning on perspective or a disc
    // hides the row and keeps its value.
    if (c.disc_style == DiscStyle::off && !c.perspective)
        slider_row(s, *this, "library-art-rounding", {}, &ArtConfig::rounding, 0, 100, "%",
                   "grid-art-rounding-description");
    toggle_row(s, *this, "art-reflections", {"mirror", "floor"}, &ArtConfig::reflection);
    toggle_row(s, *this, "art-shadows", {"drop shadow"}, &ArtConfig::shadow);
    toggle_row(s, *this, "art-glow", {"highlight", "bloom"}, &ArtConfig::glow);
    library::choice(
        s.add(Kind::Choice, "art-label-position", {"caption", "title", "name"}),
        {{"valign-top", 0}, {"valign-middle", 1}, {"valign-bottom", 2}, {"arrange-hidden", 3}},
        int(c.label), [self](int v) {
            if (self)
                self->set_option([v](ArtConfig& r) { r.label = LabelPos(std::clamp(v, 0, 3)); });
        });
    toggle_row(s, *this, "art-letter-rail", {"alphabet", "index", "jump"}, &ArtConfig::letters);
    if (c.letters) {
        toggle_row(s, *this, "letter-rail-compact", {"small", "narrow"},
                   &ArtConfig::letters_compact);
        // Only the icons depend on the orientation. The values stay 0 and 1, so a rail on the left
        // of a vertical shelf moves to the top when the shelf is laid out as a row, with no change
        // to the stored side.
        icon_choice(s.add(Kind::Choice, "letter-rail-side", {"left", "right", "top", "bottom"}),
                    {{c.vertical ? "icons/panel-left.svg" : "icons/panel-top.svg", 0},
                     {c.vertical ? "icons/panel-right.svg" : "icons/panel-bottom.svg", 1}},
                    int(c.letters_side), [self](int v) {
                        if (self)
                            self->set_option([v](ArtConfig& r) {
                                r.letters_side = LetterSide(std::clamp(v, 0, 1));
                            });
                    });
    }
    s.into(out);
    return out;
}

}  // namespace zyv::panels::art
