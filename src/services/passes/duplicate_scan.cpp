#include "services/passes/duplicate_scan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "base/thread.h"
#include "library/scanner/duplicates.h"
#include "library/store/library_db.h"

namespace zyv::services::passes {

namespace fs = std::filesystem;

namespace {

// Below this many ids a batch's query costs more than its connection saves.
constexpr std::size_t kIdsPerBatch = 2048;
// Enough readers to keep up with the grouping; each more opens a connection
// and reads the table's upper pages again.
constexpr unsigned kMostReaders = 8;
// Sets made by one task at the end.
constexpr std::size_t kSetsPerRun = 1024;

// The ids of groups' members as they are found, and once read their paths
// (empty where the table lost the id, or holds an empty path).
struct Batch {
    std::vector<library::TrackId> ids;
    std::vector<std::string> paths;
};

// The member's copy at `path`, with its file name (the whole path when it has
// none) and folder.
DuplicateCopy copy_at(library::DuplicateMember&& m, std::string&& path) {
    DuplicateCopy c;
    c.id = m.id;
    c.codec = std::move(m.codec);
    c.added = m.added;
    c.bitrate = m.bitrate;
    const std::size_t slash = path.rfind('/');
    c.name = slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
    c.folder = slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
    c.path = std::move(path);
    return c;
}

// Reads the paths of the batches handed to it on threads and connections of
// its own, so the look-ups run while the caller is still finding groups (the
// grouping's second half runs on one thread); after the grouping, even split
// across the CPUs, they added a third to the scan. Each thread keeps its
// connection for the batches it takes.
class PathReaders {
public:
    PathReaders(fs::path library_db, std::size_t most_threads)
        : library_db_(std::move(library_db)),
          most_threads_(std::max<std::size_t>(1, most_threads)) {
        // No growth while a thread is being added: a failed one would leave
        // a started thread waiting for a close that never comes.
        threads_.reserve(most_threads_);
    }
    PathReaders(const PathReaders&) = delete;
    PathReaders& operator=(const PathReaders&) = delete;
    ~PathReaders() { stop(); }

    // Batches handed over so far: the index the next one gets.
    std::size_t size() const { return batches_.size(); }

    // Queues `batch` for reading, starting another thread when none is free.
    void add(Batch&& members) {
        auto batch = std::make_unique<Batch>(std::move(members));
        bool more = false;
        {
            std::lock_guard lock(mutex_);
            batches_.push_back(std::move(batch));
            more = batches_.size() - next_ > idle_;
        }
        wake_.notify_one();
        if (!more || threads_.size() >= most_threads_) return;
        try {
            threads_.push_back(base::spawn_named("zyv-duplicates", [this] { work(); }));
        } catch (const std::system_error& e) {
            // The threads already running take this batch too; without any it is lost.
            if (threads_.empty()) {
                std::lock_guard lock(mutex_);
                if (!error_)
                    error_ =
                        base::Error(std::string("duplicate scan could not start: ") + e.what());
            }
        }
    }

    // A batch's paths, parallel to its ids; read once finish() has begun its
    // jobs.
    std::vector<std::string>& paths(std::size_t batch) { return batches_[batch]->paths; }

    // Once every batch is read, runs job(0) .. job(jobs - 1) on the readers'
    // threads and the caller's, then stops the threads. The first failure of
    // a read (then no job runs) or of a job.
    base::Result<> finish(std::size_t jobs, const std::function<void(std::size_t)>& job) {
        {
            std::unique_lock lock(mutex_);
            if (!threads_.empty())
                done_.wait(lock, [&] { return read_ == batches_.size() || error_; });
            if (read_ == batches_.size() && !error_) {
                job_ = &job;
                jobs_ = jobs;
            }
        }
        wake_.notify_all();
        run_jobs();
        stop();
        if (error_) return base::fail(*error_);
        if (read_ != batches_.size())
            return base::fail("duplicate scan part ended without a result");
        return {};
    }

private:
    // Takes jobs until none is left.
    void run_jobs() {
        for (;;) {
            std::size_t k = 0;
            {
                std::lock_guard lock(mutex_);
                if (next_job_ >= jobs_) return;
                k = next_job_++;
            }
            try {
                (*job_)(k);
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex_);
                if (!error_)
                    error_ = base::Error(std::string("duplicate scan failed: ") + e.what());
            }
        }
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        wake_.notify_all();
        threads_.clear();  // joins
    }

    void work() {
        std::optional<library::sqlite::Connection> conn;
        std::optional<library::sqlite::Statement> st;
        for (;;) {
            Batch* batch = nullptr;
            {
                std::unique_lock lock(mutex_);
                ++idle_;
                wake_.wait(lock,
                           [&] { return next_ < batches_.size() || next_job_ < jobs_ || closed_; });
                --idle_;
                if (next_ == batches_.size()) {
                    if (next_job_ < jobs_) {
                        lock.unlock();
                        run_jobs();
                        continue;
                    }
                    return;
                }
                batch = batches_[next_++].get();
            }
            base::Result<> r;
            try {
                if (!failed()) r = read(conn, st, *batch);  // else the scan fails anyway
            } catch (const std::exception& e) {
                r = base::fail(std::string("duplicate scan failed: ") + e.what());
            }
            {
                std::lock_guard lock(mutex_);
                if (!r && !error_) error_ = r.error();
                ++read_;
            }
            done_.notify_all();
        }
    }

    bool failed() {
        std::lock_guard lock(mutex_);
        return error_.has_value();
    }

    // The batch's paths, on this thread's connection (opened on first use).
    base::Result<> read(std::optional<library::sqlite::Connection>& conn,
                        std::optional<library::sqlite::Statement>& st, Batch& batch) const {
        if (!conn) {
            auto c = library::open_library_connection(library_db_);
            if (!c) return base::fail(c.error());
            conn.emplace(std::move(*c));
            auto s = conn->prepare(
                "SELECT t.id, t.path FROM json_each(?1) j JOIN tracks t ON t.id = j.value");
            if (!s) return base::fail(s.error());
            st.emplace(std::move(*s));
        }
        std::vector<library::TrackId> wanted = batch.ids;
        // In id order the look-ups walk the table's tree forwards.
        std::sort(wanted.begin(), wanted.end());
        std::string ids = "[";
        for (const auto id : wanted) {
            if (ids.size() > 1) ids += ',';
            ids += std::to_string(id);
        }
        ids += ']';
        st->reset();
        if (auto b = st->bind(1, ids); !b) return base::fail(b.error());
        // Paths parallel to `wanted`; an id the table no longer has keeps none.
        std::vector<std::string> paths(wanted.size());
        auto slot = [&wanted](library::TrackId id) -> std::optional<std::size_t> {
            const auto at = std::lower_bound(wanted.begin(), wanted.end(), id);
            if (at == wanted.end() || *at != id) return std::nullopt;
            return static_cast<std::size_t>(at - wanted.begin());
        };
        for (;;) {
            auto row = st->step();
            if (!row) return base::fail(row.error());
            if (!*row) break;
            auto id = st->integer(0);
            if (!id) return base::fail(id.error());
            if (auto i = slot(*id)) paths[*i] = st->text(1);
        }
        st->reset();
        batch.paths.reserve(batch.ids.size());
        for (const auto id : batch.ids) {
            const auto i = slot(id);
            batch.paths.push_back(i ? std::move(paths[*i]) : std::string());
        }
        return {};
    }

    const fs::path library_db_;
    const std::size_t most_threads_;
    std::vector<std::jthread> threads_;  // touched by the caller's thread only
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // Under mutex_: the batches, the next one to read, those read, the
    // threads waiting, the jobs and the next one to run, the first failure.
    std::vector<std::unique_ptr<Batch>> batches_;
    std::size_t next_ = 0, read_ = 0, idle_ = 0;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t jobs_ = 0, next_job_ = 0;
    bool closed_ = false;
    std::optional<base::Error> error_;
};

}  // namespace

base::Result<std::vector<DuplicateSet>> scan_duplicates(const library::Projection& projection,
                                                        const fs::path& library_db) {
    PathReaders readers(library_db, std::min(base::usable_cpu_count(), kMostReaders));
    // Where each group's paths land, in the order the groups are found: its
    // batch and the place of its first member there (a group never spans two).
    struct Place {
        std::size_t batch = 0, at = 0;
    };
    std::vector<Place> places;
    Batch pending;
    auto groups =
        library::collect_duplicate_groups(projection, [&](const library::DuplicateGroup& g) {
            places.push_back({readers.size(), pending.ids.size()});
            for (const auto& m : g.members) pending.ids.push_back(m.id);
            if (pending.ids.size() >= kIdsPerBatch) readers.add(std::exchange(pending, {}));
        });
    if (!pending.ids.empty()) readers.add(std::move(pending));
    if (groups.empty()) return std::vector<DuplicateSet>{};
    // The order is found while the last batches are read.
    const auto order = library::duplicate_group_order(groups);
    // The sets are made in runs of their final order, so each run's strings
    // lie in memory in the order the caller frees them: made in the order the
    // groups were found, freeing them took twice as long. The readers' own
    // threads make them: the shared pool's threads hand out memory the
    // grouping's scratch has scattered.
    const std::size_t runs = (order.size() + kSetsPerRun - 1) / kSetsPerRun;
    std::vector<std::vector<DuplicateSet>> made(runs);
    const std::function<void(std::size_t)> make_run = [&](std::size_t run) {
        const std::size_t lo = run * kSetsPerRun, hi = std::min(order.size(), lo + kSetsPerRun);
        auto& sets = made[run];
        sets.reserve(hi - lo);
        for (std::size_t i = lo; i < hi; ++i) {
            auto& g = groups[order[i]];
            const Place place = places[order[i]];
            auto& paths = readers.paths(place.batch);
            std::size_t found = 0;
            for (std::size_t j = 0; j < g.members.size(); ++j)
                found += paths[place.at + j].empty() ? 0 : 1;
            if (found < 2) continue;
            DuplicateSet set{
                std::move(g.title), std::move(g.artist), g.duration_ms, g.same_album, {}};
            set.copies.reserve(found);
            for (std::size_t j = 0; j < g.members.size(); ++j)
                if (auto& path = paths[place.at + j]; !path.empty())
                    set.copies.push_back(copy_at(std::move(g.members[j]), std::move(path)));
            sets.push_back(std::move(set));
        }
    };
    if (auto r = readers.finish(runs, make_run); !r) return base::fail(r.error());
    std::size_t total = 0;
    for (const auto& run : made) total += run.size();
    std::vector<DuplicateSet> sets;
    sets.reserve(total);
    for (auto& run : made) std::move(run.begin(), run.end(), std::back_inserter(sets));
    return sets;
}

base::Result<> move_to_trash(const fs::path& path) {
    const QString original = QString::fromStdString(path.string());
    QFile file(original);
    if (!file.exists()) return base::fail("No such file or directory");
    // Without the data folder the home trash resolves to a relative folder,
    // and the file would land under the working folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) return base::fail("no usable trash");
    if (!file.moveToTrash()) {
        const QString why = file.errorString();
        return base::fail(why.isEmpty() ? std::string("could not be moved to the trash")
                                        : why.toStdString());
    }
    if (QFileInfo(file.fileName()).isRelative()) {
        QFile::rename(file.fileName(), original);  // put back where it was
        return base::fail("no usable trash");
    }
    return {};
}

}  // namespace zyv::services::passes
