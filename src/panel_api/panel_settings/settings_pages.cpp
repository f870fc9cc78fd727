/*
 * Turns a panel's options into rows of settings and turns edits of those rows back into changes of
 * the panel. settings_page_body picks a builder by page number; the builder reads the chrome and
 * traits, adds rows through a SectionBuilder and gives them closures that run on a later edit. The
 * closures hold the panel weakly, but the window record and host as plain pointers or references,
 * so those two must outlive the rows. Split flags, size texts and swatches live in the window
 * record: fill_from_panel loads them, and sync_swatches refreshes the swatches when the palette
 * moves.
 */
#include "panel_api/panel_settings/settings_pages.h"

#include <algorithm>
#include <cmath>

#include "core/panel/panel_look.h"
#include "core/panel/slider_look.h"
#include "core/store/live_settings.h"
#include "design/oklch.h"
#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/theme_edits.h"
#include "panel_api/panel_settings/window_parts.h"

namespace zyv::panel_api {

namespace {

using Kind = SettingRow::Kind;
using Weak = std::weak_ptr<PanelView>;

// One update of the panel's chrome; nothing once the panel is gone.
void update_panel(const Weak& weak, const std::function<void(core::PanelChrome&)>& change) {
    // The lock also keeps the panel alive until the change has been applied.
    if (auto panel = weak.lock()) panel->update_chrome(change);
}

// Edits a copy of the theme inside one chrome update, so a setter touches just its own field and
// keeps whatever else the theme holds at that moment, not what it held when the row was built.
void update_theme(const Weak& weak, const std::function<void(core::PanelTheme&)>& change) {
    update_panel(weak, [&](core::PanelChrome& c) {
        core::PanelTheme theme = c.theme;
        change(theme);
        c.theme = std::move(theme);  // replaced whole
    });
}

SectionButton reset_button(std::string id, bool enabled, std::function<void()> press) {
    return {std::move(id), i18n::tr("panel-reset"), "icons/refresh-cw.svg", enabled,
            std::move(press)};
}

// Builds one four-sided frame row. `split` refers to a flag in the window record, not to a local,
// because the row's closures write it after this function has returned.
void sides_row(SectionBuilder& b, const char* id, std::vector<std::string> words, FrameKnob knob,
               float max, bool& split, const core::PanelTheme& theme, const Weak& weak,
               PanelSettingsHost* host) {
    auto* row = b.add(Kind::Sides, id, std::move(words));
    if (!row) return;
    // An unset knob shows the frame defaults, which the panel is drawn with.
    const core::Sides s = knob_sides(theme, knob, core::frame_defaults());
    // The order top, right, bottom, left is also what the `side` index of set_side has to follow.
    row->sides = {s.top, s.right, s.bottom, s.left};
    row->split = split;
    row->min = 0;
    row->max = max;
    row->entry_limit = kTypedUpTo4;
    row->unit = "px";
    // Typed values may go past the strip's `max`, up to kTypedUpTo4 times it, so the clamp uses
    // `top` and not `max`.
    row->set_side = [weak, knob, top = kTypedUpTo4 * max](int side, float v) {
        // Infinities and NaN are dropped here, since clamp would let a NaN through into the theme.
        if (!std::isfinite(v)) return;
        // Whole pixels, never negative: 7.6 becomes 8 and -3 becomes 0.
        const float value = std::clamp(std::round(v), 0.0f, top);
        update_theme(weak, [&](core::PanelTheme& t) {
            set_frame_side(t, knob, side, value, core::frame_defaults());
        });
    };
    // A pointer is captured because capturing the reference parameter by copy would copy the bool,
    // and the window's flag would never change.
    bool* flag = &split;
    row->set_split = [weak, knob, flag, host](bool on) {
        *flag = on;
        // Splitting alone leaves the theme as it is; going back to one value has to bring the four
        // sides together, which link_frame_knob does.
        if (!on)
            update_theme(weak, [&](core::PanelTheme& t) {
                link_frame_knob(t, knob, core::frame_defaults());
            });
        // The flag is not part of the panel's chrome, so switching it on changes nothing in the
        // panel and the window has to be asked to redraw.
        host->redraw();
    };
    // The reset is offered just while the theme overrides this knob; an unset `reset` means there
    // is nothing to undo.
    if (knob_overridden(theme, knob))
        row->reset = [weak, knob] {
            update_theme(weak, [&](core::PanelTheme& t) { reset_frame_knob(t, knob); });
        };
}

// A slider of an optional theme number: the inherited value while unset, a
// reset while set.
void value_row(SectionBuilder& b, const char* id, std::vector<std::string> words,
               std::optional<float> core::PanelTheme::*field, float inherited, float max,
               const core::PanelTheme& theme, const Weak& weak, float entry_limit = 1) {
    auto* row = b.add(Kind::Slider, id, std::move(words));
    if (!row) return;
    // `own` is the optional itself and not its value: whether it is set decides both the number
    // shown and whether a reset exists.
    const auto& own = theme.*field;
    slider(
        row, 0, max, own.value_or(inherited),
        [weak, field](float v) { update_theme(weak, [&](core::PanelTheme& t) { t.*field = v; }); },
        0, entry_limit);
    row->unit = "px";
    if (own)
        row->reset = [weak, field] {
            // Clears the override instead of writing the inherited number, so the panel goes on
            // following that number when it changes.
            update_theme(weak, [&](core::PanelTheme& t) { (t.*field).reset(); });
        };
}

void opacity_section(std::vector<SettingSection>& out, PageEnv& env, const core::PanelTheme& theme,
                     const Weak& weak) {
    SectionBuilder b(env.search, "panel-section-opacity", "icons/eye.svg");
    toggle(b.add(Kind::Toggle, "panel-own-opacity",
                 {"transparency", "translucent", "backdrop", "override"}),
           theme.surface_opacity.has_value(), [weak](bool on) {
               // Switching on copies the opacity in force, so the slider starts from the present
               // look; switching off drops the value, and the slider row below goes with it.
               update_theme(weak, [&](core::PanelTheme& t) {
                   if (on)
                       t.surface_opacity = design::surface_opacity();
                   else
                       t.surface_opacity.reset();
               });
           });
    if (theme.surface_opacity) {
        auto* row = b.add(Kind::Slider, "panel-surface-opacity",
                          {"transparency", "translucent", "backdrop"});
        // The opacity itself on the strip, read and typed in whole percent,
        // kept to a thousandth so that the fine steps of 2.5 % land exactly.
        slider(
            row, 0, 1, *theme.surface_opacity,
            [weak](float v) {
                update_theme(weak, [&](core::PanelTheme& t) { t.surface_opacity = v; });
            },
            3);
        // The row can be null when the search leaves it out, hence the check before its fields are
        // set.
        if (row) {
            row->unit = "%";
            row->percent_of_one = true;
            row->fine_step = 0.025f;
        }
    }
    b.into(out);
}

void frame_section(std::vector<SettingSection>& out, PageEnv& env, const core::PanelTheme& theme,
                   const Weak& weak) {
    SectionBuilder b(env.search, "panel-section-frame", "icons/square-dashed.svg");
    auto& w = env.window;
    sides_row(b, "panel-margin", {"spacing", "gap", "outside", "sides"}, FrameKnob::margin, 24,
              w.margin_split, theme, weak, &env.host);
    sides_row(b, "panel-padding", {"spacing", "inset", "inside", "sides"}, FrameKnob::padding, 24,
              w.padding_split, theme, weak, &env.host);
    // The inherited value comes from the frame defaults, and kTypedUpTo4 lets a typed rounding
    // exceed the strip's 24 px as the side rows allow.
    value_row(b, "panel-rounding", {"corner radius", "rounded"}, &core::PanelTheme::rounding,
              core::frame_defaults().rounding, 24, theme, weak, kTypedUpTo4);
    sides_row(b, "panel-border", {"outline", "stroke", "edge", "sides"}, FrameKnob::border, 6,
              w.border_split, theme, weak, &env.host);
    b.button(reset_button("frame-reset", true, [weak] {
        update_theme(weak, [](core::PanelTheme& t) { reset_frame(t); });
    }));
    b.into(out);
}

void font_section(std::vector<SettingSection>& out, PageEnv& env, const core::PanelTheme& theme,
                  const Weak& weak) {
    SectionBuilder b(env.search, "panel-section-font", "icons/align-left.svg");
    if (auto* row = b.add(Kind::Font, "panel-font", {"typeface", "family", "text"})) {
        row->text = theme.font.value_or("");
        // An empty family stands for "no own font": it clears the override, and the row then shows
        // an empty text again.
        row->set_text = [weak](const std::string& family) {
            update_theme(weak, [&](core::PanelTheme& t) {
                if (family.empty())
                    t.font.reset();
                else
                    t.font = family;
            });
        };
    }
    if (auto* row = b.add(Kind::Slider, "panel-font-size", {"text size", "scale", "zoom"})) {
        // The theme keeps a factor while the row works in percent: a stored 1.25 shows as 125, and
        // 90 is written back as 0.9. Rounding hides the float residue of the product, and an unset
        // scale reads as 100.
        slider(row, 75, 150, theme.font_scale ? std::round(*theme.font_scale * 100) : 100,
               [weak](float v) {
                   update_theme(weak, [&](core::PanelTheme& t) { t.font_scale = v / 100; });
               });
        row->unit = "%";
        if (theme.font_scale)
            row->reset = [weak] {
                update_theme(weak, [](core::PanelTheme& t) { t.font_scale.reset(); });
            };
    }
    // Enabled as soon as either the font or its size is overridden, since the press clears both.
    b.button(reset_button("font-reset", theme.font || theme.font_scale, [weak] {
        update_theme(weak, [](core::PanelTheme& t) {
            t.font.reset();
            t.font_scale.reset();
        });
    }));
    b.into(out);
}

void slider_section(std::vector<SettingSection>& out, PageEnv& env, const core::PanelTheme& theme,
                    const Weak& weak) {
    SectionBuilder b(env.search, "panel-section-slider", "icons/sliders-horizontal.svg");
    // The look that applies where the theme sets nothing; both rows below fall back to it.
    const core::SliderLook look = core::slider_look();
    value_row(b, "panel-slider-rounding", {"corner radius", "rounded", "volume", "square"},
              &core::PanelTheme::slider_rounding, look.rounding, 6, theme, weak);
    auto* knob = b.add(Kind::Toggle, "panel-slider-knob", {"handle", "thumb", "volume", "drag"});
    // A switch writes an explicit value even when it equals the inherited one, so from then on the
    // panel no longer follows the shared look until it is reset.
    toggle(knob, theme.slider_knob.value_or(look.knob), [weak](bool on) {
        update_theme(weak, [&](core::PanelTheme& t) { t.slider_knob = on; });
    });
    if (knob && theme.slider_knob)
        knob->reset = [weak] {
            update_theme(weak, [](core::PanelTheme& t) { t.slider_knob.reset(); });
        };
    b.button(reset_button("slider-reset", theme.slider_rounding || theme.slider_knob, [weak] {
        update_theme(weak, [](core::PanelTheme& t) {
            t.slider_rounding.reset();
            t.slider_knob.reset();
        });
    }));
    b.into(out);
}

void colours_section(std::vector<SettingSection>& out, PageEnv& env) {
    SectionBuilder b(env.search, "panel-section-colors", "icons/palette.svg");
    b.add(Kind::Colors, "panel-section-colors",
          {"palette", "accent", "swatch", "role", "override", "link", "inverse"});
    PanelSettingsWindow* w = &env.window;
    PanelSettingsHost* host = &env.host;
    b.button({"colors-inverse", i18n::tr("panel-inverse"), "icons/contrast.svg", true,
              [w, host] { invert_panel_colours(*w, *host); }});
    // palette_in_force is called at the press and not while the row is built, so the button
    // applies the palette of that moment.
    b.button({"colors-song", i18n::tr("panel-apply-song-theme"), "icons/disc-3.svg",
              design::art_theming(),
              [w, host] { apply_palette_overrides(*w, palette_in_force(), *host); }});
    b.button(reset_button("colors-reset", true, [w, host] { clear_panel_colours(*w, *host); }));
    b.into(out);
}

// The swatches of tokens without a fixed override follow a palette that moved.
void sync_swatches(PanelSettingsWindow& w, const core::PanelTheme& theme) {
    const design::Palette now = palette_in_force();
    if (w.palette_seen) {
        bool same = true;
        for (const auto& t : design::color_tokens()) {
            const design::Color a = t.get(now), b = t.get(*w.palette_seen);
            same = same && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        }
        if (same) return;
    }
    // Remembered before the swatches are updated, so the next build with the same palette returns
    // early.
    w.palette_seen = now;
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < std::min(w.swatches.size(), tokens.size()); ++i) {
        const auto name = tokens[i].name;
        // An override that links to another token is not fixed, because its colour moves with the
        // palette; an override with a colour of its own keeps its swatch.
        const bool fixed =
            theme.colors.contains(std::string(name)) && !core::override_link_target(theme, name);
        if (fixed) continue;
        w.swatches[i] = core::resolve_panel_color(theme, name, now).value_or(tokens[i].get(now));
    }
}

std::vector<SettingSection> appearance_page(PageEnv& env) {
    const core::PanelTheme theme = env.panel->chrome().value_or(core::PanelChrome{}).theme;
    sync_swatches(env.window, theme);
    const SettingsTraits traits = env.panel->settings_traits();
    // The kind's own sections are collected here but placed after the shared frame, font and
    // slider sections, just ahead of the colours.
    auto own = env.panel->appearance_sections(env.search);
    const Weak weak = env.panel;
    std::vector<SettingSection> out = env.panel->before_opacity_sections(env.search);
    opacity_section(out, env, theme, weak);
    frame_section(out, env, theme, weak);
    if (traits.font) font_section(out, env, theme, weak);
    if (traits.slider) slider_section(out, env, theme, weak);
    for (auto& s : own) out.push_back(std::move(s));
    colours_section(out, env);
    return out;
}

// `index` picks the text in the window record and `field` the chrome limit it edits; the two must
// name the same limit, in the order fill_from_panel uses.
void size_row(SectionBuilder& b, const char* id, std::vector<std::string> words, std::size_t index,
              std::optional<float> core::PanelChrome::*field, PanelSettingsWindow* w,
              const Weak& weak, bool set, PanelSettingsHost* host) {
    auto* row = b.add(Kind::Text, id, std::move(words));
    if (!row) return;
    // Shows the typed text kept in the record and not the limit itself, so the field can differ
    // from what the panel stores.
    row->text = w->size_texts[index];
    row->unit = "px";
    row->set_text = [w, weak, index, field, host](const std::string& typed) {
        // The previous text goes in along with the typed one, and the edit decides both the text
        // to keep and the limit.
        const SizeFieldEdit edit = size_field_edit(typed, w->size_texts[index]);
        w->size_texts[index] = edit.text;
        // A refused edit leaves the panel's limit untouched, though the field still takes the text
        // the edit returned.
        if (!edit.refused) update_panel(weak, [&](core::PanelChrome& c) { c.*field = edit.limit; });
        host->redraw();
    };
    if (set)
        row->reset = [w, weak, index, field] {
            // Text and limit are cleared together; clearing just the limit would leave the old
            // number standing in the field.
            w->size_texts[index].clear();
            update_panel(weak, [&](core::PanelChrome& c) { (c.*field).reset(); });
        };
}

std::vector<SettingSection> behavior_page(PageEnv& env) {
    const core::PanelChrome chrome = env.panel->chrome().value_or(core::PanelChrome{});
    auto own = env.panel->behavior_sections(env.search);
    const SettingsTraits traits = env.panel->settings_traits();
    const Weak weak = env.panel;
    std::vector<SettingSection> out;
    {
        SectionBuilder b(env.search, "panel-section-placement", "icons/move.svg");
        toggle(b.add(Kind::Toggle, "panel-locked", {"lock", "pin", "fixed", "drag", "dock"}),
               chrome.locked, [weak](bool on) {
                   update_panel(weak, [&](core::PanelChrome& c) { c.locked = on; });
               });
        toggle(b.add(Kind::Toggle, "panel-drag-anchor",
                     {"drag", "move", "window", "decorations", "titlebar"}),
               chrome.anchor, [weak](bool on) {
                   update_panel(weak, [&](core::PanelChrome& c) { c.anchor = on; });
               });
        if (traits.slot_controls)
            toggle(b.add(Kind::Toggle, "panel-slot-controls",
                         {"slot", "corner", "buttons", "swap", "remove"}),
                   !chrome.hide_controls, [weak](bool on) {
                       // The row asks whether controls are shown while the chrome stores whether
                       // they are hidden, so the value is negated both when read and when written.
                       update_panel(weak, [&](core::PanelChrome& c) { c.hide_controls = !on; });
                   });
        b.into(out);
    }
    {
        SectionBuilder b(env.search, "panel-section-size", "icons/maximize-2.svg");
        PanelSettingsWindow* w = &env.window;
        size_row(b, "panel-min-width", {"size", "limit", "narrow", "floor"}, 0,
                 &core::PanelChrome::min_width, w, weak, chrome.min_width.has_value(), &env.host);
        // The width limits, then the height limits; the fields keep their
        // own order (min width, min height, max width, max height).
        size_row(b, "panel-max-width", {"size", "limit", "wide", "cap"}, 2,
                 &core::PanelChrome::max_width, w, weak, chrome.max_width.has_value(), &env.host);
        size_row(b, "panel-min-height", {"size", "limit", "short", "floor"}, 1,
                 &core::PanelChrome::min_height, w, weak, chrome.min_height.has_value(), &env.host);
        size_row(b, "panel-max-height", {"size", "limit", "tall", "cap"}, 3,
                 &core::PanelChrome::max_height, w, weak, chrome.max_height.has_value(), &env.host);
        b.into(out);
    }
    for (auto& s : own) out.push_back(std::move(s));
    return out;
}

}  // namespace

// Returned by reference to a single static, so an assignment to one of its members replaces that
// part for the pages built afterwards.
PanelSettingsParts& panel_settings_parts() {
    static PanelSettingsParts parts{[](PageEnv& env) { return panel_shader_page(env); },
                                    panel_presets_block};
    return parts;
}

std::vector<PageEntry> page_entries(const SettingsTraits& traits) {
    std::vector<PageEntry> out{
        {i18n::tr("panel-page-appearance"), "icons/palette.svg", kAppearancePage},
        {i18n::tr("panel-page-behavior"), "icons/sliders-horizontal.svg", kBehaviorPage}};
    if (traits.shader_page)
        out.push_back({i18n::tr("panel-page-shader"), "icons/blend.svg", kShaderPage});
    // Kind pages are numbered from kFirstKindPage even when the Shader entry is absent, so their
    // ids do not shift with that trait.
    unsigned id = kFirstKindPage;
    // A page without a label id shows its name untranslated.
    for (const auto& p : traits.pages)
        out.push_back({p.label_id.empty() ? p.name : i18n::tr(p.label_id), p.icon, id++});
    return out;
}

unsigned clamp_page(unsigned page, const SettingsTraits& traits) {
    // Must come before the min below: with kind pages present the hidden Shader id is smaller than
    // `last` and would pass through.
    if (!traits.shader_page && page == kShaderPage) return kAppearancePage;
    // With two kind pages the last id is 3 + 2 - 1 = 4, so a stored 7 shows page 4; with neither
    // kind pages nor a Shader page, it shows Behavior.
    const unsigned last = traits.pages.empty() ? (traits.shader_page ? kShaderPage : kBehaviorPage)
                                               : kFirstKindPage + unsigned(traits.pages.size()) - 1;
    return std::min(page, last);
}

std::vector<SettingSection> settings_page_body(PageEnv& env, unsigned page) {
    switch (page) {
        case kAppearancePage: return appearance_page(env);
        case kBehaviorPage: return behavior_page(env);
        case kShaderPage: {
            auto& parts = panel_settings_parts();
            // Both the kind's trait and an installed builder are needed; calling an empty
            // std::function would throw.
            if (!env.panel->settings_traits().shader_page || !parts.shader_page) return {};
            return parts.shader_page(env);
        }
        default: break;
    }
    // Held in a local, so the reference to the page's name stays valid through the calls below.
    const auto pages = env.panel->settings_traits().pages;
    // The lower bound is tested first because the subtraction is unsigned and would wrap to a huge
    // index.
    if (page < kFirstKindPage || page - kFirstKindPage >= pages.size()) return {};
    const std::string& name = pages[page - kFirstKindPage].name;
    // The builder that receives the whole environment is asked first; the plain one, given just
    // the name and the search, serves when it returns nothing.
    if (auto own = env.panel->kind_page_in(name, env)) return std::move(*own);
    return env.panel->kind_page(name, env.search);
}

design::Palette palette_in_force() {
    // The default DrawContext names no panel; callers lay a panel's overrides on top through
    // resolve_panel_color.
    return design::current_palette(design::DrawContext{});
}

void fill_from_panel(PanelSettingsWindow& w, const core::PanelChrome& chrome) {
    // Min width, min height, max width, max height: size_row reaches these by index 0 to 3, so the
    // order is fixed.
    w.size_texts = {size_field_text(chrome.min_width), size_field_text(chrome.min_height),
                    size_field_text(chrome.max_width), size_field_text(chrome.max_height)};
    const core::Frame defaults = core::frame_defaults();
    // The flags are worked out from the sides as stored, with defaults filled in for an unset
    // knob.
    w.margin_split = sides_split(knob_sides(chrome.theme, FrameKnob::margin, defaults));
    w.padding_split = sides_split(knob_sides(chrome.theme, FrameKnob::padding, defaults));
    w.border_split = sides_split(knob_sides(chrome.theme, FrameKnob::border, defaults));
    const design::Palette now = palette_in_force();
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < std::min(w.swatches.size(), tokens.size()); ++i)
        w.swatches[i] = core::resolve_panel_color(chrome.theme, tokens[i].name, now)
                            .value_or(tokens[i].get(now));
    // Marks the swatches as up to date, so sync_swatches leaves them alone until the palette
    // changes.
    w.palette_seen = now;
}

void link_colour(PanelSettingsWindow& w, std::size_t token, const std::string& target,
                 PanelSettingsHost& host) {
    const auto& tokens = design::color_tokens();
    // A token index out of range returns before the panel or the swatches are touched.
    if (token >= tokens.size()) return;
    if (auto panel = w.panel.lock()) {
        panel->update_chrome([&](core::PanelChrome& c) {
            core::PanelTheme t = c.theme;
            core::set_override_text(t, tokens[token].name, target);
            c.theme = std::move(t);
        });
    }
    // The swatch is set here because the palette itself has not moved, so sync_swatches would
    // return early and leave the old colour. A target that matches no token name leaves the swatch
    // as it was.
    const design::Palette now = palette_in_force();
    for (const auto& t : tokens)
        if (t.name == target) w.swatches[token] = t.get(now);
    host.redraw();
}

void invert_panel_colours(PanelSettingsWindow& w, PanelSettingsHost& host) {
    design::Palette effective = palette_in_force();
    if (auto panel = w.panel.lock()) {
        const core::PanelTheme theme = panel->chrome().theme;
        // A separate copy, because the loop writes into `effective`: links resolved against it
        // could pick up tokens already replaced.
        const design::Palette now = effective;
        for (const auto& t : design::color_tokens())
            if (auto c = core::resolve_panel_color(theme, t.name, now)) t.set(effective, *c);
    }
    // derive_palette takes the overrides into account since they were merged first; with the panel
    // gone, it works from the palette in force alone.
    apply_palette_overrides(w, design::derive_palette(effective), host);
}

void clear_panel_colours(PanelSettingsWindow& w, PanelSettingsHost& host) {
    if (auto panel = w.panel.lock())
        panel->update_chrome([](core::PanelChrome& c) {
            core::PanelTheme t = c.theme;
            // Drops fixed colours and links alike, while the theme's other fields stay.
            t.colors.clear();
            c.theme = std::move(t);
        });
    // With no overrides left, each swatch is the palette's own colour, so nothing needs resolving
    // against the theme.
    const design::Palette now = palette_in_force();
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i) w.swatches[i] = tokens[i].get(now);
    host.redraw();
}

}  // namespace zyv::panel_api
