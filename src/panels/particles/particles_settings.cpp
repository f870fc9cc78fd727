// The particles panel's own pages (Emitters, Forces, Scene), the Playback
// section of its Behavior page and its emitter cards. Rows are read live
// from the panel and write back through a weak handle; shown values are
// kept to each control's range, stored ones are not changed until a
// control moves. UI thread.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/palette.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panel_api/signals/signals_host.h"
#include "panels/common/page_builder.h"
#include "panels/library/shared/grid_and_particles.h"
#include "panels/particles/particles_panel.h"

namespace zyv::panels::particles {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<ParticlesPanel>;
using Config = ParticlesConfig;

/// An angle turned into 0..360.
float turn(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360;
    return r;
}

// Every slider of these pages moves a fortieth of its track per arrow key.
constexpr float kKeyStep = 0.025f;

// A slider over [lo, hi] showing the value kept to it, its readout and
// number field with `places` decimals; moving it writes through `write`.
panel_api::SettingRow* slide(Builder& b, const char* id, std::vector<std::string> words, float lo,
                             float hi, float value, const char* unit,
                             std::function<void(float)> write, int places = 0) {
    auto* row = b.add(Kind::Slider, id, std::move(words));
    panel_api::slider(
        row, lo, hi, std::clamp(value, lo, hi),
        [lo, hi, write](float v) {
            if (std::isfinite(v)) write(std::clamp(v, lo, hi));
        },
        places);
    if (row) {
        row->unit = unit;
        row->fine_step = kKeyStep;
    }
    return row;
}

// A fraction 0..2 (or 0..1) shown and typed in per cent.
panel_api::SettingRow* percent(Builder& b, const char* id, std::vector<std::string> words, float hi,
                               float value, std::function<void(float)> write) {
    auto* row = b.add(Kind::Slider, id, std::move(words));
    panel_api::slider(row, 0, hi * 100, std::round(std::clamp(value, 0.0f, hi) * 100),
                      [hi, write](float v) {
                          if (std::isfinite(v)) write(std::clamp(v / 100, 0.0f, hi));
                      });
    if (row) {
        row->unit = "%";
        row->fine_step = kKeyStep;
    }
    return row;
}

// The route of `target`: the last one on it, as the host applies them.
template <class Routes>
auto* route_of(Routes& routes, const std::string& target) {
    for (auto r = routes.rbegin(); r != routes.rend(); ++r)
        if (r->target == target) return &*r;
    return decltype(&*routes.rbegin())(nullptr);
}

// The panel's route editor, while the panel is there.
template <class Act>
void with_editor(const Weak& weak, Act act) {
    if (auto p = weak.lock())
        if (auto* editor = p->route_editor()) act(*editor);
}

// Makes a slider bindable to `target`: its menu is the route editor's, as
// on every routable row (the pool's signals and a new signal; choosing one
// binds the target and opens its route block). A bound row gets the button
// that opens and closes its block; the open block follows the row as a row
// of its own, named after the target so several on one card stay apart.
void bindable(Builder& b, panel_api::SettingRow* row, const Weak& weak, std::string target) {
    if (!row) return;
    row->icon = "icons/link.svg";
    bool bound = false, open = false;
    if (auto p = weak.lock()) {
        const auto& routes = p->config().routes;
        row->muted = std::none_of(routes.begin(), routes.end(), [&](const core::Route& r) {
            return r.enabled && r.target == target;
        });
        bound = route_of(routes, target) != nullptr;
        if (const auto* editor = p->route_editor()) open = bound && editor->state().open == target;
    }
    const QString key = QString::fromStdString(target);
    row->menu = [weak, key] {
        panel_api::Menu menu;
        with_editor(
            weak, [&](panel_api::ParameterRouteEditor& editor) { menu = editor.signal_menu(key); });
        return menu;
    };
    if (!bound) return;
    row->buttons.push_back({"route-toggle", "", "icons/audio-waveform.svg", true, [weak, key] {
                                with_editor(weak, [&](panel_api::ParameterRouteEditor& editor) {
                                    editor.toggleRouteOpen(key);
                                });
                            }});
    if (!open) return;
    // A search that keeps the row keeps its block. `row` is not used past
    // here: adding rows moves the section's rows.
    const std::string owner = row->label;
    if (auto* block = b.add(Kind::Custom, "route-header", {"signal", "route", "range", owner})) {
        block->id = "route-block:" + target;
        block->description.reset();
    }
}

// Writes one field of the emitter at `i`, while it is still there.
template <class T>
std::function<void(T)> emitter_writer(const Weak& weak, std::size_t i, T Emitter::*field) {
    return [weak, i, field](T v) {
        edit_through(weak, [&](Config& c) {
            if (i < c.emitters.size()) c.emitters[i].*field = v;
        });
    };
}

// The card of the emitter at `i` in the Emitters section: a header with its
// number, its switch, its remove button and, while it has a colour of its
// own, the colour's reset; then its rows.
void emitter_card(Builder& card, const Weak& weak, const Emitter& e, std::size_t i,
                  design::Color accent) {
    const std::string prefix = "e" + std::to_string(e.id) + ".";
    panel_api::SettingRow head;
    head.id = "particles-emitter-label";
    head.label = i18n::tr("particles-emitter-label", {{"index", std::to_string(i + 1)}});
    head.value = e.enabled ? 1 : 0;
    head.text = i18n::tr("particles-emitter-enabled");  // the switch's tip
    head.set = [w = emitter_writer(weak, i, &Emitter::enabled)](float v) { w(v != 0); };
    head.buttons.push_back({"particles-remove-emitter", "", "icons/trash-2.svg", true, [weak, i] {
                                edit_through(weak, [i](Config& c) {
                                    if (i < c.emitters.size())
                                        c.emitters.erase(c.emitters.begin() + std::ptrdiff_t(i));
                                });
                            }});
    if (e.color)
        head.buttons.push_back(
            {"particles-reset-color", "", "icons/refresh-cw.svg", true, [weak, i] {
                 edit_through(weak, [i](Config& c) {
                     if (i < c.emitters.size()) c.emitters[i].color.reset();
                 });
             }});
    // Cards follow emitters by id, so a card's controls stay with its
    // emitter when one before it goes.
    card.card("emitter-" + std::to_string(e.id), std::move(head));
    auto bind = [&](panel_api::SettingRow* row, const char* name) {
        bindable(card, row, weak, prefix + name);
    };
    // The cards show no descriptions.
    auto plain = [](panel_api::SettingRow* row) {
        if (row) row->description.reset();
        return row;
    };
    panel_api::choice(
        plain(card.add(Kind::Choice, "particles-trigger", {"mode"})),
        {{"particles-trigger-continuous", 0}, {"particles-burst", 1}}, int(e.mode),
        [w = emitter_writer(weak, i, &Emitter::mode)](int v) { w(Trigger(std::clamp(v, 0, 1))); });
    auto write = [&](float Emitter::*field) {
        auto w = emitter_writer(weak, i, field);
        return std::function<void(float)>([w](float v) { w(v); });
    };
    if (e.mode == Trigger::burst) {
        bind(plain(slide(card, "particles-burst", {"count"}, 1, 120, e.burst, "",
                         write(&Emitter::burst))),
             "burst");
    } else {
        bind(plain(slide(card, "particles-rate", {"spawn", "emission"}, 0, 300, e.rate, "/s",
                         write(&Emitter::rate))),
             "rate");
    }
    panel_api::choice(
        plain(card.add(Kind::Choice, "particles-shape", {"point", "line", "box", "ring"})),
        {{"particles-shape-point", 0},
         {"particles-shape-line", 1},
         {"particles-shape-box", 2},
         {"particles-shape-ring", 3}},
        int(e.shape),
        [w = emitter_writer(weak, i, &Emitter::shape)](int v) { w(Shape(std::clamp(v, 0, 3))); });
    plain(percent(card, "particles-position-x", {"position", "left"}, 1, e.x, write(&Emitter::x)));
    plain(percent(card, "particles-position-y", {"position", "top"}, 1, e.y, write(&Emitter::y)));
    const char* extent = e.shape == Shape::line   ? "particles-length"
                         : e.shape == Shape::box  ? "particles-width"
                         : e.shape == Shape::ring ? "particles-radius"
                                                  : nullptr;
    if (extent)
        plain(percent(card, extent, {"extent", "size"}, 2, e.width, write(&Emitter::width)));
    if (e.shape == Shape::box)
        plain(percent(card, "particles-height", {"extent", "size"}, 2, e.height,
                      write(&Emitter::height)));
    if (e.shape == Shape::line || e.shape == Shape::box)
        plain(slide(card, "particles-rotation", {"angle", "turn"}, 0, 360, turn(e.rotation), "°",
                    write(&Emitter::rotation)));
    panel_api::choice(
        plain(card.add(Kind::Choice, "particles-aim", {"fixed", "outward"})),
        {{"particles-aim-fixed", 0}, {"particles-aim-outward", 1}}, int(e.aim),
        [w = emitter_writer(weak, i, &Emitter::aim)](int v) { w(Aim(std::clamp(v, 0, 1))); });
    if (e.aim == Aim::fixed)
        plain(slide(card, "particles-direction", {"angle", "heading"}, 0, 360, turn(e.direction),
                    "°", write(&Emitter::direction)));
    bind(plain(slide(card, "particles-cone", {"spread", "angle"}, 0, 360, e.cone, "°",
                     write(&Emitter::cone))),
         "cone");
    bind(plain(slide(card, "particles-speed", {"velocity"}, 0, 600, e.speed, "px/s",
                     write(&Emitter::speed))),
         "speed");
    bind(plain(slide(card, "particles-size", {"dot"}, 1, 16, e.size, "px", write(&Emitter::size))),
         "size");
    bind(plain(slide(card, "particles-lifetime", {"life", "age"}, 0.2f, 6, e.life, "s",
                     write(&Emitter::life), 1)),
         "life");
    panel_api::colour(plain(card.add(Kind::Color, "particles-color", {"colour", "hex"})),
                      emitter_color(e, accent),
                      [weak, i](const std::string& hex) {
                          edit_through(weak, [&](Config& c) {
                              if (i < c.emitters.size()) c.emitters[i].color = hex;
                          });
                      });
}

}  // namespace

std::vector<panel_api::SettingSection> ParticlesPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    const Weak weak = weak_panel(*this);
    library::ParticlesPlayback values{
        config().scene.freeze,
        [weak](bool on) { edit_through(weak, [on](Config& c) { c.scene.freeze = on; }); }};
    return library::particles_playback_section(values, panel_api::kNoWindow, search);
}

std::vector<panel_api::SettingSection> ParticlesPanel::kind_page(
    std::string_view name, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(*this);
    const Config& c = config();
    // The rows are built from the stored routes, whichever way they changed.
    if (routes_) routes_->replace_routes(c.routes);
    auto scene = [weak](float Scene::*field) {
        return std::function<void(float)>(
            [weak, field](float v) { edit_through(weak, [&](Config& r) { r.scene.*field = v; }); });
    };
    auto forces = [weak](float Forces::*field) {
        return std::function<void(float)>([weak, field](float v) {
            edit_through(weak, [&](Config& r) { r.forces.*field = v; });
        });
    };
    auto flag = [&](Builder& b, const char* id, std::vector<std::string> words,
                    bool Scene::*field) {
        panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)), c.scene.*field,
                          [weak, field](bool on) {
                              edit_through(weak, [&](Config& r) { r.scene.*field = on; });
                          });
    };

    if (name == "Scene") {
        Builder gravity(search, "particles-gravity", "icons/arrow-down.svg");
        bindable(gravity,
                 slide(gravity, "particles-gravity-strength", {"pull", "fall"}, 0, 900,
                       c.scene.gravity, "", scene(&Scene::gravity)),
                 weak, "gravity");
        slide(gravity, "particles-direction", {"angle"}, 0, 360, turn(c.scene.gravity_angle), "°",
              scene(&Scene::gravity_angle));
        gravity.into(out);
        Builder medium(search, "particles-section-medium", "icons/gauge.svg");
        bindable(medium,
                 slide(medium, "particles-drag", {"friction", "damping"}, 0, 4, c.scene.drag, "",
                       scene(&Scene::drag), 2),
                 weak, "drag");
        medium.into(out);
        Builder look(search, "particles-section-particles", "icons/sparkles.svg");
        flag(look, "particles-round-particles", {"dots", "circle"}, &Scene::round);
        flag(look, "particles-glow", {"halo", "bloom"}, &Scene::glow);
        look.into(out);
    } else if (name == "Forces") {
        Builder turbulence(search, "particles-turbulence", "icons/waves.svg");
        bindable(turbulence,
                 slide(turbulence, "particles-turbulence-strength", {"noise", "swirl"}, 0, 600,
                       c.forces.turbulence, "", forces(&Forces::turbulence)),
                 weak, "turbulence");
        bindable(turbulence,
                 slide(turbulence, "particles-scale", {"noise", "swirl", "size"}, 40, 600,
                       c.forces.turbulence_scale, "px", forces(&Forces::turbulence_scale)),
                 weak, "scale");
        bindable(turbulence,
                 slide(turbulence, "particles-drift", {"noise", "speed"}, 0, 2,
                       c.forces.turbulence_speed, "", forces(&Forces::turbulence_speed), 2),
                 weak, "drift");
        turbulence.into(out);
    } else if (name == "Emitters") {
        Builder section(search, "particles-section-emitters", "icons/sparkles.svg");
        section.button(
            {"particles-add-emitter", i18n::tr("particles-add-emitter"), "icons/plus.svg", true,
             [weak] { edit_through(weak, [](Config& r) { add_emitter(r.emitters); }); }});
        if (c.emitters.empty()) section.add(Kind::Custom, "particles-emitters-empty", {"add"});
        for (std::size_t i = 0; i < c.emitters.size(); ++i)
            emitter_card(section, weak, c.emitters[i], i, palette().accent);
        section.into(out);
    }
    return out;
}

}  // namespace zyv::panels::particles
