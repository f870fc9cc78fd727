#include "library/projection/projection_merge.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_invoke.h>
#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

namespace zyv::library {
namespace {

template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

void append_mapped(std::vector<PoolId>& to, const std::vector<PoolId>& from,
                   const std::vector<PoolId>& map) {
    to.reserve(to.size() + from.size());
    for (PoolId id : from) to.push_back(map.at(id));
}

std::vector<PoolId> absorb(StringPoolBuilder& merged, StringPoolBuilder& part) {
    return merged.fold ? absorb_folding_pool(merged, std::move(part))
                       : absorb_pool(merged, std::move(part));
}

void reserve_all(ProjectionBuilder& m, std::size_t n) {
    m.ids.reserve(n);
    for (auto* v : {&m.artist, &m.album_artist, &m.album, &m.genre, &m.codec, &m.folder, &m.source,
                    &m.comment})
        v->reserve(n);
    for (auto* v : {&m.year, &m.disc_no, &m.track_no, &m.bitrate, &m.bpm, &m.sub}) v->reserve(n);
    for (auto* v : {&m.duration_ms, &m.sample_rate}) v->reserve(n);
    for (auto* v : {&m.bit_depth, &m.rating, &m.bpm_source}) v->reserve(n);
    m.added.reserve(n);
    m.track_gain.reserve(n);
    m.album_gain.reserve(n);
}

// Appends one lane's share of a part. The eight pools with their columns,
// the four arenas and the plain columns are independent of one another;
// each lane takes the parts in order, which keeps pool ids in order of first
// occurrence. The part's pool texts are taken, not copied.
constexpr int kLanes = 13;

void merge_lane(int lane, ProjectionBuilder& m, ProjectionBuilder& part) {
    constexpr std::vector<PoolId> ProjectionBuilder::*pool_columns[] = {
        &ProjectionBuilder::artist, &ProjectionBuilder::album_artist, &ProjectionBuilder::album,
        &ProjectionBuilder::genre,  &ProjectionBuilder::codec,        &ProjectionBuilder::folder,
        &ProjectionBuilder::source, &ProjectionBuilder::comment};
    constexpr StringArena ProjectionBuilder::*arenas[] = {
        &ProjectionBuilder::titles, &ProjectionBuilder::folded_titles,
        &ProjectionBuilder::title_sorts, &ProjectionBuilder::folded_title_sorts};
    static_assert(std::size(builder_pools) + std::size(arenas) + 1 == kLanes);
    if (lane < 8) {
        auto pool = builder_pools[lane];
        auto column = pool_columns[lane];
        append_mapped(m.*column, part.*column, absorb(m.*pool, part.*pool));
    } else if (lane < 12) {
        arena_append(m.*arenas[lane - 8], part.*arenas[lane - 8]);
    } else {
        append(m.ids, part.ids);
        append(m.year, part.year);
        append(m.disc_no, part.disc_no);
        append(m.track_no, part.track_no);
        append(m.duration_ms, part.duration_ms);
        append(m.bitrate, part.bitrate);
        append(m.sample_rate, part.sample_rate);
        append(m.bit_depth, part.bit_depth);
        append(m.rating, part.rating);
        append(m.added, part.added);
        append(m.track_gain, part.track_gain);
        append(m.album_gain, part.album_gain);
        append(m.bpm, part.bpm);
        append(m.bpm_source, part.bpm_source);
        append(m.sub, part.sub);
    }
}

}  // namespace

// Each lane's parts in order; a lane runs as one task on the worker pool
// while it has parts waiting, and goes idle when it has none.
struct ProjectionMerge::Lanes {
    struct Lane {
        std::mutex lock;
        std::deque<MergePart*> waiting;
        bool running = false;
    };
    explicit Lanes(ProjectionBuilder& merged) : m(merged) {}

    void post(MergePart* part) {
        part->lanes_left.store(kLanes, std::memory_order_relaxed);
        for (int i = 0; i < kLanes; ++i) {
            Lane& lane = lanes[i];
            {
                std::lock_guard guard(lane.lock);
                lane.waiting.push_back(part);
                if (lane.running) continue;
                lane.running = true;
            }
            group.run([this, i] { drain(i); });
        }
    }

    void drain(int i) {
        Lane& lane = lanes[i];
        while (true) {
            MergePart* part = nullptr;
            {
                std::lock_guard guard(lane.lock);
                if (lane.waiting.empty()) {
                    lane.running = false;
                    return;
                }
                part = lane.waiting.front();
                lane.waiting.pop_front();
            }
            merge_lane(i, m, part->builder);
            // The lane's last touch of the part.
            part->lanes_left.fetch_sub(1, std::memory_order_release);
        }
    }

    ProjectionBuilder& m;
    Lane lanes[kLanes];
    tbb::task_group group;
};

bool is_library_source(std::string_view source) noexcept {
    return source != "radio" && source != "unknown";
}

std::vector<std::uint8_t> library_source_flags(const std::vector<std::string>& source_names) {
    std::vector<std::uint8_t> flags;
    flags.reserve(source_names.size());
    for (const auto& name : source_names) flags.push_back(is_library_source(name) ? 1 : 0);
    return flags;
}

ProjectionMerge::ProjectionMerge(bool fold_case, std::size_t expected_rows, std::size_t parts)
    : m_(new_projection_builder(fold_case)),
      fold_case_(fold_case),
      expected_rows_(expected_rows),
      parts_expected_(parts) {
    reserve_all(m_, expected_rows);
    lanes_ = std::make_unique<Lanes>(m_);
}

ProjectionMerge::~ProjectionMerge() {
    if (!lanes_) return;
    try {
        lanes_->group.wait();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the failure was the load's to report
    }
}

void ProjectionMerge::add(ProjectionBuilder&& part) {
    // A part that would pass the arena ceiling is left out whole, decided in
    // order from its sizes alone.
    if (!(arena_fits(title_bytes_, part.titles.byte_size()) &&
          arena_fits(folded_bytes_, part.folded_titles.byte_size()) &&
          arena_fits(sort_bytes_, part.title_sorts.byte_size()) &&
          arena_fits(folded_sort_bytes_, part.folded_title_sorts.byte_size()))) {
        warn_arena_ceiling();
        return;
    }
    title_bytes_ += part.titles.byte_size();
    folded_bytes_ += part.folded_titles.byte_size();
    sort_bytes_ += part.title_sorts.byte_size();
    folded_sort_bytes_ += part.folded_title_sorts.byte_size();
    if (!reserved_texts_ && part.row_count() > 0) {
        lanes_->group.wait();  // empty parts before: the lanes leave the merged columns
        // The first part's texts per row give the arenas' size; reserving
        // more than is used costs address space only, never resident pages.
        const std::size_t rows = std::max(expected_rows_, part.row_count());
        auto estimate = [&](const StringArena& a) {
            const double per_row =
                static_cast<double>(a.byte_size()) / static_cast<double>(part.row_count());
            return std::min<std::size_t>(
                static_cast<std::size_t>(per_row * 1.25 * static_cast<double>(rows)) + 4096,
                arena_ceiling - 1);
        };
        arena_reserve(m_.titles, rows, estimate(part.titles));
        arena_reserve(m_.folded_titles, rows, estimate(part.folded_titles));
        arena_reserve(m_.title_sorts, rows, estimate(part.title_sorts));
        arena_reserve(m_.folded_title_sorts, rows, estimate(part.folded_title_sorts));
        // The pools the same way, from the first part's entries per row: a
        // pool's index then grows in one step rather than being rehashed
        // about ten times on the way (the merge's longest task is the
        // folder pool's). Left at the merge's end, with the merge.
        // With a bound for the rows, a library of sparse ids (one far past
        // the others) would reserve for hundreds of millions of entries.
        const std::size_t pool_rows =
            parts_expected_ ? std::min(rows, part.row_count() * parts_expected_) : rows;
        for (auto pool : builder_pools) {
            StringPoolBuilder& to = m_.*pool;
            const std::size_t entries = std::min(
                pool_rows, static_cast<std::size_t>(static_cast<double>((part.*pool).size()) /
                                                    static_cast<double>(part.row_count()) * 1.25 *
                                                    static_cast<double>(pool_rows)) +
                               16);
            to.index.reserve(entries);
            to.names.reserve(entries);
            to.sort_counts.reserve(entries);
            if (to.fold) to.spellings.reserve(entries);
        }
        reserved_texts_ = true;
    }
    auto held = std::make_unique<MergePart>();
    held->builder = std::move(part);
    parts_.push_back(std::move(held));
    lanes_->post(parts_.back().get());
}

std::vector<std::unique_ptr<MergePart>> ProjectionMerge::take_spent_parts() {
    std::vector<std::unique_ptr<MergePart>> spent;
    while (!parts_.empty() && parts_.front()->lanes_left.load(std::memory_order_acquire) == 0) {
        spent.push_back(std::move(parts_.front()));
        parts_.pop_front();
    }
    return spent;
}

std::vector<StringPoolBuilder> ProjectionMerge::take_pools() {
    std::vector<StringPoolBuilder> pools;
    for (auto pool : builder_pools) pools.push_back(std::move(m_.*pool));
    return pools;
}

Projection ProjectionMerge::finish() {
    lanes_->group.wait();
    ProjectionBuilder& m = m_;
    Projection p;
    static_cast<RowColumns&>(p) = std::move(static_cast<RowColumns&>(m));
    const std::size_t rows = p.row_count();
    p.rating = RelaxedColumn<std::uint8_t>(std::move(m.rating));
    // The fresh columns are filled beside the pools' freezing rather than
    // after it, when most workers would wait on the largest pool.
    tbb::parallel_invoke([&] { p.artist_pool = freeze_pool(std::move(m.artist_pool)); },
                         [&] { p.album_artist_pool = freeze_pool(std::move(m.album_artist_pool)); },
                         [&] { p.album_pool = freeze_pool(std::move(m.album_pool)); },
                         [&] { p.genre_pool = freeze_pool(std::move(m.genre_pool)); },
                         [&] { p.codec_pool = freeze_pool(std::move(m.codec_pool)); },
                         [&] { p.folder_pool = freeze_pool(std::move(m.folder_pool)); },
                         [&] {
                             p.source_pool = freeze_pool(std::move(m.source_pool));
                             const auto flags = library_source_flags(p.source_pool.names);
                             p.in_library.resize(rows);
                             for (std::size_t r = 0; r < rows; ++r)
                                 p.in_library[r] = flags[p.source[r]];
                         },
                         [&] { p.comment_pool = freeze_pool(std::move(m.comment_pool)); },
                         [&] { p.plays.assign(rows, 0); }, [&] { p.removed.assign(rows, 0); });
    if (!m.title_sorts.bytes.empty())
        p.title_sorts = TitleSorts{std::move(m.title_sorts), std::move(m.folded_title_sorts)};
    bool any_comment = false;
    for (const auto& name : p.comment_pool.names) any_comment |= !name.empty();
    if (any_comment) {
        p.comment = std::move(m.comment);
    } else {
        p.comment_pool = StringPool{};
        p.comment_pool.names.emplace_back();
        p.comment_pool.folded_names.emplace_back();
    }
    p.folds_case = fold_case_;
    return p;
}

Projection merge_projection_parts(std::vector<ProjectionBuilder> parts, bool fold_case) {
    std::size_t total = 0;
    for (const auto& part : parts) total += part.row_count();
    ProjectionMerge merge(fold_case, total);
    for (auto& part : parts) merge.add(std::move(part));
    return merge.finish();
}

}  // namespace zyv::library
