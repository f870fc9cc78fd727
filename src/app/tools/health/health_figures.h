#pragma once
// The library health window's figures: the tag report, ratings and sort
// names and the ReplayGain, tempo and acoustic coverage from the catalogue's
// projection, with the store's indexes for what the projection lacks.
// Computed on a job thread over a shared projection and a read connection of
// its own; nothing is written.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "library/health/health_report.h"
#include "library/projection/projection.h"

namespace zyv::tools::health {

using library::TrackId;

/// Names (or titles) that carry a sort name, and all of them.
struct SortShare {
    std::uint64_t with_sort = 0;
    std::uint64_t all = 0;
    friend bool operator==(const SortShare&, const SortShare&) = default;
};

/// Ratings and sort names, in projection row order.
struct ExtraFigures {
    std::uint64_t unrated = 0;
    std::vector<TrackId> unrated_tracks;
    /// Live tracks whose artist entry has no sort name (the empty artist too).
    std::uint64_t artist_sort_missing = 0;
    std::vector<TrackId> artist_sort_tracks;
    SortShare artists, album_artists, albums, titles;
    friend bool operator==(const ExtraFigures&, const ExtraFigures&) = default;
};

struct ReplayGainFigures {
    std::uint64_t tagged = 0, measured = 0, missing = 0;
    friend bool operator==(const ReplayGainFigures&, const ReplayGainFigures&) = default;
};
struct TempoFigures {
    std::uint64_t tagged = 0, measured = 0, no_beat = 0, missing = 0;
    friend bool operator==(const TempoFigures&, const TempoFigures&) = default;
};
/// Playable local tracks (a duration above 0) and those with a vector of
/// the active model.
struct AcousticFigures {
    std::uint64_t total = 0, with_vector = 0;
    std::uint64_t missing() const { return total > with_vector ? total - with_vector : 0; }
    friend bool operator==(const AcousticFigures&, const AcousticFigures&) = default;
};

struct HealthFigures {
    library::HealthReport report;
    ExtraFigures extra;
    ReplayGainFigures replaygain;
    TempoFigures tempo;
    AcousticFigures acoustic;
    friend bool operator==(const HealthFigures&, const HealthFigures&) = default;
};

/// One walk over the live rows and the three name pools. Any thread.
ExtraFigures compute_extra_figures(const library::Projection& p);

/// The three coverage blocks read over a connection of its own to `db`, in
/// one pass over the tracks and one over the model's vectors; zeros when the
/// store cannot be opened or a count fails. Any thread.
void read_coverage(const std::filesystem::path& db, std::string_view model, HealthFigures& out);
/// The same figures from the projection's columns, with the store's indexes
/// for what it lacks: the measured mark, the vectors and the rows it leaves
/// out. False, and `out` untouched, when the projection's ids do not ascend
/// or the store cannot be read; the caller then reads the store. Any thread.
bool read_coverage(const library::Projection& p, const std::filesystem::path& db,
                   std::string_view model, HealthFigures& out);

/// Everything the window shows above the structural measurement, the walks
/// of the projection side by side; without a projection the tag, rating and
/// sort-name figures stay zero and the coverage comes from the store. Any
/// thread.
HealthFigures compute_health_figures(const library::Projection* p, const std::filesystem::path& db,
                                     std::string_view model);

/// round(part / all x 100), halves away from zero; 100 when `all` is 0.
int rounded_percent(std::uint64_t part, std::uint64_t all);

/// Columns of the tile grid for a page `content_width` px wide: 4 from
/// 1064 px, 2 from 528 px, else 1 (the 8 px column gap counted in).
int grid_columns(float content_width);

/// Characters as the text column measures them: from U+2E80 up two, else one.
std::size_t display_chars(std::string_view utf8);
/// The overview's right-hand column: the wider of the two texts at 6.5 px a
/// character, rounded up, at least 64 px.
float missing_column_width(std::string_view complete_text, std::string_view missing_text);

}  // namespace zyv::tools::health
