/*
 * Holds each `Next` call from KWin in a queue and lets a dispatcher thread answer the calls in
 * turn with batches of commands, while `Frame` texts are parsed and passed on as reports. The
 * mutex guards the held calls and the stop flag, which the D-Bus thread and the dispatcher share.
 */
#include "app/integrations/kwin/bridge_object.h"

#include <vector>

#include "base/log.h"
#include "base/thread.h"

namespace zyv::integrations::kwin {

namespace {
constexpr std::string_view kLog = "zyv::integrations::kwin";
}

KwinBridge::KwinBridge(QDBusConnection connection, QString kwin, CommandReceiver commands,
                       std::unique_ptr<ReportSender> reports)
    : connection_(std::move(connection)),
      kwin_(std::move(kwin)),
      commands_(std::move(commands)),
      reports_(std::move(reports)) {
    new KwinBridgeAdaptor(this);
    dispatcher_ = base::spawn_named("zyv-kwin-next", [this] { dispatch(); });
}

KwinBridge::~KwinBridge() {
    {
        // Set under the lock so the dispatcher cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // A closed queue lets the dispatcher answer what is held at once.
    commands_.close();
    held_changed_.notify_all();
    if (dispatcher_.joinable()) dispatcher_.join();
}

bool KwinBridge::from_kwin() {
    if (calledFromDBus() && !message().service().isEmpty() && message().service() == kwin_)
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not KWin"));
    return false;
}

QString KwinBridge::next() {
    if (!from_kwin()) return {};
    // Only the first accepted call announces readiness.
    if (!primed_.exchange(true)) reports_->send(ReadySignal{});
    // Makes Qt ignore the value returned below; the dispatcher sends the real reply.
    setDelayedReply(true);
    {
        std::lock_guard lock(mutex_);
        held_.push_back(message());
    }
    held_changed_.notify_one();
    return {};
}

void KwinBridge::frame(const QString& text) {
    if (!from_kwin()) return;
    auto frame = parse_frame(text.toStdString());
    if (!frame) {
        base::log_debug(kLog, "kwin: unreadable frame report: {}", frame.error().message);
        return;
    }
    reports_->send(std::move(*frame));
}

void KwinBridge::dispatch() {
    for (;;) {
        QDBusMessage call;
        {
            std::unique_lock lock(mutex_);
            held_changed_.wait(lock, [this] { return !held_.empty() || stopping_; });
            // Tests the queue rather than the flag, so calls still held at the stop are answered
            // first.
            if (held_.empty()) return;
            call = held_.front();
            held_.pop_front();
        }
        // The oldest held call takes the first item and whatever followed it.
        std::vector<KwinCommand> batch;
        // A closed queue or a wake marker leaves the batch empty, and the call is answered all the
        // same.
        if (auto first = commands_.recv()) {
            if (*first) batch.push_back(std::move(**first));
            while (auto more = commands_.try_recv())
                if (*more) batch.push_back(std::move(**more));
        }
        connection_.send(call.createReply(QString::fromStdString(commands_json(batch))));
    }
}

}  // namespace zyv::integrations::kwin
