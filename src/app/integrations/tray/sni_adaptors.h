/*
 * Two QtDBus adaptors turn the properties and calls of a status notifier item and its dbusmenu
 * into reads of one shared TrayItem. Each is attached to a plain QObject that is exported in its
 * place, and both hold the same item, so the icon and the menu work from one set of flags. Clicks
 * on either end in TrayItem::send, which passes them to whatever sink is set at that moment. The
 * menu is flat: a root with id 0 and its entries below.
 */
#pragma once
// The status item and its menu as exported on the bus. Both live on the
// tray's service thread and read the item under its lock; the only thing
// they do for the desktop's clicks is hand a command on.

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <functional>
#include <memory>
#include <mutex>

#include "app/integrations/tray/sni_types.h"
#include "app/integrations/tray/tray_menu.h"

namespace zyv::integrations::tray {

/// The item the service serves: its flags and where its commands go.
struct TrayItem {
    // Guards every other field here; they are written by the thread that runs the service and read
    // by the one that serves the bus.
    std::mutex mutex;
    bool has_track = false;
    bool playing = false;
    // Grows with each change of the flags. GetLayout returns it and LayoutUpdated announces it, so
    // a desktop can tell whether its copy of the menu is old.
    unsigned revision = 1;
    // Null before the start sets it and again once shutdown begins; commands sent then are
    // dropped.
    std::function<void(TrayCommand)> commands;  // never blocks

    void send(TrayCommand command) {
        std::function<void(TrayCommand)> to;
        {
            std::lock_guard lock(mutex);
            // Copied under the lock but called outside it, so the sink never runs with the mutex
            // held. Clearing `commands` therefore stops later sends, not one already past this
            // copy.
            to = commands;
        }
        if (to) to(command);
    }
};

// The types in the properties are spelled with their full namespace because moc records them as
// text, and QtDBus looks the type up by that name.
class SniItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ id)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ window_id)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(QList<zyv::integrations::tray::SniPixmap> IconPixmap READ icon_pixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(QList<zyv::integrations::tray::SniPixmap> OverlayIconPixmap READ no_pixmap)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(QList<zyv::integrations::tray::SniPixmap> AttentionIconPixmap READ no_pixmap)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(zyv::integrations::tray::SniToolTip ToolTip READ tool_tip)
    Q_PROPERTY(bool ItemIsMenu READ item_is_menu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    SniItemAdaptor(QObject* parent, std::shared_ptr<TrayItem> item);
    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("zyv"); }
    QString status() const { return QStringLiteral("Active"); }
    int window_id() const { return 0; }
    // Serves all the icon names and the theme path. With these blank, the pixels from icon_pixmap
    // are the only icon on offer.
    QString empty() const { return {}; }
    QList<SniPixmap> icon_pixmap() const;
    QList<SniPixmap> no_pixmap() const { return {}; }
    SniToolTip tool_tip() const { return {}; }
    // False tells the desktop that a plain click is an Activate call, not a request to open the
    // menu.
    bool item_is_menu() const { return false; }
    // Must be the path the service exports the menu object at, or the desktop finds no menu.
    QDBusObjectPath menu() const { return QDBusObjectPath(QStringLiteral("/MenuBar")); }

public Q_SLOTS:
    // Nothing to do: the desktop draws the menu itself from the object that Menu points to.
    void ContextMenu(int, int) {}
    void Activate(int, int) { item_->send(TrayCommand::Open); }
    void SecondaryActivate(int, int) {}
    void Scroll(int, const QString&) {}

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    std::shared_ptr<TrayItem> item_;
};

class MenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ text_direction)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ icon_theme_path)

public:
    MenuAdaptor(QObject* parent, std::shared_ptr<TrayItem> item);
    uint version() const { return 3; }
    QString text_direction() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList icon_theme_path() const { return {}; }

public Q_SLOTS:
    // QtDBus sends the return value and then the reference parameter as the outputs, so the reply
    // is the revision followed by the layout.
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   zyv::integrations::tray::MenuLayoutItem& layout);
    QList<zyv::integrations::tray::MenuItemProperties> GetGroupProperties(
        const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<zyv::integrations::tray::MenuEvent>& events);
    // False means the layout need not be fetched again before showing; changes are announced
    // through LayoutUpdated instead.
    bool AboutToShow(int) { return false; }
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<zyv::integrations::tray::MenuItemProperties>& updated,
                                const QList<zyv::integrations::tray::MenuItemRemoved>& removed);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    /// Whether `id` was an entry (the root and unknown ids are not).
    bool click(int id);
    std::shared_ptr<TrayItem> item_;
};

}  // namespace zyv::integrations::tray
