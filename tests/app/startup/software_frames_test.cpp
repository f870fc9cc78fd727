// Which OpenGL renderers are Mesa's software rasterisers, whose windows end
// their frames one at a time; a GPU's driver is left as it is.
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

}  // namespace
}  // namespace zyv::startup
