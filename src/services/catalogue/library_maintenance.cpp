// The three clearing jobs and the write-back of ratings into audio files.

#include <fmt/format.h>

#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/embeddings/embedding_store.h"
#include "library/listens/listen_tallies.h"
#include "library/scanner/maintenance_statements.h"
#include "library/store/library_db.h"
#include "library/store/measured_values.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library_internal.h"
#include "services/catalogue/neighbours.h"

namespace zyv::services {
namespace {

using library::sqlite::Connection;

// The imported play counts live in the settings rather than the database, so the delete statements
// in clear_listens cannot reach them and they are emptied here.
void forget_imported_play_counts() {
    core::update_settings([](core::Settings& s) { s.accounts.lastfm.imported.clear(); });
}

base::Result<std::uint64_t> clear_vectors_of_model(Connection& conn, const std::string& model) {
    auto n = library::delete_model_embeddings(conn, model);
    if (!n) return base::fail(n.error());
    return static_cast<std::uint64_t>(*n);
}

}  // namespace

// Returns the number of listens deleted. Tracks removed by the second statement are not counted:
// deleting the 3 listens of an unknown track and then its row gives 3, not 4.
base::Result<std::uint64_t> clear_listens(Connection& conn, bool everything) {
    auto deleted = library::delete_listens(conn, !everything);
    if (!deleted) return base::fail(deleted.error());
    const auto n = static_cast<std::uint64_t>(*deleted);
    // Has to follow the delete above, since a track still holding a listen is kept. Only rows of
    // source "unknown" go, and one that a playlist still names stays.
    auto st = conn.prepare(
        "DELETE FROM tracks WHERE source = ?1 AND NOT EXISTS (SELECT 1 FROM listens l WHERE "
        "l.track_id = tracks.id) "
        "AND NOT EXISTS (SELECT 1 FROM playlist_tracks e WHERE e.track_id = tracks.id)");
    if (!st) return base::fail(st.error());
    if (auto b = st->bind(1, "unknown"); !b) return base::fail(b.error());
    if (auto r = st->run(); !r) return base::fail(r.error());
    return n;
}

// Shared frame of the clearing jobs: work runs on a worker thread, then done gets its result on
// the UI thread through the mailbox.
void Library::start_maintenance(std::string status,
                                std::function<base::Result<std::uint64_t>(Connection&)> work,
                                std::function<void(base::Result<std::uint64_t>)> done) {
    // A request made while the catalogue is busy is dropped, not queued, and its done never runs.
    if (!idle()) return;
    status_ = std::move(status);
    run_in_background<base::Result<std::uint64_t>>(
        "library-clear",
        [db = db_path_, work = std::move(work)]() -> base::Result<std::uint64_t> {
            // The worker opens its own connection and leaves store_ to the UI thread. If opening
            // fails, done still runs with the error, so the status is cleared.
            auto conn = library::open_library_connection(db);
            if (!conn) return base::fail(conn.error());
            return work(*conn);
        },
        std::move(done));
    notify();
}

void Library::catalog_clear_listens(bool everything) {
    start_maintenance(
        "clearing listens...", [everything](Connection& c) { return clear_listens(c, everything); },
        [this](base::Result<std::uint64_t> r) {
            forget_imported_play_counts();
            // Cleared before start_waiting_jobs, so a status set by a job started there is not
            // wiped.
            status_.reset();
            start_waiting_jobs();
            notice_ = r ? fmt::format("cleared {} listens", *r) : "library: " + r.error().message;
            // The plays cells still hold the old counts; the reload writes 0 for tracks left
            // without listens.
            catalog_reload_play_counts();
            emit_library(LibraryEvent::Changed);
            notify();
        });
}

void Library::catalog_clear_vectors(std::string model) {
    start_maintenance(
        "clearing vectors...", [model](Connection& c) { return clear_vectors_of_model(c, model); },
        [this](base::Result<std::uint64_t> r) {
            status_.reset();
            start_waiting_jobs();
            notice_ = r ? fmt::format("cleared {} vectors", *r) : "library: " + r.error().message;
            // Stays false without a store, on a failed read and when no vectors are left. The
            // question is about the active model, not the cleared one: clearing another model's
            // vectors leaves the flag true if the active one has some.
            bool ready = false;
            if (store_)
                if (auto has = library::has_embeddings(*store_, active_acoustic_model().id()))
                    ready = *has;
            core::set_embeddings_ready(ready);
            emit_library(LibraryEvent::Changed);
            notify();
        });
}

void Library::catalog_clear_tempos() {
    start_maintenance(
        "clearing tempos...",
        [](Connection& c) -> base::Result<std::uint64_t> {
            auto n = library::clear_measured_tempos(c);
            if (!n) return base::fail(n.error());
            return static_cast<std::uint64_t>(*n);
        },
        [this](base::Result<std::uint64_t> r) {
            status_.reset();
            notice_ =
                r ? fmt::format("forgot {} measured tempos", *r) : "library: " + r.error().message;
            catalog_refresh_or_defer();
            emit_library(LibraryEvent::Changed);
            notify();
        });
}

// Writes one pending rating per step, and the finished write starts the next step, so two rating
// writes never overlap. An empty map ends the chain and lets catalog_set_rating start a new one.
void Library::rating_writer_step() {
    if (pending_ratings_.empty()) {
        rating_writer_running_ = false;
        return;
    }
    auto entry = pending_ratings_.begin();
    const TrackId id = entry->first;
    const std::uint8_t rating = entry->second;
    // Removed before the write starts, so a new rating for the same track is a fresh entry: with 3
    // being written and 5 set meanwhile, the next steps still find 5.
    pending_ratings_.erase(entry);
    auto located = resolve_queue_items({id});
    // A failed lookup, a vanished track or a placeholder has no file to write, so its rating is
    // skipped and the next entry is tried.
    if (!located || located->empty()) {
        rating_writer_step();
        return;
    }
    const auto at = located->front();
    const std::filesystem::path path(at.path);
    // Stamped before the worker starts, so the entry is there by the time the file changes.
    write_echoes_[path] = Clock::now();
    run_in_background<base::Result<>>(
        "rating-write",
        [write = ops_.write_rating, path, sub = at.sub, rating] {
            if (!write) return base::Result<>{};
            return write(path, sub, rating);
        },
        [this, path](base::Result<> r) {
            // A failure leaves a notice and the chain goes on. The rating is not queued again, but
            // the store keeps it, as catalog_set_rating saved it first.
            if (!r) {
                notice_ = fmt::format("rating: {}: {}", path.string(), r.error().message);
                notify();
            }
            rating_writer_step();
        });
}

}  // namespace zyv::services
