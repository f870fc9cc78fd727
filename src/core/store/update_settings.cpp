// The read-modify-write cycle under the process-wide write lock and the data
// folder's lock file.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/store/state_reads.h"

namespace zyv::core {

namespace {

struct WriteLock {
    std::mutex mutex;
    std::atomic<bool> poisoned{false};
};

WriteLock& settings_write_lock() {
    static WriteLock lock;
    return lock;
}

// Two processes may share one data folder (--new-instance): both write the
// same fixed temporary names, so they take turns through an flock on
// settings.lock, held from the load to the end of the save.
class FolderLock {
public:
    FolderLock() {
        auto path = data_dir() / "settings.lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            base::log_warn(kSettingsTarget, "settings: opening {}: {}", path.string(),
                           std::strerror(errno));
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            base::log_warn(kSettingsTarget, "settings: locking {}: {}", path.string(),
                           std::strerror(errno));
            break;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the flock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// Releases the lock however the update ends, marking it poisoned when an
// exception is on its way out.
class Held {
public:
    explicit Held(WriteLock& lock) : lock_(lock), unwinding_(std::uncaught_exceptions()) {
        lock_.mutex.lock();
    }
    ~Held() {
        if (std::uncaught_exceptions() > unwinding_)
            lock_.poisoned.store(true, std::memory_order_relaxed);
        lock_.mutex.unlock();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    WriteLock& lock_;
    int unwinding_;
};

}  // namespace

void update_settings(const std::function<void(Settings&)>& change) {
    Held held(settings_write_lock());
    FolderLock folder;
    Settings settings = read_settings_files();
    SettingsFingerprint before = settings_fingerprint(settings);
    change(settings);
    save_settings(settings, before);
}

bool settings_write_lock_poisoned() {
    return settings_write_lock().poisoned.load(std::memory_order_relaxed);
}

}  // namespace zyv::core
