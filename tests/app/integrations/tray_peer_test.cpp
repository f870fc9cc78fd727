// The tray as a desktop sees it: a python3-dbusmock status notifier watcher
// takes the item on a private bus; the test reads the item's properties and
// menu, clicks its entries, and counts what is sent during steady playback.

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QTimer>

#include <unistd.h>

#include <functional>
#include <mutex>

#include "app/integrations/media_controls/media_session.h"
#include "app/integrations/tray/sni_types.h"
#include "app/integrations/tray/tray.h"
#include "app/integrations/tray/tray_picture.h"
#include "app/settings_window/page_table.h"
#include "app/settings_window/settings_window.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "desktop_peers.h"
#include "i18n/locales.h"
#include "sni_watcher.h"

namespace zyv::integrations::tray {
namespace {

using namespace integrations::testing;
using services::testing::local;
using services::testing::make_tone;

// Plays the desktop's part against the running tray: a Watcher takes the registration, while the
// helpers read properties, fetch the menu and click entries through the separate connection from
// peer(), so requests cross the bus as a host's would. The setting, the tray and the bus are
// shared by the whole binary, so the fixture turns the tray off after each test and waits for its
// name to go. Binding kBus starts the private bus during static initialisation, before a test can
// connect to another one.
const std::string& kBus = private_bus();

QVariant item_property(const char* name) {
    QDBusInterface props(QString::fromStdString(tray_service_name()),
                         QStringLiteral("/StatusNotifierItem"),
                         QStringLiteral("org.freedesktop.DBus.Properties"), peer());
    // The call blocks this thread without running its event loop, so the item has to answer from
    // another thread. A failed read is recorded below and yields an invalid variant, which the
    // caller's comparison then sees.
    QDBusReply<QDBusVariant> got = props.call(
        QStringLiteral("Get"), QStringLiteral("org.kde.StatusNotifierItem"), QString(name));
    EXPECT_TRUE(got.isValid()) << name << ": " << got.error().message().toStdString();
    return got.value().variant();
}

QDBusInterface menu() {
    return QDBusInterface(QString::fromStdString(tray_service_name()), QStringLiteral("/MenuBar"),
                          QStringLiteral("com.canonical.dbusmenu"), peer());
}

/// Each entry of the menu as "label" (or "-" for a separator) with "!" when
/// disabled.
std::vector<std::string> menu_entries() {
    // Parent 0 is the menu's root, depth -1 asks for all levels, and the empty list asks for all
    // properties.
    QDBusMessage reply = menu().call(QStringLiteral("GetLayout"), 0, -1, QStringList());
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // A good reply holds the layout's revision and then the layout itself. Anything else gives an
    // empty list, so that the read of argument 1 stays in range.
    if (reply.arguments().size() != 2) return {};
    MenuLayoutItem root;
    reply.arguments().at(1).value<QDBusArgument>() >> root;
    std::vector<std::string> out;
    for (const auto& child : root.children) {
        if (child.properties.value(QStringLiteral("type")).toString() ==
            QStringLiteral("separator")) {
            out.push_back("-");
            continue;
        }
        std::string text = child.properties.value(QStringLiteral("label")).toString().toStdString();
        // An entry may leave the property out when it has the protocol's default, so a missing one
        // counts as enabled.
        if (!child.properties.value(QStringLiteral("enabled"), true).toBool()) text += "!";
        out.push_back(text);
    }
    return out;
}

// Sends the event a host sends for a click on the entry with this id. The data is an empty string
// wrapped in a variant, and the time stamp is written 0u because the method takes an unsigned one.
// The return means that Event was answered, not that the command has taken effect, so the tests
// wait for the effect themselves.
void click(int id) {
    menu().call(QStringLiteral("Event"), id, QStringLiteral("clicked"),
                QVariant::fromValue(QDBusVariant(QString())), 0u);
}

// Counts tray items on the whole bus by their name prefix, not just the current one, so that an
// item left over from an earlier start shows up too.
int item_count() {
    int n = 0;
    for (const auto& name : peer().interface()->registeredServiceNames().value())
        if (name.startsWith(QStringLiteral("org.kde.StatusNotifierItem-"))) ++n;
    return n;
}

class TrayPeer : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        register_sni_types();
        i18n::select_locale(std::string("en-CA"));
        // Stands in for opening a window: the request is only recorded. An empty optional means a
        // plain main window, a filled one the state of a window that was kept.
        set_tray_window_opener(
            [this](std::optional<core::WindowState> state) { opened.push_back(state); });
    }
    void TearDown() override {
        core::set_quit_to_tray(false);
        sync_tray();
        // The bus may see the name go a little after sync_tray() returns; waiting here keeps the
        // old item out of the next test's item_count().
        wait_until([] { return item_count() == 0; }, 5000ms);
    }
    std::vector<std::optional<core::WindowState>> opened;
};

TEST_F(TrayPeer, WithoutAWatcherOrAHostItWarnsOnceAndStaysWindowBound) {
    std::mutex mutex;
    std::vector<std::string> warnings;
    // The lock lets the sink be called from any thread. Filtering on target and level keeps other
    // parts' records out of the count.
    base::set_log_sink([&](const base::LogRecord& r) {
        std::lock_guard lock(mutex);
        if (r.target == "zyv::integrations::tray" && r.level == base::LogLevel::Warn)
            warnings.emplace_back(r.text);
    });
    core::set_quit_to_tray(true);
    sync_tray();
    EXPECT_FALSE(tray_running());
    {
        // Now a watcher owns the name but reports that no host is registered. That must stop the
        // start before the item registers, as the empty list below shows.
        Watcher watcher(false);
        sync_tray();
        EXPECT_FALSE(tray_running());
        EXPECT_TRUE(watcher.registered().empty());
    }
    // Taken down before the list is read without the lock, and before the locals that the sink
    // refers to go; TearDown calls sync_tray() again.
    base::set_log_sink({});
    // One warning for each of the two syncs: the first without a watcher, the second without a
    // host.
    ASSERT_EQ(warnings.size(), 2u);
    for (const auto& w : warnings)
        EXPECT_TRUE(w.starts_with("tray: no status notifier host, staying window-bound: ")) << w;
    EXPECT_EQ(item_count(), 0);
}

TEST_F(TrayPeer, StartsOneItemThatAnswersItsPropertiesAndMenu) {
    Watcher watcher(true);
    core::set_quit_to_tray(true);
    sync_tray();
    ASSERT_TRUE(tray_running());
    // Syncing again with the setting unchanged must neither register a second time nor add a
    // second item.
    sync_tray();
    EXPECT_EQ(watcher.registered(), std::vector<std::string>{tray_service_name()});
    EXPECT_EQ(item_count(), 1);

    struct Case {
        const char* name;
        QVariant value;
    };
    const Case cases[] = {
        {"Id", QStringLiteral("zyv")},
        {"Title", QStringLiteral("zyv")},
        {"Category", QStringLiteral("ApplicationStatus")},
        {"Status", QStringLiteral("Active")},
        {"WindowId", 0},
        {"IconName", QString()},
        {"IconThemePath", QString()},
        {"ItemIsMenu", false},
        {"AttentionIconName", QString()},
        {"OverlayIconName", QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(item_property(c.name), c.value) << c.name;
    // Menu holds an object path rather than a string, so it is unwrapped here instead of being
    // compared in the table.
    EXPECT_EQ(item_property("Menu").value<QDBusObjectPath>().path(), QStringLiteral("/MenuBar"));

    QList<SniPixmap> pixmaps;
    item_property("IconPixmap").value<QDBusArgument>() >> pixmaps;
    ASSERT_EQ(pixmaps.size(), 1);
    EXPECT_EQ(pixmaps[0].width, 64);
    EXPECT_EQ(pixmaps[0].height, 64);
    // 64 * 64 * 4 = 16384. This has to stop the test on a mismatch, because std::equal below takes
    // its length from the argb side alone and would read past a shorter array.
    ASSERT_EQ(pixmaps[0].bytes.size(), 16384);
    const auto& argb = tray_picture().argb;
    EXPECT_TRUE(std::equal(argb.begin(), argb.end(),
                           reinterpret_cast<const std::uint8_t*>(pixmaps[0].bytes.data())));
    QList<SniPixmap> none;
    item_property("AttentionIconPixmap").value<QDBusArgument>() >> none;
    EXPECT_TRUE(none.isEmpty());

    // Filled in beforehand, so that the fields are empty afterwards only if the reply really
    // overwrote them.
    SniToolTip tip{QStringLiteral("x"), {SniPixmap{}}, QStringLiteral("x"), QStringLiteral("x")};
    item_property("ToolTip").value<QDBusArgument>() >> tip;
    EXPECT_TRUE(tip.icon.isEmpty() && tip.pixmaps.isEmpty() && tip.title.isEmpty() &&
                tip.description.isEmpty());

    EXPECT_EQ(menu_entries(), (std::vector<std::string>{"Open", "Play!", "-", "Quit"}));
}

// Flips the Remain in Tray row of a settings window open on its page.
void flip_settings_row(bool on) {
    settings_window::SettingsWindow w({}, {});
    w.selectPage(int(settings_window::SettingsPage::Application));
    QString key;
    // The row is found by the end of its key, so the test does not depend on what stands before
    // the bar.
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(QStringLiteral("|settings-application-remain-in-tray"))) key = it.key;
    // A failed assertion leaves only this helper; the calling test goes on, and its own checks of
    // the setting then report the missing flip.
    ASSERT_FALSE(key.isEmpty());
    w.setValue(key, on ? 1 : 0);
}

TEST_F(TrayPeer, EitherRemainInTraySwitchStartsAndEndsTheItem) {
    struct Case {
        const char* name;
        std::function<void(bool)> flip;
    };
    for (const Case& c : {
             // The menubar command toggles and ignores the wanted value. It matches the table only
             // because the setting is put to false first and the flips then go to true and back to
             // false.
             Case{"menubar", [](bool) { workspace::toggle_quit_to_tray(); }},
             Case{"settings window", flip_settings_row},
         }) {
        SCOPED_TRACE(c.name);
        Watcher watcher(true);
        core::set_quit_to_tray(false);
        sync_tray();
        c.flip(true);
        EXPECT_TRUE(core::quit_to_tray());
        // The live value and the saved one are checked apart: a switch that changed only the live
        // value would be lost at the next start.
        EXPECT_TRUE(core::load_settings().quit_to_tray);
        // No sync_tray() comes between the flip and this line, so the switch itself has to start
        // the item, and has done so by the time it returns.
        EXPECT_TRUE(tray_running());
        EXPECT_EQ(item_count(), 1);
        c.flip(false);
        EXPECT_FALSE(core::quit_to_tray());
        EXPECT_FALSE(core::load_settings().quit_to_tray);
        EXPECT_FALSE(tray_running());
        EXPECT_TRUE(wait_until([] { return item_count() == 0; }, 5000ms));
    }
}

TEST_F(TrayPeer, PushesReachTheMenuOnceAndARestartedTrayStartsAfresh) {
    Watcher watcher(true);
    core::set_quit_to_tray(true);
    sync_tray();
    ASSERT_TRUE(tray_running());
    // Signals carry their sender's unique name, so the monitor filters on that and not on the name
    // the item registered. It is set up before the first push so that none is missed.
    BusMonitor monitor(from_senders({tray_unique_name()}));
    push_tray_state(true, true);
    EXPECT_EQ(menu_entries(), (std::vector<std::string>{"Open", "Pause", "-", "Quit"}));
    push_tray_state(true, true);
    push_tray_state(true, false);
    EXPECT_EQ(menu_entries(), (std::vector<std::string>{"Open", "Play", "-", "Quit"}));
    // Three pushes make two updates: the repeated (true, true) is dropped, while (true, false)
    // changes the label. The spin that follows gives an unwanted third signal time to arrive.
    EXPECT_TRUE(wait_until([&] { return monitor.count("LayoutUpdated") == 2; }));
    services::testing::spin(300ms);
    EXPECT_EQ(monitor.count("LayoutUpdated"), 2);

    core::set_quit_to_tray(false);
    sync_tray();
    EXPECT_FALSE(tray_running());
    EXPECT_TRUE(wait_until([] { return item_count() == 0; }, 5000ms));
    push_tray_state(true, true);  // no tray: nothing

    core::set_quit_to_tray(true);
    sync_tray();
    ASSERT_TRUE(tray_running());
    // The flags start over with the tray. Neither the (true, false) shown before nor the (true,
    // true) pushed while it was off is left, so Play is disabled again.
    EXPECT_EQ(menu_entries(), (std::vector<std::string>{"Open", "Play!", "-", "Quit"}));
    BusMonitor again(from_senders({tray_unique_name()}));
    // The first push after a start always reaches the item, even with the
    // flags it started with.
    push_tray_state(false, false);
    EXPECT_TRUE(wait_until([&] { return again.count("LayoutUpdated") == 1; }));
    // The same watcher saw both starts, one registration each; the pushes added none.
    EXPECT_EQ(watcher.registered().size(), 2u);
}

TEST_F(TrayPeer, OpenAndAPrimaryClickBringBackTheKeptWindowAndPlayPauseTogglesItsPlayer) {
    // Declared before the player, so destroyed after it: the tone and the library file stay in
    // place for as long as the player may use them.
    services::testing::TempDir dir;
    const auto a = make_tone(dir, "a.wav", 20, 440);
    services::PlayerEnv env;
    env.open_output = real_time_output();
    env.library_db = dir.path / "library.db";
    services::Player player(std::move(env));
    Watcher watcher(true);
    core::set_quit_to_tray(true);
    sync_tray();
    ASSERT_TRUE(tray_running());

    click(1);
    ASSERT_TRUE(wait_until([&] { return opened.size() == 1; }));
    EXPECT_FALSE(opened[0]);  // nothing kept: a plain main window

    player.play_items({local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return player.is_playing(); }));
    panel_api::PanelContext context;
    context.player = &player;
    core::WindowState state;
    state.x = 11;
    state.width = 640;
    // From here on the tray has a player to follow and a window state to give back.
    keep_tray_context(context, state);
    // The tray follows the kept player by itself.
    EXPECT_TRUE(wait_until([] { return menu_entries()[1] == "Pause"; }));
    click(2);
    ASSERT_TRUE(wait_until([&] { return !player.is_playing(); }));
    EXPECT_TRUE(wait_until([] { return menu_entries()[1] == "Play"; }));
    EXPECT_TRUE(tray_context_kept());

    // Middle clicks and scrolling do nothing; a primary click opens.
    QDBusInterface item(QString::fromStdString(tray_service_name()),
                        QStringLiteral("/StatusNotifierItem"),
                        QStringLiteral("org.kde.StatusNotifierItem"), peer());
    item.call(QStringLiteral("SecondaryActivate"), 5, 5);
    item.call(QStringLiteral("Scroll"), 3, QStringLiteral("vertical"));
    services::testing::spin(300ms);
    // Still the one request from the click on Open; neither call above added another.
    EXPECT_EQ(opened.size(), 1u);
    item.call(QStringLiteral("Activate"), 5, 5);
    ASSERT_TRUE(wait_until([&] { return opened.size() == 2; }));
    // The opener gets back the state kept above, and the tray then lets go of what it kept. That
    // is what leaves the last click of this test without a player.
    ASSERT_TRUE(opened[1]);
    EXPECT_EQ(opened[1]->x, 11);
    EXPECT_EQ(opened[1]->width, 640);
    EXPECT_FALSE(tray_context_kept());

    // With nothing kept and no window, Play/Pause has no player to toggle.
    player.toggle_pause();
    ASSERT_TRUE(wait_until([&] { return player.is_playing(); }));
    click(2);
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
    // toggle time to show.
    services::testing::spin(400ms);
    EXPECT_TRUE(player.is_playing());
}

TEST_F(TrayPeer, SteadyPlaybackSendsNothingFromTheMediaControlsOrTheTray) {
    services::testing::TempDir dir;
    const auto a = make_tone(dir, "a.wav", 16, 440);
    services::PlayerEnv env;
    env.open_output = real_time_output();
    env.library_db = dir.path / "library.db";
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    context.player = &player;
    media_controls::MediaSession session(context,
                                         std::make_unique<media_controls::MprisService>(
                                             "zyv", "zyv.instance" + std::to_string(::getpid())),
                                         dir.path / "nowplaying");
    // Attached before the monitor asks for the unique name, so that the media controls are on the
    // bus and covered by the count as well.
    ASSERT_TRUE(session.attach_media_keys());
    Watcher watcher(true);
    core::set_quit_to_tray(true);
    sync_tray();
    ASSERT_TRUE(tray_running());
    keep_tray_context(context, core::WindowState{});

    int notifications = 0;
    QObject::connect(&player, &services::Player::changed, [&] { ++notifications; });
    player.play_items({local(a)}, 0);
    ASSERT_TRUE(wait_until([&] { return player.is_playing(); }));
    services::testing::spin(1000ms);  // the start, the art lookup and the first pushes settle
    // Created only after the settling time, so the signals that belong to the start of playback
    // are not counted.
    BusMonitor monitor(from_senders({session.controls().unique_name(), tray_unique_name()}));
    const int before = notifications;
    services::testing::spin(10000ms);
    // Silence on the bus proves something only if playback went on and the player kept notifying.
    // With more than 100 notifications in the window, passing them on would show in the count.
    EXPECT_TRUE(player.is_playing());
    EXPECT_GT(notifications - before, 100);  // the player did notify all along
    EXPECT_EQ(monitor.count(), 0) << monitor.read();
    reopen_main_window();  // drops the kept player before it goes
}

// Last: it runs the event loop until the program quits.
TEST_F(TrayPeer, QuitTakesTheIconOffTheBusThenEndsTheEventLoop) {
    Watcher watcher(true);
    core::set_quit_to_tray(true);
    sync_tray();
    ASSERT_TRUE(tray_running());
    // Read while the tray runs, because the handler below looks the name up when the tray should
    // already be gone.
    const QString name = QString::fromStdString(tray_service_name());
    bool icon_gone_at_quit = false;
    QObject guard;  // the application outlives what this captures
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &guard, [&] {
        // Asked during aboutToQuit, so the name must have left the bus before the loop ends, not
        // just by the time exec() returns.
        icon_gone_at_quit = !peer().interface()->isServiceRegistered(name).value();
    });
    // Runs once exec() has started. Entry 4 is Quit, and the call is asynchronous so that this
    // thread goes on handling events while the click is carried out.
    QTimer::singleShot(0, [] {
        menu().asyncCall(QStringLiteral("Event"), 4, QStringLiteral("clicked"),
                         QVariant::fromValue(QDBusVariant(QString())), 0u);
    });
    // If the click does not end the loop, this does after 10 s, and the exit code 7 fails the
    // check for 0 instead of leaving the run hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(icon_gone_at_quit);
    EXPECT_FALSE(tray_running());
}

}  // namespace
}  // namespace zyv::integrations::tray
