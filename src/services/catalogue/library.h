#pragma once
// The catalogue service: the one object between library.db and every library
// view. It lives on the UI thread, owns the current projection and the store
// connection for quick reads, and runs long work (load, scan, removal,
// refresh, sync) as one background job at a time whose result comes back to
// the UI thread through a channel.

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/channel.h"
#include "library/bookmarks/bookmark_store.h"
#include "library/listed_track.h"
#include "library/listens/history_lists.h"
#include "library/listens/listen_stats.h"
#include "library/listens/top_lists.h"
#include "library/playlists/list_rows.h"
#include "library/playlists/playlist_records.h"
#include "library/scanner/exclude.h"
#include "library/sqlite/connection.h"
#include "library/store/track_queries.h"
#include "library/tag_field.h"
#include "services/catalogue/catalogue_types.h"
#include "services/catalogue/job_body.h"

namespace zyv::services {

class FolderWatcher;

/// Hash of paths by their text, for the pending and echo sets.
struct PathHash {
    std::size_t operator()(const std::filesystem::path& p) const noexcept {
        return std::filesystem::hash_value(p);
    }
};
struct RenameHash {
    std::size_t operator()(
        const std::pair<std::filesystem::path, std::filesystem::path>& r) const noexcept {
        return std::filesystem::hash_value(r.first) * 31 + std::filesystem::hash_value(r.second);
    }
};

struct TrackSummary : library::ListedTrack {
    std::uint16_t track_no = 0;
    friend bool operator==(const TrackSummary&, const TrackSummary&) = default;
};

struct TempoCoverage {
    std::uint64_t tagged = 0, measured = 0, refused = 0, missing = 0;
};
struct ReplayGainCoverage {
    std::uint64_t tagged = 0, measured = 0, missing = 0;
};
struct EmbeddingCoverage {
    std::uint64_t described = 0, playable = 0;
};

/// What the catalogue reads at opening; tests and the application fill it.
struct CatalogueSetup {
    std::filesystem::path data_dir;
    JobOps ops = default_job_ops();
};

class Library : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    /// Opens the store, settles the roots and starts the first job.
    explicit Library(CatalogueSetup setup, QObject* parent = nullptr);
    ~Library() override;

    /// The event that wakes the catalogue for its workers' mail.
    static QEvent::Type mail_event_type();
    bool event(QEvent* e) override;

    // State (read by views).
    const std::string& notice() const { return notice_; }
    /// Writes the notice of the last finished job again in the language now
    /// in force and tells observers, when that notice still shows; other
    /// notices (errors, paths) are not messages and stay. UI thread.
    void follow_language();
    const std::optional<std::string>& status() const { return status_; }
    bool idle() const { return !status_.has_value(); }
    Watching watching() const;
    /// "watching: on", "watching: off" or "watching: over_budget".
    std::string watching_status() const {
        return "watching: " + std::string(watching_text(watching()));
    }
    /// The snapshot views read; only its play-count and rating cells change while shared.
    std::shared_ptr<const Projection> projection() const { return projection_; }
    /// The installed snapshot for readers on other threads; it holds no
    /// snapshot itself, so a patch still finds the projection unshared.
    struct Shelf {
        /// The snapshot installed now (none before the first); waits while
        /// the UI thread patches it in place.
        std::shared_ptr<const Projection> take() const;
        /// Puts a job's whole new snapshot here from the job's thread, ahead
        /// of its install: the UI thread may be busy for a while (making the
        /// window, drawing a frame) and the install is this same snapshot.
        std::shared_ptr<Projection> put_ahead(Projection next);
        /// True from `put_ahead` until the UI thread installs a snapshot.
        bool ahead_of_install() const;
        mutable std::mutex lock;
        std::weak_ptr<const Projection> current;
        bool ahead = false;
    };
    std::shared_ptr<const Shelf> shelf() const { return shelf_; }
    std::shared_ptr<const std::vector<RowIndex>> order() const { return order_; }
    const std::unordered_map<TrackId, RowIndex>& row_of() const { return row_of_; }
    std::uint64_t generation() const { return generation_; }
    bool store_open() const { return store_.has_value(); }
    bool watch_library() const { return watch_library_; }
    const std::filesystem::path& db_path() const { return db_path_; }
    bool reload_pending() const { return reload_pending_; }
    const std::unordered_map<TrackId, std::uint8_t>& pending_ratings() const {
        return pending_ratings_;
    }
    std::size_t pending_change_count() const {
        return pending_changes_.size() + pending_renames_.size();
    }

    // Job gate and status.
    void catalog_start_job(LibraryJob job);
    void catalog_refresh_or_defer();
    void catalog_rescan();
    void catalog_changed();
    std::optional<ScanSnapshot> catalog_scan_progress() const;
    void catalog_stop_scan();
    /// The same stop under the name the library passes use.
    void catalog_stop_pass() { catalog_stop_scan(); }

    // Projection.
    /// `shelved`: the snapshot a job already put on the shelf, made from
    /// `loaded`'s projection; none to make it here.
    void catalog_install_projection(LoadedLibrary loaded,
                                    std::shared_ptr<Projection> shelved = nullptr);
    bool catalog_apply_patch(ProjectionPatch patch);

    // Roots and watching.
    std::vector<std::filesystem::path> catalog_roots() const { return roots_; }
    void catalog_add_root(std::filesystem::path path);
    void catalog_remove_root(const std::filesystem::path& path);
    void catalog_restart_watch();
    /// Asks the platform's folder picker (folders only, one choice) and adds
    /// the chosen folder when it answers; a cancel or a gone catalogue does nothing.
    using FolderPicker =
        std::function<void(std::function<void(std::optional<std::filesystem::path>)>)>;
    void catalog_pick_root(const FolderPicker& picker);
    void catalog_set_watch_library(bool on);
    /// The exclusion patterns of later scans (ones that do not compile are
    /// logged and left out of the matcher, not the setting); no rescan.
    void catalog_set_library_exclude(std::vector<std::string> patterns);
    /// The compiled exclusion patterns the scans walk with (shared, never null).
    std::shared_ptr<const library::LibraryExclude> catalog_library_exclude() const {
        return exclude_;
    }
    void catalog_files_written(const PathList& paths);
    void catalog_remove_files(const PathList& paths);
    void catalog_folder_changes(FolderChanges batch);
    void catalog_flush_changes();

    // Play counts and small reads.
    void catalog_listen_recorded(TrackId track, bool flag);
    void catalog_bump_plays(TrackId track);
    void catalog_reload_play_counts();
    std::unordered_map<TrackId, std::uint8_t> catalog_ratings_of(
        const std::vector<TrackId>& ids) const;
    std::unordered_map<TrackId, std::uint32_t> catalog_play_counts_of(
        const std::vector<TrackId>& ids) const;

    // Track queries and edits.
    std::optional<std::pair<TrackId, TrackSummary>> catalog_read_track(
        const library::TrackLocation& at);
    std::optional<TrackSummary> catalog_track(const library::TrackLocation& at);
    std::optional<TrackId> lookup_entry_facts(const library::TrackLocation& at);
    base::Result<std::vector<library::TrackLocation>> resolve_queue_items(
        const std::vector<TrackId>& ids);
    base::Result<std::vector<library::TrackLocation>> catalog_track_locations(
        const std::vector<TrackId>& ids);
    base::Result<std::vector<std::string>> catalog_track_paths(const std::vector<TrackId>& ids);
    std::vector<TrackId> catalog_filter_ids(const std::vector<TrackId>& ids);
    std::tuple<std::string, std::string, std::string> catalog_sort_names(TrackId id) const;
    bool catalog_is_saved(TrackId id) const;
    void catalog_edit_track(const library::TrackLocation& at,
                            const std::vector<library::FieldEdit>& edits);
    struct SavedFile {
        std::filesystem::path path;
        std::vector<library::FieldEdit> edits;
    };
    void catalog_edit_tracks(const std::vector<SavedFile>& files,
                             const std::vector<std::uint16_t>& subs);
    void catalog_set_rating(TrackId id, std::uint8_t rating);

    // Listening lists.
    std::vector<library::HistoryRow> catalog_top_played(std::int64_t from, std::int64_t to,
                                                        std::int64_t limit);
    std::vector<library::HistoryRow> catalog_never_played(std::uint8_t sort, bool descending,
                                                          std::int64_t limit);

    // Playlists and favourites.
    using ViewSpec = library::SmartDef;
    std::vector<library::PlaylistSummary> catalog_playlists();
    std::vector<library::PlaylistEntry> catalog_playlist_entries(std::int64_t playlist);
    std::optional<ViewSpec> catalog_playlist_definition(std::int64_t playlist);
    std::vector<TrackId> catalog_playlist_track_ids(std::int64_t playlist);
    std::pair<bool, std::int64_t> catalog_create_playlist(std::string_view name);
    std::pair<bool, std::int64_t> catalog_create_smart_playlist(std::string_view name,
                                                                const ViewSpec& spec);
    void catalog_update_smart_playlist(std::int64_t playlist, const ViewSpec& spec);
    std::pair<bool, std::int64_t> catalog_import_playlist(std::string_view name,
                                                          const std::filesystem::path& base,
                                                          const std::vector<std::string>& entries);
    void catalog_rename_playlist(std::int64_t playlist, std::string_view name);
    void catalog_delete_playlist(std::int64_t playlist);
    void catalog_add_to_playlist(std::int64_t playlist, const std::vector<TrackId>& ids);
    void catalog_insert_into_playlist(std::int64_t playlist, const std::vector<TrackId>& ids,
                                      std::optional<std::int64_t> anchor);
    void catalog_move_playlist_entries(std::int64_t playlist,
                                       const std::vector<std::int64_t>& entries,
                                       std::optional<std::int64_t> anchor);
    void catalog_remove_playlist_entries(const std::vector<std::int64_t>& entries);
    bool catalog_is_favourite(TrackId id);
    /// The tracks of the Favourites playlist; empty without one.
    std::vector<TrackId> catalog_favourite_ids();
    /// The track ids of the favourites playlist (the lowest-id playlist
    /// flagged favourite); empty with a closed store, no such playlist or a
    /// failed read.
    std::set<TrackId> catalog_playlist_members();
    /// (artist, title) of the tracks in id order; missing ids and empty texts skipped.
    std::vector<std::pair<std::string, std::string>> catalog_artist_titles(
        const std::vector<TrackId>& ids);
    void catalog_set_favourite(const std::vector<TrackId>& ids, bool on);
    /// Tells the observers that playlists changed behind the catalogue
    /// (another connection moved entries).
    void catalog_playlists_changed() { emit_library(LibraryEvent::PlaylistsChanged); }
    std::vector<RowIndex> catalog_view_rows(const ViewSpec& spec) const;
    std::vector<TrackId> catalog_view_track_ids(const ViewSpec& spec) const;

    // Bookmarks.
    std::vector<library::BookmarkWithTrack> catalog_bookmarks();
    std::vector<library::Bookmark> catalog_bookmarks_of(const library::TrackLocation& at);
    std::optional<library::Bookmark> catalog_bookmark(std::int64_t id);
    std::int64_t catalog_bookmark_count(const std::vector<TrackId>& ids);
    /// Bookmarks per track, for the tracks that have any; one query.
    std::unordered_map<TrackId, std::int64_t> catalog_bookmark_counts();
    std::pair<bool, std::int64_t> catalog_add_bookmark(const library::TrackLocation& at,
                                                       std::uint32_t position_ms,
                                                       std::string_view name,
                                                       std::optional<std::string> colour);
    void catalog_move_bookmark(std::int64_t id, std::uint32_t position_ms);
    void catalog_rename_bookmark(std::int64_t id, std::string_view name);
    void catalog_set_bookmark_color(std::int64_t id, std::optional<std::string> colour);
    void catalog_delete_bookmark(std::int64_t id);
    void catalog_delete_bookmarks_of(const std::vector<TrackId>& ids);

    // Listens.
    std::unordered_map<TrackId, std::int64_t> catalog_last_played();
    std::optional<std::int64_t> catalog_first_listen();
    std::int64_t catalog_listens_since(std::int64_t from);
    std::int64_t catalog_listens_in(std::int64_t from, std::int64_t to);
    std::pair<std::int64_t, std::int64_t> catalog_listen_totals();
    /// The track's listen summary; a track never played has first and last 0
    /// and no recent plays. None only when the store is closed or fails.
    std::optional<library::TrackListenStats> catalog_track_listens(TrackId id, std::int64_t since);
    std::vector<library::TopListRow> catalog_top_names(std::uint8_t kind, std::int64_t from,
                                                       std::int64_t to, std::uint64_t limit);
    /// The program moved these files itself: rewrite their paths and references.
    void catalog_files_moved(const RenameList& moves);

    // Outside references.
    std::optional<TrackId> resolve_entry_text(std::string_view text,
                                              const std::filesystem::path& base);
    std::vector<std::optional<std::pair<std::string, TrackId>>> catalog_match_artist_titles(
        const std::vector<std::pair<std::string, std::string>>& pairs);

    // Coverage and genre folds.
    TempoCoverage catalog_tempo_coverage();
    ReplayGainCoverage catalog_replaygain_coverage();
    EmbeddingCoverage catalog_embedding_coverage(std::string_view model);
    bool catalog_has_vectors(std::string_view model);
    bool catalog_track_has_vector(TrackId id, std::string_view model);
    void catalog_merge_genres(const std::vector<std::string>& names, const std::string& target);
    void catalog_unmerge_genre(const std::string& name);

    // Maintenance.
    void catalog_clear_listens(bool everything);
    void catalog_clear_vectors(std::string model);
    void catalog_clear_tempos();

    /// Records a file the program moved so the watcher's report of it is dropped.
    void record_rename_echo(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Records a file the program is about to rewrite, so the watcher's report of
    /// the write is dropped; the write itself reaches the catalogue later.
    void record_write_echo(const std::filesystem::path& path);

    /// The store connection for the quick reads; none when opening failed.
    library::sqlite::Connection* store() { return store_ ? &*store_ : nullptr; }

Q_SIGNALS:
    void library_event(zyv::services::LibraryEvent event);
    void scan_event(zyv::services::ScanEvent event);
    /// Observers re-read the fields (status, notice, projection).
    void changed();

private:
    struct JobInputs;
    void emit_library(LibraryEvent e);
    void notify() { Q_EMIT changed(); }
    void set_notice(std::string text);
    void show_report(std::uint64_t tracks, const std::optional<ScanReport>& scan,
                     const std::optional<SyncReport>& sync);
    void finish_library_job(base::Result<JobOutput> result, JobInputs inputs);
    /// The gate is free again: what waited for it starts, a reload asked for
    /// meanwhile first, then the files removed and those written meanwhile.
    void start_waiting_jobs();
    void scan_tick();
    void start_periodic_reload(std::chrono::milliseconds interval);
    void periodic_reload_step();
    void rating_writer_step();
    void start_maintenance(
        std::string status,
        std::function<base::Result<std::uint64_t>(library::sqlite::Connection&)> work,
        std::function<void(base::Result<std::uint64_t>)> done);
    std::optional<RowIndex> strict_row(TrackId id) const;
    std::optional<RowIndex> plain_row(TrackId id) const;

    /// Runs `work` on a worker thread and `done` with its result on the UI
    /// thread, unless the catalogue is gone by then.
    template <class T>
    void run_in_background(std::string name, std::function<T()> work, std::function<void(T)> done);
    /// Runs every closure the workers sent.
    void drain_mail();

    std::string notice_;
    // What the last job's notice was written from, to write it again in
    // another language.
    struct ShownReport {
        std::uint64_t tracks = 0;
        std::optional<ScanReport> scan;
        std::optional<SyncReport> sync;
        std::string text;
    };
    std::optional<ShownReport> report_;
    std::optional<std::string> status_;
    std::unique_ptr<FolderWatcher> watcher_;
    std::filesystem::path db_path_;
    std::vector<std::filesystem::path> roots_;
    RenameList pending_renames_;
    std::uint64_t watch_task_ = 0;  // generation of the set-up task; 0: none
    std::optional<library::sqlite::Connection> store_;
    std::shared_ptr<const std::vector<RowIndex>> order_;
    std::unordered_map<TrackId, RowIndex> row_of_;
    std::shared_ptr<const library::LibraryExclude> exclude_;
    std::unordered_map<TrackId, std::uint8_t> pending_ratings_;
    std::unordered_set<std::filesystem::path, PathHash> pending_changes_;
    // Files written or removed while another job held the gate: their refresh
    // follows that job, so an edit made during a scan or a refresh still lands.
    std::unordered_set<std::filesystem::path, PathHash> pending_refresh_;
    std::unordered_set<std::filesystem::path, PathHash> pending_removals_;
    std::unordered_map<std::filesystem::path, Clock::time_point, PathHash> write_echoes_;
    std::unordered_map<std::pair<std::filesystem::path, std::filesystem::path>, Clock::time_point,
                       RenameHash>
        rename_echoes_;
    std::shared_ptr<Projection> projection_;
    std::shared_ptr<Shelf> shelf_ = std::make_shared<Shelf>();
    std::uint64_t generation_ = 0;
    std::shared_ptr<ScanProgress> progress_;
    bool reload_running_ = false;
    bool reload_pending_ = false;
    bool rating_writer_running_ = false;
    bool watch_library_ = false;
    bool over_budget_ = false;
    JobOps ops_;

    // Workers post closures here; the UI thread runs them.
    struct Mailbox;
    std::shared_ptr<Mailbox> mailbox_;
    base::Receiver<std::function<void()>> mail_;
    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> workers_;
    QTimer* scan_ticker_ = nullptr;
    QTimer* reload_timer_ = nullptr;
    std::chrono::milliseconds reload_interval_{0};
};

}  // namespace zyv::services
