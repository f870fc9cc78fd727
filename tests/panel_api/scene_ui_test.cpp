// The shared components together on a real window system (Xvfb in the test
// run), over a generated library: typing in a search box completes and
// narrows two following lists, a chip click removes its value, toasts count
// down and pause under the pointer, a star click writes the rating, and a
// scripted plugin service's outcomes come back as a form window, toasts or
// a revealed folder. Grabs of each step go to scene-shots/ in the build
// folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "fake_plugin_service.h"
#include "library_rig.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/plugin_actions/action_run.h"
#include "panel_api/query/query_follower.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/search_box.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {
namespace {

using query::QuerySource;

// Gives the middle of an item in window coordinates, which is what the QTest mouse calls take. For
// an item 40 x 20 that is (20, 10) mapped through its parents. The item must exist and be laid out
// already, or the point is meaningless.
QPoint centre_of(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The shown one of the items named `name`: a form row holds one input of each
// kind under its field's name and shows only the one its type needs.
QQuickItem* shown_named(QQuickItem* item, const QString& name) {
    // isVisible() on an item also counts hidden ancestors, so a hidden branch is left without
    // descending into it. A null item gives nullptr, as does a name that is not shown.
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shown_named(child, name)) return found;
    return nullptr;
}

// Sends one key click per character to whatever has the focus in the window, so callers focus an
// input first. Plain ASCII text is expected, since each char becomes one key.
void type(QWindow* window, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
}

// Builds a library of 40 tracks and one window that shows it twice, both lists fed by a single
// shared query. Each test starts from the full, unfiltered lists and addresses the window by `id`
// for toasts and plugin actions.
class Scene : public testing::LibraryRig {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, so the tests may use `window`
    // and `root` without checking them again.
    void SetUp() override {
        LibraryRig::SetUp();
        const char* artists[] = {"Ada Lovelace", "Ada Wong", "Adams", "Bo Diddley", "Cleo Laine"};
        const char* genres[] = {"Jazz", "Blues", "Soul"};
        // The remainders fix the counts the tests rely on. Five artists over 40 tracks give 8
        // each, and the genre and year cycles run at other lengths, so the fields do not line up.
        // Track 0 is Ada Lovelace, Jazz, 1990.
        for (int i = 0; i < 40; ++i) {
            const std::string n = std::to_string(i);
            const auto id = add({.path = "/m/" + n + ".flac",
                                 .title = "Song " + n,
                                 .artist = artists[i % 5],
                                 .album = std::string("Album ") + char('A' + i % 4),
                                 .year = 1990 + i % 7,
                                 .extra = std::string("genre = '") + genres[i % 3] + "'"});
            // The rating test finds its row, its database record and its model entry by this id.
            if (i == 0) first = id;
        }
        // Has to come before the followers and the completion provider below, which are handed the
        // opened catalogue.
        open_catalogue();
        install_panel_windows(engine);
        shots = QDir(QStringLiteral(ZYV_BINARY_DIR "/scene-shots"));
        // Creates the folder itself with any missing parents. Saving an image does not create
        // folders, so without this the grabs would not be written.
        shots.mkpath(".");

        // Both followers get the same source, query and library, which is why one edit in the box
        // must change both counts alike.
        for (auto* f : {&left, &right}) {
            f->set_source(QuerySource::global);
            f->set_shared_query(&shared);
            f->set_library(catalogue.get());
        }
        box.set_placeholder("search");
        box.set_search_icon(true);
        box.set_completion_provider(suggest::query_completions_for(catalogue.get()));
        // The box edits the same source that the followers read. A different one here would let
        // the typing succeed while the lists stayed at 40.
        query::link_box_to_shared(&box, &shared, [] { return QuerySource::global; });

        QQmlComponent component(&engine,
                                QUrl::fromLocalFile(QStringLiteral(
                                    ZYV_SOURCE_DIR "/tests/panel_api/scene/ComponentScene.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The objects are passed as initial properties so that they are set before the scene's
        // bindings first run. The created object belongs to the caller, hence the unique_ptr.
        root.reset(component.createWithInitialProperties(
            {{"box", QVariant::fromValue<QObject*>(&box)},
             {"shared", QVariant::fromValue<QObject*>(&shared)},
             {"left", QVariant::fromValue<QObject*>(&left)},
             {"right", QVariant::fromValue<QObject*>(&right)},
             {"library", QVariant::fromValue<QObject*>(catalogue.get())}}));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // A typed view of `root`, which keeps the ownership.
        window = qobject_cast<QQuickWindow*>(root.get());
        id = panel_kit::register_window(window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        // Waits for the lists to fill, so that a later count of 8 can come from the filter and not
        // from a list still loading.
        ASSERT_TRUE(test::wait_until([&] { return left.count() == 40 && right.count() == 40; }));
    }
    // The short wait gives animations and pending frames time to settle before the grab. The
    // pictures are for people to look at; no test compares them.
    void shot(const char* name) {
        QTest::qWait(120);
        window->grabWindow().save(shots.filePath(QString::fromLatin1(name)));
    }
    // Searches afresh at each call, because list delegates and toast cards come and go. It can
    // return null, so the waits test the pointer before using it.
    QQuickItem* named(const QString& name) { return test::find_named(window, name); }

    // Members are destroyed in reverse order, so `root` goes first, while the box, followers,
    // shared query and engine that the scene uses are still alive. Keep `root` below them.
    QQmlEngine engine;
    query::SharedQuery shared;
    query::QueryFollower left, right;
    query::SearchBox box;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    WindowId id = 0;
    QDir shots;
    std::int64_t first = 0;
};

TEST_F(Scene, SearchChipsToastsAndRatings) {
    // Typing a field name and a colon lists the library's artists.
    QQuickItem* input = named("search-input");
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    type(window, "artist:");
    ASSERT_TRUE(test::wait_until([&] {
        auto* entry = named("completion-0");
        return entry && entry->isVisible();
    }));
    // One entry for each distinct artist, not for each of the 40 tracks.
    EXPECT_EQ(box.completions()->rowCount(), 5);
    shot("01-artist-completions.png");

    // Tab takes the first artist; both lists narrow together.
    QTest::keyClick(window, Qt::Key_Tab);
    // The name holds a space, so the completion puts it in quotes to keep it one value.
    EXPECT_EQ(box.text(), "artist:\"Ada Lovelace\"");
    EXPECT_EQ(shared.text(), box.text());
    EXPECT_TRUE(input->hasActiveFocus()) << "the focus stays in the box";
    // Ada Lovelace has the tracks 0, 5, 10 up to 35, which makes 8. Ada Wong and Adams must not
    // slip in through a shared prefix.
    ASSERT_TRUE(test::wait_until([&] { return left.count() == 8 && right.count() == 8; }));
    shot("02-narrowed.png");

    // A chip click removes its value.
    shared.toggle_filter_value(library::FilterField::Genre, "Jazz");
    shared.toggle_filter_value(library::FilterField::Year, "1990");
    // A width above zero shows the chip has been laid out. Before that its centre would not be a
    // point on the chip.
    ASSERT_TRUE(test::wait_until([&] {
        auto* chip = named("filter-chip-0");
        return chip && chip->isVisible() && chip->width() > 0;
    }));
    shot("03-chips.png");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(named("filter-chip-0")));
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(shared.filter()->fields.size(), 1u);
    EXPECT_EQ(shared.filter()->fields[0].field, library::FilterField::Year);
    shot("04-chip-removed.png");
    shared.clear_filter();
    // Clearing the filter dropped the chips; this empties the typed text too. Both must be gone
    // for the lists to return to 40.
    box.escape();
    EXPECT_EQ(shared.text(), "");
    ASSERT_TRUE(test::wait_until([&] { return left.count() == 40; }));

    // Three kinds of toast count down; the hovered one stops.
    for (auto [kind, text] : {std::pair{ToastKind::Info, "Library scan finished"},
                              std::pair{ToastKind::Success, "Copied to clipboard"},
                              std::pair{ToastKind::Warning, "Disk is almost full"}}) {
        Toast t;
        t.kind = kind;
        t.message = text;
        show_toast(t, id);
    }
    ToastStack* stack = toast_stack_of(id);
    ASSERT_TRUE(stack);
    // Full opacity means the card has finished appearing, so its centre is worth pointing at.
    ASSERT_TRUE(test::wait_until([&] {
        auto* card = named("toast-2");
        return card && card->opacity() == 1;
    }));
    QTest::mouseMove(window, centre_of(named("toast-2")));
    // Item names carry the toast's id while entries() is indexed from 0, so toast-2 is entry 1 and
    // entry 0 is the toast that keeps running.
    ASSERT_TRUE(test::wait_until([&] { return stack->entries()[1].hovered; }));
    // Both times are read after the hover has registered. Read earlier, `held` would still include
    // some countdown and the equality below would fail.
    const auto held = stack->entries()[1].remaining;
    const auto before = stack->entries()[0].remaining;
    QTest::qWait(700);
    EXPECT_EQ(stack->entries()[1].remaining, held) << "the hovered toast pauses";
    EXPECT_LT(stack->entries()[0].remaining, before) << "the others count down";
    EXPECT_TRUE(named("toast-close-2")->isVisible());
    shot("05-toasts-hovered.png");
    // An empty spot away from the toasts, to end the hover.
    QTest::mouseMove(window, QPoint(20, 300));
    ASSERT_TRUE(test::wait_until([&] { return !stack->entries()[1].hovered; }));
    QTest::qWait(400);
    EXPECT_LT(stack->entries()[1].remaining, held) << "leaving resumes the countdown";

    // A click on the fourth star of a row writes 80.
    auto* list = named("list-0");
    // Rows are named by track id, so the test does not depend on how the list is sorted. The
    // search starts at the left list because the right one shows the same track.
    auto* row = test::find_named(list, QString("row-%1").arg(first));
    ASSERT_TRUE(row);
    auto* star = test::find_named(row, "rating-star-4");
    ASSERT_TRUE(star);
    // Moves before clicking so that the hover preview can be grabbed while the rating is still
    // unset.
    QTest::mouseMove(window, centre_of(star));
    QTest::qWait(50);
    shot("06-star-preview.png");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(star));
    // Reads the file through the sqlite3 command line tool, a separate process, so it sees what
    // was really committed and not what the catalogue holds in memory. The tool has to be on the
    // PATH; if it cannot start, the wait returns false.
    QProcess sqlite;
    sqlite.start("sqlite3", {QString::fromStdString(db_path().string()),
                             QString("SELECT rating FROM tracks WHERE id = %1").arg(first)});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    // Each star stands for 20 points, so the fourth writes 80.
    EXPECT_EQ(sqlite.readAllStandardOutput().trimmed(), "80");
    // Looks the track up by id on each poll, since a refresh may move rows. It returns -1 when the
    // track is not listed, which cannot be mistaken for a rating.
    auto rating_shown = [&] {
        for (int r = 0; r < left.rowCount(); ++r)
            if (left.data(left.index(r), query::QueryFollower::TrackIdRole).toLongLong() == first)
                return left.data(left.index(r), query::QueryFollower::RatingRole).toInt();
        return -1;
    };
    EXPECT_TRUE(test::wait_until([&] { return rating_shown() == 80; })) << "the row shows it";
    QTest::mouseMove(window, QPoint(20, 300));
    shot("07-rated.png");
}

// Goes through the outcomes in one window. The toast counts build on each other, so the steps
// cannot be reordered without changing the expected sizes.
TEST_F(Scene, PluginActionOutcomes) {
    testing::InstalledFake fake;
    std::vector<std::string> revealed, opened;
    // Opened links and revealed folders are recorded in the two vectors instead of reaching the
    // desktop.
    set_desktop_ops({[](const std::string&) {}, [&](const std::string& u) { opened.push_back(u); },
                     [&](const std::filesystem::path& p) { revealed.push_back(p.string()); }});

    // Three properties: a 420 x 302 form that sends what is typed.
    const auto decl = testing::action("export", "Export", {"track"}, "", core::Json::parse(R"({
        "required": ["count"],
        "properties": {
          "count": {"type": "integer", "title": "Copies"},
          "name": {"type": "string", "title": "File name", "description": "Without the extension"},
          "lossless": {"type": "boolean", "title": "Lossless", "default": true}}})"));
    const auto before = panel_kit::registered_windows().size();
    run_plugin_action("plugin:demo", decl, {"item-1"}, id);
    QQuickWindow* form = nullptr;
    // The form is recognised as the newest registered window, the last in the list once the count
    // has grown past `before`.
    ASSERT_TRUE(test::wait_until([&] {
        auto windows = panel_kit::registered_windows();
        if (windows.size() <= before) return false;
        form = windows.back();
        return form->isExposed();
    }));
    EXPECT_EQ(form->size(), QSize(420, 302));
    form->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* count = shown_named(form->contentItem(), "action-param-count");
    auto* name = shown_named(form->contentItem(), "action-param-name");
    ASSERT_TRUE(count && name);
    // A field's name leads to the control of its kind, the one shown: the
    // boolean's toggle, not a text input hidden in its row.
    for (const char* field : {"action-param-count", "action-param-name", "action-param-lossless"}) {
        auto* found = test::find_named(form->contentItem(), field);
        ASSERT_TRUE(found) << field;
        EXPECT_TRUE(found->isVisible()) << field;
    }
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre_of(count));
    count->forceActiveFocus();
    // The input is chosen to need cleaning: the plus sign must vanish in the integer 3, and the
    // blanks around "mix" must be trimmed.
    type(form, "+3");
    name->forceActiveFocus();
    type(form, " mix ");
    QTest::qWait(100);
    form->grabWindow().save(shots.filePath("08-action-form.png"));
    // Queued before the click, so that the fake has its answer ready when Run starts the action.
    fake->start_outcomes.push_back(
        {services::plugins::PluginService::StartOutcome::Kind::Done, "", nullptr, {}});
    // The form may be destroyed as it closes, which would leave the plain pointer dangling. The
    // QPointer turns null then, and the wait below accepts either a destroyed or a hidden window.
    QPointer<QQuickWindow> form_guard(form);
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier,
                      centre_of(test::find_named(form, "plugin-action-run")));
    ASSERT_EQ(fake->starts.size(), 1u);
    // Compared as text, so this also pins the key order: as the schema declares it, not
    // alphabetical. The untouched toggle sends its default, true.
    EXPECT_EQ(fake->starts[0].params.dump(), R"({"count":3,"name":"mix","lossless":true})");
    // The origin is the window that asked, not the form, so later messages land where the user
    // started.
    EXPECT_EQ(fake->starts[0].origin, id);
    EXPECT_TRUE(test::wait_until([&] { return form_guard.isNull() || !form_guard->isVisible(); }))
        << "Run closes the form";

    // A failure: a sticky Error toast in the window that asked.
    fake->start_outcomes.push_back(
        {services::plugins::PluginService::StartOutcome::Kind::Failed, "token expired"});
    // Starts with ready parameters and no form, so the empty object goes straight to the service.
    start_action("plugin:demo", decl, {"item-1"}, core::Json::object(), id);
    ASSERT_TRUE(test::wait_until([&] { return toast_stack_of(id) != nullptr; }));
    ToastStack* stack = toast_stack_of(id);
    ASSERT_TRUE(test::wait_until([&] { return stack->entries().size() == 2; }));
    const auto& failed = stack->entries().back();
    EXPECT_EQ(failed.toast.kind, ToastKind::Error);
    EXPECT_TRUE(failed.toast.sticky);
    EXPECT_EQ(failed.toast.message, "token expired");
    ASSERT_TRUE(test::wait_until([&] {
        auto* close = named(QString("toast-close-%1").arg(failed.id));
        return close && close->isVisible();
    }));
    shot("09-action-failed.png");

    // A folder-only result reveals the folder and shows nothing.
    const auto folder = std::filesystem::temp_directory_path().string();
    fake->start_outcomes.push_back({services::plugins::PluginService::StartOutcome::Kind::Done,
                                    "",
                                    nullptr,
                                    {"", std::nullopt, folder}});
    start_action("plugin:demo", decl, {}, core::Json::object(), id);
    // Waiting on the reveal first gives the toast count below its meaning: the result has been
    // handled by then and added no entry.
    ASSERT_TRUE(test::wait_until([&] { return !revealed.empty(); }));
    EXPECT_EQ(revealed, std::vector<std::string>{folder});
    EXPECT_EQ(stack->entries().size(), 2u);

    // A file: link offers no Open Link.
    fake->start_outcomes.push_back({services::plugins::PluginService::StartOutcome::Kind::Done,
                                    "",
                                    nullptr,
                                    {"Shared", "file:///etc/passwd", std::nullopt}});
    start_action("plugin:demo", decl, {}, core::Json::object(), id);
    ASSERT_TRUE(test::wait_until([&] { return stack->entries().size() == 3; }));
    const auto shared_id = stack->entries().back().id;
    // Waits for the card itself before looking for its button. Otherwise the button could be
    // absent just because the card was not built yet.
    ASSERT_TRUE(test::wait_until([&] { return named(QString("toast-%1").arg(shared_id)); }));
    EXPECT_FALSE(named(QString("toast-action-0-%1").arg(shared_id)));
    EXPECT_TRUE(stack->entries().back().toast.actions.empty());
    shot("10-file-link.png");
    // Covers the whole test: no outcome opened a link by itself.
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace zyv::panel_api

// A main of its own, because windows need a QGuiApplication that outlives all tests. GoogleTest
// parses first and takes its own flags out of argv before Qt sees it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Installed before any QML is loaded, so that warnings from the first component on count as
    // failures.
    zyv::test::fail_on_qml_warnings();
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
