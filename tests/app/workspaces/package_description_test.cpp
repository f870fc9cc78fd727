// What the apply dialog shows of a package, the package without shaders,
// ejected shader copies re-attached, the import continuation and the settle
// timer.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "app/startup/test_support.h"
#include "app/workspaces/package_description.h"
#include "app/workspaces/package_file.h"
#include "app/workspaces/package_store.h"
#include "app/workspaces/settle_timer.h"
#include "core/json/text_tree.h"
#include "core/settings/paths.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::workspaces {
namespace {

namespace fs = std::filesystem;

// A parse failure is recorded with EXPECT, since ASSERT cannot be used in a function that returns
// a value. The caller then goes on with an empty bundle, so the parser's message appears first and
// later mismatches in the same test may just follow from it.
core::WorkspaceBundle bundle_of(std::string_view text) {
    auto bundle = parse_workspace_text(text);
    EXPECT_TRUE(bundle) << (bundle ? "" : bundle.error().message);
    return bundle ? *bundle : core::WorkspaceBundle{};
}

// A name asks for a shader from the bundle's pool, while std::nullopt makes the source an inline
// one. The tables below rely on that difference, so a name and a source given together is a case
// of its own.
core::PostShaderConfig window_shader(std::optional<std::string> name, std::string source,
                                     bool enabled = true) {
    core::PostShaderConfig c;
    c.enabled = enabled;
    c.name = std::move(name);
    c.source = std::move(source);
    return c;
}

// Answers false for each id, so whatever a bundle requires is reported as missing. Bundles that
// require nothing are unaffected, which lets the other tests share it.
const PluginLoaded kNoPlugins = [](std::string_view) { return false; };

TEST(PackageDescription, BylineAndBlurb) {
    struct Case {
        std::string author, version, description, name;
        std::optional<std::string> byline, blurb;
    };
    const std::string shipped = i18n::tr("workspace-shipped-default-blurb");
    // Author, version and description count only after trimming, so an author of " " gives no
    // byline. Both "(Default)" and " default " get the shipped blurb, and it wins even over a
    // description of the package's own. The byline texts are spelled out in English, so these rows
    // depend on the active locale.
    const Case cases[] = {
        {"  Ines Marsh ", "2", "", "Mine", "by Ines Marsh, version 2", std::nullopt},
        {"", " 2.1 ", "  A quiet look.  ", "Mine", "version 2.1", "A quiet look."},
        {" ", "", "", "Mine", std::nullopt, std::nullopt},
        {"Ines", "", "Something else", "(Default)", "by Ines", shipped},
        {"", "", "", " default ", std::nullopt, shipped},
    };
    for (const Case& c : cases) {
        core::WorkspaceBundle b;
        b.name = c.name;
        b.meta.author = c.author;
        b.meta.version = c.version;
        b.meta.description = c.description;
        const auto d = describe_workspace_package(b, kNoPlugins);
        EXPECT_EQ(d.byline, c.byline) << c.author << "/" << c.version;
        EXPECT_EQ(d.blurb, c.blurb) << c.name;
        // The name comes back exactly as stored: " default " keeps its spaces even though the
        // blurb lookup recognises it.
        EXPECT_EQ(d.name, c.name);
    }
}

TEST(PackageDescription, WindowShaderLinesAndWhetherShadersRun) {
    struct Case {
        std::string what;
        std::optional<core::PostShaderConfig> post, backdrop;
        std::optional<std::string> line;
        bool uses;
    };
    const std::string named =
        i18n::tr("workspace-apply-screen-shader-named", {{"name", std::string("Glow")}});
    const std::string plain = i18n::tr("workspace-apply-screen-shader-plain");
    // A named shader counts only if the pool has that name. "Gone" carries usable source text, yet
    // gives no line and no use, so the source is no fallback. A backdrop never produces a line,
    // but it does count as using shaders.
    const Case cases[] = {
        {"nothing", std::nullopt, std::nullopt, std::nullopt, false},
        {"named", window_shader("Glow", ""), std::nullopt, named, true},
        {"named but off", window_shader("Glow", "", false), std::nullopt, std::nullopt, false},
        {"a name the pool lacks", window_shader("Gone", "fn x() {}"), std::nullopt, std::nullopt,
         false},
        {"inline", window_shader(std::nullopt, "fn x() {}"), std::nullopt, plain, true},
        {"blank inline", window_shader(std::nullopt, "  \n"), std::nullopt, std::nullopt, false},
        {"backdrop inline", std::nullopt, window_shader(std::nullopt, "fn y() {}"), std::nullopt,
         true},
        {"backdrop off", std::nullopt, window_shader(std::nullopt, "fn y() {}", false),
         std::nullopt, false},
        {"backdrop from the pool", std::nullopt, window_shader("Glow", ""), std::nullopt, true},
        {"backdrop naming nothing", std::nullopt, window_shader("Gone", "fn y() {}"), std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        core::WorkspaceBundle b;
        // The pool holds "Glow" in each row, including "nothing", which expects no use: a pool
        // entry alone does not make a package run shaders.
        b.shaders.push_back({"Glow", "fn glow() {}", std::nullopt, {}});
        b.post_shader = c.post;
        b.backdrop_shader = c.backdrop;
        EXPECT_EQ(screen_shader_line(b), c.line) << c.what;
        EXPECT_EQ(describe_workspace_package(b, kNoPlugins).uses_shaders, c.uses) << c.what;
    }
    // Panel shaders in a layout count too, unless switched off.
    auto b = bundle_of(R"({"name":"P","layouts":[{"name":"L","dump":{"center":{
        "panel_name":"spectrum","children":[],
        "info":{"panel":{"shader":{"enabled":true,"source":"fn p() {}"}}}}}}]})");
    EXPECT_TRUE(describe_workspace_package(b, kNoPlugins).uses_shaders);
    // Same bundle after switching off, which shows that the panel's own flag is what the
    // description reads and not the mere presence of a source.
    EXPECT_FALSE(describe_workspace_package(bundle_without_shaders(b), kNoPlugins).uses_shaders);
}

// The bundle repeats one source in three places: "first", "second" with extra whitespace, and the
// preset's panel. Sources are compared after trimming and the first name met is kept, so one entry
// remains. The blank shader is left out as there is nothing to approve.
TEST(PackageDescription, UnapprovedShadersAreListedOncePerSource) {
    auto b = bundle_of(R"({
      "name": "Many",
      "shaders": [{"name": "first", "source": "fn same() {}"},
                  {"name": "second", "source": "  fn same() {}\n"},
                  {"name": "blank", "source": "   "}],
      "post_shader": {"enabled": true, "source": "fn post() {}", "all_windows": false,
                      "run_when_idle": false},
      "layouts": [{"name": "L", "dump": {"center": {"panel_name": "shader", "children": [],
                   "info": {"panel": {"enabled": true, "source": "fn panel() {}"}}}}}],
      "panel_presets": [{"name": "P", "panel": {"panel_name": "waveform", "children": [],
                         "info": {"panel": {"shader": {"source": "fn same() {}"}}}}}]
    })");
    const auto d = describe_workspace_package(b, kNoPlugins);
    // Shaders without a name are listed under the first eight characters of their source digest,
    // so the expected labels are computed the same way here.
    const std::string post = panel_api::shader_source_digest("fn post() {}").substr(0, 8);
    const std::string panel = panel_api::shader_source_digest("fn panel() {}").substr(0, 8);
    // The order is part of the check: pool entries first, then the window shader, then panels from
    // the layouts.
    EXPECT_EQ(d.unapproved, (std::vector<std::pair<std::string, std::string>>{
                                {"first", "fn same() {}"},
                                {post, "fn post() {}"},
                                {panel, "fn panel() {}"},
                            }));
    // The summary counts pool entries by name, with no merging and no skipping of blanks: first,
    // second and blank make three. The unapproved list above also has three entries, but different
    // ones, so the two counts must not be taken for each other.
    EXPECT_EQ(shader_apply_summary(b),
              i18n::tr("workspace-apply-shader-count",
                       {{"count", 3.0}, {"names", std::string("first, second, blank")}}));
    // With an empty pool there is no summary at all, rather than one that counts zero.
    EXPECT_EQ(shader_apply_summary(core::WorkspaceBundle{}), std::nullopt);
}

TEST(PackageDescription, RequiredPluginsThatAreNotRunning) {
    core::WorkspaceBundle b;
    b.requires_ = {"lyrics-plus", "shelf"};
    // Only "shelf" is reported as running, so the message must name "lyrics-plus" alone and use
    // the singular wording.
    const auto one =
        describe_workspace_package(b, [](std::string_view id) { return id == "shelf"; });
    ASSERT_TRUE(one.missing_plugins);
    EXPECT_EQ(*one.missing_plugins, "Uses a plugin that isn't running: lyrics-plus");
    const auto both = describe_workspace_package(b, kNoPlugins);
    // Two missing plugins take the plural wording and are joined with a comma in the order the
    // package lists them.
    EXPECT_EQ(both.missing_plugins,
              i18n::tr("workspace-requires-missing",
                       {{"count", 2.0}, {"plugins", std::string("lyrics-plus, shelf")}}));
    EXPECT_FALSE(
        describe_workspace_package(b, [](std::string_view) { return true; }).missing_plugins);
}

// The two children keep their flag at different depths: the "shader" panel has it directly in its
// panel settings, the "spectrum" panel inside a nested "shader" object. Both must be reached, here
// through a stack rather than at the top of the layout.
TEST(PackageDescription, WithoutShadersSwitchesOffButKeepsThePools) {
    const auto b = bundle_of(R"({
      "name": "Lit",
      "shaders": [{"name": "a", "source": "fn a() {}"}],
      "signals": [{"id": 1, "name": "level", "source": {"kind": "level"}}],
      "layouts": [{"name": "L", "dump": {"center": {"panel_name": "StackPanel", "children": [
          {"panel_name": "shader", "children": [], "info": {"panel": {"enabled": true,
            "name": "a"}}},
          {"panel_name": "spectrum", "children": [], "info": {"panel": {"shader": {
            "enabled": true, "name": "a"}}}}], "info": {"stack": {"sizes": [1, 1], "axis": 0}}}}}]
    })");
    auto off = bundle_without_shaders(b);
    EXPECT_EQ(off.shaders, b.shaders);
    EXPECT_EQ(off.signals, b.signals);
    // A window shader that was absent stays absent; switching off must not create a disabled one.
    EXPECT_FALSE(off.post_shader);
    EXPECT_FALSE(off.backdrop_shader);
    const auto& children = off.layouts.at(0).dump["center"]["children"];
    EXPECT_EQ(children[0]["info"]["panel"]["enabled"], false);
    EXPECT_EQ(children[1]["info"]["panel"]["shader"]["enabled"], false);
    core::WorkspaceBundle with_windows = b;
    with_windows.post_shader = window_shader("a", "");
    with_windows.backdrop_shader = window_shader(std::nullopt, "fn b() {}");
    auto windows_off = bundle_without_shaders(with_windows);
    EXPECT_FALSE(windows_off.post_shader->enabled);
    EXPECT_FALSE(windows_off.backdrop_shader->enabled);
    // Only the flag changes. The source survives, so the shader's text is still there in the
    // switched-off bundle.
    EXPECT_EQ(windows_off.backdrop_shader->source, "fn b() {}");
}

// These tests share the one data home that main sets for the whole process, so files left by one
// would be visible to the next. Removing them after each test keeps the tests independent of their
// order.
class OnDisk : public ::testing::Test {
protected:
    void TearDown() override {
        // Only what the test wrote, inside this binary's data home.
        for (const fs::path& made : {core::workspaces_dir(), core::shaders_dir(),
                                     core::data_dir() / "schemas", core::data_dir() / "picked"}) {
            // This must come before the recursive delete: if the data home were not the temporary
            // one, a real user's folders would be removed. A failed ASSERT returns from TearDown,
            // so the remaining folders are left alone too.
            ASSERT_TRUE(zyv::test::inside_own_data_home(made)) << made;
            // With an error code, remove_all does not throw on a file system error. A folder the
            // test never created is simply nothing to remove.
            std::error_code ec;
            fs::remove_all(made, ec);
        }
    }
    // Creates the missing parent folders first, as an ofstream does not. Binary mode keeps the
    // line ends exactly as given, which matters where texts are compared.
    static void write(const fs::path& path, std::string_view text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(OnDisk, EjectedCopiesComeBackWhenTheirTrimmedTextMatches) {
    // The folder is "Night Owl" while the package is called "Night/Owl": the slash becomes a
    // space, so the name stays a single folder.
    const fs::path folder = core::shaders_dir() / "Night Owl";
    write(folder / "glow.wgsl", "\n  fn glow() {}  \n");
    write(folder / "edited.wgsl", "fn edited() { changed(); }");
    write(folder / "shader.wgsl", "fn unnamed() {}");
    // One entry for each outcome: a match after trimming, a file whose text has changed, a path
    // already set, no file at all, and an empty name, which is looked up as shader.wgsl.
    std::vector<core::NamedShader> pool = {
        {"glow", "fn glow() {}", std::nullopt, {}},
        {"edited", "fn edited() {}", std::nullopt, {}},
        {"kept", "fn kept() {}", fs::path("/elsewhere/kept.wgsl"), {}},
        {"missing", "fn missing() {}", std::nullopt, {}},
        {"", "fn unnamed() {}", std::nullopt, {}},
    };
    EXPECT_TRUE(reattach_ejected_shaders("Night/Owl", pool));
    EXPECT_EQ(pool[0].path, folder / "glow.wgsl");
    EXPECT_EQ(pool[1].path, std::nullopt);
    EXPECT_EQ(pool[2].path, fs::path("/elsewhere/kept.wgsl"));
    EXPECT_EQ(pool[3].path, std::nullopt);
    EXPECT_EQ(pool[4].path, folder / "shader.wgsl");
    // The pool was changed in place, so the matched entries now have paths and are passed over.
    // "edited" and "missing" still do not match, hence false.
    EXPECT_FALSE(reattach_ejected_shaders("Night/Owl", pool)) << "nothing left to attach";
}

TEST_F(OnDisk, TheImportContinuationSavesAndDescribesTheLastPick) {
    const fs::path picked = core::data_dir() / "picked";
    write(picked / "first.json", R"({"name":"First"})");
    // The path stands for one from the sender's machine, so that the saved copy can be checked for
    // having dropped it.
    write(picked / "second.json",
          R"({"name":"Second","meta":{"author":"Ines"},"shaders":[{"name":"s",)"
          R"("source":"fn s() {}","path":"/home/them/s.wgsl"}]})");
    write(picked / "broken.json", "{");
    // Of several picks only the last is imported; the check for First.json below confirms that the
    // earlier one is not saved either.
    auto d = continue_import({picked / "first.json", picked / "second.json"});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "Second");
    EXPECT_EQ(d->byline, "by Ines");
    ASSERT_EQ(d->unapproved.size(), 1u);
    auto saved = read_workspace_package(core::workspaces_dir() / "Second.json");
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->shaders.at(0).path) << "an imported package keeps no local path";
    EXPECT_FALSE(fs::exists(core::workspaces_dir() / "First.json"));
    EXPECT_FALSE(continue_import({}));
    EXPECT_FALSE(continue_import({picked / "broken.json"}));
    EXPECT_FALSE(continue_import({picked / "absent.json"}));
    // An unknown name still yields a description, holding the name but no byline, whereas a failed
    // import yields none.
    EXPECT_FALSE(describe_workspace_by_name("Absent").byline);
    EXPECT_EQ(describe_workspace_by_name("Absent").name, "Absent");
    EXPECT_EQ(describe_workspace_by_name("Second").byline, "by Ines");
}

// A stored package named like a built-in one is the one applied, so the
// apply question describes it: its own byline and description, never the
// built-in package's blurb; without a stored one the built-in is described.
TEST_F(OnDisk, AStoredPackageUnderABuiltInNameIsDescribedAsItself) {
    // Must run before the table is built, because the last row looks up its blurb while the array
    // is initialised and the bylines are compared as English text.
    i18n::select_locale(std::string("en-CA"));
    const struct {
        const char* stored;  // the stored package's file, none: no stored package
        std::optional<std::string> byline, blurb;
    } cases[] = {
        {R"({"name":"Metro","meta":{"author":"Ines","version":"3","description":" My own look. "}})",
         "by Ines, version 3", "My own look."},
        {R"({"name":"Metro","meta":{"author":"Ines"}})", "by Ines", std::nullopt},
        {nullptr, "by quellmarrow, version 1", i18n::tr("workspace-shipped-metro-blurb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "built-in only");
        std::error_code ec;
        // TearDown runs only after the whole test, so the previous row's file has to go here.
        // Otherwise the last row would still find a stored package and never reach the built-in
        // one.
        fs::remove(core::workspaces_dir() / "Metro.json", ec);
        if (c.stored) write(core::workspaces_dir() / "Metro.json", c.stored);
        const WorkspaceDescription d = describe_workspace_by_name("Metro");
        EXPECT_EQ(d.name, "Metro");
        EXPECT_EQ(d.byline, c.byline);
        EXPECT_EQ(d.blurb, c.blurb);
        EXPECT_EQ(workspace_is_stored("Metro"), c.stored != nullptr);
    }
}

// Runs events until `done` holds; false if it does not within a long bound.
bool run_events_until(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before any events run, so one that already holds returns at once.
    // The time limit is in milliseconds and is checked only between passes.
    while (!done()) {
        if (clock.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(SettleTimer, OnlyTheLastRequestOfABurstRuns) {
    using namespace std::chrono_literals;
    constexpr auto wait = 60ms;
    SettleTimer timer(wait);
    QObject window;
    std::vector<int> ran;
    QElapsedTimer since_last;
    // Stays at -1 if no request ever runs, which then also fails the lower bound below.
    qint64 ran_after_last = -1;
    // The burst's requests come 40 ms apart, with no events run between them,
    // so none can run early however the machine is loaded; the last comes
    // after the first one's wait has passed, so a countdown that a request
    // does not restart runs at once.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) std::this_thread::sleep_for(40ms);
        // The index is captured by value because the callback runs after the loop has ended; the
        // vector and the clock are captured by reference and must outlive the countdown. Requests
        // come at about 0, 40 and 80 ms, so the first wait would be over at 60, before the last
        // request.
        timer.restart(&window, [&, i] {
            ran.push_back(i);
            // Read inside the callback, so the time the event loop takes to notice the end is not
            // counted.
            ran_after_last = since_last.elapsed();
        });
        since_last.start();
    }
    EXPECT_TRUE(ran.empty()) << "ran before things settled";
    ASSERT_TRUE(run_events_until([&] { return !timer.pending(); }));
    EXPECT_EQ(ran, std::vector<int>{2});
    // A coarse timer may fire up to 5% early; a countdown that was not
    // restarted would run at once.
    EXPECT_GE(ran_after_last, wait.count() * 9 / 10) << "ran before the last request's wait";

    auto gone = std::make_unique<QObject>();
    timer.restart(gone.get(), [&ran] { ran.push_back(9); });
    // The window is destroyed while the countdown is still running and before any events are
    // handled. The timer must still stop being pending, or the wait below would run into its
    // limit.
    gone.reset();
    ASSERT_TRUE(run_events_until([&] { return !timer.pending(); }));
    EXPECT_EQ(ran, std::vector<int>{2}) << "a window that closed meanwhile runs nothing";
}

}  // namespace
}  // namespace zyv::workspaces

// The order matters: the temporary folder becomes the data home before the application object and
// the tests exist, so paths worked out later point into it. Being a local of main, the folder
// outlives all the tests.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    // The settle timer test needs an application object for its timers and for processEvents.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
