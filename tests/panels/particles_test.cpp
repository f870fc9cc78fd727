// The particles panel: its record and presets, emitter ids, route targets,
// the field's spawning, forces, bursts and caps on a hand-run clock, the
// painted particles and the edit mode's markers; its pages, Behavior
// section, menu and mouse editing; then its view offscreen, found by
// objectName.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <map>

#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/common/viz_canvas_item.h"
#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "panels/panels.h"
#include "panels/particles/particles_config.h"
#include "panels/particles/particles_field.h"
#include "panels/particles/particles_kind.h"
#include "panels/particles/particles_panel.h"
#include "services/player/player_rig.h"
#include "viz/signals/signal_router.h"

namespace zyv::panels::particles {
namespace {

core::Json parse(std::string_view text) {
    return core::parse_json(text).value();
}

// The order checks in the record tests rest on this: the keys come out as the object iterates them
// and are not sorted.
std::vector<std::string> keys_of(const core::Json& object) {
    std::vector<std::string> out;
    for (const auto& [k, v] : object.items()) out.push_back(k);
    return out;
}

// Ids are gathered across all sections and repeats are kept. With three emitter cards the same row
// id appears three times, which the search tests rely on.
std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// Gives the first match in page order, so with several emitter cards it is the first card's row.
// The pointer goes into the sections passed in: a page must be held in a variable when the row is
// used beyond the same statement.
const panel_api::SettingRow* find_row(const std::vector<panel_api::SettingSection>& sections,
                                      std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

std::vector<std::string> titles(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    // A section names itself by message id or by plain text; the id wins when both could apply.
    // The expected lists therefore hold ids and do not depend on the language.
    for (const auto& s : sections) out.push_back(s.title_id.empty() ? s.title : s.title_id);
    return out;
}

// A button by its id among a section's or a card head's.
template <class T>
const panel_api::SectionButton* find_button(const T& holder, std::string_view id) {
    // As with find_row, the result points into the holder, so it is good just as long as the
    // section or row it came from.
    for (const auto& b : holder.buttons)
        if (b.id == id) return &b;
    return nullptr;
}

// The heads of the emitter cards, in order.
std::vector<const panel_api::SettingRow*> card_heads(
    const std::vector<panel_api::SettingSection>& sections) {
    std::vector<const panel_api::SettingRow*> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.kind == panel_api::SettingRow::Kind::CardHead) out.push_back(&r);
    return out;
}

// The panel gets an empty context, so it has no player and no signal pool, and it runs on its
// default clock. Tests that bind signals or step time by hand construct the panel themselves.
std::shared_ptr<ParticlesPanel> make_panel(ParticlesConfig config = particles_config_default()) {
    return std::make_shared<ParticlesPanel>(*dock::find_panel_kind("particles"),
                                            panel_api::PanelContext{}, std::move(config));
}

// Passed to each step as the colour for emitters that have none of their own.
constexpr design::Color kAccent{0.0f, 0.5f, 1.0f, 1.0f};

// A still world: no gravity, drag or turbulence.
ParticlesConfig still(Emitter e) {
    // Starts from the default record, whose gravity is already 0. Its drag of 0.4 and turbulence
    // of 280 are not, and would bend the exact positions and speeds the field tests compare.
    ParticlesConfig c;
    c.emitters = {std::move(e)};
    c.scene.drag = 0;
    c.forces.turbulence = 0;
    return c;
}

// A lookup over a table the test changes.
struct Signals {
    std::map<std::uint64_t, float> values;
    SignalLookup lookup() {
        // The lookup captures this object, so it must not outlive the table, and a value changed
        // between two steps is seen by the next one. An id not in the table yields no value, which
        // the field treats differently from a signal at 0.
        return [this](std::uint64_t id) -> std::optional<float> {
            auto it = values.find(id);
            if (it == values.end()) return std::nullopt;
            return it->second;
        };
    }
};

// ---- record

TEST(ParticlesConfig, EmptyObjectIsTheDefaultAndWritesEveryKeyInOrder) {
    // An absent "emitters" key gives the default single emitter, whereas a present but empty list
    // stays empty, as the next test shows. The values below pin the defaults one by one, because a
    // saved record that omits a key will read back with them.
    auto c = core::config_from_json<ParticlesConfig>(parse("{}"));
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, particles_config_default());
    ASSERT_EQ(c->emitters.size(), 1u);
    const Emitter& e = c->emitters[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_TRUE(e.enabled);
    EXPECT_EQ(e.mode, Trigger::continuous);
    EXPECT_EQ(e.shape, Shape::point);
    EXPECT_EQ(e.aim, Aim::fixed);
    EXPECT_EQ(e.rate, 60.0f);
    EXPECT_EQ(e.burst, 24.0f);
    EXPECT_EQ(e.size, 4.0f);
    EXPECT_EQ(e.life, 2.5f);
    EXPECT_EQ(e.x, 0.5f);
    EXPECT_EQ(e.y, 0.5f);
    EXPECT_EQ(e.width, 1.0f);
    EXPECT_EQ(e.height, 0.2f);
    EXPECT_EQ(e.cone, 360.0f);
    EXPECT_EQ(e.speed, 200.0f);
    EXPECT_FALSE(e.color);
    EXPECT_TRUE(c->routes.empty());
    EXPECT_EQ(c->scene.gravity, 0.0f);
    EXPECT_EQ(c->scene.gravity_angle, 180.0f);
    EXPECT_EQ(c->scene.drag, 0.4f);
    EXPECT_TRUE(c->scene.round);
    EXPECT_FALSE(c->scene.glow);
    EXPECT_TRUE(c->scene.freeze);
    EXPECT_EQ(c->forces.turbulence, 280.0f);
    EXPECT_EQ(c->forces.turbulence_scale, 220.0f);
    EXPECT_EQ(c->forces.turbulence_speed, 1.0f);

    const auto json = core::config_to_json(*c);
    ASSERT_TRUE(json);
    const auto keys = keys_of(*json);
    const std::vector<std::string> own = {"emitters", "routes", "scene", "forces"};
    EXPECT_EQ(keys, own) << "a default chrome writes no key of its own";
    core::PanelChrome chrome;
    chrome.title = "Sparks";
    ParticlesConfig titled;
    titled.chrome = chrome;
    const auto with_chrome = keys_of(*core::config_to_json(titled));
    EXPECT_EQ(with_chrome.front(), "title") << "the chrome comes first";
    // Counted from the end, since the chrome may put more than the title in front. Whatever it
    // writes, the panel's own four keys must close the object in their fixed order.
    EXPECT_EQ(std::vector<std::string>(with_chrome.end() - 4, with_chrome.end()), own);
    EXPECT_EQ(keys_of((*json)["emitters"][0]),
              (std::vector<std::string>{"id", "enabled", "rate", "mode", "burst", "size", "life",
                                        "shape", "x", "y", "width", "height", "rotation", "aim",
                                        "direction", "cone", "speed", "color"}));
    // An unset colour is still written, as null, so the emitter object has the same 18 keys
    // whether or not a colour was chosen.
    EXPECT_TRUE((*json)["emitters"][0]["color"].is_null());
    EXPECT_EQ(keys_of((*json)["scene"]),
              (std::vector<std::string>{"gravity", "gravity_angle", "drag", "round", "glow",
                                        "freeze"}));
    EXPECT_EQ(keys_of((*json)["forces"]),
              (std::vector<std::string>{"turbulence", "turbulence_scale", "turbulence_speed"}));
    // The number is written in its short form. Widening the float to a double first would give
    // 0.4000000059604645 and make saved files noisy.
    EXPECT_EQ((*json)["scene"]["drag"].dump(), "0.4");
}

TEST(ParticlesConfig, ReadingRulesAndErrors) {
    // The error is a fragment searched for in the message, not the whole of it. Null means that
    // the text must read without error.
    struct Case {
        const char* json;
        const char* error;  // null: reads
    };
    // Unknown keys are skipped, while unknown names of a mode or shape are errors, and their case
    // counts. Values are not converted: 1 is no boolean and 1.5 no id. A struct may also come as
    // an array, read by position.
    const Case cases[] = {
        {R"({"emitters": []})", nullptr},
        {R"({"emitters": [{"shape": "ring"}]})", nullptr},
        {R"({"emitters": [{"color": null, "rate": 30}]})", nullptr},
        {R"({"scene": {"glow": true}})", nullptr},
        {R"({"forces": [100]})", nullptr},
        {R"({"forces": {}, "bogus": 1, "scene": {"bogus": 2}})", nullptr},
        {R"({"emitters": [{"color": 3}]})", "a string"},
        {R"({"emitters": [{"mode": "pulse"}]})", "unknown variant `pulse`, expected `continuous` or `burst`"},
        {R"({"emitters": [{"shape": "star"}]})", "unknown variant `star`, expected one of `point`, `line`, `box`, `ring`"},
        {R"({"emitters": [{"mode": "Burst"}]})", "unknown variant `Burst`"},
        {R"({"emitters": [{"id": 1.5}]})", "u64"},
        {R"({"emitters": [{"id": -1}]})", "-1"},
        {R"({"emitters": [3]})", "struct Emitter"},
        {R"({"emitters": {}})", "a sequence"},
        {R"({"scene": {"round": 1}})", "a boolean"},
        {R"([1])", "struct ParticlesConfig"},
    };
    for (const Case& k : cases) {
        auto c = core::config_from_json<ParticlesConfig>(parse(k.json));
        ASSERT_EQ(bool(c), k.error == nullptr) << k.json;
        if (!c) {
            EXPECT_NE(c.error().message.find(k.error), std::string::npos)
                << k.json << ": " << c.error().message;
        }
    }

    // An empty list is a valid state in which the user has removed all emitters. Filling it with
    // the default emitter on reading or writing would bring a removed one back.
    auto none = core::config_from_json<ParticlesConfig>(parse(R"({"emitters": []})"));
    EXPECT_TRUE(none->emitters.empty());
    EXPECT_TRUE((*core::config_to_json(*none))["emitters"].empty()) << "written back empty";

    auto ring = core::config_from_json<ParticlesConfig>(parse(R"({"emitters": [{"shape": "ring"}]})"));
    Emitter want;
    want.shape = Shape::ring;
    EXPECT_EQ(ring->emitters, std::vector<Emitter>{want});
    // Just the shape was read, yet the whole emitter is written out with its defaults filled in.
    EXPECT_EQ((*core::config_to_json(*ring))["emitters"][0].size(), 18u);

    auto rate = core::config_from_json<ParticlesConfig>(parse(R"({"emitters": [{"color": null, "rate": 30}]})"));
    EXPECT_EQ(rate->emitters[0].rate, 30.0f);
    EXPECT_FALSE(rate->emitters[0].color);

    auto glow = core::config_from_json<ParticlesConfig>(parse(R"({"scene": {"glow": true}})"));
    Scene scene;
    scene.glow = true;
    EXPECT_EQ(glow->scene, scene) << "round and freeze stay on";

    auto forces = core::config_from_json<ParticlesConfig>(parse(R"({"forces": [100]})"));
    // The array's one number goes to the first field, turbulence; scale and speed, for which no
    // number is left, take their defaults of 220 and 1.
    EXPECT_EQ(forces->forces, (Forces{100.0f, 220.0f, 1.0f}));

    ParticlesConfig drag;
    drag.scene.drag = 0.1f;
    const std::string text = core::dump_compact(*core::config_to_json(drag));
    EXPECT_NE(text.find("\"drag\":0.1,"), std::string::npos) << text;

    // The colour and the route are both absent from a default record, so the earlier comparison
    // with the default would not notice if either were lost in writing or reading.
    drag.emitters[0].color = "#ff8800";
    drag.routes.push_back({true, 4, "e1.rate", 0.5f, 2.0f});
    auto back = core::config_from_json<ParticlesConfig>(*core::config_to_json(drag));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, drag) << "a round trip keeps colours and routes";
}

TEST(ParticlesConfig, BuiltinPresets) {
    const auto presets = particles_builtin_presets();
    std::vector<std::string> ids;
    // These are the properties all the presets share. The id stays 0 here because a preset is a
    // template; the panel built from one hands out the real id, as the end of the test shows.
    for (const auto& [id, c] : presets) {
        ids.push_back(id);
        ASSERT_EQ(c.emitters.size(), 1u) << id;
        const Emitter& e = c.emitters[0];
        EXPECT_EQ(e.id, 0u) << id;
        EXPECT_TRUE(e.enabled) << id;
        EXPECT_FALSE(e.color) << id;
        EXPECT_EQ(e.mode, Trigger::continuous) << id;
        EXPECT_EQ(e.burst, 24.0f) << id;
        // Compares two booleans, so it works both ways: the starburst has to aim outward and the
        // others must not.
        EXPECT_EQ(e.aim == Aim::outward, id == "particles-preset-starburst") << id;
        EXPECT_TRUE(c.routes.empty()) << id;
        EXPECT_EQ(c.chrome, particles_config_default().chrome) << id;
        EXPECT_TRUE(c.scene.freeze) << id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"particles-preset-fountain", "particles-preset-snowfall",
                                             "particles-preset-embers", "particles-preset-starburst",
                                             "particles-preset-swarm"}));
    // The indices from here on follow the order pinned by the id list just above; reordering the
    // presets moves these checks to the wrong one.
    const auto& fountain = presets[0].second;
    EXPECT_EQ(fountain.emitters[0].rate, 90.0f);
    EXPECT_EQ(fountain.emitters[0].y, 0.95f);
    EXPECT_EQ(fountain.emitters[0].speed, 420.0f);
    EXPECT_EQ(fountain.scene.gravity, 500.0f);
    EXPECT_EQ(fountain.forces.turbulence, 40.0f);
    const auto& snow = presets[1].second;
    EXPECT_EQ(snow.emitters[0].shape, Shape::line);
    EXPECT_EQ(snow.emitters[0].direction, 180.0f);
    EXPECT_EQ(snow.emitters[0].width, 1.2f);
    EXPECT_EQ(snow.forces.turbulence_speed, 0.4f);
    const auto& embers = presets[2].second;
    EXPECT_TRUE(embers.scene.glow);
    EXPECT_EQ(embers.forces.turbulence_scale, 140.0f);
    const auto& star = presets[3].second;
    EXPECT_EQ(star.emitters[0].shape, Shape::ring);
    EXPECT_EQ(star.emitters[0].width, 0.15f);
    EXPECT_EQ(star.scene.drag, 1.2f);
    const auto& swarm = presets[4].second;
    EXPECT_FALSE(swarm.scene.round);
    EXPECT_EQ(swarm.emitters[0].rate, 300.0f);
    EXPECT_EQ(swarm.forces.turbulence, 600.0f);

    auto panel = make_panel(fountain);
    EXPECT_EQ(panel->config().emitters[0].id, 1u) << "a panel built from a preset numbers it 1";
}

TEST(ParticlesConfig, EmitterIdsAreMadeUnique) {
    struct Case {
        std::vector<std::uint64_t> in, out;
    };
    // New ids go above the highest in use, and the first holder of an id keeps it. In {5, 0, 5, 2}
    // the highest is 5, so the 0 becomes 6, the second 5 becomes 7, and 2 stays. Keeping first
    // holders matters because routes name emitters by id.
    const Case cases[] = {
        {{0}, {1}},
        {{0, 0}, {1, 2}},
        {{3, 3, 0}, {3, 4, 5}},
        {{0, 2}, {3, 2}},
        {{5, 0, 5, 2}, {5, 6, 7, 2}},
        {{}, {}},
    };
    for (const Case& k : cases) {
        std::vector<Emitter> list;
        for (auto id : k.in) {
            Emitter e;
            e.id = id;
            list.push_back(e);
        }
        renumber_emitters(list);
        std::vector<std::uint64_t> got;
        for (const auto& e : list) got.push_back(e.id);
        EXPECT_EQ(got, k.out);
    }
}

TEST(ParticlesConfig, AddingAnEmitter) {
    std::vector<Emitter> list;
    add_emitter(list);
    Emitter first;
    first.id = 1;
    EXPECT_EQ(list, std::vector<Emitter>{first}) << "the default emitter, id 1";

    list[0].x = 0.95f;
    list[0].y = 0.05f;
    list[0].shape = Shape::box;
    list[0].color = "#123456";
    list[0].id = 7;
    // The new emitter takes over the existing one's shape and colour but is shifted, so that its
    // marker does not hide the other. Near the corner the shift is cut off: x 0.95 ends at 1.0 and
    // y 0.05 at 0.0. The id is one above 7.
    add_emitter(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].id, 8u);
    EXPECT_EQ(list[1].x, 1.0f);
    EXPECT_EQ(list[1].y, 0.0f);
    EXPECT_EQ(list[1].shape, Shape::box);
    EXPECT_EQ(list[1].color, std::optional<std::string>("#123456"));
}

// ---- route targets

TEST(ParticlesRoutes, TargetTexts) {
    struct Case {
        const char* text;
        std::optional<TargetParam> param;
        std::optional<std::uint64_t> emitter;
    };
    // An emitter target is "e", a number, a dot and a lower-case parameter; a leading plus is
    // taken, a minus is not. The 20-digit number exceeds what 64 bits can hold and must be
    // refused, not wrapped to some other emitter. Scene-wide targets stand alone and carry no
    // emitter.
    const Case cases[] = {
        {"e3.rate", TargetParam::rate, 3},
        {"e+3.cone", TargetParam::cone, 3},
        {"e12.burst", TargetParam::burst, 12},
        {"e1.speed", TargetParam::speed, 1},
        {"e1.size", TargetParam::size, 1},
        {"e1.life", TargetParam::life, 1},
        {"gravity", TargetParam::gravity, std::nullopt},
        {"drag", TargetParam::drag, std::nullopt},
        {"turbulence", TargetParam::turbulence, std::nullopt},
        {"scale", TargetParam::scale, std::nullopt},
        {"drift", TargetParam::drift, std::nullopt},
        {"e3.Rate", std::nullopt, std::nullopt},
        {"e.rate", std::nullopt, std::nullopt},
        {"e-1.rate", std::nullopt, std::nullopt},
        {"e3", std::nullopt, std::nullopt},
        {"e3.rate.x", std::nullopt, std::nullopt},
        {"f3.rate", std::nullopt, std::nullopt},
        {"e99999999999999999999.rate", std::nullopt, std::nullopt},
        {"Gravity", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        const auto t = parse_route_target(k.text);
        // Once this holds, a parsed target implies an expected parameter, so the table's optional
        // can be read in the branch below.
        ASSERT_EQ(t.has_value(), k.param.has_value()) << k.text;
        if (t) {
            EXPECT_EQ(t->param, *k.param) << k.text;
            EXPECT_EQ(t->emitter, k.emitter) << k.text;
        }
    }
}

// ---- the field

TEST(ParticlesField, ContinuousSpawningFollowsTheClampedRateAndTheTimeStep) {
    Emitter e;
    e.id = 1;
    e.speed = 0;
    e.rate = 60;
    ParticleField field;
    auto c = still(e);
    // The field has no earlier frame to measure from, so the step is taken as 1/60 s, and 60
    // particles a second give exactly one.
    particles_step(field, {}, c, false, 400, 200, 10.0, kAccent);
    EXPECT_EQ(field.particles.size(), 1u) << "the first step is 1/60 s";
    EXPECT_EQ(field.time, 1.0f / 60.0f);
    // Half a second has passed, but the step is cut to 0.1 s: 60 × 0.1 adds 6 to the 1 already
    // there. Without the cut, a window that was hidden for a while would release a flood of
    // particles.
    particles_step(field, {}, c, false, 400, 200, 10.5, kAccent);
    EXPECT_EQ(field.particles.size(), 7u) << "a long gap counts as 0.1 s";
    c.emitters[0].rate = 500;
    // The configured 500 is limited to 300 while stepping, so 0.1 s adds 30 and the total goes
    // from 7 to 37.
    particles_step(field, {}, c, false, 400, 200, 10.6, kAccent);
    EXPECT_EQ(field.particles.size(), 37u) << "the rate is kept to 300 a second";
    c.emitters[0].enabled = false;
    particles_step(field, {}, c, false, 400, 200, 10.7, kAccent);
    EXPECT_EQ(field.particles.size(), 37u) << "a disabled emitter spawns nothing";
    // The fraction of a particle carried from step to step is cleared for a disabled emitter, so
    // nothing is owed when it is switched on again.
    EXPECT_EQ(field.accum[0], 0.0f);
    EXPECT_TRUE(field.alive);
    EXPECT_EQ(field.particles[0].color, kAccent) << "no colour of its own: the accent";
    EXPECT_EQ(field.particles[0].x, 200.0f);
    EXPECT_EQ(field.particles[0].y, 100.0f);
}

TEST(ParticlesField, BurstsFireOnRisingSignalsWithHysteresis) {
    Emitter e;
    e.id = 2;
    e.mode = Trigger::burst;
    e.burst = 5;
    e.speed = 0;
    // The nine steps last under half a second, far below this life, so no particle dies in between
    // and the growth of the list is exactly what was spawned.
    e.life = 6;
    auto c = still(e);
    // The span from 1 to 1 multiplies the burst by 1 at any signal level. The signal then acts on
    // the trigger alone and the size stays at 5.
    c.routes.push_back({true, 9, "e2.burst", 1.0f, 1.0f});
    Signals sig;
    ParticleField field;
    struct Step {
        float signal;
        std::size_t spawned;
    };
    // Reaching 0.6 fires once; at 0.9 the signal is still high and nothing more comes. After the
    // fall to 0.3 it can fire again, but 0.59 is just short and 0.6 releases the next 5. Without
    // that gap a signal hovering around the threshold would fire on frame after frame.
    const Step steps[] = {{0.0f, 0}, {0.6f, 5}, {0.9f, 0}, {0.5f, 0}, {0.3f, 0},
                          {0.59f, 0}, {0.6f, 5}, {0.2f, 0}, {1.0f, 5}};
    double now = 0;
    for (const Step& s : steps) {
        sig.values[9] = s.signal;
        const std::size_t before = field.particles.size();
        particles_step(field, sig.lookup(), c, false, 400, 200, now += 0.05, kAccent);
        EXPECT_EQ(field.particles.size() - before, s.spawned) << "signal " << s.signal;
    }

    struct Size {
        float burst;
        std::size_t spawned;
    };
    // The size is rounded and kept between 1 and 120: 0.4 still gives one particle, 2.5 gives
    // three. Each size gets a new field, which is ready to fire at its very first step.
    for (const Size& k : {Size{0.4f, 1}, Size{2.5f, 3}, Size{500, 120}}) {
        ParticleField f;
        c.emitters[0].burst = k.burst;
        sig.values[9] = 1;
        particles_step(f, sig.lookup(), c, false, 400, 200, 1.0, kAccent);
        EXPECT_EQ(f.particles.size(), k.spawned) << "burst " << k.burst;
    }

    // The route's own span scales the burst size but not the trigger.
    c.emitters[0].burst = 10;
    // Both ends at 0.5 halve the burst from 10 to 5. If the trigger looked at the scaled value
    // instead of the raw signal, 0.5 would lie below the threshold and nothing would fire.
    c.routes[0].from = 0.5f;
    c.routes[0].to = 0.5f;
    ParticleField half;
    particles_step(half, sig.lookup(), c, false, 400, 200, 1.0, kAccent);
    EXPECT_EQ(half.particles.size(), 5u);
    // An unknown signal holds the trigger at 0.
    c.routes[0].signal = 10;
    ParticleField unknown;
    particles_step(unknown, sig.lookup(), c, false, 400, 200, 1.0, kAccent);
    EXPECT_TRUE(unknown.particles.empty());
}

TEST(ParticlesField, TheFieldHoldsAtMostFourThousand) {
    Emitter e;
    e.id = 1;
    e.mode = Trigger::burst;
    e.burst = 24;
    e.speed = 0;
    e.life = 6;
    auto c = still(e);
    c.routes.push_back({true, 1, "e1.burst", 0.0f, 1.0f});
    ParticleField field;
    Particle p;
    p.x = p.y = 50;
    p.life = 100;
    // The filler particles stand still inside the canvas and live 100 s, so the step neither culls
    // nor ages out any of them. That leaves room for exactly 10 of the 24.
    field.particles.assign(3990, p);
    Signals sig;
    sig.values[1] = 1;
    particles_step(field, sig.lookup(), c, false, 400, 200, 1.0, kAccent);
    EXPECT_EQ(field.particles.size(), 4000u) << "a burst of 24 spawns 10";
}

TEST(ParticlesField, RoutesMultiplyTheWorkingCopy) {
    Emitter e;
    e.id = 1;
    e.rate = 100;
    e.speed = 0;
    struct Case {
        std::vector<core::Route> routes;
        float signal;
        std::size_t spawned;  // in one 0.1 s step
    };
    // The factor runs from the first number at signal 0 to the second at signal 1, and the step
    // spawns rate × factor × 0.1. So 100 × 0.5 gives 5 and 100 × 2 gives 20. Two routes on one
    // target multiply: 2 × 1.5 gives 30, "e+1" naming the same emitter as "e1".
    const Case cases[] = {
        {{{true, 1, "e1.rate", 0.5f, 2.0f}}, 0.0f, 5},
        {{{true, 1, "e1.rate", 0.5f, 2.0f}}, 1.0f, 20},
        {{{true, 1, "e1.rate", 1.0f, -1.0f}}, 1.0f, 0},   // negative: times 0
        {{{false, 1, "e1.rate", 0.0f, 0.0f}}, 1.0f, 10},  // disabled
        {{{true, 2, "e1.rate", 0.0f, 0.0f}}, 1.0f, 10},   // unknown signal
        {{{true, 1, "e2.rate", 0.0f, 0.0f}}, 1.0f, 10},   // no such emitter
        {{{true, 1, "e1.rate", 2.0f, 2.0f}, {true, 1, "e+1.rate", 1.5f, 1.5f}}, 1.0f, 30},
    };
    for (const Case& k : cases) {
        auto c = still(e);
        c.routes = k.routes;
        Signals sig;
        sig.values[1] = k.signal;
        ParticleField field;
        // Setting an earlier frame makes the step a full 0.1 s; a new field would take 1/60 s and
        // the counts would not come out whole.
        field.last_frame = 0.0;
        particles_step(field, sig.lookup(), c, false, 400, 200, 0.1, kAccent);
        EXPECT_EQ(field.particles.size(), k.spawned) << k.routes[0].target << " " << k.signal;
        // Routing works on a copy made for the step. If the factor reached the stored rate, it
        // would be applied again on each frame and would be saved with the panel.
        EXPECT_EQ(c.emitters[0].rate, 100.0f) << "the stored value stays";
    }
}

TEST(ParticlesField, DirectionsGravityAndDrag) {
    Emitter e;
    e.id = 1;
    e.direction = 90;
    e.cone = 0;
    e.speed = 100;
    auto c = still(e);
    ParticleField right;
    particles_step(right, {}, c, false, 400, 200, 1.0, kAccent);
    ASSERT_EQ(right.particles.size(), 1u);
    // Angles start at the top and run clockwise, so 90 points right. The bound is well under the
    // set 100 to leave room for a slower launch, while the zero cone still fixes the direction.
    EXPECT_GT(right.particles[0].vx, 59.0f) << "90 degrees launches to the right";
    EXPECT_NEAR(right.particles[0].vy, 0.0f, 1e-3f);
    EXPECT_GT(right.particles[0].x, 200.0f);

    c.emitters[0].speed = 0;
    c.scene.gravity = 300;
    c.scene.gravity_angle = 0;
    ParticleField up;
    particles_step(up, {}, c, false, 400, 200, 1.0, kAccent);
    // One first step of 1/60 s under a pull of 300 gives 5 px/s. It is negative because y grows
    // downward on the canvas.
    EXPECT_NEAR(up.particles[0].vy, -300.0f / 60.0f, 1e-3f) << "angle 0 pulls up";
    EXPECT_NEAR(up.particles[0].vx, 0.0f, 1e-3f);

    // Drag 4 over 0.1 s keeps 60 % of the speed, and a longer gap is 0.1 s.
    c.scene.gravity = 0;
    c.scene.drag = 4;
    c.emitters[0].speed = 100;
    c.emitters[0].rate = 0;
    ParticleField drag;
    // With the previous frame at 0 the step is 0.1 s, and a rate of 10 then gives exactly one
    // particle to follow.
    drag.last_frame = 0.0;
    c.emitters[0].rate = 10;
    particles_step(drag, {}, c, false, 400, 200, 0.1, kAccent);
    ASSERT_EQ(drag.particles.size(), 1u);
    // Kept so that the check can use a ratio, which does not depend on the launch speed. The
    // second gap of 0.25 s counts as 0.1, and the factor is 1 − 4 × 0.1 = 0.6. An exponential
    // decay would give about 0.67 and fail.
    const float v1 = drag.particles[0].vx;
    c.emitters[0].rate = 0;
    particles_step(drag, {}, c, false, 400, 200, 0.35, kAccent);
    EXPECT_NEAR(drag.particles[0].vx / v1, 0.6f, 1e-5f);
}

TEST(ParticlesField, ShapesAndOutwardAim) {
    Emitter ring;
    ring.id = 1;
    ring.shape = Shape::ring;
    ring.width = 1;
    ring.aim = Aim::outward;
    ring.cone = 0;
    // Slow enough that a particle is still practically where it was born after the step, yet not
    // zero, so that its launch direction can be read from the velocity.
    ring.speed = 0.001f;
    ring.rate = 300;
    auto c = still(ring);
    ParticleField field;
    field.last_frame = 0.0;
    particles_step(field, {}, c, false, 400, 200, 0.1, kAccent);
    ASSERT_EQ(field.particles.size(), 30u);
    for (const Particle& p : field.particles) {
        const float dx = p.x - 200, dy = p.y - 100;
        EXPECT_NEAR(std::hypot(dx, dy), 100.0f, 1e-3f) << "on the circle of radius 100";
        // The dot product of offset and velocity is positive when they point the same way, and the
        // cross product checked next is zero when they are parallel. Together they mean straight
        // outward; either alone would also accept slanted or inward launches.
        EXPECT_GT(dx * p.vx + dy * p.vy, 0.0f) << "launched away from the centre";
        EXPECT_NEAR(dx * p.vy - dy * p.vx, 0.0f, 1e-5f) << "straight out";
    }

    Emitter line = ring;
    line.shape = Shape::line;
    line.rotation = 90;
    // Half of the 400 px width is a 200 px line. Turned upright it reaches 100 px above and below
    // the centre, so the length follows the canvas width even when the line stands along the
    // height.
    line.width = 0.5f;
    c = still(line);
    ParticleField lines;
    lines.last_frame = 0.0;
    particles_step(lines, {}, c, false, 400, 200, 0.1, kAccent);
    for (const Particle& p : lines.particles) {
        EXPECT_NEAR(p.x, 200.0f, 1e-3f) << "a line turned 90 degrees stands upright";
        EXPECT_LE(std::abs(p.y - 100), 100.0f);
    }

    Emitter box = ring;
    box.shape = Shape::box;
    box.width = 0.5f;
    box.height = 0.5f;
    c = still(box);
    ParticleField boxes;
    boxes.last_frame = 0.0;
    particles_step(boxes, {}, c, false, 400, 200, 0.1, kAccent);
    // Width and height are shares of their own sides: 0.5 of 400 and 0.5 of 200 leave at most 100
    // px and 50 px from the centre.
    for (const Particle& p : boxes.particles) {
        EXPECT_LE(std::abs(p.x - 200), 100.0f);
        EXPECT_LE(std::abs(p.y - 100), 50.0f);
    }

    // A point aiming outward launches in random directions.
    Emitter point = ring;
    point.shape = Shape::point;
    point.speed = 100;
    c = still(point);
    ParticleField points;
    points.last_frame = 0.0;
    particles_step(points, {}, c, false, 400, 200, 0.1, kAccent);
    int left = 0, right = 0;
    // The conditional picks a counter and the increment acts on it. The directions are random, so
    // the checks ask just for more than 3 of the 30 on either side instead of an even split.
    for (const Particle& p : points.particles) (p.vx < 0 ? left : right)++;
    EXPECT_GT(left, 3);
    EXPECT_GT(right, 3);
}

TEST(ParticlesField, TurbulenceNoiseAndItsLimits) {
    // Takes in negative positions, a whole number, where lattice cells meet, and a large
    // coordinate. The noise must stay within 0 to 1 for all of them, as its result feeds the push
    // on the particles.
    for (float x : {-3.7f, 0.0f, 0.25f, 12.5f, 1e6f})
        for (int ch : {0, 1}) {
            const float n = turbulence_noise(ch, x, x * 0.5f);
            EXPECT_GE(n, 0.0f);
            EXPECT_LE(n, 1.0f);
        }
    EXPECT_NEAR(turbulence_noise(0, 2.9999f, 1.5f), turbulence_noise(0, 3.0001f, 1.5f), 1e-3f)
        << "continuous across a lattice line";
    // The two channels must differ at the same spot; equal ones would push the particles along one
    // diagonal instead of swirling them.
    EXPECT_NE(turbulence_noise(0, 0.5f, 0.5f), turbulence_noise(1, 0.5f, 0.5f));

    Emitter e;
    e.id = 1;
    e.speed = 0;
    e.life = 6;
    auto c = still(e);
    ParticleField calm;
    for (int i = 0; i < 5; ++i) particles_step(calm, {}, c, false, 400, 200, i * 0.05, kAccent);
    for (const Particle& p : calm.particles) {
        EXPECT_EQ(p.x, 200.0f) << "no turbulence, no motion";
        EXPECT_EQ(p.y, 100.0f);
    }

    c.forces.turbulence = 300;
    c.forces.turbulence_scale = 10;
    auto d = c;
    d.forces.turbulence_scale = 40;
    ParticleField small, floor;
    for (int i = 0; i < 5; ++i) {
        // Both fields are stepped side by side with the same times. Their particles start on one
        // point at speed 0, so the positions can be compared exactly: a scale of 10 has to act as
        // the lower limit of 40, which also keeps a scale of 0 from dividing.
        particles_step(small, {}, c, false, 400, 200, i * 0.05, kAccent);
        particles_step(floor, {}, d, false, 400, 200, i * 0.05, kAccent);
    }
    ASSERT_EQ(small.particles.size(), floor.particles.size());
    for (std::size_t i = 0; i < small.particles.size(); ++i) {
        EXPECT_EQ(small.particles[i].x, floor.particles[i].x) << "scale 10 behaves as 40";
        EXPECT_EQ(small.particles[i].vy, floor.particles[i].vy);
    }
    EXPECT_NE(small.particles[0].x, 200.0f) << "the swirl moves them";
}

TEST(ParticlesField, AgeingCullingFreezingAndTheRest) {
    Emitter e;
    e.id = 1;
    e.speed = 0;
    e.life = 0.2f;
    auto c = still(e);
    ParticleField field;
    particles_step(field, {}, c, false, 400, 200, 0.0, kAccent);
    ASSERT_EQ(field.particles.size(), 1u);
    const float life = field.particles[0].life;
    // A particle's life is drawn within 30 % of the emitter's 0.2 s, so from 0.14 to 0.26. The
    // tiny allowance covers float rounding at the ends.
    EXPECT_GE(life, 0.14f - 1e-6f);
    EXPECT_LE(life, 0.26f + 1e-6f);

    // Frozen: the step moves the clock mark only.
    const auto before = field.particles;
    const float time = field.time;
    // While frozen, ages and the field's own time stand still but the last frame is moved on. The
    // first step after the freeze then measures from here and does not count the pause as elapsed
    // time.
    particles_step(field, {}, c, true, 400, 200, 0.05, kAccent);
    EXPECT_EQ(field.particles.size(), before.size());
    EXPECT_EQ(field.particles[0].age, before[0].age);
    EXPECT_EQ(field.time, time);
    EXPECT_FALSE(field.alive);
    EXPECT_EQ(field.last_frame, 0.05);

    c.emitters[0].enabled = false;
    // Roughly half a second passes in small steps, more than the longest possible life of 0.26 s,
    // and the disabled emitter brings no new particles.
    for (double t = 0.1; t < 0.6; t += 0.05) particles_step(field, {}, c, false, 400, 200, t, kAccent);
    EXPECT_TRUE(field.particles.empty()) << "they die at the end of their life";
    EXPECT_FALSE(field.alive);

    // Leaving the canvas by more than the margin (a quarter of 400 px) culls.
    Particle out;
    out.life = 10;
    out.x = 400 + 99;
    out.y = 100;
    Particle gone = out;
    gone.x = 400 + 101;
    Particle lost = out;
    lost.x = std::nanf("");
    // At 499 the first is within the 100 px margin, at 501 the second is past it. The third has no
    // number for x: it compares false with any bound, so a cull that asked just "is it outside"
    // would keep it for good.
    field.particles = {out, gone, lost};
    particles_step(field, {}, c, false, 400, 200, 0.65, kAccent);
    ASSERT_EQ(field.particles.size(), 1u) << "past the margin or nowhere: gone";
    EXPECT_EQ(field.particles[0].x, 499.0f);
}

// ---- painting

TEST(ParticlesPaint, SquaresDotsFadeAndGlow) {
    // Draws a single particle on a clear image, so any pixel with alpha above 0 belongs to that
    // particle and its neighbourhood can be probed point by point.
    auto paint = [](Particle p, Scene scene) {
        QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        ParticleField field;
        field.particles = {p};
        paint_particles(img, field, 0, 0, scene);
        return img;
    };
    Particle p;
    p.color = {1, 0, 0, 1};
    p.x = 20;
    p.y = 20;
    p.size = 8;
    p.life = 2;
    // A size of 8 centred on 20 covers 16 to 24, which is why pixel 16 is filled and pixel 25 is
    // empty. The default scene draws dots, whose circle of radius 4 does not reach that corner.
    Scene square;
    square.round = false;
    QImage img = paint(p, square);
    EXPECT_EQ(img.pixel(20, 20), qRgba(255, 0, 0, 255));
    EXPECT_EQ(img.pixel(16, 16), qRgba(255, 0, 0, 255)) << "a square fills its corner";
    EXPECT_EQ(qAlpha(img.pixel(25, 20)), 0);

    Scene dots;
    img = paint(p, dots);
    EXPECT_EQ(img.pixel(20, 20), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(img.pixel(16, 16)), 0) << "a dot leaves the corner";

    // Strength is full for the first half of the life and then falls evenly to 0. At age 1.5 of 2
    // a quarter of the life is left, which is half of the fading part: 255 × 0.5 gives 127.
    p.age = 1.5f;  // three quarters: half strength
    img = paint(p, square);
    EXPECT_EQ(qAlpha(img.pixel(20, 20)), 127);
    p.age = 0.5f;  // the first half at full strength
    img = paint(p, square);
    EXPECT_EQ(qAlpha(img.pixel(20, 20)), 255);

    p.age = 0;
    Scene glow = square;
    glow.glow = true;
    img = paint(p, glow);
    // The halo is 20 px wide for a particle of 8, so it reaches 10 px from the centre: 27 lies in
    // it, 34 beyond it. The particle itself must still cover the middle at full strength.
    EXPECT_EQ(qAlpha(img.pixel(27, 20)), 70) << "the halo 2.5 times the size";
    EXPECT_EQ(qAlpha(img.pixel(34, 20)), 0);
    EXPECT_EQ(img.pixel(20, 20), qRgba(255, 0, 0, 255));
}

TEST(ParticlesOverlay, OutlineDotsPerShape) {
    struct Case {
        Shape shape;
        float width, height, rotation;
        float w, h;
        std::size_t dots;
    };
    // A line is open and has one dot more than it has steps, with at least 8 steps and at most 48.
    // Box and ring close on themselves, so they have no extra dot, and stop at 64. The limits keep
    // small outlines readable and large ones cheap to draw.
    const Case cases[] = {
        {Shape::point, 1, 0.2f, 0, 400, 200, 0},
        {Shape::line, 0, 0.2f, 0, 400, 200, 9},
        {Shape::line, 1, 0.2f, 0, 400, 200, 29},    // 400 / 14 = 28 steps
        {Shape::line, 2, 0.2f, 0, 2000, 200, 49},   // at most 48 steps
        {Shape::box, 0.1f, 0.1f, 0, 400, 200, 8},
        {Shape::box, 1, 1, 0, 400, 200, 42},
        {Shape::box, 2, 2, 0, 2000, 1000, 64},
        {Shape::ring, 0, 0.2f, 0, 400, 200, 12},
        {Shape::ring, 1, 0.2f, 0, 400, 200, 16},    // radius 100
        {Shape::ring, 2, 0.2f, 0, 2000, 1000, 64},
    };
    for (const Case& k : cases) {
        Emitter e;
        e.shape = k.shape;
        e.width = k.width;
        e.height = k.height;
        e.rotation = k.rotation;
        EXPECT_EQ(outline_dots(e, k.w, k.h).size(), k.dots)
            << int(k.shape) << " " << k.width << " on " << k.w << "x" << k.h;
    }
    Emitter line;
    line.shape = Shape::line;
    line.width = 0;
    for (const Point& d : outline_dots(line, 400, 200)) {
        EXPECT_EQ(d.x, 200.0f) << "a line of width 0 stacks its dots on the centre";
        EXPECT_EQ(d.y, 100.0f);
    }
    line.width = 0.5f;
    line.rotation = 90;
    // Half of 400 is a 200 px line centred on y 100. The clockwise quarter turn brings its left
    // end, where the dots begin, to the top edge and the last dot to the bottom edge.
    const auto upright = outline_dots(line, 400, 200);
    EXPECT_NEAR(upright.front().x, 200.0f, 1e-3f);
    EXPECT_NEAR(upright.front().y, 0.0f, 1e-3f) << "turned clockwise: from the top";
    EXPECT_NEAR(upright.back().y, 200.0f, 1e-3f);
    Emitter box;
    box.shape = Shape::box;
    box.width = 0.5f;
    box.height = 0.5f;
    const auto corners = outline_dots(box, 400, 200);
    EXPECT_NEAR(corners[0].x, 100.0f, 1e-3f) << "the walk starts at the top-left corner";
    EXPECT_NEAR(corners[0].y, 50.0f, 1e-3f);
}

TEST(ParticlesOverlay, GrabbingMarkers) {
    std::vector<Emitter> list(1);
    list[0].x = 0.5f;
    list[0].y = 0.5f;
    // The marker sits at 0.5 of each side, at (200, 100). A press 24 px away still takes it, 25 px
    // does not.
    EXPECT_EQ(grab_emitter(list, 400, 200, {224, 100}), std::optional<std::size_t>(0));
    EXPECT_EQ(grab_emitter(list, 400, 200, {225, 100}), std::nullopt) << "25 px is too far";
    EXPECT_EQ(grab_emitter(list, 0, 200, {200, 100}), std::nullopt) << "an empty canvas";
    EXPECT_EQ(grab_emitter({}, 400, 200, {200, 100}), std::nullopt);
    // Two markers at the same distance: a later one must be strictly nearer to win, so the earlier
    // keeps the grab.
    list.push_back(list[0]);
    EXPECT_EQ(grab_emitter(list, 400, 200, {210, 100}), std::optional<std::size_t>(0))
        << "the earlier of two on one spot";
    list[1].x = 0.55f;  // 220 px
    // The press is 12 px from the first marker at 200 and 8 px from the second at 220. Both are
    // within reach, so this shows that distance decides and not the list order.
    EXPECT_EQ(grab_emitter(list, 400, 200, {212, 100}), std::optional<std::size_t>(1))
        << "the nearest";
    list[0].x = -3;  // kept to the edge
    // A stored position outside the canvas is drawn at the edge and must be grabbed there too.
    // Measured from the raw −3, the marker would be 1200 px off the canvas and out of reach for
    // good.
    EXPECT_EQ(grab_emitter(list, 400, 200, {5, 100}), std::optional<std::size_t>(0));

    QImage img(400, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&img);
        paint_emitter_overlay(painter, list, 400, 200, 1, kAccent);
    }
    EXPECT_GT(qAlpha(img.pixel(220, 100)), 150) << "the grabbed marker";
    EXPECT_GT(qAlpha(img.pixel(220 + 8, 100)), 0) << "grabbed: 7 px and its ring";
    EXPECT_EQ(qAlpha(img.pixel(300, 100)), 0);
}

// ---- the panel

TEST(ParticlesPanel, PagesRowsFollowModeShapeAndAim) {
    ParticlesConfig c;
    c.emitters[0].rate = 500;
    c.emitters[0].shape = Shape::ring;
    auto panel = make_panel(c);
    // An empty search matches everything, so pages come back complete; the other tests use it in
    // the same way.
    const auto all = panel_kit::settings_search("");
    auto cards = panel->kind_page("Emitters", all);
    ASSERT_EQ(titles(cards), std::vector<std::string>{"particles-section-emitters"});
    EXPECT_EQ(row_ids(cards),
              (std::vector<std::string>{"particles-emitter-label", "particles-trigger",
                                        "particles-rate", "particles-shape", "particles-position-x",
                                        "particles-position-y", "particles-radius", "particles-aim",
                                        "particles-direction", "particles-cone", "particles-speed",
                                        "particles-size", "particles-lifetime", "particles-color"}));
    const auto* rate = find_row(cards, "particles-rate");
    // The row shows a limited value but building the page does not write it back, so merely
    // opening the settings leaves the stored 500 as it is.
    EXPECT_EQ(rate->value, 300.0f) << "the stored 500 shows at the end";
    EXPECT_EQ(rate->unit, "/s");
    EXPECT_EQ(panel->config().emitters[0].rate, 500.0f);
    for (const auto& r : cards[0].rows) EXPECT_FALSE(r.description) << r.id;
    EXPECT_EQ(find_row(cards, "particles-color")->text, design::color_hex(
        design::current_palette(design::DrawContext{}).accent));
    EXPECT_TRUE(find_button(cards[0], "particles-add-emitter"));
    ASSERT_EQ(card_heads(cards).size(), 1u);
    EXPECT_TRUE(find_button(*card_heads(cards)[0], "particles-remove-emitter"));
    EXPECT_FALSE(find_button(*card_heads(cards)[0], "particles-reset-color"))
        << "only with a colour";

    // A choice row is set by its index in the list of shapes, modes or aims. The rows write to the
    // panel's configuration and not to the page they belong to, so the page is a snapshot and has
    // to be built again to show which rows the new choices bring.
    find_row(cards, "particles-shape")->set(2);  // box
    find_row(cards, "particles-aim")->set(1);    // outward
    find_row(cards, "particles-trigger")->set(1);
    cards = panel->kind_page("Emitters", all);
    const auto ids = row_ids(cards);
    auto has = [&](const char* id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    EXPECT_TRUE(has("particles-width") && has("particles-height") && has("particles-rotation"));
    EXPECT_FALSE(has("particles-direction")) << "outward aim has no direction";
    EXPECT_FALSE(has("particles-rate"));
    EXPECT_TRUE(has("particles-burst"));

    panel->edit_config([](ParticlesConfig& r) { r.emitters[0].rotation = -90; });
    cards = panel->kind_page("Emitters", all);
    // Angles are shown within one turn: −90 and 270 are the same direction, and a slider starting
    // at 0 could not show the negative one.
    EXPECT_EQ(find_row(cards, "particles-rotation")->value, 270.0f);
    EXPECT_EQ(find_row(cards, "particles-rotation")->unit, "°");

    // Positions and sizes are shown in percent and stored as shares, so 25 becomes 0.25 and 150
    // becomes 1.5. The colour is stored in lower case with its hash sign even when typed without
    // one.
    find_row(cards, "particles-position-x")->set(25);
    find_row(cards, "particles-height")->set(150);
    find_row(cards, "particles-lifetime")->set(9);
    find_row(cards, "particles-color")->set_text("FF8800");
    // The head row's own value is the emitter's switch, so setting it to 0 disables the emitter.
    card_heads(cards)[0]->set(0);
    const Emitter& e = panel->config().emitters[0];
    EXPECT_FLOAT_EQ(e.x, 0.25f);
    EXPECT_FLOAT_EQ(e.height, 1.5f);
    EXPECT_EQ(e.life, 6.0f) << "typed values are kept to the range";
    EXPECT_EQ(e.color, std::optional<std::string>("#ff8800"));
    EXPECT_FALSE(e.enabled);

    cards = panel->kind_page("Emitters", all);
    const auto* reset = find_button(*card_heads(cards)[0], "particles-reset-color");
    ASSERT_TRUE(reset);
    // The button clears the colour instead of storing the accent's present value, so the emitter
    // follows the accent again when the theme changes.
    reset->press();
    EXPECT_FALSE(panel->config().emitters[0].color);
}

// The bind menu of a routable row is the route editor's: the pool's signals
// (none checked, whatever is bound), a separator and a new signal; picking a
// signal binds the row and re-points it, and nothing in it unbinds.
TEST(ParticlesPanel, BindableRowsRouteASignalToTheirTarget) {
    auto router = viz::signal_router_new({});
    const auto id = router->add_signal(core::Source{}, 0.3f).first;
    panel_api::PanelContext context;
    context.signals = router;
    ParticlesConfig c;
    c.emitters[0].id = 3;
    auto panel = std::make_shared<ParticlesPanel>(*dock::find_panel_kind("particles"), context, c);
    const auto all = panel_kit::settings_search("");
    const std::string signal = "route-signal-" + std::to_string(id);
    auto none_checked = [](const panel_api::Menu& menu) {
        // Plain entries have no check function at all, so its presence is tested before it is
        // called.
        for (const auto& e : menu.entries())
            if (e.checked && e.checked()) return false;
        return true;
    };

    auto cards = panel->kind_page("Emitters", all);
    const auto* rate = find_row(cards, "particles-rate");
    ASSERT_TRUE(rate && rate->menu);
    EXPECT_EQ(rate->icon, "icons/link.svg");
    EXPECT_TRUE(rate->muted) << "nothing bound yet";
    EXPECT_FALSE(find_row(cards, "particles-position-x")->menu) << "positions take no signal";
    for (const char* bindable :
         {"particles-cone", "particles-speed", "particles-size", "particles-lifetime"})
        EXPECT_TRUE(find_row(cards, bindable)->menu) << bindable;
    auto menu = rate->menu();
    ASSERT_EQ(menu.ids(), (std::vector<std::string>{signal, "-", "signal-add"}));
    EXPECT_EQ(menu.find("signal-add")->icon, "icons/plus.svg");
    EXPECT_TRUE(none_checked(menu));
    panel_api::activate(*menu.find(signal));
    // The target is built from the emitter's id, 3, and not from its place in the list, 0.
    // Removing another emitter therefore leaves the binding on the right one. A new route starts
    // switched on with a span from 0 to 1.
    EXPECT_EQ(panel->config().routes,
              (std::vector<core::Route>{{true, id, "e3.rate", 0.0f, 1.0f}}));
    cards = panel->kind_page("Emitters", all);
    const auto* bound = find_row(cards, "particles-rate");
    EXPECT_FALSE(bound->muted);
    EXPECT_TRUE(none_checked(bound->menu())) << "the followed signal is not checked either";

    // Binding again re-points the one route; its span and its switch stay.
    panel->edit_config([](ParticlesConfig& r) {
        r.routes[0].to = 2.0f;
        r.routes[0].signal = 99;
        r.routes[0].enabled = false;
    });
    // This menu was built before the route was edited. Its entry still works on the present
    // configuration, replacing the signal 99 and nothing else, so an open menu cannot bring back
    // old route settings.
    panel_api::activate(*menu.find(signal));
    EXPECT_EQ(panel->config().routes,
              (std::vector<core::Route>{{false, id, "e3.rate", 0.0f, 2.0f}}));
    panel->edit_config([](ParticlesConfig& r) { r.routes[0].enabled = true; });

    auto scene = panel->kind_page("Scene", all);
    panel_api::activate(*find_row(scene, "particles-gravity-strength")->menu().find(signal));
    auto drag = find_row(scene, "particles-drag")->menu();
    panel_api::activate(*drag.find(signal));
    // Binding other rows appends to the list: the speed of one target's route never shifts
    // another's place, so gravity comes second and drag third.
    ASSERT_EQ(panel->config().routes.size(), 3u);
    EXPECT_EQ(panel->config().routes[1].target, "gravity");
    EXPECT_EQ(panel->config().routes[2].target, "drag");
    EXPECT_FALSE(find_row(scene, "particles-direction")->menu);
    auto forces = panel->kind_page("Forces", all);
    for (const auto& r : forces[0].rows) EXPECT_TRUE(r.menu) << r.id;

    // "Add Signal" makes a band signal, binds the row to it and opens its block.
    auto turbulence = find_row(forces, "particles-turbulence-strength")->menu();
    panel_api::activate(*turbulence.find("signal-add"));
    const auto pool = router->signal_snapshot();
    // The pool is read again after the action: the one signal added at the top plus the new one.
    // The route must name the id the router gave it.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[1].source.kind, core::Source::Kind::band);
    ASSERT_EQ(panel->config().routes.size(), 4u);
    EXPECT_EQ(panel->config().routes[3], (core::Route{true, pool[1].id, "turbulence", 0.0f, 1.0f}));
    EXPECT_EQ(panel->route_editor()->state().open, "turbulence");

    // An empty pool offers only the new signal, without a separator.
    auto bare_router = viz::signal_router_new({});
    panel_api::PanelContext bare_context;
    bare_context.signals = bare_router;
    auto bare =
        std::make_shared<ParticlesPanel>(*dock::find_panel_kind("particles"), bare_context, c);
    const auto bare_cards = bare->kind_page("Emitters", all);
    auto empty = find_row(bare_cards, "particles-rate")->menu();
    EXPECT_EQ(empty.ids(), std::vector<std::string>{"signal-add"});
}

// A bound row gets the button of its route block; the open block follows
// the row as a row of its own; the row's menu binds and opens; every change
// through the route editor is stored in the configuration.
TEST(ParticlesPanel, BoundRowsOpenTheirRouteBlocks) {
    core::Signal kick;
    kick.id = 1;
    kick.name = "Kick";
    panel_api::PanelContext context;
    context.signals = viz::signal_router_new({kick});
    ParticlesConfig c;
    c.emitters = {c.emitters[0]};
    c.emitters[0].id = 3;
    // Two routes on one target: the last is the one the block edits.
    c.routes = {{true, 1, "e3.speed", 0.2f, 0.3f},
                {true, 1, "e3.speed", 0.5f, 7.0f},
                {false, 2, "e3.size", 0.0f, 1.0f}};
    // The route on e3.size is switched off and follows signal 2, which the pool does not hold. It
    // still counts as a route for its row, as the button checks below show.
    auto panel = std::make_shared<ParticlesPanel>(*dock::find_panel_kind("particles"), context, c);
    auto* editor = panel->route_editor();
    ASSERT_TRUE(editor);
    const auto all = panel_kit::settings_search("");
    // Built anew on each call, because the buttons, menus and open blocks of a page show the state
    // at the moment it was made.
    auto page = [&] { return panel->kind_page("Emitters", all); };
    auto blocks = [&](const std::vector<panel_api::SettingSection>& cards) {
        std::vector<std::string> out;
        for (const auto& id : row_ids(cards))
            if (id.starts_with("route-block:")) out.push_back(id);
        return out;
    };
    // Presses the block button as the settings window would, after checking that the row has just
    // that one. A failed ASSERT leaves this lambda alone; the test itself goes on.
    auto toggle = [&](const char* id) {
        const auto cards = page();
        const auto* row = find_row(cards, id);
        ASSERT_TRUE(row && row->buttons.size() == 1u) << id;
        EXPECT_EQ(row->buttons[0].id, "route-toggle");
        EXPECT_EQ(row->buttons[0].icon, "icons/audio-waveform.svg");
        row->buttons[0].press();
    };

    auto cards = page();
    struct Bound {
        const char* row;
        bool bound;
    };
    for (const Bound k : {Bound{"particles-speed", true}, Bound{"particles-size", true},
                          Bound{"particles-rate", false}, Bound{"particles-cone", false}})
        EXPECT_EQ(find_row(cards, k.row)->buttons.size(), k.bound ? 1u : 0u)
            << k.row << ": a switched-off route is still a route";
    EXPECT_TRUE(blocks(cards).empty()) << "no block is open at first";

    toggle("particles-speed");
    cards = page();
    auto ids = row_ids(cards);
    auto at = std::find(ids.begin(), ids.end(), "particles-speed");
    ASSERT_NE(at + 1, ids.end());
    EXPECT_EQ(*(at + 1), "route-block:e3.speed") << "the block follows its row";
    // Two routes aim at the speed, at places 0 and 1 of the list. The editor must take the later
    // one, and the edits further down address it by this index.
    EXPECT_EQ(editor->rowView("e3.speed").value("index").toInt(), 1);
    EXPECT_FALSE(find_row(cards, "route-block:e3.speed")->description);

    toggle("particles-size");
    EXPECT_EQ(blocks(page()), (std::vector<std::string>{"route-block:e3.size"}))
        << "opening one block closes the other";
    toggle("particles-size");
    EXPECT_TRUE(blocks(page()).empty());

    // The menu of an unbound row: the pool, a separator, a new one.
    const auto menu = find_row(page(), "particles-cone")->menu();
    ASSERT_EQ(menu.ids(), (std::vector<std::string>{"route-signal-1", "-", "signal-add"}));
    panel_api::activate(*menu.find("route-signal-1"));
    EXPECT_EQ(panel->config().routes.back(), (core::Route{true, 1, "e3.cone", 0.0f, 1.0f}));
    EXPECT_EQ(blocks(page()), (std::vector<std::string>{"route-block:e3.cone"}))
        << "picking a signal binds and opens";
    panel_api::activate(*find_row(page(), "particles-rate")->menu().find("signal-add"));
    const auto pool = context.signals->signal_snapshot();
    ASSERT_EQ(pool.size(), 2u);
    // The new signal listens to a band from 30 to 120. The route must then carry the id found in
    // the pool, since the id is chosen by the router and not by the panel.
    EXPECT_EQ(pool[1].source, (core::Source{core::Source::Kind::band, 30.0f, 120.0f, 0, 0.0f}));
    EXPECT_EQ(panel->config().routes.back().target, "e3.rate");
    EXPECT_EQ(panel->config().routes.back().signal, pool[1].id);
    EXPECT_EQ(blocks(page()), (std::vector<std::string>{"route-block:e3.rate"}));

    // The block's controls reach the stored routes; a stored 7 stays until moved.
    toggle("particles-speed");
    // The stored 7 lies above what the control allows. Opening the block must not write the
    // limited value back; a change comes with the user's own move.
    EXPECT_EQ(panel->config().routes[1].to, 7.0f);
    editor->setRouteQuiet(1, 1.5);
    // The Loud control stops at 4, so the 9 asked for is stored as 4. The 1.5 given to Quiet is
    // within range and is kept as it is.
    editor->setRouteLoud(1, 9.0);
    editor->setRouteEnabled(1, true);
    EXPECT_EQ(panel->config().routes[1], (core::Route{false, 1, "e3.speed", 1.5f, 4.0f}));
    EXPECT_EQ(panel->config().routes[0], (core::Route{true, 1, "e3.speed", 0.2f, 0.3f}));

    // A search for the bound row keeps its block; removing the route closes it.
    EXPECT_FALSE(
        blocks(panel->kind_page("Emitters", panel_kit::settings_search("speed"))).empty());
    editor->removeRoute(1);
    // Three routes at the start, plus the cone's and the rate's, make five; one removed leaves
    // four. The row keeps its button because the other route on the speed is still there.
    EXPECT_EQ(panel->config().routes.size(), 4u);
    cards = page();
    EXPECT_TRUE(blocks(cards).empty());
    EXPECT_EQ(find_row(cards, "particles-speed")->buttons.size(), 1u) << "the first route is left";

    // A change by another way (the stored configuration) reaches the editor.
    panel->edit_config([](ParticlesConfig& r) {
        std::erase_if(r.routes,
                      [](const core::Route& route) { return route.target == "e3.speed"; });
    });
    EXPECT_FALSE(editor->rowView("e3.speed").value("hasRoute").toBool());
    EXPECT_TRUE(find_row(page(), "particles-speed")->buttons.empty());
}

TEST(ParticlesPanel, AddingAndRemovingEmitterCards) {
    ParticlesConfig c;
    c.emitters.clear();
    auto panel = make_panel(c);
    const auto all = panel_kit::settings_search("");
    auto page = panel->kind_page("Emitters", all);
    ASSERT_EQ(titles(page), std::vector<std::string>{"particles-section-emitters"});
    // Without emitters the section holds one placeholder row in place of cards, while its header
    // still offers the button to add one.
    EXPECT_EQ(row_ids(page), std::vector<std::string>{"particles-emitters-empty"});
    EXPECT_EQ(page[0].rows[0].label, "No emitters yet. Add one to start the field.");
    find_button(page[0], "particles-add-emitter")->press();
    ASSERT_EQ(panel->config().emitters.size(), 1u);
    EXPECT_EQ(panel->config().emitters[0].id, 1u);
    // The page is built afresh for each press, and the button is used within the same statement,
    // as it points into that page.
    for (int i = 0; i < 2; ++i)
        find_button(panel->kind_page("Emitters", all)[0], "particles-add-emitter")->press();
    page = panel->kind_page("Emitters", all);
    EXPECT_EQ(titles(page), std::vector<std::string>{"particles-section-emitters"})
        << "the cards are in the one section";
    ASSERT_EQ(card_heads(page).size(), 3u);
    find_button(*card_heads(page)[0], "particles-remove-emitter")->press();
    std::vector<std::uint64_t> ids;
    for (const auto& e : panel->config().emitters) ids.push_back(e.id);
    // Ids are not closed up after a removal. Routes name emitters by id, so renumbering 2 to 1
    // would hand one emitter's routes to another.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{2, 3})) << "the others keep their ids";
}

// The Emitters page is one section carrying Add in its header; each emitter
// is a card whose head shows its number, its switch, its remove button and,
// only while it has a colour of its own, the colour's reset; the card's rows
// follow their head.
TEST(ParticlesPanel, EmitterCardsHeadTheirRows) {
    ParticlesConfig c;
    c.emitters.clear();
    // Adding three times to an empty list gives the ids 1, 2 and 3. The second and third are then
    // made to differ, by a colour and by the switch, so each head has something of its own to
    // show.
    for (int i = 0; i < 3; ++i) add_emitter(c.emitters);
    c.emitters[1].color = "#ff8800";
    c.emitters[2].enabled = false;
    auto panel = make_panel(c);
    auto page = panel->kind_page("Emitters", panel_kit::settings_search(""));
    ASSERT_EQ(titles(page), std::vector<std::string>{"particles-section-emitters"});
    const auto* add = find_button(page[0], "particles-add-emitter");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->icon, "icons/plus.svg");

    struct Card {
        const char* label;
        float on;
        std::vector<std::string> buttons;
    };
    const Card want[] = {
        {"Emitter 1", 1, {"particles-remove-emitter"}},
        {"Emitter 2", 1, {"particles-remove-emitter", "particles-reset-color"}},
        {"Emitter 3", 0, {"particles-remove-emitter"}},
    };
    const auto heads = card_heads(page);
    ASSERT_EQ(heads.size(), std::size(want));
    for (std::size_t i = 0; i < heads.size(); ++i) {
        EXPECT_EQ(heads[i]->label, want[i].label);
        EXPECT_EQ(heads[i]->value, want[i].on) << want[i].label;
        std::vector<std::string> ids;
        for (const auto& b : heads[i]->buttons) {
            ids.push_back(b.id);
            EXPECT_EQ(b.icon, b.id == "particles-reset-color" ? "icons/refresh-cw.svg"
                                                              : "icons/trash-2.svg");
        }
        EXPECT_EQ(ids, want[i].buttons) << want[i].label;
    }
    // Each card is its head, then its own rows down to its colour.
    const auto& rows = page[0].rows;
    std::vector<std::string> cards;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == panel_api::SettingRow::Kind::CardHead) {
            // The colour row closes each card, so a head may stand just at the very top or right
            // after one. A row slipping in between two cards would show up here.
            EXPECT_TRUE(i == 0 || rows[i - 1].id == "particles-color") << i;
            cards.push_back(rows[i].card);
        }
        // The first row has to be a head. Otherwise there would be no card to compare with, and
        // back() on the empty list would be undefined.
        ASSERT_FALSE(cards.empty());
        EXPECT_EQ(rows[i].card, cards.back()) << rows[i].id;
    }
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0] != cards[1] && cards[1] != cards[2] && cards[0] != cards[2]);

    // The switch flips the emitter it heads, and that one only.
    heads[2]->set(1);
    // The heads were found before any change and still point into the page held above. Emitter 2
    // is not touched and must stay on, which shows that each switch is tied to its own emitter and
    // not to the last one built.
    heads[0]->set(0);
    const auto& now = panel->config().emitters;
    EXPECT_EQ((std::vector<bool>{now[0].enabled, now[1].enabled, now[2].enabled}),
              (std::vector<bool>{false, true, true}));

    // A search keeps the head of every card it shows a row of; one naming a
    // card shows all of that card.
    const auto speed = panel->kind_page("Emitters", panel_kit::settings_search("speed"));
    // All three cards have a speed row, so all three heads come along; without them the rows could
    // not be told apart.
    EXPECT_EQ(row_ids(speed),
              (std::vector<std::string>{"particles-emitter-label", "particles-speed",
                                        "particles-emitter-label", "particles-speed",
                                        "particles-emitter-label", "particles-speed"}));
    const auto second = panel->kind_page("Emitters", panel_kit::settings_search("emitter 2"));
    ASSERT_EQ(card_heads(second).size(), 1u);
    EXPECT_EQ(card_heads(second)[0]->label, "Emitter 2");
    // The second card's rows are counted on the full page and compared with the search that names
    // it. The row count may change with mode or shape, so it is not written as a number.
    const auto whole = std::count_if(rows.begin(), rows.end(), [&](const auto& r) {
        return r.card == cards[1];
    });
    EXPECT_EQ(std::ptrdiff_t(row_ids(second).size()), whole) << "every row of its card";
}

TEST(ParticlesPanel, SceneAndForcesPages) {
    ParticlesConfig c;
    c.scene.gravity_angle = -90;
    auto panel = make_panel(c);
    const auto all = panel_kit::settings_search("");
    auto scene = panel->kind_page("Scene", all);
    EXPECT_EQ(titles(scene), (std::vector<std::string>{"particles-gravity", "particles-section-medium",
                                                       "particles-section-particles"}));
    EXPECT_EQ(row_ids(scene),
              (std::vector<std::string>{"particles-gravity-strength", "particles-direction",
                                        "particles-drag", "particles-round-particles",
                                        "particles-glow"}));
    // The stored −90 is shown as 270, as with an emitter's rotation.
    EXPECT_EQ(find_row(scene, "particles-direction")->value, 270.0f);
    for (const auto& section : scene)
        for (const auto& r : section.rows)
            EXPECT_TRUE(r.description && !r.description->empty()) << r.id << " describes itself";
    find_row(scene, "particles-gravity-strength")->set(2000);
    find_row(scene, "particles-drag")->set(1.234f);
    find_row(scene, "particles-glow")->set(1);
    // Sliders limit what is typed: 2000 ends at the top of the range, 900. Drag is also rounded to
    // two decimals, 1.234 to 1.23.
    EXPECT_EQ(panel->config().scene.gravity, 900.0f);
    EXPECT_FLOAT_EQ(panel->config().scene.drag, 1.23f);
    EXPECT_TRUE(panel->config().scene.glow);

    auto forces = panel->kind_page("Forces", all);
    EXPECT_EQ(titles(forces), std::vector<std::string>{"particles-turbulence"});
    EXPECT_EQ(row_ids(forces), (std::vector<std::string>{"particles-turbulence-strength",
                                                         "particles-scale", "particles-drift"}));
    EXPECT_EQ(find_row(forces, "particles-scale")->unit, "px");
    for (const auto& r : forces[0].rows)
        EXPECT_TRUE(r.description && !r.description->empty()) << r.id << " describes itself";
    find_row(forces, "particles-scale")->set(10);
    // A number that is none has no place in the range and would spread through the particle
    // positions once stored. It is dropped and the earlier value of 1 stays.
    find_row(forces, "particles-drift")->set(std::nanf(""));
    EXPECT_EQ(panel->config().forces.turbulence_scale, 40.0f);
    EXPECT_EQ(panel->config().forces.turbulence_speed, 1.0f) << "not-a-number is ignored";

    // Sections left without a row by the search disappear too, so a search with no match gives an
    // empty page and not three bare headings.
    EXPECT_TRUE(panel->kind_page("Scene", panel_kit::settings_search("cobalt")).empty());
    EXPECT_EQ(row_ids(panel->kind_page("Scene", panel_kit::settings_search("glow"))),
              std::vector<std::string>{"particles-glow"});
}

// Drag, drift and lifetime are sliders like the others, with their readout
// and number field in two, two and one decimals; a stored value past the end
// shows at the end, and a moved slider writes the rounded value.
TEST(ParticlesPanel, FractionalRowsAreSlidersWithTheirDecimals) {
    ParticlesConfig c;
    c.scene.drag = 9;
    c.forces.turbulence_speed = 0.456f;
    c.emitters[0].life = 0.1f;
    auto panel = make_panel(c);
    const auto all = panel_kit::settings_search("");
    // The last field is a plain function pointer that reads the stored value back; the lambdas in
    // the table capture nothing and convert to it. The numbers are, in order, the range, what is
    // shown at first, what the slider is moved to and what must then be stored.
    struct Row {
        const char* page;
        const char* id;
        int decimals;
        float min, max, shown, moved_to, stored;
        float (*field)(const ParticlesConfig&);
    };
    // Drag 9 is shown as 4 and lifetime 0.1 as 0.2, the ends of their ranges. Drift 0.456 is shown
    // unrounded, since rounding comes with the write: 0.666 is stored as 0.67 and 3.26 as 3.3.
    const Row rows[] = {
        {"Scene", "particles-drag", 2, 0, 4, 4, 1.234f, 1.23f,
         [](const ParticlesConfig& k) { return k.scene.drag; }},
        {"Forces", "particles-drift", 2, 0, 2, 0.456f, 0.666f, 0.67f,
         [](const ParticlesConfig& k) { return k.forces.turbulence_speed; }},
        {"Emitters", "particles-lifetime", 1, 0.2f, 6, 0.2f, 3.26f, 3.3f,
         [](const ParticlesConfig& k) { return k.emitters[0].life; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const auto page = panel->kind_page(r.page, all);
        const auto* row = find_row(page, r.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->kind, panel_api::SettingRow::Kind::Slider);
        EXPECT_EQ(row->decimals, r.decimals);
        EXPECT_FLOAT_EQ(row->min, r.min);
        EXPECT_FLOAT_EQ(row->max, r.max);
        EXPECT_FLOAT_EQ(row->value, r.shown);
        row->set(r.moved_to);
        EXPECT_FLOAT_EQ(r.field(panel->config()), r.stored);
    }
}

TEST(ParticlesPanel, BehaviorPageAndMenuShareTheSceneSwitches) {
    auto panel = make_panel();
    auto sections = panel->behavior_sections(panel_kit::settings_search(""));
    ASSERT_EQ(titles(sections), std::vector<std::string>{"viz-section-playback"});
    const auto* hold = find_row(sections, "particles-hold-on-pause");
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->value, 1.0f);
    EXPECT_TRUE(hold->description);
    hold->set(0);
    EXPECT_FALSE(panel->config().scene.freeze);

    // Stands for the entries shared by all panels. The panel puts its own in front and a separator
    // between them.
    panel_api::Menu common;
    common.action("panel-common", "Common", "", [] {});
    auto menu = panel->popup_menu(std::move(common), {});
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"library-menu-display", "particles-edit-emitters",
                                                    "-", "panel-common"}));
    // These entries sit in the display submenu: ids() lists the top level alone, where they do not
    // appear, while find also looks inside.
    const auto* round = menu.find("particles-round-particles");
    const auto* glow = menu.find("particles-glow");
    const auto* freeze = menu.find("particles-hold-on-pause");
    ASSERT_TRUE(round && glow && freeze);
    EXPECT_TRUE(round->checked());
    EXPECT_FALSE(glow->checked());
    // The check is a function asked at this moment, so it shows the switch turned off through the
    // Behavior row earlier. Activating the entry then turns the stored value round.
    EXPECT_FALSE(freeze->checked());
    panel_api::activate(*round);
    panel_api::activate(*freeze);
    EXPECT_FALSE(panel->config().scene.round);
    EXPECT_TRUE(panel->config().scene.freeze);
    EXPECT_EQ(find_row(panel->kind_page("Scene", panel_kit::settings_search("")),
                       "particles-round-particles")->value,
              0.0f) << "the page shows what the menu set";

    EXPECT_EQ(menu.find("particles-edit-emitters")->icon, "icons/move.svg");
    panel_api::activate(*menu.find("particles-edit-emitters"));
    EXPECT_TRUE(panel->edit_mode());
    EXPECT_TRUE(panel->own_cursor());
    // The same entry leaves the mode again, with the menu still the one built before entering it.
    panel_api::activate(*menu.find("particles-edit-emitters"));
    EXPECT_FALSE(panel->edit_mode());
}

TEST(ParticlesPanel, EditModeDragsEmittersAndPinsThemToTheEdges) {
    auto panel = make_panel();
    // Pointer positions arrive in pixels and emitters are stored as shares of the canvas, so the
    // panel needs the size before it can place or find a marker.
    panel->set_canvas_size(400, 200);
    panel->pointer_down(200, 100);
    EXPECT_FALSE(panel->grabbed()) << "outside edit mode a press grabs nothing";
    panel->toggle_edit_mode();
    panel->pointer_down(210, 100);
    EXPECT_EQ(panel->grabbed(), std::optional<std::size_t>(0));
    // The emitter goes to the pointer itself: (100, 50) on 400 by 200 is 0.25 on both axes. The 10
    // px between press and marker are not carried along.
    panel->pointer_move(100, 50);
    EXPECT_FLOAT_EQ(panel->config().emitters[0].x, 0.25f);
    EXPECT_FLOAT_EQ(panel->config().emitters[0].y, 0.25f);
    panel->pointer_move(900, -40);
    EXPECT_EQ(panel->config().emitters[0].x, 1.0f);
    EXPECT_EQ(panel->config().emitters[0].y, 0.0f);
    panel->pointer_up();
    EXPECT_FALSE(panel->grabbed());
    panel->pointer_move(100, 100);
    EXPECT_EQ(panel->config().emitters[0].x, 1.0f) << "no grab, no move";
    // The marker now sits in the top-right corner, where the last drag left it, so the press has
    // to land there.
    panel->pointer_down(400, 0);
    ASSERT_TRUE(panel->grabbed());
    panel->toggle_edit_mode();
    EXPECT_FALSE(panel->grabbed()) << "switching the mode drops the grab";

    // A grab of an emitter that was removed moves nothing.
    panel->toggle_edit_mode();
    panel->pointer_down(400, 0);
    panel->edit_config([](ParticlesConfig& c) { c.emitters.clear(); });
    // The grab still holds place 0 while the list is already empty. The move has to check the
    // place against the present list, or it would write past the end.
    panel->pointer_move(10, 10);
    EXPECT_TRUE(panel->config().emitters.empty());
}

TEST(ParticlesPanel, RendersStepOnlyOnACanvasAndAskFramesWhileAlive) {
    // Captured by reference in the panel's clock, so the test decides how many seconds pass
    // between two renders.
    double clock = 0;
    ParticlesConfig c;
    c.emitters[0].speed = 0;
    c.emitters[0].life = 0.2f;
    auto panel = std::make_shared<ParticlesPanel>(*dock::find_panel_kind("particles"),
                                                  panel_api::PanelContext{}, c,
                                                  [&] { return clock; });
    panel->render();
    // The last frame stays unset, so the first step on a real canvas is still a first step of 1/60
    // s and releases one particle at the default rate of 60.
    EXPECT_FALSE(panel->field().last_frame) << "a canvas of no size runs no step";
    EXPECT_FALSE(panel->wants_frames());
    panel->set_canvas_size(400, 200);
    panel->render();
    EXPECT_EQ(panel->field().particles.size(), 1u);
    EXPECT_TRUE(panel->wants_frames()) << "no player: frames while particles live";
    EXPECT_FALSE(panel->holding());

    auto copy = std::dynamic_pointer_cast<ParticlesPanel>(panel->duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->config(), panel->config());
    EXPECT_TRUE(copy->field().particles.empty()) << "a copy starts its own field";

    panel->edit_config([](ParticlesConfig& r) { r.emitters[0].enabled = false; });
    // Five steps of 0.1 s outlast the longest life of 0.26 s. Had frames still been asked for
    // afterwards, an idle panel would go on repainting an empty canvas.
    for (int i = 0; i < 5; ++i) {
        clock += 0.1;
        panel->render();
    }
    EXPECT_FALSE(panel->wants_frames()) << "everything died: no more frames";

    QImage img(400, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // No particle is left at this point, so whatever is painted at the centre can come just from
    // the emitter's marker.
    panel->toggle_edit_mode();
    {
        QPainter painter(&img);
        panel->paint(painter, 400, 200);
    }
    EXPECT_GT(qAlpha(img.pixel(200, 100)), 0) << "edit mode shows the marker";
}

TEST(ParticlesPanel, ASavedNodeReopensAsTheKindsPanel) {
    core::dock::PanelState state;
    state.panel_name = "particles";
    // Goes through the factory with a saved node, the way a layout is reopened. The cast gives
    // null if the factory returned a panel of another class, which the ASSERTs after each call
    // catch.
    auto restore = [&](const char* json) {
        const core::dock::PanelInfo info = core::dock::PanelPayload{parse(json)};
        return std::dynamic_pointer_cast<ParticlesPanel>(particles_panel_factory()({}, state, info));
    };
    auto saved = restore(R"({"title": "Sparks", "emitters": [{"id": 4, "shape": "ring"}, {"id": 4}],
                              "routes": [{"signal": 2, "target": "e4.rate"}], "scene": {"glow": true}})");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->panel_title(), "Sparks");
    ASSERT_EQ(saved->config().emitters.size(), 2u);
    EXPECT_EQ(saved->config().emitters[0].shape, Shape::ring);
    // The first emitter keeps 4, so the saved route to "e4.rate" still finds it; the repeated one
    // moves above the highest id.
    EXPECT_EQ(saved->config().emitters[1].id, 5u) << "a repeated id is renumbered";
    EXPECT_EQ(saved->config().routes.size(), 1u);
    EXPECT_TRUE(saved->config().scene.glow);
    auto written = restore(core::dump_compact(saved->dump()).c_str());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->config(), saved->config()) << "what it saves reopens the same";

    auto bad = restore(R"({"title": "Lost", "emitters": [{"mode": "pulse"}]})");
    ASSERT_TRUE(bad);
    ParticlesConfig fallback = particles_config_default();
    fallback.emitters[0].id = 1;
    // One bad mode drops the whole record, including its title, as the chrome is part of this
    // comparison. The expected id is 1 because the panel numbers its emitters when it is built.
    EXPECT_EQ(bad->config(), fallback) << "a record that does not decode gives the default";
}

// ---- the view offscreen

class ParticlesQml : public ::testing::Test {
protected:
    // The player opens its output on in-memory devices and keeps its library in the temporary
    // directory, so these tests need no sound hardware and leave the user's library alone.
    void SetUp() override {
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
    }
    void show(panel_api::PanelView* panel, int w, int h) {
        engine = std::make_unique<QQmlEngine>();
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n "
                                "width: " +
                                    QByteArray::number(w) +
                                    "; height: " + QByteArray::number(h) +
                                    "\n id: win\n property var panel: null\n ParticlesPanel { "
                                    "panel: win.panel; anchors.fill: parent }\n}",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        // The panel is set after the window exists; until then the view is bound to null and has
        // to cope with that. Wrapping the pointer as a QObject lets QML take it as a plain
        // property value.
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        // Nothing is drawn before the window is exposed, so the tests wait for that before they
        // look at renders or click.
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    }

    // Members are destroyed in reverse order, so the window in root goes first, then the engine it
    // was made with, then the context, the player, its devices and the directory with the library.
    // The window pointer is borrowed from root and is not deleted.
    zyv::playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

// The settings window draws a bound row's open route block from the panel's
// route editor: the pool's chips with the followed one selected, the chip
// for a new signal, the signal's own form, Quiet and Loud; its switch, a
// chip and the trash button reach the stored route.
TEST_F(ParticlesQml, SettingsWindowShowsTheRouteBlock) {
    core::Signal kick;
    kick.id = 1;
    kick.name = "Kick";
    core::Signal snare = kick;
    snare.id = 2;
    snare.name = "Snare";
    snare.threshold = 0.4f;
    context.signals = viz::signal_router_new({kick, snare});
    ParticlesConfig c;
    // Following the second signal and not the first makes the chip check below meaningful: a view
    // that simply marked the first chip would fail.
    c.routes = {{true, 2, "turbulence", 0.5f, 1.0f}};
    auto panel = std::make_shared<ParticlesPanel>(*dock::find_panel_kind("particles"), context, c);
    engine = std::make_unique<QQmlEngine>();
    panels::install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    panel_api::open_panel_settings(panel);
    // A QPointer turns null when the window is destroyed by someone else, so the delete at the end
    // cannot hit a window already gone.
    QPointer<QQuickWindow> win = panel_api::panel_settings_window(panel->panel_id());
    ASSERT_TRUE(win);
    auto* controller = panel_api::panel_settings_controller(panel->panel_id());
    ASSERT_TRUE(controller);
    controller->selectPage(int(panel_api::kFirstKindPage + 1));  // Forces
    win->show();
    ASSERT_TRUE(test::wait_until([&] { return win->isExposed(); }, 3000));
    auto named = [&](const char* name) { return test::find_named(win, name); };
    // Existing and visible are different questions here. Where an item must not have been created,
    // the checks ask named; where it may exist hidden, they ask shown.
    auto shown = [&](const char* name) {
        auto* item = named(name);
        return item && item->isVisible() ? item : nullptr;
    };
    auto press = [&](QQuickItem* item) {
        ASSERT_TRUE(item);
        // The click goes to the item's centre in window coordinates as a real mouse event. It
        // therefore passes through whatever lies on top, and a covered or misplaced control fails
        // the test.
        const QPointF at = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(win, Qt::LeftButton, {}, at.toPoint());
    };

    ASSERT_TRUE(test::wait_until([&] { return shown("route-toggle:particles-turbulence-strength"); }));
    EXPECT_FALSE(named("route-toggle:particles-scale")) << "an unbound row has no block button";
    auto* spacer = shown("route-spacer:particles-scale");
    ASSERT_TRUE(spacer) << "but keeps its room";
    // The spacer takes the room of the button that bound rows have, so the controls of bound and
    // unbound rows stay in line and do not jump when a route is added.
    EXPECT_EQ(std::pair(spacer->width(), spacer->height()), std::pair(22.0, 14.0));
    EXPECT_FALSE(shown("route-spacer:particles-turbulence-strength"));
    EXPECT_FALSE(named("route-block-turbulence"));
    press(named("route-toggle:particles-turbulence-strength"));
    ASSERT_TRUE(test::wait_until([&] { return shown("route-block-turbulence"); }));
    EXPECT_FALSE(named("route-chip-1")->property("selected").toBool());
    EXPECT_TRUE(named("route-chip-2")->property("selected").toBool());
    EXPECT_TRUE(shown("route-chip-new"));
    EXPECT_TRUE(shown("signal-editor-2")) << "the followed signal's shared form";
    EXPECT_TRUE(shown("route-quiet"));
    EXPECT_TRUE(shown("route-loud"));
    EXPECT_FALSE(shown("route-signal-gone"));
    // Saves a picture for looking at when the variable names a directory; otherwise nothing is
    // written and the checks do not depend on it.
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        win->grabWindow().save(QString(keep) + "/particles-route-block.png");

    press(shown("route-enabled-turbulence"));
    // Waits for the stored route, not for the look of the switch, so the click is proven to have
    // gone all the way through the editor to the configuration.
    ASSERT_TRUE(test::wait_until([&] { return !panel->config().routes.at(0).enabled; }));
    EXPECT_TRUE(shown("route-block-turbulence")) << "switched off, the route and its block stay";
    press(shown("route-chip-1"));
    ASSERT_TRUE(test::wait_until([&] { return panel->config().routes.at(0).signal == 1; }));
    EXPECT_TRUE(test::wait_until([&] { return named("route-chip-1")->property("selected").toBool(); }));
    press(shown("route-remove-turbulence"));
    ASSERT_TRUE(test::wait_until([&] { return panel->config().routes.empty(); }));
    // Both items leave the scene altogether. The view follows the changed configuration on its
    // own, without the page being selected again.
    EXPECT_TRUE(test::wait_until([&] {
        return !named("route-block-turbulence") && !named("route-toggle:particles-turbulence-strength");
    }));
    delete win.data();
}

TEST_F(ParticlesQml, CanvasDrawsTheFieldAndComesToRest) {
    // The clock moves by the step each time the panel reads it, so the animation depends on the
    // number of reads and not on how fast the machine renders. The step is captured by reference
    // and is changed twice further down.
    double clock = 100, step = 0.02;
    ParticlesConfig c;
    Emitter& e = c.emitters[0];
    e.speed = 0;
    e.rate = 300;
    e.size = 16;
    e.life = 0.5f;
    e.color = "#ff0000";
    c.scene.round = false;
    c.forces.turbulence = 0;
    auto panel = std::make_shared<ParticlesPanel>(*dock::find_panel_kind("particles"), context, c,
                                                  [&] { return clock += step; });
    show(panel.get(), 200, 120);
    auto* canvas = test::find_named<VizCanvasItem>(window, "particles-canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(test::find_named(window, "particles-panel"), nullptr);
    // Several renders have to pass so that particles have been released and drawn; the first frame
    // may come before there is anything to see.
    ASSERT_TRUE(test::wait_until([&] { return canvas->renders() >= 3; }));
    EXPECT_FALSE(panel->field().particles.empty());
    step = 0;  // the picture stands while it is read
    const QImage grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/particles.png");
    // The emitter stands at the middle of 200 by 120. The bounds are loose to allow for fading and
    // blending, and the corner pixel compared below shows that the red does not simply fill the
    // window.
    const QColor centre = grab.pixelColor(100, 60);
    EXPECT_GT(centre.red(), 200) << "the emitter's red particles at the centre";
    EXPECT_LT(centre.green(), 60);
    EXPECT_NE(grab.pixel(5, 5), grab.pixel(100, 60));

    // Switched off, the particles die out and the frames stop.
    step = 0.05;
    // With the emitter off, the particles live on for at most 0.65 s of the panel's clock, 30 %
    // above their set 0.5. When the last is gone the panel stops asking for frames, which also
    // ends the clock's advance.
    panel->edit_config([](ParticlesConfig& r) { r.emitters[0].enabled = false; });
    ASSERT_TRUE(test::wait_until([&] { return !panel->wants_frames(); }));
    EXPECT_TRUE(panel->field().particles.empty());
}

}  // namespace
}  // namespace zyv::panels::particles
