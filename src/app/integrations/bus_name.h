#pragma once
// Giving a name back to the session bus without waiting on it.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace zyv::integrations {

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
