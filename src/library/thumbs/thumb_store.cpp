/*
 * Hands out cover thumbnails from a database and makes those it lacks. A row in thumbs ties a path
 * to the stamps of its file and art source and to a hash of the art; images keeps one thumbnail
 * per hash. thumb_get_or_make answers from a row whose stamps still match, else finds the art and
 * makes the thumbnail, holding the store's lock around database work but not while decoding. The
 * keyed functions take a bare connection and do not lock, so a caller that shares it must.
 */
#include "library/thumbs/thumb_store.h"

#include "library/covers/embedded_cover.h"
#include "library/covers/folder_cover.h"
#include "library/covers/image_sniff.h"
#include "library/store/query_helpers.h"
#include "library/store/track_queries.h"
#include "library/thumbs/thumbnail.h"

namespace zyv::library {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An empty image is the stored mark for art that gave no thumbnail; callers get none for it.
std::optional<Bytes> non_empty(Bytes b) {
    if (b.empty()) return std::nullopt;
    return b;
}

std::optional<Bytes> non_empty_copy(std::span<const std::uint8_t> b) {
    if (b.empty()) return std::nullopt;
    return std::optional<Bytes>(std::in_place, b.begin(), b.end());
}

// The image stored under a key: none when absent, an error on failure.
base::Result<std::optional<Bytes>> stored_image(sqlite::Connection& c, std::uint64_t key) {
    auto st = c.cached("SELECT image FROM images WHERE hash = ?1");
    if (!st) return base::fail(st.error());
    // SQLite integers are signed, so the hash is stored with its bits unchanged as a signed
    // number. Writers and readers must cast alike.
    ZYV_TRY((*st)->bind(1, static_cast<std::int64_t>(key)));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    if (!*row) return std::optional<Bytes>{};
    const auto b = (*st)->blob(0);
    // Copied out, because SQLite's blob memory lasts only until the statement is stepped or reset.
    return std::optional<Bytes>(Bytes(b.begin(), b.end()));
}

base::Result<> insert_image(sqlite::Connection& c, std::uint64_t key, const Bytes& image) {
    // Two threads can make the same thumbnail at once, as decoding is done without the lock; the
    // second insert then changes nothing.
    auto st = c.cached("INSERT OR IGNORE INTO images (hash, image) VALUES (?1, ?2)");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(static_cast<std::int64_t>(key), sqlite::Blob{image}));
    return (*st)->run();
}

// An empty art_path means that the art is embedded in the track, and an art_hash of 0 that none
// was found.
struct ThumbRow {
    std::string path;
    std::int64_t mtime = 0, size = 0;
    std::string art_path;
    std::int64_t art_mtime = 0, art_size = 0;
    std::uint64_t art_hash = 0;
};

base::Result<> write_row(sqlite::Connection& c, const ThumbRow& r) {
    auto st = c.cached(
        "INSERT OR REPLACE INTO thumbs (path, mtime, size, art_path, art_mtime, art_size, art_hash) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(r.path, r.mtime, r.size, r.art_path, r.art_mtime, r.art_size,
                            static_cast<std::int64_t>(r.art_hash)));
    return (*st)->run();
}

// Looks up by path alone, without comparing stamps, as rows written by store_keyed carry zeros
// there. A database error looks the same as a missing row.
std::optional<Bytes> keyed_lookup(const ThumbStore& store, std::string_view key) {
    std::lock_guard guard(store->lock);
    auto st = store->conn.cached(
        "SELECT i.image FROM thumbs t JOIN images i ON i.hash = t.art_hash WHERE t.path = ?1");
    if (!st || !(*st)->bind(1, key)) return std::nullopt;
    auto row = (*st)->step();
    if (!row || !*row) return std::nullopt;
    return non_empty_copy((*st)->blob(0));
}

enum class Cached { Miss, Hit };

// The stored answer for an unchanged file: Hit with the image (maybe none).
std::pair<Cached, std::optional<Bytes>> cached_lookup(const ThumbStore& store, const std::string& text,
                                                      std::int64_t mtime, std::int64_t size) {
    std::lock_guard guard(store->lock);
    auto st = store->conn.cached(
        "SELECT t.art_path, t.art_mtime, t.art_size, i.image FROM thumbs t "
        "LEFT JOIN images i ON i.hash = t.art_hash WHERE t.path = ?1 AND t.mtime = ?2 AND t.size = ?3");
    if (!st || !(*st)->bind_all(text, mtime, size)) return {Cached::Miss, std::nullopt};
    auto row = (*st)->step();
    if (!row || !*row) return {Cached::Miss, std::nullopt};
    const std::string art_path((*st)->text(0));
    auto art_mtime = (*st)->integer(1);
    auto art_size = (*st)->integer(2);
    if (!art_mtime || !art_size) return {Cached::Miss, std::nullopt};
    // Art from outside the track has to be unchanged too: a replaced cover image has another stamp
    // and gives a Miss. Embedded art has no path here, as the track's own stamp covers it.
    if (!art_path.empty() && path_stamp(art_path) != std::make_pair(*art_mtime, *art_size)) {
        return {Cached::Miss, std::nullopt};
    }
    return {Cached::Hit, non_empty_copy((*st)->blob(3))};
}

std::optional<Bytes> store_keyed(sqlite::Connection& conn, std::span<const std::uint8_t> art,
                                 std::string_view key, bool square) {
    // The square flag goes into the hash call along with the art, since the two shapes are
    // different thumbnails of the same source.
    const std::uint64_t hash = thumb_image_key(art, square);
    auto existing = stored_image(conn, hash);
    if (!existing) return std::nullopt;
    Bytes thumb;
    if (*existing) {
        thumb = std::move(**existing);
    } else {
        // Art that cannot be turned into a thumbnail is stored as empty bytes, so the next call
        // with it finds that entry and does not decode again.
        thumb = make_thumbnail(art, square).value_or(Bytes{});
        if (!insert_image(conn, hash, thumb)) return std::nullopt;
    }
    auto st = conn.cached(
        "INSERT OR REPLACE INTO thumbs (path, mtime, size, art_path, art_mtime, art_size, art_hash) "
        "VALUES (?1, 0, 0, '', 0, 0, ?2)");
    if (!st || !(*st)->bind_all(key, static_cast<std::int64_t>(hash)) || !(*st)->run()) return std::nullopt;
    return non_empty(std::move(thumb));
}

}  // namespace

std::optional<Bytes> thumb_get_or_make(const ThumbStore& store, std::string_view path_text_in) {
    if (!store) return std::nullopt;
    const std::filesystem::path path{std::string(path_text_in)};
    std::error_code ec;
    // A key that is no regular file has no stamp to compare, so it gets what is stored under it.
    if (!std::filesystem::is_regular_file(path, ec)) return keyed_lookup(store, path_text_in);

    const std::string text = path_text(path);
    const auto [mtime, size] = path_stamp(path);
    // A Hit may hold no image; that is the final answer, not a reason to search again.
    if (auto [state, image] = cached_lookup(store, text, mtime, size); state == Cached::Hit) return image;

    ThumbRow row{text, mtime, size, {}, 0, 0, 0};
    std::optional<Bytes> art;
    // Embedded art comes first; the folder is searched only when the track has none.
    if (auto embedded = embedded_cover(path, CoverKind::Front)) {
        art = std::move(embedded->bytes);
    } else {
        auto found = folder_cover(path, CoverKind::Front);
        if (std::holds_alternative<FolderCoverUnavailable>(found)) return std::nullopt;  // look again next time
        if (auto* file = std::get_if<CoverFile>(&found)) {
            art = std::move(file->image.bytes);
            row.art_path = path_text(file->file->path);
            row.art_mtime = file->file->mtime;
            row.art_size = file->file->size;
        } else {
            // No art: remembered against the folder's stamp, so a cover added later is found.
            const auto folder = path.parent_path();
            row.art_path = path_text(folder);
            std::tie(row.art_mtime, row.art_size) = path_stamp(folder);
            std::lock_guard guard(store->lock);
            (void)write_row(store->conn, row);
            return std::nullopt;
        }
    }
    const std::uint64_t key = thumb_image_key(*art, false);
    // Art that is not complete still yields a thumbnail for this call, but neither image nor row
    // is written for it, so the next call looks at the file afresh.
    const bool complete = art_is_complete(*art);
    std::optional<std::optional<Bytes>> existing;
    {
        // The lock is held for the lookup and released before decoding, so other threads can use
        // the store meanwhile.
        std::lock_guard guard(store->lock);
        auto r = stored_image(store->conn, key);
        if (!r) return std::nullopt;
        existing = std::move(*r);
    }
    Bytes thumb;
    // Another track with the same art has already stored this image: an album with one cover on
    // twelve tracks is normally decoded once.
    if (*existing) {
        thumb = std::move(**existing);
    } else {
        thumb = make_thumbnail(*art, false).value_or(Bytes{});  // made without the lock
        if (complete) {
            std::lock_guard guard(store->lock);
            if (!insert_image(store->conn, key, thumb)) return std::nullopt;
        }
    }
    if (complete) {
        // The row follows the image it names. If the row fails to be written, what remains is an
        // image without a row, which open_thumbs_db deletes at the next opening.
        row.art_hash = key;
        std::lock_guard guard(store->lock);
        if (!write_row(store->conn, row)) return std::nullopt;
    }
    return non_empty(std::move(thumb));
}

std::optional<Bytes> store_keyed_thumb(sqlite::Connection& conn, std::span<const std::uint8_t> art,
                                       std::string_view key) {
    return store_keyed(conn, art, key, false);
}

std::optional<Bytes> store_keyed_square_thumb(sqlite::Connection& conn, std::span<const std::uint8_t> art,
                                              std::string_view key) {
    return store_keyed(conn, art, key, true);
}

// Deleting rows only frees pages inside the database file, so VACUUM has to follow to rebuild it
// smaller. Errors are ignored and each step is tried regardless of the one before.
void clear_thumbs(const ThumbStore& store) {
    if (!store) return;
    std::lock_guard guard(store->lock);
    (void)store->conn.exec("DELETE FROM thumbs");
    (void)store->conn.exec("DELETE FROM images");
    (void)store->conn.exec("VACUUM;");
    // In WAL mode the compacted copy lands in the -wal file; fold it back and
    // cut that file so the store really shrinks on disk.
    (void)store->conn.exec("PRAGMA wal_checkpoint(TRUNCATE);");
}

}  // namespace zyv::library
