// Genre matching of filters and the genre index: both split genre texts by
// the live splitting setting and map every genre through the alias table.

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "library/fold_text.h"
#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/filter_set.h"
#include "library/projection/genre_index.h"
#include "library/projection/projection.h"
#include "library/projection/row_lists.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {

// The value is mapped through the aliases once, each genre of the text as it is split off, and the
// first equal pair ends the search. An empty value is answered before any mapping: it matches
// exactly when the splitter yields nothing.
bool genre_value_matches(std::string_view genre, std::string_view value, bool fold) {
    GenreSplit split = split_genres(genre);
    if (value.empty()) return !next_genre(split);
    const std::string wanted = canonical_genre(value);
    while (auto part = next_genre(split))
        if (text_eq(canonical_genre(*part), wanted, fold)) return true;
    return false;
}

// Counts the live library rows per pooled genre text first, so that each distinct text is split
// once however many rows share it. Names come out in pool order, then in order within a text.
GenreIndex build_genre_index(const Projection& p) {
    std::vector<std::uint32_t> counts(p.genre_pool.size(), 0);
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (is_library_row(p, r)) ++counts[p.genre[r]];
    GenreIndex index;
    std::unordered_set<std::string> taken;
    std::vector<std::string> keys;
    std::unordered_map<std::string, CountMap> tallies;
    for (PoolId g = 0; g < p.genre_pool.size(); ++g) {
        // A pool text that no live library row uses must not add genres to the index.
        if (counts[g] == 0) continue;
        GenreSplit split = split_genres(p.genre_pool.names[g]);
        while (auto part = next_genre(split)) {
            std::string name = canonical_genre(*part);
            if (!p.folds_case) {
                // Without case folding, "Rock" and "rock" stay two names. The set takes a copy, so
                // the name can still be moved into the index.
                if (taken.insert(name).second) index.names.push_back(std::move(name));
                continue;
            }
            std::string key = lower_text(name);
            auto [it, fresh] = tallies.try_emplace(key);
            if (fresh) keys.push_back(key);
            // Each spelling is weighted by its rows: "Rock" on 3 rows and "rock" on 5 put 3 and 5
            // under the key "rock", from which pick_casings later chooses one display form.
            count_add(it->second, name, counts[g]);
        }
    }
    if (p.folds_case) index.names = pick_casings(keys, tallies);
    index.folded.reserve(index.names.size());
    for (const auto& name : index.names) index.folded.push_back(fold_text(name));
    return index;
}

const GenreIndex& genre_summary(const Projection& p) {
    return p.genre_summary_cache.get([&] { return build_genre_index(p); });
}

}  // namespace zyv::library
