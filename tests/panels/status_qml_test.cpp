// The status bar and the statistics widget on the offscreen platform, found
// by objectName over a catalogue on a temporary library: readouts in the
// configured order, the cards shown when the pointer rests, the chip and the
// click that opens the statistics window; screenshots of both.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <chrono>
#include <filesystem>

#include "dock/kinds/panel_kinds.h"
#include "library/projection/row_view.h"
#include "panel_api/library_rig.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_kit/kit_test_support.h"
#include "panels/panels.h"
#include "panels/stats_widget/stats_widget_panel.h"
#include "panels/status/status_panel.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

using panel_api::testing::wait_for;

// Shared by the whole process and never reset, so a test takes its value first and checks the
// difference.
int stats_opened = 0;

class StatusViews : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        // Qt wants the graphics API chosen before the first QQuickWindow is constructed, so this
        // precedes everything else in the setup. The software renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        LibraryRig::SetUp();
        // The callbacks outlive a single test, so only the first setup that finds none installs
        // them. The lambda captures nothing of the fixture and reaches the counter as a global,
        // which keeps it valid after this fixture is gone.
        if (!panel_api::app_callbacks_installed()) {
            panel_api::AppCallbacks table;
            table.open_stats_window = [](panel_api::PanelContext) { ++stats_opened; };
            panel_api::install_app_callbacks(std::move(table));
        }
        std::vector<std::int64_t> ids;
        // Three tracks of 200,000 ms add up to 600 s, the 10:00 the status bar test expects.
        for (auto [title, album] :
             {std::pair{"Morning", "Blue"}, std::pair{"River", "Blue"}, std::pair{"Noon", "Green"}})
            ids.push_back(add({.path = std::string("/m/") + title + ".flac",
                               .title = title,
                               .artist = "Ann",
                               .album_artist = "Ann",
                               .album = album,
                               .duration_ms = 200'000}));
        // Two listens fall within the last minute and the third 90,000 s, or 25 hours, back, just
        // past one day. The widget test relies on this split: 2 for the day, 1 for the day before,
        // 3 in all. All three belong to one track, so plays and tracks are counted apart.
        const auto now = stats_widget::now_seconds();
        for (std::int64_t at : {now - 10, now - 20, now - 90'000})
            sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES (" +
                std::to_string(ids[0]) + ", " + std::to_string(at) + ", 't', 'a', 'b', '')");
        open_catalogue();
        // The context holds plain pointers to objects the fixture owns.
        context.library = catalogue.get();
        context.selection = &selection;
    }

    // Loads the named view in a window of its own and returns the root, which the caller must keep
    // for as long as the window is used. The panel stays owned by the caller and has to outlive
    // the root, so tests declare it first. Each call replaces the engine, so a root from an
    // earlier call must be gone by then.
    std::unique_ptr<QObject> show(const char* view, QObject* panel, int w, int h) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        // The panel arrives as an initial property, already set when Component.onCompleted runs.
        // setSource then hands it to the view at creation, so the view's bindings never see it
        // missing. "StatusPanel" gives qrc:/qt/qml/Zyv/Panels/qml/StatusPanel.qml.
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: )") + QByteArray::number(w) +
                              "; height: " + QByteArray::number(h) +
                              R"(
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/)" +
                              view + R"(.qml", {panel: win.thePanel})
                }
            }
        )",
                          QUrl("qrc:/zyv-test/StatusViews.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        // ASSERT macros need a void function, so a failure is only recorded here and callers
        // assert on the returned root themselves.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* win = qobject_cast<QQuickWindow*>(root.get())) {
            win->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
        }
        return root;
    }
    QString text_of(QObject* root, const char* name) {
        // The marker tells a missing item from one whose text is empty, and shows up in the
        // failure message.
        auto* item = test::find_named(root, name);
        return item ? item->property("text").toString() : QString("<none>");
    }
    // Scene coordinates are what the QTest mouse calls expect for a window, so the result can be
    // passed on unchanged.
    QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A failed grab ends this function only; the calling test carries on with its remaining
    // checks.
    void shoot(QQuickWindow* window, const char* name) {
        const QImage shot = test::grab_window(window);
        ASSERT_FALSE(shot.isNull());
        const auto dir = std::filesystem::path(ZYV_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        shot.save(QString::fromStdString((dir / name).string()));
    }

    services::Selection selection;
    panel_api::PanelContext context;
    // Declared last, so it is destroyed first, before the context and the selection the context
    // points to.
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(StatusViews, BarShowsItsReadoutsAndTheTotalsCardOnTheCount) {
    status::StatusConfig config;
    // Albums are left out on purpose; the check for a null "status-albums" below depends on it.
    config.items = {status::StatusItem::count, status::StatusItem::spacer, status::StatusItem::time,
                    status::StatusItem::plays};
    auto panel =
        std::make_shared<status::StatusPanel>(*dock::find_panel_kind("status"), context, config);
    ASSERT_TRUE(wait_for([&] { return panel->shown(); }));
    auto root = show("StatusPanel", panel.get(), 420, 360);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "status-count"); }));
    EXPECT_EQ(text_of(root.get(), "status-count"), "3 tracks");
    EXPECT_EQ(text_of(root.get(), "status-time"), "10:00");
    EXPECT_EQ(text_of(root.get(), "status-plays"), "3 plays");
    EXPECT_EQ(test::find_named(root.get(), "status-albums"), nullptr);
    // The spacer pushes the later readouts to the right end.
    auto* time = test::find_named(root.get(), "status-time");
    auto* count = test::find_named(root.get(), "status-count");
    // In a window 420 wide, the time starts right of 200 while the count stays within 20 of the
    // left edge.
    EXPECT_GT(time->mapToScene({0, 0}).x(), 200);
    EXPECT_LT(count->mapToScene({0, 0}).x(), 20);

    QTest::mouseMove(window, centre(count));
    // Waiting for row 5 means the card is filled at least that far before row 0 is read.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "totals-row-5"); }));
    auto* row = test::find_named(root.get(), "totals-row-0");
    EXPECT_EQ(text_of(row, "label"), "Tracks");
    EXPECT_EQ(text_of(row, "value"), "3");
    EXPECT_EQ(text_of(root.get(), "totals-title"), "Library");
    shoot(window, "status_bar.png");

    // A selection of one track shows its title.
    selection.selection_set({catalogue->projection()->ids[0]}, 3);
    ASSERT_TRUE(wait_for([&] { return text_of(root.get(), "status-count") != "3 tracks"; }));
    // The expected title is read from row 0 of the projection, so the test does not depend on
    // which track sorts first.
    EXPECT_EQ(text_of(root.get(), "status-count"),
              QString::fromStdString(
                  std::string(zyv::library::track_row(*catalogue->projection(), 0).title)));
}

TEST_F(StatusViews, EmptyBarWithoutFiguresAndNoCard) {
    context.library = nullptr;
    status::StatusPanel panel(*dock::find_panel_kind("status"), context, {});
    auto root = show("StatusPanel", &panel, 300, 28);
    ASSERT_TRUE(root);
    (void)wait_for([] { return false; }, std::chrono::milliseconds(100));
    // The wait above has a condition that never holds, so it runs its full 100 ms and gives a
    // readout the chance to appear before its absence is checked.
    EXPECT_EQ(test::find_named(root.get(), "status-count"), nullptr);
}

TEST_F(StatusViews, WidgetShowsCountChipCardAndOpensStatsOnlyWhenAsked) {
    stats_widget::StatsWidgetConfig config;
    config.range = stats_widget::ListenRange::day;
    config.show_change = true;
    auto panel = std::make_shared<stats_widget::StatsWidgetPanel>(
        *dock::find_panel_kind("stats widget"), context, config);
    // The total includes the listen from 25 hours ago, so reaching 3 means all the listens have
    // been counted.
    ASSERT_TRUE(wait_for([&] { return panel->counts().all == 3; }));
    auto root = show("StatsWidgetPanel", panel.get(), 240, 300);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "stats-count"); }));
    EXPECT_EQ(text_of(root.get(), "stats-count"), "2");
    auto* chip = test::find_named(root.get(), "stats-change");
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->isVisible());
    // 2 listens against 1 the day before leave a change of 1. The chip carries the sign in its
    // arrow, while the card's row writes "+1".
    EXPECT_EQ(text_of(root.get(), "stats-change-text"), "1");
    EXPECT_EQ(test::find_named(root.get(), "stats-change-icon")->property("path").toString(),
              "icons/arrow-up.svg");

    auto* body = test::find_named(root.get(), "stats-widget");
    ASSERT_TRUE(body);
    const int before = stats_opened;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(body));
    EXPECT_EQ(stats_opened, before + 1);
    EXPECT_EQ(test::find_named(root.get(), "stats-click")->property("cursorShape").toInt(),
              int(Qt::PointingHandCursor));
    // Reached by Tab, Enter and Space open it as a click does.
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), "stats-widget");
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Space);
    // One click, Return and Space make three openings since the baseline.
    EXPECT_EQ(stats_opened, before + 3);

    QTest::mouseMove(window, QPoint(20, 20));
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "stats-row-4"); }));
    EXPECT_TRUE(
        test::card_beside_drawing(test::find_named(root.get(), "hover-card"),
                                  test::find_named(root.get(), "stats-icon")->parentItem()));
    auto* today = test::find_named(root.get(), "stats-row-0");
    // Names such as "label" and "change" repeat from row to row, so the search starts at the row
    // and not at the root.
    EXPECT_EQ(text_of(today, "label"), "Today");
    EXPECT_EQ(text_of(today, "change"), "+1");
    EXPECT_EQ(text_of(today, "count"), "2");
    EXPECT_FALSE(
        test::find_named(test::find_named(root.get(), "stats-row-4"), "change")->isVisible());
    shoot(window, "stats_widget.png");

    // Both options change on the live panel, and the view already on screen has to follow without
    // being loaded again.
    panel->set_open_on_click(false);
    panel->set_show_count(false);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(body));
    EXPECT_EQ(stats_opened, before + 3) << "a click does nothing with the option off";
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(stats_opened, before + 3) << "nor a key";
    EXPECT_EQ(test::find_named(root.get(), "stats-click")->property("cursorShape").toInt(),
              int(Qt::ArrowCursor));
    // The count is hidden but still in the tree, unlike a status bar readout left out of the
    // configuration, which is not found at all.
    EXPECT_FALSE(test::find_named(root.get(), "stats-count")->isVisible());
}

}  // namespace
}  // namespace zyv::panels
