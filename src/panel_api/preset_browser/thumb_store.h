#pragma once
// The table behind the preset browser's thumbnail image cache: decoded
// images by source key in least-recently-used order, at most 240, the keys
// whose load runs, and the keys whose load failed. A failed key is never
// read again while the table lives: the thumbnail source writes its files
// whole (a new file renamed into place), so a file that does not decode
// stays so, and reading it on every frame would cost for nothing.
// Not thread-safe; its owner keeps it on the UI thread.

#include <QImage>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zyv::panel_api::preset_browser {

class ThumbStore {
public:
    static constexpr std::size_t kCapacity = 240;

    enum class Answer : std::uint8_t {
        Ready,    // `image` holds it
        Pending,  // a load runs; wait for it
        Load,     // a miss: the key is now pending, start its load
        Failed,   // its load failed; it is not loaded again
    };
    struct Lookup {
        Answer answer;
        QImage image;
    };

    /// Every lookup moves the clock; a stored image gets the new stamp.
    Lookup lookup(std::uint64_t key);
    /// The end of a load started by `Load`: stores a decoded image (then
    /// drops the least recently used beyond the capacity, returning their
    /// keys) or marks the key failed.
    std::vector<std::uint64_t> complete(std::uint64_t key, std::optional<QImage> image);
    std::size_t size() const { return images_.size(); }
    bool holds(std::uint64_t key) const { return images_.contains(key); }
    bool failed(std::uint64_t key) const { return failed_.contains(key); }

private:
    std::vector<std::uint64_t> evict();

    std::unordered_map<std::uint64_t, QImage> images_;
    std::unordered_map<std::uint64_t, std::uint64_t> stamps_;
    std::unordered_set<std::uint64_t> pending_;
    std::unordered_set<std::uint64_t> failed_;
    std::uint64_t clock_ = 0;
};

/// The source key of an image file: a fixed-seed 64-bit hash of its path.
std::uint64_t thumb_key(const QString& file);

}  // namespace zyv::panel_api::preset_browser
