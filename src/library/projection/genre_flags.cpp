/*
 * Asks each text's splitter for just its first genre, which settles the flag; flags line up with
 * the input by index.
 */
#include "library/projection/genre_flags.h"

#include "library/genre/genre_split.h"

namespace zyv::library {

std::vector<std::uint8_t> genreless_flags(const std::vector<std::string>& values) {
    std::vector<std::uint8_t> flags;
    flags.reserve(values.size());
    for (const auto& v : values) {
        GenreSplit split = split_genres(v);
        flags.push_back(next_genre(split) ? 0 : 1);
    }
    return flags;
}

}  // namespace zyv::library
