// The source browser over the real plugin service and the fixture source
// plugin: the picker asks nothing, the root page and nodes arrive by serial
// (a slow answer older than the newest request is dropped), a double click
// plays through the plugin, Add to Library and Keep reach library.db, the
// Library page lists them, an action form opens with what it last sent,
// failures and unknown sources say why, a section heading opens the page's
// menu. The view is checked offscreen by objectName; screenshots land in the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>

#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/plugin_actions/action_form.h"
#include "panel_api/plugin_actions/action_run.h"
#include "panel_api/toast/toast.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/theme/theme.h"
#include "panels/library/library_panel.h"
#include "panels/panels.h"
#include "panels/source_browser/source_browser_panel.h"
#include "services/plugins/picks.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/plugin_rig.h"
#include "services/plugins/task.h"
#include "services/plugins/upkeep.h"
#include "services/selection/selection.h"

namespace zyv::panels::source_browser {
namespace {

namespace sp = services::plugins;
using services::testing::wait_until;
using sp::testing::await;
using sp::testing::rig;

constexpr char kShelf[] = "shelf-py";
constexpr char kShelfKey[] = "plugin:shelf-py";

// Takes every thread of a pool until it goes, so work started meanwhile
// waits in its queue.
class HeldPool {
public:
    explicit HeldPool(QThreadPool& pool) : count_(pool.maxThreadCount()) {
        for (int i = 0; i < count_; ++i)
            pool.start([this] {
                std::unique_lock lock(mutex_);
                ++taken_;
                changed_.wait(lock, [this] { return gone_; });
                ++done_;
                changed_.notify_all();
            });
    }
    // Lets them go, and waits until each has run: each refers to this.
    ~HeldPool() {
        std::unique_lock lock(mutex_);
        gone_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return done_ == count_; });
    }
    bool all_taken() {
        std::lock_guard lock(mutex_);
        return taken_ == count_;
    }

private:
    const int count_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int taken_ = 0;
    int done_ = 0;
    bool gone_ = false;
};

class SourceBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        rig();
        core::set_plugins_enabled(true);
        std::error_code ec;
        std::filesystem::remove(core::plugin_data_dir(kShelf) / "requests.log", ec);
        // Left by a shorter-page case that stopped half way.
        std::filesystem::remove(core::plugin_data_dir(kShelf) / "short.root", ec);
        sp::testing::install_fixture(kShelf);
        ASSERT_TRUE(sp::testing::approve_and_load(kShelf));
        context.library = rig().catalogue;
        context.player = rig().player;
        context.selection = &selection;
        context.plugins = sp::plugin_operations();
    }
    void TearDown() override {
        *rig().devices.held = false;
        panel.reset();
        // The player outlives the case: what one case queued, and the radio
        // that would extend it, must not reach the next case.
        auto* player = rig().player;
        player->stop();
        player->set_queue_continuation(nullptr);
        std::vector<std::uint64_t> entries;
        if (auto view = player->queue_view())
            for (const auto& row : view->first) entries.push_back(row.key);
        if (!entries.empty()) player->remove_from_queue(std::move(entries));
        EXPECT_TRUE(wait_until([&] {
            auto view = player->queue_view();
            return !view || view->first.empty();
        })) << "the queue empties";
        auto gone = sp::remove_plugin(kShelf);
        if (gone) await(*gone);
    }
    SourceBrowserPanel& make(std::string source) {
        SourceBrowserConfig config;
        config.source = std::move(source);
        panel = std::make_shared<SourceBrowserPanel>(*dock::find_panel_kind("source browser"),
                                                     context, config);
        return *panel;
    }
    bool settled() {
        return wait_until([&] { return panel->state().idle(); });
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& r : panel->state().rows) {
            if (const auto* t = std::get_if<TrackItem>(&r)) out.push_back(t->key);
            if (const auto* n = std::get_if<NodeItem>(&r)) out.push_back("node:" + n->id);
            if (const auto* s = std::get_if<SectionItem>(&r)) out.push_back("section:" + s->title);
        }
        return out;
    }
    std::optional<std::size_t> row_of(const std::string& key) const {
        const auto k = keys();
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] == key) return i;
        return std::nullopt;
    }
    zyv::library::sqlite::Connection connect() const {
        return std::move(*zyv::library::open_library_connection(rig().catalogue->db_path()));
    }

    services::Selection selection;
    panel_api::PanelContext context;
    std::shared_ptr<SourceBrowserPanel> panel;
};

TEST_F(SourceBrowser, WithoutASourceThePickerAsksNothing) {
    auto& p = make("");
    EXPECT_FALSE(p.has_source());
    EXPECT_EQ(p.panel_title(), i18n::tr("source-browser-title"));
    EXPECT_EQ(p.requests(), 0u);
    bool listed = false;
    for (const auto& s : p.source_list())
        listed = listed || s.toMap()["key"].toString() == kShelfKey;
    EXPECT_TRUE(listed);
    EXPECT_TRUE(sp::testing::requests_of(kShelf, "source.browse").empty());
    // Choosing it opens its root page.
    p.chooseSource(kShelfKey);
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.config().source, kShelfKey);
    EXPECT_EQ(p.source_label(), "Shelf");
    // Its pop-out window and its containers are titled by the source too.
    EXPECT_EQ(p.panel_title(), "Shelf");
    EXPECT_EQ(keys(), (std::vector<std::string>{"section:Albums", "node:a1", "section:Tracks", "t1",
                                                "t2"}));
}

TEST_F(SourceBrowser, ThePickerListsASourceThatLoadsAfterIt) {
    auto gone = sp::remove_plugin(kShelf);
    if (gone) await(*gone);
    auto& p = make("");
    const auto listed = [&] {
        for (const auto& s : p.source_list())
            if (s.toMap()["key"].toString() == kShelfKey) return true;
        return false;
    };
    ASSERT_FALSE(listed());
    // A panel restored with the source before its plugin runs.
    SourceBrowserConfig config;
    config.source = kShelfKey;
    SourceBrowserPanel early(*dock::find_panel_kind("source browser"), context, config);
    EXPECT_EQ(early.source_label(), kShelfKey) << "named by its key meanwhile";
    int drawn = 0;
    QObject::connect(&p, &SourceBrowserPanel::drawn, [&] { drawn += listed() ? 1 : 0; });
    sp::testing::install_fixture(kShelf);
    ASSERT_TRUE(sp::testing::approve_and_load(kShelf));
    EXPECT_TRUE(wait_until([&] { return drawn > 0; })) << "the picker is drawn again";
    EXPECT_TRUE(wait_until([&] { return early.source_label() == "Shelf"; }));
    EXPECT_TRUE(wait_until([&] { return early.state().idle(); }));
}

TEST_F(SourceBrowser, TheRootPageShowsViewsFieldsNoticeAndValueCells) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().cursor, "p2");
    EXPECT_EQ(p.view_list().size(), 3);  // All, New and Home
    EXPECT_EQ(p.field_list().size(), 2);
    EXPECT_EQ(p.notice_text(), "Hello");
    // A track's menu leads to the album and artist its page named.
    const auto menu = p.row_menu(*row_of("t1"), 0);
    const auto* go = menu.find("source-browser-go-to");
    ASSERT_TRUE(go);
    ASSERT_EQ(go->submenu.size(), 2u);
    EXPECT_EQ(go->submenu[0].id, "source-browser-go-to-album");
    EXPECT_FALSE(p.row_menu(*row_of("t2"), 0).find("source-browser-go-to"));
    auto* model = qobject_cast<QAbstractItemModel*>(p.rows_model());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->rowCount(), 5);
    const auto t1 = model->index(int(*row_of("t1")), 0);
    EXPECT_EQ(model->data(t1, SourceBrowserPanel::CellsRole).toStringList(),
              (QStringList{"3", "x"}));
    // A sort orders each run under its heading, and fetches on while the
    // page has more to give and fewer rows than the sorted limit.
    p.sortBy("plays");
    EXPECT_EQ(p.state().sort, "plays");
    ASSERT_TRUE(settled());
    EXPECT_EQ(keys().back(), "t3");
    EXPECT_FALSE(p.state().cursor);
}

TEST_F(SourceBrowser, ASlowAnswerOlderThanTheNewestRequestIsDropped) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    const auto root = p.state().location;
    p.open_location(push_step(root, {"slow", "Slow", false, std::nullopt}));
    p.open_location(push_step(root, {"a1", "First", true, NodeKind::album}));
    ASSERT_TRUE(wait_until([&] { return p.dropped() >= 1 && p.state().idle(); }));
    EXPECT_EQ(keys(), (std::vector<std::string>{"a1-1", "a1-2", "a1-3"}));
    ASSERT_EQ(p.state().location.path.size(), 1u);
    EXPECT_EQ(p.state().location.path[0].node_id, "a1");
    EXPECT_TRUE(p.node_actions());
    // An answer delivered again with its old serial changes nothing.
    const auto before = keys();
    p.apply_page(1, sp::PluginPage{}, true);
    EXPECT_EQ(keys(), before);
}

TEST_F(SourceBrowser, ANoticeLinkOpensOnlyAWebPage) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    std::vector<std::string> opened;
    auto ops = panel_api::desktop_ops();
    const auto saved = ops;
    ops.open_url = [&](const std::string& url) { opened.push_back(url); };
    panel_api::set_desktop_ops(ops);
    const auto root = p.state().location;
    // A page whose notice links elsewhere than the web is refused whole.
    p.open_location(push_step(root, {"odd-notice", "Notes", false, std::nullopt}));
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && p.state().load_error; }));
    EXPECT_EQ(*p.state().load_error, "a notice link isn't an http or https URL");
    p.openNoticeLink();
    // A web page opens with the desktop's handler, as given.
    p.open_location(push_step(root, {"web-notice", "Notes", false, std::nullopt}));
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && keys().front() == "web-notice-1"; }));
    EXPECT_EQ(p.notice_link_label().toStdString(), "Help");
    p.openNoticeLink();
    panel_api::set_desktop_ops(saved);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/help"});
}

TEST_F(SourceBrowser, ADoubleClickPlaysThroughThePlugin) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    const auto t2 = *row_of("t2");
    p.pressRow(int(t2), false, false, 2);
    // The tracks become library tracks first, then the player takes them.
    ASSERT_TRUE(wait_until([&] { return p.busy_keys().empty() && p.saved_keys().count("t2"); }));
    ASSERT_TRUE(wait_until([&] {
        auto view = rig().player->queue_view();
        return view && view->first.size() == 2;
    }));
    EXPECT_FALSE(p.error_notice());
    // Made ready to play, the track is a pick: its mark still offers to add it.
    auto* model = qobject_cast<QAbstractItemModel*>(p.rows_model());
    EXPECT_EQ(model->data(model->index(int(t2), 0), SourceBrowserPanel::SavedRole).toString(), "");
    ASSERT_TRUE(p.playing_location());
    EXPECT_EQ(*p.playing_location(), p.state().location);
    rig().player->stop();
}

TEST_F(SourceBrowser, KeysAndPressesTreatHeadingsAsRows) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    // The root page: a heading, the album, a heading, then its tracks.
    const auto listed = keys();
    ASSERT_GE(listed.size(), 5u);
    ASSERT_EQ(
        std::vector<std::string>(listed.begin(), listed.begin() + 5),
        (std::vector<std::string>{"section:Albums", "node:a1", "section:Tracks", "t1", "t2"}));
    // A step is a key, or a press on a row when `row` is set.
    struct Step {
        const char* name;
        bool shift = false, ctrl = false;
        int row = -1;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> selected;
        std::optional<std::string> cursor;
        std::optional<std::string> anchor;
    };
    const Case cases[] = {
        {"down without a cursor takes row 0, a heading",
         {{"down"}},
         {"section:Albums"},
         "section:Albums",
         "section:Albums"},
        {"up without a cursor takes row 0 too",
         {{"up"}},
         {"section:Albums"},
         "section:Albums",
         "section:Albums"},
        {"down moves one row, onto the heading between",
         {{"down"}, {"down"}, {"down"}},
         {"section:Tracks"},
         "section:Tracks",
         "section:Tracks"},
        {"up on row 0 keeps row 0",
         {{"down"}, {"up"}},
         {"section:Albums"},
         "section:Albums",
         "section:Albums"},
        {"shift extends over the heading, which is in the range",
         {{"", false, false, 1}, {"down", true}, {"down", true}},
         {"node:a1", "section:Tracks", "t1"},
         "t1",
         "node:a1"},
        {"a shift press spans the heading between",
         {{"", false, false, 1}, {"", true, false, 3}},
         {"node:a1", "section:Tracks", "t1"},
         "t1",
         "node:a1"},
        {"shift and control add the range, headings too",
         {{"", false, false, 4}, {"", false, true, 1}, {"", true, true, 3}},
         {"node:a1", "section:Tracks", "t1", "t2"},
         "t1",
         "node:a1"},
        {"a shift press with no anchor picks that row and anchors there",
         {{"", true, false, 2}, {"", true, false, 4}},
         {"section:Tracks", "t1", "t2"},
         "t2",
         "section:Tracks"},
        {"escape clears the selection and the cursor",
         {{"down"}, {"escape"}},
         {},
         std::nullopt,
         std::nullopt},
        {"select all takes every row, headings too",
         {{"a", false, true}},
         {"section:Albums", "node:a1", "section:Tracks", "t1", "t2"},
         "section:Albums",
         "section:Albums"},
        {"a without control does nothing", {{"a"}}, {}, std::nullopt, std::nullopt},
    };
    const auto name = [&](std::optional<std::size_t> row) {
        return row ? std::optional(listed[*row]) : std::nullopt;
    };
    for (const auto& c : cases) {
        p.keyDown("escape", false, false);
        for (const auto& s : c.steps) {
            if (s.row >= 0)
                p.pressRow(s.row, s.shift, s.ctrl, 1);
            else
                p.keyDown(s.name, s.shift, s.ctrl);
        }
        std::vector<std::string> got;
        for (auto row : p.selection())
            if (row < 5) got.push_back(listed[row]);
        EXPECT_EQ(got, c.selected) << c.what;
        EXPECT_EQ(name(p.cursor_row()), c.cursor) << c.what;
        EXPECT_EQ(name(p.anchor_row()), c.anchor) << c.what;
    }
    // Escape on an empty selection is not the listing's key.
    EXPECT_FALSE(p.keyDown("escape", false, false));
}

TEST_F(SourceBrowser, ASelectionLeftPastTheRowsByAShorterReloadPicksOnlyRowsOfThePage) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    const auto short_root = core::plugin_data_dir(kShelf) / "short.root";
    const auto reload = [&](bool shorter) {
        std::error_code ec;
        if (shorter)
            std::ofstream(short_root).put('\n');
        else
            std::filesystem::remove(short_root, ec);
        p.openRoot();
        return wait_until(
            [&] { return p.state().idle() && (keys().size() == 2) == shorter && row_of("t1"); });
    };
    struct Case {
        const char* what;
        const char* key;
        bool shift = false, ctrl = false;
        int row = -1;
        std::vector<std::size_t> selected;
        std::optional<std::size_t> anchor;
    };
    // The long page picks t1 and t2 (rows 3 and 4, the anchor on t1); the
    // same page then comes back as its heading and t1 alone.
    const Case cases[] = {
        {"select all takes the rows there are", "a", false, true, -1, {0, 1}, 0},
        {"shift and down range from the row the cursor comes back to",
         "down",
         true,
         false,
         -1,
         {1},
         1},
        {"a shift press ranges from the pressed row", "", true, false, 0, {0}, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(reload(false)) << c.what;
        p.keyDown("escape", false, false);
        p.pressRow(4, false, false, 1);
        p.pressRow(3, false, true, 1);
        ASSERT_EQ(p.selection(), (std::set<std::size_t>{3, 4})) << c.what;
        ASSERT_TRUE(reload(true)) << c.what;
        if (c.row >= 0)
            p.pressRow(c.row, c.shift, c.ctrl, 1);
        else
            p.keyDown(c.key, c.shift, c.ctrl);
        const auto got = p.selection();
        EXPECT_EQ(std::vector<std::size_t>(got.begin(), got.end()), c.selected) << c.what;
        EXPECT_EQ(p.anchor_row(), c.anchor) << c.what;
    }
    // The rows a menu acts on are rows of the page too: with row 1 and a row
    // past the shorter page picked, the menu of row 1 takes it alone.
    ASSERT_TRUE(reload(false));
    p.keyDown("escape", false, false);
    p.pressRow(1, false, false, 1);
    p.pressRow(4, false, true, 1);
    ASSERT_TRUE(reload(true));
    EXPECT_EQ(p.picked_rows(1), (std::vector<std::size_t>{1}));
    ASSERT_TRUE(reload(false));
}

TEST_F(SourceBrowser, ASelectionEmptiedByAnotherPageASortOrASourceIsEmptiedForItsFollowersToo) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    // Only tracks the library holds reach the selection service.
    p.saveMark(int(*row_of("t2")));
    ASSERT_TRUE(wait_until([&] { return p.saved_keys().count("t2") > 0; }));
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a page for another location",
         [&] { p.pressRow(int(*row_of("node:a1")), false, false, 2); }},
        {"a sort field chosen", [&] { p.sortBy("plays"); }},
        {"the library page", [&] { p.toggleLibrary(); }},
        {"another source", [&] { p.chooseSource("plugin:none-such"); }},
    };
    for (const auto& c : cases) {
        if (p.config().source != kShelfKey) p.chooseSource(kShelfKey);
        p.openRoot();
        ASSERT_TRUE(wait_until([&] { return p.state().idle() && row_of("t2"); })) << c.what;
        p.pressRow(int(*row_of("t2")), false, false, 1);
        ASSERT_EQ(selection.ids().size(), 1u) << c.what;
        c.act();
        ASSERT_TRUE(settled()) << c.what;
        EXPECT_TRUE(p.selection().empty()) << c.what;
        EXPECT_TRUE(selection.ids().empty()) << c.what;
    }
}

TEST_F(SourceBrowser, EnterPlaysTheSelectedTracksOrFromTheOneRow) {
    *rig().devices.held = true;  // what plays stays playing
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    const auto queued = [&] {
        std::vector<std::string> paths;
        if (auto view = rig().player->queue_view())
            for (const auto& row : view->first) paths.push_back(row.item.path);
        return paths;
    };
    // The album and a track: the node is skipped and the track plays alone,
    // not the page around it.
    p.pressRow(int(*row_of("node:a1")), false, false, 1);
    p.pressRow(int(*row_of("t2")), false, true, 1);
    EXPECT_TRUE(p.keyDown("enter", false, false));
    ASSERT_TRUE(wait_until([&] { return queued() == std::vector<std::string>{"t2"}; }))
        << queued().size();
    // One track row plays the page's tracks from it, as a double click does.
    p.pressRow(int(*row_of("t2")), false, false, 1);
    EXPECT_TRUE(p.keyDown("enter", false, false));
    ASSERT_TRUE(wait_until([&] {
        const auto q = queued();
        return !q.empty() && q.front() == "t1" && rig().player->queue_view()->second == 1;
    }));
    // One node row opens it.
    p.pressRow(int(*row_of("node:a1")), false, false, 1);
    EXPECT_TRUE(p.keyDown("enter", false, false));
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && keys().front() == "a1-1"; }));
    // Nothing selected: Enter is not the listing's key.
    EXPECT_FALSE(p.keyDown("enter", false, false));
    rig().player->stop();
}

TEST_F(SourceBrowser, AddToLibraryAndKeepReachTheLibraryAndItsPage) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    const auto t2 = *row_of("t2");
    p.saveMark(int(t2));
    ASSERT_TRUE(wait_until([&] { return p.saved_keys().count("t2") > 0; }));
    {
        auto conn = connect();
        auto saved = zyv::library::saved_items(conn, kShelfKey);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->size(), 1u);
        EXPECT_EQ((*saved)[0].path, "t2");
    }
    {
        // The plugin pool is held full meanwhile: on a loaded machine the
        // whole sync could otherwise end before the row is looked at, and
        // the second click would then unkeep it.
        HeldPool held(sp::plugin_pool());
        ASSERT_TRUE(wait_until([&] { return held.all_taken(); }));
        p.keepRow(int(*row_of("node:a1")));
        EXPECT_TRUE(p.syncing_ids().count("a1"));
        // While it runs, the keep mark spins; the title shows no work of its own.
        auto* rows = qobject_cast<QAbstractItemModel*>(p.rows_model());
        const auto a1 = rows->index(int(*row_of("node:a1")), 0);
        EXPECT_TRUE(rows->data(a1, SourceBrowserPanel::SyncingRole).toBool());
        EXPECT_FALSE(rows->data(a1, SourceBrowserPanel::BusyRole).toBool());
        // A second click while it runs starts nothing.
        p.keepRow(int(*row_of("node:a1")));
    }
    ASSERT_TRUE(wait_until([&] { return p.syncing_ids().empty(); }));
    EXPECT_FALSE(p.error_notice()) << p.error_notice()->detail;
    ASSERT_EQ(p.kept_collections().size(), 1u);
    EXPECT_EQ(p.kept_collections()[0].id, "a1");
    {
        auto conn = connect();
        auto members = zyv::library::collection_items(conn, kShelfKey, "a1");
        ASSERT_TRUE(members);
        EXPECT_EQ(members->size(), 3u);
    }
    p.toggleLibrary();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(p.state().location.library);
    EXPECT_EQ(keys(), (std::vector<std::string>{
                          "section:" + i18n::tr("source-browser-library-kept"), "node:a1",
                          "section:" + i18n::tr("source-browser-library-added"), "t2"}));
    EXPECT_EQ(p.crumb_list()[0].toMap()["label"].toString().toStdString(),
              i18n::tr("source-browser-library"));
    {
        // The headings follow a language switch made while the page is open.
        auto* model = qobject_cast<QAbstractItemModel*>(p.rows_model());
        const auto heading = [&](const char* key) {
            return model->data(model->index(int(*row_of(key)), 0), SourceBrowserPanel::TitleRole)
                .toString()
                .toStdString();
        };
        const std::string kept_key = keys()[0], added_key = keys()[2];
        i18n::select_locale(std::string("de"));
        const auto kept_de = heading(kept_key.c_str()), added_de = heading(added_key.c_str());
        EXPECT_EQ(kept_de, i18n::tr("source-browser-library-kept"));
        EXPECT_EQ(added_de, i18n::tr("source-browser-library-added"));
        i18n::select_locale(std::string("en-CA"));
        EXPECT_NE(kept_de, heading(kept_key.c_str()));
        EXPECT_NE(added_de, heading(added_key.c_str()));
    }
    // The kept collection opens from the library's copy, not the plugin.
    const auto browsed = sp::testing::requests_of(kShelf, "source.browse").size();
    p.pressRow(int(*row_of("node:a1")), false, false, 2);
    ASSERT_TRUE(settled());
    EXPECT_EQ(keys(), (std::vector<std::string>{"a1-1", "a1-2", "a1-3"}));
    EXPECT_EQ(sp::testing::requests_of(kShelf, "source.browse").size(), browsed);
    auto* model = qobject_cast<QAbstractItemModel*>(p.rows_model());
    EXPECT_EQ(model->data(model->index(0, 0), SourceBrowserPanel::SavedRole).toString(), "kept");
    // Stop keeping it and take the track out again.
    p.keepNode();
    ASSERT_TRUE(wait_until([&] { return p.syncing_ids().empty() && p.state().idle(); }));
    EXPECT_TRUE(p.kept_collections().empty());
    EXPECT_FALSE(p.state().location.library);  // no longer kept: the plugin's page of it
    p.toggleLibrary();
    ASSERT_TRUE(settled());
    ASSERT_EQ(keys(), (std::vector<std::string>{
                          "section:" + i18n::tr("source-browser-library-added"), "t2"}));
    p.saveMark(1);
    ASSERT_TRUE(wait_until([&] { return p.saved_keys().empty(); }));
    p.toggleLibrary();
    ASSERT_TRUE(settled());
    p.toggleLibrary();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(p.state().rows.empty());
    EXPECT_EQ(p.notice_text().toStdString(),
              i18n::tr("source-browser-library-empty", {{"source", "Shelf"}}));
    i18n::select_locale(std::string("de"));
    const auto empty_de = p.notice_text().toStdString();
    EXPECT_EQ(empty_de, i18n::tr("source-browser-library-empty", {{"source", "Shelf"}}));
    i18n::select_locale(std::string("en-CA"));
    EXPECT_NE(empty_de, p.notice_text().toStdString());
}

TEST_F(SourceBrowser, FailuresAndUnknownSourcesSayWhy) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    const auto before = keys();
    p.open_location(push_step(p.state().location, {"broken", "Broken", false, std::nullopt}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(keys(), before);  // what was shown stays
    ASSERT_TRUE(p.state().load_error);
    EXPECT_NE(p.state().load_error->find("that shelf fell over"), std::string::npos);
    EXPECT_FALSE(p.problem());
    // A failed pick's notice follows a language switch made while it shows.
    p.play_node("broken", PlayMode::play);
    ASSERT_TRUE(wait_until([&] { return p.error_notice().has_value(); }));
    const auto title_en = p.error_title().toStdString();
    EXPECT_EQ(title_en, i18n::tr("source-browser-pick-failed"));
    i18n::select_locale(std::string("de"));
    const auto title_de = p.error_title().toStdString();
    EXPECT_EQ(title_de, i18n::tr("source-browser-pick-failed"));
    i18n::select_locale(std::string("en-CA"));
    EXPECT_NE(title_de, title_en);

    auto& gone = make("plugin:nope");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(gone.problem());
    EXPECT_EQ(gone.problem_message().toStdString(), problem_text(*gone.problem(), "plugin:nope"));
    EXPECT_NE(gone.problem_message().toStdString(), i18n::tr("source-browser-plugins-off"));
}

TEST_F(SourceBrowser, SearchingCoversTheSourceAndEmptyingTheBoxReturns) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    p.open_location(push_step(p.state().location, {"a1", "First", true, NodeKind::album}));
    ASSERT_TRUE(settled());
    const auto node = p.state().location;
    p.search("   ");
    EXPECT_TRUE(p.state().idle());  // a blank search does nothing
    p.search(" more ");
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().location.query, "more");
    EXPECT_TRUE(p.state().location.path.empty());
    const auto crumbs = p.crumb_list();
    ASSERT_EQ(crumbs.size(), 2);
    EXPECT_EQ(crumbs[1].toMap()["label"].toString().toStdString(),
              i18n::tr("source-browser-results", {{"query", "more"}}));
    p.search_edited("");
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().location, node);
}

// The box over the page is the shared search box: it suggests field names
// and values as one types, Enter searches the source and emptying it
// (Escape) returns to where the search began.
TEST_F(SourceBrowser, TheSearchBoxSuggestsAndDrivesTheSearch) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    p.open_location(push_step(p.state().location, {"a1", "First", true, NodeKind::album}));
    ASSERT_TRUE(settled());
    const auto node = p.state().location;
    auto& box = p.search_box();
    EXPECT_EQ(box.placeholder().toStdString(), i18n::tr("source-browser-search"));
    box.edited("ar", 2);
    EXPECT_TRUE(box.completions()->open()) << "field names are suggested";
    EXPECT_TRUE(p.state().idle()) << "typing alone asks nothing";
    // The plugin's criteria words, not the library's query fields.
    auto labels = [&] {
        std::vector<std::string> out;
        for (const auto& s : box.completions()->items()) out.push_back(s.label);
        return out;
    };
    box.edited("al", 2);
    EXPECT_EQ(labels(), std::vector<std::string>{"album:"});
    box.edited("ye", 2);
    EXPECT_FALSE(box.completions()->open()) << "a plugin search knows no year";
    box.completions()->close();
    box.edited("more", 4);
    box.completions()->close();
    ASSERT_TRUE(box.enter());
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().location.query, "more");
    EXPECT_TRUE(p.state().location.path.empty());
    ASSERT_TRUE(box.escape());
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().location, node);

    // While the box holds the keys, the listing's keys do nothing.
    box.focus_reported(true);
    EXPECT_FALSE(p.handle_key("down", false, false));
    EXPECT_TRUE(p.selection().empty());
    box.focus_reported(false);
    EXPECT_TRUE(p.handle_key("down", false, false));
    EXPECT_FALSE(p.selection().empty());
}

TEST_F(SourceBrowser, GoToOpensTheTargetInTheWindowsBrowser) {
    panel_api::TabHosts window, other;
    context.tab_hosts = &window;
    auto& p = make("");
    // An album target: kind code album + 1, no artist bit.
    const auto album = go_to_node(panel_api::GoToTarget{"a1", "First", 1});
    EXPECT_EQ(album.kind, NodeKind::album);
    EXPECT_TRUE(album.collection);
    EXPECT_FALSE(go_to_in_window(&other, kShelfKey, album));
    // The window's browser shows another source (none): it switches.
    ASSERT_TRUE(go_to_in_window(&window, kShelfKey, album));
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.config().source, kShelfKey);
    ASSERT_EQ(p.state().location.path.size(), 1u);
    EXPECT_EQ(p.state().location.path[0].node_id, "a1");
    EXPECT_EQ(keys(), (std::vector<std::string>{"a1-1", "a1-2", "a1-3"}));
    // An artist from the album replaces it rather than nesting.
    const auto artist = go_to_node(panel_api::GoToTarget{"ar1", "Someone", 0x100 | 3});
    EXPECT_EQ(artist.kind, NodeKind::artist);
    ASSERT_TRUE(go_to_in_window(&window, kShelfKey, artist));
    ASSERT_TRUE(settled());
    ASSERT_EQ(p.state().location.path.size(), 1u);
    EXPECT_EQ(p.state().location.path[0].node_id, "ar1");
}

TEST_F(SourceBrowser, TheHomeNodeIsListedInlineBelowTheRootsOwnRows) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    p.switch_view("home");
    ASSERT_TRUE(settled());
    // The home node left the rows; the picks form a shelf under their heading.
    std::vector<std::string> root = {"section:Picks"};
    for (int k = 1; k <= 6; ++k) root.push_back("node:pick-" + std::to_string(k));
    root.insert(root.end(), {"section:Tracks", "r1"});
    ASSERT_EQ(keys(), root) << p.state().load_error.value_or("");
    EXPECT_EQ(p.state().home_inline.stage, HomeInline::Stage::waiting);
    EXPECT_EQ(p.listing_slots(), (std::vector<ListSlot>{{SlotKind::row, 0, 1},
                                                        {SlotKind::shelf, 1, 7},
                                                        {SlotKind::row, 7, 8},
                                                        {SlotKind::row, 8, 9}}));
    // The root's own rows first, then the home node's, then its cursor.
    const auto before = sp::testing::requests_of(kShelf, "source.browse").size();
    for (const char* last : {"r3", "h2", "h3"}) {
        p.load_more();
        ASSERT_TRUE(settled());
        EXPECT_EQ(keys().back(), last);
    }
    EXPECT_EQ(p.state().home_inline.stage, HomeInline::Stage::loaded);
    p.load_more();
    EXPECT_TRUE(p.state().idle()) << "nothing is left to fetch";
    const auto sent = sp::testing::requests_of(kShelf, "source.browse");
    ASSERT_EQ(sent.size(), before + 3);
    EXPECT_EQ(sent[before]["cursor"], "hr2");
    EXPECT_EQ(sent[before + 1]["node"], "home");
    EXPECT_TRUE(!sent[before + 1].contains("cursor") || sent[before + 1].at("cursor").is_null());
    EXPECT_EQ(sent[before + 2]["node"], "home");
    EXPECT_EQ(sent[before + 2]["cursor"], "hp2");
    EXPECT_FALSE(sent[before + 2].contains("view")) << sent[before + 2].dump();

    // The settings search finds the switch by its keywords; switched off
    // while the root shows, the root opens again with the home node as a row.
    auto sections = p.kind_page("Content", panel_kit::settings_search("roots"));
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].rows.size(), 1u);
    auto& row = sections[0].rows[0];
    EXPECT_EQ(row.id, "source-browser-show-home");
    EXPECT_EQ(row.value, 1.0f);
    EXPECT_TRUE(p.kind_page("Content", panel_kit::settings_search("volume")).empty());
    row.set(0);
    EXPECT_FALSE(p.config().home);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(p.state().location.is_root_page()) << "the root opened again";
    p.switch_view("home");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(row_of("node:home"));
    EXPECT_EQ(p.state().home_inline.stage, HomeInline::Stage::none);
}

TEST_F(SourceBrowser, TilesOpenNodesOnAClickAndShelvesScrollWithinTheirLength) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    p.switch_view("home");
    ASSERT_TRUE(settled());
    p.set_content_width(560);  // 4 columns
    EXPECT_EQ(p.geometry().columns, 4u);
    EXPECT_TRUE(p.shelfArrows(0)) << "six tiles on four columns";
    EXPECT_FALSE(p.shelfArrows(7));
    // Six 112 px tiles and their gaps in 560 px: 16 + 672 + 60 - 560 = 188.
    p.shelfArrow(0, 1);
    EXPECT_DOUBLE_EQ(p.shelf_offset_of(1), -188);
    p.shelfWheel(1, 0, 3, true);
    EXPECT_DOUBLE_EQ(p.shelf_offset_of(1), -128);
    p.shelfArrow(0, -1);
    EXPECT_DOUBLE_EQ(p.shelf_offset_of(1), 0);
    const auto tiles = p.tilesOf(0, 9);
    ASSERT_EQ(tiles.size(), 7) << "headings have no tile";
    EXPECT_EQ(tiles[0].toMap()["icon"].toString(), "icons/disc-3.svg");
    EXPECT_EQ(tiles[6].toMap()["kind"].toString(), "track");
    // A track tile selects on a click; a node tile opens.
    p.pressTile(8, false, false, 1);
    EXPECT_EQ(p.selection(), (std::set<std::size_t>{8}));
    p.shelfArrow(0, 1);
    ASSERT_DOUBLE_EQ(p.shelf_offset_of(1), -188);
    p.pressTile(2, false, false, 1);
    ASSERT_TRUE(settled());
    ASSERT_EQ(p.state().location.path.size(), 1u);
    EXPECT_EQ(p.state().location.path[0].node_id, "pick-2");
    // The new page fades in from its first row with every shelf at its start.
    EXPECT_EQ(p.fade_first(), 0);
    EXPECT_DOUBLE_EQ(p.shelf_offset_of(1), 0);
    // A page that is one tiles section is a grid.
    p.open_location(push_step({}, {"grid", "Grid", false, std::nullopt}));
    ASSERT_TRUE(settled());
    const auto& slots = p.listing_slots();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[3], (ListSlot{SlotKind::tile_line, 9, 10}));
}

TEST_F(SourceBrowser, AnActionFormOpensWithTheValuesItLastSent) {
    panel_api::ToastStack toasts;
    toasts.set_window_id(7);
    std::vector<std::unique_ptr<panel_api::ActionForm>> forms;
    panel_api::set_action_form_opener(
        [&](panel_api::ActionForm* form, panel_api::FormSize) { forms.emplace_back(form); });
    struct Restore {
        ~Restore() { panel_api::set_action_form_opener(nullptr); }
    } restore;
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto first = p.row_menu(*row_of("t1"), 7);
    ASSERT_TRUE(first.find("plugin-action-tag"));
    panel_api::activate(*first.find("plugin-action-tag"));
    ASSERT_EQ(forms.size(), 1u);
    forms[0]->setText(0, "5");
    forms[0]->choose(1, 1);
    ASSERT_TRUE(forms[0]->run());
    ASSERT_TRUE(wait_until([&] { return !toasts.entries().empty(); })) << "the plugin answered";
    EXPECT_EQ(toasts.entries()[0].toast.message, "tagged 1");

    auto second = p.row_menu(*row_of("t2"), 7);
    ASSERT_TRUE(second.find("plugin-action-tag"));
    panel_api::activate(*second.find("plugin-action-tag"));
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[1]->targets(), std::vector<std::string>{"t2"});
    EXPECT_EQ(forms[1]->fields()[0].text, "5");
    EXPECT_EQ(forms[1]->fields()[1].current, "b");
}

TEST_F(SourceBrowser, MenusOfferSimilarActionsAndThePanelEntries) {
    *rig().devices.held = true;
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    const auto t1 = *row_of("t1"), t2 = *row_of("t2"), a1 = *row_of("node:a1");
    auto one = p.row_menu(t1, 0);
    EXPECT_TRUE(one.find("library-play-similar"));
    EXPECT_TRUE(one.find("panel-add-to-playlist"));
    EXPECT_TRUE(one.find("plugin-action-tag"));
    EXPECT_TRUE(one.find("panel-open-in-browser"));
    p.select_row(t1, false, false);
    p.select_row(t2, false, true);
    auto two = p.row_menu(t2, 0);
    EXPECT_FALSE(two.find("library-play-similar")) << "never for several rows";
    EXPECT_FALSE(two.find("panel-open-in-browser"));
    EXPECT_EQ(two.find("source-browser-play")->label,
              i18n::tr("source-browser-play-count", {{"count", 2.0}}));
    auto node = p.row_menu(a1, 0);
    EXPECT_TRUE(node.find("source-browser-play"));
    EXPECT_TRUE(node.find("library-play-similar"));
    EXPECT_FALSE(node.find("plugin-action-tag"));
    auto heading = p.row_menu(0, 0);
    EXPECT_FALSE(heading.find("source-browser-play"));
    EXPECT_FALSE(heading.find("library-play-similar"));
    // The source's own actions sit in the panel menu.
    auto panel_menu = p.popup_menu({}, 0);
    EXPECT_TRUE(panel_menu.find("plugin-action-export"));
    EXPECT_FALSE(panel_menu.find("source-browser-jump-to-playing")) << "nothing plays";
    // Play Similar runs the source's radio: the row is busy until it plays.
    // The plugin pool is held full meanwhile: on a loaded machine the whole
    // radio could otherwise start before the row is looked at.
    {
        HeldPool held(sp::plugin_pool());
        ASSERT_TRUE(wait_until([&] { return held.all_taken(); }));
        p.play_similar(t1, std::get<TrackItem>(p.state().rows[t1]));
        EXPECT_TRUE(p.busy_keys().count("t1"));
    }
    ASSERT_TRUE(wait_until([&] { return p.busy_keys().empty(); }));
    ASSERT_TRUE(wait_until([&] {
        auto view = rig().player->queue_view();
        return view && view->first.size() >= 2;
    }));
    EXPECT_FALSE(sp::testing::requests_of(kShelf, "source.radio").empty());
    rig().player->stop();
}

// A synced track of the source in the library table offers Play Similar, and
// it plays the source's radio: the acoustic vectors have no say for it.
TEST_F(SourceBrowser, ALibraryTrackOfTheSourcePlaysItsRadioAsPlaySimilar) {
    *rig().devices.held = true;
    core::SyncedCollection album;
    album.id = "album-1";
    album.title = "First";
    auto started = sp::switch_collection_sync(rig().catalogue, kShelfKey, album, true);
    ASSERT_TRUE(started);
    auto written = await(*started);
    ASSERT_TRUE(written && *written) << (written ? written->error().message : "no answer");
    panels::library::LibraryPanel library(*dock::find_panel_kind("library"), context, {});
    std::optional<std::size_t> row;
    ASSERT_TRUE(wait_until([&] {
        const auto& t = library.table();
        for (std::size_t i = 0; i < t.entries().size(); ++i) {
            auto id = t.entry_track(i);
            if (!id) continue;
            auto at = rig().catalogue->resolve_queue_items({*id});
            if (at && !at->empty() && at->front().source && *at->front().source == kShelfKey) {
                row = i;
                return true;
            }
        }
        return false;
    }));
    auto menu = library.row_menu(*row, 0);
    const auto* similar = menu.find("library-play-similar");
    ASSERT_TRUE(similar) << "a radio needs no acoustic vector";
    EXPECT_EQ(similar->icon, "icons/radio.svg");
    const auto radios = sp::testing::requests_of(kShelf, "source.radio").size();
    panel_api::activate(*similar);
    ASSERT_TRUE(wait_until(
        [&] { return sp::testing::requests_of(kShelf, "source.radio").size() > radios; }));
    ASSERT_TRUE(wait_until([&] {
        auto view = rig().player->queue_view();
        return view && view->first.size() >= 2;
    }));
    rig().player->stop();
    auto off = sp::switch_collection_sync(rig().catalogue, kShelfKey, album, false);
    ASSERT_TRUE(off);
    ASSERT_TRUE(await(*off));
}

TEST_F(SourceBrowser, TheStripShowsWhatPlaysAndLeadsBackToItsPage) {
    *rig().devices.held = true;  // what plays stays playing
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(p.strip_shown());
    p.open_location(push_step(p.state().location, {"a1", "First", true, NodeKind::album}));
    ASSERT_TRUE(settled());
    p.pressRow(1, false, false, 2);  // a1-2, from the album's page
    ASSERT_TRUE(wait_until([&] {
        const auto& now = p.player_mirror().now_item;
        return now && now->path == "a1-2" && !p.player_mirror().up_next.empty();
    }));
    EXPECT_FALSE(p.strip_shown()) << "inside a node the strip is not shown";
    p.openRoot();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(p.strip_shown());
    EXPECT_TRUE(wait_until([&] { return p.now_entry()["title"].toString() == "First 2"; }));
    ASSERT_FALSE(p.up_next_list().empty());
    EXPECT_EQ(p.up_next_list()[0].toMap()["title"].toString(), "First 3");
    EXPECT_EQ(p.back_chip_label(), "First");
    // One press picks the entry; a listing row picked drops it again.
    const auto next = p.up_next_list()[0].toMap()["entry"].toString();
    p.pressEntry(next, 1);
    EXPECT_TRUE(p.up_next_list()[0].toMap()["picked"].toBool());
    QSignalSpy strip_drawn(&p, &SourceBrowserPanel::drawn);
    p.select_row(*row_of("t1"), false, false);
    EXPECT_FALSE(p.up_next_list()[0].toMap()["picked"].toBool());
    EXPECT_GE(strip_drawn.count(), 1) << "the strip is told, or it keeps drawing the pick";
    // The queue menu of an entry: play it, take it out, similar tracks.
    auto menu = p.queue_menu(next.toULongLong(), 0);
    EXPECT_EQ(menu.entries()[0].id, "library-play");
    EXPECT_EQ(menu.entries()[1].id, "queue-remove");
    EXPECT_TRUE(menu.find("library-play-similar"));
    ASSERT_TRUE(menu.find("track-menu-play")) << "a library track's shared entries follow";
    EXPECT_EQ(menu.find("track-menu-play")->label, i18n::tr("queue-play-now"));
    EXPECT_FALSE(p.queue_menu(999999, 0).find("library-play"));
    // The chip opens the album again, its playing row selected.
    p.returnToPlaying();
    ASSERT_TRUE(settled());
    ASSERT_EQ(p.state().location.path.size(), 1u);
    EXPECT_EQ(p.selection(), (std::set<std::size_t>{1}));
    EXPECT_TRUE(p.popup_menu({}, 0).find("source-browser-jump-to-playing"));
    // Removing the entry from the queue takes it out of Up Next.
    menu.find("queue-remove")->action();
    ASSERT_TRUE(wait_until([&] {
        const auto& up = p.player_mirror().up_next;
        return up.empty() || QString::number(up[0].first) != next;
    }));
    rig().player->stop();
}

class SourceBrowserView : public SourceBrowser {
protected:
    std::unique_ptr<QObject> show(QObject* target) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 560; height: 360
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/SourceBrowserView.qml", {panel: win.thePanel})
                }
            }
        )"),
                          QUrl("qrc:/zyv-test/SourceBrowserView.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(target)}}));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }
    static void save(QQuickWindow* window, const QString& name) {
        const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(test::grab_window(window).save(dir + "/" + name + ".png"));
    }
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(SourceBrowserView, ThePickerThenThePageWithItsRows) {
    auto& p = make("");
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    auto* pick = test::find_named(root.get(), "source-pick0");
    ASSERT_TRUE(pick);
    EXPECT_TRUE(pick->isVisible());
    save(window, "source-browser-picker");
    QTest::mouseClick(window, Qt::LeftButton, {},
                      pick->mapToScene(QPointF(pick->width() / 2, pick->height() / 2)).toPoint());
    ASSERT_TRUE(settled());
    QQuickItem* row = nullptr;
    ASSERT_TRUE(wait_until([&] {
        row = test::find_named(root.get(), "source-row" + QString::number(*row_of("t1")));
        return row && row->isVisible();
    }));
    EXPECT_TRUE(test::find_named(root.get(), "source-section0"));
    auto* notice = test::find_named(root.get(), "source-message-notice");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    save(window, "source-browser-home");
    // A click selects the row; a double click on the node opens it.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      row->mapToScene(QPointF(60, row->height() / 2)).toPoint());
    EXPECT_EQ(p.selection(), (std::set<std::size_t>{*row_of("t1")}));
    auto* node = test::find_named(root.get(), "source-row" + QString::number(*row_of("node:a1")));
    ASSERT_TRUE(node);
    QTest::mouseDClick(window, Qt::LeftButton, {},
                       node->mapToScene(QPointF(60, node->height() / 2)).toPoint());
    ASSERT_TRUE(
        wait_until([&] { return p.state().idle() && p.state().location.path.size() == 1; }));
    QQuickItem* play = nullptr;
    ASSERT_TRUE(wait_until([&] {
        play = test::find_named(root.get(), "source-play-page");
        return play && play->isVisible();
    }));
    // The node's buttons are the kit's pills.
    auto* pill = test::find_named(play, "background");
    ASSERT_TRUE(pill);
    EXPECT_DOUBLE_EQ(pill->property("radius").toReal(), play->height() / 2);
    save(window, "source-browser-node");

    // Typed into the box: suggestions open under it; Enter searches.
    auto* input = test::find_named(root.get(), "search-input");
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    for (char c : std::string("ar")) QTest::keyClick(window, c);
    EXPECT_TRUE(p.search_box().completions()->open());
    save(window, "source-browser-suggestions");
    QTest::keyClick(window, Qt::Key_Escape);  // empties the box
    for (char c : std::string("zzq")) QTest::keyClick(window, c);
    ASSERT_FALSE(p.search_box().completions()->open());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().location.query, "zzq");
}

TEST_F(SourceBrowserView, AShelfOfTilesTheInlineHomeAndTheNowPlayingStrip) {
    *rig().devices.held = true;
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    p.switch_view("home");
    // The listing asks for the rest of the root, then the home node's rows.
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && row_of("h3").has_value(); }))
        << keys().size() << " rows; " << p.state().load_error.value_or("");
    QQuickItem* shelf = nullptr;
    ASSERT_TRUE(wait_until([&] {
        shelf = test::find_named(root.get(), "source-shelf1");
        return shelf && test::find_named(shelf, "source-tile6");
    }));
    EXPECT_DOUBLE_EQ(shelf->height(), 172);
    auto* on = test::find_named(root.get(), "source-shelf-on0");
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->isVisible());
    auto* keep = test::find_named(shelf, "source-tile-keep1");
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->opacity(), 0) << "an unkept collection's plus shows on hover only";
    auto* tile = test::find_named(shelf, "source-tile1");
    const auto x0 = tile->mapToScene({0, 0}).x();
    QTest::mouseClick(window, Qt::LeftButton, {}, on->mapToScene({11, 11}).toPoint());
    ASSERT_TRUE(wait_until([&] { return tile->mapToScene({0, 0}).x() < x0; }));
    save(window, "source-browser-shelf");
    // A double click on a track plays it; the root then shows the strip.
    auto* r1 = test::find_named(root.get(), "source-row" + QString::number(*row_of("r1")));
    ASSERT_TRUE(r1);
    QTest::mouseDClick(window, Qt::LeftButton, {},
                       r1->mapToScene({60, r1->height() / 2}).toPoint());
    QQuickItem* now = nullptr;
    ASSERT_TRUE(wait_until([&] {
        now = test::find_named(root.get(), "source-now");
        return now && now->isVisible() && !p.player_mirror().up_next.empty();
    }));
    auto* title = test::find_named(now, "source-entry-title");
    ASSERT_TRUE(title);
    // The title is the catalogue's once the pick is in it.
    EXPECT_TRUE(wait_until([&] { return title->property("text").toString() == "Root One"; }))
        << title->property("text").toString().toStdString();
    auto* chip = test::find_named(root.get(), "source-back-to-playing");
    ASSERT_TRUE(chip);
    EXPECT_FALSE(chip->isVisible()) << "played from the root: no page to return to";
    auto* next = test::find_named(root.get(), "source-next");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisible());
    auto* word = test::find_named(next, "source-next-word");
    auto* upcoming = test::find_named(next, "source-next-title");
    ASSERT_TRUE(word && upcoming);
    EXPECT_GT(upcoming->mapToScene({0, 0}).y(), word->mapToScene({0, 0}).y())
        << "the closed line stacks the word, the title and the artist";
    auto* artist = test::find_named(next, "source-next-artist");
    ASSERT_TRUE(artist);
    ASSERT_TRUE(artist->isVisible()) << "the upcoming track's artist is known";
    EXPECT_LE(artist->mapToScene({0, artist->height()}).y(),
              next->mapToScene({0, next->height()}).y())
        << "the artist line is drawn inside the closed line, not cut under the strip";
    save(window, "source-browser-up-next-closed");
    auto* toggle = test::find_named(root.get(), "source-up-next-toggle");
    ASSERT_TRUE(toggle);
    QTest::mouseClick(window, Qt::LeftButton, {}, toggle->mapToScene({11, 11}).toPoint());
    ASSERT_TRUE(wait_until([&] {
        auto* first = test::find_named(root.get(), "source-next0");
        return first && first->isVisible();
    }));
    EXPECT_FALSE(next->isVisible());
    save(window, "source-browser-now-playing");
    rig().player->stop();
}

TEST_F(SourceBrowserView, MessagesAreNoticeBlocksOfTheirKind) {
    const auto block = [](QObject* root, const QString& name) -> QQuickItem* {
        QQuickItem* message = nullptr;
        EXPECT_TRUE(wait_until([&] {
            message = test::find_named(root, "source-message-" + name);
            return message && message->isVisible() && message->height() > 0;
        })) << name.toStdString();
        return message;
    };
    const auto icon = [](QQuickItem* message) {
        auto* item = message ? test::find_named(message, "callout-icon") : nullptr;
        return item ? item->property("path").toString() : QString();
    };
    const auto frame = [](QQuickItem* message) {
        auto* item = message ? test::find_named(message, "callout-frame") : nullptr;
        return item ? item->property("borderColor").value<QColor>() : QColor();
    };
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* notice = block(root.get(), "notice");
    EXPECT_EQ(icon(notice), "icons/info.svg") << "the plugin's own word informs";
    // A page that fails is an error, with the reason under its title.
    p.open_location(push_step(p.state().location, {"broken", "Broken", false, std::nullopt}));
    ASSERT_TRUE(settled());
    auto* failed = block(root.get(), "failed");
    ASSERT_TRUE(failed);
    EXPECT_EQ(icon(failed), "icons/triangle-alert.svg");
    auto* reason = test::find_named(failed, "callout-line");
    ASSERT_TRUE(reason);
    EXPECT_NE(reason->property("text").toString().indexOf("that shelf fell over"), -1);
    save(qobject_cast<QQuickWindow*>(root.get()), "source-browser-failed");
    const QColor error = frame(failed);
    // A source that cannot run warns, in another colour than the error.
    root.reset();
    auto& gone = make("plugin:nope");
    ASSERT_TRUE(settled());
    root = show(&gone);
    auto* problem = block(root.get(), "problem");
    EXPECT_EQ(icon(problem), "icons/triangle-alert.svg");
    EXPECT_NE(frame(problem), error);
    EXPECT_TRUE(test::find_named(
        problem,
        QString::fromStdString(i18n::tr("source-browser-open-plugins")) + ":icons/plug.svg"));
}

TEST_F(SourceBrowserView, ChipsAndCrumbsShowWhereThePageStands) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    QTest::mouseMove(window, QPoint(550, 350));  // the pointer starts away from the chips
    // Each new answer lays the chips and crumbs out afresh: look them up
    // once the page has all it gives.
    const auto whole = [&] { return p.state().idle() && !has_more_rows(p.state()); };
    ASSERT_TRUE(wait_until(whole)) << "the listing has fetched all the page gives";
    auto* chosen = test::find_named(root.get(), "source-view0");  // All, the view in force
    auto* other = test::find_named(root.get(), "source-view1");
    auto* field = test::find_named(root.get(), "source-field0");
    ASSERT_TRUE(chosen && other && field);
    const auto* theme = panel_kit::theme_of(test::find_named(root.get(), "source-browser-view"));
    const auto color = [](QQuickItem* chip, const char* part) {
        auto* item = test::find_named(chip, part);
        EXPECT_TRUE(item) << part;
        return item ? item->property("color").value<QColor>() : QColor();
    };
    const auto centre = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };

    // The chosen view is a pill lit in the accent; the others wait on the
    // control colour.
    QColor lit = theme->accent();
    lit.setAlpha(38);
    EXPECT_EQ(color(chosen, "chip-background"), lit);
    EXPECT_EQ(color(chosen, "chip-label"), theme->textBright());
    auto* pill = test::find_named(chosen, "chip-background");
    ASSERT_TRUE(pill);
    EXPECT_DOUBLE_EQ(pill->property("radius").toReal(), chosen->height() / 2);
    EXPECT_EQ(color(other, "chip-background"), theme->bgControl());
    EXPECT_EQ(color(other, "chip-label"), theme->textSecondary());
    EXPECT_EQ(color(field, "chip-label"), theme->textMuted());
    EXPECT_FALSE(test::find_named(field, "button-icon")) << "a field chip is its label alone";

    // Pressing the view in force asks nothing; another view is fetched.
    const auto asked = p.requests();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(chosen));
    EXPECT_EQ(p.requests(), asked);
    QTest::mouseMove(window, centre(other));
    EXPECT_EQ(color(other, "chip-label"), theme->text()) << "hovered";
    QTest::mouseMove(window, centre(field));
    EXPECT_EQ(color(field, "chip-label"), theme->text()) << "hovered";
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(other));
    EXPECT_GT(p.requests(), asked);
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().location.view, "new");
    save(window, "source-browser-chips");

    // Searching: Home leads back and lights under the pointer; the shown
    // results are the current crumb and lead nowhere.
    p.search("blue");
    ASSERT_TRUE(wait_until(whole));
    QQuickItem* results = nullptr;
    ASSERT_TRUE(wait_until([&] {
        results = test::find_named(root.get(), "source-crumb1");
        return results && results->isVisible() && results->width() > 0;
    }));
    auto* home = test::find_named(root.get(), "source-crumb0");
    ASSERT_TRUE(home);
    QTest::mouseMove(window, QPoint(550, 350));
    EXPECT_EQ(home->property("color").value<QColor>(), theme->textMuted());
    EXPECT_EQ(results->property("color").value<QColor>(), theme->text());
    const auto searched = p.requests();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(results));
    EXPECT_EQ(p.requests(), searched);
    QTest::mouseMove(window, centre(home));
    EXPECT_EQ(home->property("color").value<QColor>(), theme->text()) << "hovered";
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(home));
    EXPECT_GT(p.requests(), searched);
    ASSERT_TRUE(settled());
    EXPECT_EQ(p.state().location, Location{});

    // The Library switch is lit while its page is shown.
    auto* library = test::find_named(root.get(), "source-library");
    ASSERT_TRUE(library);
    EXPECT_EQ(color(library, "background"), theme->bgControl());
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(library));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(p.state().location.library);
    EXPECT_EQ(color(library, "background"), lit);
}

// From the keyboard alone a node page is left as the pointer leaves it: Tab
// reaches the mark and the crumbs that lead somewhere, with the ring, and
// Enter or Space follows them.
TEST_F(SourceBrowserView, TheMarkAndTheCrumbsAreTabStopsThatKeysFollow) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    panel_kit::FocusVisible::instance()->set_shown(true);
    const auto stops = [&] {
        test::find_named(root.get(), "source-browser-view")->forceActiveFocus();
        QStringList names;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            auto* item = window->activeFocusItem();
            if (!item || item->objectName() == "source-browser-view") break;
            names << item->objectName();
        }
        return names;
    };
    const auto focus = [&](const QString& name) {
        for (int i = 0; i < 20; ++i) {
            auto* item = window->activeFocusItem();
            if (item && item->objectName() == name) return item;
            QTest::keyClick(window, Qt::Key_Tab);
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    const Location root_place = p.state().location;
    p.open_location(push_step(root_place, {"a1", "First", true, NodeKind::album}));
    ASSERT_TRUE(
        wait_until([&] { return p.state().idle() && p.state().location.path.size() == 1; }));
    ASSERT_TRUE(wait_until([&] {
        const auto names = stops();
        return names.contains("source-mark") && names.contains("source-crumb-stop0");
    })) << stops().join(", ").toStdString();
    auto* home = focus("source-crumb-stop0");
    ASSERT_TRUE(home);
    auto* ring = test::find_named(home, "focus-ring");
    EXPECT_TRUE(ring && ring->isVisible());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && p.state().location == root_place; }));

    p.open_location(push_step(root_place, {"a1", "First", true, NodeKind::album}));
    ASSERT_TRUE(
        wait_until([&] { return p.state().idle() && p.state().location.path.size() == 1; }));
    test::find_named(root.get(), "source-browser-view")->forceActiveFocus();
    ASSERT_TRUE(focus("source-mark"));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && p.state().location == root_place; }));
    // The results of the root's own search lead nowhere: no stop.
    p.search("blue");
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && p.state().location.query == "blue"; }));
    ASSERT_TRUE(wait_until([&] { return test::find_named(root.get(), "source-crumb-stop1"); }));
    const auto searched = stops();
    EXPECT_TRUE(searched.contains("source-crumb-stop0")) << searched.join(", ").toStdString();
    EXPECT_FALSE(searched.contains("source-crumb-stop1")) << searched.join(", ").toStdString();
    panel_kit::FocusVisible::instance()->set_shown(false);
}

// Names holding line breaks keep to their one line in rows, headings and
// crumbs: each break drawn as a space, not a second line over the next row.
TEST_F(SourceBrowserView, ANameHoldingALineBreakIsDrawnOnItsOneLine) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    p.search("breaks");
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && row_of("s-lines"); }));
    // Every text element drawn in the window.
    const auto texts = [&] {
        std::vector<QQuickItem*> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->property("lineCount").isValid()) out.push_back(item);
            for (auto* child : item->childItems()) walk(child);
        };
        walk(window->contentItem());
        return out;
    };
    const QStringList drawn = {"two lines", "A B", "Node name", "sub title", "Line breaks"};
    QStringList found;
    ASSERT_TRUE(wait_until([&] {
        found.clear();
        for (auto* text : texts())
            if (drawn.contains(text->property("text").toString()))
                found << text->property("text").toString();
        return found.size() >= drawn.size();
    })) << found.join(", ").toStdString();
    for (auto* text : texts()) {
        const auto shown = text->property("text").toString();
        EXPECT_FALSE(shown.contains('\n') || shown.contains('\r')) << shown.toStdString();
        EXPECT_LE(text->property("lineCount").toInt(), 1) << shown.toStdString();
    }
}

// A right-click on a section heading opens the page's menu: the source's
// own actions and the panel's entries, with nothing to play.
TEST_F(SourceBrowserView, ARightClickOnAHeadingOpensThePagesMenu) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    QQuickItem* heading = nullptr;
    ASSERT_TRUE(wait_until([&] {
        heading = test::find_named(root.get(), "source-section0");
        return heading && heading->isVisible() && heading->width() > 0;
    }));
    auto* menu = test::find_named<QObject>(root.get(), "source-menu");
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->property("opened").toBool());
    QTest::mouseClick(window, Qt::RightButton, {},
                      heading->mapToScene({40, heading->height() / 2}).toPoint());
    ASSERT_TRUE(wait_until([&] { return menu->property("opened").toBool(); }));
    auto* model = qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
    ASSERT_TRUE(model);
    EXPECT_GE(model->rowOf("plugin-action-export"), 0);
    EXPECT_GE(model->rowOf("panel-menu-label"), 0);
    EXPECT_EQ(model->rowOf("source-browser-play"), -1);
    EXPECT_EQ(model->rowOf("library-play-similar"), -1);
}

// A right press off every row opens the panel's menu alone: below the last
// row, and anywhere on a page with no rows; a row keeps its own menu.
TEST_F(SourceBrowserView, ARightPressOffTheRowsOpensThePanelMenu) {
    for (const char* source : {kShelfKey, "plugin:nope"}) {
        auto& p = make(source);
        ASSERT_TRUE(settled());
        auto root = show(&p);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->resize(560, 900);
        auto* rows = test::find_named(root.get(), "source-rows");
        ASSERT_TRUE(rows);
        ASSERT_TRUE(wait_until([&] {
            return rows->height() > 600 && (std::string(source) != kShelfKey ||
                                            test::find_named(root.get(), "source-section0"));
        }));
        auto* menu = test::find_named<QObject>(root.get(), "source-menu");
        ASSERT_TRUE(menu);
        const auto model = [&] {
            return qobject_cast<panel_api::MenuModel*>(menu->property("model").value<QObject*>());
        };
        QTest::mouseClick(window, Qt::RightButton, {},
                          rows->mapToScene({40, rows->height() - 10}).toPoint());
        ASSERT_TRUE(wait_until([&] { return menu->property("opened").toBool(); })) << source;
        ASSERT_TRUE(model());
        EXPECT_GE(model()->rowOf("panel-menu-label"), 0) << source;
        EXPECT_EQ(model()->rowOf("library-play-similar"), -1) << source << ": no row's entries";
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(wait_until([&] { return !menu->property("opened").toBool(); }));
        if (std::string(source) != kShelfKey) continue;
        auto* row = test::find_named(root.get(), "source-row" + QString::number(*row_of("t1")));
        ASSERT_TRUE(row);
        QTest::mouseClick(window, Qt::RightButton, {},
                          row->mapToScene({60, row->height() / 2}).toPoint());
        ASSERT_TRUE(wait_until([&] { return menu->property("opened").toBool(); }));
        EXPECT_EQ(p.selection(), (std::set<std::size_t>{*row_of("t1")}));
        EXPECT_GE(model()->rowOf("library-play-similar"), 0) << "the row's own menu";
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(wait_until([&] { return !menu->property("opened").toBool(); }));
    }
}

// While a page opens, the veil dims the whole body under the top bar (the
// crumbs as well as the rows) and its layer covers that body.
TEST_F(SourceBrowserView, TheVeilCoversTheBodyUnderTheTopBar) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    ASSERT_TRUE(qobject_cast<QQuickWindow*>(root.get()));
    QQuickItem* crumb = nullptr;
    QQuickItem* row = nullptr;
    ASSERT_TRUE(wait_until([&] {
        crumb = test::find_named(root.get(), "source-crumb0");
        row = test::find_named(root.get(), "source-row" + QString::number(*row_of("t1")));
        return crumb && row && crumb->isVisible();
    }));
    auto* search = test::find_named(root.get(), "source-search");
    ASSERT_TRUE(search);
    // The opacity an item is drawn with, through every item around it.
    const auto drawn = [](QQuickItem* item) {
        qreal o = 1;
        for (; item; item = item->parentItem()) o *= item->opacity();
        return o;
    };
    EXPECT_DOUBLE_EQ(drawn(crumb), 1);
    HeldPool held(sp::plugin_pool());
    ASSERT_TRUE(wait_until([&] { return held.all_taken(); }));
    p.open_location(push_step(p.state().location, {"a1", "First", true, NodeKind::album}));
    ASSERT_TRUE(p.loading());
    ASSERT_TRUE(wait_until([&] { return std::abs(drawn(row) - 0.45) < 1e-6; }));
    EXPECT_NEAR(drawn(crumb), 0.45, 1e-6) << "the crumbs are dimmed with the rows";
    EXPECT_DOUBLE_EQ(drawn(search), 1) << "the top bar is not";
    auto* veil = test::find_named(root.get(), "source-veil");
    ASSERT_TRUE(veil && veil->isVisible());
    const QRectF covered = veil->mapRectToScene(veil->boundingRect());
    const QRectF bar = search->mapRectToScene(search->boundingRect());
    EXPECT_LE(covered.top(), crumb->mapToScene({0, 0}).y()) << "the layer starts above the crumbs";
    EXPECT_GE(covered.top(), bar.bottom()) << "and below the top bar";
    // Its spinner is the kit's loader ring in the accent, at the body's centre.
    const auto* theme = panel_kit::theme_of(test::find_named(root.get(), "source-browser-view"));
    QQuickItem* ring = nullptr;
    for (auto* child : veil->childItems())
        if (auto* item = child->property("item").value<QQuickItem*>()) ring = item;
    ASSERT_TRUE(ring) << "a spinner in the veil";
    EXPECT_EQ(ring->property("path").toString(), "icons/loader-circle.svg");
    EXPECT_EQ(ring->property("color").value<QColor>(), theme->accent());
    EXPECT_LT(
        (ring->mapRectToScene(ring->boundingRect()).center() - covered.center()).manhattanLength(),
        1.0);
}

// The chip back to a page whose name is long is cut at the strip's edge with
// an ellipsis, its chevron still drawn inside the strip.
TEST_F(SourceBrowserView, ALongReturnChipIsCutInsideTheStrip) {
    *rig().devices.held = true;
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    ASSERT_TRUE(qobject_cast<QQuickWindow*>(root.get()));
    p.search(std::string(150, 'W'));
    ASSERT_TRUE(wait_until([&] { return p.state().idle() && row_of("s-bach"); }));
    p.pressRow(int(*row_of("s-bach")), false, false, 2);
    ASSERT_TRUE(wait_until([&] {
        const auto& now = p.player_mirror().now_item;
        return now && now->path == "s-bach";
    }));
    p.openRoot();
    ASSERT_TRUE(settled());
    QQuickItem* chip = nullptr;
    QQuickItem* strip = nullptr;
    // The chip has its own width before the strip around it is laid out.
    ASSERT_TRUE(wait_until([&] {
        chip = test::find_named(root.get(), "source-back-to-playing");
        strip = test::find_named(root.get(), "source-now-playing");
        return chip && chip->isVisible() && chip->width() > 0 && strip && strip->width() > 0;
    }));
    auto* label = test::find_named(chip, "source-back-label");
    ASSERT_TRUE(label);
    const QRectF inside = strip->mapRectToScene(strip->boundingRect());
    const QRectF drawn = chip->mapRectToScene(chip->boundingRect());
    EXPECT_LE(drawn.right(), inside.right()) << "the chip stays in the strip";
    EXPECT_TRUE(label->property("truncated").toBool()) << "the label is cut with an ellipsis";
    auto* chevron = test::find_named(chip, "source-back-chevron");
    ASSERT_TRUE(chevron);
    EXPECT_LE(chevron->mapRectToScene(chevron->boundingRect()).right(), drawn.right());
    rig().player->stop();
}

// In a narrow bar the mark gives way with the search box: the box keeps room
// to type in and the library switch stays whole inside the bar.
TEST_F(SourceBrowserView, ANarrowTopBarKeepsTheSearchBoxAndTheLibrarySwitch) {
    i18n::select_locale(std::string("de"));
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    auto* mark = test::find_named(root.get(), "source-mark");
    auto* search = test::find_named(root.get(), "source-search");
    auto* library = test::find_named(root.get(), "source-library");
    ASSERT_TRUE(mark && search && library);
    const auto wide = mark->width();
    window->resize(200, 360);
    const auto right = [](QQuickItem* item) {
        return item->mapRectToScene(item->boundingRect()).right();
    };
    EXPECT_TRUE(wait_until([&] { return right(library) <= 200 - 8; }))
        << "the switch ends at " << right(library);
    EXPECT_GE(search->width(), 48);
    EXPECT_LT(mark->width(), wide) << "the mark gave way";
    EXPECT_GE(mark->width(), 18);
    i18n::select_locale(std::string("en-CA"));
}

// An Escape with nothing selected changes nothing: the listing keeps the
// keys, and the next Down selects the first row.
TEST_F(SourceBrowserView, EscapeWithNothingSelectedLeavesTheKeysWithTheListing) {
    panel_kit::KeyDispatcher::instance();  // keys go through the window's dispatcher
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    auto* listing = test::find_named(root.get(), "source-browser-view");
    ASSERT_TRUE(listing);
    listing->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_EQ(p.selection(), (std::set<std::size_t>{0}));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(p.selection().empty());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(listing->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(p.selection(), (std::set<std::size_t>{0}));
}

TEST_F(SourceBrowserView, ASelectedHeadingShowsThePickTint) {
    auto& p = make(kShelfKey);
    ASSERT_TRUE(settled());
    auto root = show(&p);
    const auto tint = [&]() -> std::optional<QColor> {
        auto* heading = test::find_named(root.get(), "source-section0");
        auto* back = heading ? test::find_named(heading, "source-section-tint") : nullptr;
        if (!back) return std::nullopt;
        return back->property("color").value<QColor>();
    };
    ASSERT_TRUE(wait_until([&] { return tint().has_value(); }));
    EXPECT_EQ(tint()->alpha(), 0) << "an unpicked heading is clear";
    ASSERT_TRUE(p.keyDown("down", false, false));
    ASSERT_EQ(p.selection(), (std::set<std::size_t>{0}));
    ASSERT_TRUE(wait_until([&] { return tint() && tint()->alpha() > 0; }));
    p.keyDown("escape", false, false);
    EXPECT_TRUE(wait_until([&] { return tint() && tint()->alpha() == 0; }));
}

}  // namespace
}  // namespace zyv::panels::source_browser
