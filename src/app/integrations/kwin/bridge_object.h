#pragma once
// The object the bridge serves to KWin's script: `Next` is held (a delayed
// reply) until a command waits, answered by one dispatcher thread in the order
// the calls came, so a held call blocks neither `Frame` nor the next `Next`.
// The handlers run on the bridge's own D-Bus thread; only KWin may call them.

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/integrations/kwin/command_queue.h"
#include "app/integrations/kwin/kwin.h"

namespace zyv::integrations::kwin {

/// The report queue's sending end, with the call that makes the UI thread
/// drain it; dropping it wakes the UI side once more so it sees the close.
class ReportSender {
public:
    ReportSender(base::Sender<ReportItem> tx, std::function<void()> wake)
        : tx_(std::move(tx)), wake_(std::move(wake)) {}
    ~ReportSender() {
        tx_ = base::Sender<ReportItem>();
        if (wake_) wake_();
    }
    ReportSender(const ReportSender&) = delete;
    ReportSender& operator=(const ReportSender&) = delete;

    void send(ReportItem item) {
        if (tx_.send(std::move(item)) && wake_) wake_();
    }

private:
    base::Sender<ReportItem> tx_;
    std::function<void()> wake_;
};

class KwinBridge : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    KwinBridge(QDBusConnection connection, QString kwin, CommandReceiver commands,
               std::unique_ptr<ReportSender> reports);
    /// Closes the command queue, answers every held call and stops the dispatcher.
    ~KwinBridge() override;

    QString next();
    void frame(const QString& text);

private:
    bool from_kwin();
    void dispatch();

    QDBusConnection connection_;
    const QString kwin_;
    CommandReceiver commands_;
    std::unique_ptr<ReportSender> reports_;
    std::atomic<bool> primed_{false};

    std::mutex mutex_;
    std::condition_variable held_changed_;
    std::deque<QDBusMessage> held_;
    bool stopping_ = false;
    std::jthread dispatcher_;
};

class KwinBridgeAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quellmarrow.zyv.KWin")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"com.quellmarrow.zyv.KWin\">\n"
                "    <!-- Held until there's something to send, then answered with every\n"
                "         queued command as a JSON array. -->\n"
                "    <method name=\"Next\">\n"
                "      <arg type=\"s\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"Frame\">\n"
                "      <arg name=\"frame\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "  </interface>\n")
public:
    explicit KwinBridgeAdaptor(KwinBridge* bridge)
        : QDBusAbstractAdaptor(bridge), bridge_(bridge) {}

public Q_SLOTS:
    QString Next() { return bridge_->next(); }
    void Frame(const QString& frame) { bridge_->frame(frame); }

private:
    KwinBridge* bridge_;
};

}  // namespace zyv::integrations::kwin
