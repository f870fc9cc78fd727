// Saved workspace packages (the settings store's workspace writer) and the
// digests of the shaders the built-in packages carry.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include <gtest/gtest.h>

#include "app/startup/builtin_shaders.h"
#include "app/startup/test_support.h"
#include "app/startup/workspace_store.h"
#include "base/log.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"

namespace zyv::startup {
namespace {

namespace fs = std::filesystem;

// Text that does not parse gives a default Json rather than ending the test, so the first caller
// asserts is_object() before it reads any key.
core::Json package(const std::string& stem) {
    auto json = core::parse_json(test::slurp(core::workspaces_dir() / stem / "workspace.json"));
    return json ? *json : core::Json();
}

// The accent is entered only when one is given, so a bundle built from a name alone has no palette
// entry.
core::WorkspaceBundle bundle(const std::string& name, const std::string& accent = "") {
    core::WorkspaceBundle b;
    b.name = name;
    if (!accent.empty()) b.palette_dark["accent"] = accent;
    return b;
}

TEST(WorkspaceStore, PackagesAreNamedAfterTheBundleWithoutClobbering) {
    std::vector<std::string> infos;
    // The sink writes into the local list by reference and keeps Info records only, so it has to
    // be taken out again before the test returns.
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.level == base::LogLevel::Info) infos.emplace_back(r.text);
    });
    store_workspace_package(bundle("Night/Owl", "#112233"));
    core::Json first = package("Night Owl");
    ASSERT_TRUE(first.is_object());
    // The schema reference must be the first key, so the order of writing matters. Its path is
    // relative to the package's own folder: one level up from "Night Owl" lies the schemas folder
    // checked below.
    EXPECT_EQ(first.begin().key(), "$schema");
    EXPECT_EQ(first["$schema"], "../schemas/workspace.schema.json");
    EXPECT_EQ(first["name"], "Night/Owl");
    EXPECT_EQ(first["palette_dark"]["accent"], "#112233");
    EXPECT_TRUE(fs::exists(core::workspaces_dir() / "schemas" / "workspace.schema.json"));

    // The same bundle name again writes nothing, even with other contents.
    store_workspace_package(bundle("Night/Owl", "#445566"));
    EXPECT_EQ(package("Night Owl")["palette_dark"]["accent"], "#112233");
    EXPECT_TRUE(infos.empty());

    // Another name with the same file name is saved as "<name> (2)".
    store_workspace_package(bundle("Night:Owl"));
    // The slash and the colon both turn into a space in the folder name, so the two names collide
    // there while the stored names stay different.
    EXPECT_EQ(package("Night Owl (2)")["name"], "Night:Owl (2)");
    EXPECT_EQ(package("Night Owl")["name"], "Night/Owl");
    // A free name whose file is taken by another package is passed over too.
    store_workspace_package(bundle("Night?Owl"));
    // "Night?Owl (2)" is unused as a name, but its folder "Night Owl (2)" already belongs to the
    // colon bundle, so the count goes on to 3.
    EXPECT_EQ(package("Night Owl (3)")["name"], "Night?Owl (3)");
    EXPECT_EQ(package("Night Owl (2)")["name"], "Night:Owl (2)");
    // Both messages name Night/Owl, the holder of the plain file name, even where the number 2 was
    // also taken.
    EXPECT_EQ(infos, (std::vector<std::string>{
                         "settings: workspace Night:Owl shares a filename with Night/Owl, saving "
                         "it as Night:Owl (2)",
                         "settings: workspace Night?Owl shares a filename with Night/Owl, saving "
                         "it as Night?Owl (3)",
                     }));
    store_workspace_package(bundle(""));
    EXPECT_EQ(package("workspace")["name"], "");
    base::set_log_sink({});
}

TEST(WorkspaceStore, BuiltInShaderDigests) {
    // SHA-256 of the empty text.
    EXPECT_EQ(shader_source_digest(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const std::string good = R"({"name":"Built","shaders":[{"name":"a","source":"void a(){}"},)"
                             R"({"name":"b","source":"void b(){}"}],)"
                             R"("backdrop_shader":{"enabled":true,"source":"void c(){}"}})";
    // Cut off after the first key, so it cannot parse. The digests expected below show that such a
    // package adds nothing and does not cost the others theirs.
    const std::string broken = R"({"name":)";
    // The span only points at the string's bytes, so the string passed in has to outlive the call
    // that reads them.
    auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()),
                                             s.size());
    };
    // Three digests are expected from the one good package: two from its shader list and one from
    // its backdrop shader, which is stored under a separate key.
    auto digests = shader_digests_of({{"Built", bytes(good)}, {"Broken", bytes(broken)}});
    EXPECT_EQ(digests, (std::set<std::string>{shader_source_digest("void a(){}"),
                                              shader_source_digest("void b(){}"),
                                              shader_source_digest("void c(){}")}));
    // Approval is looked up by digest in the set handed over here, so a source that differs by one
    // letter, d for b, is refused.
    core::set_builtin_shader_digests(digests);
    EXPECT_TRUE(core::shader_is_approved(shader_source_digest("void b(){}")));
    EXPECT_FALSE(core::shader_is_approved(shader_source_digest("void d(){}")));
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Declared in main so that the folder lasts through every test; the variable is set before any
    // test asks for the workspaces folder.
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
