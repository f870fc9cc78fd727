// A session bus that stops answering must not hold up the quit: the media
// controls and the tray icon give their bus names back without waiting on
// the bus, and the names are gone from a bus that answers.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

#include "app/integrations/media_controls/mpris_service.h"
#include "app/integrations/private_bus.h"
#include "app/integrations/sni_watcher.h"
#include "app/integrations/tray/sni_service.h"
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
        ASSERT_EQ(::kill(kDaemon, SIGSTOP), 0);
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
        served.end();
        {
            std::lock_guard lock(mutex);
            gone = true;
        }
        ended.notify_one();
        guard.join();
        ASSERT_EQ(::kill(kDaemon, SIGCONT), 0);
        EXPECT_FALSE(woken) << c.what << " waited on the stopped bus";
        EXPECT_TRUE(wait_until([&] { return !on_bus(served.name); }))
            << c.what << ": the name is released";
    }
}

}  // namespace
}  // namespace zyv::integrations
