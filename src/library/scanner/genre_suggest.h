#pragma once
// Ranked genre suggestions for one track from the tracks around it (its
// album, its artist, acoustically similar tracks) and from tag texts, and the
// list of tracks without a genre. Read-only over one projection snapshot.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

/// A weight not above 0 switches its source of evidence off.
struct SuggestionWeights {
    float album = 0, artist = 0, similar = 0, tags = 0;
};

struct SimilarTrack {
    TrackId id = 0;
    float similarity = 0;
};

struct GenreSuggestion {
    std::string name;
    float share = 0;  // score over the sum of all scores, 0..1
    std::uint64_t album_count = 0, artist_count = 0, similar_count = 0;
    bool from_tags = false;
    friend bool operator==(const GenreSuggestion&, const GenreSuggestion&) = default;
};

/// At most `limit` suggestions, best share first (ties by name bytes). Only
/// the first 24 similar tracks count. Caller's thread; no lock of its own.
std::vector<GenreSuggestion> suggest_genres(const Projection& p, RowIndex row,
                                            std::span<const SimilarTrack> similar,
                                            std::span<const std::string> tag_texts,
                                            std::size_t limit, const SuggestionWeights& weights);

/// Rows in [first, end), ascending, not removed, whose genre entry is
/// flagged in `genreless` (one flag per genre pool entry).
std::vector<RowIndex> genreless_rows(const Projection& p, std::span<const std::uint8_t> genreless,
                                     RowIndex first, RowIndex end);

}  // namespace zyv::library
