#pragma once
// Splitting a genre tag into its genres.

#include <optional>
#include <string_view>

namespace zyv::library {

/// Mirrors the setting split_genre_compounds; any thread, no lock.
void set_split_genre_compounds(bool on) noexcept;

/// An iterator over the genres of one text; its separator rule is fixed
/// when it is made. Views into the text, which must outlive it.
struct GenreSplit {
    std::string_view rest;
    bool compounds = false;  // ',' and '/' separate as well as ';'
    bool done = false;
};

GenreSplit split_genres(std::string_view text) noexcept;

/// The next piece between separators, trimmed, skipping blank pieces.
std::optional<std::string_view> next_genre(GenreSplit& split) noexcept;

}  // namespace zyv::library
