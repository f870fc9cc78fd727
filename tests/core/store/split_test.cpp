// The one-time split of an old single settings.json. The split runs once per
// process, so each case here needs a process of its own (CTest runs every
// case apart); a case that finds it already used in this process is skipped.
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/store/store_fixture.h"

namespace zyv::core {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::StoreLog;
using testing::write_text;

std::vector<std::string>& handed() {
    static std::vector<std::string> names;
    return names;
}
bool& split_used() {
    static bool used = false;
    return used;
}

class Split : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (split_used()) GTEST_SKIP() << "the split already ran in this process";
        split_used() = true;
        register_workspace_writer([](WorkspaceBundle b) { handed().push_back(b.name); });
        handed().clear();
    }
};

const char* kOldFile = R"({
  "fold_case": true,
  "volume": 0.4,
  "settings_window": {"width": 700, "height": 500},
  "lastfm": {"api_key": "abc"},
  "name": "Live",
  "surface_opacity": 0.5,
  "layout": {"root": 1},
  "active_layout": "Main",
  "layout_edits": {"Main": {"dump": {"x": 1}}},
  "workspaces": [{"name": "a"}, {"name": "b"}]
})";

TEST_F(Split, OldSingleFileIsSplitOnce) {
    write_text(dir / "settings.json", kOldFile);
    StoreLog log;
    Settings s = load_settings();
    EXPECT_EQ(read_text(dir / "settings.json.bak-presplit"), kOldFile);
    EXPECT_EQ(testing::file_mode(dir / "settings.json.bak-presplit"), 0600u);
    EXPECT_EQ(handed(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.texts(base::LogLevel::Info),
              std::vector<std::string>{"settings: moving 2 workspaces to files"});
    EXPECT_TRUE(log.warnings().empty());
    EXPECT_TRUE(s.pending_split);
    EXPECT_TRUE(s.fold_case);
    EXPECT_FLOAT_EQ(s.session.volume, 0.4f);
    ASSERT_TRUE(s.windows.settings);
    EXPECT_FLOAT_EQ(s.windows.settings->width, 700.0f);
    EXPECT_EQ(s.accounts.lastfm.api_key, "abc");
    EXPECT_EQ(s.look.bundle.name, "Live");
    EXPECT_FLOAT_EQ(s.look.bundle.appearance.surface_opacity, 0.5f);
    EXPECT_EQ(s.look.layout, std::optional<Json>(Json{{"root", 1}}));
    EXPECT_EQ(s.look.active_layout, std::optional<std::string>("Main"));
    EXPECT_EQ(s.look.layout_edits.size(), 1u);

    // Later loads of the process read the old file again but move nothing.
    write_text(dir / "settings.json.bak-presplit", "kept");
    Settings again = load_settings();
    EXPECT_TRUE(again.pending_split);
    EXPECT_EQ(handed().size(), 2u);
    EXPECT_EQ(read_text(dir / "settings.json.bak-presplit"), "kept");

    // The first save completes the split: settings.json keeps only preferences.
    update_settings([](Settings&) {});
    Settings after = load_settings();
    EXPECT_FALSE(after.pending_split);
    EXPECT_FLOAT_EQ(after.session.volume, 0.4f);
    EXPECT_EQ(read_text(dir / "settings.json").find("\"workspaces\""), std::string::npos);
    EXPECT_EQ(after.look.bundle.name, "Live");
}

TEST_F(Split, MalformedWorkspaceMovesNothing) {
    write_text(dir / "settings.json", R"({"workspaces": [{"name": "a"}, {"name": 5}]})");
    StoreLog log;
    Settings s = load_settings();
    EXPECT_TRUE(handed().empty());
    EXPECT_TRUE(log.texts(base::LogLevel::Info).empty());
    EXPECT_TRUE(s.pending_split);
    EXPECT_TRUE(fs::exists(dir / "settings.json.bak-presplit"));
}

TEST_F(Split, NullFileStillSplits) {
    write_text(dir / "settings.json", "null");
    StoreLog log;
    Settings s = load_settings();
    EXPECT_TRUE(log.all().empty());
    EXPECT_TRUE(s.pending_split);
    EXPECT_EQ(read_text(dir / "settings.json.bak-presplit"), "null");
    EXPECT_EQ(to_pretty(s).value(), to_pretty(default_settings()).value());
}

TEST_F(Split, ExistingBackupIsKept) {
    write_text(dir / "settings.json.bak-presplit", "older backup");
    write_text(dir / "settings.json", R"({"fold_case": true})");
    load_settings();
    EXPECT_EQ(read_text(dir / "settings.json.bak-presplit"), "older backup");
}

// A current installation that lost one split file reads that part from the
// top level of settings.json (mostly defaults) and writes all six next time.
TEST_F(Split, OneDeletedSplitFile) {
    update_settings([](Settings& s) { s.session.volume = 0.8f; });
    fs::remove(dir / "session.json");
    Settings s = load_settings();
    EXPECT_TRUE(s.pending_split);
    EXPECT_FLOAT_EQ(s.session.volume, 1.0f);
    EXPECT_TRUE(fs::exists(dir / "settings.json.bak-presplit"));
}

}  // namespace
}  // namespace zyv::core
