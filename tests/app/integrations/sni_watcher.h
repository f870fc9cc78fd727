#pragma once
// A status notifier watcher for tests: python3-dbusmock owning the watcher's
// name on the session bus, with the one method and property an item needs,
// and a connection of the test's own to look at the bus through.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusVariant>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace zyv::integrations::testing {

inline constexpr auto kWatcher = "org.kde.StatusNotifierWatcher";

/// Runs the event loop until `done` holds or `limit` passes.
inline bool settle(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

using namespace std::chrono_literals;

inline QDBusConnection peer() {
    static QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "tray-peer");
    return bus;
}

/// The watcher stand-in: dbusmock owning the watcher's name, with the one
/// method and property the item needs.
class Watcher {
public:
    explicit Watcher(bool host) {
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                        QStringLiteral("--session"), QString::fromLatin1(kWatcher),
                        QStringLiteral("/StatusNotifierWatcher"), QString::fromLatin1(kWatcher)});
        EXPECT_TRUE(settle([] { return peer().interface()->isServiceRegistered(kWatcher).value(); },
                           10000ms));
        mock().call(QStringLiteral("AddProperty"), QString::fromLatin1(kWatcher),
                    QStringLiteral("IsStatusNotifierHostRegistered"),
                    QVariant::fromValue(QDBusVariant(host)));
        mock().call(QStringLiteral("AddMethod"), QString::fromLatin1(kWatcher),
                    QStringLiteral("RegisterStatusNotifierItem"), QStringLiteral("s"), QString(),
                    QString());
    }
    ~Watcher() {
        process_.terminate();
        process_.waitForFinished(3000);
        settle([] { return !peer().interface()->isServiceRegistered(kWatcher).value(); }, 3000ms);
    }
    /// The names the item registered with, in order.
    std::vector<std::string> registered() {
        QDBusMessage reply = mock().call(QStringLiteral("GetMethodCalls"),
                                         QStringLiteral("RegisterStatusNotifierItem"));
        std::vector<std::string> out;
        if (reply.arguments().isEmpty()) return out;
        const QDBusArgument calls = reply.arguments().at(0).value<QDBusArgument>();
        calls.beginArray();
        while (!calls.atEnd()) {
            calls.beginStructure();
            qulonglong when = 0;
            QVariantList args;
            calls >> when >> args;
            calls.endStructure();
            out.push_back(args.value(0).toString().toStdString());
        }
        calls.endArray();
        return out;
    }

private:
    QDBusInterface mock() {
        return QDBusInterface(QString::fromLatin1(kWatcher),
                              QStringLiteral("/StatusNotifierWatcher"),
                              QStringLiteral("org.freedesktop.DBus.Mock"), peer());
    }
    QProcess process_;
};

}  // namespace zyv::integrations::testing
