// The metadata panel's view on the offscreen platform, found by objectName
// over a catalogue of a temporary library whose one track is a real tone
// with a folder cover: the sheet over its cover with the name's reading,
// the striped table, the library totals, and the edit form, whose Save and
// Romanize wait for the file's tags, whose buttons all rest while a save
// runs, whose Enter saves into the file and whose Escape closes it.
// The panel's background jobs are queued and run by the test.
// Screenshots land in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <deque>

#include "core/store/live_settings.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/tags/listings.h"
#include "library/tags/tag_fixtures.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/library_rig.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"
#include "panels/metadata/edit_session.h"
#include "panels/metadata/metadata_panel.h"
#include "panels/panels.h"
#include "panels/settings_view_support.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels::metadata {
namespace {

using panel_api::testing::wait_for;

class MetadataView : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        context.query = &query;
        context.selection = &selection;
        core::set_show_readings(true);
        const auto folder = db_path().parent_path() / "album";
        std::filesystem::create_directories(folder);
        file = folder / "tone.flac";
        ASSERT_TRUE(zyv::library::tag_testing::make_tone(
            file, {{"title", "Plastic Love"}, {"artist", "竹内まりや"}}));
        QImage cover(120, 120, QImage::Format_RGB32);
        cover.fill(QColor(230, 120, 40));
        ASSERT_TRUE(cover.save(QString::fromStdString((folder / "cover.jpg").string()), "JPG"));
        id = add({.path = file.string(),
                  .title = "Plastic Love",
                  .artist = "竹内まりや",
                  .album_artist = "竹内まりや",
                  .album = "Variety",
                  .year = 1984,
                  .track_no = 3,
                  .extra = "genre = 'City Pop;J-Pop', artist_sort = 'Takeuchi Mariya'"});
        open_catalogue();
        context.library = catalogue.get();
    }
    void TearDown() override {
        core::set_show_readings(false);
        LibraryRig::TearDown();
    }

    std::shared_ptr<MetadataPanel> make(MetadataConfig config) {
        MetadataDeps deps;
        deps.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        deps.track_stats = [](const std::string&, const std::string&, const std::string&,
                              const std::string&, std::string*) {
            return std::optional<services::artists::TrackStats>{};
        };
        deps.release_facts = [](const std::string&, const std::string&, const std::string&,
                                std::optional<double>, std::string*) {
            return std::optional<services::artists::ReleaseFacts>{};
        };
        deps.file_facts = [](const std::string&, zyv::library::TrackId, bool) {
            return FileFacts{};
        };
        deps.now = [] { return std::int64_t(1700000000); };
        return std::make_shared<MetadataPanel>(*dock::find_panel_kind("metadata"), context,
                                               std::move(config), std::move(deps));
    }
    std::unique_ptr<QObject> show(QObject* panel) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 420; height: 560
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/MetadataPanel.qml",
                                                     {panel: win.thePanel})
                }
            }
        )"),
                          QUrl("qrc:/zyv-test/MetadataView.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }
    void run_all() {
        while (!jobs.empty()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            job();
        }
    }
    static void save(QQuickWindow* window, const QString& name) {
        const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(test::grab_window(window).save(dir + "/" + name + ".png"));
    }
    static QString text_of(QObject* root, const char* name) {
        auto* item = test::find_named(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    /// Types ASCII text into the window's focused item.
    static void type(QQuickWindow* window, const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
    }
    static bool disabled(QObject* root, const char* name) {
        auto* item = test::find_named(root, name);
        EXPECT_TRUE(item) << name;
        return item && item->property("disabled").toBool();
    }
    std::string file_title() const {
        auto tags = zyv::library::read_tag_fields(file);
        EXPECT_TRUE(tags);
        return tags ? file_value(*tags,
                                 zyv::library::TagField{zyv::library::TagFieldKind::Title, {}, {}})
                    : "";
    }

    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
    std::deque<std::function<void()>> jobs;
    std::filesystem::path file;
    std::int64_t id = 0;
};

TEST_F(MetadataView, SheetOverItsCoverTableAndLibraryTotals) {
    auto config = metadata_config_default();
    config.source = MetadataSource::selected;
    auto panel = make(config);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    selection.selection_set({id}, 1);
    ASSERT_TRUE(wait_for([&] { return !panel->cover_url().isEmpty(); }));
    auto* cover = test::find_named(root.get(), "metadata-cover");
    ASSERT_TRUE(cover);
    ASSERT_TRUE(wait_for([&] { return cover->property("status").toInt() == 1; }));  // Ready
    EXPECT_NEAR(cover->opacity(), 0.3, 1e-6);

    // The head: the title, then the artist with its romanised reading, faint.
    EXPECT_EQ(text_of(root.get(), "metadata-title"), "Plastic Love");
    EXPECT_EQ(text_of(root.get(), "metadata-artist"), QString::fromUtf8("竹内まりや"));
    auto* reading = test::find_named(root.get(), "metadata-artist-reading");
    ASSERT_TRUE(reading);
    EXPECT_TRUE(reading->isVisible());
    EXPECT_EQ(reading->property("text").toString(), " (Takeuchi Mariya)");
    EXPECT_FALSE(test::find_named(root.get(), "metadata-title-reading")->isVisible());
    // The genre's two names are two clickable parts; one narrows the library.
    // Every clickable part has an id of its own, numbered over the sheet from
    // its head on.
    QList<QQuickItem*> parts;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName().startsWith("metadata-value-") && item->isVisible())
            parts.push_back(item);
        for (auto* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    QStringList genres, ids;
    for (auto* part : parts) {
        genres << part->property("text").toString();
        ids << part->objectName();
    }
    EXPECT_TRUE(genres.contains("City Pop") && genres.contains("J-Pop"))
        << genres.join("|").toStdString();
    EXPECT_EQ(ids.removeDuplicates(), 0) << ids.join("|").toStdString();
    ASSERT_TRUE(test::find_named(root.get(), "metadata-value-0"));
    EXPECT_EQ(test::find_named(root.get(), "metadata-value-0")->property("text").toString(),
              "Plastic Love");
    EXPECT_EQ(test::find_named(root.get(), "metadata-value-1")->property("text").toString(),
              QString::fromUtf8("竹内まりや"));
    for (auto* part : parts)
        if (part->property("text").toString() == "J-Pop")
            QTest::mouseClick(
                window, Qt::LeftButton, Qt::NoModifier,
                part->mapToScene(QPointF(part->width() / 2, part->height() / 2)).toPoint());
    ASSERT_TRUE(query.filter());
    ASSERT_EQ(query.filter()->fields.size(), 1u);
    EXPECT_EQ(query.filter()->fields[0].values, std::vector<std::string>{"J-Pop"});
    save(window, "metadata-sheet");

    // The table: Title and Artist lead, every second row tinted.
    panel->set_display(MetadataDisplay::table);
    ASSERT_TRUE(test::find_named(root.get(), "metadata-table"));
    auto* first = test::find_named(root.get(), "metadata-row-0");
    auto* second = test::find_named(root.get(), "metadata-row-1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(second->property("color").value<QColor>().alpha(), 128);
    save(window, "metadata-table");

    // The library's totals.
    panel->set_source(MetadataSource::library);
    panel->set_display(MetadataDisplay::sheet);
    EXPECT_EQ(text_of(root.get(), "metadata-title").toStdString(), i18n::tr("panel-title-library"));
    ASSERT_TRUE(test::find_named(root.get(), "metadata-row-5"));
    EXPECT_FALSE(test::find_named(root.get(), "metadata-edit")->isVisible());
    save(window, "metadata-summary");
}

// The keys alone reach every value a click filters by: Tab stops on each
// with the focus ring showing, and Enter or Space filters as the click does.
TEST_F(MetadataView, TabReachesTheClickableValuesAndEnterOrSpaceFilters) {
    auto config = metadata_config_default();
    config.source = MetadataSource::selected;
    auto panel = make(config);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    selection.selection_set({id}, 1);
    ASSERT_TRUE(wait_for([&] { return text_of(root.get(), "metadata-title") == "Plastic Love"; }));
    panel_kit::FocusVisible::instance()->set_shown(true);
    QList<QQuickItem*> values;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName().startsWith("metadata-value-") && item->isVisible())
            values.push_back(item);
        for (auto* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    ASSERT_GE(values.size(), 4) << "title, artist and the two genres";
    const auto stop_of = [](QQuickItem* value) { return test::tab_stop_of(value); };
    const auto tab_to = [&](QQuickItem* target) { return test::tab_to(window, target); };
    for (auto* value : values) {
        SCOPED_TRACE(value->property("text").toString().toStdString());
        auto* stop = stop_of(value);
        ASSERT_TRUE(tab_to(stop)) << "Tab never reached it";
        EXPECT_TRUE(test::find_named(stop, "focus-ring")->isVisible());
    }
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        for (auto* value : values)
            if (value->property("text").toString() == "J-Pop") {
                ASSERT_TRUE(tab_to(stop_of(value)));
                QTest::keyClick(window, key);
            }
        ASSERT_TRUE(query.filter());
        ASSERT_EQ(query.filter()->fields.size(), 1u);
        EXPECT_EQ(query.filter()->fields[0].values, std::vector<std::string>{"J-Pop"});
        query.clear_filter();
    }
}

// With nothing to show, the one-line message stands in the same place in
// the table display as in the sheet (Vinylux's table put "No track" flush
// against the panel's left edge where the sheet centres it).
TEST_F(MetadataView, TheNoTrackMessageStandsAlikeInTheSheetAndTheTable) {
    auto config = metadata_config_default();
    config.source = MetadataSource::selected;
    auto panel = make(config);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* message = test::find_named(root.get(), "metadata-message");
    ASSERT_TRUE(message);
    ASSERT_TRUE(wait_for([&] { return message->isVisible(); }));
    EXPECT_EQ(message->property("text").toString().toStdString(), i18n::tr("content-no-track"));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    const QPointF sheet = message->mapToScene(QPointF(0, 0));
    EXPECT_GE(sheet.x(), 12) << "off the panel's edge";
    panel->set_display(MetadataDisplay::table);
    test::grab_window(window);
    ASSERT_TRUE(message->isVisible());
    const QPointF table = message->mapToScene(QPointF(0, 0));
    EXPECT_NEAR(table.x(), sheet.x(), 0.5) << "where the sheet puts it";
    EXPECT_NEAR(table.y(), sheet.y(), 0.5);
}

TEST_F(MetadataView, TheEditFormWaitsForTagsRestsWhileSavingAndClosesOnEscape) {
    auto config = metadata_config_default();
    config.source = MetadataSource::selected;
    config.cover = false;
    auto panel = make(config);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));  // the keys go to the focused input
    selection.selection_set({id}, 1);
    run_all();
    auto* pencil = test::find_named(root.get(), "metadata-edit");
    ASSERT_TRUE(pencil && pencil->isVisible());
    QTest::mouseClick(
        window, Qt::LeftButton, Qt::NoModifier,
        pencil->mapToScene(QPointF(pencil->width() / 2, pencil->height() / 2)).toPoint());
    ASSERT_EQ(panel->face(), "edit");
    ASSERT_TRUE(test::find_named(root.get(), "metadata-form")->isVisible());
    // The pencil keeps the active background while the form is open, hovered
    // or not.
    QTest::mouseMove(window, QPoint(2, window->height() - 2));
    const auto ground = [&] {
        return test::find_named(pencil, "background")->property("color").value<QColor>();
    };
    EXPECT_TRUE(wait_for([&] {
        return ground() == panel_kit::theme_of(window->contentItem())->bgControlActive();
    })) << ground().name().toStdString();
    // Until the file's tags are read only Cancel works.
    EXPECT_TRUE(disabled(root.get(), "metadata-save"));
    EXPECT_TRUE(disabled(root.get(), "metadata-romanize"));
    EXPECT_FALSE(disabled(root.get(), "metadata-cancel"));
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->tags_loaded(); }));
    EXPECT_FALSE(disabled(root.get(), "metadata-save"));
    EXPECT_FALSE(disabled(root.get(), "metadata-romanize"));
    auto* input = test::find_named(root.get(), "metadata-input-0");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->property("text").toString(), "Plastic Love");
    EXPECT_EQ(test::find_named(root.get(), "metadata-input-2")->property("text").toString(),
              QString::fromUtf8("竹内まりや"));
    save(window, "metadata-edit-form");

    // Typed and saved by Enter: while the write runs every button rests.
    input->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_End);
    type(window, " (Live)");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(panel->saving());
    EXPECT_TRUE(disabled(root.get(), "metadata-save"));
    EXPECT_TRUE(disabled(root.get(), "metadata-cancel"));
    EXPECT_TRUE(disabled(root.get(), "metadata-romanize"));
    run_all();
    ASSERT_TRUE(wait_for([&] { return !panel->editing(); }));
    EXPECT_EQ(file_title(), "Plastic Love (Live)");
    const zyv::library::TrackLocation at{zyv::library::source_name("local"), file.string(), 0};
    ASSERT_TRUE(wait_for([&] {
        auto t = catalogue->catalog_track(at);
        return t && t->title == "Plastic Love (Live)";
    }));

    // Escape in an input closes the form unsaved.
    panel->toggleEdit();
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->tags_loaded(); }));
    input = test::find_named(root.get(), "metadata-input-1");
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    type(window, "typed");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(panel->editing());
    EXPECT_EQ(panel->face(), "track");
    EXPECT_TRUE(jobs.empty());  // nothing was written
}

// A redraw while the user types (here the romanised sort names landing)
// keeps the very inputs: the focus and the text typed so far stay, and the
// filled sort name shows.
TEST_F(MetadataView, ARedrawWhileTypingKeepsTheInputsAndTheFocus) {
    auto config = metadata_config_default();
    config.source = MetadataSource::selected;
    config.cover = false;
    auto panel = make(config);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    selection.selection_set({id}, 1);
    run_all();
    panel->toggleEdit();
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->tags_loaded(); }));
    QPointer<QQuickItem> title = test::find_named(root.get(), "metadata-input-0");
    QPointer<QQuickItem> artist_sort = test::find_named(root.get(), "metadata-input-3");
    ASSERT_TRUE(title && artist_sort);
    title->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_End);
    type(window, " (Li");
    const auto drawn = panel->composes();
    panel->romanizeSortNames();
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->composes() > drawn; }));
    ASSERT_TRUE(title) << "the input was made anew";
    ASSERT_TRUE(artist_sort);
    EXPECT_TRUE(title->hasActiveFocus());
    EXPECT_EQ(artist_sort->property("text").toString(), "Takeuchi Mariya");
    type(window, "ve)");
    EXPECT_EQ(title->property("text").toString(), "Plastic Love (Live)");
    EXPECT_EQ((*panel->edit_inputs())[0], "Plastic Love (Live)");
}

// A file the library does not hold shows its name as the title, which does
// not filter; a right press on it still arms the copy entry of the menu.
TEST_F(MetadataView, ARightPressOnATitleTheLibraryLacksArmsItsCopy) {
    const auto loose = db_path().parent_path() / "loose.flac";
    ASSERT_TRUE(zyv::library::tag_testing::make_tone(loose, {{"title", "Loose"}}));
    services::testing::MemoryDevices devices;
    devices.held->store(true);
    services::PlayerEnv env;
    env.open_output = devices.opener();
    auto player = std::make_unique<services::Player>(std::move(env));
    context.player = player.get();
    auto panel = make(metadata_config_default());
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    player->play_items({services::ItemKey{loose.string(), "local", 0}}, 0);
    ASSERT_TRUE(wait_for([&] { return text_of(root.get(), "metadata-title") == "loose.flac"; }));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* title = test::find_named(root.get(), "metadata-title");
    ASSERT_TRUE(title);
    QQuickItem* text = title->childItems().front();  // the title's text, then its reading
    QTest::mouseClick(window, Qt::RightButton, {},
                      text->mapToScene(QPointF(text->width() / 2, text->height() / 2)).toPoint());
    std::unique_ptr<panel_api::MenuModel> menu(
        static_cast<panel_api::MenuModel*>(panel->contextMenu()));
    const int row = menu->rowOf("metadata-copy-field");
    ASSERT_EQ(row, 0);
    EXPECT_EQ(
        menu->data(menu->index(row), panel_api::MenuModel::LabelRole).toString().toStdString(),
        i18n::tr("metadata-copy-field", {{"field", i18n::tr("info-item-title")}}));
    menu.reset();
    // The library totals' title arms nothing: the entry still copies the file's name.
    panel->set_source(MetadataSource::library);
    ASSERT_TRUE(wait_for([&] {
        return text_of(root.get(), "metadata-title").toStdString() ==
               i18n::tr("panel-title-library");
    }));
    title = test::find_named(root.get(), "metadata-title");
    text = title->childItems().front();
    QTest::mouseClick(window, Qt::RightButton, {},
                      text->mapToScene(QPointF(text->width() / 2, text->height() / 2)).toPoint());
    std::vector<std::string> copied;
    auto ops = panel_api::desktop_ops();
    const auto saved = ops;
    ops.copy_text = [&](const std::string& t) { copied.push_back(t); };
    panel_api::set_desktop_ops(ops);
    menu.reset(static_cast<panel_api::MenuModel*>(panel->contextMenu()));
    EXPECT_TRUE(menu->activate(menu->rowOf("metadata-copy-field")));
    panel_api::set_desktop_ops(saved);
    EXPECT_EQ(copied, std::vector<std::string>{"loose.flac"});
    menu.reset();
    devices.held->store(false);
    panel.reset();
    root.reset();
    player.reset();
}

// A value read from the file in the background turns the kit's loader ring
// in the accent until it comes.
TEST_F(MetadataView, AValueStillReadTurnsTheAccentRing) {
    auto config = metadata_config_default();
    config.source = MetadataSource::selected;
    config.hide_empty = false;
    config.shown = {"album", "size"};
    auto panel = make(config);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    selection.selection_set({id}, 1);
    // Album, then Size, read from the file by a job not run yet.
    QQuickItem* size = nullptr;
    ASSERT_TRUE(wait_for([&] { return (size = test::find_named(root.get(), "metadata-row-1")); }));
    ASSERT_EQ(size->property("modelData").toMap()["kind"].toString(), "loading");
    auto* busy = test::find_named(size, "metadata-value-busy");
    ASSERT_TRUE(busy && wait_for([&] { return busy->property("item").value<QQuickItem*>(); }));
    auto* ring = busy->property("item").value<QQuickItem*>();
    EXPECT_EQ(ring->property("path").toString(), "icons/loader-circle.svg");
    EXPECT_EQ(ring->property("color").value<QColor>(),
              panel_kit::theme_of(test::find_named(root.get(), "metadata-panel"))->accent());
    run_all();
    ASSERT_TRUE(wait_for([&] {
        auto* row = test::find_named(root.get(), "metadata-row-1");
        auto* left = row ? test::find_named(row, "metadata-value-busy") : nullptr;
        return left && !left->property("item").value<QQuickItem*>();
    }));
}

// A right press beside a short value, still inside the sheet, picks that
// row: the menu copies it, not the row pressed before.
TEST_F(MetadataView, ARightPressBesideAShortValuePicksItsRow) {
    auto config = metadata_config_default();
    config.source = MetadataSource::selected;
    auto panel = make(config);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    selection.selection_set({id}, 1);
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "metadata-row-1"); }));
    // The widest row marks the sheet's width; the narrowest with something to
    // copy is pressed to its right.
    QQuickItem *wide = nullptr, *short_row = nullptr;
    for (int i = 0;; ++i) {
        auto* row = test::find_named(root.get(), ("metadata-row-" + std::to_string(i)).c_str());
        if (!row) break;
        if (!wide || row->width() > wide->width()) wide = row;
        if (!row->property("modelData").toMap()["copy"].toString().isEmpty() &&
            (!short_row || row->width() < short_row->width()))
            short_row = row;
    }
    ASSERT_TRUE(wide && short_row && wide != short_row);
    ASSERT_LT(short_row->width() + 20, wide->width());
    auto press = [&](QQuickItem* row, qreal x) {
        QTest::mouseClick(window, Qt::RightButton, {},
                          row->mapToScene(QPointF(x, row->height() / 2)).toPoint());
    };
    press(wide, 4);
    auto* menu_popup = test::find_named<QObject>(root.get(), "metadata-menu");
    ASSERT_TRUE(menu_popup && wait_for([&] { return menu_popup->property("opened").toBool(); }));
    QMetaObject::invokeMethod(menu_popup, "close");
    ASSERT_TRUE(wait_for([&] { return !menu_popup->property("visible").toBool(); }));
    press(short_row, short_row->width() + 10);
    std::vector<std::string> copied;
    auto ops = panel_api::desktop_ops();
    const auto saved = ops;
    ops.copy_text = [&](const std::string& t) { copied.push_back(t); };
    panel_api::set_desktop_ops(ops);
    std::unique_ptr<panel_api::MenuModel> menu(
        static_cast<panel_api::MenuModel*>(panel->contextMenu()));
    EXPECT_TRUE(menu->activate(menu->rowOf("metadata-copy-field")));
    panel_api::set_desktop_ops(saved);
    EXPECT_EQ(copied,
              std::vector<std::string>{
                  short_row->property("modelData").toMap()["copy"].toString().toStdString()});
}

// The Fields list of the settings window: the first shown field cannot go
// up nor the last down, and the arrows follow a move.
TEST(MetadataFieldsEditor, TheEndsOfTheShownListHaveNoArrowOut) {
    auto config = metadata_config_default();
    config.shown = {"album", "year", "genre"};
    auto panel = std::make_shared<MetadataPanel>(*dock::find_panel_kind("metadata"),
                                                 panel_api::PanelContext{}, config);
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    QQmlEngine qml;
    QString errors;
    auto root = test::show_settings_view(qml, &settings, 700, 2400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Whether the field's up and down arrows take a press, once laid out.
    auto arrows = [&](const char* key) -> std::pair<bool, bool> {
        QQuickItem* row = nullptr;
        panel_api::testing::wait_for([&] {
            row = test::find_named(window, QStringLiteral("column-move-") + key);
            return row && row->isVisible() && row->width() > 0;
        });
        if (!row) return {false, false};
        auto* up = test::find_named(row, "up");
        auto* down = test::find_named(row, "down");
        if (!up || !down) return {false, false};
        return {!up->property("disabled").toBool(), !down->property("disabled").toBool()};
    };
    using P = std::pair<bool, bool>;
    EXPECT_EQ(arrows("album"), P(false, true));
    EXPECT_EQ(arrows("year"), P(true, true));
    EXPECT_EQ(arrows("genre"), P(true, false));
    panel->move_field("year", -1);
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"year", "album", "genre"}));
    EXPECT_TRUE(panel_api::testing::wait_for([&] { return arrows("year") == P(false, true); }));
    EXPECT_EQ(arrows("album"), P(true, true));
    panel->set_field_shown("album", false);
    panel->set_field_shown("genre", false);
    EXPECT_TRUE(panel_api::testing::wait_for([&] { return arrows("year") == P(false, false); }))
        << "one shown field moves nowhere";
}

// The Fields list's rows: each spans the list with its arrows (arrow-up and
// arrow-down) at the row's end; a press on a row's name shows or hides the
// field, a shown one going to the end, and a press on a disabled arrow
// changes nothing.
TEST(MetadataFieldsEditor, ARowPressShowsOrHidesItsFieldAndTheArrowsEndTheRow) {
    auto config = metadata_config_default();
    config.shown = {"album", "year"};
    auto panel = std::make_shared<MetadataPanel>(*dock::find_panel_kind("metadata"),
                                                 panel_api::PanelContext{}, config);
    test::SettingsPageView view(panel, int(panel_api::kFirstKindPage), 700, 2400);
    ASSERT_TRUE(view.root) << view.errors.toStdString();
    auto* window = view.window;
    auto row_of = [&](const char* key) -> QQuickItem* {
        QQuickItem* row = nullptr;
        wait_for([&] {
            row = test::find_named(window, QStringLiteral("field-row-") + key);
            return row && row->isVisible() && row->width() > 0;
        });
        return row;
    };
    auto press = [&](QQuickItem* item, QPointF at) {
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    };

    QQuickItem* album = row_of("album");
    ASSERT_TRUE(album);
    auto* moves = test::find_named(album, "column-move-album");
    ASSERT_TRUE(moves);
    const QPointF moves_end = moves->mapToItem(album, QPointF(moves->width(), 0));
    EXPECT_NEAR(moves_end.x(), album->width(), 0.5) << "the arrows end the row";
    auto* list = test::find_named(window, "field-list");
    ASSERT_TRUE(list);
    EXPECT_NEAR(album->width(), list->width(), 0.5);
    auto* up = test::find_named(moves, "up");
    auto* down = test::find_named(moves, "down");
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->property("path").toString(), "icons/arrow-up.svg");
    EXPECT_EQ(down->property("path").toString(), "icons/arrow-down.svg");

    // The first field's up arrow is disabled: a press on it keeps everything.
    press(up, QPointF(up->width() / 2, up->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"album", "year"}));

    // A press on the row's name hides the field; a press on a hidden field's
    // row shows it again at the end.
    press(album, QPointF(30, album->height() / 2));
    EXPECT_EQ(panel->config().shown, std::vector<std::string>{"year"});
    QQuickItem* hidden = nullptr;
    ASSERT_TRUE(wait_for([&] {
        hidden = test::find_named(window, "field-row-album");
        auto* m = hidden ? test::find_named(hidden, "column-move-album") : nullptr;
        return hidden && m && !m->isVisible();
    })) << "a hidden field has no arrows";
    press(hidden, QPointF(30, hidden->height() / 2));
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"year", "album"}));

    // By the keys: each row's toggle and each arrow that can move is a tab
    // stop; Space moves "album" up, then hides it, the keys staying on it.
    const auto focused = [&] {
        auto* item = window->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    auto* albums = row_of("album");
    ASSERT_TRUE(albums);
    auto* toggle = test::find_named(albums, "field-toggle");
    auto* album_up = test::find_named(albums, "up");
    ASSERT_TRUE(toggle && album_up);
    EXPECT_TRUE(toggle->activeFocusOnTab());
    EXPECT_TRUE(album_up->activeFocusOnTab());
    album_up->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"album", "year"}));
    ASSERT_TRUE(wait_for([&] { return focused() == "field-toggle"; }))
        << "an arrow with nowhere left to go gives the keys to its toggle: "
        << focused().toStdString();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(panel->config().shown, std::vector<std::string>{"year"});
    EXPECT_TRUE(wait_for([&] {
        auto* row = window->activeFocusItem() ? window->activeFocusItem()->parentItem() : nullptr;
        return row && row->objectName() == "field-row-album";
    })) << "the keys stay on the hidden field's toggle";
}

}  // namespace
}  // namespace zyv::panels::metadata
