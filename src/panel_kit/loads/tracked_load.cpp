/*
 * Connects a panel's request for a file's picture to a background job and back. request() wraps a
 * LoadJob as work, request_work() records the path and a number and passes the work to the runner,
 * and the callback checks that number before complete() swaps the picture in. The callback holds
 * the state weakly, so a result that arrives after the record is gone is dropped.
 */
#include "panel_kit/loads/tracked_load.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include "library/covers/folder_cover.h"

namespace zyv::panel_kit {
namespace {

// Paths name the same file when their components are equal ("a/b", "a//b/").
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto ia = a.begin(), ib = b.begin();
    auto skip_empty = [](auto& it, const auto& end) {
        while (it != end && it->empty()) ++it;
    };
    while (true) {
        skip_empty(ia, a.end());
        skip_empty(ib, b.end());
        // Both sides must end together: "a/b" against "a/b/c" stops here with one component left
        // over and is unequal.
        if (ia == a.end() || ib == b.end()) return ia == a.end() && ib == b.end();
        // The comparison is purely by text: "a/./b" differs from "a/b", and links are not
        // resolved.
        if (*ia != *ib) return false;
        ++ia, ++ib;
    }
}

void run_on_thread(QObject* owner, TrackedLoad::Work work,
                   std::function<void(std::optional<SharedImage>)> done) {
    // The kit sits below the services, so its loads take Qt's pool, which
    // the application waits for as it ends.
    QPointer<QObject> self(owner);
    QThreadPool::globalInstance()->start([self, work = std::move(work), done = std::move(done)] {
        auto result = work();
        auto* app = QCoreApplication::instance();
        // Without an application object there is no event loop to post to, so the result is
        // dropped.
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, done, result = std::move(result)]() mutable {
                // The owner is tested here, on the application's thread, and not in the pool; an
                // owner that lives on this thread cannot vanish between the test and the call.
                if (self) done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace

// Matches exact, lower-case names only: "IMAGE/PNG", or a type with parameters after it, gives the
// empty string, and run_load_job() then returns no image.
std::string image_format_for_mime(std::string_view mime) {
    if (mime == "image/png") return "png";
    if (mime == "image/jpeg" || mime == "image/jpg") return "jpeg";
    if (mime == "image/webp") return "webp";
    if (mime == "image/gif") return "gif";
    if (mime == "image/svg+xml") return "svg";
    if (mime == "image/bmp") return "bmp";
    if (mime == "image/tiff" || mime == "image/tif") return "tiff";
    return {};
}

std::optional<SharedImage> run_load_job(const LoadJob& job) {
    // The two sources do not back each other up: a thumbnail job without a store or bytes ends
    // with no image and does not try the file's cover.
    if (job.use_thumbnail) {
        if (!job.thumbs) return std::nullopt;
        auto bytes = job.find_thumb ? job.find_thumb(*job.thumbs, job.path)
                                    : library::thumb_get_or_make(*job.thumbs, job.path);
        if (!bytes) return std::nullopt;
        return make_loaded_image(std::move(*bytes), "jpeg");
    }
    auto art = library::cover_art_result(std::filesystem::path(job.path));
    if (!art) return std::nullopt;
    const std::string format = image_format_for_mime(art->mime);
    if (format.empty()) return std::nullopt;
    return make_loaded_image(std::move(art->bytes), format);
}

void tracked_release_replaced(const std::optional<SharedImage>& old,
                              const std::optional<SharedImage>& current) {
    // Two kinds of nothing are passed over: no result at all, and a result holding a null pointer.
    if (!old || !*old) return;
    // The decoded form is cached by id, so releasing an equal picture would drop the very entry
    // the new one is drawn from.
    if (current && *current && (*current)->id == (*old)->id) return;
    release_loaded_image((*old)->id);
}

// The state is shared, so a copy of a TrackedLoad works on the same record.
TrackedLoad::TrackedLoad() : state_(std::make_shared<State>()), runner_(&run_on_thread) {}

void TrackedLoad::set_runner(Runner runner) {
    runner_ = std::move(runner);
}

void TrackedLoad::request(const std::filesystem::path& path, LoadJob job, QObject* owner,
                          std::function<void()> refresh) {
    request_work(
        path, [job = std::move(job)] { return run_load_job(job); }, owner, std::move(refresh));
}

void TrackedLoad::request_work(const std::filesystem::path& path, Work work, QObject* owner,
                               std::function<void()> refresh) {
    State& s = *state_;
    if (s.pending_path && same_path(*s.pending_path, path)) return;
    if (s.current_path && same_path(*s.current_path, path)) return;
    s.pending_path = path;
    // If A gets number 1 and B then gets 2, A's late result compares 1 with 2 and is dropped. Path
    // and number are set before the runner is called, so a runner that finishes within the call
    // already finds them in place.
    const std::uint64_t generation = ++s.generation;
    std::weak_ptr<State> weak = state_;
    runner_(
        owner, std::move(work),
        [weak, path, generation, refresh = std::move(refresh)](std::optional<SharedImage> result) {
            auto state = weak.lock();
            if (!state || state->generation != generation) return;
            complete(*state, path, std::move(result), generation);
            if (refresh) refresh();
        });
}

void TrackedLoad::complete(State& state, const std::filesystem::path& path,
                           std::optional<SharedImage> result, std::uint64_t) {
    state.pending_path.reset();
    // Recorded even when the result is empty, so a file without a picture counts as done and
    // asking for it again starts no new job.
    state.current_path = path;
    auto old = std::move(state.current_image);
    state.current_image = std::move(result);
    tracked_release_replaced(old, state.current_image);
}

std::optional<SharedImage> TrackedLoad::image_for(const std::filesystem::path& path) const {
    // While a newer path is pending, the previous one still gets its picture. An empty answer
    // means either not loaded or loaded without a picture.
    if (!state_->current_path || !same_path(*state_->current_path, path)) return std::nullopt;
    return state_->current_image;
}

std::optional<std::filesystem::path> TrackedLoad::current_path() const {
    return state_->current_path;
}
std::optional<std::filesystem::path> TrackedLoad::pending_path() const {
    return state_->pending_path;
}
std::uint64_t TrackedLoad::generation() const {
    return state_->generation;
}

}  // namespace zyv::panel_kit
