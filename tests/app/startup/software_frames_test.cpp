// Which OpenGL renderers are Mesa's software rasterisers, whose windows end
// their frames one at a time; a GPU's driver is left as it is. Which window
// draws first while they take turns.
#include "app/startup/software_frames.h"

#include <gtest/gtest.h>

namespace zyv::startup {
namespace {

TEST(SoftwareFrames, MesasSoftwareRasterisersAreKnown) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(software_renderer(c.renderer), c.software) << c.renderer;
}

// The window a key went to draws first; another one's frame waits for it and
// is asked for again once that frame is shown, or once the hold runs out.
TEST(InputTurns, TheWindowTypedInDrawsFirstAndNoFrameIsLost) {
    const int typed = 0, other = 0, third = 0;
    const auto t0 = InputTurns::Clock::now();
    InputTurns turns;
    EXPECT_FALSE(turns.holds_back(&other, t0)) << "no key, no hold";

    turns.key_pressed(&typed, t0);
    EXPECT_FALSE(turns.holds_back(&typed, t0));
    EXPECT_TRUE(turns.holds_back(&other, t0 + std::chrono::milliseconds(5)));
    EXPECT_TRUE(turns.holds_back(&other, t0 + std::chrono::milliseconds(6)));
    EXPECT_TRUE(turns.holds_back(&third, t0 + std::chrono::milliseconds(7)));
    EXPECT_TRUE(turns.frame_shown(&other).empty()) << "only the typed window's frame releases";
    EXPECT_EQ(turns.frame_shown(&typed), (std::vector<const void*>{&other, &third}))
        << "each held window once, to ask for its frame again";
    EXPECT_FALSE(turns.holds_back(&other, t0 + std::chrono::milliseconds(8)));
    EXPECT_TRUE(turns.frame_shown(&typed).empty());

    // A key that draws nothing: the hold ends by itself.
    const auto t1 = t0 + std::chrono::seconds(1);
    turns.key_pressed(&typed, t1);
    EXPECT_TRUE(turns.holds_back(&other, t1));
    EXPECT_TRUE(turns.expire(t1 + InputTurns::kHoldLimit / 2).empty()) << "not yet";
    EXPECT_EQ(turns.expire(t1 + InputTurns::kHoldLimit), (std::vector<const void*>{&other}));
    turns.key_pressed(&typed, t1 + std::chrono::milliseconds(100));
    EXPECT_FALSE(
        turns.holds_back(&other, t1 + std::chrono::milliseconds(100) + InputTurns::kHoldLimit));

    // The typed window closed: the others draw again, and one gone is not asked.
    const auto t2 = t0 + std::chrono::seconds(2);
    turns.key_pressed(&typed, t2);
    EXPECT_TRUE(turns.holds_back(&other, t2));
    EXPECT_TRUE(turns.holds_back(&third, t2));
    EXPECT_TRUE(turns.forget(&third).empty());
    EXPECT_EQ(turns.forget(&typed), (std::vector<const void*>{&other}));
    EXPECT_FALSE(turns.holds_back(&other, t2));
    EXPECT_TRUE(turns.expire(t2 + InputTurns::kHoldLimit).empty());
}

}  // namespace
}  // namespace zyv::startup
