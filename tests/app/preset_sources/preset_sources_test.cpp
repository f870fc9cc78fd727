// The presets of one panel kind: built in, global, this workspace, then the
// other saved workspaces, each with its origin.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/preset_sources/preset_sources.h"
#include "app/startup/later_services.h"
#include "app/workspaces/package_store.h"
#include "base/atomic_file.h"
#include "base/log.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "panel_api/openers/app_callbacks.h"
#include "panels/transport/seek/seek_config.h"

namespace zyv::preset_sources {
namespace {

namespace fs = std::filesystem;

// Builds a preset whose dump holds panel_name and nothing else. The kind is taken as Json rather
// than as a string so that a case can also store one that is no text, such as the 7 in the case
// about dumps without a kind.
core::PanelPreset stored(std::string name, core::Json panel_name) {
    core::Json dump = core::Json::object();
    dump["panel_name"] = std::move(panel_name);
    return {std::move(name), std::move(dump)};
}

// Keeps the order and any repeats, so one comparison against a list checks the order, the count
// and the duplicates of a listing together.
std::vector<std::string> names(const std::vector<PresetSourceEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.preset.name);
    return out;
}

// Returns void because ASSERT_TRUE needs it. A failed save is recorded but leaves only this
// helper, and the calling case carries on. The name must start with kPackagePrefix, or
// SavedPackages leaves the package behind for later cases.
void save_package(const std::string& name, std::vector<core::PanelPreset> presets) {
    core::WorkspaceBundle bundle;
    bundle.name = name;
    bundle.panel_presets = std::move(presets);
    ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), bundle));
}

// The kinds with built-in presets. Every case starts with none of their
// built-ins installed, whatever a case before it installed (the start-up
// callbacks install every kind's process-wide).
constexpr std::string_view kBuiltinKinds[] = {
    "seek",       "queue",      "lyrics",      "volume",      "library",     "history",
    "spectrum",   "waveform",   "vu meter",    "milkdrop",    "art view",    "metadata",
    "playback",   "particles",  "cover art",   "biography",   "playlists",   "album grid",
    "genre grid", "track info", "spectrogram", "artist grid", "folder tree", "oscilloscope"};

// Built-in presets and settings outlive a case, so SetUp resets both before each one. Saved
// packages are not cleared here; a case that writes some holds a SavedPackages for that.
class PresetSources : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::string_view kind : kBuiltinKinds) {
            // Installing for an unknown kind is silently ignored, so without this check a misspelt
            // name in the table would reset nothing. A fatal failure here also keeps the case's
            // body from running.
            ASSERT_TRUE(has_builtin_presets(kind)) << kind;
            // An empty function takes the kind's built-ins away; the cases below use the same call
            // to clean up after themselves.
            install_builtin_presets(std::string(kind), nullptr);
        }
        (void)core::testing::temp_home();
        // Empties both pools of stored presets: the global one and the live workspace's own. A
        // case then lists only what it stores itself.
        core::update_settings([](core::Settings& s) {
            s.presets.panel_presets.clear();
            s.look.bundle.name = "Live";
            s.look.bundle.panel_presets.clear();
        });
    }
};

TEST_F(PresetSources, BuiltInPresetsComeFirstInTheirOwnOrderAndShape) {
    int calls = 0;
    install_builtin_presets("seek", [&] {
        ++calls;
        // Makes the function that yields one preset's configuration. The height is captured by
        // value because the call to config is long over when the listing runs the function:
        // config(18) later gives an object with height 18.
        auto config = [](int height) {
            return [height]() -> base::Result<core::Json> {
                return core::Json{{"height", height}};
            };
        };
        return std::vector<BuiltinPreset>{{"seek-preset-hairline", config(2)},
                                          {"seek-preset-stacked", config(18)},
                                          {"seek-preset-pill", config(30)}};
    });
    // One global preset of the same kind, to show that stored presets come after all the built-in
    // ones.
    core::update_settings(
        [](core::Settings& s) { s.presets.panel_presets = {stored("Mine", "seek")}; });

    const auto entries = preset_sources("seek");
    // One listing runs the installed function once, not once for each of its three presets.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(names(entries),
              (std::vector<std::string>{"seek-preset-hairline", "seek-preset-stacked",
                                        "seek-preset-pill", "Mine"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].origin.kind, OriginKind::builtin);
        const core::Json& dump = entries[i].preset.panel;
        std::vector<std::string> keys;
        for (auto it = dump.begin(); it != dump.end(); ++it) keys.push_back(it.key());
        // The order of the keys counts: sorted by name they would read children, info, panel_name,
        // and this comparison would fail.
        EXPECT_EQ(keys, (std::vector<std::string>{"panel_name", "children", "info"}));
        EXPECT_EQ(dump["panel_name"], "seek");
        EXPECT_TRUE(dump["children"].is_array() && dump["children"].empty());
    }
    // The configuration sits under info, then panel. Entry 1 is the stacked preset made by
    // config(18), hence 18.
    EXPECT_EQ(entries[1].preset.panel["info"]["panel"]["height"], 18);
    EXPECT_EQ(entries[3].origin.kind, OriginKind::global);

    // Nothing is cached: a second call asks the panel module again.
    (void)preset_sources("seek");
    EXPECT_EQ(calls, 2);
    // The installed function refers to the local variable calls, so it must be gone before the
    // case returns.
    install_builtin_presets("seek", nullptr);
}

// Goes through panel_api::open_preset_sources instead of calling preset_sources, so it checks the
// start-up wiring as well as the lists. SetUp has emptied the stored presets, which leaves exactly
// the built-in names to compare.
TEST_F(PresetSources, StartUpGivesTheOpenerEachKindsOwnPresets) {
    startup::later::install_app_callbacks();
    struct Case {
        std::string kind;
        std::vector<std::string> names;
    };
    // The names are spelled out because they do not always follow from the kind: "album grid" uses
    // grid-preset- and "cover art" uses cover-preset-. A preset added, renamed or moved within one
    // of these kinds needs the same change here.
    const Case cases[] = {
        {"seek", {"seek-preset-hairline", "seek-preset-stacked", "seek-preset-pill"}},
        {"playback",
         {"playback-preset-minimal", "playback-preset-practice", "playback-preset-discovery"}},
        {"volume", {"volume-preset-fader", "volume-preset-icon-only"}},
        {"track info",
         {"track-info-preset-ticker", "track-info-preset-stacked", "track-info-preset-technical",
          "track-info-preset-rotating"}},
        {"library",
         {"library-preset-compact", "library-preset-showcase", "library-preset-dj",
          "library-preset-tagging", "library-preset-audiophile"}},
        {"queue", {"queue-preset-albums", "queue-preset-detailed"}},
        {"history",
         {"history-preset-timeline", "history-preset-charts", "history-preset-discover"}},
        {"playlists",
         {"playlists-preset-albums", "playlists-preset-classic", "playlists-preset-covers",
          "playlists-preset-minimal"}},
        {"genre grid",
         {"genre-grid-preset-spotlight", "genre-grid-preset-compact", "genre-grid-preset-browse",
          "genre-grid-preset-shelf", "genre-grid-preset-cards"}},
        {"artist grid",
         {"artist-grid-preset-spotlight", "artist-grid-preset-compact", "artist-grid-preset-browse",
          "artist-grid-preset-shelf", "artist-grid-preset-portraits"}},
        {"album grid",
         {"grid-preset-spotlight", "grid-preset-compact", "grid-preset-browse", "grid-preset-shelf",
          "grid-preset-new-arrivals"}},
        {"biography",
         {"biography-preset-reader", "biography-preset-poster", "biography-preset-discover",
          "biography-preset-compact"}},
        {"lyrics",
         {"lyrics-preset-karaoke", "lyrics-preset-teleprompter", "lyrics-preset-quiet"}},
        {"cover art",
         {"cover-preset-turntable", "cover-preset-cd-player", "cover-preset-disc-scan",
          "cover-preset-preview"}},
        {"art view",
         {"art-preset-gallery", "art-preset-spotlight", "art-preset-browse",
          "art-preset-jukebox"}},
    };
    for (const auto& c : cases) {
        const auto presets = panel_api::open_preset_sources(c.kind);
        std::vector<std::string> got;
        for (const auto& e : presets) {
            const auto& p = e.preset;
            got.push_back(p.name);
            EXPECT_EQ(e.origin.kind, OriginKind::builtin) << p.name;
            EXPECT_EQ(p.panel["panel_name"], c.kind) << p.name;
            // An object shows that the configuration was serialized; one that fails to serialize
            // is listed with null here, as the next case shows.
            EXPECT_TRUE(p.panel["info"]["panel"].is_object()) << p.name;
        }
        EXPECT_EQ(got, c.names) << c.kind;
    }
    // A listed configuration reads back as the kind's own record.
    namespace seek = panels::transport::seek;
    // The preset is copied out, so it does not depend on how long the returned list lives. Index 2
    // is the pill here and must be the same preset in seek_presets() below.
    const auto pill = panel_api::open_preset_sources("seek").at(2).preset;
    auto back = seek::seek_config_from_json(pill.panel["info"]["panel"]);
    ASSERT_TRUE(back) << back.error().message;
    // Both records are compared as JSON: the listed one after reading it back, and the panel's
    // own.
    EXPECT_EQ(*core::config_to_json(*back), *core::config_to_json(seek::seek_presets()[2].config));
    // Clears only the kinds in the table; what start-up installed for the others goes in the next
    // SetUp.
    for (const auto& c : cases) install_builtin_presets(c.kind, nullptr);
}

TEST_F(PresetSources, AConfigurationThatCannotBecomeJsonStillListsItsEntry) {
    std::vector<std::string> warnings;
    // Keeps warnings only, each copied into a string of its own because they are compared after
    // the listing has ended.
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.level == base::LogLevel::Warn) warnings.emplace_back(r.text);
    });
    install_builtin_presets("queue", [] {
        return std::vector<BuiltinPreset>{
            {"queue-preset-albums",
             []() -> base::Result<core::Json> {
                 return base::Unexpected<base::Error>(base::Error{"nan in a width"});
             }},
            {"queue-preset-detailed", nullptr}};
    });
    const auto entries = preset_sources("queue");
    // The sink writes to a local vector, so it is removed before the first ASSERT, which would
    // leave the case at once on failure. The installed function is removed here for the same
    // reason: later steps might not run.
    base::set_log_sink(nullptr);
    install_builtin_presets("queue", nullptr);
    ASSERT_EQ(names(entries),
              (std::vector<std::string>{"queue-preset-albums", "queue-preset-detailed"}));
    EXPECT_TRUE(entries[0].preset.panel["info"]["panel"].is_null());
    // Exactly one warning is expected, for the configuration that returned an error. The second
    // preset has no configuration function at all and is listed without a warning.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "preset sources: queue-preset-albums did not serialize: nan in a width"}));
}

TEST_F(PresetSources, KindNamesMatchExactly) {
    // Installing for a kind outside the table is ignored, and near names get
    // no built-in presets; stored presets of exactly that text still appear.
    install_builtin_presets("filter", [] {
        return std::vector<BuiltinPreset>{{"filter-preset-made-up", nullptr}};
    });
    install_builtin_presets("seek", [] {
        return std::vector<BuiltinPreset>{{"seek-preset-hairline", nullptr}};
    });
    core::update_settings([](core::Settings& s) {
        s.presets.panel_presets = {stored("Capital", "Seek"), stored("Blank", "seek "),
                                   stored("Filter", "filter")};
    });
    struct Case {
        std::string kind;
        std::vector<std::string> expected;
    };
    // "Seek" differs in case, "seek " in a trailing space and "see" is only a beginning of "seek";
    // none of them gets the built-in hairline preset. The last row checks the other direction:
    // "seek" does not pick up Capital or Blank.
    const Case cases[] = {{"Seek", {"Capital"}},
                          {"seek ", {"Blank"}},
                          {"filter", {"Filter"}},
                          {"see", {}},
                          {"seek", {"seek-preset-hairline"}}};
    for (const auto& c : cases) EXPECT_EQ(names(preset_sources(c.kind)), c.expected) << c.kind;
    EXPECT_TRUE(has_builtin_presets("oscilloscope"));
    EXPECT_TRUE(has_builtin_presets("vu meter"));
    EXPECT_FALSE(has_builtin_presets("album grid "));
    install_builtin_presets("seek", nullptr);
}

TEST_F(PresetSources, StoredPresetsKeepBothPoolsAndDropDumpsWithoutAKind) {
    // Only the two "Same" presets can match. The others have a number for a kind, no panel_name
    // key, another kind, or an array in place of an object, and the listing has to get past each
    // of them.
    core::update_settings([](core::Settings& s) {
        s.presets.panel_presets = {stored("Same", "lyrics"),
                                   stored("Number", 7),
                                   {"Bare", core::Json::object()},
                                   stored("Queue", "queue")};
        s.look.bundle.panel_presets = {stored("Same", "lyrics"), {"List", core::Json::array()}};
    });
    const auto entries = preset_sources("lyrics");
    // Equal names are not merged; the origin tells the two apart. The ASSERT also guards the
    // indexing below.
    ASSERT_EQ(names(entries), (std::vector<std::string>{"Same", "Same"}));
    EXPECT_EQ(entries[0].origin.kind, OriginKind::global);
    EXPECT_EQ(entries[1].origin.kind, OriginKind::workspace);
}

// The packages a case saves carry this prefix and go when it ends, so the
// cases after it see no other workspaces.
constexpr std::string_view kPackagePrefix = "preset-sources-";

// The work is in the destructor so that the packages go even when a failed ASSERT ends the case
// early.
struct SavedPackages {
    ~SavedPackages() {
        std::error_code ec;
        std::vector<fs::path> made;
        // With ec given, a folder that cannot be opened yields no entries. The paths are gathered
        // first and removed afterwards, so the folder does not change while it is being walked.
        for (const auto& entry : fs::directory_iterator(core::workspaces_dir(), ec))
            if (entry.path().filename().string().starts_with(kPackagePrefix))
                made.push_back(entry.path());
        for (const auto& path : made) fs::remove_all(path, ec);
    }
};

TEST_F(PresetSources, OtherWorkspacesFollowInFolderOrderWithoutTheLiveOne) {
    SavedPackages cleanup;
    const std::string prefix(kPackagePrefix);
    // The live name carries the prefix too, so it equals the name of the copy saved below and that
    // copy is cleaned up with the rest.
    core::update_settings([&](core::Settings& s) {
        s.look.bundle.name = prefix + "Live";
        s.look.bundle.panel_presets = {stored("Here", "history")};
    });
    // Zebra is saved before Alpha, so a listing in the order of saving would fail. Its queue
    // preset Zq must not appear among the history ones.
    save_package(prefix + "Zebra", {stored("Z1", "history"), stored("Zq", "queue")});
    save_package(prefix + "Alpha", {stored("A1", "history"), stored("A2", "history")});
    // The live workspace's own saved copy is not listed a second time.
    save_package(prefix + "Live", {stored("Here", "history")});
    // A package that cannot be read is passed over.
    const fs::path broken = core::workspaces_dir() / (prefix + "Broken.json");
    // Written directly, since save_package only writes readable bundles. The name falls between
    // Alpha and Zebra, so the check on Z1 shows that the listing goes on after the bad file.
    ASSERT_TRUE(base::write_file_atomic(
        broken, core::workspaces_dir() / (prefix + "Broken.json.tmp"), "{ not json"));

    const auto entries = preset_sources("history");
    // "Here" appears once, from the live settings. Alpha's two presets keep their order within the
    // package, and Z1 comes last.
    ASSERT_EQ(names(entries), (std::vector<std::string>{"Here", "A1", "A2", "Z1"}));
    EXPECT_EQ(entries[0].origin.kind, OriginKind::workspace);
    EXPECT_EQ(entries[1].origin, (PresetOrigin{OriginKind::other_workspace, prefix + "Alpha"}));
    EXPECT_EQ(entries[2].origin, (PresetOrigin{OriginKind::other_workspace, prefix + "Alpha"}));
    EXPECT_EQ(entries[3].origin, (PresetOrigin{OriginKind::other_workspace, prefix + "Zebra"}));
}

// Relies on SetUp alone for the empty start, and on earlier cases having removed the packages they
// saved.
TEST_F(PresetSources, NothingReadableMeansNothingListed) {
    for (std::string_view kind : kBuiltinKinds)
        EXPECT_TRUE(preset_sources(std::string(kind)).empty()) << kind;
}

}  // namespace
}  // namespace zyv::preset_sources
