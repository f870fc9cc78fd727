/*
 * Cuts a genre text into trimmed views, one per call. Each iterator copies the process-wide switch
 * when made, so flipping it leaves splits under way unchanged.
 */
#include "library/genre/genre_split.h"

#include <atomic>

#include "library/text_trim.h"

namespace zyv::library {
namespace {
std::atomic<bool> g_split_compounds{false};
}  // namespace

void set_split_genre_compounds(bool on) noexcept { g_split_compounds.store(on, std::memory_order_relaxed); }

GenreSplit split_genres(std::string_view text) noexcept {
    return GenreSplit{text, g_split_compounds.load(std::memory_order_relaxed), false};
}

std::optional<std::string_view> next_genre(GenreSplit& split) noexcept {
    while (!split.done) {
        const std::size_t at = split.rest.find_first_of(split.compounds ? ";,/" : ";");
        // Without a further separator this takes all that is left, and the call after it ends the
        // split.
        std::string_view piece = split.rest.substr(0, at);
        if (at == std::string_view::npos) split.done = true;
        else split.rest.remove_prefix(at + 1);
        piece = trim_unicode(piece);
        if (!piece.empty()) return piece;
    }
    return std::nullopt;
}

}  // namespace zyv::library
