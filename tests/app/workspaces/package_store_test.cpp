// Workspace package files and the package store on a private data folder.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "app/startup/test_support.h"
#include "app/workspaces/package_file.h"
#include "app/workspaces/package_store.h"
#include "app/workspaces/recent_writes.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"
#include "core/settings/workspace_schema.h"
#include "panel_api_support.h"

namespace zyv::workspaces {
namespace {

namespace fs = std::filesystem;
using panel_api::testing::LogLines;

// Text that does not parse marks the test as failed but does not stop it: the caller gets a
// default Json, so an empty optional is never dereferenced.
core::Json parse(std::string_view text) {
    auto json = core::parse_json(text);
    EXPECT_TRUE(json) << text;
    return json ? *json : core::Json();
}

// Makes the parent folders first, then replaces what the file held. The temporary stream closes at
// the end of its statement, so a read that follows sees the whole text.
void write(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

core::WorkspaceBundle named(std::string name) {
    core::WorkspaceBundle b;
    b.name = std::move(name);
    return b;
}

// Returns the keys in the order the object iterates them, which lets a test check the order in the
// file and not just which keys are there.
std::vector<std::string> keys(const core::Json& object) {
    std::vector<std::string> out;
    for (const auto& [key, value] : object.items()) out.push_back(key);
    return out;
}

// Every test starts with no stored packages and leaves none behind. The
// packages folder lies inside this binary's own data home.
class PackageStore : public ::testing::Test {
protected:
    // Runs before each test, so a package left over from an earlier one is reported here and not
    // as a puzzling failure further on.
    void SetUp() override { ASSERT_TRUE(scan_workspace_folder(folder).empty()); }
    // The assertion returns from this function when the folder lies outside the test's own data
    // home, so it must stay ahead of the recursive deletes. The error_code overloads keep a folder
    // that is already gone from throwing.
    void TearDown() override {
        ASSERT_TRUE(zyv::test::inside_own_data_home(folder)) << folder;
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::remove_all(folder.parent_path() / "schemas", ec);
    }
    // Evaluated anew for each test object, which is after main has set XDG_DATA_HOME. The schema
    // is not inside this folder but in a sibling named schemas, hence the second delete in
    // TearDown.
    const fs::path folder = core::workspaces_dir();
};

TEST_F(PackageStore, AWrittenPackageStartsWithItsSchemaAndLeavesEmptyPartsOut) {
    ASSERT_TRUE(save_workspace_bundle(folder, named("Plain")));
    const std::string text = test::slurp(folder / "Plain.json");
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n') << "no newline after the closing brace";
    const core::Json plain = parse(text);
    // Parts without content, such as meta and layouts, have no key at all, while appearance is
    // written even when nothing in it was set. The comparison also fixes the order of the keys.
    EXPECT_EQ(keys(plain), (std::vector<std::string>{"$schema", "version", "name", "appearance"}));
    EXPECT_EQ(plain["$schema"], "../schemas/workspace.schema.json");
    EXPECT_NE(text.find("\n  \"version\": 1,\n"), std::string::npos) << text;
    // Floats keep their decimal point in the file.
    EXPECT_NE(text.find("\"surface_opacity\": 1.0"), std::string::npos) << text;

    core::WorkspaceBundle full = named("Full");
    full.meta.author = "Ines";
    // Four equal sides are written as one number, 4.0. The padding below differs in its left side
    // alone, and that is enough for the form with four named sides.
    full.appearance.frame.margin = core::Sides::all(4);
    full.appearance.frame.padding = core::Sides{4, 4, 4, 0};
    ASSERT_TRUE(save_workspace_bundle(folder, full));
    const core::Json written = parse(test::slurp(folder / "Full.json"));
    EXPECT_EQ(written["meta"], parse(R"({"author":"Ines"})"));
    EXPECT_EQ(written["appearance"]["frame"]["margin"], 4.0);
    EXPECT_EQ(written["appearance"]["frame"]["padding"],
              parse(R"({"top":4.0,"right":4.0,"bottom":4.0,"left":0.0})"));
    // Both short forms must read back to the same record. Comparing the optional itself also fails
    // when the package could not be read.
    EXPECT_EQ(read_workspace_package(folder / "Full.json"), full);
}

TEST_F(PackageStore, ReadingFollowsTheFileRules) {
    struct Case {
        std::string_view text;
        bool readable;
        std::string name;  // when readable
        // Number of lines the lenient reader logs while the case's text is read.
        std::size_t warnings;
    };
    // A missing or blank name falls back to the file's stem, "look". Version 0 is accepted and
    // version 2 refused. One bad list element or one unknown rating style costs a warning, not the
    // package; an unknown key costs nothing. A text where a boolean belongs, or JSON that is cut
    // short, makes the whole file unreadable.
    const Case cases[] = {
        {"{}", true, "look", 0},
        {R"({"name":"  "})", true, "look", 0},
        {R"({"version":0,"name":"Old"})", true, "Old", 0},
        {R"({"version":2,"name":"New"})", false, "", 0},
        {R"({"name":"Odd","layouts":[{"name":"a","dump":{}},3,{"name":"b","dump":{}}]})", true,
         "Odd", 1},
        {R"({"name":"Odd","appearance":{"rating_style":"hearts"}})", true, "Odd", 1},
        {R"({"name":"Odd","appearance":{"seams":"yes"}})", false, "", 0},
        {R"({"name":"Odd","unknown":[1,2]})", true, "Odd", 0},
        {R"({"name":"Odd")", false, "", 0},
    };
    for (const Case& c : cases) {
        // Made afresh for each case, so the count below covers this one read and not the cases
        // before it.
        LogLines lenient("zyv_core::settings::lenient");
        write(folder / "look.json", c.text);
        auto bundle = read_workspace_package(folder / "look.json");
        EXPECT_EQ(bundle.has_value(), c.readable) << c.text;
        EXPECT_EQ(lenient.lines().size(), c.warnings) << c.text;
        // An unreadable case has no bundle to look into; its expected name is only a filler.
        if (!bundle) continue;
        EXPECT_EQ(bundle->name, c.name) << c.text;
    }
    write(folder / "look.json", "{}");
    auto empty = read_workspace_package(folder / "look.json");
    ASSERT_TRUE(empty);
    // A package read from "{}" equals a default bundle in everything but its name, which came from
    // the file.
    core::WorkspaceBundle expected = named("look");
    EXPECT_EQ(*empty, expected);
    // Two tolerated errors in one file. The number 3 between the layouts is dropped and its
    // neighbours close up, so "b" is found at index 1; the unknown rating style becomes stars.
    write(folder / "look.json",
          R"({"name":"Odd","layouts":[{"name":"a","dump":{}},3,{"name":"b","dump":{}}],)"
          R"("appearance":{"rating_style":"hearts"}})");
    auto odd = read_workspace_package(folder / "look.json");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->layouts.size(), 2u);
    EXPECT_EQ(odd->layouts[1].name, "b");
    EXPECT_EQ(odd->appearance.rating_style, core::RatingStyle::stars);
}

// A side that was not finite is written as null, whole or per side; the
// file the program wrote loads again with those sides at 0.
TEST_F(PackageStore, APackageWithSidesWrittenAsNullLoadsAgain) {
    const float inf = std::numeric_limits<float>::infinity();
    core::WorkspaceBundle odd = named("Odd sides");
    // All four sides are equal, so they take the one-value form, and that single value is the
    // null.
    odd.appearance.frame.border = core::Sides::all(inf);
    // Only the second side is not a number. The sides run top, right, bottom, left, so the file
    // has a null under "right" and the other three keep 1, 3 and 4.
    odd.appearance.frame.margin = core::Sides{1, std::nanf(""), 3, 4};
    ASSERT_TRUE(save_workspace_bundle(folder, odd));
    const core::Json written = parse(test::slurp(folder / "Odd sides.json"));
    ASSERT_TRUE(written["appearance"]["frame"]["border"].is_null());
    ASSERT_TRUE(written["appearance"]["frame"]["margin"]["right"].is_null());
    auto back = read_workspace_package(folder / "Odd sides.json");
    ASSERT_TRUE(back) << "a package the program saved is loadable";
    EXPECT_EQ(back->appearance.frame.border, core::Sides::all(0));
    EXPECT_EQ(back->appearance.frame.margin, (core::Sides{1, 0, 3, 4}));

    // Reading null as 0 must not loosen the type check: the text "4" in place of a number still
    // makes the whole package unreadable.
    write(folder / "look.json", R"({"name":"x","appearance":{"frame":{"padding":"4"}}})");
    EXPECT_FALSE(read_workspace_package(folder / "look.json")) << "a text is still no side";
}

TEST_F(PackageStore, FileNamesComeFromNamesMadeSafe) {
    // Slash, colon and question mark turn into spaces, then spaces and dots are trimmed from both
    // ends: "a:b?c" gives "a b c" and " ..Dots.. " gives "Dots". When nothing is left, as with
    // "./.", the stem is "workspace". Parentheses and inner spaces stay.
    const std::pair<std::string, std::string> cases[] = {
        {"Night/Owl", "Night Owl.json"},
        {"a:b?c", "a b c.json"},
        {" ..Dots.. ", "Dots.json"},
        {"/Slash/", "Slash.json"},
        {"   ", "workspace.json"},
        {"./.", "workspace.json"},
        {"Llama (Klangor)", "Llama (Klangor).json"},
    };
    for (const auto& [name, file] : cases) {
        ASSERT_TRUE(save_workspace_bundle(folder, named(name))) << name;
        EXPECT_TRUE(fs::exists(folder / file)) << name;
        // The path foretold for a name and the file a save really makes must agree, so both have
        // to follow the same naming rule.
        EXPECT_EQ(default_workspace_path(name), folder / file) << name;
        // Two of the names lead to workspace.json. Without this removal the second one would find
        // the first one's file and pass without having been written.
        fs::remove(folder / file);
    }
}

TEST_F(PackageStore, StoredFilesAreListedAndFoundByTheirStems) {
    write(folder / "Evening.json", R"({"name":"Late Night"})");
    // The suffix is matched with its case, so .JSON is neither listed below nor loaded by its
    // stem.
    write(folder / "Upper.JSON", R"({"name":"Upper"})");
    // The helper makes parent folders, so this creates a folder called Box.json with a file inside
    // it.
    write(folder / "Box.json" / "inner.txt", "");
    write(folder / "notes.txt", "");
    // A stem of nothing but spaces gives no usable name, and the file is left out of the listing.
    write(folder / "  .json", "{}");
    const auto stored = scan_workspace_folder(folder);
    // Five entries were made and two count: Box and Evening, in the order of their names.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, "Box");
    EXPECT_EQ(stored[1].name, "Evening");
    EXPECT_EQ(stored[1].title, "Evening");
    EXPECT_EQ(stored[1].path, folder / "Evening.json");
    EXPECT_FALSE(stored[1].builtin);
    // Listed by its stem, loaded under its inner name.
    EXPECT_EQ(workspace_by_name(folder, "Evening"), folder / "Evening.json");
    auto evening = load_workspace_package("Evening");
    ASSERT_TRUE(evening);
    EXPECT_EQ(evening->name, "Late Night");
    // The second part of the pair is the listed stem "Evening", although the name inside the file
    // is "Late Night".
    auto entry = read_workspace_entry(stored[1]);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->second, "Evening");
    // A folder named like a package is listed and does not load.
    EXPECT_FALSE(load_workspace_package("Box"));
    EXPECT_FALSE(load_workspace_package("Upper"));
    delete_workspace_package("Evening");
    EXPECT_FALSE(fs::exists(folder / "Evening.json"));
    // No such file exists. The call has to come back without throwing, since an exception that
    // escapes a test body fails the test.
    delete_workspace_package("Nothing");
}

TEST_F(PackageStore, TheSchemaIsRewrittenOnlyWhenItsTextMoved) {
    const fs::path schema = folder.parent_path() / "schemas" / "workspace.schema.json";
    ASSERT_TRUE(save_workspace_bundle(folder, named("One")));
    const std::string text = test::slurp(schema);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // The file must match the generated text byte for byte, including the final newline that
    // package files do not have.
    EXPECT_EQ(text, *workspace_schema_text());
    const auto first = fs::last_write_time(schema);
    // Push the file's time back, so an unchanged rewrite would show.
    fs::last_write_time(schema, first - std::chrono::hours(1));
    // Read back from the disk instead of computed, because a file system may store times more
    // coarsely than the clock type holds them.
    const auto before = fs::last_write_time(schema);
    ASSERT_TRUE(save_workspace_bundle(folder, named("Two")));
    EXPECT_EQ(fs::last_write_time(schema), before);
    // Any other content counts as outdated, even valid JSON; the next save has to bring the
    // generated text back.
    write(schema, "{}\n");
    ASSERT_TRUE(save_workspace_bundle(folder, named("Three")));
    EXPECT_EQ(test::slurp(schema), text);
}

TEST(SchemaFile, EverySchemaReadsTopDownAndTheContentIsTheDocument) {
    auto key_order = [](const core::Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    };
    using Keys = std::vector<std::string>;
    const core::Json file = parse(*workspace_schema_text());
    // The order can be checked because Json keeps keys as the text has them. With a type that
    // sorts its keys, "$defs" would come before "title".
    EXPECT_EQ(key_order(file),
              (Keys{"$schema", "title", "description", "type", "properties", "required", "$defs"}));
    // This refers into file and does not copy, so file has to stay alive and unchanged while defs
    // is in use.
    const core::Json& defs = file["$defs"];
    EXPECT_EQ(key_order(defs).front(), "NamedLayout") << "definitions keep their order";
    EXPECT_EQ(key_order(defs["NamedLayout"]),
              (Keys{"description", "type", "properties", "required"}));
    EXPECT_EQ(key_order(file["properties"]["version"]),
              (Keys{"description", "type", "format", "minimum", "default"}));
    // Property names that are schema keywords are names, not keywords.
    EXPECT_EQ(
        key_order(defs["WorkspaceMeta"]["properties"]),
        (Keys{"author", "description", "website", "version", "license", "created", "updated"}));
    EXPECT_EQ(key_order(defs["Source"]["oneOf"][0]),
              (Keys{"description", "type", "properties", "required"}));
    // A default is a value: it keeps the order its record writes.
    EXPECT_EQ(key_order(defs["Signal"]["properties"]["source"]["default"]),
              (Keys{"kind", "lo", "hi"}));
    // nlohmann::json sorts object keys, so parsing both dumps with it removes the order from the
    // comparison. What is left to differ would be a missing, added or changed value.
    EXPECT_EQ(nlohmann::json::parse(file.dump()),
              nlohmann::json::parse(core::workspace_schema().dump()))
        << "only the order of keys differs from the built document";
}

TEST_F(PackageStore, ImportsAreNumberedUntilNameAndFileAreFree) {
    const fs::path scratch = folder.parent_path() / "import";
    // The name is empty, so the import falls back to the stem of the source file, "look".
    write(scratch / "look.json", R"({"name":""})");
    write(scratch / "Morning.json", R"({"name":"Morning"})");
    write(scratch / "Morning-q.json", R"({"name":"Morning?"})");
    // Importing picks a free name and returns the bundle without storing it. The name is taken
    // only once the save below has run, which is why the second import becomes "look (2)".
    auto look = import_workspace_package(scratch / "look.json");
    ASSERT_TRUE(look);
    EXPECT_EQ(look->name, "look");
    ASSERT_TRUE(save_workspace_bundle(folder, *look));
    EXPECT_EQ(import_workspace_package(scratch / "look.json")->name, "look (2)");

    ASSERT_TRUE(save_workspace_bundle(folder, *import_workspace_package(scratch / "Morning.json")));
    auto again = import_workspace_package(scratch / "Morning.json");
    EXPECT_EQ(again->name, "Morning (2)");
    ASSERT_TRUE(save_workspace_bundle(folder, *again));
    // "Morning" and "Morning (2)" are both stored by now, so counting goes on to 3.
    EXPECT_EQ(import_workspace_package(scratch / "Morning.json")->name, "Morning (3)");
    // "Morning?" is a name of its own, but its file would be Morning.json.
    auto asked = import_workspace_package(scratch / "Morning-q.json");
    ASSERT_TRUE(asked);
    // The question mark turns into a space and is trimmed, leaving Morning.json, which is taken.
    // The number is added to the name as it stands, question mark included.
    EXPECT_EQ(asked->name, "Morning? (2)");
    EXPECT_EQ(read_workspace_package(folder / "Morning.json")->name, "Morning");
    EXPECT_FALSE(import_workspace_package(scratch / "missing.json"));
    // The import folder lies beside the packages folder, where TearDown does not reach, so the
    // test removes it itself.
    fs::remove_all(scratch);
}

TEST_F(PackageStore, ImportsDropEveryLocalShaderPath) {
    const fs::path scratch = folder.parent_path() / "import";
    // Six paths in all: one in the shader list, one each in the post and backdrop shaders, two in
    // the layout's shader panel (its own and the nested one) and one in the panel preset. The last
    // three sit in free-form panel JSON, not in typed fields.
    write(scratch / "Paths.json", R"({
      "name": "Paths",
      "shaders": [{"name": "a", "source": "x", "path": "/home/them/a.wgsl"}],
      "post_shader": {"enabled": true, "path": "/home/them/post.wgsl", "all_windows": false,
                      "run_when_idle": false},
      "backdrop_shader": {"enabled": true, "path": "/home/them/back.wgsl", "all_windows": false,
                          "run_when_idle": false},
      "layouts": [{"name": "L", "dump": {"center": {"panel_name": "shader", "children": [],
                   "info": {"panel": {"path": "/home/them/p.wgsl",
                                      "shader": {"path": "/home/them/q.wgsl"}}}}}}],
      "panel_presets": [{"name": "P", "panel": {"panel_name": "spectrum", "children": [],
                         "info": {"panel": {"shader": {"enabled": true,
                                                       "path": "/home/them/r.wgsl"}}}}}]
    })");
    auto bundle = import_workspace_package(scratch / "Paths.json");
    ASSERT_TRUE(bundle);
    // Turning the bundle back into text lets one search cover typed fields and raw panel JSON
    // alike. A path left in any place that gets written would show.
    auto text = workspace_package_text(*bundle);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("/home/them"), std::string::npos) << *text;
    // Only the path goes. The source travels inside the package, so the shader keeps its content.
    EXPECT_EQ(bundle->shaders.at(0).source, "x");
    fs::remove_all(scratch);
}

TEST_F(PackageStore, TheMigrationWriterNeverOverwritesAnotherPackage) {
    LogLines log("zyv::workspaces");
    core::WorkspaceBundle first = named("Night/Owl");
    first.palette_dark["accent"] = "#112233";
    write_migrated_workspace(first);
    EXPECT_EQ(read_workspace_package(folder / "Night Owl.json"), first);
    // The same package again: it was moved before.
    core::WorkspaceBundle changed = first;
    changed.palette_dark["accent"] = "#445566";
    // Night Owl.json already holds a package named "Night/Owl", so this counts as a repeat: the
    // new colour is not written and nothing is logged. Running the migration again therefore keeps
    // what is stored.
    write_migrated_workspace(changed);
    EXPECT_EQ(read_workspace_package(folder / "Night Owl.json"), first);
    EXPECT_TRUE(log.lines().empty());
    // Another package of the same file name takes the next free stem.
    write_migrated_workspace(named("Night:Owl"));
    // Night Owl.json belongs to "Night/Owl" and the (2) file was taken by the call before, so this
    // one gets (3). The name inside the file changes along with the stem.
    write_migrated_workspace(named("Night?Owl"));
    EXPECT_EQ(read_workspace_package(folder / "Night Owl (2).json")->name, "Night Owl (2)");
    EXPECT_EQ(read_workspace_package(folder / "Night Owl (3).json")->name, "Night Owl (3)");
    EXPECT_EQ(read_workspace_package(folder / "Night Owl.json"), first);
    // Both lines name "Night/Owl", the holder of the unnumbered file, even where the (2) file was
    // in the way as well.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "INFO settings: workspace \"Night:Owl\" shares a filename with \"Night/Owl\", "
                  "saving it as \"Night Owl (2)\"",
                  "INFO settings: workspace \"Night?Owl\" shares a filename with \"Night/Owl\", "
                  "saving it as \"Night Owl (3)\""}));
}

TEST_F(PackageStore, FolderPackagesMoveToFilesOnce) {
    // The plain case of the folder form: the inner workspace.json becomes "Old One.json" and the
    // folder, now empty, is removed.
    write(folder / "Old One" / "workspace.json", R"({"name":"Old One"})");
    write(folder / "Kept" / "workspace.json", R"({"name":"Kept"})");
    // An extra file keeps the folder alive: the package still moves out, but notes.txt stays where
    // it was.
    write(folder / "Kept" / "notes.txt", "mine");
    write(folder / "Taken" / "workspace.json", R"({"name":"Taken inside"})");
    // The target file exists already. It wins, and the folder with its own workspace.json is left
    // untouched so that neither package is lost.
    write(folder / "Taken.json", R"({"name":"Taken"})");
    // A schemas folder inside the packages folder is removed, not taken for a package.
    write(folder / "schemas" / "workspace.schema.json", "{}");
    move_folder_packages(folder);
    EXPECT_EQ(read_workspace_package(folder / "Old One.json")->name, "Old One");
    EXPECT_FALSE(fs::exists(folder / "Old One"));
    EXPECT_EQ(read_workspace_package(folder / "Kept.json")->name, "Kept");
    EXPECT_EQ(test::slurp(folder / "Kept" / "notes.txt"), "mine");
    EXPECT_EQ(read_workspace_package(folder / "Taken.json")->name, "Taken");
    EXPECT_TRUE(fs::exists(folder / "Taken" / "workspace.json"));
    EXPECT_FALSE(fs::exists(folder / "schemas"));
    // The folders Kept and Taken are still there, so this second pass meets leftovers and has to
    // leave the moved files as they are.
    move_folder_packages(folder);
    EXPECT_EQ(read_workspace_package(folder / "Old One.json")->name, "Old One");
}

TEST_F(PackageStore, PresetsOfOtherPackagesComeWithTheirPoolShadersInline) {
    // Lit names a shader from this package's own list, Gone names one that is not in it, and Wave
    // belongs to another kind of panel and must not be returned for "spectrum".
    write(folder / "Other.json", R"({
      "name": "Other",
      "shaders": [{"name": "glow", "source": "fn glow() {}"}],
      "panel_presets": [
        {"name": "Lit", "panel": {"panel_name": "spectrum", "children": [],
         "info": {"panel": {"shader": {"enabled": true, "name": "glow", "path": "/x.wgsl"}}}}},
        {"name": "Gone", "panel": {"panel_name": "spectrum", "children": [],
         "info": {"panel": {"shader": {"enabled": true, "name": "missing"}}}}},
        {"name": "Wave", "panel": {"panel_name": "waveform", "children": [], "info": {"panel": {}}}}
      ]
    })");
    // A package that cannot be parsed must be passed over without hiding the presets of the
    // others.
    write(folder / "Broken.json", "{");
    const auto presets = other_workspace_panel_presets("spectrum");
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].first, "Other");
    EXPECT_EQ(presets[0].second.name, "Lit");
    // The name only means something inside its own package, so the matching source takes its
    // place; name and path are both gone and the other keys stay.
    EXPECT_EQ(presets[0].second.panel["info"]["panel"]["shader"],
              parse(R"({"enabled":true,"source":"fn glow() {}"})"));
    // A name without a match gives an empty source. The preset is still offered and no longer
    // refers to anything.
    EXPECT_EQ(presets[1].second.panel["info"]["panel"]["shader"],
              parse(R"({"enabled":true,"source":""})"));
    EXPECT_TRUE(other_workspace_panel_presets("library").empty());
}

TEST(RecentWrites, OnlyWritesYoungerThanThreeWholeSecondsCount) {
    // Times are passed in, so the test needs no waiting. No file is touched either: the records
    // are kept by path alone.
    const auto t0 = WriteClock::now();
    const fs::path path = "/packages/Own.json";
    record_workspace_write(path, t0);
    // The limit is exclusive: at 2999 ms the write still counts, at 3000 ms it does not.
    EXPECT_TRUE(written_recently(path, t0 + std::chrono::milliseconds(2999)));
    EXPECT_FALSE(written_recently(path, t0 + std::chrono::seconds(3)));
    EXPECT_FALSE(written_recently("/packages/Other.json", t0));
    EXPECT_FALSE(written_recently("/packages/./../packages/Own.json", t0))
        << "paths are compared as written, dots unresolved";
    // A later write drops records three seconds old.
    record_workspace_write("/packages/Next.json", t0 + std::chrono::seconds(4));
    // One second after t0 the record would still count if it were there. False shows that the
    // write at four seconds really removed it and did not just find it too old.
    EXPECT_FALSE(written_recently(path, t0 + std::chrono::seconds(1)));
}

TEST(WorkspaceSlug, ComputedMessageIdsUseIt) {
    // Letters are lowercased, each run of anything but ASCII letters and digits becomes one
    // hyphen, and hyphens at the ends are dropped. In "Crème Brûlée" every accented letter breaks
    // the word, giving "cr-me-br-l-e"; a name with no ASCII letter or digit gives an empty slug.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"(Default)", "default"},
        {"Llama (Klangor)", "llama-klangor"},
        {"  Metro  ", "metro"},
        {"Crème Brûlée", "cr-me-br-l-e"},
        {"日本", ""},
        {"A--B", "a-b"},
        {"Phosphor 2", "phosphor-2"},
    };
    for (const auto& [name, slug] : cases) EXPECT_EQ(workspace_slug(name), slug) << name;
}

}  // namespace
}  // namespace zyv::workspaces

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Outlives the test run below, so the fixtures work in this private folder and the deletes in
    // TearDown stay within it.
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
