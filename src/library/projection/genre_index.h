#pragma once
// The distinct genres of a projection, split out of the stored genre texts,
// mapped through the genre aliases and shown under one casing.

#include <string>
#include <vector>

namespace zyv::library {

struct Projection;

struct GenreIndex {
    std::vector<std::string> names;   // display form, first-occurrence order
    std::vector<std::string> folded;  // fold_text of each name
    // Carried empty for the index's readers.
    std::vector<std::string> extra_a;
    std::vector<std::string> extra_b;
};

/// Builds the index from the live library rows of `p`. Reads the genre-split
/// setting once.
GenreIndex build_genre_index(const Projection& p);

/// The projection's genre index, computed on first request and kept until a
/// patch drops it.
const GenreIndex& genre_summary(const Projection& p);

}  // namespace zyv::library
