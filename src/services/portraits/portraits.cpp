#include "services/portraits/portraits.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

#include "base/log.h"
#include "library/text_trim.h"
#include "net/providers/matching.h"
#include "services/artists/portrait_files.h"

namespace zyv::services {

std::string portrait_key(std::string_view name) {
    const std::string_view trimmed = library::trim_unicode(name);
    std::string folded = net::normalize_match_text(trimmed);
    return folded.empty() ? std::string(trimmed) : folded;
}

Portraits::Portraits(PortraitsDeps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {
    if (!deps_.load) {
        deps_.load = [](const std::string& name) { return artists::artist_thumbnail(name); };
    }
    if (!deps_.run_background) {
        deps_.run_background = [](std::function<void()> job) {
            QThreadPool::globalInstance()->start(std::move(job));
        };
    }
}

SharedPicture Portraits::portrait(const std::string& name_in) {
    const std::string name(library::trim_unicode(name_in));
    if (name.empty()) return nullptr;
    const std::string key = portrait_key(name);
    ++clock_;
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.last_used = clock_;
        return it->second.picture;
    }
    if (in_flight_.contains(key) || in_flight_.size() >= kPortraitsInFlight) return nullptr;
    in_flight_.insert(key);
    QPointer<Portraits> self(this);
    auto* app = QCoreApplication::instance();
    deps_.run_background([self, app, key, name, load = deps_.load] {
        auto loaded = load(name);
        base::Result<SharedPicture> result = base::fail(std::string());
        if (!loaded) {
            result = base::fail(loaded.error());
        } else {
            // Decoded here, never on the UI thread.
            result = *loaded ? decode_picture(**loaded) : SharedPicture();
        }
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, key, name, result = std::move(result)]() mutable {
                if (self) self->land(key, name, std::move(result));
            },
            Qt::QueuedConnection);
    });
    return nullptr;
}

void Portraits::land(const std::string& key, const std::string& name,
                     base::Result<SharedPicture> result) {
    in_flight_.erase(key);
    if (!result) {
        base::log_debug(kPortraitsTarget, "portraits: {}: {}", name, result.error().message);
        Q_EMIT changed();
        return;
    }
    auto& entry = cache_[key];
    SharedPicture old = std::exchange(entry.picture, std::move(*result));
    entry.last_used = clock_;
    if (old && old != entry.picture) Q_EMIT picture_released(old->id);
    while (cache_.size() > kPortraitsCapacity) {
        auto oldest = std::min_element(
            cache_.begin(), cache_.end(),
            [](const auto& a, const auto& b) { return a.second.last_used < b.second.last_used; });
        SharedPicture gone = std::move(oldest->second.picture);
        cache_.erase(oldest);
        if (gone) Q_EMIT picture_released(gone->id);
    }
    Q_EMIT changed();
}

}  // namespace zyv::services
