// The duplicate finder's page on a real display over thirty groups: the list
// keeps its place when a copy is ticked and when covers land, and the
// header, buttons and list carry their spinner, icons, scroll bar and
// disabled look; a group spread over albums says so on its header alone.

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <functional>
#include <vector>

#include "app/duplicates/duplicates_controller.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/support/images.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_kit/kit.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/thumbs/thumbs.h"
#include "ui_test_support.h"

namespace zyv::duplicates {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kGroups = 30;

QQuickItem* find(QObject* root, const QString& name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

// The event loop runs until `done` holds or the time is up.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    return done();
}

class DuplicatesView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        i18n::select_locale(std::string("en-CA"));
        data = new library::testing_support::TempDir;
        const fs::path music = data->path() / "music";
        fs::create_directories(music / "a");
        fs::create_directories(music / "b");
        const fs::path tone = data->path() / "tone.flac";
        ASSERT_TRUE(library::testing_support::run_tool(
            {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
             "sine=frequency=330:duration=1:sample_rate=44100", tone.string()}));
        // Each song twice, in two folders: thirty groups of two copies; every
        // third song's second copy is on another album.
        for (int i = 0; i < kGroups; ++i)
            for (const char* folder : {"a", "b"}) {
                const bool other = i % 3 == 0 && folder[0] == 'b';
                ASSERT_TRUE(library::testing_support::run_tool(
                    {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", tone.string(), "-c",
                     "copy", "-metadata", "title=Song " + std::to_string(i), "-metadata",
                     "artist=Band", "-metadata", other ? "album=Live" : "album=Album",
                     (music / folder / ("song" + std::to_string(i) + ".flac")).string()}));
            }
        services::testing::set_library_settings({music}, false, 0);
        library = new services::Library(services::CatalogueSetup{data->path() / "db"});
        ASSERT_TRUE(wait_for([] { return library->idle(); }));
        library->catalog_rescan();
        ASSERT_TRUE(wait_for([] {
            return library->idle() && library->projection() &&
                   library->projection()->row_count() == 2 * kGroups;
        }));
    }
    static void TearDownTestSuite() {
        // The catalogue first, so nothing writes into the folder as it goes.
        delete library;
        library = nullptr;
        delete data;
        data = nullptr;
    }
    void SetUp() override {
        panel_kit::install_kit(engine);
        // Covers are fetched only when the test lets the queued jobs run.
        services::ThumbsDeps deps;
        auto db =
            library::open_thumbs_db(data->path() / ("thumbs-" + std::to_string(++made) + ".db"));
        ASSERT_TRUE(db);
        deps.db = std::make_shared<library::ThumbCache>(std::move(*db));
        deps.fetch = [](const services::ThumbDb&, const std::string&,
                        const std::optional<services::RemoteItem>&) {
            return std::optional(library::testing_support::make_image(48, 48, "JPG", 0x30a050));
        };
        deps.run_background = [this](std::function<void()> job) {
            queued.push_back(std::move(job));
        };
        deps.run_later = [](std::chrono::milliseconds, std::function<void()>) {};
        thumbs = std::make_unique<services::Thumbs>(library, std::move(deps));
        finder = std::make_unique<DuplicatesController>(library, thumbs.get());
        finder->scan();
        ASSERT_TRUE(wait_for([&] { return finder->scanned(); }));
        ASSERT_EQ(finder->group_count(), kGroups);

        engine.rootContext()->setContextProperty("controller", finder.get());
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
            "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
            "Window { width: 760; height: 600; color: Theme.bgRoot\n"
            "DuplicatesView { finder: controller } }",
            QUrl("qrc:/zyv-test/Duplicates.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_FALSE(test::grab_first_frame(window.get()).isNull());
        list = find(window.get(), "duplicate-rows");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->property("count").toInt(), 3 * kGroups);
    }
    void TearDown() override {
        window.reset();
        finder.reset();
        thumbs.reset();
    }

    qreal content_y() const { return list->property("contentY").toReal(); }
    // Lets the window lay out what changed and draw it.
    void settle() {
        QCoreApplication::processEvents();
        (void)window->grabWindow();
    }
    // The first copy row wholly in view.
    int first_copy_in_view() const {
        for (int i = 0; i < 3 * kGroups; ++i) {
            if (i % 3 == 0) continue;
            auto* box = find(window.get(), "dup-check-" + QString::number(i));
            if (!box || !box->isVisible()) continue;
            const QPointF at = box->mapToItem(list, QPointF(0, 0));
            if (at.y() >= 0 && at.y() + box->height() <= list->height()) return i;
        }
        return -1;
    }

    QQmlEngine engine;
    std::vector<std::function<void()>> queued;
    std::unique_ptr<services::Thumbs> thumbs;
    std::unique_ptr<DuplicatesController> finder;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* list = nullptr;
    static inline library::testing_support::TempDir* data = nullptr;
    static inline services::Library* library = nullptr;
    static inline int made = 0;
};

TEST_F(DuplicatesView, TickingACopyAndCoversLandingKeepTheListWhereItWas) {
    list->setProperty("contentY", 700);
    settle();
    ASSERT_DOUBLE_EQ(content_y(), 700);
    const int row = first_copy_in_view();
    ASSERT_GT(row, 0);
    auto* box = find(window.get(), "dup-check-" + QString::number(row));
    const bool was = box->property("ticked").toBool();
    const int selected = finder->selected_count();
    QTest::mouseClick(window.get(), Qt::LeftButton, {},
                      box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return finder->selected_count() != selected; }, 5s));
    EXPECT_NE(box->property("ticked").toBool(), was);
    EXPECT_DOUBLE_EQ(content_y(), 700) << "the tick threw the list back";

    // The covers asked for while the rows were drawn arrive.
    ASSERT_FALSE(queued.empty());
    auto jobs = std::move(queued);
    for (auto& job : jobs) job();
    ASSERT_TRUE(wait_for([&] {
        auto* cover = find(window.get(), "dup-cover-" + QString::number(row));
        return cover && !cover->property("empty").toBool();
    }));
    EXPECT_DOUBLE_EQ(content_y(), 700) << "a landing cover threw the list back";
}

TEST_F(DuplicatesView, SpinnerIconsScrollBarAndDisabledButtonsShow) {
    auto* bar = find(window.get(), "dup-scroll-bar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(find(window.get(), "dup-backdrop"));
    auto* scan = find(window.get(), "dup-scan");
    auto* pick = find(window.get(), "dup-auto-select");
    auto* trash = find(window.get(), "dup-trash");
    ASSERT_TRUE(scan && pick && trash);
    EXPECT_EQ(scan->property("icon").toString(), "icons/search.svg");
    EXPECT_EQ(pick->property("icon").toString(), "icons/check.svg");
    EXPECT_EQ(trash->property("icon").toString(), "icons/trash-2.svg");
    EXPECT_EQ(scan->property("label").toString(), "Rescan");
    EXPECT_DOUBLE_EQ(scan->opacity(), 1.0);
    // Select none leaves nothing to trash: the button is drawn disabled.
    finder->toggleSelection();
    EXPECT_EQ(finder->selected_count(), 0);
    EXPECT_TRUE(trash->property("disabled").toBool());
    EXPECT_DOUBLE_EQ(trash->opacity(), 0.5);
    // While a scan runs the spinner turns and Scan is disabled.
    auto* spinner = find(window.get(), "dup-scanning-spinner");
    ASSERT_TRUE(spinner);
    EXPECT_FALSE(spinner->isVisible());
    finder->scan();
    ASSERT_TRUE(finder->scanning());
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(spinner->property("running").toBool());
    EXPECT_DOUBLE_EQ(scan->opacity(), 0.5);
    ASSERT_TRUE(wait_for([&] { return !finder->scanning(); }));
    EXPECT_FALSE(spinner->isVisible());
}

// The keep policy by the keys alone: Tab reaches its drop-down, Space opens
// the list, Down and Enter choose the next policy.
TEST_F(DuplicatesView, TheKeepPolicyIsChosenByTheKeys) {
    window->requestActivate();
    ASSERT_TRUE(wait_for([&] { return window->isActive(); }, 5s));
    const auto focused = [&] {
        for (QQuickItem* i = window->activeFocusItem(); i; i = i->parentItem())
            if (!i->objectName().isEmpty()) return i->objectName().toStdString();
        return std::string();
    };
    for (int i = 0; i < 20 && focused() != "dup-policy"; ++i)
        QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_EQ(focused(), "dup-policy");
    ASSERT_EQ(finder->policy(), 0);
    QTest::keyClick(window.get(), Qt::Key_Space);
    settle();
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Return);
    settle();
    EXPECT_EQ(finder->policy(), 1) << "Keep oldest";
    EXPECT_EQ(focused(), "dup-policy") << "the keys back on the drop-down";
}

// The copies by the keys alone: Tab reaches the list with its ring on the
// first copy, Space ticks it as a click does, Down passes the next header,
// and Tab goes on to the next control.
TEST_F(DuplicatesView, TheCopiesAreReachedAndTickedByTheKeys) {
    window->requestActivate();
    ASSERT_TRUE(wait_for([&] { return window->isActive(); }, 5s));
    // The list hands the keys to its current row.
    const auto in_list = [&] {
        for (QQuickItem* i = window->activeFocusItem(); i; i = i->parentItem())
            if (i == list) return true;
        return false;
    };
    for (int i = 0; i < 20 && !in_list(); ++i) QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(in_list()) << "Tab never reached the list";
    settle();
    const auto ring_on = [&](int row) {
        auto* ring = find(window.get(), "dup-focus-" + QString::number(row));
        return ring && ring->isVisible();
    };
    EXPECT_TRUE(ring_on(1));
    EXPECT_FALSE(ring_on(0)) << "a header row takes no ring";
    const auto ticked = [&](int group, int copy) {
        return finder->model().selection()[group][copy];
    };
    const bool was = ticked(0, 0);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_NE(ticked(0, 0), was);
    auto* box = find(window.get(), "dup-check-1");
    ASSERT_TRUE(box);
    settle();
    EXPECT_EQ(box->property("ticked").toBool(), ticked(0, 0));

    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);  // over the second group's header
    settle();
    EXPECT_TRUE(ring_on(4));
    EXPECT_FALSE(ring_on(1));
    const bool other = ticked(1, 0);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_NE(ticked(1, 0), other);

    // Down to the last copy scrolls it into sight.
    for (int i = 0; i < 2 * kGroups; ++i) QTest::keyClick(window.get(), Qt::Key_Down);
    settle();
    auto* last = find(window.get(), "dup-row-" + QString::number(3 * kGroups - 1));
    ASSERT_TRUE(last);
    EXPECT_TRUE(ring_on(3 * kGroups - 1));
    EXPECT_LE(last->mapToItem(list, QPointF(0, last->height())).y(), list->height() + 0.5);

    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_FALSE(in_list());
    EXPECT_FALSE(ring_on(3 * kGroups - 1));
}

// The scroll bar lies over the list: no row's right-aligned count or detail
// may run under it.
TEST_F(DuplicatesView, TheScrollBarLeavesTheRowsTheirRightEnd) {
    auto* bar = find(window.get(), "dup-scroll-bar");
    ASSERT_TRUE(bar && bar->isVisible());
    const qreal bar_left = bar->mapToItem(list, QPointF(0, 0)).x();
    int seen = 0;
    for (int i = 0; i < 3 * kGroups; ++i) {
        auto* detail = find(window.get(), "dup-detail-" + QString::number(i));
        if (!detail || !detail->isVisible()) continue;
        ++seen;
        const qreal text_right = detail->mapToItem(list, QPointF(detail->width(), 0)).x();
        EXPECT_LE(text_right, bar_left) << "row " << i;
    }
    EXPECT_GT(seen, 6);
}

TEST_F(DuplicatesView, OnlyTheHeaderOfAGroupOnSeveralAlbumsSaysDifferentAlbums) {
    // Checked on the rows drawn, then again after a rescan rebuilt every row.
    for (int pass = 0; pass < 2; ++pass) {
        const QVariantList rows = finder->rows();
        int shown = 0, lines = 0;
        for (int i = 0; i < int(rows.size()); ++i) {
            auto* line = find(window.get(), "dup-albums-" + QString::number(i));
            if (!line) continue;
            ++shown;
            const QVariantMap row = rows[i].toMap();
            const bool wanted = row.value("header").toBool() && !row.value("sameAlbum").toBool();
            EXPECT_EQ(line->isVisible(), wanted) << "row " << i << ", pass " << pass;
            EXPECT_EQ(line->property("text").toString(), wanted ? "different albums" : "")
                << "row " << i << ", pass " << pass;
            lines += wanted;
        }
        ASSERT_GT(shown, 6);
        EXPECT_GT(lines, 0) << "no group on several albums was drawn";
        if (pass == 0) {
            finder->scan();
            ASSERT_TRUE(wait_for([&] { return !finder->scanning(); }));
            settle();
        }
    }
}

}  // namespace
}  // namespace zyv::duplicates
