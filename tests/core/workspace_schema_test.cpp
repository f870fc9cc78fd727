// The workspace package schema: its shape, and a check by an independent
// JSON Schema validator (python3-jsonschema, draft 2020-12) that it is a valid
// schema which the default and a fully populated bundle satisfy.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/json/codec.h"
#include "core/settings/workspace.h"
#include "core/settings/workspace_schema.h"

// POSIX leaves the declaration of `environ` to the program. It is passed on so that the validator
// process runs with the environment of this test.
extern char** environ;

namespace zyv::core {
namespace {

// Keys come back in the order the object stores them, so the comparisons below fix the order of
// the keys as well as their names.
std::vector<std::string> keys_of(const Json& object) {
    std::vector<std::string> out;
    for (const auto& [k, v] : object.items()) out.push_back(k);
    return out;
}

TEST(WorkspaceSchema, Shape) {
    Json s = workspace_schema();
    EXPECT_EQ(keys_of(s), (std::vector<std::string>{"type", "properties", "description", "title",
                                                    "$schema", "$defs", "required"}));
    EXPECT_EQ(s["$schema"], "https://json-schema.org/draft/2020-12/schema");
    // These are the three keys that an empty bundle still writes; a saved bundle leaves the others
    // out when they hold nothing.
    EXPECT_EQ(s["required"].dump(), R"(["version","name","appearance"])");
    EXPECT_EQ(
        keys_of(s["$defs"]),
        (std::vector<std::string>{
            "NamedLayout",      "LayoutSize",   "PanelPreset",   "Signal",           "Source",
            "NamedShader",      "ShaderAsset",  "WorkspaceMeta", "PostShaderConfig", "Route",
            "AppearanceBundle", "Frame",        "Sides",         "RatingStyle",      "SliderLook",
            "QuickPlayConfig",  "MilkdropLook", "MilkdropColor", "MenubarButtons",   "ChromeStyle",
            "ChromeSide"}));
    const Json& p = s["properties"];
    EXPECT_EQ(p.size(), 15u);
    EXPECT_EQ(
        p["version"].dump(),
        R"({"type":"integer","format":"uint32","minimum":0,"description":"Format version; a reader refuses a bundle from a newer format.","default":1})");
    // A config that may be absent is a choice between the shared definition and something else, so
    // the reference sits in the first branch of anyOf. A plain text that may be absent lists
    // "null" as a second type instead.
    EXPECT_EQ(p["post_shader"]["anyOf"][0]["$ref"], "#/$defs/PostShaderConfig");
    EXPECT_EQ(p["backdrop_shader"]["anyOf"][0]["$ref"], "#/$defs/PostShaderConfig");
    EXPECT_EQ(p["primary_layout"]["type"].dump(), R"(["string","null"])");
    EXPECT_FALSE(p["mini_layout"].contains("description"));
    EXPECT_FALSE(p["palette_light"].contains("description"));
    // Only version, name and appearance carry the value of a new bundle;
    // what writing leaves out when empty or absent has no default.
    for (const auto& [key, value] : p.items())
        EXPECT_EQ(value.contains("default"), key == "version" || key == "name" || key == "appearance")
            << key;
    EXPECT_EQ(p["appearance"]["default"]["milkdrop"]["strength"].dump(), "0.35");
    EXPECT_EQ(p["appearance"]["default"].size(), 20u);

    const Json& defs = s["$defs"];
    // The schema `true` accepts any JSON value. The dump is kept as it is, and full_bundle() uses
    // both an object and an array for it.
    EXPECT_EQ(defs["NamedLayout"]["properties"]["dump"].dump(), "true");
    EXPECT_EQ(keys_of(defs["PanelPreset"]["properties"]["panel"]),
              std::vector<std::string>{"description"});
    EXPECT_EQ(keys_of(defs["NamedLayout"]),
              (std::vector<std::string>{"type", "properties", "required", "description"}));
    // The two definitions skipped here are the ones allowed to name required fields. In the others
    // a missing field is filled on reading, so none may be required. Only the top level of a
    // definition is looked at: the variants inside Source do name required fields.
    for (const auto& [name, def] : defs.items()) {
        if (name == "NamedLayout" || name == "PanelPreset") continue;
        EXPECT_FALSE(def.contains("required")) << name;
        EXPECT_FALSE(def.contains("title")) << name;
    }
    EXPECT_EQ(defs["MilkdropLook"]["properties"]["strength"]["default"].dump(), "0.35");
    EXPECT_EQ(defs["Signal"]["properties"]["smooth"]["default"].dump(), "0.3");
    EXPECT_EQ(defs["Signal"]["properties"]["source"]["default"].dump(),
              R"({"kind":"band","lo":30.0,"hi":120.0})");
    EXPECT_EQ(defs["Signal"]["properties"]["id"].dump(),
              R"({"type":"integer","format":"uint64","minimum":0,"default":0})");
    // A signal's source points at its own definition and carries no text of
    // its own; the definition holds the description.
    EXPECT_EQ(defs["Signal"]["properties"]["source"].dump(),
              R"({"$ref":"#/$defs/Source","default":{"kind":"band","lo":30.0,"hi":120.0}})");
    EXPECT_EQ(defs["Source"]["description"], "What a signal listens to.");
    // Index 4 is the aggregate variant, the last of the five kinds.
    EXPECT_EQ(defs["Source"]["oneOf"][4]["required"].dump(), R"(["kind","of","rate"])");
    EXPECT_EQ(keys_of(defs["Sides"]), (std::vector<std::string>{"description", "anyOf"}));
    // The default is the single number 0.0 because four equal sides are written in the short form.
    EXPECT_EQ(defs["Frame"]["properties"]["margin"].dump(),
              R"({"$ref":"#/$defs/Sides","default":0.0})");
    EXPECT_EQ(defs["RatingStyle"]["enum"].dump(), R"(["stars","numeric"])");
    EXPECT_EQ(defs["MilkdropColor"]["oneOf"][2]["const"], "palette");
    // In draft 2020-12 prefixItems describes the leading elements but does not limit the length;
    // minItems and maxItems are what make this an exact pair. The maximum of 255 is the limit that
    // the reader enforces too.
    EXPECT_EQ(
        defs["PostShaderConfig"]["properties"]["manual"]["items"].dump(),
        R"({"type":"array","prefixItems":[{"type":"integer","format":"uint8","minimum":0,"maximum":255},{"type":"number","format":"float"}],"minItems":2,"maxItems":2})");
    // The fields of the card are written only when set, so a default here would describe a value
    // that a saved package does not contain.
    for (const auto& [name, prop] : defs["WorkspaceMeta"]["properties"].items()) {
        EXPECT_FALSE(prop.contains("default")) << name;
    }
    // A second call must build an equal schema, so nothing may carry over from one call to the
    // next.
    EXPECT_EQ(workspace_schema(), s);
}

// Fills the optional parts that a default bundle leaves out, so that the validator gets to see
// them; a default bundle alone would leave most of the definitions untested.
WorkspaceBundle full_bundle() {
    WorkspaceBundle b;
    b.version = 1;
    b.name = "Full";
    b.layouts.push_back({"main", Json{{"version", 1}, {"center", nullptr}}, LayoutSize{1280, 720}});
    b.layouts.push_back({"bare", Json::array({1, "x"}), std::nullopt});
    b.panel_presets.push_back({"spacer", Json{{"panel_name", "spacer"}}});
    b.primary_layout = "main";
    b.mini_layout = "bare";
    b.palette_dark = {{"accent", "#ff0000"}};
    b.palette_light = {{"accent", "#00ff00"}};
    // One signal for each kind, to reach the five variants of Source. The id is taken before the
    // push, so ids run from 1 to 5. `of` and `rate` are set on all of them, but only the kind that
    // uses them writes them.
    for (auto kind : {Source::Kind::band, Source::Kind::level, Source::Kind::onset,
                      Source::Kind::trigger, Source::Kind::aggregate}) {
        Signal s;
        s.id = b.signals.size() + 1;
        s.source.kind = kind;
        s.source.of = 1;
        s.source.rate = 0.25f;
        b.signals.push_back(s);
    }
    b.shaders.push_back({"glow",
                         "fn fs_user(uv: vec2f) -> vec4f { return vec4f(1.0); }",
                         "/tmp/glow.wgsl",
                         {ShaderAsset{"a.png", "iVBORw0KGgo="}}});
    b.meta = {"me", "bright", "https://example.org", "2", "CC0", "2026-01-01", "2026-02-01"};
    PostShaderConfig post;
    post.enabled = true;
    post.path = "/tmp/post.wgsl";
    post.source = "x";
    post.name = "glow";
    post.all_windows = true;
    post.routes.push_back(Route{true, 3, "slot0", 0.1f, 0.9f});
    post.manual.push_back({2, 0.5f});
    post.run_when_idle = true;
    b.post_shader = post;
    // Present but at its defaults, in contrast to the filled post shader above.
    b.backdrop_shader = PostShaderConfig{};
    // Different sides are written as an object and the equal padding below as one number, so both
    // forms are put before the validator.
    b.appearance.frame.margin = {1, 2, 3, 4};
    b.appearance.frame.padding = Sides::all(5);
    b.appearance.app_font = "Inter";
    b.appearance.rating_style = RatingStyle::numeric;
    b.appearance.milkdrop.color = MilkdropColor::cover;
    b.appearance.chrome_side = ChromeSide::left;
    b.requires_ = {"radio"};
    return b;
}

// Runs a program, waits for it and returns its exit code, or -1 if it could not be started, could
// not be waited for or was ended by a signal. `args` must not be empty: its first entry is the
// program, given as a full path because posix_spawn does not search PATH.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The cast only fits the parameter type of posix_spawn. The pointers refer to the strings in
    // `args`, which stay alive for the whole call, and the null added after them marks the end of
    // the list.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WorkspaceSchema, IndependentValidatorAcceptsSchemaAndBundles) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(ZYV_BINARY_DIR) / "test-workspace-schema";
    fs::create_directories(dir);
    // The stream is a temporary that is closed at the end of its statement, so the file is
    // complete on disk before its path is returned.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << text;
        return (dir / name).string();
    };
    std::string schema = write("workspace.schema.json", dump_pretty(workspace_schema()));
    std::string defaults = write("default.json", to_pretty(WorkspaceBundle{}).value());
    std::string full = write("full.json", to_pretty(full_bundle()).value());
    // A package as saved: `$schema` ahead of the bundle's keys.
    Json package = Json{{"$schema", "../schemas/workspace.schema.json"}};
    // The keys are copied after `$schema`, which therefore stays first. The schema does not list
    // `$schema` as a property and does not forbid unknown ones, so the package must still
    // validate.
    Json bundle = to_value(full_bundle()).value();
    for (auto& [k, v] : bundle.items()) package[k] = v;
    std::string saved = write("package.json", dump_pretty(package));
    // The required keys are all there, and an empty appearance is valid because its fields are
    // optional. The negative version is what breaks the schema, through its minimum of 0.
    std::string bad = write("bad.json", R"({"version": -1, "name": "x", "appearance": {}})");

    // With `-c`, sys.argv[0] is "-c" itself, so the schema is argument 1, the last argument is the
    // bundle that must fail, and those between must pass. An invalid schema or bundle raises an
    // exception and Python exits with 1, while 3 means that the bad bundle was accepted.
    const std::string script = R"(
import json, sys
from jsonschema import Draft202012Validator
schema = json.load(open(sys.argv[1]))
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
for path in sys.argv[2:-1]:
    validator.validate(json.load(open(path)))
errors = list(validator.iter_errors(json.load(open(sys.argv[-1]))))
sys.exit(0 if errors else 3)
)";
    EXPECT_EQ(run({"/usr/bin/python3", "-c", script, schema, defaults, full, saved, bad}), 0);
}

}  // namespace
}  // namespace zyv::core
