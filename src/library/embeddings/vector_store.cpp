/*
 * Scores a model's stored vectors against a seed track by cosine similarity, then lowers the
 * scores by tempo distance. track_bpm_and_neighbours takes one stamp and passes it to the scores,
 * stats and corpus calls, which share one cache entry per file and model. Each looks in the cache
 * under the lock, queries the database with the lock released, then locks again to store its
 * result. Scores and corpus select the same rows in the same order, which the tempo step relies
 * on.
 */
#include "library/embeddings/vector_store.h"

#include <cstring>
#include <map>
#include <mutex>

#include "library/embeddings/write_counter.h"
#include "library/store/query_helpers.h"

namespace zyv::library {
namespace {

// The parts fill in separately, each on first use, and hold for one stamp. Results already handed
// out survive the emptying of the entry through their shared pointers.
struct CacheEntry {
    CountStamp stamp;
    std::shared_ptr<const CorpusStats> stats;  // null when the model has no vectors
    // Tells "not computed yet" from "computed, no vectors", as both leave stats null.
    bool stats_known = false;
    std::shared_ptr<const Corpus> corpus;
    std::map<std::int64_t, std::shared_ptr<const std::vector<TrackScore>>> scores;  // by seed
};

std::mutex& cache_lock() {
    static std::mutex m;
    return m;
}
std::map<std::pair<std::string, std::string>, CacheEntry>& caches() {
    static std::map<std::pair<std::string, std::string>, CacheEntry> c;
    return c;
}

// The entry for (key, model), emptied when the stamp moved. Null without a key.
CacheEntry* entry_for(const std::optional<std::string>& key, std::string_view model, const CountStamp& stamp) {
    if (!key) return nullptr;
    CacheEntry& e = caches()[{*key, std::string(model)}];
    // Everything goes at once, so that no part outlives the rows it came from. The caller must
    // hold cache_lock() while it uses the pointer, since another thread may empty the entry.
    if (!(e.stamp == stamp)) e = CacheEntry{stamp, nullptr, false, nullptr, {}};
    return &e;
}

// Empty unless the blob is exactly dim floats long: dim 3 takes 12 bytes, nothing else. memcpy
// copes with blob bytes that are not aligned for float.
std::vector<float> decode(std::span<const std::uint8_t> blob, std::int64_t dim) {
    if (dim <= 0 || blob.size() != static_cast<std::size_t>(dim) * 4) return {};
    std::vector<float> v(static_cast<std::size_t>(dim));
    std::memcpy(v.data(), blob.data(), blob.size());
    return v;
}

double norm(const std::vector<float>& v) {
    double s = 0;
    for (float x : v) s += static_cast<double>(x) * x;
    return std::sqrt(s);
}

// The commonest dimension wins, the smaller on a tie: 300 vectors of 512 and 20 of 256 give {512,
// 300}. `any` separates a model without vectors from a failure.
base::Result<CorpusStats> compute_stats(sqlite::Connection& conn, std::string_view model, bool& any) {
    auto st = conn.prepare("SELECT dim, COUNT(*) FROM embeddings WHERE model = ?1 GROUP BY dim "
                           "ORDER BY COUNT(*) DESC, dim LIMIT 1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, model));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    any = *row;
    if (!any) return CorpusStats{};
    auto dim = st->integer(0);
    auto n = st->integer(1);
    if (!dim) return base::fail(dim.error());
    if (!n) return base::fail(n.error());
    return CorpusStats{*dim, std::min<std::int64_t>(*n, 20000)};
}

}  // namespace

std::optional<std::string> database_key(sqlite::Connection& conn) { return conn.file_name(); }

// NaN means unknown. A NaN input ends there too, as it fails both comparisons; 40 and 300 are
// kept.
float usable_bpm(std::optional<double> bpm) {
    if (!bpm) return NAN;
    const float f = static_cast<float>(*bpm);
    return f >= 40.0f && f <= 300.0f ? f : NAN;
}

base::Result<CountStamp> embedding_count(sqlite::Connection& conn, std::string_view model,
                                         const std::optional<std::string>& key) {
    CountStamp s;
    // SQLite changes this value for commits by other connections but not for this connection's
    // own, so it cannot serve as the stamp alone.
    auto dv = conn.query_int("PRAGMA data_version");
    if (!dv) return base::fail(dv.error());
    s.data_version = *dv;
    auto st = conn.cached("SELECT COUNT(*) FROM embeddings WHERE model = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, model));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    auto n = (*st)->integer(0);
    if (!n) return base::fail(n.error());
    s.vectors = *n;
    s.writes = write_counter(key);
    return s;
}

base::Result<std::optional<std::shared_ptr<const CorpusStats>>> embedding_corpus_stats(
    sqlite::Connection& conn, std::string_view model, const std::optional<std::string>& key, const CountStamp& stamp) {
    using Out = std::optional<std::shared_ptr<const CorpusStats>>;
    {
        std::lock_guard lock(cache_lock());
        if (CacheEntry* e = entry_for(key, model, stamp); e && e->stats_known) {
            return e->stats ? Out(e->stats) : Out();
        }
    }
    bool any = false;
    auto stats = compute_stats(conn, model, any);
    if (!stats) return base::fail(stats.error());
    std::shared_ptr<const CorpusStats> shared = any ? std::make_shared<const CorpusStats>(*stats) : nullptr;
    std::lock_guard lock(cache_lock());
    // Another thread may have stored under a different stamp meanwhile; entry_for then empties the
    // entry and this result starts it anew.
    if (CacheEntry* e = entry_for(key, model, stamp)) {
        e->stats = shared;
        e->stats_known = true;
    }
    return shared ? Out(shared) : Out();
}

base::Result<std::shared_ptr<const Corpus>> embedding_corpus(sqlite::Connection& conn, std::string_view model,
                                                             const CorpusStats& stats,
                                                             const std::optional<std::string>& key,
                                                             const CountStamp& stamp) {
    {
        std::lock_guard lock(cache_lock());
        if (CacheEntry* e = entry_for(key, model, stamp); e && e->corpus) return e->corpus;
    }
    // The left join keeps vectors whose track row is missing, with NaN as tempo. Without them
    // tempo_adjust_scores would meet an id it cannot find and leave all later scores unadjusted.
    auto st = conn.prepare(
        "SELECT e.track_id, t.bpm FROM embeddings e LEFT JOIN tracks t ON t.id = e.track_id "
        "WHERE e.model = ?1 AND e.dim = ?2 ORDER BY e.track_id");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(model, stats.dim));
    auto corpus = std::make_shared<Corpus>();
    ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        auto bpm = s.opt_real(1);
        if (!bpm) return base::fail(bpm.error());
        corpus->ids.push_back(*id);
        corpus->bpm.push_back(usable_bpm(*bpm));
        return {};
    }));
    std::shared_ptr<const Corpus> shared = corpus;
    std::lock_guard lock(cache_lock());
    if (CacheEntry* e = entry_for(key, model, stamp)) e->corpus = shared;
    return shared;
}

base::Result<std::shared_ptr<const std::vector<TrackScore>>> embedding_scores(
    sqlite::Connection& conn, std::int64_t seed, std::string_view model, const std::optional<std::string>& key,
    const CountStamp& stamp) {
    {
        std::lock_guard lock(cache_lock());
        if (CacheEntry* e = entry_for(key, model, stamp)) {
            if (auto it = e->scores.find(seed); it != e->scores.end()) return it->second;
        }
    }
    auto out = std::make_shared<std::vector<TrackScore>>();
    // This call takes the same non-recursive mutex, so the lookup's lock must be released first.
    auto stats = embedding_corpus_stats(conn, model, key, stamp);
    if (!stats) return base::fail(stats.error());
    if (*stats) {
        const std::int64_t dim = (**stats)->dim;
        auto seed_st = conn.prepare("SELECT vec FROM embeddings WHERE track_id = ?1 AND model = ?2 AND dim = ?3");
        if (!seed_st) return base::fail(seed_st.error());
        ZYV_TRY(seed_st->bind_all(seed, model, dim));
        auto row = seed_st->step();
        if (!row) return base::fail(row.error());
        const std::vector<float> s = *row ? decode(seed_st->blob(0), dim) : std::vector<float>{};
        const double sn = norm(s);
        // A missing, malformed or all-zero seed vector has no direction to compare; the result
        // stays empty and is cached as such.
        if (!s.empty() && sn > 0) {
            auto st = conn.prepare("SELECT track_id, vec FROM embeddings WHERE model = ?1 AND dim = ?2 ORDER BY track_id");
            if (!st) return base::fail(st.error());
            ZYV_TRY(st->bind_all(model, dim));
            ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& r) -> base::Result<> {
                auto id = r.integer(0);
                if (!id) return base::fail(id.error());
                const std::vector<float> v = decode(r.blob(1), dim);
                double dot = 0;
                // v is as long as s, both being decoded with dim, or empty. An empty one gives dot
                // 0 and norm 0, so the track keeps its place with score 0.
                for (std::size_t i = 0; i < v.size(); ++i) dot += static_cast<double>(v[i]) * s[i];
                const double vn = norm(v);
                // Seed (3, 4) and candidate (4, 3) give 24 / (5 * 5) = 0.96. The seed's own row is
                // scored too, at about 1.
                out->emplace_back(*id, vn > 0 ? static_cast<float>(dot / (vn * sn)) : 0.0f);
                return {};
            }));
        }
    }
    std::shared_ptr<const std::vector<TrackScore>> shared = out;
    std::lock_guard lock(cache_lock());
    if (CacheEntry* e = entry_for(key, model, stamp)) e->scores[seed] = shared;
    return shared;
}

// Walks both lists forward once, so items must be in corpus order; `at` never goes back.
void tempo_adjust_scores(const Corpus& corpus, std::vector<TrackScore>& items, float seed_tempo) {
    auto usable = [](float t) { return t > 0 && std::isfinite(t); };
    std::size_t at = 0;
    for (TrackScore& item : items) {
        while (at < corpus.ids.size() && corpus.ids[at] != item.first) ++at;
        if (at == corpus.ids.size()) return;  // not found further on: the rest keep their scores
        const float c = corpus.bpm[at];
        float penalty = 0;
        if (usable(seed_tempo) && usable(c)) {
            // Distance in octaves. The first term grows up to one octave; the second is 0 at whole
            // octaves and largest halfway, so half or double tempo stays cheap: 120 against 60 has
            // e = 1 and loses 0.06, 120 against 90 has e = 0.415 and loses about 0.15.
            const double e = std::fabs(std::log2(static_cast<double>(seed_tempo) / c));
            penalty = static_cast<float>(0.06 * std::min(e, 1.0) + 0.3 * std::fabs(e - std::round(e)));
        } else if (usable(seed_tempo) != usable(c)) {
            penalty = 0.12f;
        }
        item.second -= penalty;
    }
}

base::Result<std::vector<TrackScore>> track_bpm_and_neighbours(sqlite::Connection& conn, std::int64_t seed,
                                                               std::string_view model) {
    const auto key = database_key(conn);
    auto stamp = embedding_count(conn, model, key);
    if (!stamp) return base::fail(stamp.error());
    auto scores = embedding_scores(conn, seed, model, key, *stamp);
    if (!scores) return base::fail(scores.error());
    // Copied because the cached vector is shared and must stay unadjusted for the next caller.
    std::vector<TrackScore> items = **scores;
    auto st = conn.cached("SELECT bpm FROM tracks WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, seed));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    // Stays NaN when the seed has no track row; candidates with a known tempo then lose a flat
    // 0.12.
    float seed_tempo = NAN;
    if (*row) {
        auto bpm = (*st)->opt_real(0);
        if (!bpm) return base::fail(bpm.error());
        seed_tempo = usable_bpm(*bpm);
    }
    auto stats = embedding_corpus_stats(conn, model, key, *stamp);
    if (!stats) return base::fail(stats.error());
    if (!*stats) return items;
    auto corpus = embedding_corpus(conn, model, ***stats, key, *stamp);
    if (!corpus) return base::fail(corpus.error());
    tempo_adjust_scores(**corpus, items, seed_tempo);
    return items;
}

}  // namespace zyv::library
