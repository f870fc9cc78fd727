/*
 * Writes and reads the item's and menu's structures as D-Bus arguments. Each pair of operators
 * must stream the same fields in the same order, because that order is the signature the desktop
 * checks. QtDBus finds the operators only after register_sni_types has run, so it comes before any
 * export or call that uses these types.
 */
#include "app/integrations/tray/sni_types.h"

#include <QDBusMetaType>

#include <mutex>

namespace zyv::integrations::tray {

QDBusArgument& operator<<(QDBusArgument& a, const SniPixmap& p) {
    a.beginStructure();
    a << p.width << p.height << p.bytes;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, SniPixmap& p) {
    a.beginStructure();
    a >> p.width >> p.height >> p.bytes;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const SniToolTip& t) {
    a.beginStructure();
    // The pixmaps go out through the SniPixmap operator above, one structure per element.
    a << t.icon << t.pixmaps << t.title << t.description;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, SniToolTip& t) {
    a.beginStructure();
    a >> t.icon >> t.pixmaps >> t.title >> t.description;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const MenuLayoutItem& item) {
    a.beginStructure();
    a << item.id << item.properties;
    // The element type is named up front, so an entry without children still goes out as an empty
    // array of variants.
    a.beginArray(qMetaTypeId<QDBusVariant>());
    // Wrapping a child in a variant lets the type nest in itself; writing that variant comes back
    // to this operator for the child's own level.
    for (const auto& child : item.children) a << QDBusVariant(QVariant::fromValue(child));
    a.endArray();
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, MenuLayoutItem& item) {
    a.beginStructure();
    a >> item.id >> item.properties;
    a.beginArray();
    // Reading into a used item replaces its children instead of adding to them.
    item.children.clear();
    while (!a.atEnd()) {
        QDBusVariant v;
        a >> v;
        // QtDBus hands over a structure inside a variant still undecoded, as a QDBusArgument, so
        // the child is read by a recursive call on it.
        const QDBusArgument inner = v.variant().value<QDBusArgument>();
        MenuLayoutItem child;
        inner >> child;
        item.children.push_back(std::move(child));
    }
    a.endArray();
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const MenuItemProperties& item) {
    a.beginStructure();
    a << item.id << item.properties;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, MenuItemProperties& item) {
    a.beginStructure();
    a >> item.id >> item.properties;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const MenuItemRemoved& item) {
    a.beginStructure();
    a << item.id << item.names;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, MenuItemRemoved& item) {
    a.beginStructure();
    a >> item.id >> item.names;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const MenuEvent& e) {
    a.beginStructure();
    a << e.id << e.event << e.data << e.timestamp;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, MenuEvent& e) {
    a.beginStructure();
    a >> e.id >> e.event >> e.data >> e.timestamp;
    a.endStructure();
    return a;
}

void register_sni_types() {
    static std::once_flag once;
    // Callers that arrive together wait until the first has finished, so the types are ready on
    // return. The lists are registered beside their elements because QtDBus treats each list as a
    // type of its own.
    std::call_once(once, [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmapList>();
        qDBusRegisterMetaType<SniToolTip>();
        qDBusRegisterMetaType<MenuLayoutItem>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<MenuItemPropertiesList>();
        qDBusRegisterMetaType<MenuItemRemoved>();
        qDBusRegisterMetaType<MenuItemRemovedList>();
        qDBusRegisterMetaType<MenuEvent>();
        qDBusRegisterMetaType<MenuEventList>();
    });
}

}  // namespace zyv::integrations::tray
