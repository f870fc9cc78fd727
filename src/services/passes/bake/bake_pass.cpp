/*
 * Carries values the library keeps (lyrics, ReplayGain, acoustic vectors) into the audio files in
 * stages. survey_bake gathers facts from the database and the lyrics files, then worker threads
 * check which of them a file already holds. bake_plan_of turns facts into a list of files, and
 * run_bake writes that list in parallel. start_bake_job puts the writing on a background thread
 * and posts its end to the UI thread, where finish_bake_job replaces the running record with a
 * summary and hands the written paths to the catalogue. Record, summary and error share one static
 * without a lock, so they belong to the UI thread.
 */
#include "services/passes/bake/bake_pass.h"

#include <cstring>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "base/thread.h"
#include "i18n/messages.h"
#include "library/lyrics/bake_file.h"
#include "library/lyrics/lyrics_store.h"
#include "library/scanner/acoustic_tag.h"
#include "library/store/library_db.h"
#include "library/store/query_helpers.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/text_trim.h"
#include "services/catalogue/library.h"
#include "services/passes/ui_post.h"

namespace zyv::services::passes {

namespace {

namespace fs = std::filesystem;
using library::BakeSource;

// Takes the error_code overload, so a path that is missing or cannot be read gives false instead
// of an exception.
bool regular_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The sub-track test comes first: sub 3 of a WAV file gets cue, not format. A write from here is
// provisional, since check_fact_in_file may still turn it into present.
BakeFactStatus first_status(const std::string& path, std::int64_t sub) {
    if (sub != 0) return BakeFactStatus::cue;
    return library::is_acoustic_embeddable(path) ? BakeFactStatus::write : BakeFactStatus::format;
}

// Half the processors, held to 1 to 4, and no more threads than items: 12 processors and 100 items
// give 6, cut to 4; 3 items give 3. An explicit `workers` is not held to 4. The outer max keeps
// one thread for an empty list, which finds nothing to take and ends.
std::size_t worker_threads(std::size_t items, std::optional<std::size_t> workers) {
    const std::size_t w =
        workers.value_or(std::clamp<std::size_t>(base::usable_cpu_count() / 2, 1, 4));
    return std::max<std::size_t>(1, std::min(w, items));
}

// Calls `take` with each row's path and sub (the first two columns) until
// the rows end or one fails.
template <class F>
base::Result<> each_track_row(library::sqlite::Statement& st, F&& take) {
    return library::detail::each_row(st, [&](library::sqlite::Statement& row) -> base::Result<> {
        const std::string path(row.text(0));
        auto sub = row.integer(1);
        if (!sub) return base::fail(sub.error());
        return take(path, *sub);
    });
}

// Yields at most one fact per file. MIN(sub) folds a file's rows into one: subs 1 to 12 give 1 and
// so cue, while a file with a row at sub 0 gives 0 and may be written.
base::Result<> collect_lyrics(library::sqlite::Connection& conn, const fs::path& lyrics_dir,
                              std::vector<BakeFact>& out) {
    auto st = conn.prepare(
        "SELECT path, MIN(sub) FROM tracks WHERE source = 'local' GROUP BY path ORDER BY path");
    if (!st) return base::fail(st.error());
    return each_track_row(*st, [&](const std::string& path, std::int64_t sub) -> base::Result<> {
        const library::LyricsKey key{library::LyricsKeyKind::File, path};
        // Only a file of its own counts: lyrics that sit in the tag already are there.
        bool stored = regular_file(lyrics_dir / (library::lyrics_key_hash(key) + ".lrc"));
        for (const auto& candidate : library::lyrics_sidecar_paths(path))
            stored = stored || regular_file(candidate);
        if (!stored) return {};
        // The location is checked after loading, because finding a file above does not settle
        // which copy load_saved_lyrics picks; text taken from the tag would only go back to where
        // it came from.
        auto saved = library::load_saved_lyrics(key, &lyrics_dir);
        if (!saved || saved->location.kind == library::LyricsLocationKind::Tag) return {};
        out.push_back(
            {{path, library::BakeLyrics{saved->raw}, std::nullopt}, first_status(path, sub)});
        return {};
    });
}

// Keeps two cases apart: a NULL column is a success holding an empty optional, a column that
// cannot be read is an error.
base::Result<std::optional<float>> real(const library::sqlite::Statement& st, int column) {
    auto v = st.opt_real(column);
    if (!v) return base::fail(v.error());
    if (!*v) return std::optional<float>();
    return std::optional<float>(static_cast<float>(**v));
}

// One fact per track row rather than per file, so a file cut into sub-tracks can give several. One
// gain is enough: with only rg_track_gain set, the other fields stay empty.
base::Result<> collect_gains(library::sqlite::Connection& conn, std::vector<BakeFact>& out) {
    auto st = conn.prepare(
        "SELECT path, sub, rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak FROM tracks "
        "WHERE source = 'local' AND rg_source = 1 AND (rg_track_gain IS NOT NULL OR "
        "rg_album_gain IS NOT NULL) ORDER BY path, sub");
    if (!st) return base::fail(st.error());
    return each_track_row(*st, [&](const std::string& path, std::int64_t sub) -> base::Result<> {
        library::BakeGains g;
        // The slots stand in the order of the SELECT's columns 2 to 5; changing one order without
        // the other would put a peak into a gain.
        std::optional<float>* slots[] = {&g.track_gain, &g.track_peak, &g.album_gain,
                                         &g.album_peak};
        for (int i = 0; i < 4; ++i) {
            auto v = real(*st, 2 + i);
            if (!v) return base::fail(v.error());
            *slots[i] = *v;
        }
        out.push_back({{path, g, std::nullopt}, first_status(path, sub)});
        return {};
    });
}

base::Result<> collect_vectors(library::sqlite::Connection& conn, const std::string& model,
                               std::vector<BakeFact>& out) {
    auto st = conn.prepare(
        "SELECT t.path, t.sub, e.dim, e.vec FROM embeddings e JOIN tracks t ON t.id = e.track_id "
        "WHERE e.model = ?1 AND t.source = 'local' ORDER BY t.path, t.sub");
    if (!st) return base::fail(st.error());
    if (auto b = st->bind(1, model); !b) return base::fail(b.error());
    return each_track_row(*st, [&](const std::string& path, std::int64_t sub) -> base::Result<> {
        auto dim = st->integer(2);
        if (!dim) return base::fail(dim.error());
        const auto blob = st->blob(3);
        // The blob must hold exactly dim floats: with 4-byte floats, dim 512 needs 2048 bytes. A
        // row that does not fit is left out without failing the collection. Testing dim <= 0 first
        // keeps a negative number from reaching the cast.
        if (*dim <= 0 || blob.size() != static_cast<std::size_t>(*dim) * sizeof(float)) return {};
        std::vector<float> vec(static_cast<std::size_t>(*dim));
        // memcpy asks no alignment of the blob, and the copy outlives the row, whose bytes SQLite
        // may release at the next step.
        std::memcpy(vec.data(), blob.data(), blob.size());
        out.push_back({{path, library::BakeAcoustic{model, std::move(vec)}, std::nullopt},
                       first_status(path, sub)});
        return {};
    });
}

// State of the latest run: `running` is set from start_bake_job until finish_bake_job, `summary`
// once a run has ended, `error` if a file failed. A new start clears the last two.
struct Globals {
    std::shared_ptr<BakeStatus> running;
    std::optional<BakeSummary> summary;
    std::optional<std::string> error;
};

Globals& globals() {
    static Globals g;
    return g;
}

void finish_bake_job(BakeOutcome outcome, const std::shared_ptr<BakeStatus>& status,
                     QPointer<Library> catalogue) {
    Globals& g = globals();
    g.running.reset();
    g.summary = BakeSummary{status->updated, status->skipped, status->failed, status->cancel};
    if (outcome.first_error) {
        base::log_warn(kBakeTarget, "bake: {}", *outcome.first_error);
        g.error = outcome.first_error;
    }
    // The catalogue may have been destroyed during the run; the QPointer is then null. Files
    // written before a stop are handed over too.
    if (catalogue) catalogue->catalog_files_written(outcome.written);
}

}  // namespace

// The first collector to fail ends the collection, and no partial list is returned.
base::Result<std::vector<BakeFact>> collect_bake_facts(library::sqlite::Connection& conn,
                                                       const std::string& model,
                                                       const fs::path& lyrics_dir) {
    std::vector<BakeFact> facts;
    if (auto r = collect_lyrics(conn, lyrics_dir, facts); !r) return base::fail(r.error());
    if (auto r = collect_gains(conn, facts); !r) return base::fail(r.error());
    if (auto r = collect_vectors(conn, model, facts); !r) return base::fail(r.error());
    return facts;
}

// Opens the file only for a fact still at write, and changes nothing but the status. Gains match
// neither branch and stay at write.
void check_fact_in_file(BakeFact& fact) {
    if (fact.status != BakeFactStatus::write) return;
    const auto& value = fact.item.value;
    if (const auto* lyrics = std::get_if<library::BakeLyrics>(&value)) {
        const auto embedded = library::bake_file(fact.item.path);
        if (embedded && library::trim_unicode(*embedded) == library::trim_unicode(lyrics->text))
            fact.status = BakeFactStatus::present;
    } else if (const auto* acoustic = std::get_if<library::BakeAcoustic>(&value)) {
        if (library::read_acoustic_tag(fact.item.path, acoustic->model, acoustic->vector.size()))
            fact.status = BakeFactStatus::present;
    }
}

// A cancel is noticed between facts, not during collection. The full list is still returned, with
// the facts not reached left at write, so the caller has to look at `progress.cancel` itself.
base::Result<std::vector<BakeFact>> survey_bake(const fs::path& library_db,
                                                const std::string& model,
                                                const fs::path& lyrics_dir,
                                                BakeSurveyProgress& progress) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    auto facts = collect_bake_facts(*conn, model, lyrics_dir);
    if (!facts) return base::fail(facts.error());
    // Set before the workers start, so `done` never runs ahead of `total`.
    progress.total = facts->size();
    // Each fact is taken by exactly one worker through the shared index.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (;;) {
            if (progress.cancel) return;
            // Each worker that runs to the end takes one index too many, so `next` may finish
            // above the size: 3 facts and 2 workers leave it at 5.
            const std::size_t i = next.fetch_add(1);
            if (i >= facts->size()) return;
            check_fact_in_file((*facts)[i]);
            ++progress.done;
        }
    };
    {
        // The jthreads join when this block ends. Without the block, `facts` would be moved into
        // the return value while workers still write to it.
        std::vector<std::jthread> pool;
        const std::size_t threads = worker_threads(facts->size(), std::nullopt);
        for (std::size_t i = 0; i < threads; ++i)
            pool.push_back(base::spawn_named("bake-survey-" + std::to_string(i), worker));
    }
    return facts;
}

// Counts facts, not files. `other` takes every status but write: 3 lyrics facts at write, 1 at cue
// and 1 at present give 3 and 2.
BakeCounts count_bake_facts(const std::vector<BakeFact>& facts, BakeSource kind) {
    BakeCounts c;
    for (const auto& f : facts) {
        if (library::bake_source(f.item) != kind) continue;
        if (f.status == BakeFactStatus::write)
            ++c.to_write;
        else
            ++c.other;
    }
    return c;
}

std::vector<library::BakeFile> bake_plan_of(const std::vector<BakeFact>& facts,
                                            const std::vector<BakeSource>& chosen) {
    std::vector<library::BakeItem> items;
    items.reserve(facts.size());
    for (const auto& f : facts) {
        // Items that are not to be written are passed on with a skip reason instead of being
        // dropped, so bake_plan receives one item per fact.
        items.push_back(f.item);
        if (f.status != BakeFactStatus::write) items.back().skip_reason = "not written";
    }
    return library::bake_plan(items, chosen);
}

// Needs a plan that names each file once, since two workers could otherwise rewrite the same file
// at the same time. A failed file does not end the run.
BakeOutcome run_bake(const std::vector<library::BakeFile>& plan, BakeStatus& status,
                     std::optional<std::size_t> workers) {
    i18n::pace_start(status.pace);
    std::atomic<std::size_t> next{0};
    std::mutex written_mutex, error_mutex;
    BakeOutcome outcome;
    auto worker = [&] {
        // Read before an index is taken, so files already begun are finished after a stop.
        while (!status.cancel) {
            const std::size_t i = next.fetch_add(1);
            if (i >= plan.size()) return;
            const library::BakeFile& entry = plan[i];
            status.set_current(entry.path);
            base::Result<> written;
            if (!entry.edits.empty()) written = library::write_tags_atomic(entry.path, entry.edits);
            if (written) {
                // Workers append as they finish, so `written` follows the order of completion, not
                // that of the plan.
                std::lock_guard lock(written_mutex);
                outcome.written.emplace_back(entry.path);
                ++status.updated;
            } else {
                const std::string text = entry.path + ": " + written.error().message;
                base::log_warn(kBakeTarget, "bake: {}", text);
                ++status.failed;
                std::lock_guard lock(error_mutex);
                // Keeps the failure that got the lock first; the others are only logged and
                // counted.
                if (!outcome.first_error) outcome.first_error = text;
            }
            ++status.done;
        }
    };
    {
        std::vector<std::jthread> pool;
        const std::size_t threads = worker_threads(plan.size(), workers);
        for (std::size_t i = 0; i < threads; ++i)
            pool.push_back(base::spawn_named("bake-" + std::to_string(i), worker));
    }
    return outcome;
}

// The counted phrase for the files is made first and placed into the sentence for a stopped or a
// full run; the skipped and failed parts follow even when they are 0.
std::string bake_summary_text(const BakeSummary& s) {
    const std::string files =
        i18n::tr("bake-summary-files", {{"count", static_cast<std::int64_t>(s.updated)}});
    std::string text =
        i18n::tr(s.stopped ? "bake-summary-stopped" : "bake-summary-updated", {{"files", files}});
    text += i18n::tr("bake-summary-skipped", {{"count", static_cast<std::int64_t>(s.skipped)}});
    text += i18n::tr("bake-summary-failed", {{"count", static_cast<std::int64_t>(s.failed)}});
    return text;
}

std::shared_ptr<BakeStatus> running_bake() {
    return globals().running;
}
const std::optional<BakeSummary>& last_bake_summary() {
    return globals().summary;
}
const std::optional<std::string>& last_bake_error() {
    return globals().error;
}
// Only raises the flag: the record stays, and a new start is refused, until the workers have ended
// and finish_bake_job has run.
void cancel_bake_job() {
    if (auto& s = globals().running) s->cancel = true;
}

void start_bake_job(QPointer<Library> catalogue, std::vector<library::BakeFile> plan,
                    std::uint64_t skipped) {
    Globals& g = globals();
    if (g.running || plan.empty()) return;
    auto status = std::make_shared<BakeStatus>();
    // Read here because the plan is moved into the lambda below.
    status->total = plan.size();
    status->skipped = skipped;
    // Set before the thread is spawned, so a second start during the run returns at once.
    g.running = status;
    g.summary.reset();
    g.error.reset();
    ensure_progress_loops();
    open_tasks_window_later();
    stop_on_quit(status);
    // The lambda owns the plan and shares the status. It leaves globals() alone; that change waits
    // for the posted end on the UI thread.
    spawn_pass("bake", status, [plan = std::move(plan), status, catalogue] {
        auto outcome = run_bake(plan, *status);
        post_to_ui([outcome = std::move(outcome), status, catalogue]() mutable {
            finish_bake_job(std::move(outcome), status, catalogue);
        });
    });
}

}  // namespace zyv::services::passes
