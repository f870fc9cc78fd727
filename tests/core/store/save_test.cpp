// Change-only saving: which files a change writes, their modes, and what a
// failed write leaves.
#include <functional>
#include <map>

#include "core/json/json_in.h"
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

// A file-system name whose bytes are not UTF-8 cannot be written as text:
// the save leaves that name out of its file with one warning naming the
// field, and writes every other value of the file; a UTF-8 name, accents
// included, comes back byte for byte.
TEST_F(Save, ANameThatIsNotUtf8IsLeftOutOfItsFileAndTheRestIsSaved) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* field;
        std::function<void(Settings&, const std::string&)> put;
        std::function<Names(const Settings&)> names;  // the names the field holds
        Names after_bad;                              // what it holds once the bad one is out
    };
    const auto path_or_none = [](const std::optional<fs::path>& p) {
        return p ? p->native() : std::string("(no path)");
    };
    const auto shader = [](const std::string& name) {
        PostShaderConfig c;
        c.source = "void main() {}";
        c.path = fs::path(name);
        return c;
    };
    const std::vector<Case> cases = {
        {"library_roots",
         [](Settings& s, const std::string& n) {
             s.library_roots = {"/m/ok", n};
         },
         [](const Settings& s) { return Names(s.library_roots.begin(), s.library_roots.end()); },
         {"/m/ok"}},
        {"eq.convolver.ir_path",
         [](Settings& s, const std::string& n) { s.eq.convolver.ir_path = n; },
         [](const Settings& s) {
             return s.eq.convolver.ir_path ? Names{*s.eq.convolver.ir_path} : Names{};
         },
         {}},
        {"capture.folder",
         [](Settings& s, const std::string& n) { s.capture.folder = n; },
         [](const Settings& s) { return Names{s.capture.folder.native()}; },
         {captures_dir().native()}},
        {"post_shader.path",
         [&](Settings& s, const std::string& n) { s.post_shader = shader(n); },
         [&](const Settings& s) {
             return Names{path_or_none(s.post_shader.path), s.post_shader.source};
         },
         {"(no path)", "void main() {}"}},
        {"backdrop_visual.rotation_folder",
         [](Settings& s, const std::string& n) { s.backdrop_visual.rotation_folder = n; },
         [](const Settings& s) {
             const auto& f = s.backdrop_visual.rotation_folder;
             return f ? Names{*f} : Names{};
         },
         {}},
        {"backdrop_visual.preset",
         [](Settings& s, const std::string& n) { s.backdrop_visual.preset = n; },
         [](const Settings& s) {
             const auto& p = s.backdrop_visual.preset;
             return p ? Names{p->native()} : Names{};
         },
         {}},
        {"milkdrop.favorites",
         [](Settings& s, const std::string& n) {
             s.milkdrop.favorites = {n, "/m/ok.milk"};
         },
         [](const Settings& s) {
             return Names(s.milkdrop.favorites.begin(), s.milkdrop.favorites.end());
         },
         {"/m/ok.milk"}},
        {"milkdrop.roots",
         [](Settings& s, const std::string& n) {
             s.milkdrop.roots = {"/m/ok", n};
         },
         [](const Settings& s) { return Names(s.milkdrop.roots.begin(), s.milkdrop.roots.end()); },
         {"/m/ok"}},
        {"acoustic_local_model",
         [](Settings& s, const std::string& n) {
             s.acoustic_local_model = LocalModel{n, "m", 1, 2};
         },
         [](const Settings& s) {
             return s.acoustic_local_model ? Names{s.acoustic_local_model->path.native()} : Names{};
         },
         {}},
        {"convert.destination",
         [](Settings& s, const std::string& n) { s.convert.destination = n; },
         [](const Settings& s) {
             const auto& d = s.convert.destination;
             return d ? Names{d->native()} : Names{};
         },
         {}},
        {"bundle.shaders.path",
         [](Settings& s, const std::string& n) {
             s.look.bundle.shaders = {NamedShader{"glow", "void main() {}", fs::path(n), {}}};
         },
         [&](const Settings& s) {
             Names out;
             for (const auto& sh : s.look.bundle.shaders)
                 out.push_back(sh.name + " " + path_or_none(sh.path));
             return out;
         },
         {"glow (no path)"}},
        {"bundle.post_shader.path",
         [&](Settings& s, const std::string& n) { s.look.bundle.post_shader = shader(n); },
         [&](const Settings& s) {
             const auto& c = s.look.bundle.post_shader;
             return c ? Names{path_or_none(c->path), c->source} : Names{};
         },
         {"(no path)", "void main() {}"}},
        {"bundle.backdrop_shader.path",
         [&](Settings& s, const std::string& n) { s.look.bundle.backdrop_shader = shader(n); },
         [&](const Settings& s) {
             const auto& c = s.look.bundle.backdrop_shader;
             return c ? Names{path_or_none(c->path), c->source} : Names{};
         },
         {"(no path)", "void main() {}"}},
    };
    const std::string bad = "/m/\xff\xfe name";
    const std::string good = "/m/caf\xc3\xa9/\xe6\x97\xa5 name";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SetUp();
        create_all();
        const bool in_look = std::string_view(c.field).starts_with("bundle.");
        // Changed in the same save, in the same file: it must not be lost.
        const auto mark = [in_look](Settings& s) {
            if (in_look)
                s.look.bundle.name = "kept";
            else
                s.app_font_size = 21.0f;
        };
        {
            StoreLog log;
            update_settings([&](Settings& s) {
                c.put(s, bad);
                mark(s);
            });
            const Settings back = load_settings();
            EXPECT_EQ(in_look ? back.look.bundle.name : std::to_string(int(back.app_font_size)),
                      in_look ? "kept" : "21");
            EXPECT_EQ(c.names(back), c.after_bad);
            const auto warnings = log.warnings();
            EXPECT_EQ(warnings.size(), 1u);
            if (warnings.empty()) continue;
            EXPECT_NE(warnings[0].find(std::string(" ") + c.field + " "), std::string::npos)
                << warnings[0];
            EXPECT_TRUE(warnings[0].ends_with(": path contains invalid UTF-8 characters"))
                << warnings[0];
        }
        update_settings([&](Settings& s) { c.put(s, good); });
        Settings want = default_settings();
        c.put(want, good);
        EXPECT_EQ(c.names(load_settings()), c.names(want));
    }
}

// A data folder (or music folder) whose name is not UTF-8 puts the default
// capture folder under a name no text holds: settings.json is still written,
// without that key, and reads back with every value and the default folder.
TEST_F(Save, ADefaultCaptureFolderThatIsNotUtf8StillLetsTheSettingsBeSaved) {
    const fs::path dirs = testing::temp_home() / "config" / "user-dirs.dirs";
    ASSERT_FALSE(fs::exists(dirs));
    write_text(dirs, "XDG_MUSIC_DIR=\"$HOME/\xff\xfe Music\"\n");
    ASSERT_FALSE(is_valid_utf8(captures_dir().native()));
    {
        StoreLog log;
        update_settings([](Settings& s) { s.app_font_size = 21.0f; });
        EXPECT_TRUE(fs::exists(settings_path()));
        const Settings back = load_settings();
        EXPECT_EQ(back.app_font_size, 21.0f);
        EXPECT_EQ(back.capture.folder, captures_dir());
        EXPECT_EQ(log.warnings(), std::vector<std::string>{});
        // A folder of the user's own that no text holds is still named as left out.
        update_settings([](Settings& s) { s.capture.folder = "/m/\xff other"; });
        EXPECT_EQ(load_settings().capture.folder, captures_dir());
        EXPECT_EQ(log.warnings().size(), 1u);
    }
    fs::remove(dirs);
}

// A pooled shader whose file name is not UTF-8 loses only that file: the
// warning names the shader, its source stays, and so does the rest of the
// bundle (the layout that names it, the other entries' files). A later save
// that leaves the look as it is neither rewrites it nor warns again.
TEST_F(Save, APooledShaderKeepsItsSourceAndTheBundleWhenItsFileCannotBeSaved) {
    create_all();
    const fs::path good = "/x/fine.wgsl";
    WorkspaceBundle put;
    StoreLog log;
    update_settings([&](Settings& s) {
        WorkspaceBundle& b = s.look.bundle;
        b.shaders = {NamedShader{"Kept Title", "fn fs_user() {}", fs::path("/x/\xff.wgsl"), {}},
                     NamedShader{"Other", "fn other() {}", good, {}}};
        b.layouts = {
            NamedLayout{"Main", Json::parse(R"({"shader":{"name":"Kept Title"}})"), std::nullopt}};
        b.palette_dark = {{"accent", "#123456"}};
        s.look.active_layout = "Main";
        put = b;
    });
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "look: not saving bundle.shaders.path of \"Kept Title\" /x/\xef\xbf\xbd.wgsl: path "
              "contains invalid UTF-8 characters");

    const Settings back = load_settings();
    WorkspaceBundle b = back.look.bundle;
    ASSERT_EQ(b.shaders.size(), 2u);
    EXPECT_EQ(b.shaders[0].path, std::nullopt);
    EXPECT_EQ(b.shaders[0].source, "fn fs_user() {}");
    EXPECT_EQ(b.shaders[1].path, good);
    b.shaders[0].path = put.shaders[0].path;
    EXPECT_EQ(b, put);
    EXPECT_EQ(back.look.active_layout, "Main");

    const auto before = inode_of(dir / "workspace.json");
    StoreLog again;
    update_settings(change_volume);
    EXPECT_EQ(inode_of(dir / "workspace.json"), before);
    EXPECT_TRUE(again.warnings().empty());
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
