// The cover panel's popup menu and settings section.

#include <QPointer>

#include <cmath>

#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/options/option_submenu.h"
#include "panels/common/page_builder.h"
#include "panels/cover/cover_panel.h"
#include "panels/cover/cover_settings.h"

namespace zyv::panels::cover {

namespace {

// The arrow keys move either spin slider by a fortieth of its track.
constexpr float kSpinKeyStep = 0.025f;

// Values are counted along the list, so its order must match the numbers of DiscStyle: off 0, cd
// 1, vinyl 2. The popup menu casts the chosen value straight to that type.
std::vector<panel_api::MenuChoice> disc_style_choices() {
    std::vector<panel_api::MenuChoice> out;
    std::uint8_t v = 0;
    for (const char* id : {"cover-disc-off", "cover-disc-cd", "cover-disc-vinyl"})
        out.push_back({id, i18n::tr(id), "", v++});
    return out;
}

}  // namespace

QObject* CoverArtPanel::contextMenu() {
    auto menu = panel_api::panel_menu(*this, {}, panel_api::shown_window(*this));
    return new panel_api::MenuModel(std::move(menu), this);
}

// Puts the panel's own entries ahead of those passed in. The entries' callbacks can run after this
// call and even after the panel is gone, so they hold a QPointer, which turns null on destruction,
// and test it each time.
panel_api::Menu CoverArtPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    QPointer<CoverArtPanel> self(this);
    const QPointer<QObject> owner(this);
    panel_api::Menu own;
    // Builds one submenu from a list of choices and a getter and setter for the value. It captures
    // the surrounding locals by reference, which is fine only because it is called within this
    // function; the callbacks it creates copy what they need.
    auto submenu = [&](const char* id, std::vector<panel_api::MenuChoice> choices,
                       std::function<std::uint8_t(const CoverConfig&)> get,
                       std::function<void(CoverArtPanel&, std::uint8_t)> set) {
        // The getter reads the configuration each time it is asked, so the mark follows changes
        // made elsewhere. Without a panel it reports 0 and the setter does nothing.
        panel_api::ChoiceBinding binding{
            [self, get]() -> std::uint8_t { return self ? get(self->config()) : 0; },
            [self, set](std::uint8_t v) {
                if (self) set(*self, v);
            }};
        own.add(
            panel_api::option_submenu(id, owner, panel_api::choice_items(choices, owner, binding)));
    };
    // A value past the last choice is cut down to it before the cast, so 5 would select 1. The
    // limit has to grow with the choices, here and in the two submenus below.
    submenu(
        "source-track", panel_api::followed_track_choices(),
        [](const CoverConfig& c) { return std::uint8_t(c.source); },
        [](CoverArtPanel& p, std::uint8_t v) { p.set_source(TrackSource(std::min<int>(v, 1))); });
    submenu(
        "cover-artwork", panel_api::cover_artwork_choices(),
        [](const CoverConfig& c) { return std::uint8_t(c.art); },
        [](CoverArtPanel& p, std::uint8_t v) { p.set_artwork(ArtPick(std::min<int>(v, 3))); });
    submenu(
        "cover-disc-style", disc_style_choices(),
        [](const CoverConfig& c) { return std::uint8_t(c.disc_style); },
        [](CoverArtPanel& p, std::uint8_t v) { p.set_disc_style(DiscStyle(std::min<int>(v, 2))); });
    own.separator();
    panel_api::MenuEntry stretch;
    stretch.id = "cover-stretch-to-fill";
    // The entry's id is also its message key, so renaming one means renaming the other.
    stretch.label = i18n::tr(stretch.id);
    stretch.icon = "icons/maximize-2.svg";
    stretch.checked = [self] { return self && self->config().stretch; };
    stretch.action = [self] {
        if (self) self->toggle_stretch();
    };
    own.add(std::move(stretch));
    panel_api::MenuEntry spin;
    spin.id = "cover-spin-disc";
    spin.label = i18n::tr(spin.id);
    spin.icon = "icons/refresh-cw.svg";
    spin.checked = [self] { return self && self->config().spin; };
    // The value is flipped from what it is at the click, not from what it was when the menu was
    // built.
    spin.action = [self] {
        if (self) self->set_spin(!self->config().spin);
    };
    own.add(std::move(spin));
    // Added only when something follows, so the menu does not end in a separator.
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

// Builds the rows from the configuration as it is now. They are a copy, so later changes show only
// once the section is built again. Edits go back through the weak handle, which each callback
// locks first, and do nothing once the panel is gone.
std::optional<panel_api::SettingSection> cover_settings_section(
    CoverArtPanel& panel, const panel_kit::SettingsSearch& search) {
    using Kind = panel_api::SettingRow::Kind;
    const auto weak = weak_panel(panel);
    const CoverConfig& c = panel.config();
    panel_api::SectionBuilder b(search, "", "");
    panel_api::followed_track_row(b, int(c.source), [weak](int v) {
        if (auto p = weak.lock()) p->set_source(TrackSource(v));
    });
    // The numbers beside the ids are cast to ArtPick, so they must keep to its values; the clamp
    // holds anything else within 0 to 3.
    panel_api::choice(
        b.add(Kind::Choice, "cover-artwork", {"front", "disc", "back", "artist", "art"}),
        {{"cover-art-front", 0},
         {"cover-art-disc", 1},
         {"cover-art-back", 2},
         {"head-piece-artist", 3}},
        int(c.art), [weak](int v) {
            if (auto p = weak.lock()) p->set_artwork(ArtPick(std::clamp(v, 0, 3)));
        });
    // This row passes its choice as a float, so it is cut to a whole number and clamped to 0 to 2
    // before it becomes an Align.
    b.add(Kind::Align, "align-row", kAlignWords, float(int(c.align)), [weak](float v) {
        if (auto p = weak.lock())
            p->write([v](CoverConfig& r) { r.align = core::Align(std::clamp(int(v), 0, 2)); });
    });
    panel_api::toggle(b.add(Kind::Toggle, "cover-stretch", {"fit", "fill", "aspect", "ratio"}),
                      c.stretch, [weak](bool on) {
                          if (auto p = weak.lock())
                              p->write([on](CoverConfig& r) { r.stretch = on; });
                      });
    panel_api::choice(b.add(Kind::Choice, "cover-disc-style", {"cd", "vinyl", "label"}),
                      {{"cover-disc-off", 0}, {"cover-disc-cd", 1}, {"cover-disc-vinyl", 2}},
                      int(c.disc_style), [weak](int v) {
                          if (auto p = weak.lock())
                              p->set_disc_style(DiscStyle(std::clamp(v, 0, 2)));
                      });
    panel_api::toggle(b.add(Kind::Toggle, "cover-spin", {"rotate", "turntable"}), c.spin,
                      [weak](bool on) {
                          if (auto p = weak.lock()) p->set_spin(on);
                      });
    // Speed and ramp have rows only while the disc spins, so switching spin on needs a rebuilt
    // section before they appear.
    if (c.spin) {
        if (auto* row = b.add(Kind::Slider, "cover-spin-speed", {"rpm", "speed"})) {
            // A speed that is not finite would give the slider no usable position, so it starts at
            // the lower end. The range 1 to 60 belongs to the slider alone; the setter refuses
            // only values that are not finite.
            panel_api::slider(row, 1, 60, std::isfinite(c.spin_rpm) ? c.spin_rpm : 1,
                              [weak](float v) {
                                  if (auto p = weak.lock())
                                      p->write([v](CoverConfig& r) { set_spin_rpm(r, v); });
                              });
            // A value written by hand past the range still reads as it is.
            row->value = std::isfinite(c.spin_rpm) ? std::round(c.spin_rpm) : 0;
            row->unit = "rpm";
            // On a track from 1 to 60 this is 59 × 0.025, about 1.5 rpm for a key press.
            row->fine_step = kSpinKeyStep;
        }
        // Unlike the speed, the ramp may go down to 0, which is also where a value that is not
        // finite starts.
        if (auto* row = b.add(Kind::Slider, "cover-spin-ramp", {"ramp", "acceleration"})) {
            panel_api::slider(
                row, 0, 10, std::isfinite(c.spin_ramp) ? c.spin_ramp : 0,
                [weak](float v) {
                    if (auto p = weak.lock())
                        p->write([v](CoverConfig& r) { set_spin_ramp(r, v); });
                },
                1);
            row->unit = "s";
            row->tight_unit = true;
            // On the 0 to 10 track a key press moves 0.25 s.
            row->fine_step = kSpinKeyStep;
        }
    }
    return b.finish();
}

// The page name is not looked at: whichever page is asked for, the answer is the same section,
// built with the given search.
std::vector<panel_api::SettingSection> CoverArtPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return panel_api::present_sections({cover_settings_section(*this, search)});
}

}  // namespace zyv::panels::cover
