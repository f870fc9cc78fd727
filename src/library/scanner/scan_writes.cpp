/*
 * Writes scanned rows into `tracks` and `cue_tracks` and deletes the rows whose files or
 * sub-tracks are gone. Both single-batch and many-batch upserts go through upsert_rows_in, which
 * asks the database what side work is needed, and upsert_in, which writes the rows 32 to a
 * statement or one by one. Albums to clear are gathered in `pairs` on the way and cleared after
 * the last row. Removal has two halves: find_vanished_paths only reads and compares against the
 * sorted walked texts, remove_vanished_paths deletes what that found. The class at the end drops
 * the tag index over an empty library and has it built again.
 */
#include "library/scanner/scan_writes.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "library/store/library_db.h"
#include "library/store/query_helpers.h"
#include "library/store/track_queries.h"

namespace zyv::library {

namespace {

// An unqualified column in the DO UPDATE part is the stored value, and SQLite evaluates them all
// before assigning, so each CASE sees the old rg_source and bpm_source. With rg_source 1 and
// neither a track nor an album gain in the new row, the four stored values and their source stay;
// an album gain alone is enough to replace all four and set the source to 0. `added` has no part
// in the update, so a rescan leaves it.
constexpr std::string_view kUpsert =
    "INSERT INTO tracks (path, sub, title, artist, album_artist, album, genre, year, disc_no, "
    "track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, added, size, mtime, "
    "rg_track_gain, rg_track_peak, rg_album_gain, rg_album_peak, rg_source, bpm, bpm_source, "
    "title_sort, artist_sort, album_artist_sort, album_sort, comment) "
    "VALUES (?1, ?23, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
    "?19, ?20, ?21, ?22, 0, ?24, 0, ?25, ?26, ?27, ?28, ?29) "
    "ON CONFLICT (source, path, sub) DO UPDATE SET "
    "title = excluded.title, artist = excluded.artist, album_artist = excluded.album_artist, "
    "album = excluded.album, genre = excluded.genre, comment = excluded.comment, "
    "title_sort = excluded.title_sort, artist_sort = excluded.artist_sort, "
    "album_artist_sort = excluded.album_artist_sort, album_sort = excluded.album_sort, "
    "year = excluded.year, disc_no = excluded.disc_no, track_no = excluded.track_no, "
    "duration_ms = excluded.duration_ms, codec = excluded.codec, bitrate = excluded.bitrate, "
    "sample_rate = excluded.sample_rate, bit_depth = excluded.bit_depth, "
    "size = excluded.size, mtime = excluded.mtime, "
    "rating = CASE WHEN excluded.rating = 0 THEN rating ELSE excluded.rating END, "
    "rg_track_gain = CASE WHEN rg_source = 1 AND excluded.rg_track_gain IS NULL AND "
    "excluded.rg_album_gain IS NULL THEN rg_track_gain ELSE excluded.rg_track_gain END, "
    "rg_track_peak = CASE WHEN rg_source = 1 AND excluded.rg_track_gain IS NULL AND "
    "excluded.rg_album_gain IS NULL THEN rg_track_peak ELSE excluded.rg_track_peak END, "
    "rg_album_gain = CASE WHEN rg_source = 1 AND excluded.rg_track_gain IS NULL AND "
    "excluded.rg_album_gain IS NULL THEN rg_album_gain ELSE excluded.rg_album_gain END, "
    "rg_album_peak = CASE WHEN rg_source = 1 AND excluded.rg_track_gain IS NULL AND "
    "excluded.rg_album_gain IS NULL THEN rg_album_peak ELSE excluded.rg_album_peak END, "
    "rg_source = CASE WHEN rg_source = 1 AND excluded.rg_track_gain IS NULL AND "
    "excluded.rg_album_gain IS NULL THEN rg_source ELSE 0 END, "
    "bpm = CASE WHEN bpm_source IN (1, 2) AND excluded.bpm IS NULL THEN bpm ELSE excluded.bpm END, "
    "bpm_source = CASE WHEN bpm_source IN (1, 2) AND excluded.bpm IS NULL THEN bpm_source ELSE 0 "
    "END";

constexpr std::string_view kRowExists =
    "SELECT EXISTS (SELECT 1 FROM tracks WHERE source = 'local' AND path = ?1 AND sub = ?2)";
// Asked for after each upsert that needs the id, since SQLite's last insert rowid is not set when
// the upsert turns into an update.
constexpr std::string_view kRowId =
    "SELECT id FROM tracks WHERE source = 'local' AND path = ?1 AND sub = ?2";
constexpr std::string_view kCueUpsert =
    "INSERT INTO cue_tracks (track_id, cue_path, start_ms, end_ms) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (track_id) DO UPDATE SET cue_path = excluded.cue_path, "
    "start_ms = excluded.start_ms, end_ms = excluded.end_ms";
constexpr std::string_view kCueDelete = "DELETE FROM cue_tracks WHERE track_id = ?1";
constexpr std::string_view kCueOrphans =
    "DELETE FROM cue_tracks WHERE track_id NOT IN (SELECT id FROM tracks)";

// Each pair takes two parameters, so a full statement of invalidate_albums binds 512.
constexpr std::size_t kPairsPerStatement = 256;

// The upsert's parameters per row, ?1 to ?29.
constexpr int kUpsertParams = 29;
// Rows of one statement of the many-row upsert.
constexpr std::size_t kRowsPerStatement = 32;

// The upsert with `kRowsPerStatement` rows of values, the parameters of row
// j numbered on from 29 * j. A statement per row sets up its statement
// journal (a 64 KiB block), its program and its trigger frame for every row,
// about a dozen allocations each; 32 rows to a statement make it under two
// and a new row about a fifth cheaper. The rows are still inserted in their
// order and each conflict is resolved as the one-row upsert would.
const std::string& many_rows_upsert() {
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid.
    static const std::string sql = [] {
        const std::string_view one = kUpsert;
        // Skips "VALUES " so that `from` stands on the opening parenthesis. The tuple ends at the
        // first closing one, so no value in it may hold parentheses of its own, such as a function
        // call.
        const std::size_t from = one.find("VALUES (") + 7;
        const std::size_t to = one.find(')', from) + 1;
        const std::string_view tuple = one.substr(from, to - from);
        std::string out(one.substr(0, from));
        for (std::size_t j = 0; j < kRowsPerStatement; ++j) {
            if (j != 0) out += ", ";
            for (std::size_t i = 0; i < tuple.size(); ++i) {
                if (tuple[i] != '?') {
                    out += tuple[i];
                    continue;
                }
                int n = 0;
                // Reads the whole number, leaving i on its last digit for the outer loop to step
                // past.
                while (i + 1 < tuple.size() && tuple[i + 1] >= '0' && tuple[i + 1] <= '9')
                    n = n * 10 + (tuple[++i] - '0');
                // Row j = 1 turns ?1 into ?30 and ?23 into ?52; the last row, j = 31, ends at 29 +
                // 899 = ?928. Literals such as the 0 for rg_source are copied unchanged.
                out += '?' + std::to_string(n + kUpsertParams * static_cast<int>(j));
            }
        }
        // The ON CONFLICT part follows once, after the last tuple, and applies to each row.
        out += one.substr(to);
        return out;
    }();
    return sql;
}

std::int64_t now_seconds() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // A clock set before 1970 gives 0 instead of a negative time.
    return s < 0 ? 0 : s;
}

// Steps the statement once and reads its first column as a flag; no row counts as false. The
// caller has to bind the parameters first.
base::Result<bool> query_flag(sqlite::Statement& st) {
    auto row = st.step();
    if (!row) return base::fail(row.error());
    if (!*row) return false;
    auto v = st.integer(0);
    if (!v) return base::fail(v.error());
    return *v != 0;
}

// Binds the arguments to ?first, ?first + 1, … in order.
template <class... Args>
base::Result<> bind_from(sqlite::Statement& st, int first, const Args&... args) {
    // The fold runs left to right and binds only while `r` holds no error, so the first failure is
    // the one returned and the arguments after it are skipped.
    base::Result<> r;
    int i = first;
    ((r ? (r = st.bind(i++, args), 0) : 0), ...);
    return r;
}

// The row's texts are bound without copies: the row outlives the statement's
// step, and the statement is reset before the next row. `first`: the row's
// ?1 in a many-row statement.
base::Result<> bind_row(sqlite::Statement& st, const ScannedTrack& r, std::int64_t added,
                        int first = 1) {
    using T = sqlite::BorrowedText;
    // The order here is the numbering of kUpsert, not its column order: `added` is the 16th
    // argument and so ?16, `sub` the 23rd and so ?23, although `sub` is the second column. A new
    // field needs the next number there, its place here and a higher kUpsertParams.
    return bind_from(st, first, T{r.path}, T{r.title}, T{r.artist}, T{r.album_artist}, T{r.album},
                     T{r.genre}, r.year, r.disc_no, r.track_no, r.duration_ms, T{r.codec},
                     r.bitrate, r.sample_rate, r.bit_depth, r.rating, added, r.size, r.mtime,
                     r.rg_track_gain, r.rg_track_peak, r.rg_album_gain, r.rg_album_peak, r.sub,
                     r.bpm, T{r.title_sort}, T{r.artist_sort}, T{r.album_artist_sort},
                     T{r.album_sort}, T{r.comment});
}

// Clears the measured gains of the given albums. It sorts `pairs` and drops its duplicates in
// place, so an album that gained twelve new files is bound once.
base::Result<> invalidate_albums(sqlite::Connection& conn,
                                 std::vector<std::pair<std::string, std::string>>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    // 600 pairs go out as 256, 256 and 88. The text depends on the number of pairs, so each
    // statement is built and prepared here rather than taken from the cache.
    for (std::size_t at = 0; at < pairs.size(); at += kPairsPerStatement) {
        const std::size_t n = std::min(kPairsPerStatement, pairs.size() - at);
        // The test for rg_source = 1 leaves alone gains that came with the files, which the upsert
        // stores under source 0.
        std::string sql =
            "UPDATE tracks SET rg_track_gain = NULL, rg_track_peak = NULL, rg_album_gain = NULL, "
            "rg_album_peak = NULL, rg_source = 0 WHERE source = 'local' AND rg_source = 1 AND "
            "(album_artist, album) IN (VALUES ";
        for (std::size_t i = 0; i < n; ++i) sql += i == 0 ? "(?, ?)" : ", (?, ?)";
        sql += ")";
        auto st = conn.prepare(sql);
        if (!st) return base::fail(st.error());
        for (std::size_t i = 0; i < n; ++i) {
            const auto& [artist, album] = pairs[at + i];
            // Parameters count from 1: pair 0 takes 1 and 2, pair 1 takes 3 and 4.
            ZYV_TRY(st->bind(static_cast<int>(2 * i + 1), artist));
            ZYV_TRY(st->bind(static_cast<int>(2 * i + 2), album));
        }
        ZYV_TRY(st->run());
    }
    return {};
}

// The rows to write, held as they are or by reference.
const ScannedTrack& row_at(std::span<const ScannedTrack> rows, std::size_t i) {
    return rows[i];
}
const ScannedTrack& row_at(std::span<const ScannedTrack* const> rows, std::size_t i) {
    return *rows[i];
}

// `Rows` is a span of rows or of pointers to rows; row_at hides the difference. The caller holds
// the transaction and has worked out both flags, which hold for the whole call. Albums with a new
// file are added to `pairs`.
template <class Rows>
base::Result<> upsert_in(sqlite::Connection& conn, Rows rows, bool cue_handling,
                         bool measured_exists, std::int64_t added,
                         std::vector<std::pair<std::string, std::string>>& pairs) {
    auto upsert = conn.cached(kUpsert);
    if (!upsert) return base::fail(upsert.error());
    auto exists = conn.cached(kRowExists);
    if (!exists) return base::fail(exists.error());
    auto row_id = conn.cached(kRowId);
    if (!row_id) return base::fail(row_id.error());
    auto cue_upsert = conn.cached(kCueUpsert);
    if (!cue_upsert) return base::fail(cue_upsert.error());
    auto cue_delete = conn.cached(kCueDelete);
    if (!cue_delete) return base::fail(cue_delete.error());

    // Many rows to a statement where no row needs a step of its own between
    // the upserts: no cue rows to keep beside them, no measured gains whose
    // album a new row would clear (its test looks at the rows before it).
    std::size_t at = 0;
    if (!cue_handling && !measured_exists && rows.size() >= kRowsPerStatement) {
        auto many = conn.cached(many_rows_upsert());
        if (!many) return base::fail(many.error());
        // Takes full groups only: of 70 rows, 64 go out in two statements and the loop below
        // writes the other 6, going on from `at`.
        for (; at + kRowsPerStatement <= rows.size(); at += kRowsPerStatement) {
            (*many)->reset();
            // The error is kept instead of returned at once, so that the statement is reset on
            // failure too and no cached statement is left pointing at the caller's texts.
            base::Result<> ran;
            for (std::size_t j = 0; j < kRowsPerStatement && ran; ++j)
                ran = bind_row(**many, row_at(rows, at + j), added,
                               1 + kUpsertParams * static_cast<int>(j));
            if (ran) ran = (*many)->run();
            (*many)->reset();  // lets go of the rows' borrowed texts
            if (!ran) return base::fail(ran.error());
        }
    }

    for (; at < rows.size(); ++at) {
        const ScannedTrack& r = row_at(rows, at);
        // Looks for a new file that belongs to an album but brings no track gain. The question
        // must come before the upsert, after which the row would exist in any case. Rows with a
        // sub above 0 do not count as a new file here.
        if (measured_exists && r.sub == 0 && !r.album.empty() && !r.rg_track_gain) {
            (*exists)->reset();
            ZYV_TRY((*exists)->bind_all(r.path, r.sub));
            auto known = query_flag(**exists);
            if (!known) return base::fail(known.error());
            // The texts are copied into `pairs`, since they are used only after the loop.
            if (!*known) pairs.emplace_back(r.album_artist, r.album);
        }
        (*upsert)->reset();
        auto ran = bind_row(**upsert, r, added);
        if (ran) ran = (*upsert)->run();
        (*upsert)->reset();  // lets go of the row's borrowed texts
        // Returned only after the reset above, as in the many-row loop.
        if (!ran) return base::fail(ran.error());
        if (!cue_handling) continue;
        (*row_id)->reset();
        ZYV_TRY((*row_id)->bind_all(r.path, r.sub));
        auto found = (*row_id)->step();
        if (!found) return base::fail(found.error());
        // The upsert has just written this row, so finding none is an error and not a case to pass
        // over.
        if (!*found) return base::fail("upserted row not found: " + r.path);
        auto id = (*row_id)->integer(0);
        if (!id) return base::fail(id.error());
        // Brings cue_tracks in line with the row. One that no longer comes from a sheet has its
        // old entry deleted, or it would keep a start and end that do not apply to it; deleting
        // where there is none does no harm.
        if (r.cue) {
            (*cue_upsert)->reset();
            ZYV_TRY(
                (*cue_upsert)->bind_all(*id, r.cue->sheet_path, r.cue->start_ms, r.cue->end_ms));
            ZYV_TRY((*cue_upsert)->run());
        } else {
            (*cue_delete)->reset();
            ZYV_TRY((*cue_delete)->bind_all(*id));
            ZYV_TRY((*cue_delete)->run());
        }
    }
    // Done once after all rows, so an album is cleared once however many files it gained. The rows
    // just inserted carry source 0 and are not touched.
    if (!pairs.empty()) ZYV_TRY(invalidate_albums(conn, pairs));
    return {};
}

// Upserts the rows inside the caller's transaction.
template <class Rows>
base::Result<> upsert_rows_in(sqlite::Connection& conn, Rows rows) {
    // Cue work is needed if a row brings a cue entry or the table already holds one that may have
    // to go. With neither, the lookup of the id and the delete for each row are saved. The table
    // is asked only when no row has settled it.
    bool cue_handling = false;
    for (std::size_t i = 0; i < rows.size() && !cue_handling; ++i)
        cue_handling = row_at(rows, i).cue.has_value();
    if (!cue_handling) {
        auto st = conn.cached("SELECT EXISTS (SELECT 1 FROM cue_tracks)");
        if (!st) return base::fail(st.error());
        auto any = query_flag(**st);
        if (!any) return base::fail(any.error());
        cue_handling = *any;
    }
    // Stays true to the database closely enough for the whole batch, because the upsert never sets
    // rg_source to 1 on a row that did not have it.
    bool measured_exists = false;
    {
        auto st = conn.cached(
            "SELECT EXISTS (SELECT 1 FROM tracks WHERE source = 'local' AND rg_source = ?1)");
        if (!st) return base::fail(st.error());
        ZYV_TRY((*st)->bind_all(1));
        auto flag = query_flag(**st);
        if (!flag) return base::fail(flag.error());
        measured_exists = *flag;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    return upsert_in(conn, rows, cue_handling, measured_exists, now_seconds(), pairs);
}

// The transaction is committed only once all rows and the album clearing have succeeded; an error
// returns before that.
template <class Rows>
base::Result<> upsert_rows(sqlite::Connection& conn, Rows rows) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    ZYV_TRY(upsert_rows_in(conn, rows));
    return tx->commit();
}

}  // namespace

base::Result<> upsert_scanned_tracks(sqlite::Connection& conn, std::span<const ScannedTrack> rows) {
    return upsert_rows(conn, rows);
}

base::Result<> upsert_scanned_tracks(sqlite::Connection& conn,
                                     std::span<const ScannedTrack* const> rows) {
    return upsert_rows(conn, rows);
}

base::Result<> upsert_scanned_batches(
    sqlite::Connection& conn, std::span<const std::span<const ScannedTrack* const>> batches) {
    // A single batch is already all or nothing in its own transaction and needs no savepoint.
    if (batches.size() == 1) return upsert_rows(conn, batches.front());
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    std::size_t written = 0;  // batches released into the transaction
    // Despite its name this is a result: it tests true while nothing has failed.
    base::Result<> failed;
    for (const auto& rows : batches) {
        // The savepoint marks where this batch starts, so that it can be undone without the
        // batches before it. It is released before the next batch opens one of the same name.
        failed = conn.exec("SAVEPOINT scan_batch");
        if (!failed) break;
        failed = upsert_rows_in(conn, rows);
        if (failed) failed = conn.exec("RELEASE scan_batch");
        if (!failed) break;
        ++written;
    }
    // No batch failed, so the commit decides the outcome.
    if (failed) return tx->commit();
    // If the third of five batches fails, the first two are committed and the last two never
    // tried. ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE after
    // it. The results of these steps are dropped so that the caller gets the error that started
    // it.
    if (conn.in_transaction()) {
        // Only the failing batch is undone; the ones before it stay.
        (void)conn.exec("ROLLBACK TO scan_batch");
        (void)conn.exec("RELEASE scan_batch");
        (void)tx->commit();
        return failed;
    }
    // The store ended the whole transaction itself (a full disk, an I/O
    // error): the batches before the failing one are written again, each as
    // it would have been on its own.
    tx->rollback();
    // Each batch now has its own transaction, and the first one that fails again ends the attempt.
    // The caller still gets the first error.
    for (std::size_t i = 0; i < written; ++i)
        if (!upsert_rows(conn, batches[i])) break;
    return failed;
}

TagIndexSetAside::TagIndexSetAside(sqlite::Connection& conn) : conn_(conn) {
    auto any = conn.query_int("SELECT EXISTS (SELECT 1 FROM tracks)");
    // A failed query counts like a library with tracks: the index stays.
    if (!any || *any != 0) return;
    // Set only if the drop succeeded, so restore has nothing to do otherwise.
    aside_ = static_cast<bool>(conn.exec("DROP INDEX IF EXISTS idx_tracks_tags"));
}

// A destructor cannot report an error; a caller who wants it calls restore first.
TagIndexSetAside::~TagIndexSetAside() {
    (void)restore();
}

base::Result<> TagIndexSetAside::restore() {
    if (!aside_) return {};
    // Cleared before the build, so the destructor does nothing after an explicit restore.
    aside_ = false;
    return ensure_tag_index(conn_);
}

base::Result<std::int64_t> remove_vanished_tracks(sqlite::Connection& conn,
                                                  const std::filesystem::path& folder,
                                                  std::span<const std::filesystem::path> walked) {
    // The walked texts once, in their sorted order, for the binary search.
    std::vector<std::string> texts;
    texts.reserve(walked.size());
    for (const auto& p : walked) texts.push_back(path_text(p));
    return remove_vanished_by_text(conn, folder, texts);
}

base::Result<std::vector<std::string>> find_vanished_paths(
    sqlite::Connection& conn, const std::filesystem::path& folder,
    std::span<const std::string_view> walked_texts) {
    // The bounds are half open: `low` belongs to the range, `high` does not.
    const auto [low, high] = folder_prefix_bounds(folder);
    std::vector<std::string> gone;
    // A file with several subs has several rows, and DISTINCT reports its path once.
    auto st = conn.prepare(
        "SELECT DISTINCT path FROM tracks WHERE source = 'local' AND path >= ?1 AND path < ?2");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(low, high));
    // The stored paths come in the index's order, which is the walked
    // texts' order: the text after the last one found is tried first,
    // and the binary search runs only when it is not the one.
    std::size_t next = 0;
    ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        // The view is good only until the next step, so a vanished path is copied into `gone`.
        const std::string_view path = s.text(0);
        if (next < walked_texts.size() && walked_texts[next] == path) {
            ++next;
            return {};
        }
        const auto it =
            std::lower_bound(walked_texts.begin(), walked_texts.end(), path, std::less<>{});
        // With a, c, d walked and a, b, c stored, a matches at once and b does not; the search
        // stops at c, so b is gone and `next` stays on c, which then matches without a search. A
        // stored path out of order only costs a search, as that covers the whole list.
        next = static_cast<std::size_t>(it - walked_texts.begin());
        if (it != walked_texts.end() && *it == path)
            ++next;
        else
            gone.emplace_back(path);
        return {};
    }));
    return gone;
}

base::Result<std::int64_t> remove_vanished_paths(sqlite::Connection& conn,
                                                 std::span<const std::string> gone) {
    // With nothing gone, no write transaction is opened.
    if (gone.empty()) return std::int64_t{0};
    std::int64_t removed = 0;
    {
        auto tx = sqlite::Transaction::begin(conn);
        if (!tx) return base::fail(tx.error());
        auto del = conn.cached("DELETE FROM tracks WHERE source = 'local' AND path = ?1");
        if (!del) return base::fail(del.error());
        for (const auto& path : gone) {
            (*del)->reset();
            ZYV_TRY((*del)->bind_all(path));
            ZYV_TRY((*del)->run());
            // Counts rows, not paths: a file with three subs adds 3.
            removed += conn.changes();
        }
        ZYV_TRY(tx->commit());
    }
    ZYV_TRY(conn.exec(kCueOrphans));
    return removed;
}

base::Result<std::int64_t> remove_vanished_by_text(sqlite::Connection& conn,
                                                   const std::filesystem::path& folder,
                                                   std::span<const std::string> walked_texts) {
    // Views only, so the caller's strings must stay in place during the call.
    const std::vector<std::string_view> texts(walked_texts.begin(), walked_texts.end());
    auto gone = find_vanished_paths(conn, folder, texts);
    if (!gone) return base::fail(gone.error());
    return remove_vanished_paths(conn, *gone);
}

base::Result<std::int64_t> prune_sub_tracks(sqlite::Connection& conn, std::string_view path,
                                            std::span<const std::uint16_t> subs) {
    std::string list;
    // The numbers are written into the SQL itself, for example "0, 1, 4"; being integers, they
    // need no quoting.
    for (auto s : subs) {
        if (!list.empty()) list += ", ";
        list += std::to_string(s);
    }
    // No sub in the 16-bit range equals -1, so an empty list deletes all local rows of the path.
    if (list.empty()) list = "-1";
    auto st = conn.prepare(
        "DELETE FROM tracks WHERE source = 'local' AND path = ?1 AND sub NOT IN (" + list + ")");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(path));
    ZYV_TRY(st->run());
    // Read before the orphan clean-up, whose own DELETE would replace the count.
    const std::int64_t deleted = conn.changes();
    if (deleted > 0) ZYV_TRY(conn.exec(kCueOrphans));
    return deleted;
}

}  // namespace zyv::library
