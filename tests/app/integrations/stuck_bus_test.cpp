// A session bus that stops answering must hold up neither the start nor the
// quit: the media controls and the tray icon come up once the bus answers
// again, and give their bus names back without waiting on it, the names
// then gone from a bus that answers. Nor a file shown in its folder.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QThreadPool>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "app/integrations/media_controls/media_session.h"
#include "app/integrations/media_controls/mpris_service.h"
#include "app/integrations/private_bus.h"
#include "app/integrations/sni_watcher.h"
#include "app/integrations/tray/sni_service.h"
#include "app/integrations/tray/tray.h"
#include "core/store/live_settings.h"
#include "panel_api/desktop/desktop_ops.h"
#include "services/player/player_rig.h"

namespace zyv::integrations {
namespace {

using namespace std::chrono_literals;
using services::testing::wait_until;

const pid_t kDaemon = testing::private_bus_daemon().daemon;

bool on_bus(const QString& name) {
    return testing::peer().interface()->isServiceRegistered(name).value();
}

// One integration on the bus: its name, and how the quit ends it.
struct OnBus {
    QString name;
    std::function<void()> end;
};

OnBus media_controls_on_bus() {
    auto controls = std::make_shared<media_controls::MprisService>(
        "zyv", "zyv.instance" + std::to_string(::getpid()));
    EXPECT_TRUE(controls->attach({}));
    return {QString::fromStdString(controls->bus_name()),
            [controls]() mutable { controls.reset(); }};
}

OnBus tray_icon_on_bus() {
    auto started = tray::SniService::start([](tray::TrayCommand) {});
    EXPECT_TRUE(started) << started.error().message;
    if (!started) return {};
    auto icon = std::make_shared<std::unique_ptr<tray::SniService>>(std::move(*started));
    return {QString::fromStdString((*icon)->service_name()),
            [icon] { tray::SniService::shut_down(std::move(*icon), true); }};
}

// Runs `step` while the bus is stopped; true when it returned without the
// bus having to be woken (the guard wakes it after 10 s, so that a step that
// waits on it still ends).
bool returns_while_stopped(const std::function<void()>& step) {
    EXPECT_EQ(::kill(kDaemon, SIGSTOP), 0);
    std::mutex mutex;
    std::condition_variable ended;
    bool gone = false, woken = false;
    std::thread guard([&] {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, 10s, [&] { return gone; })) {
            woken = true;
            ::kill(kDaemon, SIGCONT);
        }
    });
    step();
    {
        std::lock_guard lock(mutex);
        gone = true;
    }
    ended.notify_one();
    guard.join();
    EXPECT_EQ(::kill(kDaemon, SIGCONT), 0);
    return !woken;
}

TEST(StuckSessionBus, StartUpDoesNotWaitOnIt) {
    services::testing::app();
    testing::Watcher watcher(true);
    core::set_quit_to_tray(true);
    services::Player player;
    panel_api::PanelContext context;
    context.player = &player;
    media_controls::MediaSession session(context,
                                         std::make_unique<media_controls::MprisService>(
                                             "zyv", "zyv.instance" + std::to_string(::getpid())),
                                         "/nonexistent/nowplaying");

    // What start-up asks of the integrations before the first window shows.
    // Neither may wait on Qt's shared pool either, which the quit waits for.
    int pool_held = -1;
    EXPECT_TRUE(returns_while_stopped([&] {
        session.probe_session_bus();
        tray::sync_tray_in_background();
        pool_held = QThreadPool::globalInstance()->activeThreadCount();
    })) << "start-up waited on the stopped bus";
    EXPECT_EQ(pool_held, 0) << "the quit would wait on the stopped bus";
    EXPECT_FALSE(tray::tray_running());

    // Once the bus answers, both are there.
    ASSERT_TRUE(testing::settle(
        [&] { return session.controls().attached() && tray::tray_running(); }, 30000ms));
    EXPECT_TRUE(on_bus(QString::fromStdString(session.controls().bus_name())));
    EXPECT_TRUE(on_bus(QString::fromStdString(tray::tray_service_name())));
    EXPECT_EQ(watcher.registered(), std::vector{tray::tray_service_name()});

    core::set_quit_to_tray(false);
    tray::sync_tray();
    EXPECT_FALSE(tray::tray_running());

    // Turned off while its start still waits on the bus: no icon stays.
    core::set_quit_to_tray(true);
    EXPECT_TRUE(returns_while_stopped([] {
        tray::sync_tray_in_background();
        core::set_quit_to_tray(false);
        tray::sync_tray();
    }));
    EXPECT_TRUE(testing::settle([&] { return watcher.registered().size() == 2; }, 10000ms));
    auto items = [] {
        int n = 0;
        for (const auto& name : testing::peer().interface()->registeredServiceNames().value())
            n += name.startsWith(QStringLiteral("org.kde.StatusNotifierItem-"));
        return n;
    };
    EXPECT_TRUE(testing::settle([&] { return items() == 0; }, 10000ms));
    EXPECT_FALSE(tray::tray_running());
}

TEST(StuckSessionBus, TheIntegrationsLetGoOfTheBusWithoutWaitingOnIt) {
    services::testing::app();
    testing::Watcher watcher(true);
    const struct {
        const char* what;
        OnBus (*start)();
    } cases[] = {{"media controls", media_controls_on_bus}, {"tray icon", tray_icon_on_bus}};
    for (const auto& c : cases) {
        // A bus that answers sees the name go.
        OnBus served = c.start();
        ASSERT_TRUE(on_bus(served.name)) << c.what;
        served.end();
        EXPECT_TRUE(wait_until([&] { return !on_bus(served.name); })) << c.what;

        // A bus that stops answering: the quit ends the integration while the
        // bus is still stopped. The guard wakes the bus only when it does
        // not, so that a failing run ends.
        served = c.start();
        ASSERT_TRUE(on_bus(served.name)) << c.what;
        EXPECT_TRUE(returns_while_stopped([&] { served.end(); }))
            << c.what << " waited on the stopped bus";
        EXPECT_TRUE(wait_until([&] { return !on_bus(served.name); }))
            << c.what << ": the name is released";
    }
}

// The links the desktop was asked to open.
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> links;
public Q_SLOTS:
    void open(const QUrl& url) { links.push_back(url); }
};

TEST(StuckSessionBus, ShowingAFileInItsFolderDoesNotWaitOnIt) {
    services::testing::app();
    OpenedLinks opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    // Only named to the file manager; nothing is read or made there.
    const std::filesystem::path song = "/nonexistent/zyv-reveal/song.flac";

    // The program's connection is up long before a user asks.
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    // Waiting on the bus would run into the call's time limit and open the
    // folder before returning.
    bool opened_at_once = false;
    EXPECT_TRUE(returns_while_stopped([&] {
        panel_api::desktop_ops().reveal_path(song);
        opened_at_once = !opened.links.empty();
    }));
    EXPECT_FALSE(opened_at_once) << "the reveal waited on the stopped bus";

    // This bus has no file manager: the folder that holds the file opens.
    EXPECT_TRUE(testing::settle([&] { return !opened.links.empty(); }, 10000ms));
    EXPECT_EQ(opened.links,
              std::vector{QUrl::fromLocalFile(QStringLiteral("/nonexistent/zyv-reveal"))});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

}  // namespace
}  // namespace zyv::integrations

#include "stuck_bus_test.moc"
