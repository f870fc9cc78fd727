#pragma once
// Giving a name back to the session bus without waiting on it, and how long
// the quit waits for a start still talking to the bus.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <chrono>

namespace zyv::integrations {

/// A start on the session bus still running at the quit is waited for this
/// long: Qt's bus goes with the process, and a start that outlives it
/// crashes the exit; one a stuck bus holds is left, so the quit ends anyway.
inline constexpr std::chrono::milliseconds kBusStartPatience{3000};

/// Asks the bus to free `name` and returns at once: a bus that does not
/// answer would otherwise hold the caller (the quit, on the UI thread) for
/// the whole call timeout. Closing the connection afterwards frees the name
/// all the same.
inline void release_bus_name(QDBusConnection& bus, const QString& name) {
    auto release = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"));
    release << name;
    bus.send(release);
}

}  // namespace zyv::integrations
