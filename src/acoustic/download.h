#pragma once
// The download of a catalogue model's weights: one GET, the size and the
// SHA-256 digest checked as the bytes arrive, written to "<file>.part" in
// the models folder and moved onto the final name only once every test
// passed (synced first, so a power loss never leaves a torn file there).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "acoustic/models.h"
#include "base/result.h"

namespace zyv::acoustic {

/// The progress of one running download, shared between the UI thread and
/// the worker. `downloaded` and `cancelled` are atomics; the id sits behind
/// a lock.
class ModelDownload {
public:
    explicit ModelDownload(const CatalogModel& model)
        : model_id_(model.id), total_(model.weights ? model.weights->size : 0) {}

    std::string model_id() const {
        std::lock_guard lock(mutex_);
        return model_id_;
    }
    std::uint64_t downloaded() const noexcept { return downloaded_; }
    std::uint64_t total() const noexcept { return total_; }
    void cancel() noexcept { cancelled_ = true; }
    bool is_cancelled() const noexcept { return cancelled_; }
    void set_downloaded(std::uint64_t bytes) noexcept { downloaded_ = bytes; }

private:
    mutable std::mutex mutex_;
    std::string model_id_;
    std::atomic<std::uint64_t> downloaded_{0};
    std::uint64_t total_ = 0;
    std::atomic<bool> cancelled_{false};
};

/// Fetches and installs the model's weights file. Blocking: a worker thread.
/// Every failure is one text (see the catalogue's path errors); a failure
/// never leaves a final file that did not pass the tests, and removes the
/// part file.
base::Result<> download_model(const CatalogModel& model, ModelDownload& progress);

/// A Content-Length value as an unsigned decimal ("+" allowed in front).
std::optional<std::uint64_t> parse_content_length(std::string_view value);

}  // namespace zyv::acoustic
