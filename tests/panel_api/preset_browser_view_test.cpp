// The preset browser's QML on the offscreen platform, driven by element id
// the way the interface driver drives it: a host with a scripted thumbnail
// source over generated presets; filtering, Up and Down in the filter (each
// preset reached is picked), a star that changes settings.json's MilkDrop
// favourites, and the tree and grid views with a thumbnail through the cache.

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/preset_browser/preset_browser.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_api::preset_browser {
namespace {

// A Qt message handler is a plain function without a context pointer, so what it collects has to
// sit in static storage. The list outlives a test, and SetUp clears it.
QStringList& warnings() {
    static QStringList all;
    return all;
}

// Keeps warnings and everything graver. Nothing is passed on to the earlier handler, so during a
// test these messages appear nowhere but in the failure text of TearDown.
void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings().push_back(text);
}

struct ScriptedSource : PresetThumbnailSource {
    std::map<std::string, ThumbnailState> states;
    // One element per call, so back() is the wish in force; an empty one says that no thumbnail is
    // wanted.
    std::vector<std::vector<std::string>> wishes;
    std::uint64_t revision = 1;
    ThumbnailState thumbnail_state(const std::string& preset) override {
        auto it = states.find(preset);
        return it == states.end() ? ThumbnailState{} : it->second;
    }
    void want_thumbnails(std::vector<std::string> presets) override {
        wishes.push_back(std::move(presets));
    }
    std::uint64_t thumbnail_revision() override { return revision; }
};

// 400 presets in 20 folders; every tenth is a tunnel.
std::vector<std::string> generated() {
    // Each folder of 20 has tunnels at p = 3 and p = 13, so a search for them finds 2 * 20 = 40.
    // Numbers run on across folders, f * 20 + p, which puts Wave 0 to Wave 19, with Tunnel 3 and
    // Tunnel 13 among them, in set0.
    std::vector<std::string> out;
    for (int f = 0; f < 20; ++f)
        for (int p = 0; p < 20; ++p)
            out.push_back("/presets/set" + std::to_string(f) + "/" +
                          (p % 10 == 3 ? "Tunnel " : "Wave ") + std::to_string(f * 20 + p) +
                          ".milk");
    return out;
}

// Reads the preferences file from disk on each call, so it shows what was really saved and not
// what the store holds in memory. A file that cannot be opened gives an empty text, which contains
// no favourite.
QString settings_text() {
    QFile file(
        QString::fromStdString(core::settings_part_path(core::SettingsPart::preferences).string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Each test builds its own browser and hands it to show, which loads the view in a window of fixed
// size; the pixel and column numbers in the tests depend on that size. A QML warning during a
// test, its teardown included, fails it.
class PresetBrowserView : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        engine_ = std::make_unique<QQmlEngine>();
        install_panel_windows(*engine_);
        warnings().clear();
        // Installed last, so messages from setting up the engine are not counted against the test.
        previous_ = qInstallMessageHandler(record);
    }
    void TearDown() override {
        // The window goes while the recording handler is still in place, so a binding that breaks
        // during destruction is caught as well.
        root_.reset();
        qInstallMessageHandler(previous_);
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join("\n").toStdString();
    }
    // The context property has to exist before the QML is created, because the view's binding
    // reads it at once. The context holds a bare pointer to a browser that is local to the test,
    // so a test drops root_ before its browser ends. Returns null when the QML does not load.
    QQuickWindow* show(PresetBrowser& browser) {
        engine_->rootContext()->setContextProperty("presetBrowser", &browser);
        QString errors;
        root_ = test::create_qml(
            *engine_,
            "import QtQuick\nimport Zyv.Kit\nimport Zyv.PanelApi\n"
            "Window { width: 720; height: 520\n"
            "PresetBrowserView { anchors.fill: parent; browser: presetBrowser }\n}",
            &errors);
        EXPECT_TRUE(root_) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root_.get());
        // Grabbing the window renders a frame, so the list is laid out and its first items exist
        // when the caller goes on.
        if (window) test::grab_window(window);
        return window;
    }
    QQuickItem* named(const QString& name) { return test::find_named(root_.get(), name); }
    // Sends a real mouse event to the middle of the item, so whatever lies on top there receives
    // it. An assertion that fails here leaves this helper alone, and the test goes on.
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        auto* window = item->window();
        // A frame is rendered first, so that the position is taken after pending layout and not
        // before it.
        window->grabWindow();
        const QPointF at = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    // A missing item gives an empty text, so the comparison fails with a message instead of a
    // crash.
    QString text_of(const QString& name) {
        auto* item = named(name);
        return item ? item->property("text").toString() : QString();
    }

    // Declared before root_ and so destroyed after it: objects made by an engine must not outlive
    // it.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QtMessageHandler previous_ = nullptr;
};

TEST_F(PresetBrowserView, FiltersMovesStarsAndSwitchesViews) {
    QTemporaryDir dir;
    const QString thumb = dir.filePath("wave0.png");
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(thumb, "PNG"));
    auto source = std::make_shared<ScriptedSource>();
    // One preset with a picture, one whose thumbnail failed; the other 398 have no state. No
    // preset file exists on disk, as the browser works from the paths alone.
    source->states["/presets/set0/Wave 0.milk"] = {
        ThumbnailState::Kind::Ready, thumb.toStdString(), {}};
    source->states["/presets/set0/Wave 1.milk"] = {
        ThumbnailState::Kind::Failed, {}, "renderer stopped"};

    PresetBrowser browser;
    browser.set_thumbnail_service(source);
    browser.set_presets(generated());
    QSignalSpy picked(&browser, &PresetBrowser::picked);
    auto* window = show(browser);
    ASSERT_TRUE(window);
    EXPECT_EQ(text_of("milkdrop-preset-count"), "400 of 400 presets");
    // The two switches beside the filter label themselves in text_faint.
    for (const char* id : {"milkdrop-browser-favorites", "milkdrop-browser-nested"}) {
        auto* label = test::find_named(named(id), "option-chip-label");
        ASSERT_TRUE(label) << id;
        EXPECT_EQ(label->property("color").value<QColor>(), panel_kit::theme_of(label)->textFaint())
            << id;
    }

    // The nested grid: the top folder's tile, then its folders.
    ASSERT_TRUE(named("milkdrop-cell-folder:/presets"));
    // Opening a folder replaces the tiles, and the new ones are made during later frames, so each
    // step waits for the item it needs before it uses it.
    click(named("milkdrop-cell-folder:/presets"));
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-cell-folder:/presets/set0"); }));
    click(named("milkdrop-cell-folder:/presets/set0"));
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-cell:/presets/set0/Wave 0.milk"); }));
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-crumb-2"); }))
        << "Presets, presets, set0";
    EXPECT_TRUE(named("milkdrop-crumbs")->isVisible());
    auto* tile = named("milkdrop-cell:/presets/set0/Wave 0.milk");
    auto* image_item = test::find_named(tile, "milkdrop-thumb-image");
    ASSERT_TRUE(image_item);
    ASSERT_TRUE(test::wait_until([&] { return image_item->property("ready").toBool(); }))
        << "the thumbnail came through the cache";
    EXPECT_EQ(browser.thumbs().loads_started(), 1u) << "read once, by the browser's cache";
    EXPECT_TRUE(named("milkdrop-thumb-failed-tip")) << "the failed thumbnail's warning";
    ASSERT_FALSE(source->wishes.empty());
    // set0 has 20 presets on four lines of 5, all of them visible. Wave 0 is ready and Wave 1 has
    // failed, which leaves 20 - 2 = 18: a failed thumbnail is not asked for again.
    EXPECT_EQ(source->wishes.back().size(), 18u) << "the missing of the visible lines";

    // The tree.
    auto* view_switch = named("milkdrop-view-switch");
    ASSERT_TRUE(view_switch);
    // Segment 0 is the list and segment 1 the grid.
    click(test::find_named(view_switch, "segment-0"));
    ASSERT_FALSE(browser.grid_mode());
    EXPECT_TRUE(source->wishes.back().empty()) << "no thumbnails wanted in the tree";
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-folder:/presets"); }));
    // A folder row: chevron, name, then its count right after the name.
    for (const char* id : {"milkdrop-folder:/presets", "milkdrop-folder:/presets/set0"}) {
        QQuickItem* row = named(id);
        ASSERT_TRUE(row) << id;
        QQuickItem* name = test::find_named(row, "row-name");
        QQuickItem* count = test::find_named(row, "row-count");
        ASSERT_TRUE(name && count) << id;
        // An elided text is narrower than its implicit width, so equal widths mean the whole name
        // is shown.
        EXPECT_DOUBLE_EQ(name->width(), name->implicitWidth()) << id << ": not cut";
        const QRectF n = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
        const QRectF c = count->mapRectToScene(QRectF(0, 0, count->width(), count->height()));
        // The count starts 4 px after the name's right edge. Together with the check that more
        // than 40 px remain to its right, this tells a count that follows the name from one
        // aligned to the row's end.
        EXPECT_DOUBLE_EQ(c.left(), n.right() + 4) << id;
        EXPECT_LT(c.right() + 40, row->mapRectToScene(QRectF(0, 0, row->width(), 1)).right())
            << id << ": not at the row's end";
    }

    // Filter "tunnel": 40 matches, every folder open.
    auto* filter = named("milkdrop-filter");
    ASSERT_TRUE(filter);
    filter->forceActiveFocus();
    // Typed key by key, as a user would, so the list is filtered again after each letter; the
    // checks look at the final text.
    for (const char* c = "tunnel"; *c; ++c) QTest::keyClick(window, *c);
    EXPECT_EQ(text_of("milkdrop-preset-count"), "40 of 400 presets");
    ASSERT_TRUE(
        test::wait_until([&] { return named("milkdrop-preset:/presets/set0/Tunnel 3.milk"); }));

    // Down from nothing: the top folder row (not picked), then presets.
    QTest::keyClick(window, Qt::Key_Down);
    // The rows are now the top folder, set0, Tunnel 3, Tunnel 13 and so on. The first two Downs
    // land on folders and pick nothing; the third is the first to reach a preset. The filter keeps
    // the focus throughout.
    EXPECT_EQ(browser.selection(), 0u);
    EXPECT_TRUE(picked.isEmpty());
    QTest::keyClick(window, Qt::Key_Down);  // set0's folder row
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.last().at(0).toString(), "/presets/set0/Tunnel 3.milk");
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.last().at(0).toString(), "/presets/set0/Tunnel 13.milk");
    QTest::keyClick(window, Qt::Key_Up);
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked.last().at(0).toString(), "/presets/set0/Tunnel 3.milk");
    auto* selected = named("milkdrop-preset:/presets/set0/Tunnel 3.milk");
    ASSERT_TRUE(selected);
    EXPECT_TRUE(selected->property("selected").toBool());

    // The star: settings.json's favourites change, and no preset is picked.
    const std::string starred = "/presets/set0/Tunnel 13.milk";
    // Checked before the click, so that the path found in the file afterwards can have come from
    // the click alone.
    EXPECT_FALSE(settings_text().contains(QString::fromStdString(starred)));
    click(named(QString::fromStdString("milkdrop-star:" + starred)));
    EXPECT_TRUE(core::is_milkdrop_favorite(starred));
    EXPECT_TRUE(settings_text().contains(QString::fromStdString(starred)));
    // Still the three picks of the arrow keys: the click on the star does not go through to the
    // row below it.
    EXPECT_EQ(picked.size(), 3);
    // Looked up again, since the change of favourites may have replaced the row and its star.
    auto* star = named(QString::fromStdString("milkdrop-star:" + starred));
    ASSERT_TRUE(test::wait_until([&] { return star->property("favorite").toBool(); }));
    click(star);
    EXPECT_FALSE(core::is_milkdrop_favorite(starred));
    EXPECT_FALSE(settings_text().contains(QString::fromStdString(starred)));

    // Back to the grid: the matches flat, no breadcrumb.
    click(test::find_named(view_switch, "segment-1"));
    ASSERT_TRUE(browser.grid_mode());
    ASSERT_TRUE(
        test::wait_until([&] { return named("milkdrop-cell:/presets/set0/Tunnel 3.milk"); }));
    EXPECT_FALSE(named("milkdrop-crumbs")->isVisible());
    // The filter is still "tunnel", so a Wave preset has no tile even though its folder is the
    // first one.
    EXPECT_FALSE(named("milkdrop-cell:/presets/set0/Wave 0.milk"));
    // The host drops its view before the browser.
    root_.reset();
}

// A tile's thumbnail fills its box to the rounded corners and no further;
// the active tile's 1 px accent frame lies over the picture, on every edge.
TEST_F(PresetBrowserView, ThumbnailsHaveRoundedCornersAndTheActiveOneItsAccentFrame) {
    QTemporaryDir dir;
    const QString thumb = dir.filePath("red.png");
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(thumb, "PNG"));
    auto source = std::make_shared<ScriptedSource>();
    std::vector<std::string> presets;
    // Three tiles share one picture and one line, with the active one between two others, so each
    // test of the frame has its counterpart without a frame in the same shot.
    for (int p = 0; p < 3; ++p) {
        presets.push_back("/presets/one/Red " + std::to_string(p) + ".milk");
        source->states[presets.back()] = {ThumbnailState::Kind::Ready, thumb.toStdString(), {}};
    }
    PresetBrowser browser;
    browser.set_thumbnail_service(source);
    browser.set_presets(presets);
    // Set before the view exists; it also opens the folder, so the tiles are there without a
    // click.
    browser.set_active_preset(presets[1]);
    auto* window = show(browser);
    ASSERT_TRUE(window);
    // Scaling and smoothing shift colours a little, so both tests allow a margin: here by limits
    // for each channel, in near by a sum of the three differences below 60.
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               60;
    };
    const struct {
        int preset;
        bool active;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    // All three pictures must be ready before the single shot below; a tile still empty would look
    // like one whose edge is not covered.
    for (const auto& c : cases) {
        const QString id = QString::fromStdString("milkdrop-cell:" + presets[c.preset]);
        ASSERT_TRUE(test::wait_until([&] { return named(id) != nullptr; })) << c.preset;
        QQuickItem* picture = test::find_named(named(id), "milkdrop-thumb-image");
        ASSERT_TRUE(picture) << c.preset;
        ASSERT_TRUE(test::wait_until([&] { return picture->property("ready").toBool(); }))
            << c.preset;
    }
    const QImage shot = test::grab_window(window);
    for (const auto& c : cases) {
        QQuickItem* tile = named(QString::fromStdString("milkdrop-cell:" + presets[c.preset]));
        // The image's parent is the box that it has to fill, so the sample points come from the
        // box and not from the image.
        QQuickItem* box = test::find_named(tile, "milkdrop-thumb-image")->parentItem();
        const QRect at = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).toRect();
        const QColor accent = panel_kit::theme_of(box)->accent();
        // The outermost corner pixel lies outside the rounding, so the red picture must not show
        // there.
        const QColor corner = shot.pixelColor(at.topLeft());
        EXPECT_FALSE(red(corner)) << c.preset << ": the corner is cut off, "
                                  << corner.name().toStdString();
        EXPECT_TRUE(red(shot.pixelColor(at.center()))) << c.preset;
        // The middle of each side, far from the corners. In whole pixels a QRect's right() and
        // bottom() are the last column and row inside it, so these points lie on the box's own
        // edge.
        const QPoint edges[] = {{at.center().x(), at.top()},
                                {at.left(), at.center().y()},
                                {at.right(), at.center().y()},
                                {at.center().x(), at.bottom()}};
        for (const QPoint& p : edges) {
            const QColor seen = shot.pixelColor(p);
            // On the active tile the frame covers the picture's outermost pixel; on the others the
            // picture itself must reach it, without a border or gap.
            if (c.active)
                EXPECT_TRUE(near(seen, accent))
                    << c.preset << " at " << p.x() << "," << p.y() << ": "
                    << seen.name().toStdString() << " for " << accent.name().toStdString();
            else
                EXPECT_TRUE(red(seen)) << c.preset << " at " << p.x() << "," << p.y() << ": "
                                       << seen.name().toStdString();
        }
    }
    root_.reset();
}

// The picker hands the browser its presets and the preset showing before
// any view exists: the view that comes up later still opens on that preset,
// laid out with the columns it measures, in the middle of the list.
TEST_F(PresetBrowserView, OpensOnThePresetShowingBeforeItWasDrawn) {
    std::vector<std::string> one_folder;
    // Numbers from 1000 up all have four digits, so order by text and order by number agree, and
    // Wave 1100 is entry 100.
    for (int p = 0; p < 200; ++p)
        one_folder.push_back("/presets/big/Wave " + std::to_string(1000 + p) + ".milk");
    const std::string showing = "/presets/big/Wave 1100.milk";
    PresetBrowser browser;
    browser.set_presets(one_folder);
    browser.set_active_preset(showing);
    // Making the preset active already opens its folder and selects it, with no view to measure
    // anything. What stays open is the scroll, which depends on the column count.
    ASSERT_EQ(browser.shown_folder(), std::optional<std::string>("/presets/big"));
    ASSERT_EQ(browser.selection(), 100u);

    ASSERT_TRUE(show(browser));
    auto* list = qobject_cast<QQuickItem*>(named("milkdrop-browser-rows"));
    ASSERT_TRUE(list);
    const QString id = QString::fromStdString("milkdrop-cell:" + showing);
    ASSERT_TRUE(test::wait_until([&] { return named(id) != nullptr; }))
        << "the active preset's tile was never made: the list stayed at its top";
    auto* tile = named(id);
    // In the list's own coordinates 0 is the top of the viewport, so a tile between 0 and the
    // list's height is in full view. Its top above the middle and its bottom below it mean the
    // line crosses the centre.
    const QRectF in_list = tile->mapRectToItem(list, QRectF(0, 0, tile->width(), tile->height()));
    EXPECT_GE(in_list.top(), 0.0);
    EXPECT_LE(in_list.bottom(), list->height());
    const double middle = list->height() / 2;
    EXPECT_LT(in_list.top(), middle) << "its line sits about the middle";
    EXPECT_GT(in_list.bottom(), middle);
    EXPECT_GT(browser.geometry().columns, 1u) << "laid out with the measured width";
    // The new column count changes the line a tile is on but not its index, so the selection
    // stands.
    EXPECT_EQ(browser.selection(), 100u);
    root_.reset();
}

// With the keyboard alone: Tab from the filter reaches both switches and the
// crumbs that lead somewhere, and Space or Enter acts on each.
TEST_F(PresetBrowserView, TheSwitchesAndCrumbsAreReachedAndWorkedByKeys) {
    PresetBrowser browser;
    browser.set_presets(generated());
    auto* window = show(browser);
    ASSERT_TRUE(window);
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-cell-folder:/presets"); }));
    browser.open_folder("/presets/set0");
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-crumb-2"); }));
    auto* filter = named("milkdrop-filter");
    ASSERT_TRUE(filter);
    filter->forceActiveFocus();
    // The focus may sit on an inner item without a name, so this climbs to the nearest ancestor
    // that has one. It gives an empty text when nothing has the focus.
    const auto focused = [&] {
        auto* item = window->activeFocusItem();
        while (item && item->objectName().isEmpty()) item = item->parentItem();
        return item ? item->objectName() : QString();
    };
    QStringList order;
    // Collects the stops in order, but the checks ask only whether a name is among them, so a new
    // control between two others does not break the test.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        order << focused();
    }
    const QString seen = order.join(" ");
    for (const char* id : {"milkdrop-browser-favorites", "milkdrop-browser-nested",
                           "milkdrop-crumb-0", "milkdrop-crumb-1"})
        EXPECT_TRUE(order.contains(id)) << id << " not a tab stop: " << seen.toStdString();
    EXPECT_FALSE(order.contains("milkdrop-crumb-2")) << "the last crumb is plain text";
    // The focus ring shows on a switch reached by Tab.
    auto* favourites = named("milkdrop-browser-favorites");
    // The reason matters: it marks the focus as coming from the keyboard, which is the case the
    // ring is for.
    favourites->forceActiveFocus(Qt::TabFocusReason);
    window->grabWindow();
    auto* ring = test::find_named(favourites, "focus-ring");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isVisible());

    // Each switch is worked twice, so it ends as it began. The folder view needs nested on again
    // before the crumbs are tried.
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(browser.favorites_only());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(browser.favorites_only());
    named("milkdrop-browser-nested")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(browser.nested());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(browser.nested());

    browser.open_folder("/presets/set0");
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-crumb-2"); }));
    named("milkdrop-crumb-0")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(browser.shown_folder(), std::nullopt) << "Presets opens the top level";
    // Going to the top level ends the path the crumbs showed, so the focus must move on; on the
    // filter, the arrow keys still work the list.
    EXPECT_TRUE(filter->hasActiveFocus()) << "the keys go on from the filter";
    root_.reset();
}

// The first crumb and the count line turn to a language chosen while the
// browser is open, with nothing else changed.
TEST_F(PresetBrowserView, TheCrumbAndCountFollowALanguageSwitch) {
    PresetBrowser browser;
    browser.set_presets(generated());
    ASSERT_TRUE(show(browser));
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-crumb-0"); }));
    // The crumb's text sits in a child without a name, found by its having a "text" property.
    // Without such a child the result is empty and the comparison fails.
    const auto crumb = [&] {
        QQuickItem* text = nullptr;
        for (auto* child : named("milkdrop-crumb-0")->childItems())
            if (child->property("text").isValid()) text = child;
        return text ? text->property("text").toString().toStdString() : std::string();
    };
    EXPECT_EQ(crumb(), "Presets");
    EXPECT_EQ(text_of("milkdrop-preset-count"), "400 of 400 presets");
    // Taken after the view has settled, so any later rebuild would come from the change of
    // language.
    const auto rebuilds = browser.rebuilds();
    for (const char* code : {"fr", "en-CA"}) {
        SCOPED_TRACE(code);
        i18n::select_locale(std::string(code));
        // Selecting the locale changes the catalogue, and this call makes the QML side read its
        // texts again; the checks need both steps. The loop ends on en-CA, the locale it started
        // from.
        panel_kit::I18n::follow_language();
        EXPECT_EQ(crumb(), i18n::tr("milkdrop-presets"));
        // The numbers go in as ready text, so the expected line has bare digits, as the browser's
        // own has.
        EXPECT_EQ(text_of("milkdrop-preset-count").toStdString(),
                  i18n::tr("milkdrop-preset-count", {{"count", "400"}, {"total", "400"}}));
    }
    EXPECT_EQ(browser.rebuilds(), rebuilds) << "texts only: the rows stand";
    root_.reset();
}

// The grid's lines follow one another at the line height of its geometry,
// the tile's own height, with no gap of their own between them.
TEST_F(PresetBrowserView, GridLinesFollowOneAnotherAtTheRowHeight) {
    PresetBrowser browser;
    browser.set_presets(generated());
    ASSERT_TRUE(show(browser));
    browser.open_folder("/presets/set0");
    // The casts give both variables their pointer type from the start, and the wait below fills
    // them in each time it looks.
    auto* first = static_cast<QQuickItem*>(nullptr);
    auto* below = static_cast<QQuickItem*>(nullptr);
    ASSERT_TRUE(test::wait_until([&] {
        first = named("milkdrop-cell:/presets/set0/Wave 0.milk");
        // Read again at each try, since the count changes once the view has measured its width.
        // The tile below the first is the one numbered like the column count: with 5 columns, Wave
        // 5 starts the second line.
        const std::size_t columns = browser.geometry().columns;
        below = named(QString::fromStdString("milkdrop-cell:/presets/set0/Wave " +
                                             std::to_string(columns) + ".milk"));
        return first && below && columns > 1;
    }));
    const GridGeometry g = browser.geometry();
    // 5 * 144 - 8 = 712 px are enough for five tiles, so the window's 720 px leave a little room
    // to spare.
    EXPECT_EQ(g.columns, 5u) << "720 px wide";
    EXPECT_DOUBLE_EQ(first->height(), g.row_height);
    // Measured from top edge to top edge, so spacing added by the list would show up here even
    // with tiles of the right height. Equal left edges confirm that the two share a column.
    const double pitch = below->mapToScene({0, 0}).y() - first->mapToScene({0, 0}).y();
    EXPECT_DOUBLE_EQ(pitch, g.row_height);
    EXPECT_DOUBLE_EQ(below->mapToScene({0, 0}).x(), first->mapToScene({0, 0}).x());
    root_.reset();
}

// Switching between the list and the grid finds the preset showing in the
// new view: its row or tile in view, about the middle, and selected.
TEST_F(PresetBrowserView, SwitchingViewsFindsThePresetShowing) {
    std::vector<std::string> one_folder;
    for (int p = 0; p < 300; ++p)
        one_folder.push_back("/presets/big/Wave " + std::to_string(1000 + p) + ".milk");
    const std::string showing = "/presets/big/Wave 1200.milk";
    PresetBrowser browser;
    browser.set_presets(one_folder);
    ASSERT_TRUE(show(browser));
    auto* list = qobject_cast<QQuickItem*>(named("milkdrop-browser-rows"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(test::wait_until([&] { return named("milkdrop-cell-folder:/presets/big"); }));
    browser.set_active_preset(showing);
    auto* view_switch = named("milkdrop-view-switch");
    ASSERT_TRUE(view_switch);
    struct Step {
        int segment;
        QString id;
    };
    const QString row = QString::fromStdString("milkdrop-preset:" + showing);
    const QString tile = QString::fromStdString("milkdrop-cell:" + showing);
    // The list is visited twice, since the second time its rows come back after a grid that had
    // scrolled.
    for (const Step& step : {Step{0, row}, Step{1, tile}, Step{0, row}}) {
        SCOPED_TRACE(step.id.toStdString());
        // To the list from the grid's top; to the grid from deep in the list,
        // where a tree row sits far below any grid line.
        if (step.segment == 0) list->setProperty("contentY", 0);
        click(test::find_named(view_switch, "segment-" + QString::number(step.segment)));
        ASSERT_EQ(browser.grid_mode(), step.segment == 1);
        // Laid out in frames: the delegates swap, then the list settles.
        for (int frame = 0; frame < 4; ++frame) list->window()->grabWindow();
        auto* item = named(step.id);
        EXPECT_TRUE(item) << "never made: the list stayed at contentY "
                          << list->property("contentY").toDouble();
        // The checks below use the item, so the loop ends here after the expectation has reported
        // it.
        if (!item) break;
        const QRectF in_list =
            item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
        EXPECT_GE(in_list.top(), 0.0);
        EXPECT_LE(in_list.bottom(), list->height());
        EXPECT_LT(in_list.top(), list->height() / 2) << "about the middle";
        EXPECT_GT(in_list.bottom(), list->height() / 2);
        // Two empty optionals compare equal, so the index has to exist for the next comparison to
        // mean anything.
        EXPECT_TRUE(browser.active_item_index());
        EXPECT_EQ(browser.selection(), browser.active_item_index());
    }
    root_.reset();
}

// Picked in the list, a preset of a small folder of another pack is still in
// full view when the grid opens that folder, whose crumbs shorten the list.
TEST_F(PresetBrowserView, SwitchingToTheGridKeepsATileOfAnotherFolderInView) {
    std::vector<std::string> paths;
    // The three packs hold the same 25 names, Preset 30 to Preset 54, so a tile found by name
    // alone could belong to the wrong folder; the full path in its id settles which one it is.
    for (const char* pack : {"Alpha Pack", "Beta Pack", "Gamma Pack"})
        for (int p = 0; p < 25; ++p)
            paths.push_back(std::string("/presets/") + pack + "/Preset " + std::to_string(30 + p) +
                            ".milk");
    PresetBrowser browser;
    browser.set_presets(paths);
    ASSERT_TRUE(show(browser));
    auto* list = qobject_cast<QQuickItem*>(named("milkdrop-browser-rows"));
    auto* view_switch = named("milkdrop-view-switch");
    ASSERT_TRUE(list && view_switch);
    // Each grab renders one frame. Several are needed because a switch works in stages: the items
    // change, the crumbs take their height from the list, and the list then places itself anew.
    const auto settle = [&] {
        for (int frame = 0; frame < 4; ++frame) list->window()->grabWindow();
    };
    click(test::find_named(view_switch, "segment-0"));
    settle();
    // Preset 40 sits on a line in view at the grid's top; Preset 52 on the
    // folder's last line, which the top leaves partly below the edge.
    for (const char* name : {"Preset 40", "Preset 52"}) {
        SCOPED_TRACE(name);
        const std::string showing = std::string("/presets/Beta Pack/") + name + ".milk";
        // The switch itself reveals the preset showing.
        browser.set_active_preset(showing);
        settle();
        // Far down the list, as where the preset was picked.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        settle();
        // The switch must start from the list, both in the first round and after the click that
        // ends each round.
        ASSERT_FALSE(browser.grid_mode());
        click(test::find_named(view_switch, "segment-1"));
        settle();
        auto* tile = named(QString::fromStdString("milkdrop-cell:" + showing));
        ASSERT_TRUE(tile);
        const QRectF in_list =
            tile->mapRectToItem(list, QRectF(0, 0, tile->width(), tile->height()));
        // The whole tile has to lie between the list's edges as they are now, with the crumbs
        // shown; a scroll worked out for the taller list would leave the last line cut off at the
        // bottom.
        EXPECT_GE(in_list.top(), 0.0);
        EXPECT_LE(in_list.bottom(), list->height());
        EXPECT_EQ(browser.selection(), browser.active_item_index());
        click(test::find_named(view_switch, "segment-0"));
        settle();
    }
    root_.reset();
}

}  // namespace
}  // namespace zyv::panel_api::preset_browser
