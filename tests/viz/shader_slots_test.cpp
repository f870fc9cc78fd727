// The sixteen shader slots: targets, hand-set values, the values of a frame
// through the router, labels from a source, and the texts shown for slots.

#include "viz/signals/shader_slots.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "viz/signals/signal_router.h"

namespace zyv::viz {
namespace {

using namespace std::chrono_literals;
using Kind = core::Source::Kind;

// Only the target matters to first_free_slot, so its tests leave the signal at 0. The parameters
// come in another order than the fields of core::Route, which start with enabled.
core::Route route(std::string target, std::uint64_t signal = 0, float from = 0, float to = 1,
                  bool enabled = true) {
    return core::Route{enabled, signal, std::move(target), from, to};
}

// A target names a slot only as lower-case "slot" followed by an optional single plus and decimal
// digits, with nothing after them. Leading zeros are allowed, so "slot007" is 7.
TEST(ShaderSlots, TargetsThatNameASlot) {
    const struct {
        const char* target;
        // Empty means the target is no slot. The two longest targets guard the number parsing:
        // twenty nines do not fit in 64 bits and must not wrap into 0 … 15, and
        // 18446744073709551615 is the largest 64-bit value, which fits but is out of range.
        std::optional<std::size_t> slot;
    } cases[] = {{"slot0", 0},
                 {"slot15", 15},
                 {"slot+3", 3},
                 {"slot007", 7},
                 {"slot03", 3},
                 {"slot", {}},
                 {"slot+", {}},
                 {"slot-", {}},
                 {"slot-1", {}},
                 {"slot16", {}},
                 {"slot 1", {}},
                 {"slot1a", {}},
                 {"Slot1", {}},
                 {"gain", {}},
                 {"slot+-1", {}},
                 {"", {}},
                 {"slot99999999999999999999", {}},
                 {"slot18446744073709551615", {}}};
    for (const auto& c : cases) EXPECT_EQ(slot_target_index(c.target), c.slot) << c.target;
    // Writing an index and reading it back must agree, for one digit as for two.
    for (std::size_t i : {0u, 7u, 15u}) EXPECT_EQ(slot_target_index(slot_target_id(i)), i);
    EXPECT_EQ(slot_target_id(12), "slot12");
}

TEST(ShaderSlots, ManualValues) {
    ShaderSlots slots = shader_slots_new();
    EXPECT_EQ(slots.values, (std::array<float, 16>{}));
    for (const auto& l : slots.labels) EXPECT_FALSE(l);

    // The pairs are applied in order, so slot 3 first takes 1.5 held at 1 and then 0.2. NaN needs
    // care of its own: it fails every ordered comparison, so a plain clamp would let it through,
    // and the array comparison below would fail because NaN equals nothing.
    apply_manual_slots(slots, {{3, 1.5f}, {3, 0.2f}, {20, 0.5f}, {4, -1.0f}, {5, NAN}});
    std::array<float, 16> expected{};
    expected[3] = 0.2f;  // a later pair wins, clamped
    EXPECT_EQ(slots.values, expected) << "slot 20 skipped; -1 and NaN read 0";

    std::vector<core::SlotValue> manual = {{2, 0.4f}};
    // An existing pair is changed in place and its value is clamped on the way in: 7 is stored as
    // 1.
    set_manual_slot(manual, 2, 7);
    EXPECT_EQ(manual, (std::vector<core::SlotValue>{{2, 1.0f}}));
    set_manual_slot(manual, 5, 0.3f);
    // The list may hold a slot that the array has no room for; it is apply_manual_slots that skips
    // such a pair.
    set_manual_slot(manual, 20, 0.3f);
    EXPECT_EQ(manual, (std::vector<core::SlotValue>{{2, 1.0f}, {5, 0.3f}, {20, 0.3f}}))
        << "appended in order; a slot past 15 is kept";
    manual = {{1, 0.1f}, {1, 0.2f}};
    // Only the first match is written. The second pair keeps its 0.2 and the list keeps its
    // length.
    set_manual_slot(manual, 1, 0.5f);
    EXPECT_EQ(manual, (std::vector<core::SlotValue>{{1, 0.5f}, {1, 0.2f}})) << "the first pair";
}

TEST(ShaderSlots, RoutesOverrideManualValuesAndTheLastOneWins) {
    // A loud level and totals that follow it at their rates give distinct
    // values to route.
    std::chrono::steady_clock::time_point now(10s);
    auto feed = services::analysis_feed_new();
    // Interleaved stereo: 2048 frames take 4096 floats, with the same sample left and right.
    std::vector<float> loud(2 * 2048);
    for (std::size_t f = 0; f < 2048; ++f)
        loud[2 * f] = loud[2 * f + 1] = float(std::sin(0.00614 * double(f)));  // 47 Hz
    feed->push(loud);
    core::Signal level;
    level.id = 1;
    level.source = {Kind::level};
    level.smooth = 0;
    auto total = [](std::uint64_t id, float rate) {
        core::Signal s;
        s.id = id;
        // The 1 is the id of the signal to add up, here the level, and the last value is the rate
        // per second at a level of 1.
        s.source = {Kind::aggregate, 30, 120, 1, rate};
        return s;
    };
    // After the first tick (1/60 s at attack 50) the level reads 5/6; a
    // second tick of 0.1 s lands it on 1 and adds rate · 0.1 to each total.
    auto router = signal_router_with_feed({level, total(2, 2.5f), total(3, 7.5f), total(4, 10)},
                                          feed, [&] { return now; });
    // Called for its tick alone. It has to come before the clock moves, so that the 100 ms below
    // make up the second tick and not the first.
    router->signal_value(1);
    now += 100ms;
    // 64 more frames give the router new audio to measure at the second tick.
    feed->push(std::vector<float>(loud.begin(), loud.begin() + 128));
    ASSERT_NEAR(*router->signal_value(1), 1.0f, 1e-6);
    // The first tick adds 2.5 · 5/6 · 1/60 = 0.035 and the second 0.25, so v2 is about 0.285; at
    // three times the rate, v3 is about 0.854.
    const float v2 = *router->signal_value(2), v3 = *router->signal_value(3);
    ASSERT_GT(v2, 0.2f);
    // Staying under 0.5 keeps v2 apart from 1 - v2, or the inverted route to slot 4 could not be
    // told from a plain one.
    ASSERT_LT(v2, 0.5f);

    // One hand-set value for each outcome: slot 3 is overridden once, slot 1 twice, and slot 2
    // survives because its route finds no signal.
    const std::vector<core::SlotValue> manual = {{3, 0.9f}, {1, 0.9f}, {2, 0.3f}};
    const std::vector<core::Route> routes = {
        route("slot3", 2),           // overrides the hand-set 0.9
        route("slot4", 2, 1, 0),     // inverted
        route("slot5", 1, 0.5f, 4),  // up to 4
        route("slot6", 1, 0, -2),    // held at 0
        route("slot1", 2),
        route("slot1", 3),               // the later one decides
        route("slot2", 99),              // no such signal: the hand-set value stays
        route("slot7", 1, 0, 1, false),  // switched off
        route("slot16", 1),
        route("speed", 1),
        route("slot8", 3),
        route("slot8", 99),  // a later route without a value changes nothing
    };
    // The clock has stood still since v2 and v3 were read, so the router does not tick again and
    // the routed values can be compared with them.
    const ShaderSlots slots = compute_slot_values(manual, routes, *router);
    std::array<float, 16> expected{};
    expected[3] = v2;
    expected[4] = 1 - v2;
    // A route maps 0 … 1 linearly onto from … to: here 1 + v2 · (0 - 1). With the level at 1, slot
    // 5 gets 0.5 + 1 · 3.5 = 4, so routed values may pass 1 where hand-set ones may not, while
    // slot 6 would get -2 and is held at 0.
    expected[5] = 4;
    expected[6] = 0;
    expected[1] = v3;
    expected[2] = 0.3f;
    expected[8] = v3;
    // The slots not set above must read 0, among them slot 7, whose route is off. The targets
    // "slot16" and "speed" must leave no trace in the array.
    for (std::size_t i = 0; i < 16; ++i) EXPECT_NEAR(slots.values[i], expected[i], 1e-6) << i;
    for (const auto& l : slots.labels) EXPECT_FALSE(l);
    EXPECT_EQ(compute_slot_values({}, {}, *router).values, (std::array<float, 16>{}));
    // The route step alone leaves the slots no route drives as they were.
    std::array<float, 16> in_place;
    // 0.25 marks an untouched slot: none of the routes yields it, as they give about 0.285, 0.715,
    // 0.854, 4 and 0.
    in_place.fill(0.25f);
    apply_slot_routes(routes, *router, in_place);
    // Slot 2 now keeps the marker and not 0.3, since the hand-set values take no part in this
    // step.
    expected[2] = expected[7] = 0.25f;
    for (std::size_t i = 9; i < 16; ++i) expected[i] = 0.25f;
    expected[0] = 0.25f;
    for (std::size_t i = 0; i < 16; ++i) EXPECT_NEAR(in_place[i], expected[i], 1e-6) << i;
}

TEST(ShaderSlots, LabelsFromSlotLines) {
    const struct {
        const char* source;
        // The slot whose label is looked up. For a refused line it is the slot the line mentions;
        // 16 and -1 have no entry in the array, so those cases look at slot 0.
        std::size_t slot;
        std::optional<std::string> label;
    } cases[] = {
        {"// @slot 0: bass", 0, "bass"},
        {"//@slot3:kick", 3, "kick"},
        {"// @slot 1: a: b", 1, "a: b"},
        {"//   @slot 2 :  kick drum  ", 2, "kick drum"},
        {"\t\u3000// @slot 4: wide", 4, "wide"},  // Unicode white space before
        {"// @slot +1: x", 1, "x"},
        {"// @slot 16: x", 0, std::nullopt},
        {"// @slot 3:", 3, std::nullopt},
        {"// @slot 3:   ", 3, std::nullopt},
        {"/* @slot 3: x */", 3, std::nullopt},
        {"/// @slot 3: x", 3, std::nullopt},
        {"// @slot -1: x", 0, std::nullopt},
        {"// @slot 3 x", 3, std::nullopt},
        {"x // @slot 3: x", 3, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_slot_labels(c.source)[c.slot], c.label) << c.source;

    // The same lines with CRLF here and with LF below. A carriage return left on the line would
    // end up in the label, as in "swirl\r", and the two results would differ.
    const auto many = parse_slot_labels(
        "fn f() {}\r\n// @slot 6: swirl\r\n// @slot 2: old\r\n"
        "// @slot 2: new\r\n// @slot 9: last");
    const auto plain = parse_slot_labels(
        "fn f() {}\n// @slot 6: swirl\n// @slot 2: old\n"
        "// @slot 2: new\n// @slot 9: last\n");
    EXPECT_EQ(many, plain);
    EXPECT_EQ(many[6], "swirl");
    EXPECT_EQ(many[2], "new") << "a later line wins";
    EXPECT_EQ(many[9], "last") << "a final line without a line feed counts";
}

TEST(ShaderSlots, DisplayLabelsExpressionsAndTheFirstFreeSlot) {
    SlotLabels labels;
    labels[6] = "swirl";
    EXPECT_EQ(slot_display_label(labels, 6), "swirl");
    EXPECT_EQ(slot_display_label(labels, 12), "slot 12");
    // Four slots share one vector: the index is slot / 4 and the component slot % 4, so slot 6 is
    // vector 1, component 2, which is z.
    const struct {
        std::size_t slot;
        const char* expression;
    } expressions[] = {
        {0, "params.signals[0].x"}, {6, "params.signals[1].z"}, {15, "params.signals[3].w"}};
    for (const auto& e : expressions) EXPECT_EQ(slot_expression(e.slot), e.expression);

    // The lowest gap is found, not the slot after the highest one in use, and a target that is no
    // slot takes none.
    EXPECT_EQ(first_free_slot({route("slot0"), route("slot2"), route("speed")}), 1u);
    EXPECT_EQ(first_free_slot({}), 0u);
    EXPECT_EQ(first_free_slot({route("slot0", 0, 0, 1, false)}), 1u) << "off still takes it";
    std::vector<core::Route> all;
    for (std::size_t i = 0; i < 16; ++i) all.push_back(route(slot_target_id(i)));
    // With all sixteen taken the result is empty, so callers must check it before they use it as
    // an index.
    EXPECT_FALSE(first_free_slot(all));
}

}  // namespace
}  // namespace zyv::viz
