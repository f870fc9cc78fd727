/*
 * Runs the music library on one object's thread: jobs go to workers one at a time, and their
 * results come back through a mailbox to be installed as a new projection or patched into the
 * current one. The optional status_ is the gate: catalog_start_job fills it, finish_library_job
 * empties it and then starts what was set aside meanwhile. Readers on other threads take snapshots
 * from the shelf, whose lock also covers patching in place. During a scan a timer loads interim
 * snapshots, which give way to the scan's own result. Folder changes from the watcher gather in
 * pending lists and become sync jobs once the gate is open.
 */
#include "services/catalogue/library.h"

#include <malloc.h>

#include <QPointer>

#include <algorithm>
#include <system_error>
#include <utility>

#include "base/log.h"
#include "base/thread.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/embeddings/embedding_store.h"
#include "library/genre/genre_aliases.h"
#include "library/genre/genre_folds.h"
#include "library/playlists/favourites.h"
#include "library/projection/name_orders.h"
#include "library/projection/projection_patch.h"
#include "library/projection/visibility.h"
#include "library/scanner/folder_walk.h"
#include "library/store/library_db.h"
#include "library/watch/watch_budget.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/folder_watch.h"
#include "services/catalogue/library_internal.h"
#include "services/catalogue/loading.h"
#include "services/catalogue/neighbours.h"
#include "services/catalogue/open_ahead.h"
#include "services/catalogue/path_compare.h"
#include "services/catalogue/report_text.h"
#include "services/sources/sources.h"

namespace zyv::services {
namespace {

// How long a path the program wrote or renamed itself keeps the watcher's reports about it from
// starting a sync.
constexpr auto kEchoWindow = std::chrono::seconds(5);
// In seconds, as now_seconds() counts: one day.
constexpr std::int64_t kScanAge = 86'400;
// Waits between interim reloads during a scan. An empty library retries at the first until rows
// appear, then waits the second, then the later one each time; a library that already has rows
// starts at the second.
constexpr auto kFirstReload = std::chrono::milliseconds(1000);
constexpr auto kSecondReload = std::chrono::milliseconds(15'000);
constexpr auto kLaterReload = std::chrono::milliseconds(30'000);

void persist_library_roots(const std::vector<std::filesystem::path>& roots) {
    core::update_settings([&](core::Settings& s) { s.library_roots = roots; });
}

// Opens the database and brings its schema up to date. A failed migration gives its error and no
// connection, so callers do not get a store with an old schema.
base::Result<library::sqlite::Connection> open_and_migrate(const std::filesystem::path& db) {
    auto conn = library::open_library_connection(db);
    if (!conn) return conn;
    if (auto m = library::migrate_library_db(*conn); !m) return base::fail(m.error());
    return conn;
}

// The connection open_catalogue_ahead is making, until a catalogue of the
// same file takes it.
struct AheadOpen {
    // Set before the thread starts and left alone afterwards, so take_ahead may compare it while
    // the thread is still running.
    std::filesystem::path db;
    std::optional<base::Result<library::sqlite::Connection>> result;  // the thread's, once joined
    // Declared last so that it is destroyed first: a jthread joins in its destructor, and its
    // function writes to result and reads db, which must still exist until then.
    std::jthread thread;
};
std::mutex ahead_lock;
std::unique_ptr<AheadOpen> ahead;  // under ahead_lock

// Gives nullopt when nothing was begun for this path, and leaves an opening of another file where
// it is. An opening that failed is different: it comes back as a result holding its error.
std::optional<base::Result<library::sqlite::Connection>> take_ahead(
    const std::filesystem::path& db) {
    std::unique_ptr<AheadOpen> taken;
    {
        std::lock_guard guard(ahead_lock);
        if (!ahead || ahead->db != db) return std::nullopt;
        taken = std::move(ahead);
    }
    // Joined after ahead_lock is released, so catalogue_waiting_ahead does not block for as long
    // as the opening takes. The join also makes the thread's write to result visible here.
    if (taken->thread.joinable()) taken->thread.join();
    return std::move(taken->result);
}

// Compares position by position, so the same folders in another order count as different. Two
// empty lists are equal.
bool same_paths(const PathList& a, const PathList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!path_equal(a[i], b[i])) return false;
    return true;
}

}  // namespace

// Seconds since the Unix epoch; a clock set before 1970 gives 0 rather than a negative time.
std::int64_t now_seconds() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::max<std::int64_t>(0,
                                  std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

// What finish_library_job needs to know about the job it ends. It is noted before the job is moved
// into its request, since the job itself is gone by then.
struct Library::JobInputs {
    // A sync's changes and renames, kept so that a failed sync can put them back in the pending
    // lists.
    std::optional<FolderChanges> sync_copies;
    bool is_scan = false;
    // Whether the scan covered the same folders as roots_ when it started; a scan of one newly
    // added folder among several does not.
    bool roots_equal = false;
    bool is_sync = false;
};

// Whether the scan a catalogue starts with is due: the library is watched,
// and the last scan lies further back than kScanAge.
bool start_scan_due(const core::Settings& settings) {
    if (!settings.watch_library) return false;
    const std::int64_t last = settings.session.last_scan;
    const std::int64_t now = now_seconds();
    std::int64_t elapsed = 0;
    // A stored time far outside the normal range can overflow the subtraction. The result then
    // saturates: a hugely negative last counts as long ago and makes the scan due, while the other
    // direction counts as the future and does not.
    if (__builtin_sub_overflow(now, last, &elapsed))
        elapsed = last < 0 ? std::numeric_limits<std::int64_t>::max()
                           : std::numeric_limits<std::int64_t>::min();
    // Strictly more than a day: 86,400 seconds after the last scan is not yet due, 86,401 is. A
    // last scan in the future gives a negative age, so no scan is due.
    return elapsed > kScanAge;
}

// Starts opening the database on a thread of its own and begins listing the library folders,
// before a Library exists to ask for either. A second call while an opening still waits to be
// taken returns without doing anything.
void open_catalogue_ahead(const std::filesystem::path& data_dir) {
    std::error_code ec;
    // Looked up before the opening thread starts, because opening may itself create the file and
    // make a new library look like a stored one.
    const bool stored = std::filesystem::exists(data_dir / "library.db", ec);
    {
        std::lock_guard guard(ahead_lock);
        if (ahead) return;
        auto open = std::make_unique<AheadOpen>();
        open->db = data_dir / "library.db";
        // The thread gets the object's plain address, which stays the same when the unique_ptr is
        // moved into ahead below and later out of it in take_ahead.
        AheadOpen* self = open.get();
        try {
            open->thread = base::spawn_named("library-open",
                                             [self] { self->result = open_and_migrate(self->db); });
        } catch (const std::system_error&) {
            return;  // no thread to spare: the catalogue opens the file itself
        }
        ahead = std::move(open);
    }
    // The folders of the scan the catalogue will start with are listed
    // meanwhile. A library already stored has its files' status read as
    // they are listed, for the scan to find them unchanged.
    const auto settings = core::load_settings();
    // The walk is given no exclude patterns, so it is begun only when there are none. The due
    // check and outermost_roots are the same ones the constructor applies, so the folders listed
    // here match those its scan asks for.
    if (settings.library_exclude.empty() && start_scan_due(settings))
        for (const auto& root : outermost_roots(settings.library_roots))
            library::walk_ahead(root, stored);
}

bool catalogue_waiting_ahead() {
    std::lock_guard guard(ahead_lock);
    return ahead != nullptr;
}

// Sets up the mailbox first, since any job posts its end there, then opens the store, settles the
// roots and starts one job: a scan if one is due, otherwise a plain load. Without a store no job
// starts and the notice holds the reason.
Library::Library(CatalogueSetup setup, QObject* parent)
    : QObject(parent), ops_(std::move(setup.ops)) {
    auto [tx, rx] = base::make_channel<std::function<void()>>();
    mailbox_ = std::make_shared<Mailbox>();
    mailbox_->target = this;
    mailbox_->tx = std::move(tx);
    mail_ = std::move(rx);
    // Empty but not null: catalog_apply_patch dereferences order_.
    order_ = std::make_shared<const std::vector<RowIndex>>();

    const auto dir = setup.data_dir.empty() ? core::data_dir() : setup.data_dir;
    db_path_ = dir / "library.db";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // opening reports what still fails

    auto opened = take_ahead(db_path_);
    if (!opened) opened.emplace(open_and_migrate(db_path_));
    if (!*opened)
        notice_ = "library db: " + opened->error().message;
    else
        store_.emplace(std::move(**opened));
    if (store_) {
        // Start-up tidying; none of it may keep the library from opening.
        (void)sources::prune_departed_at_startup(*store_);
        (void)library::ensure_favourites_playlist(*store_, now_seconds());
        (void)library::dedupe_favourites(*store_, now_seconds());
        // The genre folds are in place before the first job starts, so the rows it loads can
        // already be built with them.
        if (auto folds = library::load_genre_folds(*store_))
            library::set_genre_aliases(std::move(*folds));
    }

    const auto settings = core::load_settings();
    roots_ = outermost_roots(settings.library_roots);
    // outermost_roots can shorten the list, for instance when one stored folder lies inside
    // another; the shorter list is then written back to the settings.
    if (roots_.size() < settings.library_roots.size()) persist_library_roots(roots_);
    // With no folder configured, the common folder of the tracks already stored stands in. It is
    // kept in memory and not saved to the settings here.
    if (roots_.empty() && store_)
        if (auto guess = library::local_common_folder(*store_); guess && *guess)
            roots_.push_back(**guess);

    exclude_ = std::make_shared<const library::LibraryExclude>(
        library::build_library_exclude(settings.library_exclude));
    watch_library_ = settings.watch_library;

    const bool scans = store_ && !roots_.empty() && start_scan_due(settings);
    // Walks begun ahead for a scan that does not come are let go.
    if (!scans) library::drop_walks_ahead();
    if (store_) catalog_start_job(scans ? LibraryJob(ScanJob{roots_}) : LibraryJob(LoadJob{}));
    if (watch_library_) catalog_restart_watch();
}

// The order matters: the mailbox is cut off first so that no late result reaches a half-destroyed
// object, then the scan is asked to stop, and only then are the workers joined. Joining before the
// stop request would wait for the whole scan.
Library::~Library() {
    {
        std::lock_guard guard(mailbox_->lock);
        mailbox_->target = nullptr;
    }
    // A running scan stops at its next file; its result is dropped.
    if (progress_) progress_->stop_requested.store(true);
    watcher_.reset();
    workers_.clear();  // joins
}

// Registered with Qt once, on first use, and the same for every Library in the process.
QEvent::Type Library::mail_event_type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool Library::event(QEvent* e) {
    if (e->type() != mail_event_type()) return QObject::event(e);
    drain_mail();
    return true;
}

// Runs the posted results first, then the watcher's batches. Both queues are emptied on each call,
// so several wake-ups may be served by one event and a later event may find nothing.
void Library::drain_mail() {
    for (;;) {
        auto [status, fn] = mail_.try_recv();
        if (status != base::RecvStatus::Ok) break;
        (*fn)();
    }
    if (watcher_) {
        for (;;) {
            auto [status, batch] = watcher_->batches.try_recv();
            if (status != base::RecvStatus::Ok) break;
            catalog_folder_changes(std::move(*batch));
            // Handling a batch can end up replacing or dropping the watcher, whose queue this loop
            // reads.
            if (!watcher_) break;
        }
    }
    // Finished workers are cleared away here, after their results have been handled; those still
    // running stay in the list.
    std::erase_if(workers_, [](const Worker& w) { return w.finished->load(); });
}

void Library::emit_library(LibraryEvent e) {
    Q_EMIT library_event(e);
}

void Library::set_notice(std::string text) {
    notice_ = std::move(text);
}

// Keeps the figures beside the text made from them, so that follow_language can word the same
// report again in another language.
void Library::show_report(std::uint64_t tracks, const std::optional<ScanReport>& scan,
                          const std::optional<SyncReport>& sync) {
    notice_ = library_report_text(tracks, scan, sync);
    report_ = ShownReport{tracks, scan, sync, notice_};
}

void Library::follow_language() {
    // The labels of "local", "radio" and "unknown" are the language's; the
    // views ask for them again as they redraw in it.
    sources::refresh_source_labels();
    // A notice written since (an error, a path) replaced the report.
    if (!report_ || notice_ != report_->text) return;
    std::string text = library_report_text(report_->tracks, report_->scan, report_->sync);
    if (text == notice_) return;
    notice_ = text;
    report_->text = std::move(text);
    notify();
}

Watching Library::watching() const {
    if (watcher_) return Watching::On;
    if (over_budget_) return Watching::OverBudget;
    return Watching::Off;
}

// ---- job gate ---------------------------------------------------------------

void Library::catalog_start_job(LibraryJob job) {
    if (status_) {
        // The gate admits one job; what files were written or removed is
        // kept for after it, since no later job would look at them again.
        if (auto* refresh = std::get_if<RefreshJob>(&job))
            for (auto& f : refresh->files) pending_refresh_.insert(std::move(f));
        else if (auto* removal = std::get_if<RemoveFilesJob>(&job))
            for (auto& f : removal->files) pending_removals_.insert(std::move(f));
        return;
    }
    // Closes the gate. Later changes of the text, such as the scan's count or the stopping notice,
    // keep it closed because they leave status_ with a value.
    status_ = std::string(job_status_text(job));
    auto progress = std::make_shared<ScanProgress>();
    const bool is_scan = std::holds_alternative<ScanJob>(job);
    const bool is_sync = std::holds_alternative<SyncJob>(job);
    if (is_scan) {
        // Set for scans alone, so a non-null progress_ means that a scan is running; stopping,
        // ticking and interim reloads all rely on that.
        progress_ = progress;
        if (!scan_ticker_) {
            scan_ticker_ = new QTimer(this);
            scan_ticker_->setInterval(100);
            connect(scan_ticker_, &QTimer::timeout, this, [this] { scan_tick(); });
        }
        scan_ticker_->start();
        Q_EMIT scan_event(ScanEvent::Started);
        start_periodic_reload(projection_ && projection_->row_count() > 0 ? kSecondReload
                                                                          : kFirstReload);
    }

    // Refreshes and syncs may patch the projection instead of reloading it, provided it has rows
    // and under a tenth of them are removed ones. With 1,000 rows, 99 removed still allows a patch
    // and 100 forces a full reload, which drops the dead rows. A patch decision also tells the job
    // whether the projection folds case: 1 if so, 0 if not.
    std::uint8_t decision = kFullReload;
    if ((std::holds_alternative<RefreshJob>(job) || is_sync) && projection_ &&
        projection_->row_count() > 0) {
        const double dead = static_cast<double>(projection_->removed_count) /
                            static_cast<double>(projection_->row_count());
        if (dead < 0.1) decision = projection_->folds_case ? 1 : 0;
    }

    JobInputs inputs;
    // Copied while the job is still here; it is moved into the request below.
    if (const auto* sync = std::get_if<SyncJob>(&job))
        inputs.sync_copies = FolderChanges{sync->changed, sync->renames};
    inputs.is_scan = is_scan;
    inputs.is_sync = is_sync;
    if (const auto* scan = std::get_if<ScanJob>(&job))
        inputs.roots_equal = same_paths(scan->folders, roots_);

    JobRequest request{db_path_, std::move(job), exclude_, progress, decision, {}};
    // The scan's time goes to disk (written and synced) on the job's side,
    // while it reloads: the UI thread does not wait for the disk, and the
    // record is there before the views hear that the scan finished.
    if (is_scan) request.on_whole_scan = [] { record_last_scan(now_seconds()); };
    // The worker's function captures copies and the shared shelf but not this, so it touches no
    // member of the catalogue. The second function handles the result and may use members, as it
    // runs from the mailbox.
    run_in_background<base::Result<JobOutput>>(
        "library-job",
        [ops = ops_, request = std::move(request), shelf = shelf_] {
            auto output = run_library_job(ops, request);
            // A whole new snapshot is searchable at once, before the UI
            // thread hears of the job: a request that takes a turn on the UI
            // thread after a search that saw it finds it installed, since
            // the job's end is posted there first.
            if (output)
                if (auto* loaded = std::get_if<LoadedLibrary>(&output->outcome))
                    output->shelved = shelf->put_ahead(std::move(loaded->projection));
            // The job's passing memory (read buffers, the scan's block
            // caches, the loaders' parts) is free now but stays resident in
            // the allocator's arenas: give those pages back.
            malloc_trim(0);
            return output;
        },
        [this, inputs = std::move(inputs)](base::Result<JobOutput> result) mutable {
            finish_library_job(std::move(result), std::move(inputs));
        });
    emit_library(LibraryEvent::Changed);
    notify();
}

// Starts at most one job, because each start closes the gate for the steps after it. What does not
// get its turn stays in its set until the next job ends.
void Library::start_waiting_jobs() {
    if (reload_pending_) {
        reload_pending_ = false;
        catalog_start_job(LoadJob{});
    }
    if (idle() && !pending_removals_.empty()) {
        PathList files(pending_removals_.begin(), pending_removals_.end());
        pending_removals_.clear();
        // A file about to be removed needs no refresh. A file in both sets is therefore handled by
        // the removal alone.
        for (const auto& f : files) pending_refresh_.erase(f);
        catalog_start_job(RemoveFilesJob{std::move(files)});
    }
    if (idle() && !pending_refresh_.empty()) {
        PathList files(pending_refresh_.begin(), pending_refresh_.end());
        pending_refresh_.clear();
        catalog_start_job(RefreshJob{std::move(files)});
    }
}

// Reloads now, or once after the running job. Any number of calls during one job collapse into a
// single flag and so into one reload.
void Library::catalog_refresh_or_defer() {
    if (idle()) {
        reload_pending_ = false;
        catalog_start_job(LoadJob{});
    } else {
        reload_pending_ = true;
    }
}

void Library::catalog_rescan() {
    if (idle() && !roots_.empty()) catalog_start_job(ScanJob{roots_});
}

void Library::catalog_changed() {
    emit_library(LibraryEvent::Changed);
    notify();
}

std::optional<ScanSnapshot> Library::catalog_scan_progress() const {
    if (!progress_) return std::nullopt;
    return scan_snapshot(*progress_);
}

// Asks the scan to stop but leaves the gate closed: the job still has to end and deliver its
// result before another can start.
void Library::catalog_stop_scan() {
    if (!progress_) return;
    progress_->stop_requested.store(true);
    status_ = "stopping...";
    notify();
}

// Turns the workers' counters into status text, and stops its own timer once no job is running.
void Library::scan_tick() {
    if (!status_) {
        scan_ticker_->stop();
        return;
    }
    if (!progress_) return;
    const auto total = progress_->total.load();
    // A total of 0 means the number of files is not known yet, so the first status text stays.
    // After a stop request the stopping text stays too, instead of being overwritten by the next
    // tick.
    if (total > 0 && !progress_->stop_requested.load()) {
        status_ = fmt::format("scanning {}/{}", progress_->done.load(), total);
        {
            // The workers replace this string while the scan runs, so it is copied under their
            // lock; the counters beside it are atomics and need none.
            std::lock_guard lock(progress_->lock);
            notice_ = progress_->current;
        }
        notify();
    }
}

// ---- periodic reload during a scan -----------------------------------------

void Library::start_periodic_reload(std::chrono::milliseconds interval) {
    reload_interval_ = interval;
    if (!reload_timer_) {
        reload_timer_ = new QTimer(this);
        reload_timer_->setSingleShot(true);
        connect(reload_timer_, &QTimer::timeout, this, [this] { periodic_reload_step(); });
    }
    reload_timer_->start(reload_interval_);
}

// Loads a snapshot of what the scan has stored so far. The timer fires once per start, so each
// path that should go on has to start it again; with the scan over, the chain simply ends.
void Library::periodic_reload_step() {
    if (!progress_) return;
    // The previous interim load is still running; a second one is not stacked on top of it.
    if (reload_running_) {
        reload_timer_->start(reload_interval_);
        return;
    }
    reload_running_ = true;
    run_in_background<base::Result<LoadedLibrary>>(
        "library-reload", [db = db_path_] { return load_library(db); },
        [this](base::Result<LoadedLibrary> loaded) {
            reload_running_ = false;
            // A failed load, or one that finds no rows yet in a new library, keeps the current
            // interval and leaves the shown projection as it is.
            if (!loaded ||
                (loaded->projection.row_count() == 0 && reload_interval_ == kFirstReload)) {
                if (progress_) reload_timer_->start(reload_interval_);
                return;
            }
            // From 1 second to 15, and from 15 to 30, where it stays: a long scan reloads an ever
            // larger library less often.
            reload_interval_ = reload_interval_ == kFirstReload ? kSecondReload : kLaterReload;
            // The scan ended, or its result is on the shelf already: its
            // own result wins, and searches never go back to an older one.
            if (!progress_ || shelf_->ahead_of_install()) return;
            catalog_install_projection(std::move(*loaded));
            emit_library(LibraryEvent::Changed);
            notify();
            reload_timer_->start(reload_interval_);
        });
}

// ---- installing and patching ------------------------------------------------

std::shared_ptr<const Projection> Library::Shelf::take() const {
    std::lock_guard guard(lock);
    return current.lock();
}

// Called on the job's worker. The returned pointer keeps the projection alive until it is
// installed, since the shelf itself does not own it.
std::shared_ptr<Projection> Library::Shelf::put_ahead(Projection next) {
    auto made = std::make_shared<Projection>(std::move(next));
    std::lock_guard guard(lock);
    current = made;
    // Tells periodic_reload_step not to install an older interim load over this one;
    // catalog_install_projection clears the flag.
    ahead = true;
    return made;
}

bool Library::Shelf::ahead_of_install() const {
    std::lock_guard guard(lock);
    return ahead;
}

void Library::catalog_install_projection(LoadedLibrary loaded,
                                         std::shared_ptr<Projection> shelved) {
    // When shelved is given, loaded.projection has already been moved into it, and only the row
    // map and the album order are taken from loaded.
    row_of_ = std::move(loaded.row_of);
    auto next = shelved ? std::move(shelved)
                        : std::make_shared<Projection>(std::move(loaded.projection));
    std::shared_ptr<Projection> last;  // goes after the swap: a reader never finds none between
    {
        // The shelf's pointer, the flag and projection_ change under one lock, so other threads
        // see either the old state or the new one. The old projection is released after the lock,
        // which keeps freeing a large one from holding readers up.
        std::lock_guard guard(shelf_->lock);
        shelf_->current = next;
        shelf_->ahead = false;
        last = std::exchange(projection_, std::move(next));
    }
    order_ = std::make_shared<const std::vector<RowIndex>>(std::move(loaded.album_order));
    ++generation_;
}

// Changes the projection in place, and returns false if that cannot be done, upon which the caller
// reloads the library. The projection object stays the same, so the shelf's weak pointer remains
// valid throughout.
bool Library::catalog_apply_patch(ProjectionPatch patch) {
    if (!projection_) return false;
    // Readers on other threads take no snapshot until the patch is done.
    std::lock_guard shelved(shelf_->lock);
    // projection_ itself counts as one holder. One reader with a snapshot makes the count 2, and
    // patching would change rows under that reader. With the shelf locked, no new snapshot can be
    // taken from it after this check.
    if (projection_.use_count() > 1) {
        base::log_debug(
            kCatalogTarget,
            "catalog: {} other holders of the projection, rebuilding instead of patching",
            projection_.use_count() - 1);
        return false;
    }
    std::shared_ptr<Projection> held = std::move(projection_);
    Projection& p = *held;
    auto placed = library::apply_projection_patch(p, std::move(patch.rows), row_of_,
                                                  patch.play_counts, patch.cue_ranges);
    if (!placed) {
        base::log_warn(kCatalogTarget,
                       "catalog: the projection refused a patch, rebuilding instead");
        // Put back so that the old projection stays on view until the reload has finished.
        projection_ = std::move(held);
        return false;
    }
    auto dropped = library::remove_projection_ids(p, patch.removed_ids, row_of_);
    library::PatchOutcome outcome = std::move(*placed);
    // Rows dropped by either step are joined in one outcome, so that the album order is updated
    // for both at once.
    outcome.removed_rows.insert(outcome.removed_rows.end(), dropped.removed_rows.begin(),
                                dropped.removed_rows.end());
    if (!outcome.added_rows.empty() || !outcome.removed_rows.empty() ||
        outcome.sort_names_changed) {
        // Changed sort names can move rows the patch did not touch, so the order is built anew;
        // otherwise the existing order is adjusted for the added and removed rows.
        std::vector<RowIndex> next = outcome.sort_names_changed
                                         ? library::rows_in_album_order(p)
                                         : library::update_album_order_rows(p, *order_, outcome);
        order_ = std::make_shared<const std::vector<RowIndex>>(std::move(next));
    }
    // row_of_ is brought up to date last, as both library calls above look rows up in it as it
    // stood before the patch.
    for (RowIndex row : outcome.added_rows) row_of_[p.ids.at(row)] = row;
    for (TrackId id : dropped.removed_ids) row_of_.erase(id);
    projection_ = std::move(held);
    return true;
}

// ---- end of a job -----------------------------------------------------------

void Library::finish_library_job(base::Result<JobOutput> result, JobInputs inputs) {
    // The gate opens before anything else, since the reload and the waiting jobs started further
    // down would otherwise be turned away.
    status_.reset();
    progress_.reset();
    bool refused = false;
    if (!result) {
        notice_ = "library: " + result.error().message;
        // A failed sync gives its changes back to the pending lists, where newer ones may join
        // them.
        if (inputs.sync_copies) {
            for (auto& p : inputs.sync_copies->changed) pending_changes_.insert(std::move(p));
            for (auto& r : inputs.sync_copies->renames) pending_renames_.push_back(std::move(r));
        }
    } else if (auto* loaded = std::get_if<LoadedLibrary>(&result->outcome)) {
        // The count comes from the shelved projection when there is one, because the one in loaded
        // has then been moved from.
        show_report(library::visible_row_count(result->shelved ? *result->shelved
                                                                : loaded->projection),
                    result->scan_report,
                    result->is_sync ? std::optional(result->sync_report) : std::nullopt);
        catalog_install_projection(std::move(*loaded), std::move(result->shelved));
    } else {
        // A refused patch means the store has changed but the projection has not; the reload below
        // brings them together again.
        refused = !catalog_apply_patch(std::move(std::get<ProjectionPatch>(result->outcome)));
        show_report(projection_ ? library::visible_row_count(*projection_) : 0,
                    result->scan_report,
                    result->is_sync ? std::optional(result->sync_report) : std::nullopt);
    }
    if (result && result->repaired > 0) catalog_reload_play_counts();
    if (result && inputs.is_scan && result->scan_report && !result->scan_report->stopped_early &&
        inputs.roots_equal)
        Q_EMIT scan_event(ScanEvent::Finished);
    bool ready = false;
    if (store_)
        if (auto has = library::has_embeddings(*store_, active_acoustic_model().id())) ready = *has;
    core::set_embeddings_ready(ready);
    if (result && result->favourites_moved) emit_library(LibraryEvent::PlaylistsChanged);
    emit_library(LibraryEvent::Changed);
    notify();
    // Goes ahead of the waiting jobs, which then find the gate closed and keep their files for the
    // next end.
    if (refused) catalog_start_job(LoadJob{});
    start_waiting_jobs();
    // Changes are flushed only after a success. After a failure they wait for the next batch or
    // job, since flushing at once would repeat a sync that keeps failing without a pause.
    if (result) {
        catalog_flush_changes();
        if (inputs.is_sync && idle()) Q_EMIT scan_event(ScanEvent::Synced);
    }
}

// ---- roots and watching -----------------------------------------------------

void Library::catalog_add_root(std::filesystem::path path) {
    if (!idle()) return;
    const bool inside = std::any_of(roots_.begin(), roots_.end(),
                                    [&](const auto& r) { return core::path_starts_with(path, r); });
    if (!inside) {
        std::erase_if(roots_, [&](const auto& r) { return core::path_starts_with(r, path); });
        roots_.push_back(path);
        persist_library_roots(roots_);
        if (watch_library_) catalog_restart_watch();
    }
    catalog_start_job(ScanJob{{std::move(path)}});
}

void Library::catalog_remove_root(const std::filesystem::path& path) {
    if (!idle() || roots_.empty()) return;
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& r) { return path_equal(r, path); });
    if (it == roots_.end()) return;
    roots_.erase(it);
    persist_library_roots(roots_);
    if (watch_library_) catalog_restart_watch();
    catalog_start_job(RemoveRootJob{path});
}

// The picker may answer long after this call, so the guarded pointer is checked before use; a
// closed dialog gives no folder and changes nothing.
void Library::catalog_pick_root(const FolderPicker& picker) {
    QPointer<Library> self(this);
    picker([self](std::optional<std::filesystem::path> chosen) {
        if (self && chosen) self->catalog_add_root(std::move(*chosen));
    });
}

// Drops the current watcher at once and builds its successor on a worker. Each set-up has its own
// number, and its result is used only if that number is still the current one.
void Library::catalog_restart_watch() {
    watcher_.reset();
    // 0 matches no set-up, as numbers start at 1, so one still under way is discarded when it
    // arrives.
    watch_task_ = 0;
    if (roots_.empty()) return;
    static std::uint64_t next_task = 0;
    const std::uint64_t task = ++next_task;
    watch_task_ = task;
    // The watcher's wake-up holds the mailbox and not this, so a call that comes after the
    // catalogue has gone still has a live object to lock.
    auto box = mailbox_;
    run_in_background<std::shared_ptr<WatchSetup>>(
        "library-watch",
        [db = db_path_, roots = roots_, box] {
            return std::make_shared<WatchSetup>(
                make_folder_watcher(db, roots, library::watch_budget(), [box] { box->wake(); }));
        },
        [this, task](std::shared_ptr<WatchSetup> setup) {
            // A restart or a switch-off meanwhile cancelled this set-up.
            if (watch_task_ != task || !watch_library_) return;
            over_budget_ = setup->over_budget;
            watcher_ = std::move(setup->watcher);
            notify();
            // The new watcher may have queued batches and sent its wake-up before watcher_ was
            // set, when drain_mail could not see them.
            drain_mail();
        });
}

void Library::catalog_set_watch_library(bool on) {
    watch_library_ = on;
    core::update_settings([on](core::Settings& s) { s.watch_library = on; });
    if (on) {
        catalog_restart_watch();
    } else {
        watcher_.reset();
        watch_task_ = 0;
        over_budget_ = false;
        // Changes already gathered are forgotten as well, or the next job's end would still start
        // a sync with watching switched off.
        pending_changes_.clear();
        pending_renames_.clear();
    }
    notify();
}

void Library::catalog_set_library_exclude(std::vector<std::string> patterns) {
    // Jobs already running keep the matcher they were given.
    exclude_ =
        std::make_shared<const library::LibraryExclude>(library::build_library_exclude(patterns));
    // The patterns are moved from here, so the matcher has to be built from them first. No scan is
    // started; the next job picks the new matcher up.
    core::update_settings([&](core::Settings& s) { s.library_exclude = std::move(patterns); });
}

// Notes the program's own writes before starting the refresh, so that the watcher's reports of
// them do not lead to a second pass. An empty list just tells the views to redraw.
void Library::catalog_files_written(const PathList& paths) {
    if (paths.empty()) {
        emit_library(LibraryEvent::Changed);
        notify();
        return;
    }
    const auto now = Clock::now();
    for (const auto& p : paths) write_echoes_[p] = now;
    catalog_start_job(RefreshJob{paths});
}

void Library::catalog_remove_files(const PathList& paths) {
    if (!paths.empty()) catalog_start_job(RemoveFilesJob{paths});
}

void Library::record_rename_echo(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
    rename_echoes_[{from, to}] = Clock::now();
}

void Library::record_write_echo(const std::filesystem::path& path) {
    write_echoes_[path] = Clock::now();
}

void Library::catalog_folder_changes(FolderChanges batch) {
    const auto now = Clock::now();
    // An echo from exactly 5 seconds ago is stale, one from 4.9 seconds ago still counts. A time
    // not before now is kept, without subtracting.
    auto stale = [&](Clock::time_point at) { return at < now && now - at >= kEchoWindow; };
    std::erase_if(write_echoes_, [&](const auto& e) { return stale(e.second); });
    std::erase_if(rename_echoes_, [&](const auto& e) { return stale(e.second); });
    // A matching echo is not used up: one write can be reported several times, and all reports
    // within the window are passed over.
    for (auto& p : batch.changed)
        if (!write_echoes_.contains(p)) pending_changes_.insert(std::move(p));
    for (auto& r : batch.renames)
        if (!rename_echoes_.contains(r)) pending_renames_.push_back(std::move(r));
    catalog_flush_changes();
}

// Turns all gathered changes into one sync job. With a job running it returns before touching the
// lists, because catalog_start_job would drop the sync and its changes with it.
void Library::catalog_flush_changes() {
    if (!idle()) return;
    if (pending_changes_.empty() && pending_renames_.empty()) return;
    PathList changed(pending_changes_.begin(), pending_changes_.end());
    pending_changes_.clear();
    RenameList renames = std::move(pending_renames_);
    pending_renames_.clear();
    catalog_start_job(SyncJob{std::move(changed), std::move(renames), roots_});
}

}  // namespace zyv::services
