#include "library/embeddings/similarity.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstring>
#include <list>
#include <mutex>
#include <shared_mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/log.h"
#include "library/embeddings/write_counter.h"
#include "library/store/query_helpers.h"

namespace zyv::library {

namespace {

constexpr std::string_view kTarget = "zyv_library::embeddings";
constexpr const char* kSample =
    "SELECT e.track_id, e.vec, t.bpm FROM embeddings e\n"
    "JOIN tracks t ON t.id = e.track_id\n"
    "WHERE e.model = ?1 AND e.dim = ?2 AND (?3 = 1 OR e.track_id % ?3 = 0)";

struct CacheKey {
    std::string path, model;
    CorpusStamp stamp;
    bool operator==(const CacheKey&) const = default;
};

// One entry behind a reader-writer lock, replaced whole on a miss.
template <class Value>
class SingleCache {
public:
    std::optional<Value> find(const CacheKey& key) const {
        std::shared_lock lock(mutex_);
        if (entry_ && entry_->first == key) return entry_->second;
        return std::nullopt;
    }
    void store(CacheKey key, Value value) {
        std::unique_lock lock(mutex_);
        entry_.emplace(std::move(key), std::move(value));
    }

private:
    mutable std::shared_mutex mutex_;
    std::optional<std::pair<CacheKey, Value>> entry_;
};

SingleCache<std::shared_ptr<const CorpusStats>>& stats_cache() {
    static SingleCache<std::shared_ptr<const CorpusStats>> cache;
    return cache;
}
SingleCache<std::shared_ptr<const Corpus>>& corpus_cache() {
    static SingleCache<std::shared_ptr<const Corpus>> cache;
    return cache;
}

// The four newest score lists, newest first.
class ScoreCache {
public:
    SharedScores find(const CacheKey& key, TrackId track) {
        std::lock_guard lock(mutex_);
        for (const auto& e : entries_)
            if (e.track == track && e.key == key) return e.scores;
        return nullptr;
    }
    void store(CacheKey key, TrackId track, SharedScores scores) {
        std::lock_guard lock(mutex_);
        entries_.remove_if([&](const Entry& e) {
            return e.track == track && e.key.path == key.path && e.key.model == key.model;
        });
        entries_.push_front({std::move(key), track, std::move(scores)});
        while (entries_.size() > 4) entries_.pop_back();
    }

private:
    struct Entry {
        CacheKey key;
        TrackId track;
        SharedScores scores;
    };
    std::mutex mutex_;
    std::list<Entry> entries_;
};

ScoreCache& score_cache() {
    static ScoreCache cache;
    return cache;
}

std::optional<CacheKey> key_of(const std::optional<std::string>& path, std::string_view model,
                               const CorpusStamp& stamp) {
    if (!path) return std::nullopt;
    return CacheKey{*path, std::string(model), stamp};
}

bool finite_bits(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return (bits & 0x7f800000u) != 0x7f800000u;
}

bool all_finite(std::span<const float> v) {
    return std::all_of(v.begin(), v.end(), finite_bits);
}

std::int64_t stride_for(const CorpusStamp& stamp, std::int64_t per) {
    const std::int64_t n = std::max<std::int64_t>(stamp.vector_count, 0);
    return std::max<std::int64_t>(1, (n + per - 1) / per);
}

// Quantises into `codes` (z.size() of them) and returns the factor. Written
// so the compiler can vectorise it: the scaled value is clamped, and its
// integer part corrected by the fraction rounds halves away from zero.
// One code: the clamped scaled value rounded half away from zero (its
// integer part corrected by its fraction, exact for |v| <= 127).
inline std::int32_t code_of(float v) {
    v = v == v ? v : 0.0f;
    v = v < -127.0f ? -127.0f : (v > 127.0f ? 127.0f : v);
    const auto whole = static_cast<std::int32_t>(v);
    const float fraction = v - static_cast<float>(whole);
    return whole + std::int32_t(fraction >= 0.5f) - std::int32_t(fraction <= -0.5f);
}

// Quantises into `codes` (z.size() of them) and returns the factor. The
// corpus quantises every stored vector, so eight values go at a time where
// the processor has SSE2; the rest take code_of, which gives the same codes.
float quantize_into(std::span<const float> z, std::int8_t* codes) {
    const std::size_t n = z.size();
    std::size_t k = 0;
    float peak = 0.0f;
#if defined(__SSE2__)
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 lanes = _mm_setzero_ps();
    for (; k + 4 <= n; k += 4)  // maxps keeps its second operand when one is NaN
        lanes = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(z.data() + k), magnitude), lanes);
    alignas(16) float four[4];
    _mm_store_ps(four, lanes);
    peak = std::max(std::max(four[0], four[1]), std::max(four[2], four[3]));
#endif
    for (; k < n; ++k) {
        const float a = std::fabs(z[k]);
        peak = peak < a ? a : peak;  // a NaN never wins
    }
    const float scale = peak > 1e-20f ? 127.0f / peak : 0.0f;

    std::int64_t squares = 0;
    k = 0;
#if defined(__SSE2__)
    const __m128 s = _mm_set1_ps(scale), lo = _mm_set1_ps(-127.0f), hi = _mm_set1_ps(127.0f);
    const __m128 half = _mm_set1_ps(0.5f), minus_half = _mm_set1_ps(-0.5f);
    auto four_codes = [&](const float* p) {
        __m128 v = _mm_mul_ps(_mm_loadu_ps(p), s);
        v = _mm_and_ps(v, _mm_cmpord_ps(v, v));  // NaN to 0
        v = _mm_min_ps(_mm_max_ps(v, lo), hi);
        const __m128i whole = _mm_cvttps_epi32(v);
        const __m128 fraction = _mm_sub_ps(v, _mm_cvtepi32_ps(whole));
        const __m128i up = _mm_castps_si128(_mm_cmpge_ps(fraction, half));
        const __m128i down = _mm_castps_si128(_mm_cmple_ps(fraction, minus_half));
        return _mm_add_epi32(_mm_sub_epi32(whole, up), down);  // a mask is -1
    };
    __m128i sums = _mm_setzero_si128();  // 8 * 127^2 per step: no overflow below 2^14 steps
    std::size_t steps = 0;
    for (; k + 8 <= n; k += 8) {
        const __m128i c16 = _mm_packs_epi32(four_codes(z.data() + k), four_codes(z.data() + k + 4));
        sums = _mm_add_epi32(sums, _mm_madd_epi16(c16, c16));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(codes + k), _mm_packs_epi16(c16, c16));
        if (++steps == 8192) {
            alignas(16) std::int32_t part[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(part), sums);
            squares += std::int64_t(part[0]) + part[1] + part[2] + part[3];
            sums = _mm_setzero_si128();
            steps = 0;
        }
    }
    alignas(16) std::int32_t part[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(part), sums);
    squares += std::int64_t(part[0]) + part[1] + part[2] + part[3];
#endif
    for (; k < n; ++k) {
        const std::int32_t code = code_of(z[k] * scale);
        codes[k] = static_cast<std::int8_t>(code);
        squares += std::int64_t(code) * code;
    }
    return squares > 0 ? static_cast<float>(1.0 / std::sqrt(double(squares))) : 0.0f;
}

// Runs the sampling statement, handing each usable row (its id, vector and tempo cell).
base::Result<> each_sampled_row(
    sqlite::Connection& conn, std::string_view model, std::int64_t dim, std::int64_t stride,
    const std::function<void(TrackId, std::span<const float>, std::optional<double>)>& row) {
    auto st = conn.cached(kSample);
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(model, dim, stride));
    std::vector<float> vector;
    return detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        auto blob = s.strict_blob(1);
        if (!blob) return base::fail(blob.error());
        auto bpm = s.opt_real(2);
        if (!bpm) return base::fail(bpm.error());
        if (blob->size() / 4 != std::size_t(dim)) return {};
        vector.resize(std::size_t(dim));
        if (dim > 0) std::memcpy(vector.data(), blob->data(), std::size_t(dim) * 4);
        if (!all_finite(vector)) return {};
        row(*id, vector, *bpm);
        return {};
    });
}

base::Result<std::shared_ptr<const CorpusStats>> compute_stats(sqlite::Connection& conn,
                                                               std::string_view model,
                                                               const CorpusStamp& stamp) {
    auto common = conn.cached(
        "SELECT dim FROM embeddings WHERE model = ?1\n"
        "GROUP BY dim ORDER BY COUNT(*) DESC LIMIT 1");
    if (!common) return base::fail(common.error());
    ZYV_TRY((*common)->bind(1, model));
    auto found = (*common)->step();
    if (!found) return base::fail(found.error());
    if (!*found) return std::shared_ptr<const CorpusStats>();
    auto dim = (*common)->integer(0);
    if (!dim) return base::fail(dim.error());
    const std::size_t d = std::size_t(std::max<std::int64_t>(*dim, 0));

    std::vector<double> sum(d, 0.0), squares(d, 0.0);
    std::size_t n = 0;
    ZYV_TRY(each_sampled_row(conn, model, *dim, stride_for(stamp, 20000),
                             [&](TrackId, std::span<const float> v, std::optional<double>) {
                                 for (std::size_t k = 0; k < d; ++k) {
                                     sum[k] += v[k];
                                     squares[k] += double(v[k]) * double(v[k]);
                                 }
                                 ++n;
                             }));
    if (n < 2) return std::shared_ptr<const CorpusStats>();
    auto stats = std::make_shared<CorpusStats>();
    stats->dim = d;
    stats->mean.resize(d);
    stats->inv_dev.resize(d);
    for (std::size_t k = 0; k < d; ++k) {
        const double mean = sum[k] / double(n);
        const double var = squares[k] / double(n) - mean * mean;
        const double dev = std::sqrt(std::max(var, 0.0));
        stats->mean[k] = static_cast<float>(mean);
        stats->inv_dev[k] = dev > 1e-9 ? static_cast<float>(1.0 / dev) : 0.0f;
    }
    return std::shared_ptr<const CorpusStats>(std::move(stats));
}

base::Result<std::shared_ptr<const Corpus>> compute_corpus(sqlite::Connection& conn,
                                                           std::string_view model,
                                                           const CorpusStats& stats,
                                                           const CorpusStamp& stamp) {
    const std::int64_t stride = stride_for(stamp, 200000);
    const std::int64_t n = std::max<std::int64_t>(stamp.vector_count, 0);
    const auto rows = std::size_t((n + stride - 1) / stride);
    auto corpus = std::make_shared<Corpus>();
    corpus->dim = stats.dim;
    corpus->track_ids.reserve(rows);
    corpus->factors.reserve(rows);
    corpus->tempos.reserve(rows);
    corpus->codes.reserve(rows * stats.dim);
    std::vector<float> z;
    ZYV_TRY(each_sampled_row(conn, model, std::int64_t(stats.dim), stride,
                             [&](TrackId id, std::span<const float> v, std::optional<double> bpm) {
                                 standardize(stats, v, z);
                                 const std::size_t at = corpus->codes.size();
                                 corpus->codes.resize(at + z.size());
                                 corpus->factors.push_back(
                                     quantize_into(z, corpus->codes.data() + at));
                                 corpus->track_ids.push_back(id);
                                 corpus->tempos.push_back(usable_bpm(bpm));
                             }));
    base::log_debug(kTarget, "embeddings: corpus for {} holds {} vectors, {} MB", model,
                    corpus->track_ids.size(), corpus->codes.size() / 1048576);
    return std::shared_ptr<const Corpus>(std::move(corpus));
}

// A row's dot product with the query over `n` codes, exact in 32 bits.
std::int32_t dot_codes(const std::int8_t* a, const std::int8_t* b, std::size_t n) {
    std::int32_t sum = 0;
    for (std::size_t k = 0; k < n; ++k) sum += std::int32_t(a[k]) * std::int32_t(b[k]);
    return sum;
}

}  // namespace

float usable_bpm(std::optional<double> bpm) {
    if (!bpm) return NAN;
    const float f = static_cast<float>(*bpm);
    return f >= 40.0f && f <= 300.0f ? f : NAN;
}

base::Result<CorpusStamp> corpus_stamp(sqlite::Connection& conn, std::string_view model,
                                       const std::optional<std::string>& path) {
    CorpusStamp stamp;
    auto version = conn.query_int("PRAGMA data_version");
    if (!version) return base::fail(version.error());
    stamp.data_version = *version;
    auto st = conn.cached("SELECT COUNT(*) FROM embeddings WHERE model = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, model));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    auto count = (*st)->integer(0);
    if (!count) return base::fail(count.error());
    stamp.vector_count = *count;
    stamp.write_count = library_write_count(path);
    return stamp;
}

base::Result<std::shared_ptr<const CorpusStats>> corpus_stats(
    sqlite::Connection& conn, std::string_view model, const std::optional<std::string>& path,
    const CorpusStamp& stamp) {
    const auto key = key_of(path, model, stamp);
    if (key)
        if (auto hit = stats_cache().find(*key)) return *hit;
    auto stats = compute_stats(conn, model, stamp);
    if (!stats) return stats;
    if (key) stats_cache().store(*key, *stats);
    return stats;
}

base::Result<std::shared_ptr<const Corpus>> build_corpus(sqlite::Connection& conn,
                                                         std::string_view model,
                                                         const CorpusStats& stats,
                                                         const std::optional<std::string>& path,
                                                         const CorpusStamp& stamp) {
    const auto key = key_of(path, model, stamp);
    if (key)
        if (auto hit = corpus_cache().find(*key)) return *hit;
    auto corpus = compute_corpus(conn, model, stats, stamp);
    if (!corpus) return corpus;
    if (key) corpus_cache().store(*key, *corpus);
    return corpus;
}

void standardize(const CorpusStats& stats, std::span<const float> x, std::vector<float>& out) {
    const std::size_t n = std::min({stats.mean.size(), stats.inv_dev.size(), x.size()});
    out.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const float v = (x[k] - stats.mean[k]) * stats.inv_dev[k];
        out[k] = v < -4.0f ? -4.0f : (v > 4.0f ? 4.0f : v);
    }
}

QuantizedVector quantize(std::span<const float> z) {
    QuantizedVector q;
    q.codes.resize(z.size());
    q.factor = quantize_into(z, q.codes.data());
    return q;
}

std::vector<ScoredTrack> score_corpus(const Corpus& corpus, const QuantizedVector& query,
                                      TrackId query_track) {
    const std::size_t stride = std::max<std::size_t>(corpus.dim, 1);
    const std::size_t rows =
        std::min({corpus.track_ids.size(), corpus.codes.size() / stride, corpus.factors.size()});
    const std::size_t n = std::min(query.codes.size(), stride);
    std::vector<ScoredTrack> out;
    out.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        const TrackId id = corpus.track_ids[r];
        if (id == query_track) continue;
        const std::int32_t dot = dot_codes(corpus.codes.data() + r * stride, query.codes.data(), n);
        out.push_back({id, corpus.factors[r] * (static_cast<float>(dot) * query.factor)});
    }
    return out;
}

void apply_tempo_penalty(const Corpus& corpus, std::vector<ScoredTrack>& items, float query_tempo) {
    auto usable = [](float t) { return std::isfinite(t) && t > 0.0f; };
    const std::size_t rows = std::min(corpus.track_ids.size(), corpus.tempos.size());
    std::size_t at = 0;
    for (ScoredTrack& item : items) {
        while (at < rows && corpus.track_ids[at] != item.track_id) ++at;
        if (at == rows) return;  // no row further on: the rest keep their scores
        const float row_tempo = corpus.tempos[at];
        float penalty = 0.0f;
        if (usable(query_tempo) && usable(row_tempo)) {
            const float e = std::fabs(std::log2(query_tempo / row_tempo));
            penalty = 0.06f * std::min(e, 1.0f) + 0.3f * std::fabs(e - std::round(e));
        } else if (usable(query_tempo) != usable(row_tempo)) {
            penalty = 0.12f;
        }
        item.score -= penalty;
    }
}

base::Result<SharedScores> embedding_scores(sqlite::Connection& conn, TrackId track,
                                            std::string_view model,
                                            const std::optional<std::string>& path,
                                            const CorpusStamp& stamp) {
    const auto key = key_of(path, model, stamp);
    if (key)
        if (auto hit = score_cache().find(*key, track)) return hit;
    auto list = std::make_shared<std::vector<ScoredTrack>>();
    auto stats = corpus_stats(conn, model, path, stamp);
    if (!stats) return base::fail(stats.error());
    if (*stats) {
        auto query = load_embedding(conn, track, model);
        if (!query) return base::fail(query.error());
        if (*query && (*query)->size() == (*stats)->dim && all_finite(**query)) {
            auto corpus = build_corpus(conn, model, **stats, path, stamp);
            if (!corpus) return base::fail(corpus.error());
            std::vector<float> z;
            standardize(**stats, **query, z);
            *list = score_corpus(**corpus, quantize(z), track);
        }
    }
    SharedScores shared = std::move(list);
    if (key) score_cache().store(*key, track, shared);
    return shared;
}

base::Result<std::vector<ScoredTrack>> track_bpm_and_neighbours(sqlite::Connection& conn,
                                                                TrackId track,
                                                                std::string_view model) {
    const auto path = database_path(conn);
    auto stamp = corpus_stamp(conn, model, path);
    if (!stamp) return base::fail(stamp.error());
    auto scores = embedding_scores(conn, track, model, path, *stamp);
    if (!scores) return base::fail(scores.error());
    std::vector<ScoredTrack> items = **scores;
    auto st = conn.cached("SELECT bpm FROM tracks WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, track));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    float tempo = NAN;
    if (*row) {
        auto bpm = (*st)->opt_real(0);
        if (!bpm) return base::fail(bpm.error());
        tempo = usable_bpm(*bpm);
    }
    auto stats = corpus_stats(conn, model, path, *stamp);
    if (!stats) return base::fail(stats.error());
    if (!*stats) return items;
    auto corpus = build_corpus(conn, model, **stats, path, *stamp);
    if (!corpus) return base::fail(corpus.error());
    apply_tempo_penalty(**corpus, items, tempo);
    return items;
}

base::Result<std::vector<ScoredTrack>> similar_tracks(sqlite::Connection& conn, TrackId track,
                                                      std::string_view model, std::size_t limit) {
    auto list = track_bpm_and_neighbours(conn, track, model);
    if (!list) return list;
    // Best first by the total order of the scores, equal scores by ascending id.
    auto better = [](const ScoredTrack& a, const ScoredTrack& b) {
        const auto order = std::strong_order(a.score, b.score);
        if (order != 0) return order > 0;
        return a.track_id < b.track_id;
    };
    const std::size_t keep = std::min(limit, list->size());
    std::partial_sort(list->begin(), list->begin() + std::ptrdiff_t(keep), list->end(), better);
    list->resize(keep);
    return list;
}

}  // namespace zyv::library
