// Which OpenGL renderers count as drawing on the CPU, by the renderer strings
// drivers really report.

#include "app/startup/text_antialiasing.h"

#include <gtest/gtest.h>

namespace zyv::startup {
namespace {

TEST(TextAntialiasing, OnlyRasterisersThatRunOnTheCpuCount) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.7, 256 bits)", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"SWR (LLVM 9.0.1, 256 bits)", true},
        // Hardware drivers that name the LLVM they compile shaders with.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.7, DRM 3.49, 6.1.0)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (ANGLE (NVIDIA, Vulkan 1.3))", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(software_rasteriser(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace zyv::startup
