// The digests of the shaders the built-in packages carry.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include <gtest/gtest.h>

#include "app/startup/builtin_shaders.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"
#include "app/startup/test_support.h"
#include "base/log.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"

namespace zyv::startup {
namespace {

// The order matters: the approved digests are state shared through core, so the package digests
// are set and checked first, and the start-up fill runs last.
TEST(BuiltinShaders, DigestsOfThePackagesShaders) {
    // SHA-256 of the empty text.
    EXPECT_EQ(panel_api::shader_source_digest(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // One package yields three digests: two from the shaders array and one from backdrop_shader,
    // which stands outside it.
    const std::string good = R"({"name":"Built","shaders":[{"name":"a","source":"void a(){}"},)"
                             R"({"name":"b","source":"void b(){}"}],)"
                             R"("backdrop_shader":{"enabled":true,"source":"void c(){}"}})";
    // JSON cut off after a key. The expected set holds only digests from the other package, so an
    // unparsable one adds nothing and does not stop the rest.
    const std::string broken = R"({"name":)";
    // The span borrows the string's bytes, so the strings must be named variables that outlive the
    // call.
    auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()),
                                             s.size());
    };
    auto digests = shader_digests_of({{"Built", bytes(good)}, {"Broken", bytes(broken)}});
    EXPECT_EQ(digests, (std::set<std::string>{panel_api::shader_source_digest("void a(){}"),
                                              panel_api::shader_source_digest("void b(){}"),
                                              panel_api::shader_source_digest("void c(){}")}));
    core::set_builtin_shader_digests(digests);
    EXPECT_TRUE(core::shader_is_approved(panel_api::shader_source_digest("void b(){}")));
    EXPECT_FALSE(core::shader_is_approved(panel_api::shader_source_digest("void d(){}")));
    // Start-up adds the example shaders to those of the packages.
    fill_builtin_shader_digests();
    for (const auto& shader : panel_api::BUILTIN_SHADERS)
        EXPECT_TRUE(core::shader_is_approved(panel_api::shader_source_digest(shader.source)))
            << shader.name;
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Lives until main returns, and the variable is set before the tests run, so data paths looked
    // up through it land here and not in the user's own folder.
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
