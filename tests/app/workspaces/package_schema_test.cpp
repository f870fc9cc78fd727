// The schema file the store writes, checked by an independent validator
// (python3-jsonschema): a package the program saved and every built-in
// package conform to it, and a broken package does not.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/startup/test_support.h"
#include "app/workspaces/package_store.h"
#include "core/settings/paths.h"
#include "design/assets/assets.h"

namespace zyv::workspaces {
namespace {

namespace fs = std::filesystem;

// Run with python3 -c, so sys.argv[1] is the schema and each later argument is a document. The
// script stops at the first document that fails, printing all its errors and exiting with 3. An
// uncaught Python exception, such as one from check_schema or from text that is not JSON, exits
// with 1, so the two kinds of failure stay apart.
constexpr const char* kValidate = R"(
import json, sys
from jsonschema import Draft202012Validator
schema = json.load(open(sys.argv[1]))
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
for path in sys.argv[2:]:
    errors = list(validator.iter_errors(json.load(open(path))))
    for e in errors:
        print(path, e.message, list(e.path))
    if errors:
        sys.exit(3)
)";

TEST(PackageSchema, SavedAndBuiltInPackagesValidateAgainstTheWrittenSchema) {
    const fs::path folder = core::workspaces_dir();
    core::WorkspaceBundle saved;
    saved.name = "Saved Look";
    saved.meta.author = "Ines";
    saved.meta.created = "2025-10-01";
    saved.palette_dark["accent"] = "#ff8800";
    saved.layouts.push_back({"Main", core::Json::parse(R"({"version":1,"center":{
        "panel_name":"StackPanel","children":[],"info":{"stack":{"sizes":[],"axis":1}}}})"),
                             core::LayoutSize{900, 600}});
    saved.panel_presets.push_back({"Bars", core::Json::parse(R"({"panel_name":"spectrum",
        "children":[],"info":{"panel":{}}})")});
    saved.shaders.push_back(
        {"glow",
         "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }",
         std::nullopt,
         {}});
    core::PostShaderConfig post;
    post.enabled = true;
    post.name = "glow";
    post.routes.push_back({true, 1, "slot0", 0.0f, 1.0f});
    post.manual.push_back({2, 0.5f});
    saved.post_shader = post;
    saved.appearance.app_font = "Inter";
    saved.requires_ = {"radio"};
    // Saving also writes the schema: the file looked for next comes from this call, not from the
    // test.
    ASSERT_TRUE(save_workspace_bundle(folder, saved));

    const fs::path schema = folder.parent_path() / "schemas" / "workspace.schema.json";
    ASSERT_TRUE(fs::exists(schema));
    std::vector<std::string> args = {"/usr/bin/python3", "-c", kValidate, schema.string(),
                                     (folder / "Saved Look.json").string()};
    // The built-in packages as the program carries them.
    const fs::path scratch = folder.parent_path() / "builtin";
    fs::create_directories(scratch);
    for (const auto& [stem, bytes] : design::list_workspace_assets()) {
        const fs::path file = scratch / (stem + ".json");
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the validator opens the file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        args.push_back(file.string());
    }
    // Five fixed arguments (interpreter, -c, script, schema, saved package) and one for each of
    // eight built-in packages. Adding or removing a built-in package means changing the 8; an
    // empty asset list fails here instead of passing unnoticed.
    ASSERT_EQ(args.size(), 5u + 8u);
    auto run = test::run_program(args, scratch);
    EXPECT_EQ(run.status, 0) << run.out << run.err;

    // The validator does reject what breaks the schema.
    std::ofstream(scratch / "broken.json")
        << R"({"version":-1,"name":"x","appearance":{"seams":"on"}})";
    auto broken = test::run_program(
        {"/usr/bin/python3", "-c", kValidate, schema.string(), (scratch / "broken.json").string()},
        scratch);
    // Exactly 3 is asked for, not just non-zero: a script that crashed would give 1 and prove
    // nothing about the schema.
    EXPECT_EQ(broken.status, 3) << broken.out << broken.err;
}

}  // namespace
}  // namespace zyv::workspaces

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Declared before the tests run and destroyed after them, so the folder that XDG_DATA_HOME
    // names exists for the whole run.
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
