#include "design/state/grounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zyv::design {
namespace {

// One layer blended over a pixel of a window of 8-bit channels, as the
// scene graph draws it: premultiplied, each step rounded to the byte.
Color paint(Color layer, Color pixel) {
    auto byte = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    const float rest = 255.0f - byte(layer.a);
    auto channel = [&](float l, float p) {
        return (byte(l * layer.a) + std::round(byte(p) * rest / 255.0f)) / 255.0f;
    };
    return Color{channel(layer.r, pixel.r), channel(layer.g, pixel.g), channel(layer.b, pixel.b),
                 1.0f};
}

// The pixel after each layer of `stack`, drawn in order over `pixel`.
std::vector<Color> painted(std::span<const Color> stack, Color pixel) {
    std::vector<Color> out;
    for (const Color& c : stack) out.push_back(pixel = paint(c, pixel));
    return out;
}

// Equal to well within one step of a byte.
void expect_near(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-4);
    EXPECT_NEAR(a.g, b.g, 1e-4);
    EXPECT_NEAR(a.b, b.b, 1e-4);
    EXPECT_NEAR(a.a, b.a, 1e-4);
}

struct Case {
    const char* name;
    std::vector<Color> grounds;
    bool beneath;
    // Which of the colours drawn are opaque (the rest keep their alpha).
    std::vector<bool> opaque;
};

constexpr Color kWindow{0.89f, 0.89f, 0.89f, 1.0f};
constexpr Color kRoot{0.93f, 0.93f, 0.93f, 0.6f};
constexpr Color kPanel{0.905f, 0.905f, 0.905f, 0.6f};
constexpr Color kRow{0.89f, 0.89f, 0.89f, 0.5f};
constexpr Color kNone{0.2f, 0.3f, 0.4f, 0.0f};
constexpr Color kSolid{0.1f, 0.5f, 0.7f, 1.0f};

TEST(Grounds, TheColoursDrawnShowWhatTheStackShowedAndAreOpaqueWhereNothingIsBeneath) {
    const std::vector<Case> cases = {
        {"window, split, group, panel, row",
         {kRoot, kPanel, kRoot, kRow},
         false,
         {true, true, true, true}},
        {"a backdrop beneath: all as they are", {kRoot, kPanel, kRow}, true, {false, false, false}},
        {"a ground that shows nothing stays so", {kRoot, kNone, kRow}, false, {true, false, true}},
        {"an opaque ground hides the backdrop from those over it",
         {kRoot, kSolid, kPanel, kRow},
         true,
         {false, true, true, true}},
        {"nothing stacked", {}, false, {}},
    };
    // Beneath the grounds: the window's clear colour, or a backdrop of any colour.
    const std::vector<Color> backdrops = {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.2f, 0.6f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Color> drawn = flat_grounds(kWindow, c.grounds, c.beneath);
        ASSERT_EQ(drawn.size(), c.grounds.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].a == 1.0f, c.opaque[i]) << "ground " << i;
            if (!c.opaque[i]) expect_near(drawn[i], c.grounds[i]);
        }
        for (const Color& under : c.beneath ? backdrops : std::vector<Color>{kWindow}) {
            const auto before = painted(c.grounds, paint(under, kWindow));
            const auto after = painted(drawn, paint(under, kWindow));
            for (std::size_t i = 0; i < drawn.size(); ++i) expect_near(after[i], before[i]);
        }
    }
}

TEST(Grounds, AGroundOnASeeThroughOneIsDrawnAsItIs) {
    const Color under{0.5f, 0.5f, 0.5f, 0.6f};
    expect_near(ground_on(kRow, under), kRow);
    expect_near(ground_on(kRow, kSolid), paint(kRow, kSolid));
    expect_near(ground_on(kNone, kSolid), kNone);
}

}  // namespace
}  // namespace zyv::design
