/*
 * Keeps track of which paths have a disc being built, ready or failed, and builds the discs away
 * from the calling thread. A caller that gets null from `get` reserves the path with `begin` and
 * starts `build_disc_image_job`; the landing it passed in then runs on the application's thread,
 * where `finish` gives the slot back. The map, the clock and the running count have no lock and
 * belong to one thread. A job touches none of them and carries only its key, its input and a weak
 * landing.
 */
#include "panels/discs/disc_image_cache.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>
#include <optional>

#include "base/thread.h"
#include "panels/discs/disc_image.h"

namespace zyv::panels::discs {

// The two rules meet at 8 CPUs, where 8 / 4 is also 2; 16 gives 4, and 32 or more give 8. An
// unknown count of 0 gives 2.
std::size_t disc_job_limit_for(unsigned cpus) {
    if (cpus < 8) return 2;
    return std::min<std::size_t>(cpus / 4, 8);
}

std::size_t disc_job_limit() {
    static const std::size_t limit = disc_job_limit_for(base::usable_cpu_count());
    return limit;
}

std::string disc_cache_key(std::string_view path) {
    std::string key;
    key.reserve(path.size());
    for (const char ch : path) {
        // "//a///b/" becomes "/a/b/" here and "/a/b" after the trim below, which leaves a lone "/"
        // alone.
        if (ch == '/' && !key.empty() && key.back() == '/') continue;
        key.push_back(ch);
    }
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

SharedDisc DiscImageCache::get(std::string_view path) {
    ++clock_;
    auto it = entries_.find(disc_cache_key(path));
    if (it == entries_.end()) return nullptr;
    // Pending and failed entries are stamped too, so a failed path that frames keep asking for
    // stays recent and is let go later.
    it->second.last_used = clock_;
    return it->second.state == State::ready ? it->second.image : nullptr;
}

void DiscImageCache::make_room() {
    while (entries_.size() >= capacity_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.state != State::pending &&
                (oldest == entries_.end() || it->second.last_used < oldest->second.last_used))
                oldest = it;
        // `begin` still adds its entry after this return, so the map can grow past the capacity
        // while everything in it is pending.
        if (oldest == entries_.end()) return;  // only pending ones are left
        entries_.erase(oldest);
    }
}

bool DiscImageCache::begin(std::string_view path) {
    std::string key = disc_cache_key(path);
    // Both checks come before `make_room`, so a refused path pushes nothing out.
    if (entries_.count(key) || in_flight_ >= job_limit_) return false;
    make_room();
    ++clock_;
    entries_.emplace(std::move(key), Entry{State::pending, nullptr, clock_});
    ++in_flight_;
    return true;
}

void DiscImageCache::finish(std::string_view path, SharedDisc image) {
    // Lowered before the lookup, so the slot is freed even when the entry is gone; the test keeps
    // the unsigned count from wrapping below 0.
    if (in_flight_ > 0) --in_flight_;
    auto it = entries_.find(disc_cache_key(path));
    if (it == entries_.end()) return;
    // Read before the move below, which leaves `image` null.
    it->second.state = image ? State::ready : State::failed;
    it->second.image = std::move(image);
}

std::optional<DiscImageCache::State> DiscImageCache::state(std::string_view path) const {
    auto it = entries_.find(disc_cache_key(path));
    if (it == entries_.end()) return std::nullopt;
    return it->second.state;
}

void build_look_job(std::string key, QImage from,
                    std::function<std::optional<QImage>(const QImage&)> make,
                    std::weak_ptr<const DiscLanding> landing, const DiscRunner& run) {
    // Mutable so the key and landing can be moved on to the UI thread, which makes the work good
    // for a single run.
    auto work = [key = std::move(key), from = std::move(from), make = std::move(make),
                 landing = std::move(landing)]() mutable {
        SharedDisc look;
        // A null source skips `make` and lands as null, the same as a failed build.
        if (!from.isNull())
            if (auto built = make(from)) look = std::make_shared<const QImage>(std::move(*built));
        // The application object lives as long as the UI thread; the landing
        // is looked up there, so an owner gone meanwhile drops the result.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [landing = std::move(landing), key = std::move(key), look = std::move(look)] {
                if (auto land = landing.lock()) (*land)(key, look);
            },
            Qt::QueuedConnection);
    };
    if (run)
        run(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
}

void build_disc_image_job(std::string path, QImage cover, core::DiscStyle style,
                          std::weak_ptr<const DiscLanding> landing, const DiscRunner& run) {
    build_look_job(
        std::move(path), std::move(cover),
        [style](const QImage& from) {
            // Premultiplied, as frames composite it, so no frame converts it.
            auto disc = build_disc_image(from, style);
            if (disc) *disc = disc->convertToFormat(QImage::Format_ARGB32_Premultiplied);
            return disc;
        },
        std::move(landing), run);
}

}  // namespace zyv::panels::discs
