// The library, filter and search views on the offscreen platform, found by
// objectName: header lines and track rows from the pool, a click selecting
// a row, a facet value picked, and typing into the search box.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <map>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/listens/history_writes.h"
#include "panel_api/actions/panel_actions.h"
#include "panel_api/library_rig.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/test_panel.h"
#include "panel_api/track_ui/track_drag.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panels/filter/filter_panel.h"
#include "panels/library/library_kinds.h"
#include "panels/library/library_panel.h"
#include "panels/library/settings_page.h"
#include "panels/panels.h"
#include "panels/search/search_panel.h"
#include "playback/audio_fixtures.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

using panel_api::testing::wait_for;

class Views : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        LibraryRig::SetUp();
        if (with_tracks) add_tracks();
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
    }
    virtual void add_tracks() {
        add({.path = "/m/1.flac",
             .title = "Morning",
             .artist = "Ann",
             .album_artist = "Ann",
             .album = "Blue",
             .track_no = 1});
        add({.path = "/m/2.flac",
             .title = "Noon",
             .artist = "Bob",
             .album_artist = "Bob",
             .album = "Green",
             .track_no = 1});
    }

    std::unique_ptr<QObject> show(const char* view, QObject* panel, int width = 900,
                                  int height = 400) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: )" + QByteArray::number(width) +
                                     R"(; height: )" + QByteArray::number(height) + R"(
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/)") +
                              view + R"(.qml", {panel: win.thePanel})
                }
            }
        )",
                          QUrl("qrc:/zyv-test/Views.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }

    bool with_tracks = true;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(Views, TheTableDrawsItsRowsAndTakesClicks) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "row-0") != nullptr; }));
    EXPECT_NE(test::find_named(root.get(), "header-title"), nullptr);
    EXPECT_NE(test::find_named(root.get(), "fold-0"), nullptr) << "the chevron of a group";
    // Both lines of a header and a track row show the pointing hand.
    for (int entry : {0, 1, 2}) {
        auto* area = test::find_named(root.get(), QString("row-area-%1").arg(entry));
        ASSERT_NE(area, nullptr) << entry;
        EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor) << entry;
    }
    auto* row = test::find_named(root.get(), "row-2");
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      row->mapToScene(QPointF(100, row->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return panel.nav().cursor() == 2u; }));
    EXPECT_EQ(selection.ids().size(), 1u);
    // The fold control collapses the group.
    auto* fold = test::find_named(root.get(), "fold-0");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      fold->mapToScene(QPointF(12, fold->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return panel.table().entries().size() == 5; }));
    EXPECT_TRUE(test::grab_window(window).width() > 0);
}

// A right press on the space under the last row leaves the selection as it
// is and opens the panel's menu alone, with no track entries.
TEST_F(Views, ARightPressUnderTheLastRowOpensThePanelsMenuAlone) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "row-2") != nullptr; }));
    auto* row = test::find_named(root.get(), "row-2");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      row->mapToScene(QPointF(100, row->height() / 2)).toPoint());
    ASSERT_TRUE(wait_for([&] { return panel.nav().cursor() == 2u; }));
    const auto selected = selection.ids();
    ASSERT_EQ(selected.size(), 1u);

    auto* body = test::find_named(root.get(), "library-body");
    ASSERT_TRUE(body);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
                      body->mapToScene(QPointF(100, body->height() - 10)).toPoint());
    auto* slot = test::find_named<QObject>(root.get(), "library-row-menu");
    ASSERT_TRUE(slot);
    ASSERT_TRUE(wait_for([&] { return slot->property("opened").toBool(); }));
    auto* menu = qobject_cast<panel_api::MenuModel*>(slot->property("model").value<QObject*>());
    ASSERT_TRUE(menu);
    EXPECT_NE(menu->rowOf("library-jump-to-playing"), -1) << "the panel's own entries";
    EXPECT_EQ(menu->rowOf("library-play"), -1) << "no track entries";
    EXPECT_EQ(menu->rowOf("panel-add-to-queue"), -1);
    EXPECT_EQ(selection.ids(), selected);
    EXPECT_EQ(panel.nav().cursor(), std::optional<std::size_t>(2));
}

// As in the filter, the table's phrase ends when the view loses the
// keyboard focus: a letter typed on the way back starts a new phrase.
TEST_F(Views, TheTablesPhraseEndsWhenItLosesTheFocus) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "library-view");
    ASSERT_TRUE(view);
    QQuickItem elsewhere(window->contentItem());
    elsewhere.setFlag(QQuickItem::ItemIsFocusScope);
    view->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_N);
    ASSERT_EQ(panel.nav().type_ahead().typed, "n");
    elsewhere.forceActiveFocus();
    EXPECT_TRUE(panel.nav().type_ahead().typed.empty());
    EXPECT_FALSE(panel.nav().type_ahead().last_key);
    view->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_O);
    EXPECT_EQ(panel.nav().type_ahead().typed, "o");
}

// A press of any button anywhere over the panel, not only on a row (the
// column header, the space under the rows), ends the phrase; what lies
// under the pointer still takes the press (a right press there opens the
// panel's menu).
TEST_F(Views, APressAnywhereOverThePanelEndsThePhrase) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "library-view");
    ASSERT_TRUE(view);
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "row-2") != nullptr; }));
    struct Case {
        const char* where;
        const char* item;
        bool from_bottom;
        Qt::MouseButton button;
    };
    const Case cases[] = {
        {"the column header", "library-header", false, Qt::LeftButton},
        {"the space under the rows", "library-body", true, Qt::LeftButton},
        {"the space under the rows, middle button", "library-body", true, Qt::MiddleButton},
        {"the space under the rows, right button", "library-body", true, Qt::RightButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        view->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_N);
        ASSERT_EQ(panel.nav().type_ahead().typed, "n");
        auto* item = test::find_named(root.get(), c.item);
        ASSERT_TRUE(item);
        const QPointF at(40, c.from_bottom ? item->height() - 10 : item->height() / 2);
        QTest::mouseClick(window, c.button, Qt::NoModifier, item->mapToScene(at).toPoint());
        EXPECT_TRUE(panel.nav().type_ahead().typed.empty());
        EXPECT_FALSE(panel.nav().type_ahead().last_key);
    }
    auto* slot = test::find_named<QObject>(root.get(), "library-row-menu");
    ASSERT_TRUE(slot);
    EXPECT_TRUE(wait_for([&] { return slot->property("opened").toBool(); })) << "the panel's menu";
}

// The panel's font sets its rows too, though they read the view's Theme
// rather than one of their own: the header lines and every cell; its font
// scale reaches the row heights the panel works out.
TEST_F(Views, ThePanelsFontSetsItsRowsAndHeaderLines) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 900; height: 400
            property var thePanel
            PanelScope {
                anchors.fill: parent
                fontFamily: "DejaVu Serif"
                fontScale: 1.5
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml",
                                                     {panel: win.thePanel})
                }
            }
        })",
                      QUrl("qrc:/zyv-test/FontViews.qml"));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"thePanel", QVariant::fromValue<QObject*>(&panel)}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "row-2") != nullptr; }));
    const std::function<void(QQuickItem*, QStringList&)> walk = [&](QQuickItem* item,
                                                                    QStringList& out) {
        if (item->inherits("QQuickText") && item->isVisible() &&
            !item->property("text").toString().isEmpty())
            out << item->property("font").value<QFont>().family();
        for (auto* child : item->childItems()) walk(child, out);
    };
    const auto families = [&](const char* row) {
        QStringList out;
        walk(qobject_cast<QQuickItem*>(test::find_named(root.get(), row)), out);
        return out;
    };
    for (const char* row : {"row-0", "row-2"}) {
        const QStringList seen = families(row);
        ASSERT_FALSE(seen.isEmpty()) << row;
        for (const QString& family : seen) EXPECT_EQ(family, "DejaVu Serif") << row;
    }
    EXPECT_NEAR(panel.property("textScale").toDouble(), design::app_font_size() / 16.0 * 1.5, 1e-6);
}

TEST_F(Views, TheSearchBoxLeavesTheBandForTheTabBarOfASharedGroup) {
    library::columns::LibraryConfig config;
    config.search = true;
    auto panel =
        std::make_shared<library::LibraryPanel>(*dock::find_panel_kind("library"), context, config);
    auto root = show("LibraryView", panel.get());
    ASSERT_TRUE(root);
    auto* band = test::find_named(root.get(), "library-band");
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());

    // A caption stands 8 px after the box, which takes the rest of the band.
    auto* band_box = test::find_named(band, "library-search-box");
    auto* caption = test::find_named(band, "library-caption");
    ASSERT_TRUE(band_box && caption);
    EXPECT_EQ(band_box->width(), band->width() - 16);
    ASSERT_TRUE(wait_for([&] { return panel->table().entries().size() > 1; }));
    std::optional<std::size_t> row;
    for (std::size_t i = 0; i < panel->table().entries().size() && !row; ++i)
        if (panel->table().entry_track(i)) row = i;
    ASSERT_TRUE(row);
    panel->activateRow(int(*row));  // the context has no player
    ASSERT_EQ(caption->property("text").toString(), "library: no player");
    ASSERT_TRUE(wait_for([&] { return band_box->width() < band->width() - 16; }));
    EXPECT_GT(caption->width(), 0);
    EXPECT_EQ(band_box->x(), 8);
    EXPECT_EQ(band_box->x() + band_box->width() + 8, caption->x());
    EXPECT_EQ(caption->x() + caption->width() + 8, band->width());

    auto group = std::make_shared<panel_api::testing::TestTabHost>();
    group->add_panel(panel, true);
    group->panels.push_back(std::make_shared<panel_api::testing::TestPanel>(context));
    panel->on_added_to(group);  // the stand-in group announces no change
    ASSERT_TRUE(wait_for([&] { return !band->isVisible(); }));

    // What the tab bar draws after the tab: the same search text, 180 px.
    query.set_text("morn");
    ASSERT_EQ(panel->title_suffix_source().toString().toStdString(),
              "qrc:/qt/qml/Zyv/Panels/qml/LibraryTabBar.qml");
    auto bar = show("LibraryTabBar", panel.get());
    ASSERT_TRUE(bar);
    auto* box = test::find_named(bar.get(), "library-tab-search-box");
    auto* input = test::find_named(bar.get(), "library-tab-search");
    ASSERT_TRUE(box && input);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->width(), 180.0);
    EXPECT_EQ(input->property("text").toString(), "morn");
    // The shared search box, framed, that names itself while it is empty.
    auto* frame = test::find_named(box, "search-frame");
    ASSERT_TRUE(frame && frame->isVisible());
    EXPECT_EQ(frame->property("border").value<QObject*>()->property("width").toInt(), 1);
    auto* placeholder = test::find_named(box, "search-placeholder");
    ASSERT_TRUE(placeholder);
    EXPECT_FALSE(placeholder->isVisible());
    query.set_text("");
    ASSERT_TRUE(wait_for([&] { return placeholder->isVisible(); }));
    EXPECT_EQ(placeholder->property("text").toString().toStdString(), i18n::tr("query-search"));
    // Its keys are the shared box's: Escape empties a box that holds text,
    // and with it the query the panel follows.
    query.set_text("noon");
    ASSERT_TRUE(wait_for([&] { return input->property("text").toString() == "noon"; }));
    input->forceActiveFocus();
    QTest::keyClick(qobject_cast<QQuickWindow*>(bar.get()), Qt::Key_Escape);
    EXPECT_TRUE(wait_for([&] { return query.text().empty(); })) << query.text();
    EXPECT_TRUE(input->property("text").toString().isEmpty());
    panel->set_search_shown(false);
    ASSERT_TRUE(wait_for([&] { return !box->isVisible(); }));
}

// A head's label, the text item under its header cell.
QQuickItem* head_label(QQuickItem* head) {
    for (auto* child : head->findChildren<QQuickItem*>())
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            return child;
    return nullptr;
}

// In a language with longer words the default columns, fitted to a narrow
// panel, keep every head's label whole ("アーティスト", not "アー…") and
// still end with Rating inside the panel: the title gives the room.
TEST_F(Views, FittedDefaultColumnsKeepTheirHeadsWholeInJapanese) {
    i18n::select_locale(std::string("ja"));
    struct Restore {
        ~Restore() { i18n::select_locale(std::string("en-CA")); }
    } restore;
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    for (int width : {560, 640}) {
        SCOPED_TRACE(width);
        auto root = show("LibraryView", &panel, width);
        ASSERT_TRUE(root);
        ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "header-rating"); }));
        for (const char* key : {"title", "artist", "album"}) {
            SCOPED_TRACE(key);
            QQuickItem* text = nullptr;
            ASSERT_TRUE(wait_for([&] {
                auto* head = test::find_named(root.get(), QString("header-") + key);
                return head && (text = head_label(head)) && text->width() > 0;
            }));
            EXPECT_FALSE(text->property("truncated").toBool())
                << text->property("text").toString().toStdString() << " in " << text->width();
        }
        auto* rating = test::find_named(root.get(), "header-rating");
        EXPECT_LE(rating->x() + rating->width(), width + 0.5) << "Rating shows without scrolling";
    }
}

TEST_F(Views, AHeaderLinesArtPieceDrawsASquareBeforeItsText) {
    library::columns::LibraryConfig config;
    config.headers = library::columns::Headers::compact;
    using P = library::columns::HeadPiece;
    config.header_compact = {P::art, P::artist, P::spacer, P::year};
    config.art_rounding = 7;
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    QQuickItem* row = nullptr;
    ASSERT_TRUE(wait_for([&] { return (row = test::find_named(root.get(), "head-row-0")); }));
    auto* art = test::find_named(row, "head-art-0");
    auto* text = test::find_named(row, "head-text-1");
    ASSERT_TRUE(art && text);
    EXPECT_TRUE(art->isVisible());
    EXPECT_DOUBLE_EQ(art->width(), panel.looks().head_height * panel.text_scale() - 8);
    EXPECT_GE(text->mapToItem(row, {0, 0}).x(), art->mapToItem(row, {art->width(), 0}).x())
        << "the name follows the art";
    // Rounded as the panel's art is, and without a cover the note in it.
    EXPECT_DOUBLE_EQ(art->property("radius").toDouble(), 7);
    auto* note = test::find_named(art, "head-art-placeholder");
    ASSERT_NE(note, nullptr) << "a missing cover shows the placeholder";
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->property("path").toString(), "icons/music.svg");
    EXPECT_DOUBLE_EQ(note->property("size").toDouble(), 12);
}

TEST_F(Views, TheTrackAboutToPlayShowsASpinnerBeforeItsTitle) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    // The spinners running, over the whole item tree.
    auto spinners = [&] {
        int shown = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "title-spinner" && item->property("active").toBool()) ++shown;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) return -1;
        walk(window->contentItem());
        return shown;
    };
    EXPECT_EQ(spinners(), 0);
    auto& table = const_cast<library::TrackTable&>(panel.table());
    table.set_playing_tracks(std::nullopt, catalogue->projection()->ids[0]);
    ASSERT_TRUE(table.pending_row);
    panel.refresh();
    ASSERT_TRUE(wait_for([&] { return spinners() == 1; }));
    table.set_playing_tracks(catalogue->projection()->ids[0], std::nullopt);
    panel.refresh();
    EXPECT_TRUE(wait_for([&] { return spinners() == 0; })) << "playing: the spinner goes";
}

// The centre of `item` in window coordinates.
QPoint centre_of(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The tab bar loads its search box first and is handed the active panel
// afterwards, and again for each tab made active: the box shows that
// panel's text at once, the shared query's for a panel that follows it.
TEST_F(Views, ATabBarSearchBoxShowsTheTextOfThePanelItIsHandedLater) {
    query.set_text("nova");
    library::columns::LibraryConfig shared_config;
    shared_config.search = true;
    library::columns::LibraryConfig own_config = shared_config;
    own_config.query_source = library::columns::QuerySource::local;
    own_config.query = "dawn";
    auto follows = std::make_shared<library::LibraryPanel>(*dock::find_panel_kind("library"),
                                                           context, shared_config);
    auto own = std::make_shared<library::LibraryPanel>(*dock::find_panel_kind("library"), context,
                                                       own_config);
    auto group = std::make_shared<panel_api::testing::TestTabHost>();
    group->add_panel(follows, true);
    group->add_panel(own, false);
    follows->on_added_to(group);
    own->on_added_to(group);

    engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        Window {
            id: win
            width: 400; height: 40
            property var active
            Loader {
                objectName: "suffix"
                source: "qrc:/qt/qml/Zyv/Panels/qml/LibraryTabBar.qml"
                onLoaded: item.panel = Qt.binding(() => win.active)
            }
        }
    )",
                      QUrl("qrc:/zyv-test/LateTabBar.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* input = test::find_named(root.get(), "library-tab-search");
    ASSERT_NE(input, nullptr);
    struct Step {
        library::LibraryPanel* panel;
        const char* text;
    };
    for (const Step& step :
         {Step{follows.get(), "nova"}, Step{own.get(), "dawn"}, Step{follows.get(), "nova"}}) {
        root->setProperty("active", QVariant::fromValue(static_cast<QObject*>(step.panel)));
        EXPECT_EQ(input->property("text").toString(), step.text);
    }
}

// Escape in the empty search box gives the keys to the table, which the
// next Down then moves in.
TEST_F(Views, EscapeInTheEmptySearchBoxHandsTheKeysToTheTable) {
    library::columns::LibraryConfig config;
    config.search = true;
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return panel.table().entries().size() > 1; }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "library-view");
    auto* input = test::find_named(root.get(), "library-search");
    ASSERT_TRUE(view && input);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(input));
    ASSERT_TRUE(input->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(view->hasActiveFocus());
    ASSERT_TRUE(panel.nav().selection().empty());
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(panel.nav().cursor(), std::optional<std::size_t>(0)) << "the first header";
    EXPECT_EQ(panel.nav().selection().size(), 1u) << "its track";
}

// The tracks of the table's entries, in row order.
std::vector<std::size_t> track_entries(const library::LibraryPanel& panel) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < panel.table().entries().size(); ++i)
        if (panel.table().entry_track(i)) out.push_back(i);
    return out;
}

// A press on one row of a selection of several keeps them all for the drag,
// in row order under the pressed row's title; released without a drag, the
// press selects that row alone, as a click does.
TEST_F(Views, APressOnARowOfASelectionOfSeveralDragsThemAll) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return track_entries(panel).size() == 2; }));
    const auto tracks = track_entries(panel);
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto row_point = [&](std::size_t entry) {
        auto* row = test::find_named(root.get(), QString("row-%1").arg(entry));
        EXPECT_NE(row, nullptr) << entry;
        return row ? row->mapToScene(QPointF(100, row->height() / 2)).toPoint() : QPoint();
    };
    const QPoint first = row_point(tracks[0]), second = row_point(tracks[1]);
    // Apart in time, so that no two presses make a double click.
    const int apart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, first, apart);
    QTest::mouseClick(window, Qt::LeftButton, Qt::ControlModifier, second, apart);
    ASSERT_EQ(panel.nav().selection(), (std::set<std::size_t>{tracks[0], tracks[1]}));

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, second, apart);
    EXPECT_EQ(panel.nav().selection().size(), 2u) << "kept while pressed";
    auto* proxy = test::find_named(root.get(), QString("row-drag-%1").arg(tracks[1]));
    ASSERT_NE(proxy, nullptr);
    const auto payload = proxy->property("payload").toMap();
    const auto drag = panel_api::decode_track_drag(
        payload.value(QString::fromLatin1(panel_api::track_drag_mime)).toString().toStdString());
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->label, "Noon");
    ASSERT_TRUE(drag->track_ids);
    const auto& t = panel.table();
    EXPECT_EQ(*drag->track_ids, (std::vector<zyv::library::TrackId>{*t.entry_track(tracks[0]),
                                                                    *t.entry_track(tracks[1])}));
    EXPECT_EQ(drag->item_count(), 2u);

    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(panel.nav().selection(), std::set<std::size_t>{tracks[1]});
}

TEST_F(Views, AHeaderSeamDragFollowsThePointer) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_EQ(panel.table().columns[1].key, "title");
    const float before = panel.table().columns[1].width;
    QQuickItem* seam = nullptr;
    ASSERT_TRUE(
        wait_for([&] { return (seam = test::find_named(root.get(), "header-resize-title")); }));
    const QPoint start = centre_of(seam);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 5; ++step) QTest::mouseMove(window, start + QPoint(24 * step, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(120, 0));
    EXPECT_FLOAT_EQ(panel.table().columns[1].width, before + 120)
        << "the width follows the pointer over the whole drag";
    auto* artist = test::find_named(root.get(), "header-artist");
    ASSERT_NE(artist, nullptr);
    EXPECT_EQ(artist->x(), 44 + before + 120) << "the next column moved with it";
}

// Click to Sort: a sortable header cell cycles descending, ascending and
// unsorted, its icon showing the first two; an Alt-click leaves it alone.
TEST_F(Views, ClickToSortHeadersCycleWithTheirIcon) {
    library::columns::LibraryConfig config;
    config.sort_on_click = true;
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* cell = nullptr;
    ASSERT_TRUE(wait_for([&] { return (cell = test::find_named(root.get(), "header-title")); }));
    auto* icon = test::find_named(root.get(), "header-sort-title");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    using library::columns::SortMark;
    const QPoint at = centre_of(cell);
    const struct {
        Qt::KeyboardModifiers mods;
        std::optional<SortMark> mark;
        const char* icon;  // empty: none shown
    } steps[] = {
        {Qt::NoModifier, SortMark::descending, "sort-descending"},
        {Qt::AltModifier, SortMark::descending, "sort-descending"},
        {Qt::NoModifier, SortMark::ascending, "sort-ascending"},
        {Qt::NoModifier, SortMark::unsorted, ""},
    };
    for (const auto& step : steps) {
        QTest::mouseClick(window, Qt::LeftButton, step.mods, at);
        ASSERT_TRUE(wait_for([&] { return panel.table().columns[1].mark == step.mark; }))
            << "after a click with modifiers " << int(step.mods);
        if (*step.icon) {
            ASSERT_TRUE(wait_for([&] { return icon->isVisible(); }));
            EXPECT_TRUE(icon->property("path").toString().contains(step.icon));
        } else {
            EXPECT_TRUE(wait_for([&] { return !icon->isVisible(); }));
        }
    }
    // Its settings row switched off, a click on the cell sorts nothing and
    // the table's own sort control takes the place of the icon.
    const panel_api::SettingRow* row = nullptr;
    const auto sections = library::library_behavior_sections(panel, panel_kit::settings_search(""));
    for (const auto& section : sections)
        for (const auto& r : section.rows)
            if (r.id == "library-sort-on-click") row = &r;
    ASSERT_NE(row, nullptr);
    row->set(0);
    auto* control = test::find_named(root.get(), "header-sort-control-title");
    ASSERT_NE(control, nullptr);
    QTest::mouseMove(window, at + QPoint(1, 0));
    ASSERT_TRUE(wait_for([&] { return control->isVisible(); }));
    const auto builds = panel.builds_started();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(panel.table().columns[1].mark, SortMark::unsorted);
    EXPECT_EQ(panel.builds_started(), builds);
    EXPECT_FALSE(icon->isVisible());
}

// Without click-to-sort a column sorts through its sort control alone: a
// click elsewhere on the cell does nothing, the control cycles descending,
// ascending and unsorted with an icon for each, and columns that cannot sort
// have no control. An unsorted column shows it only under the pointer.
TEST_F(Views, WithoutClickToSortOnlyTheSortControlSorts) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_FALSE(panel.config().sort_on_click);
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* cell = nullptr;
    ASSERT_TRUE(wait_for([&] { return (cell = test::find_named(root.get(), "header-artist")); }));
    ASSERT_EQ(panel.table().columns[2].key, "artist");
    auto* control = test::find_named(root.get(), "header-sort-control-artist");
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isVisible()) << "unsorted, away from the pointer";
    const QPoint label = cell->mapToScene(QPointF(12, cell->height() / 2)).toPoint();
    QTest::mouseMove(window, label);
    EXPECT_TRUE(wait_for([&] { return control->isVisible(); }));
    using library::columns::SortMark;
    const auto builds = panel.builds_started();
    for (auto mods : {Qt::NoModifier, Qt::AltModifier}) {
        QTest::mouseClick(window, Qt::LeftButton, mods, label);
        EXPECT_EQ(panel.table().columns[2].mark, SortMark::unsorted) << int(mods);
    }
    EXPECT_EQ(panel.builds_started(), builds) << "a click on the label starts no sort";
    auto* glyph = control->childItems().value(0);
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(glyph->property("path").toString().contains("arrow-up-down"));
    const struct {
        SortMark mark;
        const char* icon;
        bool desc;
    } steps[] = {{SortMark::descending, "sort-descending", true},
                 {SortMark::ascending, "sort-ascending", false},
                 {SortMark::unsorted, "arrow-up-down", false}};
    QTest::mouseMove(window, centre_of(control));
    for (const auto& step : steps) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(control));
        ASSERT_EQ(panel.table().columns[2].mark, step.mark);
        EXPECT_TRUE(wait_for([&] {
            return glyph->property("path").toString().contains(step.icon);
        })) << step.icon;
        EXPECT_EQ(panel.state().sort_key.has_value(), step.mark != SortMark::unsorted);
        if (step.mark != SortMark::unsorted) {
            EXPECT_EQ(*panel.state().sort_key, "artist");
            EXPECT_EQ(panel.state().sort_desc, step.desc);
        }
    }
    // Sorted, the control stays with the pointer gone.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(control));
    ASSERT_EQ(panel.table().columns[2].mark, SortMark::descending);
    QTest::mouseMove(window, QPoint(5, window->height() - 5));
    EXPECT_TRUE(control->isVisible());
    // The favourite and cover columns cannot sort: no control on them.
    panel.toggle_library_column("cover");
    QQuickItem* cover = nullptr;
    ASSERT_TRUE(wait_for(
        [&] { return (cover = test::find_named(root.get(), "header-sort-control-cover")); }));
    EXPECT_FALSE(cover->isVisible());
}

// A header dragged onto another header's place moves its column there, and
// the dock is told (the new order is what the panel saves): a plain drag
// without click-to-sort, only an Alt-drag with it. No drag sorts.
TEST_F(Views, AHeaderDraggedOntoAnotherMovesItsColumn) {
    const struct {
        bool sort_on_click;
        Qt::KeyboardModifiers mods;
        bool moves;
    } cases[] = {
        {false, Qt::NoModifier, true},
        {false, Qt::AltModifier, true},
        {true, Qt::NoModifier, false},
        {true, Qt::AltModifier, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "click to sort " << c.sort_on_click << ", modifiers " << int(c.mods));
        library::columns::LibraryConfig config;
        config.sort_on_click = c.sort_on_click;
        library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
        ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
        auto root = show("LibraryView", &panel);
        ASSERT_TRUE(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "header-album"); }));
        auto keys = [&] {
            std::vector<std::string> out;
            for (const auto& col : panel.table().columns) out.push_back(col.key);
            return out;
        };
        const auto before = keys();
        ASSERT_EQ(before[1], "title");
        ASSERT_EQ(before[2], "artist");
        int changes = 0;
        QObject::connect(&panel, &library::LibraryPanel::changed, [&] { ++changes; });
        // Artist onto the title's place, then the title (now third) past the album.
        // The cells are found by name each time: a move relabels them in place.
        auto drag = [&](const char* from_name, const char* onto_name) {
            auto* from = test::find_named(root.get(), from_name);
            auto* onto = test::find_named(root.get(), onto_name);
            ASSERT_TRUE(from && onto) << from_name << " " << onto_name;
            const QPoint start = from->mapToScene(QPointF(12, from->height() / 2)).toPoint();
            const QPoint end = centre_of(onto);
            QTest::mousePress(window, Qt::LeftButton, c.mods, start);
            for (int step = 1; step <= 6; ++step)
                QTest::mouseMove(window, start + (end - start) * step / 6);
            QTest::mouseRelease(window, Qt::LeftButton, c.mods, end);
        };
        drag("header-artist", "header-title");
        auto after = before;
        if (c.moves) std::swap(after[1], after[2]);
        EXPECT_EQ(keys(), after);
        drag("header-title", "header-album");
        if (c.moves) std::swap(after[2], after[3]);
        EXPECT_EQ(keys(), after);
        std::vector<std::string> saved;
        for (const auto& spec : panel.state().column_layout) saved.push_back(spec.key);
        EXPECT_EQ(saved, after);
        EXPECT_EQ(changes > 0, c.moves) << "a move is a layout change the dock saves";
        for (const auto& col : panel.table().columns)
            EXPECT_NE(col.mark, library::columns::SortMark::descending) << col.key;
        EXPECT_FALSE(panel.state().sort_key) << "a drag sorts nothing";
        // The cells follow the columns: each named header stands at its column's place.
        double left = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            auto* cell = test::find_named(root.get(), QString::fromStdString("header-" + after[i]));
            ASSERT_NE(cell, nullptr) << after[i];
            EXPECT_DOUBLE_EQ(cell->x(), left) << after[i];
            left += panel.table().columns[i].width;
        }
    }
}

// The sorted column's header keeps its sort mark wherever a column move
// takes it, and no other header gains one: the rows stay sorted, and the
// header says by what.
TEST_F(Views, TheSortedHeaderKeepsItsMarkAfterAColumnMove) {
    using library::columns::SortMark;
    for (const bool sort_on_click : {false, true}) {
        SCOPED_TRACE(sort_on_click ? "click to sort" : "sort control");
        library::columns::LibraryConfig config;
        config.sort_on_click = sort_on_click;
        library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
        ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
        auto root = show("LibraryView", &panel);
        ASSERT_TRUE(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "header-title"); }));
        ASSERT_EQ(panel.table().columns[1].key, "title");
        panel.sortBy(1);
        ASSERT_EQ(panel.table().columns[1].mark, SortMark::descending);
        // The mark the sorted header shows: its icon with click-to-sort, else
        // its sort control, which stays shown away from the pointer.
        const auto mark_of = [&](const std::string& key) -> QQuickItem* {
            const QString name = QString::fromStdString(
                (sort_on_click ? "header-sort-" : "header-sort-control-") + key);
            return test::find_named(root.get(), name);
        };
        const auto shows_descending = [&](const std::string& key) {
            QQuickItem* mark = mark_of(key);
            if (!mark || !mark->isVisible()) return false;
            QQuickItem* glyph = sort_on_click ? mark : mark->childItems().value(0);
            return glyph && glyph->property("path").toString().contains("sort-descending");
        };
        ASSERT_TRUE(wait_for([&] { return shows_descending("title"); }));
        auto* from = test::find_named(root.get(), "header-artist");
        auto* onto = test::find_named(root.get(), "header-title");
        ASSERT_TRUE(from && onto);
        const QPoint start = from->mapToScene(QPointF(12, from->height() / 2)).toPoint();
        const QPoint end = centre_of(onto);
        const auto mods = sort_on_click ? Qt::AltModifier : Qt::NoModifier;
        QTest::mousePress(window, Qt::LeftButton, mods, start);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(window, start + (end - start) * step / 6);
        QTest::mouseRelease(window, Qt::LeftButton, mods, end);
        ASSERT_EQ(panel.table().columns[2].key, "title") << "the move happened";
        // The pointer leaves the header, as the user's hand does.
        QTest::mouseMove(window, QPoint(5, window->height() - 5));
        EXPECT_EQ(panel.table().columns[2].mark, SortMark::descending);
        // The panel is narrower than the moved title column's end, as a
        // wide column moved right in a docked panel is.
        auto* title = test::find_named(root.get(), "header-title");
        auto* header = test::find_named(root.get(), "library-header");
        ASSERT_TRUE(title && header);
        window->setWidth(int(title->x() + title->width() / 2));
        ASSERT_TRUE(wait_for([&] { return header->width() < title->x() + title->width(); }));
        EXPECT_TRUE(wait_for([&] {
            QQuickItem* mark = mark_of("title");
            if (!shows_descending("title")) return false;
            const QRectF at =
                mark->mapRectToItem(header, QRectF(0, 0, mark->width(), mark->height()));
            return at.left() >= 0 && at.right() <= header->width();
        })) << "the sorted header's mark is out of sight";
        // The header that moved gains no sort mark. (Its faint sort control
        // may show while the window still counts the pointer over it: a
        // MouseArea released over itself keeps its hover until a move
        // reaches it, so whether it shows here depends on the frames.)
        ASSERT_NE(mark_of("artist"), nullptr);
        EXPECT_FALSE(shows_descending("artist")) << "the unsorted header that moved shows none";
    }
}

// Gaps above and below a header block stay clear of its tint, its
// selection and its text; a flush header has no tint at all.
TEST_F(Views, AHeaderBlockKeepsItsGapsClearAndAFlushOneIsUntinted) {
    library::columns::LibraryConfig config;
    config.headers = library::columns::Headers::compact;
    config.head_height = 30;
    config.header_gap_above = 10;
    config.header_gap_below = 6;
    config.stripes = false;
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    QQuickItem* band = nullptr;
    ASSERT_TRUE(wait_for([&] { return (band = test::find_named(root.get(), "row-ground-0")); }));
    const double scale = panel.table().heights.scale;
    auto* row = test::find_named(root.get(), "row-0");
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->height(), 46 * scale) << "the row holds the line and both gaps";
    EXPECT_DOUBLE_EQ(band->y(), 10 * scale);
    EXPECT_DOUBLE_EQ(band->height(), 30 * scale);
    auto* track = test::find_named(root.get(), "row-ground-1");
    ASSERT_NE(track, nullptr);
    const auto ground = [](QQuickItem* item) { return item->property("color").value<QColor>(); };
    EXPECT_NE(ground(band), ground(track)) << "a header is tinted";
    // Folded and selected, the block's band shows the selection in the same place.
    const auto before = panel.table().entries().size();
    panel.toggleGroup(0);
    ASSERT_TRUE(wait_for([&] { return panel.table().entries().size() < before; }));
    panel.pressRow(0, false, false);
    ASSERT_TRUE(panel.nav().selection().count(0));
    QQuickItem* selected = nullptr;
    ASSERT_TRUE(wait_for([&] {
        selected = test::find_named(root.get(), "head-selected-0");
        return selected && selected->isVisible();
    }));
    EXPECT_DOUBLE_EQ(selected->y(), 10 * scale);
    EXPECT_DOUBLE_EQ(selected->height(), 30 * scale);
    auto* text = test::find_named(row, "head-row-0");
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->mapToItem(row, {0, 0}).y(), 10 * scale);
    EXPECT_DOUBLE_EQ(text->height(), 30 * scale);
    // Flush: the header lies on the list's ground.
    panel.edit_settings([](library::columns::LibraryConfig& c) { c.header_flush = true; }, false);
    std::size_t track_entry = 0;
    while (panel.table().entries()[track_entry].kind != zyv::library::ViewEntry::Kind::Track)
        ++track_entry;
    track = test::find_named(root.get(), QString("row-ground-%1").arg(track_entry));
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(wait_for([&] { return ground(band) == ground(track); }))
        << "a flush header takes the list's ground";
}

// The seven default columns saved at their default widths (1142 px in
// all): a panel without saved columns would fit them into its view.
library::columns::LibraryConfig saved_default_columns() {
    library::columns::LibraryConfig config;
    for (const auto& [key, width] : std::vector<std::pair<std::string, float>>{{"track", 44},
                                                                               {"title", 420},
                                                                               {"artist", 220},
                                                                               {"album", 220},
                                                                               {"bitrate", 64},
                                                                               {"duration", 64},
                                                                               {"rating", 110}})
        config.column_layout.push_back({key, width, std::nullopt});
    return config;
}

TEST_F(Views, WideColumnsScrollSidewaysUnderAShiftWheel) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context,
                                saved_default_columns());
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* body = test::find_named(root.get(), "library-body");
    ASSERT_NE(body, nullptr);
    ASSERT_GT(panel.content_width(), body->width());
    auto* hscroll = test::find_named(root.get(), "library-hscroll");
    ASSERT_NE(hscroll, nullptr);
    EXPECT_TRUE(hscroll->isVisible());
    const QPointF at = body->mapToScene(QPointF(body->width() / 2, body->height() / 2));
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_EQ(panel.scroll_x(), 120);
    auto* rating = test::find_named(root.get(), "header-rating");
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->x(), 1032 - 120) << "the header moves with the rows";
    panel.scrollXBy(1e6);
    EXPECT_LE(rating->x() + rating->width(), body->width() + 0.5)
        << "the last column can be reached";
}

TEST_F(Views, ATrackRowMakesTheCellsOfTheColumnsInSightOnly) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context,
                                saved_default_columns());
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    // 900 px show the number, title, artist and album columns (the album's
    // start); the kbps, time and rating columns lie past the body's width.
    auto root = show("LibraryView", &panel, 900);
    ASSERT_TRUE(root);
    std::size_t track = 0;
    while (panel.table().entries()[track].kind != zyv::library::ViewEntry::Kind::Track) ++track;
    const QString row_name = "row-" + QString::number(track);
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), row_name) != nullptr; }));
    // The columns of the row's cells, in order.
    auto cell_columns = [&] {
        std::vector<int> out;
        for (QQuickItem* child : test::find_named(root.get(), row_name)->childItems())
            if (child->inherits("QQuickText") && child->property("column").isValid())
                out.push_back(child->property("column").toInt());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(cell_columns(), (std::vector<int>{0, 1, 2, 3}));
    panel.scrollXBy(1e6);
    ASSERT_TRUE(wait_for([&] { return !cell_columns().empty() && cell_columns().back() == 6; }));
    const auto scrolled = cell_columns();
    EXPECT_GT(scrolled.front(), 0) << "the number column is out of sight";
    for (std::size_t i = 1; i < scrolled.size(); ++i) EXPECT_EQ(scrolled[i], scrolled[i - 1] + 1);
    // A cell shows its own column's text wherever it starts.
    panel.scrollXBy(-1e6);
    ASSERT_TRUE(wait_for([&] { return cell_columns() == std::vector<int>{0, 1, 2, 3}; }));
    bool titled = false;
    for (QQuickItem* child : test::find_named(root.get(), row_name)->childItems())
        if (child->inherits("QQuickText") && child->property("column").toInt() == 1)
            titled = child->property("text").toString() == "Morning";
    EXPECT_TRUE(titled);
}

// A pooled row makes its rating control the first time it shows a track with
// the rating column in sight, and lets it go when the column leaves: the rows
// that have shown only header lines hold none.
TEST_F(Views, OnlyTrackRowsWithTheRatingColumnInSightHoldARatingControl) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context,
                                saved_default_columns());
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    // 900 px leave the rating column (at 1032 px) past the body's width.
    auto root = show("LibraryView", &panel, 900);
    ASSERT_TRUE(root);
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "row-0") != nullptr; }));
    auto rows_with_control = [&](bool tracks_hold_one) {
        int heads = 0, tracks = 0;
        for (std::size_t i = 0; i < panel.table().entries().size(); ++i) {
            QQuickItem* row = test::find_named(root.get(), "row-" + QString::number(i));
            if (!row) continue;
            const bool track =
                panel.table().entries()[i].kind == zyv::library::ViewEntry::Kind::Track;
            ++(track ? tracks : heads);
            EXPECT_EQ(test::find_named(row, "row-rating") != nullptr, track && tracks_hold_one)
                << "entry " << i;
        }
        EXPECT_GT(heads, 0);
        EXPECT_GT(tracks, 0);
    };
    {
        SCOPED_TRACE("the rating column out of sight");
        rows_with_control(false);
    }
    panel.scrollXBy(1e6);
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "row-rating") != nullptr; }));
    {
        SCOPED_TRACE("scrolled into sight");
        rows_with_control(true);
    }
    panel.scrollXBy(-1e6);
    // A loader lets its item go as a deferred delete, which a bare turn of
    // events does not run.
    ASSERT_TRUE(wait_for([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return test::find_named(root.get(), "row-rating") == nullptr;
    })) << "scrolled out of sight again, the controls go";
}

TEST_F(Views, StarsPreviewUnderThePointerAndAPressSetsTheRating) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    panel.scrollXBy(1e6);  // the rating column into view
    ASSERT_EQ(panel.table().entries()[2].kind, zyv::library::ViewEntry::Kind::Track);
    const auto id = *panel.table().entry_track(2);
    QQuickItem* row = nullptr;
    QQuickItem* stars = nullptr;
    ASSERT_TRUE(wait_for([&] {
        row = test::find_named(root.get(), "row-2");
        stars = row ? test::find_named(row, "rating-stars-" + QString::number(id)) : nullptr;
        return stars != nullptr;
    }));
    auto* fourth = test::find_named(stars, "rating-star-4");
    auto* fifth = test::find_named(stars, "rating-star-5");
    ASSERT_TRUE(fourth && fifth);
    QTest::mouseMove(window, centre_of(fourth));
    // 0 preview, 3 outline: the stars up to the pointer light up.
    EXPECT_TRUE(wait_for([&] { return fourth->property("kind").toInt() == 0; }));
    EXPECT_EQ(test::find_named(stars, "rating-star-1")->property("kind").toInt(), 0);
    EXPECT_EQ(fifth->property("kind").toInt(), 3);

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centre_of(test::find_named(stars, "rating-star-3")));
    ASSERT_TRUE(wait_for([&] { return catalogue->catalog_ratings_of({id})[id] == 60; }));
    EXPECT_TRUE(panel.nav().selection().empty()) << "the press was the stars', not the row's";
    // The row draws the new rating: three filled stars once the pointer leaves.
    QTest::mouseMove(window, QPoint(5, window->height() - 5));
    EXPECT_TRUE(wait_for([&] {
        return test::find_named(stars, "rating-star-3")->property("kind").toInt() == 2 &&
               fourth->property("kind").toInt() == 3;
    }));
}

// In the numeric look the bar takes the rating column's width, however
// narrow: its last segment ends at the cell's edge (it was laid out wider and
// cut there) and a press on it writes the highest rating.
TEST_F(Views, TheNumericBarTakesTheRatingColumnsWidth) {
    struct StarsBack {
        ~StarsBack() { core::set_rating_style(core::RatingStyle::stars); }
    } back;
    core::set_rating_style(core::RatingStyle::numeric);
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    panel.scrollXBy(1e6);  // the rating column into view
    ASSERT_EQ(panel.table().entries()[2].kind, zyv::library::ViewEntry::Kind::Track);
    const auto id = *panel.table().entry_track(2);
    QQuickItem* cell = nullptr;
    QQuickItem* last = nullptr;
    ASSERT_TRUE(wait_for([&] {
        auto* row = test::find_named(root.get(), "row-2");
        cell = row ? test::find_named(row, "row-rating") : nullptr;
        last = cell ? test::find_named(cell, "rating-segment-20") : nullptr;
        return last != nullptr;
    }));
    // The column's place: the item that clips the cell to the column.
    QQuickItem* place = cell->parentItem()->parentItem();
    ASSERT_LT(place->width(), 140) << "a column narrower than the bar's own width";
    auto right_of = [](QQuickItem* item) { return item->mapToScene({item->width(), 0}).x(); };
    EXPECT_NEAR(right_of(last), right_of(place), 0.5);
    auto* first = test::find_named(cell, "rating-segment-1");
    EXPECT_NEAR(last->width(), first->width(), 0.01) << "twenty equal segments";
    EXPECT_GT(first->width(), 0);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(last));
    EXPECT_TRUE(wait_for([&] { return catalogue->catalog_ratings_of({id})[id] == 100; }));
}

TEST_F(Views, FacetValuesAndTheSearchBox) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0); }));
    auto root = show("FilterView", &filter);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* bob = nullptr;
    ASSERT_TRUE(wait_for([&] {
        bob = test::find_named(root.get(), "filter-value-0-1");
        return bob != nullptr;
    }));
    EXPECT_NE(test::find_named(root.get(), "filter-all0"), nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      bob->mapToScene(QPointF(20, bob->height() / 2)).toPoint());
    ASSERT_TRUE(query.filter());
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Artist),
              std::vector<std::string>{"Bob"});

    search::SearchPanel search(*dock::find_panel_kind("search"), context, {});
    auto box = show("SearchView", &search);
    ASSERT_TRUE(box);
    auto* input = test::find_named(box.get(), "search-input");
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    for (char c : std::string("noon")) QTest::keyClick(qobject_cast<QQuickWindow*>(box.get()), c);
    EXPECT_EQ(query.text(), "noon");
    // The picked artist stands as a chip with its close mark, then the clear
    // chip, which takes every filter away.
    auto* chips = test::find_named(box.get(), "search-chips");
    ASSERT_NE(chips, nullptr);
    QQuickItem* clear = nullptr;
    ASSERT_TRUE(wait_for([&] {
        clear = test::find_named(chips, "filter-chips-clear");
        return chips->isVisible() && clear && clear->width() > 0;
    }));
    auto* input_box = test::find_named(box.get(), "search-input");
    EXPECT_LE(input_box->mapToScene({input_box->width(), 0}).x(), chips->mapToScene({0, 0}).x())
        << "inline, the chips follow the box";
    QTest::mouseClick(qobject_cast<QQuickWindow*>(box.get()), Qt::LeftButton, Qt::NoModifier,
                      centre_of(clear));
    EXPECT_TRUE(wait_for(
        [&] { return !query.filter() || zyv::library::filter_is_empty(*query.filter()); }));
    // Escape empties the box, and in the empty box leaves it for the panel.
    input->forceActiveFocus();
    QTest::keyClick(qobject_cast<QQuickWindow*>(box.get()), Qt::Key_Escape);
    EXPECT_EQ(query.text(), "");
    EXPECT_TRUE(input->hasActiveFocus());
    QTest::keyClick(qobject_cast<QQuickWindow*>(box.get()), Qt::Key_Escape);
    EXPECT_TRUE(test::find_named(box.get(), "search-view")->hasActiveFocus());
}

// Many long chips in a small search panel: the box keeps a usable width, and
// Tab walks from it through every chip to the clear element, each shown whole
// inside the panel when it takes the keys (the chips wrap inline; below, a
// panel too low for the column scrolls it).
TEST_F(Views, EveryChipOfAFullSearchPanelIsReachedAndShownWhole) {
    using zyv::library::FilterField;
    const std::vector<std::string> artists = {"Amber Amberley and the Long Evening Orchestra",
                                              "<b>Bold</b> & Sons",
                                              "Cinder",
                                              "Delta Delta Delta Delta Delta",
                                              "Echo",
                                              "Foxglove Meadow Ensemble",
                                              "Gale",
                                              "Harbour Lights of the Northern Coast",
                                              "Ivy"};
    const struct {
        core::ChipPlace place;
        int width;
        int height;
    } cases[] = {
        {core::ChipPlace::inline_, 520, 40},
        {core::ChipPlace::below, 520, 48},
        {core::ChipPlace::below, 520, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.place == core::ChipPlace::below ? "below " : "inline ") << c.width
                     << " x " << c.height);
        query.clear_filter();
        for (const auto& a : artists) query.toggle_filter_value(FilterField::Artist, a);
        search::SearchConfig config;
        config.chips = c.place;
        search::SearchPanel search(*dock::find_panel_kind("search"), context, config);
        auto root = show("SearchView", &search, c.width, c.height);
        ASSERT_TRUE(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        auto* view = test::find_named(root.get(), "search-view");
        auto* input = test::find_named(root.get(), "search-input");
        ASSERT_TRUE(view && input);
        QQuickItem* clear = nullptr;
        ASSERT_TRUE(wait_for([&] {
            clear = test::find_named(root.get(), "filter-chips-clear");
            return clear && clear->isVisible() && clear->width() > 0;
        }));
        EXPECT_GE(input->width(), 100) << "the box stays wide enough to type in";
        auto whole_inside = [&](QQuickItem* item) {
            const QRectF at =
                item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
            return QRectF(0, 0, view->width(), view->height()).contains(at);
        };
        input->forceActiveFocus();
        std::vector<std::string> reached;
        for (std::size_t k = 0; k <= artists.size(); ++k) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* focus = window->activeFocusItem();
            if (!focus) break;
            reached.push_back(focus->objectName().toStdString());
            EXPECT_TRUE(wait_for([&] { return whole_inside(focus); }))
                << focus->objectName().toStdString() << " is shown whole";
        }
        std::vector<std::string> expected;
        for (std::size_t n = 0; n < artists.size(); ++n)
            expected.push_back("filter-chip-" + std::to_string(n));
        expected.push_back("filter-chips-clear");
        EXPECT_EQ(reached, expected);
        // Back through the chips to the box, which comes into sight again.
        for (std::size_t k = 0; k < artists.size() + 1; ++k)
            QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(input->hasActiveFocus());
        EXPECT_TRUE(wait_for([&] { return whole_inside(input); })) << "the box is shown whole";
        root.reset();
    }
    query.clear_filter();
}

// A chip's close and the clear element act from the keyboard: Space takes
// the focused chip's value out and hands the keys to the chip now in its
// place, with its ring and scrolled into sight in a panel holding fewer lines
// than the chips take; Enter on the clear element takes every value out and
// gives the keys back to the panel.
TEST_F(Views, TheChipsAndTheClearElementActOnTheirKeys) {
    using zyv::library::FilterField;
    query.clear_filter();
    std::vector<std::string> names;
    for (int n = 0; n < 12; ++n) {
        names.push_back("Performer Number " + std::to_string(10 + n));
        query.toggle_filter_value(FilterField::Artist, names.back());
    }
    search::SearchPanel search(*dock::find_panel_kind("search"), context, {});
    auto root = show("SearchView", &search, 520, 40);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "search-view");
    auto* input = test::find_named(root.get(), "search-input");
    ASSERT_TRUE(view && input);
    ASSERT_TRUE(
        wait_for([&] { return test::find_named(root.get(), "filter-chip-11") != nullptr; }));
    auto focused = [&] {
        auto* f = window->activeFocusItem();
        return f ? f->objectName().toStdString() : std::string();
    };
    auto whole_inside = [&](QQuickItem* item) {
        const QRectF at = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        return QRectF(0, 0, view->width(), view->height()).contains(at);
    };
    panel_kit::FocusVisible::instance()->set_shown(true);  // as after a keystroke
    input->forceActiveFocus();
    for (int i = 0; i < 10; ++i) QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(focused(), "filter-chip-9");

    QTest::keyClick(window, Qt::Key_Space);
    auto artists = [&] {
        return query.filter()
                   ? zyv::library::filter_values_for(*query.filter(), FilterField::Artist)
                   : std::vector<std::string>{};
    };
    std::vector<std::string> left = names;
    left.erase(left.begin() + 9);
    EXPECT_EQ(artists(), left);
    ASSERT_TRUE(wait_for([&] { return focused() == "filter-chip-9"; }))
        << "the keys go to the chip now in its place, not " << focused();
    QQuickItem* next = window->activeFocusItem();
    auto* ring = test::find_named(next, "focus-ring");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isVisible()) << "the focused chip shows its ring";
    EXPECT_TRUE(wait_for([&] { return whole_inside(next); })) << "and is shown whole";

    auto* clear = test::find_named(root.get(), "filter-chips-clear");
    ASSERT_TRUE(clear);
    for (int i = 0; i < 4 && !clear->hasActiveFocus(); ++i) QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(clear->hasActiveFocus()) << "Tab reaches the clear element";
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(!query.filter() || zyv::library::filter_is_empty(*query.filter()));
    EXPECT_TRUE(wait_for([&] {
        return test::find_named(root.get(), "search-view")->hasActiveFocus();
    })) << "with the chips gone the panel holds the keys";
}

// Losing the keyboard focus ends the filter's type-ahead phrase: the badge
// goes at once, and a letter typed on the way back starts a new phrase.
TEST_F(Views, TheFilterPanelsPhraseEndsWhenItLosesTheFocus) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0); }));
    auto root = show("FilterView", &filter);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "filter-view");
    ASSERT_TRUE(view);
    QQuickItem elsewhere(window->contentItem());
    elsewhere.setFlag(QQuickItem::ItemIsFocusScope);
    view->forceActiveFocus();
    ASSERT_TRUE(view->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_B);
    ASSERT_EQ(filter.type_ahead().typed, "b");
    ASSERT_FALSE(filter.badge().isEmpty());
    EXPECT_EQ(filter.cursor(), std::optional<std::size_t>(1)) << "Bob";

    elsewhere.forceActiveFocus();
    ASSERT_FALSE(view->hasActiveFocus());
    EXPECT_TRUE(filter.type_ahead().typed.empty());
    EXPECT_FALSE(filter.type_ahead().last_key);
    EXPECT_TRUE(filter.badge().isEmpty());
    EXPECT_TRUE(filter.key_context().isEmpty());

    view->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_O);
    EXPECT_EQ(filter.type_ahead().typed, "o") << "a new phrase, not \"bo\"";
}

// Artists whose names share a word, so one phrase matches several rows:
// by name key Hard Iris, Iris Brook, Iris Dune, Juniper.
class FilterKeysView : public Views {
protected:
    void add_tracks() override {
        int n = 0;
        for (const char* artist : {"Iris Dune", "Juniper", "Hard Iris", "Iris Brook"})
            add({.path = "/m/" + std::to_string(++n) + ".flac",
                 .title = "Song",
                 .artist = artist,
                 .album = "Blue",
                 .track_no = 1});
    }
};

// Tab and Shift+Tab, through the key bindings, step through the rows the
// phrase matches and keep the phrase; a press anywhere on the panel, here
// the other column's All row, ends it.
TEST_F(FilterKeysView, TabStepsThroughThePhrasesMatchesAndAPressEndsIt) {
    panel_api::register_panel_actions();
    auto& keys = panel_kit::KeyDispatcher::instance();
    const auto bindings = keys.bindings();
    keys.add_binding({"tab", "zyv::TypeAheadNext", "TypeAheadCycle"});
    keys.add_binding({"shift-tab", "zyv::TypeAheadPrev", "TypeAheadCycle"});
    struct Restore {
        panel_kit::KeyDispatcher& keys;
        std::vector<panel_kit::KeyBindingSpec> specs;
        ~Restore() { keys.replace_bindings(specs); }
    } restore{keys, bindings};

    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0) && !filter.pending(1); }));
    ASSERT_EQ(filter.values(0).size(), 4u);
    auto root = show("FilterView", &filter);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "filter-view");
    ASSERT_TRUE(view);
    view->forceActiveFocus();
    auto label = [&] { return *filter.values(0)[filter.cursor().value()].label; };

    QTest::keyClick(window, Qt::Key_I);
    ASSERT_EQ(filter.cursor(), std::optional<std::size_t>(0));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* lands_on;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Iris Brook"},
        {Qt::Key_Tab, Qt::NoModifier, "Iris Dune"},
        {Qt::Key_Tab, Qt::NoModifier, "Hard Iris"},  // Juniper has no word on "i"
        {Qt::Key_Backtab, Qt::ShiftModifier, "Iris Dune"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Iris Brook"},
    };
    for (const auto& s : steps) {
        QTest::keyClick(window, s.key, s.mods);
        EXPECT_EQ(label(), s.lands_on);
        EXPECT_TRUE(view->hasActiveFocus()) << "the key stayed with the panel";
    }
    EXPECT_EQ(filter.type_ahead().typed, "i") << "stepping keeps the phrase";

    // The press still reaches the row: the album picked here is cleared.
    filter.toggle_facet_value(1, "Blue");
    ASSERT_FALSE(
        zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Album).empty());
    auto* all = test::find_named(root.get(), "filter-all1");
    ASSERT_TRUE(all);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(all));
    EXPECT_TRUE(
        !query.filter() ||
        zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Album).empty());
    EXPECT_TRUE(filter.type_ahead().typed.empty());
    EXPECT_FALSE(filter.type_ahead().last_key);
    EXPECT_TRUE(filter.badge().isEmpty());
    EXPECT_TRUE(filter.key_context().isEmpty()) << "Tab is the focus chain's again";
}

// Artists whose words begin with "lu", "lum" and "ul", for phrases that
// hold a letter bound to a key of its own.
class BoundLetterViews : public Views {
protected:
    void add_tracks() override {
        int n = 0;
        for (const char* artist : {"Amber Lull", "Lumen Fable", "Ulla Brook", "Dune Iris"})
            add({.path = "/m/" + std::to_string(++n) + ".flac",
                 .title = "Song",
                 .artist = artist,
                 .album = "Blue",
                 .track_no = 1});
    }
};

// "L" sets the A-B point where nothing types: in the focused library table
// and filter panel it is a letter of the phrase, first or in the middle,
// and the bound action does not run.
TEST_F(BoundLetterViews, ABoundLetterSpellsThePhraseOfAFocusedList) {
    int bound = 0;
    panel_kit::register_action({"test::SetPointA", ""});
    panel_kit::set_action_handler("test::SetPointA", [&bound] { ++bound; });
    auto& keys = panel_kit::KeyDispatcher::instance();
    struct Restore {
        panel_kit::KeyDispatcher& keys;
        std::vector<panel_kit::KeyBindingSpec> specs;
        ~Restore() {
            keys.replace_bindings(specs);
            panel_kit::set_action_handler("test::SetPointA", [] {});
        }
    } restore{keys, keys.bindings()};
    keys.add_binding({"l", "test::SetPointA", "!TypeAhead"});

    library::LibraryPanel table(*dock::find_panel_kind("library"), context, {});
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !table.table().entries().empty() && !filter.pending(0); }));
    ASSERT_EQ(filter.values(0).size(), 4u);
    const struct {
        const char* view;
        const char* name;
        QObject* panel;
        std::function<std::string()> typed;
        std::function<std::string()> cursor_text;  // what the cursor's row shows, where known
    } lists[] = {
        {"LibraryView", "library-view", &table, [&] { return table.nav().type_ahead().typed; },
         [&] { return table.nav().cursor() ? std::to_string(*table.nav().cursor()) : ""; }},
        {"FilterView", "filter-view", &filter, [&] { return filter.type_ahead().typed; },
         [&] { return filter.cursor() ? *filter.values(0)[*filter.cursor()].label : ""; }},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.view);
        auto root = show(list.view, list.panel);
        ASSERT_TRUE(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        auto* view = test::find_named(root.get(), list.name);
        ASSERT_TRUE(view);
        view->forceActiveFocus();
        std::vector<std::string> landed;
        for (const char* phrase : {"lum", "ul"}) {
            for (const char* c = phrase; *c; ++c) QTest::keyClick(window, *c);
            EXPECT_EQ(list.typed(), phrase);
            landed.push_back(list.cursor_text());
            EXPECT_FALSE(landed.back().empty()) << phrase << " found a row";
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_TRUE(list.typed().empty());
        }
        EXPECT_NE(landed[0], landed[1]) << "each phrase found its own row";
        if (list.panel == &filter) {
            EXPECT_EQ(landed, (std::vector<std::string>{"Lumen Fable", "Ulla Brook"}));
        }
        EXPECT_EQ(bound, 0) << "no A-B point was set";
    }
}

// More artists than the column shows at once.
// One artist more than a column lists.
class CappedFilterView : public Views {
protected:
    void add_tracks() override {
        for (int n = 0; n < 5001; ++n)
            add({.path = "/m/" + std::to_string(n) + ".flac",
                 .title = "Song",
                 .artist = "Artist " + std::to_string(n),
                 .album = "Blue",
                 .track_no = 1});
    }
};

// The footer that counts the values a column leaves out has its 1 px top
// border above its 4 px padding.
TEST_F(CappedFilterView, TheLeftOutCountsFooterHasItsBorderAboveItsPadding) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0) && filter.hidden(0) > 0; }));
    auto root = show("FilterView", &filter);
    ASSERT_TRUE(root);
    auto* footer = test::find_named(root.get(), "filter-footer0");
    ASSERT_TRUE(footer);
    ASSERT_TRUE(wait_for([&] { return footer->isVisible(); }));
    EXPECT_EQ(test::border_above_padding_fault(footer, 4, 4), "");
}

class LongFilterView : public Views {
protected:
    void add_tracks() override {
        for (int n = 0; n < 60; ++n)
            add({.path = "/m/" + std::to_string(n) + ".flac",
                 .title = "Song",
                 .artist = "Artist " + std::to_string(100 + n),
                 .album = "Blue",
                 .track_no = 1});
    }
};

// A row the keys put the cursor on is scrolled into view: End, a typed
// phrase, Home.
TEST_F(LongFilterView, TheCursorRowTheKeysPickComesIntoView) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0) && filter.values(0).size() == 60; }));
    auto root = show("FilterView", &filter);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "filter-view");
    ASSERT_TRUE(view);
    view->forceActiveFocus();
    const auto in_view = [&](int row) {
        auto* list = test::find_named(root.get(), "filter-values0");
        if (!list) return false;
        const double top = list->property("contentY").toDouble();
        const double pitch = list->property("contentHeight").toDouble() / 60;  // rows alike
        return row * pitch >= top - 0.5 && (row + 1) * pitch <= top + list->height() + 0.5;
    };
    ASSERT_FALSE(in_view(59)) << "the window must be too short for the list";
    const struct {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_End, 59}, {Qt::Key_Home, 0}};
    for (const auto& s : steps) {
        QTest::keyClick(window, s.key);
        ASSERT_EQ(filter.cursor(), std::optional<std::size_t>(s.row));
        EXPECT_TRUE(wait_for([&] { return in_view(s.row); })) << s.row;
    }
    for (char c : std::string("artist 15")) QTest::keyClick(window, c);
    ASSERT_EQ(filter.cursor(), std::optional<std::size_t>(50)) << "Artist 150";
    EXPECT_TRUE(wait_for([&] { return in_view(50); }));
}

// A click that picks a value, or takes the pick away, leaves the list where
// it was scrolled to and the keys with the panel, so typing goes on there.
TEST_F(LongFilterView, APickKeepsTheListsPlaceAndTheKeys) {
    // Made now, it sees every press: its focus rules apply, as in the app.
    panel_kit::KeyDispatcher::instance();
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0) && filter.values(0).size() == 60; }));
    auto root = show("FilterView", &filter);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "filter-view");
    ASSERT_TRUE(view);
    view->forceActiveFocus();
    QQuickItem* list = test::find_named(root.get(), "filter-values0");
    ASSERT_TRUE(list);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 40),
                              Q_ARG(int, 3 /* ListView.Contain */));
    const double scrolled = list->property("contentY").toDouble();
    ASSERT_GT(scrolled, 0);
    for (bool picked : {true, false}) {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(wait_for([&] {
            row = test::find_named(root.get(), "filter-value-0-40");
            return row && row->isVisible();
        }));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_of(row));
        ASSERT_EQ(
            !zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Artist)
                 .empty(),
            picked);
        ASSERT_TRUE(wait_for([&] { return filter.values(0)[40].selected == picked; }));
        EXPECT_EQ(test::find_named(root.get(), "filter-values0"), list) << "the same list";
        EXPECT_EQ(list->property("contentY").toDouble(), scrolled) << picked;
        EXPECT_TRUE(view->hasActiveFocus()) << picked;
    }
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_EQ(filter.type_ahead().typed, "a");
}

// A facet column's header: its kind's button and a grip that drags the
// column to another header; rows light under the pointer; each list has its
// scrollbar; with no column, the empty state offers a labelled add button.
TEST_F(Views, FacetColumnsMoveByTheirGripsAndTheEmptyPanelOffersAnAdd) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0); }));
    auto root = show("FilterView", &filter);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* grip = nullptr;
    QQuickItem* first = nullptr;
    ASSERT_TRUE(wait_for([&] {
        grip = test::find_named(root.get(), "filter-grip1");
        first = test::find_named(root.get(), "filter-header0");
        return grip && first && grip->width() > 0;
    }));
    EXPECT_TRUE(test::find_named(root.get(), "filter-kind0"));
    EXPECT_TRUE(test::find_named(root.get(), "filter-scrollbar0"));
    EXPECT_TRUE(test::find_named(root.get(), "filter-scrollbar1"));
    EXPECT_TRUE(test::find_named(root.get(), "filter-add"));

    // The All row lights under the pointer.
    auto* all = test::find_named(root.get(), "filter-all0");
    ASSERT_TRUE(all);
    const QColor before = all->property("color").value<QColor>();
    QTest::mouseMove(window, centre_of(all));
    EXPECT_TRUE(wait_for([&] { return all->property("color").value<QColor>() != before; }));

    // The album column's grip dropped on the artist column's header.
    ASSERT_EQ(filter.kinds(), (std::vector<filter::ColumnKind>{filter::ColumnKind::artist,
                                                               filter::ColumnKind::album}));
    const QPoint from = centre_of(grip);
    const QPoint to = centre_of(first);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i) QTest::mouseMove(window, from + (to - from) * i / 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_TRUE(wait_for([&] {
        return filter.kinds() == std::vector<filter::ColumnKind>{filter::ColumnKind::album,
                                                                 filter::ColumnKind::artist};
    }));

    // No column: the hint and a labelled Add Column button, which opens the add menu.
    auto config = filter::filter_config_default();
    config.columns.clear();
    filter::FilterPanel empty(*dock::find_panel_kind("filter"), context, config);
    auto bare = show("FilterView", &empty);
    ASSERT_TRUE(bare);
    auto* add = test::find_named(bare.get(), "filter-add-labelled");
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->isVisible());
    auto* menu = bare->findChild<QObject*>("filter-menu");
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->property("visible").toBool());
    QTest::mouseClick(qobject_cast<QQuickWindow*>(bare.get()), Qt::LeftButton, Qt::NoModifier,
                      centre_of(add));
    EXPECT_TRUE(wait_for([&] { return menu->property("visible").toBool(); }));
}

// A column's kind button is the kit's control: Tab reaches it with its ring
// and Space opens the column's menu, as the add button does; a kind name of
// one glyph, which is never elided, is cut at the button's edge instead of
// being drawn across the grip beside it.
TEST_F(Views, AColumnsKindButtonTakesTheKeysAndKeepsItsNameInside) {
    i18n::select_locale(std::string("ja"));
    struct Restore {
        ~Restore() { i18n::select_locale(std::string("en-CA")); }
    } restore;
    auto config = filter::filter_config_default();
    config.columns = {filter::ColumnKind::year,   filter::ColumnKind::artist,
                      filter::ColumnKind::album,  filter::ColumnKind::genre,
                      filter::ColumnKind::source, filter::ColumnKind::comment};
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context, config);
    auto root = show("FilterView", &filter, 300);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* kind = nullptr;
    ASSERT_TRUE(wait_for([&] {
        kind = test::find_named(root.get(), "filter-kind0");
        return kind && kind->width() > 0;
    }));
    QQuickItem* name = nullptr;
    for (auto* child : kind->childItems())
        if (child->inherits("QQuickText")) name = child;
    ASSERT_TRUE(name);
    ASSERT_EQ(name->property("text").toString(), "年");
    ASSERT_GT(name->property("contentWidth").toDouble(), name->width())
        << "the case: a glyph wider than its room";
    EXPECT_TRUE(name->clip()) << "the glyph is cut at the button's edge";

    auto* menu = root->findChild<QObject*>("filter-menu");
    ASSERT_TRUE(menu);
    for (int i = 0; i < 20 && !kind->hasActiveFocus(); ++i) QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(kind->hasActiveFocus()) << "Tab reaches the kind button";
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(wait_for([&] { return menu->property("visible").toBool(); }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(wait_for([&] { return !menu->property("visible").toBool(); }));
    EXPECT_TRUE(kind->hasActiveFocus()) << "the keys come back to the button";
}

// One track for each of `artists()`, as its artist and album artist.
// A title holding a tab and a line break, cut at a narrow width, grows back
// as the table widens again, as a long title does.
class OutsideTextCells : public Views {
protected:
    void add_tracks() override {
        add({.path = "/m/1.flac",
             .title = "Tabbed\tand\nbroken line",
             .artist = "Ann",
             .album_artist = "Ann",
             .album = "Blue",
             .track_no = 1});
        add({.path = "/m/2.flac",
             .title = "Longname" + std::string(40, 'x'),
             .artist = "Ann",
             .album_artist = "Ann",
             .album = "Blue",
             .track_no = 2});
    }
};

TEST_F(OutsideTextCells, ATitleCutNarrowGrowsBackAsTheTableWidens) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel, 1280, 400);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // The drawn text of each title cell.
    std::function<QQuickItem*(QQuickItem*, const QString&)> text_in =
        [&](QQuickItem* item, const QString& start) -> QQuickItem* {
        if (item->inherits("QQuickText") && item->property("text").toString().startsWith(start))
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = text_in(child, start)) return found;
        return nullptr;
    };
    auto title_of = [&](const char* start) {
        return text_in(window->contentItem(), QString::fromUtf8(start));
    };
    QQuickItem* tabbed = nullptr;
    QQuickItem* longname = nullptr;
    ASSERT_TRUE(wait_for([&] {
        tabbed = title_of("Tabbed");
        longname = title_of("Longname");
        return tabbed && longname && tabbed->width() > 0;
    }));
    const qreal room = tabbed->width();
    const qreal drawn = tabbed->property("contentWidth").toReal();
    const qreal long_drawn = longname->property("contentWidth").toReal();
    for (int narrow : {900, 600, 420}) {
        SCOPED_TRACE(narrow);
        window->setWidth(narrow);
        ASSERT_TRUE(wait_for([&] { return tabbed->width() < room; }));
        window->setWidth(1280);
        ASSERT_TRUE(wait_for([&] { return tabbed->width() == room; }));
        EXPECT_EQ(tabbed->property("contentWidth").toReal(), drawn);
        EXPECT_EQ(longname->property("contentWidth").toReal(), long_drawn);
    }
    EXPECT_FALSE(tabbed->property("truncated").toBool()) << "the whole title has the room";
}

class ArtistValues : public Views {
protected:
    virtual std::vector<std::string> artists() const = 0;
    void add_tracks() override {
        for (const std::string& name : artists())
            add({.path = "/m/" + name + ".flac",
                 .title = "t",
                 .artist = name,
                 .album_artist = name,
                 .album = "a",
                 .track_no = 1});
    }
};

// Values that share their first words, as one artist's albums do.
class LookAlikeValues : public ArtistValues {
protected:
    std::vector<std::string> artists() const override {
        return {"Echo Lake North", "Echo Lake South", "Echo Lake West"};
    }
};

// A value too long for its column is cut at its end, as every label of the
// panel is: what shows is how the value begins, as the list is sorted and
// typed into; the whole value is on its tip.
TEST_F(LookAlikeValues, ANarrowFacetColumnCutsItsValuesAtTheirEnd) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0); }));
    auto root = show("FilterView", &filter, 260);
    ASSERT_TRUE(root);
    for (int i = 0; i < 3; ++i) {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(wait_for([&] {
            row = test::find_named(root.get(), "filter-value-0-" + QString::number(i));
            return row != nullptr;
        }));
        auto* label = test::find_named(row, "label");
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->property("truncated").toBool()) << "the column is not narrow enough";
        const QString text = label->property("text").toString();
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        const QString shown = metrics.elidedText(
            text, Qt::TextElideMode(label->property("elide").toInt()), label->width());
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(text.startsWith(shown.chopped(1))) << shown.toStdString();
    }
}

// Values that share both their first and their last letters.
class SameEnds : public ArtistValues {
protected:
    std::vector<std::string> artists() const override { return {"Amber Amber", "Amber Ember"}; }
};

// Cut in the middle, both would read "Am…er"; cut at their end they read
// apart.
TEST_F(SameEnds, ValuesAlikeAtBothEndsReadApartOnceCut) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0); }));
    auto root = show("FilterView", &filter, 280);
    ASSERT_TRUE(root);
    std::set<QString> shown;
    for (int i : {0, 1}) {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(wait_for([&] {
            row = test::find_named(root.get(), "filter-value-0-" + QString::number(i));
            return row != nullptr;
        }));
        auto* label = test::find_named(row, "label");
        ASSERT_TRUE(label && label->property("truncated").toBool()) << "not narrow enough";
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        shown.insert(metrics.elidedText(label->property("text").toString(),
                                        Qt::TextElideMode(label->property("elide").toInt()),
                                        label->width()));
    }
    EXPECT_EQ(shown.size(), 2u) << shown.begin()->toStdString();
}

TEST_F(SameEnds, ACutValueShowsWholeOnItsTip) {
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !filter.pending(0); }));
    auto root = show("FilterView", &filter, 200);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* row = nullptr;
    ASSERT_TRUE(wait_for([&] {
        row = test::find_named(root.get(), "filter-value-0-1");
        return row != nullptr;
    }));
    auto* label = test::find_named(row, "label");
    ASSERT_TRUE(label && label->property("truncated").toBool()) << "not narrow enough";
    QTest::mouseMove(window, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    auto* tip = test::find_named(row, "value-tip");
    ASSERT_TRUE(tip);
    ASSERT_TRUE(wait_for([&] { return tip->property("shown").toBool(); }));
    auto* text = test::find_named(root.get(), "tooltip-text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), "Amber Ember");
    QTest::mouseMove(window, QPoint(1, 1));
}

// The default tracks, the first of them listened to once.
class PlayedTracks : public Views {
protected:
    void add_tracks() override {
        Views::add_tracks();
        ASSERT_TRUE(zyv::library::record_listen(
            conn(), {.title = "Morning", .track_id = 1, .played_at = 1000}));
    }
};

TEST_F(PlayedTracks, ACompactPlayCountHasItsMarkAfterItAndAnUnplayedTrackNone) {
    library::LibraryConfig config;
    config.column_layout = {{"title", 200, std::nullopt}, {"plays", 56, std::nullopt}};
    config.compact_plays = true;
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto marks_in = [&](const char* row_name) {
        std::vector<QQuickItem*> marks;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "cell-mark" && item->isVisible() &&
                !item->property("text").toString().isEmpty())
                marks.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        if (auto* row = test::find_named(root.get(), row_name)) walk(row);
        return marks;
    };
    // One mark on the played track's line; none on the other's.
    auto track_marks = [&] {
        std::vector<std::vector<QQuickItem*>> out;
        for (std::size_t i = 0; i < panel.table().entries().size(); ++i)
            if (panel.table().entries()[i].kind == zyv::library::ViewEntry::Kind::Track)
                out.push_back(marks_in(("row-" + std::to_string(i)).c_str()));
        return out;
    };
    ASSERT_TRUE(wait_for([&] {
        const auto m = track_marks();
        return m.size() == 2 && m[0].size() == 1;
    }));
    const auto marks = track_marks();
    EXPECT_TRUE(marks[1].empty()) << "an unplayed track has no mark";
    QQuickItem* mark = marks[0].front();
    EXPECT_EQ(mark->property("text").toString(), "|");
    // 1 px after its cell's text, which ends before the column does.
    QQuickItem* cell = mark->parentItem();
    EXPECT_NEAR(mark->mapToItem(cell, QPointF(0, 0)).x(), cell->width() + 1, 0.5);
    EXPECT_GT(mark->width(), 0);
    EXPECT_LE(cell->x() + cell->width() + 1 + mark->width(), 200 + 56 - 8 + 0.5);
}

// One album long enough to need more rows than a short window shows.
// The head rows of the panel's header lines that show, by entry.
std::map<int, QQuickItem*> header_rows(QObject* root, const library::LibraryPanel& panel) {
    std::map<int, QQuickItem*> out;
    const auto& entries = panel.table().entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind != zyv::library::ViewEntry::Kind::Header) continue;
        auto* row = test::find_named(root, "head-row-" + QString::number(i));
        if (row && row->isVisible()) out[int(i)] = row;
    }
    return out;
}

// Groups with and without a name and an album, one album's title long and
// holding markup: what a header line's pieces show and how they give way.
class HeadPieces : public Views {
protected:
    void add_tracks() override {
        add({.path = "/m/1.flac", .title = "One", .artist = "", .album = "", .year = 0});
        add({.path = "/m/2.flac",
             .title = "Two",
             .artist = "Cid",
             .album_artist = "Cid",
             .album = "<b>Red</b> & the Long Grey Harbour at Morning",
             .year = 2005});
    }
};

// Each piece of a header line is drawn in its own colour, as every group
// head draws it (the name bright, the album secondary, the year and the
// figures faint, "Unknown" faint), markup drawn literally; and the colours
// follow a theme switch while the panel shows.
TEST_F(HeadPieces, AHeaderLinesPiecesTakeTheirOwnColoursInEitherTheme) {
    library::columns::LibraryConfig config;
    config.headers = library::columns::Headers::compact;
    using P = library::columns::HeadPiece;
    config.header_compact = {P::artist, P::album, P::spacer, P::year, P::tracks};
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config);
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    struct Piece {
        QString text;  // as the styled text holds it
        const char* token;
    };
    const std::vector<std::vector<Piece>> lines = {
        {{"Unknown", "text_faint"}, {"1 track", "text_faint"}},
        {{"Cid", "text_bright"},
         {"&lt;b&gt;Red&lt;/b&gt; &amp; the Long Grey Harbour at Morning", "text_secondary"},
         {"2005", "text_faint"},
         {"1 track", "text_faint"}},
    };
    // Every line's texts left to right, and the colour each is drawn in.
    const auto drawn = [&] {
        std::vector<std::vector<std::pair<QString, QColor>>> out;
        for (const auto& [entry, row] : header_rows(root.get(), panel)) {
            std::vector<std::pair<QString, QColor>> texts;
            for (int i = 0; i < 8; ++i) {
                auto* t = test::find_named(row, "head-text-" + QString::number(i));
                if (t && t->isVisible())
                    texts.emplace_back(t->property("text").toString(),
                                       t->property("color").value<QColor>());
            }
            out.push_back(std::move(texts));
        }
        return out;
    };
    const auto expected = [&](QQuickItem* any) {
        auto* theme = panel_kit::theme_of(any);
        std::vector<std::vector<std::pair<QString, QColor>>> out;
        for (const auto& line : lines) {
            std::vector<std::pair<QString, QColor>> texts;
            for (const auto& piece : line)
                texts.emplace_back(piece.text, theme->token(QString::fromUtf8(piece.token)));
            out.push_back(std::move(texts));
        }
        return out;
    };
    ASSERT_TRUE(wait_for([&] { return header_rows(root.get(), panel).size() == 2; }));
    auto* view = test::find_named(root.get(), "library-view");
    ASSERT_NE(view, nullptr);
    const bool was_light = design::palette_is_light();
    struct Restore {
        bool light;
        ~Restore() { design::set_theme_light(light, design::Clock::now()); }
    } restore{was_light};
    std::optional<QColor> faint_before;
    for (bool light : {was_light, !was_light}) {
        SCOPED_TRACE(light ? "light" : "dark");
        if (light != was_light) {
            design::set_theme_light(light, design::Clock::now());
            ASSERT_TRUE(wait_for([] { return !panel_kit::transition_driver_running(); }));
        }
        const auto want = expected(view);
        wait_for([&] { return drawn() == want; });
        EXPECT_EQ(drawn(), want);
        const QColor faint = panel_kit::theme_of(view)->textFaint();
        EXPECT_NE(faint, panel_kit::theme_of(view)->textBright());
        if (faint_before) {
            EXPECT_NE(faint, *faint_before) << "the theme switch changed the colours";
        }
        faint_before = faint;
    }
}

// In a narrow panel a header line lays out as every group head does: the
// album name gives way and is cut with an ellipsis, the figures after the
// spacer keep their width, and the two do not overlap.
TEST_F(HeadPieces, ANarrowPanelCutsAHeadersNameBeforeItsFigures) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return !panel.table().entries().empty(); }));
    // 150 px for the lines' text, beside the 60 px the blocks' cover tile
    // takes on the left.
    auto root = show("LibraryView", &panel, 210);
    ASSERT_TRUE(root);
    int lines = 0;
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "head-row-1") != nullptr; }));
    for (const auto& [entry, row] : header_rows(root.get(), panel)) {
        // An album line: the album, the spacer, then the faint figures.
        if (panel.table().entries()[entry].line != 1) continue;
        auto* name = test::find_named(row, "head-text-0");
        auto* figures = test::find_named(row, "head-text-2");
        if (!name || !figures || !name->isVisible() || !figures->isVisible()) continue;
        ++lines;
        SCOPED_TRACE(name->property("text").toString().toStdString());
        // A piece's own width beside what it is given.
        const auto whole = [](QQuickItem* text) {
            return text->parentItem()->property("textWidth").toReal();
        };
        EXPECT_LT(name->width() + 1, whole(name)) << "the album is cut";
        EXPECT_GE(figures->width(), whole(figures)) << "the figures stay whole";
        const qreal name_end = name->mapToItem(row, {name->width(), 0}).x();
        const qreal figures_start = figures->mapToItem(row, {0, 0}).x();
        EXPECT_GE(figures_start, name_end);
        EXPECT_LE(figures_start + figures->width(), row->width());
    }
    EXPECT_GT(lines, 0) << "no header line with figures";
}

class LongAlbum : public Views {
protected:
    void add_tracks() override {
        for (int i = 1; i <= 80; ++i)
            add({.path = "/m/" + std::to_string(i) + ".flac",
                 .title = "Song " + std::to_string(i),
                 .artist = "Ann",
                 .album_artist = "Ann",
                 .album = "Blue",
                 .track_no = i});
    }
};

TEST_F(LongAlbum, TheRowItemsGrowWithTheWindowAndStayWhenItShrinks) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(wait_for([&] { return panel.table().entries().size() > 80; }));
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "row-0") != nullptr; }));
    const int short_pool = panel.pool_size();
    EXPECT_GT(short_pool, 0);
    EXPECT_LT(short_pool, 40) << "a 400 px window made rows it cannot show";
    // The rows are drawn down to the bottom edge of the table's body.
    auto bottom_row_drawn = [&] {
        for (const auto& slot : panel.qml_slots()) {
            const auto row = slot.toMap();
            if (row.isEmpty()) continue;
            auto* item =
                test::find_named(root.get(), "row-" + QString::number(row["entry"].toInt()));
            if (!item || !item->isVisible() || item->height() <= 0) continue;
            const double body = item->parentItem()->height();
            if (body > 0 && item->y() + item->height() >= body - 0.5) return true;
        }
        return false;
    };
    EXPECT_TRUE(wait_for(bottom_row_drawn));
    window->resize(900, 1400);
    ASSERT_TRUE(wait_for([&] { return panel.pool_size() > short_pool && bottom_row_drawn(); }));
    const int tall_pool = panel.pool_size();
    auto* first = test::find_named(root.get(), "row-0");
    window->resize(900, 400);
    ASSERT_TRUE(wait_for([&] { return first->parentItem()->height() < 400; }));
    EXPECT_EQ(panel.pool_size(), tall_pool);
    EXPECT_TRUE(wait_for(bottom_row_drawn));
}

// A new user's library: empty. A click on its empty state opens the folder
// picker (the dialog module and everything it loads are there), and the
// folder chosen there is added and scanned: its files become rows.
class EmptyViews : public Views {
protected:
    EmptyViews() { with_tracks = false; }
};

// Kept stations alone are no library: the empty state still offers a
// folder instead of an empty table.
class StationsOnlyViews : public Views {
protected:
    void add_tracks() override {
        add({.source = "radio", .path = "http://radio.example/live", .title = "Radio"});
    }
};

TEST_F(StationsOnlyViews, KeptStationsAloneStillShowTheEmptyState) {
    ASSERT_EQ(catalogue->projection()->row_count(), 1u) << "the station is a row";
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    QQuickItem* empty = test::find_named(root.get(), "library-empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
}

// The table shows the kit's focus ring while it holds the keys and rings
// show, inside the panel's edge; a click hides it, as on every control.
TEST_F(EmptyViews, TheTableShowsTheFocusRingWhileItHasTheKeys) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = test::find_named(root.get(), "library-view");
    auto* ring = test::find_named(root.get(), "library-focus-ring");
    ASSERT_TRUE(view && ring);
    view->setFocus(false);
    window->contentItem()->forceActiveFocus();
    EXPECT_FALSE(ring->isVisible()) << "no keys, no ring";
    panel_kit::FocusVisible::instance()->set_shown(true);  // as after a keystroke
    view->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view->hasActiveFocus());
    EXPECT_TRUE(ring->isVisible());
    const QRectF box = ring->mapRectToItem(view, QRectF(0, 0, ring->width(), ring->height()));
    EXPECT_TRUE(QRectF(0, 0, view->width(), view->height()).contains(box)) << "inside the panel";
    panel_kit::FocusVisible::instance()->hide();
    EXPECT_FALSE(ring->isVisible()) << "hidden after a press";
    panel_kit::FocusVisible::instance()->set_shown(true);
}

TEST_F(EmptyViews, TheEmptyStateOpensTheFolderPickerAndItsFolderFillsTheTable) {
    library::LibraryPanel panel(*dock::find_panel_kind("library"), context, {});
    auto root = show("LibraryView", &panel);
    ASSERT_TRUE(root);
    // The program's dialogs are made in the engine of its windows.
    panel_api::install_panel_windows(*engine);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* empty = test::find_named(root.get(), "library-empty");
    ASSERT_TRUE(empty && empty->isVisible());
    // The column header is the table's, which the empty state replaces.
    QQuickItem* header = test::find_named(root.get(), "library-header");
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->isVisible());
    // The note wraps inside the panel instead of running past its sides.
    window->setWidth(240);
    auto* note = test::find_named(root.get(), "library-empty-note");
    ASSERT_TRUE(note);
    ASSERT_TRUE(wait_for([&] { return note->width() <= 240 - 24; }));
    EXPECT_GT(note->property("lineCount").toInt(), 1);
    // Nothing to scroll while there are no rows, however wide the columns.
    auto* hscroll = test::find_named(root.get(), "library-hscroll");
    ASSERT_TRUE(hscroll);
    EXPECT_GT(panel.property("contentWidth").toDouble(), 240.0);
    EXPECT_FALSE(hscroll->isVisible());
    window->setWidth(900);

    // The dialog stands in the window; its answer is waited on by the program.
    auto named_class = [&](const char* name) -> QObject* {
        for (QObject* o : window->findChildren<QObject*>())
            if (o->inherits(name)) return o;
        for (QObject* o : QCoreApplication::instance()->findChildren<QObject*>())
            if (o->inherits(name)) return o;
        return nullptr;
    };
    // The picker, and the dialog module it needs, wait for the first click.
    EXPECT_EQ(named_class("QQuickFolderDialog"), nullptr);

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      empty->mapToScene(QPointF(empty->width() / 2, 4)).toPoint());
    // The dialog, and the window of its own that the platform gives it (here
    // the non-native one, which needs the module that lists folders).
    QObject* picker = named_class("QQuickFolderDialog");
    ASSERT_TRUE(picker);
    ASSERT_TRUE(wait_for([&] {
        QObject* shown = named_class("QQuickFolderDialogImpl");
        return shown && shown->property("visible").toBool();
    })) << "the folder picker did not open";

    const std::filesystem::path music = db_path().parent_path() / "picked";
    std::filesystem::create_directories(music);
    playback::testing::write_wav16(music / "one.wav", playback::testing::test_signal(8000), 44100,
                                   2);
    picker->setProperty("currentFolder", QUrl::fromLocalFile(QString::fromStdString(music)));
    picker->setProperty("selectedFolder", QUrl::fromLocalFile(QString::fromStdString(music)));
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "accept"));
    ASSERT_TRUE(
        wait_for([&] { return !panel.table().entries().empty(); }, std::chrono::seconds(20)))
        << "the picked folder's file is not in the table";
    const auto roots = catalogue->catalog_roots();
    EXPECT_NE(std::find(roots.begin(), roots.end(), music), roots.end());
    EXPECT_FALSE(empty->isVisible());
    EXPECT_TRUE(header->isVisible()) << "the table's rows come with their header";
}

// The library panel's first settings page shown in a window too low for it
// (with the time the rest may take a turn as set, and with none, which makes
// one a turn) and in one taller than it. The first frame holds the items
// that fill the body, every other item hidden and without its pieces; once
// that frame is on screen all are made, stacked in their order.
TEST(SettingsPageFill, TheFirstFrameHoldsTheItemsThatFillTheBodyAndTheRestFollowIt) {
    struct Case {
        int height;
        bool deferred;
        int budget_ms;  // negative: as set
    };
    panel_api::testing::gui_app();
    (void)core::testing::temp_home();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    for (const Case c : {Case{300, true, -1}, Case{300, true, 0}, Case{2400, false, -1}}) {
        SCOPED_TRACE(testing::Message() << c.height << " px, budget " << c.budget_ms);
        auto panel = new_library_panel(panel_api::PanelContext{}, nullptr, panel_api::kNoWindow);
        ASSERT_TRUE(panel);
        panel_api::PanelSettingsController settings(panel, nullptr);
        QQmlEngine engine;
        install_panels(engine);
        panel_api::install_panel_windows(engine);
        QString errors;
        auto root = test::create_qml(engine,
                                     "import QtQuick\nimport Zyv.PanelApi\nWindow {\n width: 640; "
                                     "height: " +
                                         QByteArray::number(c.height) +
                                         "\n id: win\n property var ctl: null\n "
                                         "PanelSettingsView { settings: win.ctl }\n}",
                                     &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);

        // The items in their order, each with whether it is made, shown and
        // holds its pieces (its loader's item), and its height.
        struct Seen {
            bool made, shown, pieces;
            qreal y, height;
        };
        auto look = [&] {
            std::vector<Seen> seen;
            auto* items = test::find_named<QObject>(window, "settings-items");
            if (!items) return seen;
            for (int i = 0; i < items->property("count").toInt(); ++i) {
                QQuickItem* item = nullptr;
                QMetaObject::invokeMethod(items, "itemAt", Q_RETURN_ARG(QQuickItem*, item),
                                          Q_ARG(int, i));
                if (!item) return std::vector<Seen>{};
                bool pieces = false;
                for (QQuickItem* child : item->childItems())
                    if (child->inherits("QQuickLoader"))
                        pieces = child->property("item").value<QObject*>() != nullptr;
                seen.push_back({item->property("made").toBool(), item->isVisible(), pieces,
                                item->y(), item->height()});
            }
            return seen;
        };
        std::optional<std::vector<Seen>> first;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (!first) first = look();
        });
        if (c.budget_ms >= 0) {
            auto* view = test::find_named<QQuickItem>(window, "panel-settings");
            ASSERT_TRUE(view);
            view->setProperty("fillBudgetMs", c.budget_ms);
        }
        root->setProperty("ctl", QVariant::fromValue(&settings));
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return first.has_value(); }));
        auto* body = test::find_named<QQuickItem>(window, "panel-settings-page");
        ASSERT_TRUE(body);
        const qreal spacing = 12, top = 12;

        const std::vector<Seen>& at_first = *first;
        ASSERT_GT(at_first.size(), 10u);
        std::size_t made = 0;
        while (made < at_first.size() && at_first[made].made) ++made;
        for (std::size_t i = made; i < at_first.size(); ++i) {
            EXPECT_FALSE(at_first[i].made) << "the made items come first, item " << i;
            EXPECT_FALSE(at_first[i].shown) << i;
            EXPECT_FALSE(at_first[i].pieces) << i;
        }
        qreal filled = top;
        for (std::size_t i = 0; i < made; ++i) {
            EXPECT_TRUE(at_first[i].shown && at_first[i].pieces) << i;
            filled += at_first[i].height + spacing;
        }
        if (c.deferred) {
            ASSERT_LT(made, at_first.size());
            EXPECT_GE(filled, body->height()) << "the made items reach the body's bottom";
        } else {
            EXPECT_EQ(made, at_first.size()) << "a page that fits is made whole";
        }

        std::vector<Seen> later;
        ASSERT_TRUE(test::wait_until([&] {
            later = look();
            if (later.size() != at_first.size()) return false;
            for (std::size_t i = 0; i < later.size(); ++i)
                if (!later[i].made || !later[i].shown || !later[i].pieces ||
                    (i > 0 && later[i].y < later[i - 1].y + later[i - 1].height + spacing - 0.5))
                    return false;
            return true;
        })) << "every item made, shown and stacked in its order";
        auto* view = test::find_named<QQuickItem>(window, "panel-settings");
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->property("filled").toBool()) << "nothing is left for a later page";
        if (c.deferred) {
            EXPECT_GT(body->property("contentHeight").toReal(), body->height());
        }
    }
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// The rename window outlives its panel: typed into after the panel is
// closed, it keeps its text and the edits reach nothing.
TEST_F(Views, TheRenameWindowStaysUsableWhenItsPanelCloses) {
    auto panel = std::make_unique<library::LibraryPanel>(*dock::find_panel_kind("library"), context,
                                                         library::LibraryConfig{});
    engine = test::make_kit_engine();
    install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    panel->open_column_rename_window("album");
    QQuickWindow* window = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->title() == "zyv - rename Album") window = qobject_cast<QQuickWindow*>(w);
    ASSERT_TRUE(window);
    QPointer<QQuickWindow> guard(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* input = test::find_named(window, "column-rename-input");
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    auto type = [&](const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
    };
    type("Rec");
    EXPECT_EQ(panel->table().columns[3].label, "Rec");

    panel.reset();
    type("ord");
    QTest::keyClick(window, Qt::Key_Backspace);
    ASSERT_TRUE(guard);
    EXPECT_EQ(input->property("text").toString().toStdString(), "Recor");
    auto* view = test::find_named(window, "column-rename");
    ASSERT_TRUE(view);
    EXPECT_NE(view->property("rename").value<QObject*>(), nullptr);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(wait_for([&] { return !guard || !guard->isVisible(); }));
}

}  // namespace
}  // namespace zyv::panels
