// The render loop picked for an OpenGL renderer: the UI thread for Mesa's
// software rasterisers, Qt's own choice for a GPU's driver.
#include "app/startup/render_loop.h"

#include <gtest/gtest.h>

namespace zyv::startup {
namespace {

TEST(RenderLoop, SoftwareRasterisersDrawFromTheUiThread) {
    const struct {
        const char* renderer;
        const char* loop;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "basic"},
        {"softpipe", "basic"},
        {"Software Rasterizer", "basic"},
        {"Mesa X11 swrast", "basic"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ""},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", ""},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(render_loop_for(c.renderer), c.loop) << c.renderer;
}

}  // namespace
}  // namespace zyv::startup
