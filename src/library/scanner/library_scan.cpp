#include "library/scanner/library_scan.h"

#include <sys/stat.h>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_sort.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

#include "base/block_cache.h"
#include "base/thread.h"
#include "library/scanner/cue_store.h"
#include "library/scanner/file_kinds.h"
#include "library/scanner/folder_walk.h"
#include "library/scanner/reattach.h"
#include "library/scanner/scan_writes.h"
#include "library/sqlite/statement.h"
#include "library/store/library_db.h"
#include "library/store/query_helpers.h"
#include "library/store/track_queries.h"
#include "library/tags/read_track.h"

namespace zyv::library {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBatch = 512;
// Most batches of phase 1 written in one transaction.
constexpr std::size_t kBatchesPerCommit = 8;
// Batches read in full and not yet written at which the first reader waits
// for the writer: the writer is one thread all writes wait on, and where it
// cannot keep up with the readers (small files on many cores) it gets that
// reader's core until it does, instead of leaving its backlog for after the
// reading. Each batch more it falls behind holds one reader more: a core
// given up is not the writer's where other threads want it too (the window
// being built, other programs), and a writer starved so waited out half a
// scan's reading again once the reading ended.
constexpr std::size_t kWriterLag = 2;

struct Meta {
    std::int64_t mtime = 0;
    std::int64_t size = 0;
};

// Follows symbolic links; none when the file cannot be stat'ed.
std::optional<Meta> file_meta(const char* path) {
    struct stat st {};
    if (::stat(path, &st) != 0) return std::nullopt;
    return Meta{st.st_mtim.tv_sec < 0 ? 0 : st.st_mtim.tv_sec,
                static_cast<std::int64_t>(st.st_size)};
}

// A path's stored text. Nearly every path already is valid UTF-8 and is then
// taken as it is, sparing the character-by-character rebuild.
std::string key_text(const fs::path& path) {
    const std::string& raw = path.native();
    return sqlite::valid_utf8(raw) ? raw : path_text(path);
}

bool stamps_match(const StoredStamps& stamps, std::string_view key, const Meta& m) {
    const FileStamp* stored = stamps.find(key);
    return stored && stored->mtime == m.mtime && stored->size == m.size;
}

// `opened`: the status of the file the read opened, when it opened.
ScannedTrack read_or_name_row(const fs::path& path, bool& unreadable, OpenedFile& opened) {
    if (auto row = read_opened_track(path, opened)) {
        unreadable = false;
        return std::move(*row);
    }
    unreadable = true;
    return file_name_row(path);
}

ScannedTrack read_or_name_row(const fs::path& path, bool& unreadable) {
    OpenedFile opened;
    return read_or_name_row(path, unreadable, opened);
}

// The shared state of one phase's jobs.
struct Jobs {
    ScanProgress& progress;
    std::uint64_t total = 0;
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> stop{false};

    void finished(std::string_view path) {
        const std::uint64_t n = done.fetch_add(1, std::memory_order_relaxed) + 1;
        // Every worker reports here for every file: what does not change is
        // only read, so the line stays shared between their caches.
        if (progress.folder_total.load(std::memory_order_relaxed) != total)
            progress.folder_total.store(total, std::memory_order_relaxed);
        if (!progress.report_progress(n + progress.offset, total + progress.offset, path))
            stop.store(true, std::memory_order_relaxed);
    }
};

// Runs `job` on every item on the shared pool, keeping the items' order.
// Tag parsing allocates and frees hundreds of small blocks per file; each
// worker keeps them for its next files instead of taking an arena lock it
// shares with the other workers for every one (handed back by the scan's
// `CachesReleased` at its end).
template <class Item, class Out, class Job>
std::vector<Out> parallel_map(std::span<const Item> items, Job&& job) {
    std::vector<Out> out(items.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, items.size()),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                          base::BlockCacheScope cache;
                          for (std::size_t i = range.begin(); i != range.end(); ++i)
                              out[i] = job(items[i]);
                      });
    return out;
}

// Gives the workers' kept blocks back when the scan ends, however it ends.
struct CachesReleased {
    CachesReleased() = default;
    CachesReleased(const CachesReleased&) = delete;
    CachesReleased& operator=(const CachesReleased&) = delete;
    ~CachesReleased() { base::release_block_caches(); }
};

// A whole file of phase 1: its index in the walk (its path and metadata)
// and its stored text, computed once before the sort.
struct WholeFile {
    std::uint32_t file;
    std::string_view key;
};

// The shared state of phase 1: the next file to take, where the taking
// stops, and how many files of each batch are still being read.
class PhaseOne {
public:
    explicit PhaseOne(std::size_t n)
        : limit_(n),
          left_((n + kBatch - 1) / kBatch),
          kinds_(n),
          rows_(left_.size()),
          rows_made_(std::make_unique<std::once_flag[]>(left_.size())) {
        for (std::size_t b = 0; b < left_.size(); ++b)
            left_[b].store(static_cast<std::uint32_t>(std::min(kBatch, n - b * kBatch)));
    }

    // The next file for a worker, or none when the reading ends. The first
    // file of a batch is not taken once a stop was asked for.
    std::optional<std::size_t> take(const std::atomic<bool>& stop) {
        const std::size_t i = next_.fetch_add(1);
        if (i >= limit_.load()) return std::nullopt;
        if (i % kBatch == 0 && i != 0 && stop.load(std::memory_order_relaxed)) {
            lower_limit(i);
            return std::nullopt;
        }
        return i;
    }
    // File `i` is read and its outcome stored.
    void done(std::size_t i) {
        if (left_[i / kBatch].fetch_sub(1) == 1) {
            read_.fetch_add(1);
            wake();
        }
    }
    // The batches before `end` are written.
    void written_to(std::size_t end) {
        written_.store(end);
        wake();
    }
    // Waits while the writer is `kWriterLag` + `reader` batches or more
    // behind the reading, unless the reading has ended.
    void wait_for_writer(std::size_t reader) {
        for (;;) {
            const std::uint64_t seen = events_.load();
            if (read_.load() < written_.load() + kWriterLag + reader) return;
            if (next_.load() >= limit_.load()) return;
            events_.wait(seen);
        }
    }
    // Takes no further file.
    void cut() { lower_limit(next_.load()); }
    // True when batch `b` is read in full by now; never waits.
    bool batch_read(std::size_t b) const {
        return b < left_.size() && b * kBatch < limit_.load() && left_[b].load() == 0;
    }
    // Waits until batch `b` is read in full: true, or false when it is
    // beyond the reading's end.
    bool wait_for_batch(std::size_t b) {
        if (b >= left_.size()) return false;
        for (;;) {
            const std::uint64_t seen = events_.load();
            if (left_[b].load() == 0) return true;
            if (b * kBatch >= limit_.load()) return false;
            events_.wait(seen);
        }
    }

    // Keeps the outcome of file `i`; any reader, once per file.
    void keep(std::size_t i, FileOutcome&& outcome) {
        if (std::holds_alternative<FileUnchanged>(outcome)) {
            kinds_[i] = Kind::Unchanged;
        } else if (auto* read = std::get_if<FileRead>(&outcome)) {
            const std::size_t b = i / kBatch;
            std::call_once(rows_made_[b], [&] { rows_[b] = std::make_unique<FileRead[]>(kBatch); });
            rows_[b][i % kBatch] = std::move(*read);
            kinds_[i] = Kind::Read;
        }
    }
    // Once batch `i / kBatch` is read: whether file `i` was found unchanged,
    // and its row when it was read.
    bool unchanged(std::size_t i) const { return kinds_[i] == Kind::Unchanged; }
    FileRead* read(std::size_t i) {
        return kinds_[i] == Kind::Read ? &rows_[i / kBatch][i % kBatch] : nullptr;
    }
    // The rows of batch `b`, once written; none when it read no file.
    std::unique_ptr<FileRead[]> spent_rows(std::size_t b) { return std::move(rows_[b]); }

private:
    // A file found unchanged or gone takes no row's room: a whole row held
    // for each file, when most are unchanged on a rescan, was megabytes made
    // and touched before the first file was looked at. A batch's rows are
    // made when its first file is read.
    enum class Kind : std::uint8_t { Gone, Unchanged, Read };

    void lower_limit(std::size_t to) {
        std::size_t now = limit_.load();
        while (to < now && !limit_.compare_exchange_weak(now, to)) {
        }
        wake();
    }
    void wake() {
        events_.fetch_add(1);
        events_.notify_all();
    }

    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> limit_;
    std::vector<std::atomic<std::uint32_t>> left_;
    std::atomic<std::uint64_t> events_{0};
    std::atomic<std::size_t> read_{0};     // batches read in full
    std::atomic<std::size_t> written_{0};  // batches written, from the first
    std::vector<Kind> kinds_;
    std::vector<std::unique_ptr<FileRead[]>> rows_;
    std::unique_ptr<std::once_flag[]> rows_made_;
};

// A thread made before the job it runs is known. A thread is not made while
// another thread of the process loads a shared library, and the window built
// beside the first scan loads its graphics driver for tens of milliseconds:
// a scan making its threads only once the folder was listed waited that out
// before reading a file. So they are made as the scan begins. The job is
// given at most once; `join` waits for it, or ends a thread given none.
class ThreadAhead {
public:
    explicit ThreadAhead(const char* name) {
        try {
            thread_ = base::spawn_named(name, [this] { run(); });
        } catch (const std::system_error&) {
        }
    }
    ~ThreadAhead() { join(); }
    ThreadAhead(const ThreadAhead&) = delete;
    ThreadAhead& operator=(const ThreadAhead&) = delete;

    /// Runs `job` on the thread: false, and nothing run, without a thread.
    bool start(std::function<void()> job) {
        if (!thread_.joinable()) return false;
        {
            std::lock_guard guard(lock_);
            if (given_) return false;
            job_ = std::move(job);
            given_ = true;
        }
        wake_.notify_one();
        return true;
    }
    void join() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard guard(lock_);
            given_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    void run() {
        std::function<void()> job;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [&] { return given_; });
            job = std::move(job_);
        }
        if (job) job();
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::function<void()> job_;
    bool given_ = false;
    std::jthread thread_;  // last: stopped before the rest goes
};

// Joins a thread made ahead when the scope that handed it its job ends, so
// the job never outlives what it reads.
struct JoinedAtEnd {
    ThreadAhead& thread;
    ~JoinedAtEnd() { thread.join(); }
};

// Frees the outcomes of written batches on a thread of its own, in the
// order handed: their rows were made by the readers, and freeing them takes
// the readers' allocator arenas in turn, on the one thread every write
// waits on. What is handed is freed by the time the object goes; without a
// thread it is freed as it is handed.
class SpentBatches {
public:
    explicit SpentBatches(ThreadAhead& thread)
        : thread_(thread), running_(thread.start([this] { run(); })) {}
    ~SpentBatches() {
        if (!running_) return;
        {
            std::lock_guard guard(lock_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    SpentBatches(const SpentBatches&) = delete;
    SpentBatches& operator=(const SpentBatches&) = delete;

    void hand(std::unique_ptr<FileRead[]> spent) {
        if (!spent || !running_) return;  // freed here, as `spent` goes
        {
            std::lock_guard guard(lock_);
            queue_.push_back(std::move(spent));
        }
        wake_.notify_one();
    }

private:
    void run() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return done_ || !queue_.empty(); });
            if (queue_.empty()) return;
            std::unique_ptr<FileRead[]> next = std::move(queue_.front());
            queue_.pop_front();
            guard.unlock();
            next.reset();
            guard.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<FileRead[]>> queue_;
    bool done_ = false;
    ThreadAhead& thread_;
    const bool running_;  // last: the thread may run as soon as it is set
};

// Only a file that changed becomes a path object and a row. `known`: the
// metadata the walk read, enough to find the file unchanged. A file whose
// path no longer answers is gone, not unreadable: looked up before the read
// without `known`, and with it only when the read could not open the file.
FileOutcome scan_keyed_file(const char* native, std::string_view key, std::optional<Meta> known,
                            const StoredStamps& stamps) {
    if (known && stamps_match(stamps, key, *known)) return FileUnchanged{};
    std::optional<Meta> meta;
    if (!known) {
        meta = file_meta(native);
        if (!meta) return FileGone{};
        if (stamps_match(stamps, key, *meta)) return FileUnchanged{};
    }
    const fs::path path(native);
    FileRead read;
    OpenedFile opened;
    read.row = read_or_name_row(path, read.unreadable, opened);
    if (known) {
        // A file the walk found changed or new was read at once: the row
        // takes the status of the file as opened, so no second lookup of
        // its path. Only a file that would not open is looked up again,
        // to tell one gone since the walk from one that cannot be read.
        meta = opened.opened ? std::optional(Meta{opened.mtime, opened.size}) : file_meta(native);
        if (!meta) return FileGone{};
        if (stamps_match(stamps, key, *meta)) return FileUnchanged{};
    }
    read.row.path = std::string(key);
    read.row.size = meta->size;
    read.row.mtime = meta->mtime;
    read.row.sub = 0;
    read.row.cue.reset();
    return read;
}

}  // namespace

FileOutcome scan_file(const fs::path& path, const StoredStamps& stamps) {
    return scan_keyed_file(path.c_str(), key_text(path), std::nullopt, stamps);
}

CueOutcome scan_cue_audio(const fs::path& path, const CueMapEntry& entry,
                          const StoredStamps& stamps, const StoredCueSubs& cue_subs) {
    auto meta = file_meta(path.c_str());
    if (!meta) return CueGone{};
    meta->mtime = std::max(meta->mtime, entry.sheet_mtime);
    const std::string key = key_text(path);
    std::vector<std::uint16_t> subs;
    subs.reserve(entry.tracks.size());
    for (const auto& t : entry.tracks) subs.push_back(t.number);
    if (stamps_match(stamps, key, *meta)) {
        auto it = cue_subs.find(key);
        if (it != cue_subs.end() && it->second == subs) return CueUnchanged{entry.tracks.size()};
    }
    bool unreadable = false;  // a cue file's base row is not counted as unreadable
    const ScannedTrack base = read_or_name_row(path, unreadable);
    return CueRead{cue_track_rows(base, entry, key, meta->size, meta->mtime)};
}

base::Result<ScanSummary> scan_music_folder(sqlite::Connection& conn, const fs::path& folder,
                                            const LibraryExclude& exclude, ScanProgress& progress) {
    const CachesReleased released;
    ThreadAhead vanished_thread("zyv-vanished"), reading_thread("zyv-scan-read"),
        freeing_thread("zyv-scan-free");
    // Over a store that holds no track no file can be found unchanged: the
    // walk then asks no file's status (half of its time), which each read
    // takes from the file it opened.
    auto max_id = max_track_id(conn);
    if (!max_id) return base::fail(max_id.error());
    const bool compare = *max_id > 0;
    // The folder is listed on the pool while this thread reads what the
    // store holds.
    WalkTexts walk;
    tbb::task_group listing;
    listing.run([&] {
        if (auto ahead = take_walk_ahead(folder, exclude))
            walk = std::move(*ahead);
        else
            walk = walk_music_folder_texts(folder, folder, exclude, compare);
    });
    auto stamps = load_stored_stamps(conn);
    auto cue_subs = stamps ? load_cue_subs(conn) : base::Result<StoredCueSubs>(StoredCueSubs{});
    listing.wait();
    if (!stamps) return base::fail(stamps.error());
    if (!cue_subs) return base::fail(cue_subs.error());
    // The files in the order of their stored texts, byte by byte. Nearly
    // every path is valid UTF-8 and then is its own stored text; the others
    // get a lossy copy in `lossy`.
    const PathTexts& paths = walk.audio_files;
    const std::size_t n = paths.size();
    std::vector<std::string_view> texts;  // stored texts, sorted
    std::vector<std::uint32_t> order;     // the walk's index of each
    std::vector<std::string> lossy;
    {
        std::vector<std::uint8_t> valid(n);
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, 1024),
                          [&](const tbb::blocked_range<std::size_t>& range) {
                              for (std::size_t i = range.begin(); i != range.end(); ++i)
                                  valid[i] = sqlite::valid_utf8(paths[i]);
                          });
        std::vector<std::string_view> keys(n);
        lossy.reserve(static_cast<std::size_t>(std::count(valid.begin(), valid.end(), 0)));
        for (std::size_t i = 0; i < n; ++i) {
            if (valid[i]) {
                keys[i] = paths[i];
            } else {
                lossy.push_back(path_text(fs::path(paths[i])));  // reserved: views stay put
                keys[i] = lossy.back();
            }
        }
        order.resize(n);
        for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
        tbb::parallel_sort(order.begin(), order.end(),
                           [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        texts.reserve(n);
        for (const std::uint32_t i : order) texts.push_back(keys[i]);
    }
    // The stored paths under the folder that the walk did not find are
    // looked up on a connection of their own while the files are read. The
    // scan writes only walked paths, so the answer holds at the removal.
    std::optional<base::Result<std::vector<std::string>>> vanished;
    const JoinedAtEnd vanished_joined{vanished_thread};
    if (const auto file = conn.file_name()) {
        vanished_thread.start([&, db = *file] {
            if (auto c = open_library_connection(db))
                vanished = find_vanished_paths(*c, folder, texts);
        });
    }
    CueMap cue_map;
    if (!walk.cue_sheets.empty()) {
        std::vector<fs::path> audio;
        audio.reserve(n);
        for (const std::uint32_t i : order) audio.emplace_back(paths[i]);
        const std::vector<fs::path> sheets(walk.cue_sheets.begin(), walk.cue_sheets.end());
        cue_map = build_cue_map(sheets, audio);
    }

    // Stored sheets of this folder that are gone: their files are read whole
    // again, and their sub-track rows pruned after phase 2. Sheets of other
    // music folders are not this scan's to judge.
    const auto [low, high] = folder_prefix_bounds(folder);
    std::unordered_set<std::string> mapped;  // the cue map's keys as stored texts
    for (const auto& e : cue_map) mapped.insert(key_text(fs::path(e.first)));
    std::vector<std::string> sheets_gone;
    for (const auto& [path, subs] : *cue_subs) {
        if (path < low || path >= high || mapped.contains(path)) continue;
        sheets_gone.push_back(path);
        stamps->erase(path);
    }

    std::vector<WholeFile> whole;
    whole.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        if (cue_map.empty() || !cue_map.contains(std::string(paths[order[k]])))
            whole.push_back({order[k], texts[k]});

    // A walk begun ahead, before the store was open, may hold no file's
    // status: then each read asks its file's own.
    const bool walked_meta = compare && walk.audio_meta.size() == n;

    ScanSummary summary;
    Jobs jobs{progress};
    jobs.total = whole.size() + cue_map.size();

    // The batches of 512 of files [at, end) of phase 1, written together; a
    // batch that fails leaves the ones before it written.
    auto write_batches = [&](PhaseOne& one, std::size_t at, std::size_t end) -> base::Result<> {
        // The rows are written where the reads left them: moved into a list
        // of their own first, every row was copied again on the one thread
        // all the writes wait on.
        std::vector<const ScannedTrack*> rows;
        rows.reserve(end - at);
        std::vector<std::size_t> ends;  // where each batch with rows ends in `rows`
        for (std::size_t i = at; i < end; ++i) {
            if (one.unchanged(i)) {
                ++summary.unchanged;
            } else if (const FileRead* r = one.read(i)) {
                ++summary.read;
                if (r->unreadable) ++summary.unreadable;
                rows.push_back(&r->row);
            }
            const bool batch_end = (i + 1) % kBatch == 0 || i + 1 == end;
            if (batch_end && rows.size() > (ends.empty() ? 0 : ends.back()))
                ends.push_back(rows.size());
        }
        std::vector<std::span<const ScannedTrack* const>> batches;
        batches.reserve(ends.size());
        std::size_t from = 0;
        for (const std::size_t end : ends) {
            batches.push_back(std::span<const ScannedTrack* const>(rows).subspan(from, end - from));
            from = end;
        }
        return batches.empty() ? base::Result<>{} : upsert_scanned_batches(conn, batches);
    };

    // Phase 1: whole files. The pool's workers take the files one by one in
    // their order and read them without waiting for each other; this thread
    // writes each batch of 512 once all of its files are read, while the
    // workers read on, and the batches read in full meanwhile with it, in
    // one transaction (each batch undone alone when it fails). While it is `kWriterLag` batches
    // behind, the first worker waits for it, and one worker more for each batch more. A stop seen
    // by a worker as it would take the first file of a batch starts no further batch, as if the
    // batches ran one after the other; files taken beyond that are read but not written.
    if (!whole.empty()) {
        PhaseOne one(whole.size());
        SpentBatches spent(freeing_thread);  // after `one`: done before the outcomes go
        // The reading runs on a thread of its own that joins the pool's
        // workers, so it goes on even where the pool has no worker.
        const auto read_all = [&] {
            tbb::parallel_for(0, tbb::this_task_arena::max_concurrency(), 1, [&](int reader) {
                base::BlockCacheScope cache;
                for (;;) {
                    one.wait_for_writer(static_cast<std::size_t>(reader));
                    const auto i = one.take(jobs.stop);
                    if (!i) break;
                    const WholeFile& f = whole[*i];
                    std::optional<Meta> meta = Meta{};  // matches no stamp: nothing is stored
                    if (compare && !walked_meta) {
                        meta = std::nullopt;
                    } else if (compare) {
                        const WalkedMeta& walked = walk.audio_meta[f.file];
                        meta = walked.found ? std::optional(Meta{walked.mtime, walked.size})
                                            : std::nullopt;
                    }
                    one.keep(*i, scan_keyed_file(paths.c_str(f.file), f.key, meta, *stamps));
                    jobs.finished(paths[f.file]);
                    one.done(*i);
                }
            });
        };
        std::jthread reading;  // where no thread could be made ahead
        if (!reading_thread.start(read_all)) reading = base::spawn_named("zyv-scan-read", read_all);
        const JoinedAtEnd reading_joined{reading_thread};
        base::Result<> written;
        for (std::size_t b = 0; written && one.wait_for_batch(b);) {
            // A writer behind the readers committed every batch on its own
            // and wrote the same index pages to the log again each time.
            std::size_t end = b + 1;
            while (end - b < kBatchesPerCommit && one.batch_read(end)) ++end;
            written = write_batches(one, b * kBatch, std::min(end * kBatch, whole.size()));
            for (std::size_t k = b; k < end; ++k) spent.hand(one.spent_rows(k));
            b = end;
            one.written_to(b);
        }
        // A failed write reads no further files.
        if (!written) one.cut();
        reading_thread.join();
        if (reading.joinable()) reading.join();
        if (!written) return base::fail(written.error());
    }

    // Phase 2: audio files with a cue sheet.
    std::vector<const CueMap::value_type*> cue_items;
    cue_items.reserve(cue_map.size());
    for (const auto& e : cue_map) cue_items.push_back(&e);
    for (std::size_t at = 0; at < cue_items.size() && !jobs.stop.load(); at += kBatch) {
        const auto batch = std::span<const CueMap::value_type* const>(cue_items).subspan(
            at, std::min(kBatch, cue_items.size() - at));
        auto outcomes =
            parallel_map<const CueMap::value_type*, CueOutcome>(batch, [&](const auto* e) {
                CueOutcome o = scan_cue_audio(fs::path(e->first), e->second, *stamps, *cue_subs);
                jobs.finished(e->first);
                return o;
            });
        std::vector<ScannedTrack> rows;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (auto* u = std::get_if<CueUnchanged>(&outcomes[i])) {
                summary.unchanged += u->tracks;
            } else if (auto* r = std::get_if<CueRead>(&outcomes[i])) {
                summary.read += r->rows.size();
                for (auto& row : r->rows) rows.push_back(std::move(row));
            }
            std::vector<std::uint16_t> subs;
            for (const auto& t : batch[i]->second.tracks) subs.push_back(t.number);
            auto pruned = prune_sub_tracks(conn, key_text(fs::path(batch[i]->first)), subs);
            if (!pruned) return base::fail(pruned.error());
        }
        if (!rows.empty()) ZYV_TRY(upsert_scanned_tracks(conn, rows));
    }

    summary.cancelled = jobs.stop.load();
    if (!summary.cancelled) {
        const std::uint16_t whole_only[] = {0};
        for (const auto& path : sheets_gone) {
            auto pruned = prune_sub_tracks(conn, path, whole_only);
            if (!pruned) return base::fail(pruned.error());
        }
    }

    if (!folder_listable(folder)) {
        summary.folder_missing = 1;
    } else if (!summary.cancelled) {
        vanished_thread.join();
        // Looked up again here when the other connection could not answer.
        if (!vanished || !*vanished) vanished = find_vanished_paths(conn, folder, texts);
        if (!*vanished) return base::fail(vanished->error());
        auto removed = remove_vanished_paths(conn, **vanished);
        if (!removed) return base::fail(removed.error());
        summary.removed = static_cast<std::uint64_t>(*removed);
    }

    ZYV_TRY(reattach_track_references(conn));
    return summary;
}

}  // namespace zyv::library
