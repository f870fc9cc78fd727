// The program's openers table: every slot filled, the later windows saying
// so, the preset sources and the conversion probe.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/workspace/app_openers.h"
#include "app/workspaces/package_store.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "library_rig.h"
#include "panel_api_support.h"

namespace zyv::workspace {
namespace {

// Only whether a slot holds a callable is tested; none is called, so no window opens here.
TEST(AppOpeners, EverySlotIsFilled) {
    const panel_api::AppCallbacks t = app_openers();
    const bool filled[] = {bool(t.open_tag_editor),
                           bool(t.open_metadata_compare),
                           bool(t.open_cover_editor),
                           bool(t.open_rename_dialog),
                           bool(t.open_convert_dialog),
                           bool(t.conversion_available),
                           bool(t.open_new_playlist_prompt),
                           bool(t.open_playlist_rename_prompt),
                           bool(t.open_new_bookmark_prompt),
                           bool(t.open_bookmark_edit_prompt),
                           bool(t.open_smart_playlist_editor),
                           bool(t.open_equalizer_window),
                           bool(t.open_stats_window),
                           bool(t.open_health_window),
                           bool(t.open_station_directory),
                           bool(t.open_signals_window),
                           bool(t.open_shader_editor),
                           bool(t.open_preset_picker),
                           bool(t.console_notice),
                           bool(t.watch_lyrics),
                           bool(t.open_lyrics_editor),
                           bool(t.open_lyrics_search),
                           bool(t.broadcast_lyrics_reload),
                           bool(t.reread_lyrics_broadcast),
                           bool(t.add_panel_flyout),
                           bool(t.open_preset_sources),
                           bool(t.apply_panel_preset),
                           bool(t.host_settings_entry),
                           bool(t.check_composite_host),
                           bool(t.confirm_pinned_panel_close),
                           bool(t.repaint_tasks),
                           bool(t.open_go_to)};
    // Ties the loop's bound to the list: an entry added or removed stops the build until both 32s
    // are changed. A slot of the table that is not listed above goes unnoticed.
    static_assert(std::size(filled) == 32);
    // EXPECT rather than ASSERT, so one run names all the empty slots. Numbers count from 1 in
    // list order: an empty open_cover_editor, index 2, reads "slot 3".
    for (std::size_t i = 0; i < 32; ++i) EXPECT_TRUE(filled[i]) << "slot " << i + 1;
}

TEST(AppOpeners, EmptyListsOpenNothing) {
    panel_api::testing::LogLines log{"zyv::workspace"};
    const panel_api::AppCallbacks t = app_openers();
    t.open_tag_editor({}, {});
    EXPECT_TRUE(log.lines().empty()) << "an empty list opens nothing";
    panel_api::Menu menu;
    // One entry gives the comparison below something to lose; with an empty menu, a result that
    // dropped the given rows would pass too.
    menu.action("given", "Given", "", nullptr);
    // Without a tab group of a main window the menu stays as given.
    EXPECT_EQ(t.add_panel_flyout(menu, nullptr, 1).ids(), menu.ids());
    EXPECT_FALSE(t.check_composite_host(5));
}

TEST(AppOpeners, ThePresetPickerOpensAfterTheAskingEvent) {
    panel_api::testing::gui_app();
    (void)core::testing::temp_home();
    // The picker watches its host as it is built.
    struct Host final : panel_api::preset_browser::PickerHost {
        // The test's only sign that a picker was built, since the other overrides give fixed,
        // empty answers.
        int watches = 0;
        std::string name() override { return "Host"; }
        std::vector<std::string> library() override { return {}; }
        std::optional<std::string> current() override { return std::nullopt; }
        void load(const std::string&) override {}
        void random() override {}
        panel_api::preset_browser::PickerWatch watch(std::function<void()>,
                                                     std::function<void()>) override {
            // Both callbacks are dropped, so this host never reports a change to the picker.
            ++watches;
            return {};
        }
    };
    const panel_api::AppCallbacks t = app_openers();
    auto host = std::make_shared<Host>();
    t.open_preset_picker(host);
    // Has to be read before the wait below: afterwards, a picker built inside the call and one
    // built later would both show 1.
    EXPECT_EQ(host->watches, 0) << "nothing runs inside the call";
    ASSERT_TRUE(panel_api::testing::wait_for([&] { return host->watches == 1; }));
}

TEST(AppOpeners, PresetSourcesOfAKind) {
    (void)core::testing::temp_home();
    core::update_settings([](core::Settings& s) {
        // "Other" has the right shape but another panel kind, so asking for "queue" must leave it
        // out.
        s.presets.panel_presets = {{"Big", core::Json{{"panel_name", "queue"}}},
                                   {"Other", core::Json{{"panel_name", "lyrics"}}}};
        // The name matters: the package stored as "Live" below is recognised as the live one by
        // it.
        s.look.bundle.name = "Live";
        // "Broken" is an array with no panel_name to match; it must be passed over without costing
        // "Mine" its place.
        s.look.bundle.panel_presets = {{"Mine", core::Json{{"panel_name", "queue"}}},
                                       {"Broken", core::Json::array()}};
    });
    // Stored packages offer theirs after the live one's; the live package's
    // own file is not offered twice.
    auto stored = [](std::string name, std::string preset) {
        core::WorkspaceBundle b;
        b.name = std::move(name);
        b.panel_presets = {{std::move(preset), core::Json{{"panel_name", "queue"}}}};
        ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), b));
    };
    stored("Elsewhere", "Theirs");
    // Its preset is of the asked kind, so only the package's name can keep it out.
    stored("Live", "Live copy");
    const auto presets = app_openers().open_preset_sources("queue");
    // Six presets are set up and three drop out: "Other" by kind, "Broken" by shape, "Live copy"
    // by package. ASSERT, because the lines below index up to 2.
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].preset.name, "Big");
    EXPECT_EQ(presets[1].preset.name, "Mine");
    EXPECT_EQ(presets[2].preset.name, "Theirs");
    // The slot keeps where each comes from, for the menu's groups.
    EXPECT_EQ(presets[0].origin.kind, panel_api::PresetOriginKind::global);
    EXPECT_EQ(presets[1].origin.kind, panel_api::PresetOriginKind::workspace);
    EXPECT_EQ(presets[2].origin.kind, panel_api::PresetOriginKind::other_workspace);
    EXPECT_EQ(presets[2].origin.workspace, "Elsewhere");
    // A kind that nothing matches gives an empty list, not the unfiltered one.
    EXPECT_TRUE(app_openers().open_preset_sources("unknown kind").empty());
}

TEST(AppOpeners, ConversionProbe) {
    int argc = 1;
    char name[] = "openers-test";
    // Qt keeps references to argc and argv, so they are declared before the application and
    // outlive it.
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // Three outcomes: a program that cannot start, one that exits 0, and one that starts but exits
    // nonzero. The last shows that starting alone is not enough.
    EXPECT_FALSE(conversion_program_runs("/nonexistent/zyv-converter"));
    EXPECT_TRUE(conversion_program_runs("true")) << "exits 0 for -version";
    EXPECT_FALSE(conversion_program_runs("false"));
}

// Whether thread `tid` of this process sleeps in the kernel (state S).
bool sleeping(pid_t tid) {
    // If the thread has gone, the file does not open, the line stays empty and the answer is
    // false.
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The thread's name stands in parentheses and may itself hold ")" or spaces, so the last one
    // counts. In "12 (a) b) S 1" it is at 8 and the state at 10; the first, at 5, would lead to
    // "b".
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'S';
}

// A file that does not exist yet counts as 0 lines, which the test below relies on while the
// program has not started.
std::size_t lines_in(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// The menu's ask while the probe started ahead still runs waits for that
// answer: the program is started once, not a second time on the UI thread.
TEST(AppOpeners, ConversionProbeAskedOnceWhileItRuns) {
    int argc = 1;
    char name[] = "openers-test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    char folder_name[] = "/tmp/zyv-test-convert-probe-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable array and must run before
    // the path is copied from it.
    ASSERT_NE(mkdtemp(folder_name), nullptr);
    const std::filesystem::path folder = folder_name;
    const auto runs = folder / "runs", go = folder / "go", program = folder / "converter";
    // Each start appends one line to runs, then the script holds until go exists and exits 0. The
    // temporary stream closes at the end of the statement, so the script is complete before it is
    // run.
    std::ofstream(program) << "#!/bin/sh\necho run >> '" << runs.string() << "'\nwhile [ ! -e '"
                           << go.string() << "' ]; do sleep 0.01; done\n";
    // A newly written file has no execute bit; without it the script could not start and the wait
    // for its first line would never end.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    // Plain bools are enough: each is written by one thread and read only after that thread is
    // joined.
    bool first = false, second = false;
    std::thread ahead([&] { first = conversion_program_runs(program.string()); });
    while (lines_in(runs) == 0) std::this_thread::yield();
    // Polled here while the other thread sets it; 0 means not set yet, as no thread has that id.
    std::atomic<pid_t> asker{0};
    std::thread menu([&] {
        // The kernel's id, which names the folder under /proc/self/task; std::thread's own id does
        // not serve for that. Stored before the probe, which blocks.
        asker = pid_t(syscall(SYS_gettid));
        second = conversion_program_runs(program.string());
    });
    // Released once the second caller is held: waiting for the answer, or
    // (as it did) for a program of its own.
    while (asker == 0 || !sleeping(asker)) std::this_thread::yield();
    // Creating the file ends the script's loop. Done any earlier, the first probe might finish
    // before the second caller asked, and the overlap would go untested.
    std::ofstream(go) << "go";
    ahead.join();
    menu.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // A second start would have appended its own line and made this 2, even with both answers
    // true.
    EXPECT_EQ(lines_in(runs), 1u) << "the program was started again";
    // The recursive delete runs only on a folder bearing this test's own prefix.
    if (folder.filename().string().starts_with("zyv-test-convert-probe-"))
        std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zyv::workspace
