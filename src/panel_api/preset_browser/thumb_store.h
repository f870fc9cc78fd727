#pragma once
// The table behind the preset browser's thumbnail image cache: decoded
// images by source key in least-recently-used order, at most 240, the keys
// whose load runs, and the keys whose load failed. A failed key is not read
// again until the thumbnail source's revision moves (`forget_failed`): a
// read while the source is still writing the file stays blank only until the
// file is complete, and each key is still read at most once per revision.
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
        Failed,   // its load failed at this revision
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
    /// Forgets every failed key; returns how many.
    std::size_t forget_failed();

    std::size_t size() const { return images_.size(); }
    bool holds(std::uint64_t key) const { return images_.contains(key); }
    bool failed(std::uint64_t key) const { return failed_.contains(key); }
    /// How often `key` failed and was forgotten: part of the image address,
    /// so an image element that showed the failure asks again.
    std::uint32_t attempt(std::uint64_t key) const;

private:
    std::vector<std::uint64_t> evict();

    std::unordered_map<std::uint64_t, QImage> images_;
    std::unordered_map<std::uint64_t, std::uint64_t> stamps_;
    std::unordered_set<std::uint64_t> pending_;
    std::unordered_set<std::uint64_t> failed_;
    std::unordered_map<std::uint64_t, std::uint32_t> attempts_;
    std::uint64_t clock_ = 0;
};

/// The source key of an image file: a fixed-seed 64-bit hash of its path.
std::uint64_t thumb_key(const QString& file);

}  // namespace zyv::panel_api::preset_browser
