#pragma once
// The event hub: the subscribed connections and the fan-out of event lines to
// them. Its lock is the only one the UI thread shares with connection threads.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/channel.h"
#include "ipc/json.h"

namespace zyv::ipc {

/// One complete line (line feed included), shared by every queue it is put on.
using SharedLine = std::shared_ptr<const std::string>;
/// Lines a connection's writer sends; bounded at kLineQueueCapacity.
using LineSender = base::Sender<SharedLine>;
using LineReceiver = base::Receiver<SharedLine>;
inline constexpr std::size_t kLineQueueCapacity = 128;

/// Shuts a connection's socket down in both directions; does nothing when its
/// socket handle could not be made. Safe to call from any thread, more than once.
using DisconnectAction = std::function<void()>;

struct Subscriber {
    LineSender lines;
    DisconnectAction disconnect;
};

/// Shared by the server, the accept thread and every connection thread.
class EventHub {
public:
    /// Appends one subscriber (a connection's first `subscribe`). Any thread.
    void subscribe(Subscriber subscriber);

    /// Serialises the event once and queues it to every subscriber without
    /// waiting. A subscriber whose queue is full is disconnected and removed; one
    /// whose writer has ended is removed. With no subscriber nothing is
    /// serialised. Returns the number of subscribers the line was queued to.
    std::size_t publish(std::string_view method, const Json& params);

    std::size_t subscriber_count() const;

private:
    mutable std::mutex mutex_;
    std::vector<Subscriber> subscribers_;
};

void ipc_subscribe(EventHub& hub, LineSender lines, DisconnectAction disconnect);
std::size_t ipc_publish_event(EventHub& hub, std::string_view method, const Json& params);

/// Which queue entry plays: what the player-event observer compares.
struct TrackIdentity {
    std::string path;
    std::shared_ptr<const std::string> source;
    std::uint32_t sub = 0;

    friend bool operator==(const TrackIdentity& a, const TrackIdentity& b) {
        auto text = [](const std::shared_ptr<const std::string>& s) { return s ? *s : std::string(); };
        return a.path == b.path && a.sub == b.sub && text(a.source) == text(b.source);
    }
};

/// The A-B loop: none, A only, or A and B (seconds).
struct AbLoop {
    double a = 0;
    std::optional<double> b;
    friend bool operator==(const AbLoop&, const AbLoop&) = default;
};

/// The player facts the event observer compares between two changes.
struct PlayerSnapshot {
    std::optional<std::uint64_t> queue_rev;  // none when no engine runs
    std::optional<AbLoop> ab_loop;
    std::optional<TrackIdentity> track;  // none when nothing plays
    float volume = 1.0f;                 // 0..2
    bool playing = false;
    bool engine = false;
    bool muted = false;

    friend bool operator==(const PlayerSnapshot&, const PlayerSnapshot&) = default;
};

}  // namespace zyv::ipc
