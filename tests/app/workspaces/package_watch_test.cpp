// The packages folder's watcher: which batches apply the live package again,
// and a real watch of a folder seeing a hand edit.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "app/startup/test_support.h"
#include "app/workspaces/package_store.h"
#include "app/workspaces/package_watch.h"
#include "app/workspaces/recent_writes.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "panel_api_support.h"

namespace zyv::workspaces {
namespace {

namespace fs = std::filesystem;
using panel_api::testing::LogLines;

// Creates missing parent folders and replaces the file's content; the stream is closed before the
// function returns.
void write(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class PackageWatch : public ::testing::Test {
protected:
    void TearDown() override {
        // A fatal assertion leaves the function, so nothing is deleted when the folder is not
        // inside the test's own data home.
        ASSERT_TRUE(zyv::test::inside_own_data_home(folder)) << folder;
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::remove_all(folder.parent_path() / "schemas", ec);
    }
    const fs::path folder = core::workspaces_dir();
};

TEST_F(PackageWatch, OnlyAHandEditOfTheLivePackageApplies) {
    write(folder / "Dusk.json", R"({"name":"Dusk"})");
    write(folder / "Other.json", R"({"name":"Other"})");
    write(folder / "Broken.json", R"({"name":)");
    struct Case {
        std::string what;
        std::vector<fs::path> batch;
        std::string live;
        std::vector<std::string> applied;
        // Beginnings of the expected log lines, not whole lines.
        std::vector<std::string> log;
    };
    // A batch applies the live package once, however often it names the file. A blank live name
    // matches nothing, and the file must lie directly in the folder, not below it. An unreadable
    // or missing file only logs a warning. The broken text {"name": is eight characters long,
    // hence "column 8".
    const Case cases[] = {
        {"a hand edit",
         {folder / "Dusk.json"},
         "Dusk",
         {"Dusk"},
         {"INFO workspace: \"Dusk\" changed on disk, re-applying"}},
        {"named twice",
         {folder / "Other.json", folder / "Dusk.json", folder / "Dusk.json"},
         "Dusk",
         {"Dusk"},
         {"INFO workspace: \"Dusk\" changed on disk, re-applying"}},
        {"another package", {folder / "Other.json", folder / "new.json"}, "Dusk", {}, {}},
        {"no live package", {folder / "Dusk.json"}, "  ", {}, {}},
        {"the same name elsewhere", {folder / "sub" / "Dusk.json"}, "Dusk", {}, {}},
        {"broken",
         {folder / "Broken.json"},
         "Broken",
         {},
         {"WARN workspace: " + (folder / "Broken.json").string() +
          " changed on disk but doesn't parse, keeping the current look: EOF while parsing a "
          "value at line 1 column 8"}},
        {"gone",
         {folder / "Gone.json"},
         "Gone",
         {},
         {"WARN workspace: " + (folder / "Gone.json").string() +
          " changed on disk but doesn't parse, keeping the current look: "}},
    };
    for (const Case& c : cases) {
        LogLines log("zyv::workspaces");
        std::vector<std::string> applied;
        on_workspace_files_changed(c.batch, c.live, folder,
                                   [&](const std::string& name) { applied.push_back(name); });
        EXPECT_EQ(applied, c.applied) << c.what;
        const auto lines = log.lines();
        // The loop below indexes c.log by the number of logged lines, so differing counts have to
        // end the test here.
        ASSERT_EQ(lines.size(), c.log.size()) << c.what;
        // A missing file's error text is the system's own.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].starts_with(c.log[i])) << c.what << ": " << lines[i];
    }
}

TEST_F(PackageWatch, TheProgramsOwnSaveIsNotAnEdit) {
    core::WorkspaceBundle dusk;
    dusk.name = "Dusk";
    ASSERT_TRUE(save_workspace_bundle(folder, dusk));
    std::vector<std::string> applied;
    const auto apply = [&](const std::string& name) { applied.push_back(name); };
    // The save just before recorded this path as the program's own write, so the same batch that
    // counted as a hand edit above now applies nothing.
    on_workspace_files_changed({folder / "Dusk.json"}, "Dusk", folder, apply);
    EXPECT_TRUE(applied.empty());
    // The same file three seconds later is someone else's edit.
    const auto later = WriteClock::now() + std::chrono::seconds(3);
    // Asks the record about a later moment instead of sleeping. The clock is read after the save,
    // so at that moment the write is at least three seconds old.
    EXPECT_FALSE(written_recently(folder / "Dusk.json", later));
}

// Runs the Qt event loop by hand until the condition holds or the time is up. It does not report
// which of the two happened, so callers check the result themselves.
void run_events_until(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(PackageWatch, AWatchedFolderAppliesTheLivePackageAfterAnEdit) {
    // Not a name another test saved: its own-write mark would hide the edit.
    core::update_settings([](core::Settings& s) { s.look.bundle.name = "Dawn"; });
    // Written before the watch starts, so the package is already there and the later write is a
    // change to an existing file.
    write(folder / "Dawn.json", R"({"name":"Dawn"})");
    std::vector<std::string> applied;
    LogLines log("zyv::workspaces");
    // The callback refers to the local list, and watching lasts as long as this object. It starts
    // without being given a live name; the settings changed above supply "Dawn".
    auto watch =
        WorkspaceWatch::start(folder, [&](const std::string& name) { applied.push_back(name); });
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"INFO workspace watch: watching " + folder.string()});
    // A change to a package that is not live goes through the same watch and must not add a name
    // to the list.
    write(folder / "Other.json", R"({"name":"Other"})");
    write(folder / "Dawn.json", R"({"name":"Dawn","palette_dark":{"accent":"#123456"}})");
    // Five seconds is an upper limit for slow machines; the wait ends as soon as the first name
    // arrives.
    run_events_until([&] { return !applied.empty(); }, 5000);
    EXPECT_EQ(applied, std::vector<std::string>{"Dawn"});
    // Settled: nothing more comes of the same edit.
    run_events_until([] { return false; }, 800);
    EXPECT_EQ(applied.size(), 1u);
    // Stopped by hand, so the callback cannot run while the settings are being put back.
    watch.reset();
    core::update_settings([](core::Settings& s) { s.look.bundle.name.clear(); });
}

TEST_F(PackageWatch, AFolderThatCannotBeMadeIsNotWatched) {
    // A plain file stands where a parent folder would have to be, so creating the watched folder
    // fails.
    write(folder.parent_path() / "plain-file", "");
    LogLines log("zyv::workspaces");
    // An empty callback is enough, since no watch comes to exist that could call it.
    EXPECT_EQ(WorkspaceWatch::start(folder.parent_path() / "plain-file" / "workspaces", {}),
              nullptr);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("WARN workspace watch: creating ")) << lines[0];
    // The file lies beside the packages folder and TearDown does not remove it.
    fs::remove(folder.parent_path() / "plain-file");
}

}  // namespace
}  // namespace zyv::workspaces

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    // The event loop used by the watch test needs an application object. It is made before the
    // tests run and lives until they are done.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
