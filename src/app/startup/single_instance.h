#pragma once
// One running copy serves a data folder. A later start connects to the instance
// socket and hands over its Launch; the first copy binds the socket and listens.

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/startup/launch.h"
#include "app/startup/unique_fd.h"

namespace zyv::startup {

inline constexpr const char* kSingleInstanceTarget = "zyv::startup::single_instance";

enum class HandOffOutcome {
    HandedOff,       // the running instance has the record: exit with status 0
    BecomeInstance,  // nobody answered, or the write failed
    Unencodable,     // a path is not UTF-8 text: nothing was sent; exit with status 1
};

struct HandOffResult {
    HandOffOutcome outcome = HandOffOutcome::BecomeInstance;
    std::filesystem::path offending_path;  // set with Unencodable
};

/// Connects to `socket_path`; when an instance listens, makes each file path
/// canonical (kept as given when it cannot be resolved), writes the record as
/// compact JSON and closes. A record that cannot be encoded is not sent at all:
/// the connection is closed without a byte written, so the running instance
/// receives nothing rather than an empty, unreadable message.
HandOffResult hand_off(const std::filesystem::path& socket_path, const Launch& launch);

/// What a new instance keeps of its socket: the listening descriptor and the
/// inode of the socket file right after it was moved into place.
struct ListenerState {
    UniqueFd socket;
    std::optional<ino_t> inode;
};

/// Binds under the temporary name, sets mode 0600 and renames onto
/// `socket_path` (replacing a stale file). Any failure gives an empty state:
/// the program then runs without a listener.
ListenerState become_instance(const std::filesystem::path& socket_path);

/// Removes `socket_path` only while its inode is still `inode`: another instance
/// may have replaced it since. Nothing happens without a kept inode.
void remove_socket_if_ours(const std::filesystem::path& socket_path, std::optional<ino_t> inode);

/// Receives each decoded Launch on the listener thread; returns false once the
/// receiving side is gone, which ends the listener.
using LaunchSink = std::function<bool(Launch)>;

/// The listener thread: accepts one connection at a time, reads it to its end
/// (2 s read time-out), decodes one Launch and passes it on. An unreadable
/// message is logged at Warn and dropped; the loop goes on.
class InstanceListener {
public:
    InstanceListener() = default;
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;
    ~InstanceListener() { stop(); }

    /// Starts the thread when `state` holds a socket; returns whether it did.
    /// Throws std::system_error when no thread can be started.
    bool start(ListenerState state, LaunchSink sink);
    /// Wakes the thread out of accept, joins it and closes the socket. Safe to
    /// call twice and from the owning thread only.
    void stop();
    bool running() const { return thread_.joinable(); }

private:
    struct Shared {
        UniqueFd socket;
        std::atomic<bool> stopping{false};
    };
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace zyv::startup
