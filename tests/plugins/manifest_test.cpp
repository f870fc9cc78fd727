/*
 * Pins down how a plugin manifest is read, validated and queried. Text goes through
 * validate_manifest, which gives either a manifest or one message, and tables of cases compare
 * that message, so wording and order of checks are both fixed here. Reading errors, such as
 * unknown fields or wrong types, are kept apart from rules on a well-formed manifest, such as
 * valid ids and unique names. The last test goes through read_manifest and real files to cover
 * size, file kind and encoding.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plugins/manifest/validate.h"
#include "support/scratch_folder.h"

namespace zyv::plugins {
namespace {

namespace fs = std::filesystem;

// Has no braces of its own, so that further fields can be appended. Its id is ab, which the source
// browser cases below rely on.
const std::string kMinimal =
    R"("id": "ab", "name": "A", "version": "1", "api": 1, "entry": {"script": {"path": "p.py", "interpreter": "python3"}})";

// Adds the comma only when there is something to add, since JSON allows none before the closing
// brace.
std::string with(const std::string& extra) { return "{" + kMinimal + (extra.empty() ? "" : ", " + extra) + "}"; }

// Folds both outcomes into one string, so that a table can list accepted and refused texts side by
// side.
std::string error_of(const std::string& text) {
    auto m = validate_manifest(text);
    return m ? std::string("ok") : m.error().message;
}

TEST(Manifest, MinimalTakesDefaults) {
    auto m = validate_manifest(with(""));
    ASSERT_TRUE(m) << m.error().message;
    EXPECT_EQ(m->meta, Meta{});
    EXPECT_FALSE(m->capabilities.source);
    EXPECT_TRUE(m->capabilities.panels.empty());
    EXPECT_TRUE(m->programs.empty());
    EXPECT_TRUE(m->config_schema.is_null());
    const auto& script = std::get<Script>(m->entry.how);
    EXPECT_EQ(script.interpreter, "python3");
}

// Unknown fields are treated differently by level: at the top and inside script they are refused,
// while meta, capabilities, source and actions let them pass. A null source or favourites is
// accepted.
TEST(Manifest, ReadingRules) {
    struct Case {
        std::string text;
        std::string starts;  // expected message start, or "ok"
    };
    // The api number has to fit 32 bits without a sign: 4294967296 is 2 to the power of 32, one
    // past the largest value, and -1 and 1.5 are refused too. A manifest may also be an array in
    // field order, where four elements lack the entry and five are enough. The duplicate id is
    // reported although version, api and entry are missing as well, so duplicates are caught
    // during reading.
    const Case cases[] = {
        {with(R"("homepage": "x")"), "plugin.json: unknown field `homepage`, expected one of `id`, `name`"},
        {with(R"("meta": {"homepage": "x"}, "capabilities": {"x": 1, "source": {"label": "L", "x": 2,
            "actions": [{"id": "a", "label": "A", "on": ["track"], "x": 3}], "favourites": null}, "panels": []})"),
         "ok"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 1, "entry": {"script": {"path": "p", "interpreter": "n", "x": 1}}})",
         "plugin.json: unknown field `x`, expected `path` or `interpreter`"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 1, "entry": {"native": {"linux-x86_64": "b", "any": "c"}}})", "ok"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 1, "entry": "script"})",
         "plugin.json: invalid type: unit variant, expected newtype variant"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 1, "entry": {"wasm": {}}})",
         "plugin.json: unknown variant `wasm`, expected `script` or `native`"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 1, "entry": {"native": {}, "script": {}}})",
         "plugin.json: expected value"},
        {with(R"("capabilities": {"source": null})"), "ok"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": -1, "entry": {"native": {}}})",
         "plugin.json: invalid value: integer `-1`, expected u32"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 1.5, "entry": {"native": {}}})",
         "plugin.json: invalid type: floating point `1.5`, expected u32"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 4294967296, "entry": {"native": {}}})",
         "plugin.json: invalid value: integer `4294967296`, expected u32"},
        {R"({"id": "ab", "id": "ab", "name": "A"})", "plugin.json: duplicate field `id`"},
        {R"({"id": "ab", "name": "A", "version": "1", "entry": {"native": {}}})", "plugin.json: missing field `api`"},
        {R"(["ab", "A", "1", 1])", "plugin.json: invalid length 4, expected struct Manifest with 9 elements"},
        {R"(["ab", "A", "1", 1, {"native": {}}])", "ok"},
        {with("") + " x", "plugin.json: trailing characters"},
        {std::string(200, '[') + std::string(200, ']'), "plugin.json: recursion limit exceeded"},
    };
    for (const auto& c : cases) {
        std::string got = error_of(c.text);
        // Compares only the start, because some messages go on, for example with the remaining
        // field names.
        EXPECT_TRUE(got.starts_with(c.starts)) << c.text << "\n  gave: " << got;
    }
}

TEST(Manifest, ValidationRules) {
    // The extra text lands inside source, after the actions array, so it has to bring its own
    // leading comma.
    auto source = [](const std::string& actions, const std::string& extra = "") {
        return with(R"("capabilities": {"source": {"label": "L", "actions": [)" + actions + "]" + extra + "}}");
    };
    // The default makes the action valid, so a case that passes its own rest changes just that
    // part.
    auto action = [](const std::string& id, const std::string& rest = R"("on": ["track"])") {
        return R"({"id": ")" + id + R"(", "label": "A", )" + rest + "}";
    };
    auto panel = [](const std::string& name, const std::string& preset) {
        return R"({"name": ")" + name + R"(", "preset": )" + preset + "}";
    };
    auto panels = [](const std::string& list) { return with(R"("capabilities": {"panels": [)" + list + "]}"); };
    // The smallest preset used here that passes: a panel_name that is a string, and info holding
    // nothing but panel.
    const std::string good_preset = R"({"panel_name": "player", "info": {"panel": {}}})";
    std::string sixteen, seventeen;
    // Builds a0 to a15 for the accepted list and one more for the refused list. In the longer list
    // the fourth action gets an empty id, which is an error of its own; the expected message is
    // still the one about the count, so the count is checked before the single actions.
    for (int k = 0; k < 17; ++k) {
        std::string a = action("a" + std::to_string(k));
        if (k < 16) sixteen += (k ? "," : "") + a;
        seventeen += (k ? "," : "") + (k == 3 ? action("") : a);
    }
    struct Case {
        std::string text;
        std::string message;
    };
    // Ids of one or 65 characters are refused, as are a leading hyphen, capitals and underscores;
    // a leading digit or trailing hyphen is fine. Panel names are compared untrimmed, so " Player"
    // and "Player" differ, but a name of blanks counts as none. Children may be an empty array but
    // not null. The 64-byte limit of a flag leaves out the "!", so "!" with 64 letters passes and
    // 65 letters alone don't. The last case breaks a panel and an action at once and expects the
    // panel's message, so panels are checked first.
    const Case cases[] = {
        {R"({"id": "my-plugin2", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})", "ok"},
        {R"({"id": "9-lives", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})", "ok"},
        {R"({"id": "ab-", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})", "ok"},
        {R"({"id": "a", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})",
         "plugin.json: id \"a\" is not a valid plugin id"},
        {R"({"id": "-ab", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})",
         "plugin.json: id \"-ab\" is not a valid plugin id"},
        {R"({"id": "My-plugin", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})",
         "plugin.json: id \"My-plugin\" is not a valid plugin id"},
        {R"({"id": "my_plugin", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})",
         "plugin.json: id \"my_plugin\" is not a valid plugin id"},
        {R"({"id": ")" + std::string(65, 'a') + R"(", "name": "A", "version": "1", "api": 1, "entry": {"native": {}}})",
         "plugin.json: id \"" + std::string(65, 'a') + "\" is not a valid plugin id"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 2, "entry": {"native": {}}})",
         "plugin.json: api 2 is outside what this zyv supports (1..=1)"},
        {R"({"id": "ab", "name": "A", "version": "1", "api": 0, "entry": {"native": {}}})",
         "plugin.json: api 0 is outside what this zyv supports (1..=1)"},
        {panels(panel("Player", good_preset) + "," + panel(" Player", good_preset)), "ok"},
        {panels(panel("Player", good_preset) + "," + panel("Player", good_preset)),
         "plugin.json: panel \"Player\" is declared twice"},
        {panels(panel("   ", good_preset)), "plugin.json: a declared panel has no name"},
        {panels(panel("P", R"({"panel_name": 3, "info": {"panel": {}}})")), "plugin.json: panel \"P\" has no panel_name"},
        {panels(panel("P", R"({"panel_name": "player", "children": [], "info": {"panel": {}}})")), "ok"},
        {panels(panel("P", R"({"panel_name": "player", "children": null, "info": {"panel": {}}})")),
         "plugin.json: panel \"P\" has children; a declared panel is a single panel"},
        {panels(panel("P", R"({"panel_name": "player", "info": {"panel": {}, "x": 1}})")),
         "plugin.json: panel \"P\" needs info as { \"panel\": { ... } }"},
        {panels(panel("P", R"({"panel_name": "source browser", "info": {"panel": {"source": "plugin:ab"}}})")), "ok"},
        {panels(panel("P", R"({"panel_name": "source browser", "info": {"panel": {"source": "plugin:cd"}}})")),
         "plugin.json: panel \"P\" has to name its own source, plugin:ab"},
        {panels(panel("P", R"({"panel_name": "source browser", "info": {"panel": {}}})")),
         "plugin.json: panel \"P\" has to name its own source, plugin:ab"},
        {source(sixteen), "ok"},
        {source(seventeen), "plugin.json: more than 16 actions"},
        {source(action(std::string(64, 'x'))), "ok"},
        {source(action(std::string(65, 'x'))), "plugin.json: an action's id is empty or over 64 bytes"},
        {source(action("a") + "," + action("a")), "plugin.json: action \"a\" is declared twice"},
        {source(R"({"id": "a", "label": " \t", "on": ["track"]})"), "plugin.json: action \"a\" has no label"},
        {source(action("a", R"("on": [])")), "plugin.json: action \"a\" is offered nowhere; `on` is empty"},
        {source(action("a", R"("on": ["track"], "when": "shared")")), "ok"},
        {source(action("a", R"("on": ["track"], "when": "!shared")")), "ok"},
        {source(action("a", R"("on": ["track"], "when": "!)" + std::string(64, 'f') + "\"")), "ok"},
        {source(action("a", R"("on": ["track"], "when": ")" + std::string(65, 'f') + "\"")),
         "plugin.json: action \"a\" has a `when` that isn't a flag name or one negated with `!`"},
        {source(action("a", R"("on": ["track"], "when": "!")")),
         "plugin.json: action \"a\" has a `when` that isn't a flag name or one negated with `!`"},
        {source(action("a", R"("on": ["track"], "when": "!!x")")),
         "plugin.json: action \"a\" has a `when` that isn't a flag name or one negated with `!`"},
        {source(action("a", R"("on": ["track"], "when": "Shared")")),
         "plugin.json: action \"a\" has a `when` that isn't a flag name or one negated with `!`"},
        {source(action("a", R"("on": ["track"], "params": {"properties": {}})")), "ok"},
        {source(action("a", R"("on": ["track"], "params": {"type": "object"})")), "ok"},
        {source(action("a", R"("on": ["track"], "params": {"properties": []})")),
         "plugin.json: action \"a\" has params that aren't a JSON Schema object"},
        {source(action("a", R"("on": ["track"], "params": "x")")),
         "plugin.json: action \"a\" has params that aren't a JSON Schema object"},
        {source(action("fav") + "," + action("unfav", R"("on": ["node"])"),
                R"(, "favourites": {"add": "fav", "remove": "unfav"})"),
         "plugin.json: favourites names \"unfav\", which isn't an action on tracks"},
        {source(action("fav"), R"(, "favourites": {"add": "fav", "remove": "fav"})"),
         "plugin.json: favourites adds and removes with one action"},
        {source(action("fav") + "," + action("unfav"), R"(, "favourites": {"add": "fav", "remove": "unfav"})"), "ok"},
        {with(R"("capabilities": {"panels": [{"name": " ", "preset": {}}], "source": {"label": "L", "actions": [{"id": "", "label": "x", "on": ["track"]}]}})"),
         "plugin.json: a declared panel has no name"},
    };
    // Here the whole message has to match, unlike in the reading cases, so a changed word in any
    // rule shows up.
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.message) << c.text;
}

TEST(Manifest, Accessors) {
    ActionDecl negated;
    negated.when = "!h";
    ActionDecl plain;
    plain.when = "s";
    using Flags = std::vector<std::string>;
    const Flags x{"x"}, hx{"h", "x"}, none{}, s{"s"};
    // A negated flag holds while the flag is absent from the list: h is missing from x, but
    // present in h and x.
    EXPECT_TRUE(action_when_holds(negated, &x));
    EXPECT_FALSE(action_when_holds(negated, &hx));
    EXPECT_TRUE(action_when_holds(negated, &none));
    // A null pointer isn't the same as an empty list. With null the action is offered whichever
    // way its condition points, while the empty list makes the plain flag s fail.
    EXPECT_TRUE(action_when_holds(negated, nullptr));
    EXPECT_FALSE(action_when_holds(plain, &none));
    EXPECT_TRUE(action_when_holds(plain, &s));
    EXPECT_FALSE(action_when_holds(plain, &x));
    EXPECT_TRUE(action_when_holds(plain, nullptr));

    ActionDecl on;
    on.on = {"Track", "node"};
    // The comparison respects case, so "Track" in the declaration doesn't cover "track".
    EXPECT_FALSE(action_applies_to(on, "track"));
    EXPECT_TRUE(action_applies_to(on, "node"));

    auto m = validate_manifest(with(R"("config_schema": {"properties": {"b": {"type": "string"}, "a": {}}})"));
    ASSERT_TRUE(m);
    auto props = config_schema_properties(*m);
    ASSERT_EQ(props.size(), 2u);
    // Properties keep the order of the manifest, b before a. A JSON type that sorts its keys would
    // break this.
    EXPECT_EQ(props[0].first, "b");
    EXPECT_EQ(props[1].first, "a");
    // Set directly on the manifest. An array where an object is expected gives no properties, not
    // an error.
    m->config_schema = core::Json::parse(R"({"properties": []})");
    EXPECT_TRUE(config_schema_properties(*m).empty());

    DeclaredPanel p;
    p.preset = core::Json::parse(R"({"panel_name": 3})");
    // A name that isn't a string counts as absent, while an empty string is present and returned
    // as it is. Callers have to tell the two apart.
    EXPECT_FALSE(panel_name(p));
    p.preset = core::Json::parse(R"({"panel_name": ""})");
    ASSERT_TRUE(panel_name(p));
    EXPECT_EQ(*panel_name(p), "");
}

// Keeps two kinds of folder apart: real holds an actual plugin.json, and the test adds link for a
// symlinked one.
class ManifestFile : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty dir_ would turn the paths below into relative ones and put the files in the
        // current directory.
        ASSERT_FALSE(dir_.empty());
        fs::create_directories(dir_ / "real");
    }
    void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    const zyv::test::ScratchFolder scratch_{"zyv-manifest-"};
    // Reads from scratch_, so it has to be declared after it.
    const fs::path dir_ = scratch_.path();
};

TEST_F(ManifestFile, ReadsUnderLimits) {
    // The folder exists but is still empty, so this is the answer for a missing manifest. It has
    // to run before the first write.
    EXPECT_TRUE(read_manifest(dir_ / "real").error().message.starts_with("plugin.json: No such file"));

    std::string text = with("");
    // Pads with spaces to exactly the limit; JSON allows whitespace after the value, so the text
    // stays valid. One more space gives 262145 bytes and is refused for its size alone.
    text += std::string(kManifestMaxBytes - text.size(), ' ');
    write(dir_ / "real/plugin.json", text);
    EXPECT_TRUE(read_manifest(dir_ / "real"));
    write(dir_ / "real/plugin.json", text + " ");
    EXPECT_EQ(read_manifest(dir_ / "real").error().message, "plugin.json is larger than 262144 bytes");

    fs::create_directories(dir_ / "link");
    // Puts a small valid manifest back, so that the refusal below can come only from the link and
    // not from the size of its target.
    write(dir_ / "real/plugin.json", with(""));
    fs::create_symlink(dir_ / "real/plugin.json", dir_ / "link/plugin.json");
    EXPECT_EQ(read_manifest(dir_ / "link").error().message, "plugin.json is not a plain file");

    // This text also lacks required fields, but the encoding is what gets reported, so it is
    // checked before the fields are.
    write(dir_ / "real/plugin.json", "{\"id\": \"a\xff\"}");
    EXPECT_EQ(read_manifest(dir_ / "real").error().message, "plugin.json: stream did not contain valid UTF-8");
}

}  // namespace
}  // namespace zyv::plugins
