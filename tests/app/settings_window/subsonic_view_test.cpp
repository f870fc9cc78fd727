// The Subsonic servers' rows of the Library page and their dialog drawn on
// the offscreen platform, found by name: a server's title and state, the
// pencil opening the dialog with its inputs (the password masked, holding
// its text), typing reaching the saved entry, Done closing it, and a
// plugin-less table without the chip.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <string>

#include "app/settings_window/settings_window.h"
#include "app/settings_window/subsonic_editor.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::settings_window {
namespace {

using test::find_named;
using test::wait_until;

// The inner blank matters: the checks below expect it unchanged in the password input and in the
// settings after another field is edited. The same text is used to show that the name and user
// inputs don't hold the secret.
constexpr char kSecret[] = "hunter two";

// Each test starts from two stored servers, one on and named, one off and nameless, with the
// settings view bound to a real SettingsWindow. The tests drive the QML items and then compare
// what the items show with controller->record() and with the settings read back from the store.
class SubsonicView : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        core::SubsonicAccount home;
        home.enabled = true;
        home.name = "Home";
        home.url = "https://music.example";
        home.user = "me";
        home.password = kSecret;
        home.last_sync = 0;
        core::SubsonicAccount off = home;
        off.name.clear();
        off.url = "https://two.example:4533/rest";
        off.enabled = false;
        // The servers go into the store before the controller is built, because the tests expect
        // its record to hold two editors without any reload.
        core::update_settings([&](core::Settings& s) {
            s.accounts.subsonic_servers = {home, off};
        });
        engine = test::make_kit_engine();
        controller = std::make_unique<SettingsWindow>(panel_api::PanelContext{}, WindowSeams{});
        // This has to precede create_qml: the inline Window binds its settings to the name
        // "controller" while it is being created.
        engine->rootContext()->setContextProperty("controller", controller.get());
        // release() passes the created root on to the fixture. If creation fails or the root is
        // not a window, the pointer is null and the assertion prints the collected QML errors.
        window.reset(qobject_cast<QQuickWindow*>(
            test::create_qml(*engine,
                             "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                             "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                             "Window { width: 1000; height: 800; color: Theme.bgRoot\n"
                             "SettingsWindowView { settings: controller } }",
                             &errors)
                .release()));
        ASSERT_TRUE(window) << errors.toStdString();
        window->show();
        ASSERT_TRUE(wait_until([&] { return window->isExposed(); }));
        controller->selectPage(int(SettingsPage::Library));
    }
    // The window goes first because its bindings read the controller, and the engine goes last
    // because the QML objects depend on it. The servers are cleared so that the stored settings
    // don't carry them into another test.
    void TearDown() override {
        window.reset();
        controller.reset();
        engine.reset();
        core::update_settings([](core::Settings& s) { s.accounts.subsonic_servers.clear(); });
    }
    // Raises the item's "activated" signal directly, so the button needs no settled position on
    // screen. A missing button or an item without that signal fails here.
    static void activate(QQuickItem* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(QMetaObject::invokeMethod(button, "activated"));
    }
    std::uint64_t id_at(std::size_t i) { return controller->record().subsonic.editors.at(i).id; }
    // Matches on the last segment of the item's key, since the part before the bar is not known
    // here. For id 7 the tail is "|subsonic-row-7". The result is null while no shown item has
    // that key or its row can't be found, so the first use polls for it.
    QQuickItem* source_row(std::uint64_t id) {
        const QString tail = QString::fromStdString("|subsonic-row-" + std::to_string(id));
        for (const auto& it : controller->shown().items())
            if (it.key.endsWith(tail)) return find_named(window.get(), it.key);
        return nullptr;
    }

    QString errors;
    // Members are destroyed in reverse order, so this order also takes down window, controller and
    // engine correctly if TearDown is not reached.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<SettingsWindow> controller;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(SubsonicView, ARowOpensItsDialogWhoseInputsWriteTheServer) {
    ASSERT_EQ(controller->record().subsonic.editors.size(), 2u);
    const std::uint64_t home = id_at(0), off = id_at(1);
    QQuickItem* row = nullptr;
    // The row is created and laid out some time after the page is selected; a height above zero
    // shows that it has been given room.
    ASSERT_TRUE(wait_until([&] { return (row = source_row(off)) && row->height() > 0; }));
    const QString off_name = QString::fromStdString("subsonic-name-" + std::to_string(off));
    QQuickItem* title = find_named(row, off_name);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), "two.example:4533");
    EXPECT_EQ(find_named(row, "source-state")->property("text").toString(), "Off");
    EXPECT_FALSE(find_named(row, "source-chip")->isVisible());

    QQuickItem* dialog = find_named(window.get(), "subsonic-dialog");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    activate(find_named(source_row(home), "edit-source"));
    ASSERT_TRUE(wait_until([&] { return dialog->isVisible(); }));
    QQuickItem* password = nullptr;
    // The inputs may appear later than the dialog itself, so each try looks the item up again
    // instead of keeping an early null.
    ASSERT_TRUE(wait_until([&] {
        password = find_named(dialog, "input:subsonic-password");
        return password && password->isVisible();
    }));
    EXPECT_EQ(find_named(dialog, "dialog-title")->property("text").toString(), "Home");
    QQuickItem* url = find_named(dialog, "input:subsonic-url");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->property("text").toString(), "https://music.example");
    // Masked, and holding the stored secret so typing edits it.
    EXPECT_EQ(password->property("echoMode").toInt(), 2);  // TextInput.Password
    EXPECT_EQ(password->property("text").toString(), kSecret);
    for (const char* name : {"input:subsonic-name", "input:subsonic-user"})
        EXPECT_NE(find_named(dialog, name)->property("text").toString(), kSecret);
    // Sync Now's line says what the button does; Connect's has no such line.
    QQuickItem* sync = find_named(dialog, "d|subsonic-sync");
    ASSERT_TRUE(sync);
    QQuickItem* about = find_named(sync, "account-description");
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->property("text").toString().toStdString(),
              i18n::tr("settings-integrations-subsonic-sync-now.description"));
    QQuickItem* status = find_named(dialog, "d|subsonic-status");
    ASSERT_TRUE(status);
    EXPECT_FALSE(find_named(status, "account-description")->isVisible());

    // What the input reports reaches the saved entry.
    ASSERT_TRUE(QMetaObject::invokeMethod(url, "edited", Q_ARG(QString, "https://moved.example ")));
    // The reported text ends in a blank and the stored one doesn't, so the address is trimmed on
    // its way to the settings. Nothing waits in between: the write has to happen within the signal
    // call.
    EXPECT_EQ(core::load_settings().accounts.subsonic_servers.at(0).url, "https://moved.example");
    EXPECT_EQ(core::load_settings().accounts.subsonic_servers.at(0).password, kSecret);

    activate(find_named(dialog, "dialog-done"));
    ASSERT_TRUE(wait_until([&] { return !dialog->isVisible(); }));
    // Hiding the item is not enough; the controller's own record must also say that no dialog is
    // open.
    EXPECT_FALSE(controller->record().subsonic.dialog);
    // The title click opens it too; Escape dismisses it.
    QQuickItem* home_title = find_named(
        source_row(home), QString::fromStdString("subsonic-name-" + std::to_string(home)));
    ASSERT_TRUE(home_title);
    // Clicked where it stands once the rows are placed.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
    // Four pixels in from the left keeps the click on the title even when its text is short.
    // mapToScene gives window coordinates, which is what mouseClick takes.
    const QPointF at = home_title->mapToScene(QPointF(4, home_title->height() / 2));
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    ASSERT_TRUE(wait_until([&] { return dialog->isVisible(); }));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(wait_until([&] { return !dialog->isVisible(); }));
}

// Add opens its dialog with the name field taking the typing; Tab stays in
// the dialog, and Escape after it still dismisses it.
TEST_F(SubsonicView, AddFocusesTheNameAndEscapeClosesAfterTab) {
    QQuickItem* dialog = find_named(window.get(), "subsonic-dialog");
    ASSERT_TRUE(dialog);
    add_subsonic_editor(*controller);
    ASSERT_TRUE(wait_until([&] { return dialog->isVisible(); }));
    QQuickItem* name = nullptr;
    // The focus may sit on an inner text item instead of the named input, hence the ancestor test
    // and not a comparison of pointers.
    ASSERT_TRUE(wait_until([&] {
        name = find_named(dialog, "input:subsonic-name");
        return name && window->activeFocusItem() && name->isAncestorOf(window->activeFocusItem());
    }));
    // Keys go to the window and not to the input, so they land wherever the focus really is. The
    // angle brackets check that markup in a name is kept as plain characters.
    for (const char c : std::string("My <b>Srv</b>")) QTest::keyClick(window.get(), c);
    // Two servers come from SetUp and Add appends the third, so the new entry is the last one.
    ASSERT_EQ(controller->record().subsonic.editors.size(), 3u);
    EXPECT_EQ(controller->record().subsonic.editors.back().saved.name, "My <b>Srv</b>");
    // Focus is checked after each Tab, so a step that leaves the dialog and returns would still be
    // caught.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QQuickItem* now = window->activeFocusItem();
        ASSERT_TRUE(now);
        EXPECT_TRUE(dialog->isAncestorOf(now)) << i;
    }
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(wait_until([&] { return !dialog->isVisible(); }));
    EXPECT_FALSE(controller->record().subsonic.dialog);
}

}  // namespace
}  // namespace zyv::settings_window
