#pragma once
// The D-Bus shapes the status item and its menu are written in.

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace zyv::integrations::tray {

/// (iiay): width, height, ARGB bytes.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};
using SniPixmapList = QList<SniPixmap>;

/// (sa(iiay)ss): icon name, pixmaps, title, description.
struct SniToolTip {
    QString icon;
    SniPixmapList pixmaps;
    QString title;
    QString description;
};

/// (ia{sv}av): one menu item and its children, each child in a variant.
struct MenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<MenuLayoutItem> children;
};

/// (ia{sv}): the properties of one item.
struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

/// (ias): the properties an item lost.
struct MenuItemRemoved {
    int id = 0;
    QStringList names;
};
using MenuItemRemovedList = QList<MenuItemRemoved>;

/// (isvu): one event of a group.
struct MenuEvent {
    int id = 0;
    QString event;
    QDBusVariant data;
    uint timestamp = 0;
};
using MenuEventList = QList<MenuEvent>;

QDBusArgument& operator<<(QDBusArgument& a, const SniPixmap& p);
const QDBusArgument& operator>>(const QDBusArgument& a, SniPixmap& p);
QDBusArgument& operator<<(QDBusArgument& a, const SniToolTip& t);
const QDBusArgument& operator>>(const QDBusArgument& a, SniToolTip& t);
QDBusArgument& operator<<(QDBusArgument& a, const MenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& a, MenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& a, const MenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& a, MenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& a, const MenuItemRemoved& item);
const QDBusArgument& operator>>(const QDBusArgument& a, MenuItemRemoved& item);
QDBusArgument& operator<<(QDBusArgument& a, const MenuEvent& e);
const QDBusArgument& operator>>(const QDBusArgument& a, MenuEvent& e);

/// Registers the shapes with QtDBus; idempotent, any thread.
void register_sni_types();

}  // namespace zyv::integrations::tray

Q_DECLARE_METATYPE(zyv::integrations::tray::SniPixmap)
Q_DECLARE_METATYPE(zyv::integrations::tray::SniToolTip)
Q_DECLARE_METATYPE(zyv::integrations::tray::MenuLayoutItem)
Q_DECLARE_METATYPE(zyv::integrations::tray::MenuItemProperties)
Q_DECLARE_METATYPE(zyv::integrations::tray::MenuItemRemoved)
Q_DECLARE_METATYPE(zyv::integrations::tray::MenuEvent)
