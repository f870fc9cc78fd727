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

#include "app/lastfm/import_state.h"
#include "app/tasks/tasks_window_hooks.h"
#include "base/channel.h"
#include "base/log.h"
#include "base/thread.h"
#include "panel_api/windows/workspace_windows.h"
#include "services/catalogue/library.h"
#include "services/passes/bake/bake_pass.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/pass_status.h"
#include "services/plugins/action_jobs.h"

namespace zyv::integrations::taskbar {

namespace {

constexpr std::string_view kTarget = "zyv::integrations::taskbar";
constexpr std::chrono::milliseconds kTickEvery{500};

struct Show {
    std::optional<std::uint8_t> percent;
};
struct HideAndAck {
    base::Sender<bool> ack;
};
using LauncherMessage = std::variant<Show, HideAndAck>;

struct LauncherState {
    std::optional<base::Sender<LauncherMessage>> worker;
    std::jthread worker_thread;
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
    props.insert(QStringLiteral("progress"), percent ? double(*percent) / 100.0 : 0.0);
    props.insert(QStringLiteral("progress-visible"), percent.has_value());
    signal << QString::fromLatin1(kLauncherEntry) << props;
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
    bus.reset();
    QDBusConnection::disconnectFromBus(name);
}

void add_pass_entries(std::vector<ProgressEntry>& out) {
    using services::passes::PassKind;
    const auto& slots = services::passes::pass_status_slots();
    for (PassKind kind : {PassKind::acoustic, PassKind::replaygain, PassKind::tempo,
                          PassKind::sortnames, PassKind::romanize})
        if (auto reading = slots.read(kind)) out.push_back({reading->done, reading->total});
}

// Both Last.fm imports (loved tracks, play counts) count as the import.
void add_import_entries(std::vector<ProgressEntry>& out) {
    const auto& imports = lastfm::import_state();
    for (const auto& running : {imports.loved_running, imports.plays_running})
        if (running) out.push_back({running->done.load(), running->total.load()});
}

}  // namespace

std::optional<std::uint8_t> launcher_percent(std::span<const ProgressEntry> entries) {
    if (entries.empty()) return std::nullopt;
    std::uint64_t done = 0, total = 0;
    for (const auto& e : entries) {
        done += std::min(e.done, e.total);
        total += e.total;
    }
    if (total == 0) return std::uint8_t{0};
    return std::uint8_t(std::min<std::uint64_t>(100, done * 100 / total));
}

std::vector<ProgressEntry> aggregate_progress() {
    std::vector<ProgressEntry> out;
    if (auto open = panel_api::find_open_window(); open && open->second.library)
        if (auto scan = open->second.library->catalog_scan_progress())
            out.push_back({scan->done, scan->total});
    add_pass_entries(out);
    add_import_entries(out);
    if (auto convert = services::passes::running_conversion()) {
        const auto snap = services::passes::convert_status(*convert);
        out.push_back({snap.done, snap.total});
    }
    // The pass that writes stored facts into the files.
    if (auto bake = services::passes::running_bake())
        out.push_back({bake->done.load(), bake->total.load()});
    for (const auto& job : services::plugins::action_jobs())
        if (job)
            out.push_back({services::plugins::job_done(*job), services::plugins::job_total(*job)});
    return out;
}

bool launcher_tick() {
    const auto entries = aggregate_progress();
    const auto percent = launcher_percent(entries);
    const bool running = !entries.empty();
    auto& s = state();
    if (percent == s.shown) return running;
    s.shown = percent;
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
    if (!s.ticker) {
        s.ticker = new QTimer(QCoreApplication::instance());
        s.ticker->setInterval(kTickEvery);
        QObject::connect(s.ticker.data(), &QTimer::timeout, s.ticker.data(), [] {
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
    services::passes::set_progress_loops_hook([] {
        ensure_ticking();
        tasks::tasks_registry();
    });
    if (!catalogue) return;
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
    if (s.worker->send(HideAndAck{std::move(ack_tx)}))
        (void)ack_rx.recv_for(std::chrono::seconds(2));
    s.worker->close();
    s.worker.reset();
    if (s.worker_thread.joinable()) s.worker_thread.join();
}

}  // namespace zyv::integrations::taskbar
