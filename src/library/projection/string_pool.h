#pragma once
// De-duplicated text columns: each distinct value becomes one pool entry with
// its display spelling, folded form and optional sort name. Pools are built
// while rows load (StringPoolBuilder), merged across loader parts, frozen
// (StringPool) and extended in place by patches.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "library/projection/types.h"

namespace zyv::library {

/// Occurrence counts of texts (spellings or sort names). Entries hold one or
/// two texts in practice, so a small list beats a hash map.
using CountMap = std::vector<std::pair<std::string, std::uint32_t>>;

/// Adds `count` to the entry of `text`, creating it at `count` when new.
void count_add(CountMap& counts, std::string_view text, std::uint32_t count);

/// The text with the highest count; among equal counts the smallest bytes.
/// None for an empty map.
std::optional<std::string_view> most_frequent(const CountMap& counts);

struct StringHash {
    using is_transparent = void;
    // Not noexcept on purpose: the standard library then keeps each key's
    // hash in its node, so a look-up walking a bucket compares stored hashes
    // instead of hashing every key it passes, and a rehash hashes nothing.
    // The merge of a large library's pools is mostly such look-ups.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
/// Name key -> pool id, looked up without allocating.
using NameIndex = std::unordered_map<std::string, PoolId, StringHash, std::equal_to<>>;

struct StringPoolBuilder {
    std::vector<std::string> names;   // the spelling that created each entry
    std::vector<CountMap> spellings;  // folding pools only: spelling -> count
    std::vector<CountMap> sort_counts;
    NameIndex index;
    bool fold = false;
    // The name interned last and its entry: rows arrive an album at a time,
    // so most rows repeat the previous row's artist, album and folder, and
    // skip the key's folding and the index look-up. Entries are never taken
    // out of a builder, so the id stays good.
    std::string last_name;
    PoolId last_id = 0;
    std::uint32_t last_spelling = 0;  // folding pools: last_name's place in its spellings
    bool has_last = false;

    std::size_t size() const noexcept { return names.size(); }
};

/// A frozen pool. The sort vectors are either empty or as long as `names`;
/// an id beyond them, or an empty sort name, has none.
struct StringPool {
    std::vector<std::string> names;
    std::vector<std::string> folded_names;
    std::vector<std::string> sort_names;
    std::vector<std::string> folded_sort_names;

    std::size_t size() const noexcept { return names.size(); }
};

StringPoolBuilder new_string_pool_builder(bool fold);

/// Adds `count` occurrences of `name` (with sort name `sort`, may be empty)
/// and returns its id.
PoolId string_pool_intern(StringPoolBuilder& pool, std::string_view name, std::string_view sort,
                          std::uint32_t count);

/// Adds every (sort name, count) of `counts` to the entry's sort counts. `id`
/// must exist.
void string_pool_reindex(StringPoolBuilder& pool, PoolId id, const CountMap& counts);

/// The name to show: the most frequent spelling in a folding pool, else the
/// stored name.
std::string_view pool_display_name(const StringPoolBuilder& pool, PoolId id);

/// Gives each entry without a sort name the one `map` (display name -> sort
/// name) holds for its display name.
void builder_apply_sort_names(StringPoolBuilder& pool,
                              const std::unordered_map<std::string, std::string>& map);

/// Takes the builder's names; folded forms are computed in parallel. The
/// builder keeps its index and counts for its owner to free: a million rows'
/// worth takes tens of milliseconds, which a load spends beside other work.
StringPool freeze_pool(StringPoolBuilder&& pool);

/// The name key of a frozen entry: its lower-case mapping when `fold`.
std::string pool_name_key(const StringPool& pool, PoolId id, bool fold);

/// Folded sort name of an entry, empty when it has none.
std::string_view pool_folded_sort_name(const StringPool& pool, PoolId id);
/// Sort name of an entry, empty when it has none.
std::string_view pool_sort_name(const StringPool& pool, PoolId id);

/// Sets a sort name where none is set; false for an empty text or an entry
/// that already has one.
bool pool_set_sort_name(StringPool& pool, PoolId id, std::string_view text);

void pool_apply_sort_names(StringPool& pool,
                           const std::unordered_map<std::string, std::string>& map);

struct PoolMergeResult {
    std::vector<PoolId> ids;  // one per patch entry, in patch id order
    bool changed = false;
    bool sort_changed = false;
};

/// Brings a patch's entries into a frozen pool. `index` is created on first
/// use and kept by the caller for later patches.
PoolMergeResult pool_merge_patch(StringPool& pool, std::optional<NameIndex>& index, bool fold,
                                 const StringPoolBuilder& patch_pool);

/// Carries a loader part's pool that does not fold case into the merged pool,
/// taking the part's texts (the part is left empty); returns the merged id of
/// every part id.
std::vector<PoolId> absorb_pool(StringPoolBuilder& merged, StringPoolBuilder&& part);
/// The same for a pool that folds case: spelling counts add up exactly.
std::vector<PoolId> absorb_folding_pool(StringPoolBuilder& merged, StringPoolBuilder&& part);

/// The display casing of each key: its most frequent casing, smallest bytes
/// on ties. Every key must be in `tallies` with at least one casing.
std::vector<std::string> pick_casings(const std::vector<std::string>& keys,
                                      const std::unordered_map<std::string, CountMap>& tallies);

}  // namespace zyv::library
