/*
 * Reads and writes the vectors kept per track and model in the embeddings table. A vector travels
 * as a blob of little-endian floats, made by encode_vector on the way in and undone by
 * decode_vector on the way out. All inserts pass through store_embedding, which refuses non-finite
 * values, and the batch form wraps it in one transaction. The remaining functions are queries that
 * tell which tracks have a vector and gather the data for analysis or baking. Database errors are
 * returned to the caller as failed results.
 */
#include "library/embeddings/embedding_store.h"

#include <bit>
#include <cstring>

#include "base/log.h"
#include "library/embeddings/write_counter.h"
#include "library/store/query_helpers.h"

namespace zyv::library {

namespace {

constexpr std::string_view kTarget = "zyv_library::embeddings";

// A NaN or an infinity has all exponent bits set. Copying the bits out with memcpy avoids reading
// the float through a pointer of another type.
bool finite_bits(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return (bits & 0x7f800000u) != 0x7f800000u;
}

// Takes the statement by value, so it is held until the answer has been read. The callers pass
// SELECT EXISTS, which yields exactly one row, so only a failed step needs handling.
base::Result<bool> exists(sqlite::CachedStatement st) {
    auto row = st->step();
    if (!row) return base::fail(row.error());
    auto v = st->integer(0);
    if (!v) return base::fail(v.error());
    return *v != 0;
}

base::Result<std::uint64_t> count(sqlite::Statement& st) {
    auto row = st.step();
    if (!row) return base::fail(row.error());
    auto v = st.integer(0);
    if (!v) return base::fail(v.error());
    return static_cast<std::uint64_t>(*v);
}

}  // namespace

std::vector<std::uint8_t> encode_vector(std::span<const float> vector) {
    std::vector<std::uint8_t> blob(vector.size() * 4);
    if constexpr (std::endian::native == std::endian::little) {
        // An empty span may carry a null pointer, which memcpy must not receive even for zero
        // bytes.
        if (!blob.empty()) std::memcpy(blob.data(), vector.data(), blob.size());
        return blob;
    }
    for (std::size_t i = 0; i < vector.size(); ++i) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &vector[i], 4);
        // Writes the low byte first: 1.0f is 0x3f800000 and becomes 00 00 80 3F, the same bytes
        // the little-endian branch copies.
        for (int b = 0; b < 4; ++b) blob[4 * i + b] = std::uint8_t(bits >> (8 * b));
    }
    return blob;
}

std::vector<float> decode_vector(std::span<const std::uint8_t> blob) {
    // The division rounds down, so a blob of 10 bytes gives two floats and its last two bytes are
    // ignored.
    std::vector<float> out(blob.size() / 4);
    if constexpr (std::endian::native == std::endian::little) {
        if (!out.empty()) std::memcpy(out.data(), blob.data(), out.size() * 4);
        return out;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) bits |= std::uint32_t(blob[4 * i + b]) << (8 * b);
        std::memcpy(&out[i], &bits, 4);
    }
    return out;
}

// False means the vector was refused and nothing was written, which is not an error. The whole
// vector is checked before the statement runs, so a row already stored for the track stays as it
// was.
base::Result<bool> store_embedding(sqlite::Connection& conn, TrackId track, std::string_view model,
                                   std::span<const float> vector) {
    for (float v : vector) {
        if (!finite_bits(v)) {
            base::log_warn(kTarget,
                           "embeddings: refusing a vector with a NaN or an infinity for track {}",
                           track);
            return false;
        }
    }
    // A second vector for the same track and model replaces the first. dim and vec change
    // together, so the stored dimension keeps matching the length of the blob.
    auto st = conn.cached(
        "INSERT INTO embeddings (track_id, model, dim, vec) VALUES (?1, ?2, ?3, ?4)\n"
        "ON CONFLICT(track_id, model) DO UPDATE\n"
        "SET dim = excluded.dim, vec = excluded.vec");
    if (!st) return base::fail(st.error());
    // Held in a named local so that the bytes outlive both the binding and run().
    const auto blob = encode_vector(vector);
    ZYV_TRY((*st)->bind_all(track, model, static_cast<std::int64_t>(vector.size()),
                            sqlite::Blob{blob}));
    ZYV_TRY((*st)->run());
    // Reached only after a successful run, so a refused or failed write is not noted.
    note_library_write(conn);
    return true;
}

// An error on one item undoes the whole batch, while a refused vector is merely skipped and not
// counted: three items of which one holds a NaN return 2. If a track appears twice, the later
// vector stays and both writes are counted.
base::Result<std::uint64_t> store_embeddings(
    sqlite::Connection& conn, std::string_view model,
    std::span<const std::pair<TrackId, std::vector<float>>> items) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    std::uint64_t written = 0;
    for (const auto& [track, vector] : items) {
        auto wrote = store_embedding(conn, track, model, vector);
        if (!wrote) return base::fail(wrote.error());  // the transaction rolls back
        written += *wrote ? 1 : 0;
    }
    ZYV_TRY(tx->commit());
    return written;
}

base::Result<std::optional<std::vector<float>>> load_embedding(sqlite::Connection& conn,
                                                               TrackId track,
                                                               std::string_view model) {
    auto st = conn.cached("SELECT vec FROM embeddings WHERE track_id = ?1 AND model = ?2");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(track, model));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    // A missing row gives an empty optional, distinct both from an error and from a stored vector
    // of zero length.
    if (!*row) return std::optional<std::vector<float>>();
    return std::optional<std::vector<float>>(decode_vector((*st)->blob(0)));
}

base::Result<bool> has_embeddings(sqlite::Connection& conn, std::string_view model) {
    auto st = conn.cached("SELECT EXISTS(SELECT 1 FROM embeddings WHERE model = ?1)");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, model));
    return exists(std::move(*st));
}

base::Result<bool> has_embedding(sqlite::Connection& conn, TrackId track, std::string_view model) {
    auto st =
        conn.cached("SELECT EXISTS(SELECT 1 FROM embeddings WHERE track_id = ?1 AND model = ?2)");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(track, model));
    return exists(std::move(*st));
}

base::Result<std::vector<EmbeddingModelStats>> embedding_model_stats(sqlite::Connection& conn) {
    auto st = conn.cached(
        "SELECT model, COUNT(*), COALESCE(MAX(length(vec)), 0) FROM embeddings\n"
        "GROUP BY model ORDER BY model");
    if (!st) return base::fail(st.error());
    std::vector<EmbeddingModelStats> out;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto n = s.integer(1);
        if (!n) return base::fail(n.error());
        auto bytes = s.integer(2);
        if (!bytes) return base::fail(bytes.error());
        // The size comes from the model's longest blob, not from the dim column: 2048 bytes give
        // 512 floats.
        out.push_back({std::string(s.text(0)), *n, *bytes / 4});
        return {};
    }));
    return out;
}

base::Result<std::vector<AnalysisCandidate>> tracks_missing_embedding(sqlite::Connection& conn,
                                                                      std::string_view model) {
    // The model test belongs in the ON clause. In WHERE it would discard the null row that marks a
    // track without a vector, and the list would come out empty. A track described only by another
    // model is still listed.
    auto st = conn.cached(
        "SELECT t.id, t.path, t.duration_ms, t.sub FROM tracks t\n"
        "LEFT JOIN embeddings e ON e.track_id = t.id AND e.model = ?1\n"
        "WHERE e.track_id IS NULL AND t.source = 'local' AND t.duration_ms > 0\n"
        "ORDER BY t.id");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, model));
    std::vector<AnalysisCandidate> out;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        auto duration = s.integer(2);
        if (!duration) return base::fail(duration.error());
        auto sub = s.integer(3);
        if (!sub) return base::fail(sub.error());
        // The path is copied into a string of its own, because SQLite keeps column text only until
        // the next step.
        out.push_back({*id, std::string(s.text(1)), static_cast<std::uint32_t>(*duration),
                       static_cast<std::uint16_t>(*sub)});
        return {};
    }));
    return out;
}

// Returns the described count first, then the playable one. Both queries use the track conditions
// of tracks_missing_embedding, so a change to what counts as playable has to reach all three.
base::Result<std::pair<std::uint64_t, std::uint64_t>> embedding_coverage(sqlite::Connection& conn,
                                                                         std::string_view model) {
    auto playable_st =
        conn.cached("SELECT COUNT(*) FROM tracks WHERE source = 'local' AND duration_ms > 0");
    if (!playable_st) return base::fail(playable_st.error());
    auto playable = count(**playable_st);
    if (!playable) return base::fail(playable.error());
    auto st = conn.cached(
        "SELECT COUNT(*) FROM embeddings e JOIN tracks t ON t.id = e.track_id\n"
        "WHERE e.model = ?1 AND t.source = 'local' AND t.duration_ms > 0");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, model));
    auto described = count(**st);
    if (!described) return base::fail(described.error());
    return std::pair{*described, *playable};
}

base::Result<std::vector<BakeVector>> embeddings_for_bake(sqlite::Connection& conn,
                                                          std::string_view model) {
    // Selects local tracks without the duration test used by the coverage count, so a track of
    // zero length that has a vector is included here.
    auto st = conn.cached(
        "SELECT t.path, t.sub, e.vec FROM embeddings e\n"
        "JOIN tracks t ON t.id = e.track_id\n"
        "WHERE e.model = ?1 AND t.source = 'local'\n"
        "ORDER BY t.path");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, model));
    std::vector<BakeVector> out;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto sub = s.integer(1);
        if (!sub) return base::fail(sub.error());
        out.push_back(
            {std::string(s.text(0)), static_cast<std::uint16_t>(*sub), decode_vector(s.blob(2))});
        return {};
    }));
    return out;
}

}  // namespace zyv::library
