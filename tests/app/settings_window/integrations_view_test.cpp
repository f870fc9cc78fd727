// The Integrations page's own elements on a real display: a service's status
// with its button, a masked input that draws its secret hidden and keeps
// what is typed across the rebuilds its typing causes, and the inputs of one
// row side by side.

#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/settings_window/settings_window.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "panel_kit/kit.h"
#include "playback/broadcast/broadcast.h"
#include "services/lastfm/scrobbler.h"
#include "ui_test_support.h"

namespace zyv::settings_window {
namespace {

// Walks the drawn tree depth first and returns the first item with this object name, the root
// itself included, or null when none matches. It follows childItems() rather than QObject
// children, so it finds items by where they are shown. The root must not be null, because its name
// is read at once.
QQuickItem* find(QObject* root, const QString& name) {
    // A window is no item itself, so the search starts from its content item.
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

QQuickItem* find_input(QQuickItem* root) {
    // The match is on the class and what derives from it, so the named box around an input can be
    // styled freely without breaking this search.
    if (root->inherits("QQuickTextInput")) return root;
    for (auto* child : root->childItems())
        if (auto* f = find_input(child)) return f;
    return nullptr;
}

bool wait_for(const std::function<bool()>& done) {
    // Events keep being processed between polls, so the page can rebuild while a test waits. After
    // ten seconds the result is false and the caller's assertion fails.
    return QTest::qWaitFor(done, 10000);
}

class IntegrationsView : public ::testing::Test {
protected:
    // The locale, addresses and settings are in place before the scrobbler and the window exist,
    // so anything these read while being built is already the test's own. A failed assertion in
    // here skips the test body, but TearDown still runs.
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        net::set_service_address(net::Service::lastfm_api, lastfm.url("/2.0/"));
        net::set_service_address(net::Service::lastfm_web, "https://auth.example");
        core::update_settings([](core::Settings& s) {
            s.broadcast = core::BroadcastSettings{};
            s.broadcast.enabled = true;
            // With no session left over from an earlier test, the account status can start as "Not
            // connected".
            s.accounts.lastfm.sessions.clear();
            s.accounts.lastfm.api_key = "0123456789abcdef0123456789abcdef";
            s.accounts.lastfm.api_secret = "fedcba9876543210fedcba9876543210";
        });
        playback::broadcast::broadcast_start(core::load_settings().broadcast);  // no host: idle
        services::ScrobblerEnv env;
        // Pressing Connect must not open a real browser on the machine running the tests.
        env.open_browser = [](const std::string&) {};
        scrobbler = std::make_unique<services::Scrobbler>(std::move(env));
        panel_api::PanelContext context;
        context.lastfm = scrobbler.get();
        panel_kit::install_kit(engine);
        controller = std::make_unique<SettingsWindow>(context, WindowSeams{});
        controller->selectPage(int(SettingsPage::Integrations));
        // The QML below names controller in a binding, so the property has to be set before the
        // component is created.
        engine.rootContext()->setContextProperty("controller", controller.get());
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
            "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
            "Window { width: 900; height: 1400; color: Theme.bgRoot\n"
            "SettingsWindowView { settings: controller } }",
            QUrl("qrc:/zyv-test/Integrations.qml"));
        // The result is null both when the QML fails to load and when its root is no window; the
        // error string then says why.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_FALSE(test::grab_first_frame(window.get()).isNull());
    }
    // The window goes first because its bindings read the controller, and the controller goes
    // before the scrobbler, whose raw pointer it was given through the context.
    void TearDown() override {
        window.reset();
        controller.reset();
        playback::broadcast::broadcast_start(std::nullopt);
    }

    // Members are destroyed in reverse order, so the fake and the engine outlive what TearDown may
    // leave behind. The fake also has to exist before SetUp asks it for its address.
    zyv::testing::fakes::FakeProcess lastfm{"lastfm.py"};
    QQmlEngine engine;
    std::unique_ptr<services::Scrobbler> scrobbler;
    std::unique_ptr<SettingsWindow> controller;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(IntegrationsView, AccountStatusAndAMaskedInputThatKeepsWhatIsTyped) {
    QQuickItem* status = nullptr;
    ASSERT_TRUE(wait_for([&] { return (status = find(window.get(), "account-status")); }));
    EXPECT_EQ(status->property("text").toString(), "Not connected");
    EXPECT_TRUE(find(window.get(), "Connect:icons/external-link.svg"));

    QQuickItem* box = nullptr;
    ASSERT_TRUE(wait_for([&] { return (box = find(window.get(), "input:broadcast-password")); }));
    QQuickItem* host = find(window.get(), "input:broadcast-user");
    ASSERT_TRUE(host);
    // Side by side in one row.
    EXPECT_DOUBLE_EQ(host->mapToScene({}).y(), box->mapToScene({}).y());
    // An equal y alone would also hold for two boxes drawn over each other, so the order from left
    // to right is checked too.
    EXPECT_LT(host->mapToScene({}).x(), box->mapToScene({}).x());
    QQuickItem* input = find_input(box);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->property("echoMode").toInt(), 2);  // TextInput.Password
    // Key events are sent to the window, which passes them to the item with active focus.
    input->forceActiveFocus();
    for (char c : std::string("s3cret-typed")) QTest::keyClick(window.get(), c);
    ASSERT_TRUE(
        wait_for([&] { return core::load_settings().broadcast.password == "s3cret-typed"; }));
    // This reads through the pointer taken before the typing, so the same input item has to
    // survive the rebuilds, not merely a new one with equal text.
    EXPECT_EQ(input->property("text").toString(), "s3cret-typed");
    EXPECT_TRUE(controller->record().broadcast_changed);
    QTest::keyClick(window.get(), Qt::Key_Return);
    // Typing already stores the password, yet the change stays marked until Return is pressed.
    ASSERT_TRUE(wait_for([&] { return !controller->record().broadcast_changed; }));
}

// Clicked where the button is drawn: the browser step, then the session from
// the fake, and the drawn status names the account.
TEST_F(IntegrationsView, LastfmConnectsThroughTheFakeAndTheStatusShowsConnectedAs) {
    QQuickItem* status = nullptr;
    ASSERT_TRUE(wait_for([&] { return (status = find(window.get(), "account-status")); }));
    auto click = [&](const char* name) {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(wait_for([&] { return (button = find(window.get(), name)); })) << name;
        // A rebuild can leave the layout pending, and a position read before it settles could send
        // the click to the wrong place.
        ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
        // The click goes to the centre: a button of 80 by 30 at (100, 200) in the scene is clicked
        // at (140, 215).
        const QPointF at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    };
    auto shown = [&] {
        // The item is looked up anew on each call, since a rebuild may have replaced it. When it
        // is missing the text is empty, which matches no expected status, so the wait goes on.
        status = find(window.get(), "account-status");
        return status ? status->property("text").toString().toStdString() : std::string();
    };
    click("Connect:icons/external-link.svg");
    ASSERT_TRUE(wait_for([&] {
        return shown() == i18n::tr("settings-integrations-scrobble-status-waiting");
    })) << shown();
    click("Finish Connecting:icons/refresh-cw.svg");
    // The test never sets the name "listener" itself, so it has to come back with the session.
    ASSERT_TRUE(wait_for([&] { return shown() == "Connected as listener"; })) << shown();
}

// A five-digit port shows whole in its field, and one that is no port says
// under the row what is used instead.
TEST_F(IntegrationsView, ThePortFieldShowsFiveDigitsAndSaysWhenItIsNoPort) {
    QQuickItem* box = nullptr;
    ASSERT_TRUE(wait_for([&] { return (box = find(window.get(), "input:broadcast-port")); }));
    QQuickItem* input = find_input(box);
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    // Selecting everything first makes the first digit replace the old port instead of joining it.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    for (char c : std::string("99999")) QTest::keyClick(window.get(), c);
    // 9999 is still a port, but the fifth nine goes past the highest, 65535. The stored port then
    // reads 8000 while the field keeps the typed text.
    ASSERT_TRUE(wait_for([&] { return core::load_settings().broadcast.port == 8000; }));
    EXPECT_EQ(input->property("text").toString(), "99999");
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
    // The cursor needs room after the last digit: text 40 wide with a cursor 1 wide needs an input
    // of at least 41, or the digits would scroll out of view.
    EXPECT_LE(input->property("contentWidth").toReal() +
                  input->property("cursorRectangle").toRectF().width(),
              input->width());
    QQuickItem* note = nullptr;
    ASSERT_TRUE(wait_for([&] {
        QQuickItem* row = nullptr;
        // The key of a shown item is also the object name of its drawn row. Searching inside that
        // row keeps a note under another row from being taken for this one.
        for (const auto& it : controller->shown().items())
            if (it.row.id == "settings-audio-broadcast-server") row = find(window.get(), it.key);
        note = row ? find(row, "input-note") : nullptr;
        return note && note->isVisible();
    }));
    EXPECT_EQ(note->property("text").toString().toStdString(),
              i18n::tr("settings-audio-broadcast-port-invalid", {{"text", "99999"}}));
}

// The Test button stays beside the FFmpeg field through a test: disabled
// while it runs, then with the verdict under the row.
TEST_F(IntegrationsView, TheFfmpegTestButtonStaysBesideItsField) {
    const QString button_name = QStringLiteral("Test:icons/flask-conical.svg");
    auto beside = [&] {
        QQuickItem* field = find(window.get(), "input:ffmpeg");
        QQuickItem* button = find(window.get(), button_name);
        if (!field || !button) return false;
        const QRectF f = field->mapRectToScene(field->boundingRect());
        const QRectF b = button->mapRectToScene(button->boundingRect());
        // The two must overlap in height, with the button starting at or after the field's right
        // edge. A field from 100 to 130 and a button from 104 to 126 pass; a button wrapped below,
        // with its top at 140, does not.
        return b.top() < f.bottom() && b.bottom() > f.top() && b.left() >= f.right();
    };
    ASSERT_TRUE(wait_for(beside));
    // The running state is written straight into the record, so the layout is checked without
    // starting a real FFmpeg test.
    controller->record().ffmpeg_testing = true;
    controller->rebuild();
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
    EXPECT_TRUE(beside()) << "while the test runs";
    controller->record().ffmpeg_testing = false;
    controller->record().ffmpeg_verdict = FfmpegVerdict{true, "ffmpeg version 7"};
    controller->rebuild();
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
    EXPECT_TRUE(beside()) << "with the verdict";
}

}  // namespace
}  // namespace zyv::settings_window
