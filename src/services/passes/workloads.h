#pragma once
// What the sort-name and romanisation passes would take on if started now:
// counted in memory over the projection (and, for romanisation, over the
// readings of an older romaniser still stored). Caller's thread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::services::passes {

/// Version of the romaniser's readings; readings of any other version are redone.
inline constexpr int kRomanizeVersion = 3;
/// "romanized:<version>", the source every reading of the pass carries.
std::string romanized_source(int version);

struct SortNameCounts {
    std::uint64_t missing = 0;    // distinct artist names without a sort name
    std::uint64_t total = 0;      // distinct artist names
    std::uint64_t non_latin = 0;  // of the missing, those not written in Latin letters
};
/// Over the artist and album-artist names (one seen-set shared by both); all
/// zero without a projection.
SortNameCounts sortnames_candidates(const library::Projection* projection);

/// The artist and album-artist names without a sort name, artists first, each
/// once; only those not written in Latin letters unless `scope_all`.
std::vector<std::string> unsorted_artist_names(const library::Projection& projection,
                                               bool scope_all);

struct StaleRomanizations {
    std::unordered_set<std::int64_t> titles;  // track ids
    std::unordered_set<std::string> albums;
    std::unordered_set<std::string> artists;
};
/// The names whose stored reading came from another romaniser version. Opens
/// the database itself; when the rows cannot be read it warns and counts none.
StaleRomanizations stale_romanizations(const std::filesystem::path& library_db);

enum class RomanizeTargetKind : std::uint8_t { titles, album, artist };
struct RomanizeCandidate {
    std::string name;
    RomanizeTargetKind kind = RomanizeTargetKind::titles;
    std::vector<library::TrackId> tracks;  // titles: every track with exactly this title
    bool japanese = false;                 // met on a row holding kana: han reads as Japanese
};
struct RomanizeCandidates {
    std::vector<RomanizeCandidate> list;  // titles, artists, album artists not met yet, albums
    std::uint64_t total = 0;              // distinct non-empty names examined
};
RomanizeCandidates romanize_candidates(const library::Projection& projection,
                                       const StaleRomanizations& stale);

struct RomanizeWorkload {
    std::uint64_t missing = 0;  // candidates
    std::uint64_t total = 0;    // names examined
    std::uint64_t kanji = 0;    // candidates that need the Japanese dictionary
};
/// All zero without a projection.
RomanizeWorkload romanize_workload(const library::Projection* projection,
                                   const StaleRomanizations& stale);

/// The folder the Japanese reading dictionary is installed under.
std::filesystem::path models_dir();
/// Whether the Japanese reading dictionary is installed (looked up on disk each call).
bool dictionary_installed();

}  // namespace zyv::services::passes
