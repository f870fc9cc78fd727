// Change-only saving: which files a change writes, their modes, and what a
// failed write leaves.
#include <map>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/store/store_fixture.h"

namespace zyv::core {
namespace {

namespace fs = std::filesystem;
using testing::inode_of;
using testing::read_text;
using testing::StoreLog;
using testing::write_text;

const std::vector<std::string> kFiles = {"settings.json", "workspace.json", "windows.json",
                                         "session.json",  "accounts.json",  "presets.json"};

class Save : public testing::StoreTest {
protected:
    // Creates all six files through a first save.
    void create_all() {
        update_settings([](Settings&) {});
    }

    std::map<std::string, ino_t> inodes() {
        std::map<std::string, ino_t> out;
        for (const auto& f : kFiles) out[f] = inode_of(dir / f);
        return out;
    }
    // The files a rename replaced since `before` (a replaced file has a new inode).
    std::vector<std::string> replaced(const std::map<std::string, ino_t>& before) {
        std::vector<std::string> out;
        for (const auto& f : kFiles)
            if (inode_of(dir / f) != before.at(f)) out.push_back(f);
        return out;
    }
    static void change_volume(Settings& s) {
        s.session.volume = s.session.volume == 0.5f ? 0.6f : 0.5f;
    }
};

TEST_F(Save, FirstChangeCreatesEveryFile) {
    update_settings([](Settings&) {});
    for (const auto& f : kFiles) EXPECT_TRUE(fs::exists(dir / f)) << f;
    EXPECT_EQ(read_text(dir / "presets.json"), "{}");
    auto prefs = read_text(dir / "settings.json");
    EXPECT_EQ(prefs.find("\"language\""), std::string::npos);
    EXPECT_NE(prefs.find("\n  \"unknown_plugin\": null,\n"), std::string::npos);
    EXPECT_NE(prefs.back(), '\n');
}

TEST_F(Save, OnlyChangedOrMissingFilesAreWritten) {
    struct Case {
        const char* name;
        const char* removed;  // deleted before the change, or null
        bool change;
        std::vector<std::string> written;
    };
    const std::vector<Case> cases = {
        {"no change", nullptr, false, {}},
        {"volume", nullptr, true, {"session.json"}},
        {"volume, presets deleted", "presets.json", true, {"session.json", "presets.json"}},
        {"volume, settings deleted", "settings.json", true, {"settings.json", "session.json"}},
        {"volume, windows deleted: the split is pending", "windows.json", true, kFiles},
        {"no change, presets deleted", "presets.json", false, {"presets.json"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        create_all();
        if (c.removed) fs::remove(dir / c.removed);
        auto before = inodes();
        update_settings([&](Settings& s) {
            if (c.change) change_volume(s);
        });
        auto written = replaced(before);
        std::sort(written.begin(), written.end());
        auto expected = c.written;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(written, expected);
        for (const auto& f : kFiles) EXPECT_FALSE(fs::exists(dir / (f + ".tmp"))) << f;
    }
}

TEST_F(Save, ChangedAndChangedBackIsNotWritten) {
    create_all();
    auto before = inodes();
    update_settings([](Settings& s) {
        s.fold_case = !s.fold_case;
        s.fold_case = !s.fold_case;
    });
    EXPECT_TRUE(replaced(before).empty());
}

TEST_F(Save, PendingSplitWritesEverything) {
    create_all();
    auto before = inodes();
    Settings s = load_settings();
    auto fp = settings_fingerprint(s);
    s.pending_split = true;
    save_settings(s, fp);
    EXPECT_EQ(replaced(before).size(), kFiles.size());
}

// Files holding secrets are private even when a leftover temporary file or
// the old file had a wider mode.
TEST_F(Save, SecretFilesArePrivate) {
    write_text(dir / "accounts.json.tmp", "leftover");
    ::chmod((dir / "accounts.json.tmp").c_str(), 0644);
    write_text(dir / "settings.json", "{}");
    ::chmod((dir / "settings.json").c_str(), 0644);
    update_settings([](Settings& s) {
        s.accounts.listenbrainz.token = "t0k3n";
        s.broadcast.password = "pw";
    });
    EXPECT_EQ(testing::file_mode(dir / "settings.json"), 0600u);
    EXPECT_EQ(testing::file_mode(dir / "accounts.json"), 0600u);
    EXPECT_NE(read_text(dir / "accounts.json").find("t0k3n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "accounts.json.tmp"));
}

// The umask the program inherits narrows or widens nothing: the two files
// holding secrets come out owner-only, fresh or replaced.
TEST_F(Save, SecretFilesArePrivateWhateverTheUmask) {
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077), mode_t(0277), mode_t(0777)}) {
        SCOPED_TRACE(mask);
        fs::remove(dir / "settings.json");
        write_text(dir / "accounts.json", "{}");
        ::chmod((dir / "accounts.json").c_str(), 0666);
        const mode_t before = ::umask(mask);
        update_settings([mask](Settings& s) {
            s.accounts.listenbrainz.token = "t" + std::to_string(mask);
            s.broadcast.password = "p" + std::to_string(mask);
        });
        ::umask(before);
        EXPECT_EQ(testing::file_mode(dir / "settings.json"), 0600u);
        EXPECT_EQ(testing::file_mode(dir / "accounts.json"), 0600u);
        EXPECT_NE(read_text(dir / "accounts.json").find("t" + std::to_string(mask)),
                  std::string::npos);
    }
}

TEST_F(Save, FailedWriteLeavesTheFileAndWarns) {
    create_all();
    std::string old = read_text(dir / "session.json");
    // A folder where the temporary file goes: opening it fails even as root.
    fs::create_directory(dir / "session.json.tmp");
    StoreLog log;
    update_settings([](Settings& s) { s.session.volume = 0.3f; });
    EXPECT_EQ(read_text(dir / "session.json"), old);
    auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(
        warnings[0].starts_with("session: writing " + (dir / "session.json.tmp").string() + ": "))
        << warnings[0];
    // Once the obstacle is gone the next save goes through.
    fs::remove(dir / "session.json.tmp");
    update_settings([](Settings& s) { s.session.volume = 0.3f; });
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.3f);
}

TEST_F(Save, FingerprintIsCompactAndInFileOrder) {
    Settings s = default_settings();
    s.presets.panel_presets.push_back(PanelPreset{"p", Json::object()});
    auto fp = settings_fingerprint(s);
    ASSERT_TRUE(fp.parts[5]);
    EXPECT_EQ(*fp.parts[5], R"({"panel_presets":[{"name":"p","panel":{}}]})");
    ASSERT_TRUE(fp.parts[3]);
    EXPECT_TRUE(fp.parts[3]->starts_with(R"({"volume":1.0,)"));
}

}  // namespace
}  // namespace zyv::core
