/*
 * Decides for a key whether its image is held, being loaded, failed or to be loaded now. Answering
 * Load also marks the key pending, so the caller must end that load with complete, or later
 * lookups answer Pending for good. images_ and stamps_ gain and lose keys together, and the clock
 * moves before each stamp, so no two stamps are equal.
 */
#include "panel_api/preset_browser/thumb_store.h"

#include <QString>

#include <utility>

#include "base/hash.h"

namespace zyv::panel_api::preset_browser {

ThumbStore::Lookup ThumbStore::lookup(std::uint64_t key) {
    ++clock_;
    if (auto it = images_.find(key); it != images_.end()) {
        stamps_[key] = clock_;
        return {Answer::Ready, it->second};
    }
    if (pending_.contains(key)) return {Answer::Pending, {}};
    if (failed_.contains(key)) return {Answer::Failed, {}};
    pending_.insert(key);
    return {Answer::Load, {}};
}

std::vector<std::uint64_t> ThumbStore::complete(std::uint64_t key, std::optional<QImage> image) {
    pending_.erase(key);
    if (!image) {
        failed_.insert(key);
        return {};
    }
    ++clock_;
    stamps_[key] = clock_;
    images_[key] = std::move(*image);
    return evict();
}

std::vector<std::uint64_t> ThumbStore::evict() {
    std::vector<std::uint64_t> gone;
    // The scan picks the smallest stamp. The image just stored has the largest, so storing a 241st
    // image drops one of the others.
    while (images_.size() > kCapacity && !stamps_.empty()) {
        auto oldest = stamps_.begin();
        for (auto it = stamps_.begin(); it != stamps_.end(); ++it)
            if (it->second < oldest->second) oldest = it;
        const std::uint64_t key = oldest->first;
        stamps_.erase(oldest);
        if (images_.erase(key)) gone.push_back(key);
    }
    return gone;
}

std::uint64_t thumb_key(const QString& file) {
    const QByteArray bytes = file.toUtf8();
    return base::fnv1a64(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace zyv::panel_api::preset_browser
