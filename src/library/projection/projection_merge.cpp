#include "library/projection/projection_merge.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_invoke.h>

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

std::vector<PoolId> absorb(StringPoolBuilder& merged, const StringPoolBuilder& part) {
    return merged.fold ? absorb_folding_pool(merged, part) : absorb_pool(merged, part);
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

// Appends the parts in order. The eight pools with their columns, the
// arenas and the plain columns are independent of one another, so each is
// merged on its own task; within a task the parts keep their order, which
// keeps pool ids in order of first occurrence.
void merge_parts(ProjectionBuilder& m, const std::vector<const ProjectionBuilder*>& parts) {
    auto pool_task = [&](StringPoolBuilder ProjectionBuilder::*pool,
                         std::vector<PoolId> ProjectionBuilder::*column) {
        return [&m, &parts, pool, column] {
            for (const ProjectionBuilder* part : parts)
                append_mapped(m.*column, part->*column, absorb(m.*pool, part->*pool));
        };
    };
    auto arena_task = [&](StringArena ProjectionBuilder::*arena) {
        return [&m, &parts, arena] {
            for (const ProjectionBuilder* part : parts) arena_append(m.*arena, part->*arena);
        };
    };
    tbb::parallel_invoke(
        pool_task(&ProjectionBuilder::artist_pool, &ProjectionBuilder::artist),
        pool_task(&ProjectionBuilder::album_artist_pool, &ProjectionBuilder::album_artist),
        pool_task(&ProjectionBuilder::album_pool, &ProjectionBuilder::album),
        pool_task(&ProjectionBuilder::genre_pool, &ProjectionBuilder::genre),
        pool_task(&ProjectionBuilder::codec_pool, &ProjectionBuilder::codec),
        pool_task(&ProjectionBuilder::folder_pool, &ProjectionBuilder::folder),
        pool_task(&ProjectionBuilder::source_pool, &ProjectionBuilder::source),
        pool_task(&ProjectionBuilder::comment_pool, &ProjectionBuilder::comment),
        arena_task(&ProjectionBuilder::titles), arena_task(&ProjectionBuilder::folded_titles),
        arena_task(&ProjectionBuilder::title_sorts),
        arena_task(&ProjectionBuilder::folded_title_sorts), [&] {
            for (const ProjectionBuilder* part : parts) {
                append(m.ids, part->ids);
                append(m.year, part->year);
                append(m.disc_no, part->disc_no);
                append(m.track_no, part->track_no);
                append(m.duration_ms, part->duration_ms);
                append(m.bitrate, part->bitrate);
                append(m.sample_rate, part->sample_rate);
                append(m.bit_depth, part->bit_depth);
                append(m.rating, part->rating);
                append(m.added, part->added);
                append(m.track_gain, part->track_gain);
                append(m.album_gain, part->album_gain);
                append(m.bpm, part->bpm);
                append(m.bpm_source, part->bpm_source);
                append(m.sub, part->sub);
            }
        });
}

}  // namespace

bool is_library_source(std::string_view source) noexcept {
    return source != "radio" && source != "unknown";
}

std::vector<std::uint8_t> library_source_flags(const std::vector<std::string>& source_names) {
    std::vector<std::uint8_t> flags;
    flags.reserve(source_names.size());
    for (const auto& name : source_names) flags.push_back(is_library_source(name) ? 1 : 0);
    return flags;
}

Projection merge_projection_parts(std::vector<ProjectionBuilder> parts, bool fold_case) {
    ProjectionBuilder m = new_projection_builder(fold_case);
    std::size_t total = 0;
    std::size_t title_bytes = 0, folded_bytes = 0, sort_bytes = 0, folded_sort_bytes = 0;
    for (const auto& part : parts) {
        total += part.row_count();
        title_bytes += part.titles.byte_size();
        folded_bytes += part.folded_titles.byte_size();
        sort_bytes += part.title_sorts.byte_size();
        folded_sort_bytes += part.folded_title_sorts.byte_size();
    }
    reserve_all(m, total);
    // Reserved up to the ceiling only; parts past it are dropped below.
    auto cap = [](std::size_t n) { return std::min<std::size_t>(n, arena_ceiling - 1); };
    arena_reserve(m.titles, total, cap(title_bytes));
    arena_reserve(m.folded_titles, total, cap(folded_bytes));
    arena_reserve(m.title_sorts, total, cap(sort_bytes));
    arena_reserve(m.folded_title_sorts, total, cap(folded_sort_bytes));
    // Which parts fit under the arena ceiling, decided in order from their
    // sizes alone; a part that would pass it is left out whole.
    std::vector<const ProjectionBuilder*> kept;
    {
        std::uint64_t t = 0, f = 0, s = 0, fs = 0;
        for (const auto& part : parts) {
            if (!(arena_fits(t, part.titles.byte_size()) &&
                  arena_fits(f, part.folded_titles.byte_size()) &&
                  arena_fits(s, part.title_sorts.byte_size()) &&
                  arena_fits(fs, part.folded_title_sorts.byte_size()))) {
                warn_arena_ceiling();
                continue;
            }
            t += part.titles.byte_size();
            f += part.folded_titles.byte_size();
            s += part.title_sorts.byte_size();
            fs += part.folded_title_sorts.byte_size();
            kept.push_back(&part);
        }
    }
    merge_parts(m, kept);
    // The parts' many small allocations are released on several threads.
    tbb::parallel_for(std::size_t{0}, parts.size(),
                      [&](std::size_t k) { parts[k] = ProjectionBuilder{}; });
    parts.clear();

    Projection p;
    static_cast<RowColumns&>(p) = std::move(static_cast<RowColumns&>(m));
    const std::size_t rows = p.row_count();
    p.plays.assign(rows, 0);
    p.rating = RelaxedColumn<std::uint8_t>(std::move(m.rating));
    tbb::parallel_invoke(
        [&] { p.artist_pool = freeze_pool(std::move(m.artist_pool)); },
        [&] { p.album_artist_pool = freeze_pool(std::move(m.album_artist_pool)); },
        [&] { p.album_pool = freeze_pool(std::move(m.album_pool)); },
        [&] { p.genre_pool = freeze_pool(std::move(m.genre_pool)); },
        [&] { p.codec_pool = freeze_pool(std::move(m.codec_pool)); },
        [&] { p.folder_pool = freeze_pool(std::move(m.folder_pool)); },
        [&] { p.source_pool = freeze_pool(std::move(m.source_pool)); },
        [&] { p.comment_pool = freeze_pool(std::move(m.comment_pool)); });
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
    const auto source_flags = library_source_flags(p.source_pool.names);
    p.in_library.resize(rows);
    for (std::size_t r = 0; r < rows; ++r) p.in_library[r] = source_flags[p.source[r]];
    p.removed.assign(rows, 0);
    p.folds_case = fold_case;
    return p;
}

}  // namespace zyv::library
