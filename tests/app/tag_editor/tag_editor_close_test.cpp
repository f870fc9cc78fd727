// The tag editor closed with Escape, fifty times, while another window of
// the program keeps drawing, each on a render thread of its own, on Mesa's
// software renderer under Xvfb: an Opus and an M4A track, the Opus file
// left out, the window closed, a row of the other window pressed and a card
// with a shadow, an input and icons opened there, as a person does after
// Escape with Ctrl+G. Frames of the two windows that ended at once crashed
// the driver in the swap of one of them now and then; they take turns.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/startup/software_frames.h"
#include "app/workspace/app_openers.h"
#include "i18n/locales.h"
#include "library/support/temp_dir.h"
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

bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 60s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(2);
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
        if (w->title() == "zyv - Tag-Editor" && w->isVisible())
            return qobject_cast<QQuickWindow*>(w);
    return nullptr;
}

// A frame drawn after now.
bool next_frame(QQuickWindow* window) {
    bool swapped = false;
    QObject guard;
    QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] { swapped = true; });
    window->update();
    return wait_for([&] { return swapped; });
}

// The other window: rows, something moving every frame (as the player's
// meters do), and a card opened on demand with the kit's shadow, an input
// and icons, the pictures the editor showed too.
constexpr const char* kOtherWindow = R"(
import QtQuick
import QtQuick.Window
import Zyv.Kit
import "qrc:/qt/qml/Zyv/App/qml"
Window {
    width: 900; height: 600; visible: true
    color: Theme.bgElevated
    property alias cardShown: card.active
    ListView {
        objectName: "rows"
        anchors.fill: parent
        model: 300
        delegate: Rectangle {
            required property int index
            width: ListView.view.width; height: 26
            color: index % 2 ? Theme.bgPanel : "transparent"
            Row {
                spacing: 6
                Icon { path: "icons/music.svg"; size: 14; color: Theme.textMuted }
                Text { text: "Row " + index; color: Theme.text; font.pixelSize: Theme.fontPx }
            }
            TapHandler { onTapped: parent.color = Theme.accent }
        }
    }
    Rectangle {
        width: 40; height: 40; color: Theme.accent
        NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
    }
    Loader {
        id: card
        active: false
        x: 200; y: 80
        sourceComponent: Rectangle {
            objectName: "card"
            width: 420; height: 120; radius: 6
            color: Theme.bgMenuRaw
            KitShadow { z: -1; radius: 6 }
            LineInput { x: 8; y: 8; width: 404; placeholder: "1:23" }
            Row {
                y: 60; x: 8; spacing: 4
                Icon { path: "icons/check.svg"; size: 12; color: Theme.text }
                Icon { path: "icons/close.svg"; size: 12; color: Theme.text }
                Icon { path: "icons/download.svg"; size: 12; color: Theme.text }
                KeyChip { text: "Enter" }
            }
        }
    }
}
)";

TEST(TagEditorClose, EscapeFiftyTimesWhileAnotherWindowDraws) {
    // As the program does before its first window, which reads no renderer
    // yet: the first frame does.
    startup::serialize_software_frames();
    EXPECT_EQ(startup::frames_renderer(), "");
    i18n::select_locale(std::string("de"));
    app_actions::register_app_actions();
    keymap::init();
    library::testing_support::TempDir data;
    const fs::path music = data / "music";
    fs::create_directories(music);
    ASSERT_TRUE(library::tag_testing::make_tone(music / "a.opus", {{"title", "Opus"}},
                                                {"-c:a", "libopus"}));
    ASSERT_TRUE(library::tag_testing::make_tone(music / "b.m4a", {{"title", "M4A"}}));
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{data / "db"});
    ASSERT_TRUE(wait_for([&] { return library.idle(); }));
    library.catalog_rescan();
    ASSERT_TRUE(wait_for([&] {
        return library.idle() && library.projection() && library.projection()->row_count() == 2;
    }));

    QQmlEngine engine;
    panel_kit::install_kit(engine);
    panel_api::install_panel_windows(engine);
    QQmlComponent component(&engine);
    component.setData(kOtherWindow, QUrl("qrc:/close-test/Other.qml"));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto* other = qobject_cast<QQuickWindow*>(made.get());
    ASSERT_TRUE(other);
    // The windows draw on render threads of their own.
    std::atomic<bool> off_ui_thread = false;
    QObject::connect(
        other, &QQuickWindow::beforeFrameBegin, other,
        [&] { off_ui_thread = QThread::currentThread() != qApp->thread(); }, Qt::DirectConnection);
    ASSERT_FALSE(test::grab_first_frame(other).isNull());
    ASSERT_TRUE(off_ui_thread) << "the threaded render loop draws";
    // The first frame read the renderer on its render thread.
    ASSERT_TRUE(startup::software_renderer(startup::frames_renderer()))
        << startup::frames_renderer();

    panel_api::PanelContext context;
    context.library = &library;
    const std::vector<services::TrackId> ids(library.projection()->ids.begin(),
                                             library.projection()->ids.end());
    const auto openers = workspace::app_openers();
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        openers.open_tag_editor(context, ids);
        QPointer<QQuickWindow> editor = editor_window();
        ASSERT_TRUE(editor);
        // Read: the Opus file left out, the M4A file in the form.
        ASSERT_TRUE(wait_for([&] {
            QQuickItem* save = find(editor->contentItem(), "tag-editor-save");
            return save && !save->property("disabled").toBool();
        }));
        ASSERT_TRUE(next_frame(editor));
        QTest::keyClick(editor, Qt::Key_Escape);
        ASSERT_TRUE(wait_for([&] { return editor.isNull(); })) << "Escape ended the window";
        const QPoint row(120, 40 + 26 * (round % 12));
        QTest::mouseClick(other, Qt::LeftButton, {}, row);
        other->setProperty("cardShown", true);
        ASSERT_TRUE(wait_for([&] { return find(other->contentItem(), "card") != nullptr; }));
        ASSERT_TRUE(next_frame(other));
        other->setProperty("cardShown", false);
        ASSERT_TRUE(next_frame(other));
    }
    EXPECT_FALSE(other->grabWindow().isNull());
    EXPECT_GT(startup::frames_that_waited(), 0u) << "the two windows' frames met and took turns";
}

}  // namespace
}  // namespace zyv::tags::editor
