/*
 * Bakes small shaders and checks that the Qt shader tools library enters the process only with a
 * bake, and that a result holds either a non-empty shader or the baker's message.
 */
#include "panel_api/shaders/shader_bake.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace zyv::panel_api {
namespace {

constexpr const char* kFragment = R"(#version 440
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
void main() { fragColor = vec4(qt_TexCoord0, 0.0, 1.0) * qt_Opacity; }
)";

bool shader_tools_loaded() {
    // RTLD_NOLOAD loads nothing: a handle comes back only if the library is already in the
    // process, so asking does not change the answer.
    return dlopen("libQt6ShaderTools.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

// Qt's shader tools come with the first bake, not with the program (in a
// process of its own, so that no other test has baked before).
TEST(ShaderBake, TheShaderToolsComeWithTheFirstBakeNotBefore) {
    // This style runs the test binary anew for the child; a bare fork would inherit a library that
    // an earlier test had loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool before = shader_tools_loaded();
            const bool baked = bool(bake_shader(kFragment, ShaderStage::Fragment));
            const bool after = shader_tools_loaded();
            std::fprintf(stderr, "before %d baked %d after %d\n", before, baked, after);
            std::exit(!before && baked && after ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "before 0 baked 1 after 1");
}

TEST(ShaderBake, ABrokenShaderFailsWithTheBakersLog) {
    auto bad =
        bake_shader("#version 440\nvoid main() { undefined_call(); }\n", ShaderStage::Fragment);
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("undefined_call"), std::string::npos) << bad.error().message;
    // A good bake right after a failed one shows that the failure does not carry over.
    auto good = bake_shader(kFragment, ShaderStage::Fragment);
    ASSERT_TRUE(good) << good.error().message;
    EXPECT_FALSE(good->isEmpty());
}

}  // namespace
}  // namespace zyv::panel_api
