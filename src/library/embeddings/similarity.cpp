#include "library/embeddings/similarity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstring>
#include <list>
#include <mutex>
#include <shared_mutex>

#include "base/log.h"
#include "library/embeddings/code_kernels.h"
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

// What a connection saw when it last counted a model's vectors. Outside a
// transaction the count can only have moved if another connection committed
// (data version), this one changed any row (total changes, which rollbacks
// never lower), the schema changed, or this process wrote vectors or tempos.
struct CountMarks {
    std::uint64_t connection = 0;
    std::int64_t data_version = 0, schema_version = 0, changes = 0;
    std::uint64_t write_count = 0;
    bool operator==(const CountMarks&) const = default;
};

// The last counts of a few connections, newest first.
class CountMemo {
public:
    std::optional<std::int64_t> find(const CountMarks& marks, std::string_view model) {
        std::lock_guard lock(mutex_);
        for (const auto& e : entries_)
            if (e.marks == marks && e.model == model) return e.count;
        return std::nullopt;
    }
    void store(const CountMarks& marks, std::string_view model, std::int64_t count) {
        std::lock_guard lock(mutex_);
        entries_.remove_if([&](const Entry& e) {
            return e.marks.connection == marks.connection && e.model == model;
        });
        entries_.push_front({marks, std::string(model), count});
        while (entries_.size() > 8) entries_.pop_back();
    }

private:
    struct Entry {
        CountMarks marks;
        std::string model;
        std::int64_t count;
    };
    std::mutex mutex_;
    std::list<Entry> entries_;
};

CountMemo& count_memo() {
    static CountMemo memo;
    return memo;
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

float factor_of(std::int64_t squares) {
    return squares > 0 ? static_cast<float>(1.0 / std::sqrt(double(squares))) : 0.0f;
}

// Quantises into `codes` (z.size() of them) given the largest |z_k|, and
// returns the factor.
float quantize_into(std::span<const float> z, float peak, std::int8_t* codes) {
    const float scale = peak > 1e-20f ? 127.0f / peak : 0.0f;
    return factor_of(kernels::code_values(z, scale, codes));
}

// Runs the sampling statement and hands each row whose blob holds exactly
// `dim` floats to `row` (its id, the blob's bytes in place, its tempo
// cell); `row` tests finiteness itself. The bytes last until the next step.
template <class Row>
base::Result<> each_sampled_row(sqlite::Connection& conn, std::string_view model, std::int64_t dim,
                                std::int64_t stride, Row&& row) {
    auto st = conn.cached(kSample);
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind_all(model, dim, stride));
    sqlite::Statement& s = **st;
    for (;;) {
        auto more = s.step();
        if (!more) return base::fail(more.error());
        if (!*more) return {};
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        auto blob = s.strict_blob(1);
        if (!blob) return base::fail(blob.error());
        auto bpm = s.opt_real(2);
        if (!bpm) return base::fail(bpm.error());
        if (blob->size() / 4 != std::size_t(dim)) continue;
        row(*id, blob->data(), *bpm);
    }
}

// While statistics or a corpus are read, the connection reads the file
// through a memory map: each row of a vector table fills most of a page,
// so a scan otherwise copies the whole file into the page cache one page
// at a time only to read each blob once. The connection's own setting comes
// back afterwards. Inside a caller's transaction nothing is changed.
class ScanMapping {
public:
    explicit ScanMapping(sqlite::Connection& conn) : conn_(conn) {
        if (conn.in_transaction()) return;
        auto size = conn.query_int("PRAGMA mmap_size");
        if (!size || *size > 0) return;  // already mapped, or unknown: leave it
        if (conn.exec("PRAGMA mmap_size=" + std::to_string(kScanMap))) restore_ = *size;
    }
    ~ScanMapping() {
        if (restore_) (void)conn_.exec("PRAGMA mmap_size=" + std::to_string(*restore_));
    }
    ScanMapping(const ScanMapping&) = delete;
    ScanMapping& operator=(const ScanMapping&) = delete;

private:
    static constexpr std::int64_t kScanMap = std::int64_t(1) << 40;  // SQLite caps it
    sqlite::Connection& conn_;
    std::optional<std::int64_t> restore_;
};

base::Result<std::shared_ptr<const CorpusStats>> compute_stats(sqlite::Connection& conn,
                                                               std::string_view model,
                                                               const CorpusStamp& stamp) {
    ScanMapping mapping(conn);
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
    const auto level = kernels::best_level();
    ZYV_TRY(each_sampled_row(conn, model, *dim, stride_for(stamp, 20000),
                             [&](TrackId, const std::uint8_t* bytes, std::optional<double>) {
                                 if (!kernels::finite_bytes(bytes, d, level)) return;
                                 kernels::accumulate(bytes, d, sum.data(), squares.data(), level);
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
    ScanMapping mapping(conn);
    const std::int64_t stride = stride_for(stamp, 200000);
    const std::int64_t n = std::max<std::int64_t>(stamp.vector_count, 0);
    const auto rows = std::size_t((n + stride - 1) / stride);
    auto corpus = std::make_shared<Corpus>();
    corpus->dim = stats.dim;
    corpus->track_ids.reserve(rows);
    corpus->factors.reserve(rows);
    corpus->tempos.reserve(rows);
    corpus->codes.reserve(rows * stats.dim);
    const std::size_t d = stats.dim;
    // Statistics of another length than their own dim standardise over the
    // dimensions all of them have, as standardize() does.
    const std::size_t n_std = std::min({stats.mean.size(), stats.inv_dev.size(), d});
    const auto level = kernels::best_level();
    std::vector<float> z(n_std);
    ZYV_TRY(each_sampled_row(
        conn, model, std::int64_t(d), stride,
        [&](TrackId id, const std::uint8_t* bytes, std::optional<double> bpm) {
            float peak = 0.0f;
            if (n_std == d) {
                if (!kernels::standardize_bytes(bytes, stats.mean.data(), stats.inv_dev.data(), d,
                                                z.data(), peak, level))
                    return;
            } else {
                if (!kernels::finite_bytes(bytes, d, level)) return;
                (void)kernels::standardize_bytes(bytes, stats.mean.data(), stats.inv_dev.data(),
                                                 n_std, z.data(), peak, level);
            }
            const std::size_t at = corpus->codes.size();
            corpus->codes.resize(at + n_std);
            corpus->factors.push_back(quantize_into(z, peak, corpus->codes.data() + at));
            corpus->track_ids.push_back(id);
            corpus->tempos.push_back(usable_bpm(bpm));
        }));
    base::log_debug(kTarget, "embeddings: corpus for {} holds {} vectors, {} MB", model,
                    corpus->track_ids.size(), corpus->codes.size() / 1048576);
    return std::shared_ptr<const Corpus>(std::move(corpus));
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
    // Counting walks the model's whole index, which costs more than the
    // scoring it guards; it is skipped when the connection shows that no
    // row can have changed since it last counted.
    std::optional<CountMarks> marks;
    if (!conn.in_transaction()) {
        auto schema = conn.query_int("PRAGMA schema_version");
        if (!schema) return base::fail(schema.error());
        marks = CountMarks{conn.serial(), *version, *schema, conn.total_changes(),
                           library_write_count(path)};
    }
    std::optional<std::int64_t> known;
    if (marks) known = count_memo().find(*marks, model);
    if (known) {
        stamp.vector_count = *known;
    } else {
        auto st = conn.cached("SELECT COUNT(*) FROM embeddings WHERE model = ?1");
        if (!st) return base::fail(st.error());
        ZYV_TRY((*st)->bind(1, model));
        auto row = (*st)->step();
        if (!row) return base::fail(row.error());
        auto count = (*st)->integer(0);
        if (!count) return base::fail(count.error());
        stamp.vector_count = *count;
        if (marks) count_memo().store(*marks, model, *count);
    }
    stamp.write_count = library_write_count(path);
    return stamp;
}

base::Result<std::shared_ptr<const CorpusStats>> corpus_stats(
    sqlite::Connection& conn, std::string_view model, const std::optional<std::string>& path,
    const CorpusStamp& stamp) {
    const auto key = key_of(path, model, stamp);
    if (key)
        if (auto hit = stats_cache().find(*key)) return *hit;
    // Mapping the file and dropping the mapping again cost about as much as
    // a scan, so the corpus, which every request with a usable query goes on
    // to build, is read under the same mapping and cached with the same key.
    // Its failure is left to the build_corpus call that needs it.
    ScanMapping mapping(conn);
    auto stats = compute_stats(conn, model, stamp);
    if (!stats) return stats;
    if (key) {
        stats_cache().store(*key, *stats);
        if (*stats && !corpus_cache().find(*key))
            if (auto corpus = compute_corpus(conn, model, **stats, stamp))
                corpus_cache().store(*key, *corpus);
    }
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
    q.factor = quantize_into(z, kernels::peak_of(z), q.codes.data());
    return q;
}

std::vector<ScoredTrack> score_corpus(const Corpus& corpus, const QuantizedVector& query,
                                      TrackId query_track) {
    const std::size_t stride = std::max<std::size_t>(corpus.dim, 1);
    const std::size_t rows =
        std::min({corpus.track_ids.size(), corpus.codes.size() / stride, corpus.factors.size()});
    const std::span<const std::int8_t> q(query.codes.data(), std::min(query.codes.size(), stride));
    std::vector<ScoredTrack> out;
    out.reserve(rows);
    // Rows go through the dot products a block at a time, so the products
    // stay in cache while they are turned into scores.
    constexpr std::size_t kBlock = 512;
    std::array<std::int32_t, kBlock> dots;
    const auto level = kernels::best_level();
    for (std::size_t first = 0; first < rows; first += kBlock) {
        const std::size_t count = std::min(kBlock, rows - first);
        kernels::dot_rows(corpus.codes.data() + first * stride, stride, count, q, dots.data(),
                          level);
        for (std::size_t i = 0; i < count; ++i) {
            const TrackId id = corpus.track_ids[first + i];
            if (id == query_track) continue;
            out.push_back(
                {id, corpus.factors[first + i] * (static_cast<float>(dots[i]) * query.factor)});
        }
    }
    return out;
}

namespace {

bool usable_tempo(float t) {
    return std::isfinite(t) && t > 0.0f;
}

float tempo_penalty(float query_tempo, float row_tempo) {
    if (usable_tempo(query_tempo) && usable_tempo(row_tempo)) {
        const float e = std::fabs(std::log2(query_tempo / row_tempo));
        return 0.06f * std::min(e, 1.0f) + 0.3f * std::fabs(e - std::round(e));
    }
    if (usable_tempo(query_tempo) != usable_tempo(row_tempo)) return 0.12f;
    return 0.0f;
}

}  // namespace

void apply_tempo_penalty(const Corpus& corpus, std::vector<ScoredTrack>& items, float query_tempo) {
    const std::size_t rows = std::min(corpus.track_ids.size(), corpus.tempos.size());
    std::size_t at = 0;
    for (ScoredTrack& item : items) {
        while (at < rows && corpus.track_ids[at] != item.track_id) ++at;
        if (at == rows) return;  // no row further on: the rest keep their scores
        item.score -= tempo_penalty(query_tempo, corpus.tempos[at]);
    }
}

base::Result<SharedScores> embedding_scores(sqlite::Connection& conn, TrackId track,
                                            std::string_view model,
                                            const std::optional<std::string>& path,
                                            const CorpusStamp& stamp) {
    const auto key = key_of(path, model, stamp);
    if (key)
        if (auto hit = score_cache().find(*key, track)) return hit;
    // When statistics or corpus are to be read, one mapping serves both scans.
    std::optional<ScanMapping> mapping;
    if (!key || !stats_cache().find(*key) || !corpus_cache().find(*key)) mapping.emplace(conn);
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

namespace {

// What the neighbours of a track are made from: its plain scores and, when
// the model has statistics, the corpus and the track's tempo for the penalty.
struct Neighbourhood {
    SharedScores scores;
    std::shared_ptr<const Corpus> corpus;
    float tempo = NAN;
};

base::Result<Neighbourhood> neighbourhood(sqlite::Connection& conn, TrackId track,
                                          std::string_view model) {
    const auto path = database_path(conn);
    auto stamp = corpus_stamp(conn, model, path);
    if (!stamp) return base::fail(stamp.error());
    Neighbourhood out;
    auto scores = embedding_scores(conn, track, model, path, *stamp);
    if (!scores) return base::fail(scores.error());
    out.scores = std::move(*scores);
    auto st = conn.cached("SELECT bpm FROM tracks WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY((*st)->bind(1, track));
    auto row = (*st)->step();
    if (!row) return base::fail(row.error());
    if (*row) {
        auto bpm = (*st)->opt_real(0);
        if (!bpm) return base::fail(bpm.error());
        out.tempo = usable_bpm(*bpm);
    }
    auto stats = corpus_stats(conn, model, path, *stamp);
    if (!stats) return base::fail(stats.error());
    if (!*stats) return out;
    auto corpus = build_corpus(conn, model, **stats, path, *stamp);
    if (!corpus) return base::fail(corpus.error());
    out.corpus = std::move(*corpus);
    return out;
}

// Best first by the total order of the scores, equal scores by ascending id.
bool better(const ScoredTrack& a, const ScoredTrack& b) {
    const auto order = std::strong_order(a.score, b.score);
    if (order != 0) return order > 0;
    return a.track_id < b.track_id;
}

}  // namespace

base::Result<std::vector<ScoredTrack>> track_bpm_and_neighbours(sqlite::Connection& conn,
                                                                TrackId track,
                                                                std::string_view model) {
    auto hood = neighbourhood(conn, track, model);
    if (!hood) return base::fail(hood.error());
    std::vector<ScoredTrack> items = *hood->scores;
    if (hood->corpus) apply_tempo_penalty(*hood->corpus, items, hood->tempo);
    return items;
}

base::Result<std::vector<ScoredTrack>> similar_tracks(sqlite::Connection& conn, TrackId track,
                                                      std::string_view model, std::size_t limit) {
    auto hood = neighbourhood(conn, track, model);
    if (!hood) return base::fail(hood.error());
    const std::vector<ScoredTrack>& items = *hood->scores;
    const std::size_t keep = std::min(limit, items.size());
    std::vector<ScoredTrack> best;
    if (keep == 0) return best;
    best.reserve(keep);
    // The penalised list is walked as apply_tempo_penalty walks it, keeping
    // the `keep` best in a heap whose front is the worst kept. A penalty
    // never raises a score, so an item whose plain score is already below
    // that worst one cannot enter and needs no penalty worked out.
    const Corpus* corpus = hood->corpus.get();
    const std::size_t rows = corpus ? std::min(corpus->track_ids.size(), corpus->tempos.size()) : 0;
    bool walking = corpus != nullptr;
    std::size_t at = 0;
    for (const ScoredTrack& item : items) {
        if (walking) {
            while (at < rows && corpus->track_ids[at] != item.track_id) ++at;
            walking = at < rows;
        }
        if (best.size() == keep && item.score < best.front().score) continue;
        ScoredTrack candidate = item;
        if (walking) candidate.score -= tempo_penalty(hood->tempo, corpus->tempos[at]);
        if (best.size() < keep) {
            best.push_back(candidate);
            std::push_heap(best.begin(), best.end(), better);
        } else if (better(candidate, best.front())) {
            std::pop_heap(best.begin(), best.end(), better);
            best.back() = candidate;
            std::push_heap(best.begin(), best.end(), better);
        }
    }
    std::sort_heap(best.begin(), best.end(), better);
    return best;
}

}  // namespace zyv::library
