/*
 * Puts the tray item on the session bus and takes it off again. start() opens a named connection,
 * asks the watcher whether a host exists, moves the two exported objects to their own thread and
 * registers last with the watcher; each failure after the connection is made unwinds through
 * close_served. Calls from the desktop then run on that thread and build the menu afresh from the
 * item's flags, which update() changes under the lock. Shutdown cuts the command sink first, then
 * leaves the bus, and ends the thread last.
 */
#include "app/integrations/tray/sni_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QThread>

#include <unistd.h>

#include <atomic>

#include "app/integrations/bus_name.h"
#include "app/integrations/tray/sni_adaptors.h"
#include "app/integrations/tray/tray_picture.h"

namespace zyv::integrations::tray {

namespace {
constexpr auto kItemPath = "/StatusNotifierItem";
constexpr auto kMenuPath = "/MenuBar";
constexpr auto kWatcher = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";
// Applies to each blocking call in start(), so a silent watcher can hold its caller for this long
// per call.
constexpr int kCallTimeoutMs = 5000;

// Never goes down, so each start in this process gets fresh names, such as zyv-tray-1 and then
// zyv-tray-2, even while an earlier item is still closing.
std::atomic<int> g_items{0};

QVariantMap entry_properties(const TrayMenuEntry& e) {
    QVariantMap p;
    if (e.separator) {
        p.insert(QStringLiteral("type"), QStringLiteral("separator"));
        p.insert(QStringLiteral("visible"), true);
        return p;
    }
    p.insert(QStringLiteral("label"), QString::fromStdString(e.label));
    p.insert(QStringLiteral("enabled"), e.enabled);
    p.insert(QStringLiteral("visible"), true);
    return p;
}

// An empty list asks for all properties, as the menu protocol has it. Otherwise names the entry
// lacks are left out without an error: asking a separator for label and type yields only type.
QVariantMap filtered(QVariantMap props, const QStringList& names) {
    if (names.isEmpty()) return props;
    QVariantMap out;
    for (const auto& n : names)
        if (props.contains(n)) out.insert(n, props.value(n));
    return out;
}

// The flags are copied under the lock and the entries built after it, so callers must not hold the
// item's mutex.
std::array<TrayMenuEntry, 4> menu_of(TrayItem& item) {
    bool has_track = false, playing = false;
    {
        std::lock_guard lock(item.mutex);
        has_track = item.has_track;
        playing = item.playing;
    }
    return tray_menu(has_track, playing);
}

QVariantMap root_properties() {
    return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
}
}  // namespace

SniItemAdaptor::SniItemAdaptor(QObject* parent, std::shared_ptr<TrayItem> item)
    : QDBusAbstractAdaptor(parent), item_(std::move(item)) {}

QList<SniPixmap> SniItemAdaptor::icon_pixmap() const {
    const TrayPicture& picture = tray_picture();
    // The byte array is a copy of the picture's pixels, so the reply does not depend on the
    // picture's storage.
    return {SniPixmap{picture.width, picture.height,
                      QByteArray(reinterpret_cast<const char*>(picture.argb.data()),
                                 qsizetype(picture.argb.size()))}};
}

MenuAdaptor::MenuAdaptor(QObject* parent, std::shared_ptr<TrayItem> item)
    : QDBusAbstractAdaptor(parent), item_(std::move(item)) {}

uint MenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& names,
                            MenuLayoutItem& layout) {
    const auto entries = menu_of(*item_);
    unsigned revision = 0;
    {
        std::lock_guard lock(item_->mutex);
        revision = item_->revision;
    }
    layout = MenuLayoutItem{};
    layout.id = parentId;
    if (parentId == 0) {
        layout.properties = filtered(root_properties(), names);
        // Entries have no children of their own, so a depth of 1 and the unlimited -1 give the
        // same result; 0 returns the root alone.
        if (recursionDepth != 0)
            for (const auto& e : entries)
                layout.children.push_back({e.id, filtered(entry_properties(e), names), {}});
    } else {
        // An unknown id is not an error: the layout goes back with that id, no properties and no
        // children.
        for (const auto& e : entries)
            if (e.id == parentId) layout.properties = filtered(entry_properties(e), names);
    }
    return revision;
}

QList<MenuItemProperties> MenuAdaptor::GetGroupProperties(const QList<int>& ids,
                                                          const QStringList& names) {
    const auto entries = menu_of(*item_);
    QList<MenuItemProperties> out;
    // Answers follow the order of the request, and an id that matches nothing adds no element, so
    // the result can be shorter than `ids`.
    for (int id : ids) {
        if (id == 0) out.push_back({0, filtered(root_properties(), names)});
        for (const auto& e : entries)
            if (e.id == id) out.push_back({id, filtered(entry_properties(e), names)});
    }
    return out;
}

QDBusVariant MenuAdaptor::GetProperty(int id, const QString& name) {
    for (const auto& e : menu_of(*item_))
        if (e.id == id) return QDBusVariant(entry_properties(e).value(name));
    return QDBusVariant(QVariant(QString()));
}

bool MenuAdaptor::click(int id) {
    for (const auto& e : menu_of(*item_)) {
        // A separator counts as no entry, so a click on one ends in false.
        if (e.id != id || e.separator) continue;
        // A disabled entry sends nothing but still returns true: the id was known, and EventGroup
        // must not list it as an error.
        if (e.enabled) item_->send(e.command);
        return true;
    }
    return false;
}

void MenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    // Other events, such as hovering, are ignored, and a click on an unknown id has no reply to
    // report it in.
    if (eventId == QStringLiteral("clicked")) click(id);
}

QList<int> MenuAdaptor::EventGroup(const QList<MenuEvent>& events) {
    QList<int> unknown;
    for (const auto& e : events) {
        // Skipped before the id is looked at, so an unknown id is reported only when its event is
        // a click.
        if (e.event != QStringLiteral("clicked")) continue;
        if (!click(e.id)) unknown.push_back(e.id);
    }
    return unknown;
}

QList<int> MenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    for (int id : ids)
        if (id < 0 || id > 4) idErrors.push_back(id);
    return {};
}

// All that one start builds up. It can be closed half filled: an empty `service` and a null
// `thread` mark the steps not reached.
struct SniService::Served {
    QString connection;
    QString service;
    std::shared_ptr<TrayItem> item = std::make_shared<TrayItem>();
    QThread* thread = nullptr;
    QObject* item_object = nullptr;
    QObject* menu_object = nullptr;
};

SniService::SniService(std::unique_ptr<Served> served) : served_(std::move(served)) {}

namespace {
// Leaves the bus and ends the thread; runs on any thread but the service's.
void close_served(SniService::Served& s) {
    {
        // Done first, so that clicks arriving during the rest of the teardown find no sink.
        std::lock_guard lock(s.item->mutex);
        s.item->commands = nullptr;
    }
    QDBusConnection bus(s.connection);
    if (!s.service.isEmpty()) release_bus_name(bus, s.service);
    bus.unregisterObject(kItemPath);
    bus.unregisterObject(kMenuPath);
    QDBusConnection::disconnectFromBus(s.connection);
    if (s.thread) {
        QObject* a = s.item_object;
        QObject* b = s.menu_object;
        // The objects live on the service thread and must be deleted there, which takes their
        // adaptors with them. The call blocks until that is done and would deadlock if made from
        // the service thread itself.
        QMetaObject::invokeMethod(
            a,
            [a, b] {
                delete a;
                delete b;
            },
            Qt::BlockingQueuedConnection);
        s.thread->quit();
        // A QThread must not be destroyed while it runs, so its end is awaited before the delete.
        s.thread->wait();
        delete s.thread;
        s.thread = nullptr;
    }
}

base::Error bus_error(const QString& what, const QDBusError& error) {
    return base::Error{(what + QStringLiteral(": ") + error.message()).toStdString()};
}
}  // namespace

SniService::~SniService() {
    // Null once shut_down has taken or closed it, which keeps the teardown from running twice.
    if (served_) close_served(*served_);
}

base::Result<std::unique_ptr<SniService>> SniService::start(CommandSink commands) {
    register_sni_types();
    (void)tray_picture();  // decoded here, on the UI thread, the first time
    auto s = std::make_unique<Served>();
    const int n = g_items.fetch_add(1) + 1;
    s->connection = QStringLiteral("zyv-tray-%1").arg(n);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, s->connection);
    if (!bus.isConnected()) {
        // The error is read before the connection is dropped, as it comes from that connection.
        auto error = bus_error(QStringLiteral("no session bus"), bus.lastError());
        QDBusConnection::disconnectFromBus(s->connection);
        return base::fail(std::move(error));
    }
    auto host = QDBusMessage::createMethodCall(kWatcher, kWatcherPath,
                                               QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"));
    host << QString::fromLatin1(kWatcher) << QStringLiteral("IsStatusNotifierHostRegistered");
    // One call settles two questions: an invalid reply means no watcher could answer, and a false
    // value means a watcher without a host to show icons.
    QDBusReply<QDBusVariant> has_host = bus.call(host, QDBus::Block, kCallTimeoutMs);
    if (!has_host.isValid()) {
        auto error = bus_error(QStringLiteral("no status notifier watcher"), has_host.error());
        close_served(*s);
        return base::fail(std::move(error));
    }
    if (!has_host.value().variant().toBool()) {
        close_served(*s);
        return base::fail("the status notifier watcher has no host");
    }

    // Set before anything is exported, so the first click already finds its sink.
    s->item->commands = std::move(commands);
    s->thread = new QThread;
    s->thread->setObjectName(QStringLiteral("zyv-tray"));
    // Made without a parent, since moveToThread refuses an object that has one. The adaptors are
    // children of these objects and move along with them.
    s->item_object = new QObject;
    s->menu_object = new QObject;
    new SniItemAdaptor(s->item_object, s->item);
    new MenuAdaptor(s->menu_object, s->item);
    s->item_object->moveToThread(s->thread);
    s->menu_object->moveToThread(s->thread);
    // Already running when the objects are exported, so a call from the desktop is served as soon
    // as it can arrive.
    s->thread->start();
    s->service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(::getpid()).arg(n);
    // Both objects are exported before the name is taken, and the watcher hears of it only
    // afterwards, so whoever looks up the name finds a complete item.
    if (!bus.registerObject(kItemPath, s->item_object, QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(kMenuPath, s->menu_object, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(s->service)) {
        auto error = bus_error(QStringLiteral("cannot export the item"), bus.lastError());
        close_served(*s);
        return base::fail(std::move(error));
    }
    auto reg = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, QString::fromLatin1(kWatcher),
                                              QStringLiteral("RegisterStatusNotifierItem"));
    reg << s->service;
    const QDBusMessage answer = bus.call(reg, QDBus::Block, kCallTimeoutMs);
    // A timeout also comes back as an error message, so it is handled like a refusal.
    if (answer.type() == QDBusMessage::ErrorMessage) {
        auto error =
            base::Error{("the watcher refused the item: " + answer.errorMessage()).toStdString()};
        close_served(*s);
        return base::fail(std::move(error));
    }
    return std::unique_ptr<SniService>(new SniService(std::move(s)));
}

void SniService::update(bool has_track, bool playing) {
    unsigned revision = 0;
    {
        std::lock_guard lock(served_->item->mutex);
        served_->item->has_track = has_track;
        served_->item->playing = playing;
        // Raised in the same locked step as the flags; the first update after a start announces
        // revision 2.
        revision = ++served_->item->revision;
    }
    // Built as a bare message because the adaptor belongs to another thread. The 0 sent as parent
    // tells the desktop that the whole menu from the root changed.
    auto signal = QDBusMessage::createSignal(kMenuPath, QStringLiteral("com.canonical.dbusmenu"),
                                             QStringLiteral("LayoutUpdated"));
    signal << revision << 0;
    QDBusConnection(served_->connection).send(signal);
}

void SniService::shut_down(std::unique_ptr<SniService> service, bool wait) {
    if (!service) return;
    if (wait) {
        close_served(*service->served_);
        // Leaves nothing for the destructor, which runs as `service` goes out of scope.
        service->served_.reset();
        return;
    }
    // Off the UI thread: the desktop may be slow to let the name go.
    std::shared_ptr<Served> served(std::move(service->served_));
    {
        std::lock_guard lock(served->item->mutex);
        // Cleared on the calling thread already, since the closer may start later and no command
        // should go out in between.
        served->item->commands = nullptr;
    }
    QThread* closer = QThread::create([served] { close_served(*served); });
    // The closer deletes itself through the event loop of the thread that made it, so nobody has
    // to keep or join it.
    QObject::connect(closer, &QThread::finished, closer, &QObject::deleteLater);
    closer->start();
}

std::string SniService::service_name() const {
    return served_->service.toStdString();
}

// The name the bus itself gave this connection, unlike the well-known one above.
std::string SniService::unique_name() const {
    return QDBusConnection(served_->connection).baseService().toStdString();
}

}  // namespace zyv::integrations::tray

// The adaptors are declared in a header of their own without a source beside it.
#include "moc_sni_adaptors.cpp"
