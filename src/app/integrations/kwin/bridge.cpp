/*
 * Serves an object to KWin over a private bus connection, has KWin load a generated script, and
 * keeps both up until the quit hook asks for the end. start_bridge joins the sides with three
 * channels: commands go towards the served object, reports come back and are drained on the
 * application's thread, and the stop channel carries the quit request. One pool task does the
 * blocking work; within it connect_bridge serves the object before the script runs, so the
 * script's first call finds it. A failed step returns an error, which the task logs before ending.
 */
#include "app/integrations/kwin/bridge.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/integrations/kwin/bridge_object.h"
#include "app/integrations/kwin/kwin.h"
#include "app/integrations/kwin/script.h"
#include "base/log.h"
#include "base/result.h"
#include "base/utf8.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::integrations::kwin {

namespace {

constexpr std::string_view kLog = "zyv::integrations::kwin";

// The quit hook passes the sending half of a fresh channel through the stop channel. The task
// answers on it when the unload attempt is over; dropping it unanswered releases the hook too.
struct Ack {};
using StopItem = base::Sender<Ack>;

using panel_kit::qt_text;

// What the bridge task hands to the served object, or drops when it ends first.
struct TaskInput {
    std::optional<QString> bus_address;
    CommandReceiver commands;
    std::unique_ptr<ReportSender> reports;
    base::Receiver<StopItem> stop;
    // Used twice: as the time-out of the unloadScript call and as the longest wait of the quit
    // hook.
    std::chrono::milliseconds quit_wait;
};

// The connection and the object served on it, taken down in reverse: the
// object (which answers what it holds), its thread, then the connection.
struct Served {
    QString name;
    std::optional<QDBusConnection> connection;
    QThread* thread = nullptr;
    KwinBridge* object = nullptr;

    // A connect that stopped early leaves some members null or empty, so each step checks its own.
    // Unregistering comes first so that no new call is routed to an object about to go.
    ~Served() {
        if (object && connection) connection->unregisterObject(qt_text(kObjectPath));
        // Deleted on its own thread, where the adaptor expects its signals.
        if (object)
            QMetaObject::invokeMethod(
                object, [this] { delete object; }, Qt::BlockingQueuedConnection);
        // The blocking call above needs the thread's event loop, so the loop may quit only after
        // it; the other way round the deletion would never run and this thread would wait for
        // ever.
        if (thread) {
            thread->quit();
            thread->wait();
        }
        delete thread;
        // Qt keeps the connection under its name, so letting go of the handle alone would not
        // close it.
        if (connection) QDBusConnection::disconnectFromBus(name);
    }
};

// Blocks the calling thread until the answer or the time-out; -1 means Qt's default. Failures
// arrive as a message of another type than ReplyMessage, which is what callers test.
QDBusMessage call_kwin(QDBusConnection& bus, const QString& path, const QString& interface,
                       const QString& method, const QVariantList& args, int timeout_ms = -1) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), path, interface, method);
    message.setArguments(args);
    return bus.call(message, QDBus::Block, timeout_ms);
}

base::Result<int> load_script(QDBusConnection& bus, const QString& file, const QString& plugin) {
    QDBusMessage reply =
        call_kwin(bus, QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                  QStringLiteral("loadScript"), {file, plugin});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return base::fail(reply.errorMessage().toStdString());
    bool ok = false;
    // An empty reply yields an invalid QVariant, for which toInt clears `ok`, so a missing number
    // and an unreadable one end in the same error. A negative number passes as a success here;
    // load_and_run treats it as a refusal.
    const int number = reply.arguments().value(0).toInt(&ok);
    if (!ok) return base::fail("loadScript answered no script number");
    return number;
}

base::Result<void> unload_script(QDBusConnection& bus, const QString& plugin, int timeout_ms = -1) {
    QDBusMessage reply =
        call_kwin(bus, QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                  QStringLiteral("unloadScript"), {plugin}, timeout_ms);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return base::fail(reply.errorMessage().toStdString());
    return {};
}

base::Result<void> write_script(const std::filesystem::path& file, const std::string& text) {
    // The runtime folder is the user's own; a link planted there is not followed.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return base::fail(std::system_category().message(errno));
    std::size_t done = 0;
    // One write may take less than it was offered: of 10000 bytes a first write of 4096 leaves
    // 5904, sent from offset 4096. An interrupted call is repeated without moving `done`.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return base::fail(std::system_category().message(error));
        }
        done += std::size_t(n);
    }
    if (::close(fd) != 0) return base::fail(std::system_category().message(errno));
    return {};
}

// Loads and runs the script from the file written for it; the file is gone
// again when this returns, whatever happened.
base::Result<void> load_and_run(QDBusConnection& bus, const std::filesystem::path& file,
                                const QString& plugin) {
    // Set up before the first return, so every way out removes the file. The error_code overload
    // keeps the destructor from throwing when the file is already gone.
    struct RemoveFile {
        const std::filesystem::path& path;
        ~RemoveFile() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } remove{file};
    const std::string path_text = file.native();
    // D-Bus strings are Unicode, so a path with other bytes would reach KWin as a different name.
    if (!base::utf8::is_valid(path_text)) return base::fail("runtime dir isn't UTF-8");
    const QString path = qt_text(path_text);
    auto number = load_script(bus, path, plugin);
    if (!number) return base::fail(number.error());
    if (*number < 0) {
        // KWin still holds a script under our name (a reused process id).
        if (auto unloaded = unload_script(bus, plugin); !unloaded)
            return base::fail(unloaded.error());
        // Tried again only once: a second negative number is an error, not another round. An
        // accepted number becomes part of the object path, so 7 is run at /Scripting/Script7.
        number = load_script(bus, path, plugin);
        if (!number) return base::fail(number.error());
        if (*number < 0) return base::fail("KWin wouldn't load the script");
    }
    // KWin answers only after it has read the file.
    QDBusMessage ran = call_kwin(bus, QStringLiteral("/Scripting/Script%1").arg(*number),
                                 QStringLiteral("org.kde.kwin.Script"), QStringLiteral("run"), {});
    if (ran.type() != QDBusMessage::ReplyMessage)
        return base::fail(ran.errorMessage().toStdString());
    return {};
}

// The connect: on success the object is served and the script runs; yields
// the plugin name.
base::Result<QString> connect_bridge(TaskInput& in, Served& served) {
    // Qt hands back the existing connection when a name is reused, so each connect counts up
    // (zyv-kwin-1, zyv-kwin-2) and tearing one down cannot close another.
    static std::atomic<int> counter{0};
    served.name = QStringLiteral("zyv-kwin-%1").arg(++counter);
    served.connection =
        in.bus_address ? QDBusConnection::connectToBus(*in.bus_address, served.name)
                       : QDBusConnection::connectToBus(QDBusConnection::SessionBus, served.name);
    QDBusConnection& bus = *served.connection;
    if (!bus.isConnected()) {
        QString message = bus.lastError().message();
        if (message.isEmpty()) message = QStringLiteral("no session bus");
        return base::fail(message.toStdString());
    }

    // Messages carry their sender's unique name, not org.kde.KWin, so the present owner is looked
    // up for KwinBridge to compare callers with. It is looked up once; a later owner of the name
    // would be refused.
    QDBusMessage who = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    who << QStringLiteral("org.kde.KWin");
    QDBusMessage owner = bus.call(who);
    if (owner.type() != QDBusMessage::ReplyMessage || owner.arguments().isEmpty())
        return base::fail("KWin isn't on the session bus: " + owner.errorMessage().toStdString());
    const QString kwin = owner.arguments().first().toString();

    served.thread = new QThread;
    served.thread->setObjectName(QStringLiteral("zyv-kwin-dbus"));
    // The command receiver and report sender belong to the object from here on, so a failure
    // further down closes both queues when Served is destroyed.
    served.object = new KwinBridge(bus, kwin, std::move(in.commands), std::move(in.reports));
    served.object->moveToThread(served.thread);
    // Running before the object is registered, so incoming calls have an event loop to land in.
    served.thread->start();
    if (!bus.registerObject(qt_text(kObjectPath), served.object, QDBusConnection::ExportAdaptors))
        return base::fail("cannot serve " + std::string(kObjectPath));

    const QString unique = bus.baseService();
    if (unique.isEmpty()) return base::fail("no bus name");
    const std::int64_t pid = ::getpid();
    const QString plugin = qt_text(plugin_name(pid));
    const std::string text = script_text(unique.toStdString(), pid);

    // A relative folder counts as none: KWin gets the path as text and would resolve it against
    // its own working directory.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !std::filesystem::path(runtime).is_absolute())
        return base::fail("no runtime dir");
    const std::filesystem::path file =
        std::filesystem::path(runtime) / (plugin.toStdString() + ".js");
    if (auto written = write_script(file, text); !written) return base::fail(written.error());
    if (auto ran = load_and_run(bus, file, plugin); !ran) return base::fail(ran.error());
    return plugin;
}

void run_bridge_task(TaskInput& in) {
    {
        // Destroyed at the end of this block, so the object, its thread and the connection are
        // gone before the stop channel is closed.
        Served served;
        auto connected = connect_bridge(in, served);
        if (!connected) {
            base::log_info(kLog, "kwin: no window placement: {}", connected.error().message);
        } else {
            base::log_info(kLog, "kwin: placement script loaded as {}", connected->toStdString());
            // The task sleeps here while the bridge runs; calls from KWin are handled on the
            // object's own threads.
            if (std::optional<StopItem> ack = in.stop.recv()) {
                auto unloaded =
                    unload_script(*served.connection, *connected, int(in.quit_wait.count()));
                if (!unloaded)
                    base::log_warn(kLog, "kwin: placement script left loaded: {}",
                                   unloaded.error().message);
                // Sent after a failed unload as well, since the hook waits for the attempt and not
                // for its success.
                ack->send(Ack{});
            }
        }
    }
    // A quit that came while connecting holds its acknowledgement sender in the
    // stop channel: dropping it lets the quit hook return.
    in.stop.close();
    // Each item taken is a temporary that dies with the condition, and its sender with it. Closing
    // first keeps a late request from arriving behind the loop.
    while (in.stop.try_recv().first == base::RecvStatus::Ok) {
    }
}

// The UI side of the report queue, drained whenever the bridge has sent.
struct ReportLoop {
    base::Receiver<ReportItem> reports;
    bool ended = false;

    // Empties the queue in one go, so a wake may find nothing: with three reports and three wakes,
    // the first drain can take all three. An empty queue just returns, while a closed one sets
    // `ended` for good.
    void drain() {
        while (!ended) {
            auto [status, item] = reports.try_recv();
            if (status == base::RecvStatus::Ok) {
                on_report(*item);
            } else {
                if (status == base::RecvStatus::Closed) {
                    ended = true;
                    reports = base::Receiver<ReportItem>();
                }
                return;
            }
        }
    }
};

void start_keep_alive(CommandSender commands, std::chrono::milliseconds interval) {
    auto* tick = new QTimer(QCoreApplication::instance());
    tick->setInterval(interval);
    auto sender = std::make_shared<CommandSender>(std::move(commands));
    QObject::connect(tick, &QTimer::timeout, tick, [tick, sender] {
        // The receiving end has gone, so the tick retires. deleteLater is needed because this runs
        // inside the timer's own signal.
        if (!sender->is_connected()) {
            tick->stop();
            tick->deleteLater();
            return;
        }
        // At most one wake marker ever waits.
        if (sender->pending() == 0) sender->send(CommandItem{});
    });
    tick->start();
}

}  // namespace

std::function<void()> start_bridge(const BridgeOptions& options) {
    auto [command_tx, command_rx] = make_command_queue();
    auto [report_tx, report_rx] = base::make_channel<ReportItem>();
    auto [stop_tx, stop_rx] = base::make_channel<StopItem>(1);

    Kwin record;
    record.commands = command_tx;
    install_kwin(std::move(record));

    auto loop = std::make_shared<ReportLoop>();
    loop->reports = std::move(report_rx);
    auto wake = [loop] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [loop] { loop->drain(); }, Qt::QueuedConnection);
    };

    // Shared because the pool takes a copyable function, and TaskInput, with its unique_ptr,
    // cannot be copied.
    auto input = std::make_shared<TaskInput>();
    input->bus_address = options.bus_address;
    input->commands = std::move(command_rx);
    input->reports = std::make_unique<ReportSender>(std::move(report_tx), std::move(wake));
    input->stop = std::move(stop_rx);
    input->quit_wait = options.quit_wait;
    QThreadPool::globalInstance()->start([input] { run_bridge_task(*input); });

    start_keep_alive(std::move(command_tx), options.keep_alive);

    // Copies of the hook share this one sender, so whichever runs first empties it and later calls
    // return at once.
    auto stop = std::make_shared<std::optional<base::Sender<StopItem>>>(std::move(stop_tx));
    return [stop, wait = options.quit_wait] {
        if (!*stop) return;
        auto [ack_tx, ack_rx] = base::make_channel<Ack>(1);
        // Fails once the task has closed the channel, and then there is nothing to wait for. While
        // the task is still connecting, the request stays queued.
        const bool sent = (*stop)->try_send(std::move(ack_tx));
        stop->reset();
        if (sent) ack_rx.recv_for(wait);
    };
}

// start_bridge runs right here as the arguments are evaluated; only the hook it returns waits for
// aboutToQuit.
void start_kwin_bridge() {
    static bool started = false;
    if (started) return;
    started = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), start_bridge(BridgeOptions{}));
}

}  // namespace zyv::integrations::kwin
