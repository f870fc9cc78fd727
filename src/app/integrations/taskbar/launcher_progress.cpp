/*
 * Samples the overall task count on a UI-thread timer and passes each changed percent through a
 * channel to a worker thread, which alone talks to the session bus. A scan or a progress hook
 * starts the timer; the first tick that finds no work stops it, after the hidden state has been
 * queued. The state behind state() belongs to the UI thread, while the worker sees only its
 * receiver and its own connection, so a slow bus does not hold up the ticks. At quit the hook
 * sends a last hide, waits for its ack for a limited time, then closes the channel and joins.
 */
#include "app/integrations/taskbar/launcher_progress.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <thread>
#include <variant>

#include "app/tasks/task_registry.h"
#include "app/tasks/tasks_window_hooks.h"
#include "base/channel.h"
#include "base/log.h"
#include "base/thread.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"

namespace zyv::integrations::taskbar {

namespace {

constexpr std::string_view kTarget = "zyv::integrations::taskbar";
constexpr std::chrono::milliseconds kTickEvery{500};

struct Show {
    std::optional<std::uint8_t> percent;
};
// The quit's message: the worker answers on `ack` once the hide has been handled, whether or not
// there is a bus.
struct HideAndAck {
    base::Sender<bool> ack;
};
using LauncherMessage = std::variant<Show, HideAndAck>;

struct LauncherState {
    // The thread before its sender: at exit without the quit hook (no event
    // loop ran to quit), the sender goes first, the worker's wait ends and
    // the join returns instead of hanging the exit.
    std::jthread worker_thread;
    std::optional<base::Sender<LauncherMessage>> worker;
    // The last value queued for the worker, with nullopt meaning hidden. It starts as nullopt, so
    // idle ticks before any work do not start a thread.
    std::optional<std::uint8_t> shown;
    bool ticking = false;
    QPointer<QTimer> ticker;
};

LauncherState& state() {
    static LauncherState s;
    return s;
}

base::Result<> emit_update(QDBusConnection& bus, std::optional<std::uint8_t> percent) {
    auto signal = QDBusMessage::createSignal(QString::fromLatin1(kLauncherPath),
                                             QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                             QStringLiteral("Update"));
    QVariantMap props;
    // The bar takes a fraction, so 42 percent goes out as 0.42. The 0.0 sent with a hide is only a
    // filler beside a false progress-visible.
    props.insert(QStringLiteral("progress"), percent ? double(*percent) / 100.0 : 0.0);
    props.insert(QStringLiteral("progress-visible"), percent.has_value());
    signal << QString::fromLatin1(kLauncherEntry) << props;
    // A signal has no reply, so success here means only that the message was accepted for sending,
    // not that a desktop showed it.
    if (!bus.send(signal)) return base::fail(bus.lastError().message().toStdString());
    return {};
}

void launcher_worker(base::Receiver<LauncherMessage> messages) {
    const QString name = QStringLiteral("zyv-launcher");
    std::optional<QDBusConnection> bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    if (!bus->isConnected()) {
        base::log_warn(kTarget, "taskbar: no session bus, no launcher progress: {}",
                       bus->lastError().message().toStdString());
        bus.reset();
    }
    auto update = [&](std::optional<std::uint8_t> percent) {
        // Without a bus the worker keeps receiving and drops the updates, so the quit still gets
        // its ack instead of waiting out its limit.
        if (!bus) return;
        if (auto sent = emit_update(*bus, percent); !sent)
            base::log_debug(kTarget, "taskbar: launcher update went nowhere: {}",
                            sent.error().message);
    };
    while (auto message = messages.recv()) {
        if (auto* show = std::get_if<Show>(&*message)) {
            update(show->percent);
        } else if (auto* hide = std::get_if<HideAndAck>(&*message)) {
            update(std::nullopt);
            // The signal leaves the connection before the quit goes on.
            if (bus)
                bus->call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                         QStringLiteral("/org/freedesktop/DBus"),
                                                         QStringLiteral("org.freedesktop.DBus"),
                                                         QStringLiteral("GetId")),
                          QDBus::Block, 1000);
            hide->ack.send(true);
        }
    }
    // The copy held here goes first, because Qt keeps a named connection open while a
    // QDBusConnection object still refers to it.
    bus.reset();
    QDBusConnection::disconnectFromBus(name);
}

}  // namespace

std::optional<std::uint8_t> launcher_percent(std::optional<tasks::TaskCount> overall) {
    if (!overall) return std::nullopt;
    if (overall->total == 0) return std::uint8_t{0};
    // The cap keeps a count that overshoots at full: 5 of 4 becomes 4 of 4, so 100. Integer
    // division floors, so 199 of 200 gives 99 and the bar is full only when done reaches total.
    const std::uint64_t done = std::min(overall->done, overall->total);
    return std::uint8_t(std::min<std::uint64_t>(100, done * 100 / overall->total));
}

bool launcher_tick() {
    const auto overall = tasks::overall_task_progress();
    const auto percent = launcher_percent(overall);
    const bool running = overall.has_value();
    auto& s = state();
    // Still reports running when nothing is sent, since the return value decides whether the timer
    // goes on, not whether the bar moved.
    if (percent == s.shown) return running;
    s.shown = percent;
    // The thread and the quit hook are made together on the first change, so a session without
    // work has neither.
    if (!s.worker) {
        auto [tx, rx] = base::make_channel<LauncherMessage>();
        s.worker = std::move(tx);
        s.worker_thread = base::spawn_named(
            "zyv-launcher", [rx = std::move(rx)]() mutable { launcher_worker(std::move(rx)); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         QCoreApplication::instance(), [] { launcher_quit_hook(); });
    }
    (void)s.worker->send(Show{percent});
    return running;
}

void ensure_ticking() {
    auto& s = state();
    if (s.ticking) return;
    s.ticking = true;
    // The application owns the timer, and the QPointer turns null if it is deleted. Otherwise the
    // same timer is reused for each new run of work.
    if (!s.ticker) {
        s.ticker = new QTimer(QCoreApplication::instance());
        s.ticker->setInterval(kTickEvery);
        QObject::connect(s.ticker.data(), &QTimer::timeout, s.ticker.data(), [] {
            // The tick that returns false has already queued the hide if a percent was showing, so
            // stopping now does not leave a stale bar.
            if (launcher_tick()) return;
            state().ticking = false;
            state().ticker->stop();
        });
    }
    s.ticker->start();
}

bool launcher_ticking() {
    return state().ticking;
}

void start_launcher_progress(QPointer<services::Library> catalogue) {
    // Passes, analyses and conversions call this hook as they start; the
    // tasks window's watcher follows them the same way.
    services::passes::set_progress_loops_hook(tasks::tasks_registry);
    if (!catalogue) return;
    // The connection below hears only later starts, so a scan already under way is picked up here.
    if (catalogue->catalog_scan_progress()) ensure_ticking();
    QObject::connect(catalogue.data(), &services::Library::scan_event, catalogue.data(),
                     [](services::ScanEvent event) {
                         if (event == services::ScanEvent::Started) ensure_ticking();
                     });
}

void launcher_quit_hook() {
    auto& s = state();
    if (!s.worker) return;
    auto [ack_tx, ack_rx] = base::make_channel<bool>(1);
    // No wait if the message could not be sent. The two seconds leave room for the worker's own
    // bus call, which gives up after one.
    if (s.worker->send(HideAndAck{std::move(ack_tx)}))
        (void)ack_rx.recv_for(std::chrono::seconds(2));
    // Closing the channel ends the worker's receive loop, which the join depends on. The reset
    // makes a second call return at the top.
    s.worker->close();
    s.worker.reset();
    if (s.worker_thread.joinable()) s.worker_thread.join();
}

}  // namespace zyv::integrations::taskbar
