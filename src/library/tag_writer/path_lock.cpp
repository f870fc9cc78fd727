#include "library/tag_writer/path_lock.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace zyv::library {

struct PathLock::Entry {
    std::mutex mutex;
    int users = 0;  // guarded by the table's mutex
};

namespace {

std::mutex& table_mutex() {
    static std::mutex m;
    return m;
}

// Entries live while someone holds or waits for them, so the table stays small.
std::unordered_map<std::string, std::shared_ptr<PathLock::Entry>>& table() {
    static std::unordered_map<std::string, std::shared_ptr<PathLock::Entry>> t;
    return t;
}

}  // namespace

PathLock::PathLock(const std::filesystem::path& path) : path_(path) {
    {
        std::lock_guard g(table_mutex());
        auto& slot = table()[path_.native()];
        if (!slot) slot = std::make_shared<Entry>();
        ++slot->users;
        entry_ = slot;
    }
    entry_->mutex.lock();
}

PathLock::~PathLock() {
    entry_->mutex.unlock();
    std::lock_guard g(table_mutex());
    if (--entry_->users == 0) table().erase(path_.native());
}

}  // namespace zyv::library
