// The tag editor in its window on a real display, opened through the
// program's openers for five library tracks: the cells typed into with the
// keyboard, Save pressed with the pointer, the window gone, the files read
// back by mutagen and ffprobe and the library's rows following. A screenshot
// of the table is saved to look at.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <functional>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/tags/editor/tag_editor.h"
#include "app/workspace/app_openers.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/projection/row_view.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "tag_fixtures.h"
#include "ui_test_support.h"

namespace zyv::tags::editor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path shots_dir() {
    const char* env = std::getenv("ZYV_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : fs::path(ZYV_BINARY_DIR) / "shots";
    fs::create_directories(dir);
    return dir;
}

bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    return done();
}

QQuickItem* find(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (auto* child : root->childItems())
        if (auto* f = find(child, name)) return f;
    return nullptr;
}

QQuickWindow* editor_window() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->title() == "zyv - Tag Editor" && w->isVisible())
            return qobject_cast<QQuickWindow*>(w);
    return nullptr;
}

void click(QQuickWindow* window, QQuickItem* item) {
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
}

TEST(TagEditorWindow, FiveFilesEditedInTheTableAndSaved) {
    i18n::select_locale(std::string("en-CA"));
    // The program's actions and keys: Tab between the fields.
    app_actions::register_app_actions();
    keymap::init();
    library::testing_support::TempDir data;
    const fs::path music = data / "music";
    fs::create_directories(music);
    std::vector<fs::path> files;
    const char* exts[] = {"flac", "mp3", "m4a", "flac", "mp3"};
    for (int i = 0; i < 5; ++i) {
        const fs::path p = music / ("song" + std::to_string(i) + "." + exts[i]);
        ASSERT_TRUE(library::tag_testing::make_tone(
            p, {{"title", "Song " + std::to_string(i)}, {"album", "Old"}, {"artist", "Band"}}));
        files.push_back(p);
    }
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{data / "db"});
    ASSERT_TRUE(wait_for([&] { return library.idle(); }));
    library.catalog_rescan();
    ASSERT_TRUE(wait_for([&] {
        return library.idle() && library.projection() && library.projection()->row_count() == 5;
    }));

    QQmlEngine engine;
    panel_kit::install_kit(engine);
    panel_api::install_panel_windows(engine);
    panel_api::PanelContext context;
    context.library = &library;
    std::vector<services::TrackId> ids(library.projection()->ids.begin(),
                                       library.projection()->ids.end());
    const auto openers = workspace::app_openers();
    openers.open_tag_editor(context, ids);
    QPointer<QQuickWindow> window = editor_window();
    ASSERT_TRUE(window) << "the tag editor opened";
    openers.open_tag_editor(context, {ids.rbegin(), ids.rend()});
    int editors = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        editors += w->title() == "zyv - Tag Editor" && w->isVisible();
    EXPECT_EQ(editors, 1) << "the same tracks in another order bring the open window forward";

    QQuickItem* root = window->contentItem();
    // The table opens for several files; its album column is the fifth shown.
    QQuickItem* table = nullptr;
    ASSERT_TRUE(wait_for([&] {
        table = find(root, "tag-table");
        return table && find(root, "cell-4-4") != nullptr;
    }));
    ASSERT_FALSE(test::grab_first_frame(window).isNull());
    // The keyboard starts in the first file's title, the first field column.
    EXPECT_TRUE(wait_for([&] {
        QQuickItem* focus = window->activeFocusItem();
        return focus && focus->objectName() == "cell-0-1";
    })) << "the table opened with its first cell focused";
    auto type = [&](const std::string& text) {
        for (char c : text) QTest::keyClick(window, c);
    };
    auto item = [&](const char* name) {
        QQuickItem* found = nullptr;
        EXPECT_TRUE(wait_for([&] {
            found = find(root, name);
            return found && found->isVisible();
        })) << name;
        return found;
    };
    auto text_of = [&](const char* name) {
        QQuickItem* i = item(name);
        return i ? i->property("text").toString().toStdString() : std::string();
    };

    // The guess bar: the default pattern fits none of these names.
    click(window, item("tag-editor-guess"));
    EXPECT_EQ(text_of("guess-status"), "0 of 5 match");
    EXPECT_TRUE(item("guess-apply")->property("disabled").toBool());
    click(window, item("tag-editor-guess"));

    // The form: the titles differ, so replace rewrites them in every file.
    click(window, item("tag-editor-view"));
    EXPECT_EQ(text_of("field-summary-0"), "Multiple values");
    // The titles differ and are per-track: the form's first input is the artist.
    EXPECT_TRUE(wait_for([&] {
        QQuickItem* focus = window->activeFocusItem();
        QQuickItem* artist = find(root, "field-input-2");
        return focus && artist && artist->isAncestorOf(focus);
    })) << "the form opened with its first input focused";
    // A drawn frame lays the new form out: a click on a row placed in the
    // table's layout would miss it.
    (void)window->grabWindow();
    auto holds_keys = [&](const char* name) {
        QQuickItem* field = item(name);
        return wait_for([&] {
            QQuickItem* focus = window->activeFocusItem();
            return focus && (focus == field || field->isAncestorOf(focus));
        });
    };
    // The field's Replace link opens the find-and-replace panel with the
    // keys in its find box.
    click(window, item("replace-field-0"));
    ASSERT_TRUE(holds_keys("replace-find"));
    type("Song");
    // The new panel is laid out at a frame: a drawn one puts the replace box
    // where the press lands (under load it could still be at its first place).
    (void)window->grabWindow();
    click(window, item("replace-with"));
    ASSERT_TRUE(holds_keys("replace-with"));
    type("Track");
    EXPECT_EQ(text_of("replace-status"), "5 of 5 change");
    ASSERT_TRUE(window->grabWindow().save(
        QString::fromStdString((shots_dir() / "tag-editor-replace.png").string())));
    click(window, item("replace-apply"));
    // Tab goes from a field's input to the next shown field's, past the
    // read-only summaries of the per-track fields.
    auto holds_focus = [&](QQuickItem* input) {
        QQuickItem* focus = window->activeFocusItem();
        return focus && input->isAncestorOf(focus);
    };
    QQuickItem* year = item("field-input-9");
    click(window, year);
    QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem* comment = item("field-input-12");
    ASSERT_TRUE(wait_for([&] { return holds_focus(comment); })) << "Tab reached the comment";
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(wait_for([&] { return holds_focus(year); })) << "Shift+Tab came back";
    click(window, item("tag-editor-view"));
    ASSERT_TRUE(wait_for([&] {
        QQuickItem* title = find(root, "cell-2-1");
        return title && title->property("text").toString() == "Track 2";
    }));

    for (int row = 0; row < 5; ++row) {
        QQuickItem* cell = find(root, QString("cell-%1-4").arg(row));
        ASSERT_TRUE(cell) << row;
        click(window, cell);
        ASSERT_TRUE(wait_for([&] { return cell->hasActiveFocus(); })) << row;
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (char c : "Album " + std::to_string(row)) QTest::keyClick(window, c);
        ASSERT_EQ(cell->property("text").toString(), QString("Album %1").arg(row));
    }
    // The columns shown at first run a little past the window's first
    // width, and further in a narrower window: the table's horizontal bar
    // says there is more to the right.
    QQuickItem* hscroll = find(root, "tag-table-hscroll");
    ASSERT_TRUE(hscroll);
    EXPECT_GT(table->property("contentWidth").toDouble(), table->width());
    EXPECT_TRUE(wait_for([&] { return hscroll->isVisible(); }));
    window->resize(900, 680);
    ASSERT_TRUE(wait_for([&] { return table->width() < 900; }));
    EXPECT_GT(table->property("contentWidth").toDouble(), table->width());
    auto* handle = hscroll->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(handle);
    EXPECT_TRUE(wait_for([&] { return hscroll->isVisible(); }));
    EXPECT_GT(handle->opacity(), 0.0) << "shown before the table is scrolled";
    window->resize(1400, 680);
    ASSERT_TRUE(wait_for([&] { return table->width() > 900; }));
    // The rating shows as stars; the second star of the first row gives 4 of 10.
    QQuickItem* rating = find(root, "cell-0-10");
    ASSERT_TRUE(rating && rating->parentItem());
    QQuickItem* star = find(rating->parentItem(), "star-1");
    ASSERT_TRUE(star && star->isVisible());
    click(window, star);
    ASSERT_TRUE(wait_for([&] { return rating->property("text").toString() == "4"; }));
    (void)window->grabWindow();
    ASSERT_TRUE(window->grabWindow().save(
        QString::fromStdString((shots_dir() / "tag-editor-table.png").string())));
    // Each file's row carries its own folder button, also when the rows are
    // sorted: titles descending put the last file first.
    std::vector<fs::path> revealed;
    panel_api::set_desktop_ops(
        {{}, {}, [&](const fs::path& p) { revealed.push_back(p); }, {}});
    click(window, item("tag-header-1"));
    click(window, item("tag-header-1"));
    ASSERT_TRUE(wait_for([&] {
        QQuickItem* first = find(root, "cell-0-0");
        return first && first->property("text").toString() == "song4.mp3";
    }));
    click(window, item("reveal-file-0"));
    click(window, item("reveal-file-4"));
    ASSERT_EQ(revealed.size(), 2u);
    EXPECT_EQ(revealed[0], files[4]);
    EXPECT_EQ(revealed[1], files[0]);
    click(window, item("tag-header-1"));
    ASSERT_TRUE(wait_for([&] {
        QQuickItem* first = find(root, "cell-0-0");
        return first && first->property("text").toString() == "song0.flac";
    })) << "a third click returns to file order";

    QQuickItem* save = find(root, "tag-editor-save");
    ASSERT_TRUE(save);
    click(window, save);
    ASSERT_TRUE(wait_for([&] { return !window || !window->isVisible(); })) << "a clean save closes";
    // The window's state went to windows.json on the way out.
    const auto state = core::load_settings().windows.tag_editor;
    ASSERT_TRUE(state);
    EXPECT_EQ(state->width, 1400);
    EXPECT_EQ(state->height, 680);
    EXPECT_EQ(state->columns.size(), 15u);
    EXPECT_EQ(state->pattern, "%artist% - %title%");

    // Rows are in file order: the projection lists the tracks as the table did.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const auto row = library.row_of().at(ids[k]);
        const auto path = library.catalog_track_paths({ids[k]});
        ASSERT_TRUE(path && path->size() == 1);
        (void)row;
        const std::string wanted = "Album " + std::to_string(k);
        const auto probe = library::tag_testing::run_capture(
            {"ffprobe", "-v", "error", "-show_entries", "format_tags=album", "-of",
             "default=nw=1:nk=1", path->front()});
        EXPECT_EQ(probe.value_or(""), wanted + "\n") << path->front();
        const auto title = library::tag_testing::run_capture(
            {"ffprobe", "-v", "error", "-show_entries", "format_tags=title", "-of",
             "default=nw=1:nk=1", path->front()});
        EXPECT_EQ(title.value_or(""), "Track " + std::to_string(k) + "\n") << path->front();
        const auto mutagen = library::tag_testing::python(
            "import sys, mutagen\nt = mutagen.File(sys.argv[1]).tags\n"
            "for k in ('TALB', 'album', '\\xa9alb'):\n"
            "    if k in t:\n"
            "        v = t[k]; print(v.text[0] if hasattr(v, 'text') else v[0]); break\n",
            {path->front()});
        EXPECT_EQ(mutagen.value_or(""), wanted + "\n") << path->front();
    }
    const FileLoad first = read_file_tags(library.catalog_track_paths({ids[0]})->front());
    auto stored = std::find_if(first.fields.begin(), first.fields.end(), [](const auto& f) {
        return f.first.kind == library::TagFieldKind::Rating;
    });
    ASSERT_NE(stored, first.fields.end());
    EXPECT_EQ(stored->second, "4");
    ASSERT_TRUE(wait_for([&] {
        const auto p = library.projection();
        for (std::size_t k = 0; k < ids.size(); ++k) {
            auto it = library.row_of().find(ids[k]);
            if (it == library.row_of().end()) return false;
            if (library::track_row(*p, it->second).album != "Album " + std::to_string(k))
                return false;
        }
        return true;
    })) << "the library's rows follow the written tags";
}

}  // namespace
}  // namespace zyv::tags::editor
