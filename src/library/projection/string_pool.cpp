/*
 * Stores repeated text once: interning gives each distinct name key an id, counts its spellings
 * and sort names, and leaves the choice among them to most_frequent. Loader parts fill their own
 * builders, absorb joins them and answers the merged id of each part id, freeze_pool fixes the
 * winning texts, and pool_merge_patch later appends to the frozen pool. Entries are found through
 * name_key, so a builder, the parts merged into it and a patch index must agree on folding. An id
 * is a position shared by parallel vectors, which therefore have to grow together.
 */
#include "library/projection/string_pool.h"

#include <cstdio>
#include <cstdlib>

#include <oneapi/tbb/parallel_for.h>

#include "library/fold_text.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

// The key under which a name is indexed; `buf` holds it when it differs from
// the name itself.
std::string_view name_key(std::string_view name, bool fold, std::string& buf) {
    // The answer views either `name` or `buf`, so neither may change while the key is in use. With
    // folding, "rock" comes back as itself without a copy, while "Rock" is written to `buf` as
    // "rock".
    if (!fold) return name;
    if (is_ascii(name)) {
        bool upper = false;
        for (char c : name) upper |= (c >= 'A' && c <= 'Z');
        if (!upper) return name;
        buf.clear();
        append_ascii_lowercase(buf, name);
        return buf;
    }
    // Text outside ASCII goes through the full mapping even when it is lower-case already; finding
    // that out would cost as much as mapping it.
    buf = lower_text(name);
    return buf;
}

void check_id(std::size_t size, PoolId id) {
    // Unlike an assert, this also stops release builds; callers index their vectors with the id
    // right after it.
    if (id >= size) std::abort();  // broken invariant: no such pool entry
}

// The output has its full length before the loop starts, so each task writes only its own slots
// and needs no lock. With a grain of 1024, a list of up to 1024 texts is not split.
std::vector<std::string> fold_all(const std::vector<std::string>& texts) {
    std::vector<std::string> out(texts.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, texts.size(), 1024),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                          for (std::size_t i = r.begin(); i < r.end(); ++i)
                              out[i] = fold_text(texts[i]);
                      });
    return out;
}

}  // namespace

namespace {

// count_add, answering the place of `text` in `counts`.
std::uint32_t count_add_at(CountMap& counts, std::string_view text, std::uint32_t count) {
    // Entries are neither reordered nor removed here, so an answered place stays good for later
    // calls. Given {"Rock", 3} and {"ROCK", 1}, adding "ROCK" twice makes its count 3 and answers
    // 1.
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k].first == text) {
            counts[k].second += count;
            return static_cast<std::uint32_t>(k);
        }
    }
    counts.emplace_back(std::string(text), count);
    return static_cast<std::uint32_t>(counts.size() - 1);
}

}  // namespace

void count_add(CountMap& counts, std::string_view text, std::uint32_t count) {
    (void)count_add_at(counts, text, count);
}

// The result views a string inside `counts` and lasts only until that map changes. Breaking ties
// by bytes keeps the choice independent of the order in which rows or parts arrived: "ROCK" and
// "Rock" at 2 each give "ROCK", since 'O' sorts before 'o'.
std::optional<std::string_view> most_frequent(const CountMap& counts) {
    const std::pair<std::string, std::uint32_t>* best = nullptr;
    for (const auto& entry : counts) {
        if (!best || entry.second > best->second ||
            (entry.second == best->second && entry.first < best->first))
            best = &entry;
    }
    if (!best) return std::nullopt;
    return std::string_view(best->first);
}

StringPoolBuilder new_string_pool_builder(bool fold) {
    // The flag is set before the first name comes in because it decides both the index keys and
    // whether `spellings` gets filled.
    StringPoolBuilder pool;
    pool.fold = fold;
    return pool;
}

PoolId string_pool_intern(StringPoolBuilder& pool, std::string_view name, std::string_view sort,
                          std::uint32_t count) {
    PoolId id = 0;
    // The exact spelling is compared, not the key, so "Rock" after "ROCK" takes the long way.
    // has_last is needed because last_name starts out empty and would otherwise match an empty
    // first name.
    if (pool.has_last && name == pool.last_name) {
        // The same spelling as the row before: its count is bumped in place.
        id = pool.last_id;
        if (pool.fold) pool.spellings[id][pool.last_spelling].second += count;
    } else {
        thread_local std::string buf;  // reused: interning runs once per row and pool
        // The key may view `buf`, which must stay untouched until the index has copied the key
        // below.
        const std::string_view key = name_key(name, pool.fold, buf);
        std::uint32_t spelling = 0;
        if (auto it = pool.index.find(key); it != pool.index.end()) {
            id = it->second;
            // Another casing of a known key joins that entry's spellings. "Rock" counted 2 and
            // then "ROCK" counted 3 share one id, and the display name becomes "ROCK".
            if (pool.fold) spelling = count_add_at(pool.spellings[id], name, count);
        } else {
            // The id is the length before the append, so the first entry gets 0. The index
            // receives the key, while `names` receives the spelling as it was given.
            id = static_cast<PoolId>(pool.names.size());
            pool.index.emplace(std::string(key), id);
            pool.names.emplace_back(name);
            if (pool.fold) {
                // Built in place: a list of one pair would copy the text twice.
                pool.spellings.emplace_back();
                pool.spellings.back().emplace_back(name, count);
            }
            // Every entry gets a list, even without a sort name, because sort_counts is indexed by
            // id without a length check.
            pool.sort_counts.emplace_back();
        }
        pool.last_name.assign(name);
        pool.last_id = id;
        // For a new entry this is 0, the place of the only spelling just added.
        pool.last_spelling = spelling;
        pool.has_last = true;
    }
    // Empty sort names are not counted, or rows lacking one could outvote those that have it.
    if (!sort.empty()) count_add(pool.sort_counts[id], sort, count);
    return id;
}

// Only the sort counts change; the name index and the spellings are left alone.
void string_pool_reindex(StringPoolBuilder& pool, PoolId id, const CountMap& counts) {
    check_id(pool.sort_counts.size(), id);
    for (const auto& [text, n] : counts) count_add(pool.sort_counts[id], text, n);
}

// The view points into the builder, so interning or absorbing more names can invalidate it or
// change which spelling wins.
std::string_view pool_display_name(const StringPoolBuilder& pool, PoolId id) {
    check_id(pool.names.size(), id);
    if (pool.fold && id < pool.spellings.size()) {
        if (auto best = most_frequent(pool.spellings[id])) return *best;
    }
    return pool.names[id];
}

void builder_apply_sort_names(StringPoolBuilder& pool,
                              const std::unordered_map<std::string, std::string>& map) {
    for (PoolId id = 0; id < pool.names.size(); ++id) {
        // Sort names that came with the rows take precedence; the map only fills gaps.
        if (!pool.sort_counts[id].empty()) continue;
        // The look-up uses the winning spelling at the time of the call, so in a folding pool the
        // spelling counts should be complete first.
        auto it = map.find(std::string(pool_display_name(pool, id)));
        // A count of 1 is enough to win, as the list was empty until now.
        if (it != map.end() && !it->second.empty()) count_add(pool.sort_counts[id], it->second, 1);
    }
}

StringPool freeze_pool(StringPoolBuilder&& pool) {
    StringPool out;
    // The length is taken once; moving strings out below leaves the vector's size as it was but
    // its texts unspecified, so the builder's names must not be read afterwards.
    const std::size_t n = pool.names.size();
    out.names.reserve(n);
    for (PoolId id = 0; id < n; ++id) {
        if (pool.fold && id < pool.spellings.size()) {
            if (auto best = most_frequent(pool.spellings[id])) {
                // Mostly the spelling that made the entry: taken, not copied.
                if (*best == pool.names[id])
                    out.names.push_back(std::move(pool.names[id]));
                else
                    out.names.emplace_back(*best);
                continue;
            }
        }
        // Reached by pools that do not fold, and by entries without any counted spelling.
        out.names.push_back(std::move(pool.names[id]));
    }
    std::vector<std::string> sorts(n);
    bool any_sort = false;
    for (PoolId id = 0; id < n; ++id) {
        // An entry without sort counts keeps the empty string in its slot, so positions still
        // match the ids.
        if (auto best = most_frequent(pool.sort_counts[id])) {
            sorts[id] = std::string(*best);
            any_sort |= !sorts[id].empty();
        }
    }
    // Folding waits until the display spellings are settled, since each folded name must belong to
    // the name at the same position.
    out.folded_names = fold_all(out.names);
    // If no entry has a sort name, both sort vectors stay empty instead of holding n empty
    // strings.
    if (any_sort) {
        out.sort_names = std::move(sorts);
        out.folded_sort_names = fold_all(out.sort_names);
    }
    return out;
}

// This must give the same bytes as name_key, because pool_merge_patch fills its index with the one
// and searches it with the other.
std::string pool_name_key(const StringPool& pool, PoolId id, bool fold) {
    check_id(pool.names.size(), id);
    return fold ? lower_text(pool.names[id]) : pool.names[id];
}

std::string_view pool_folded_sort_name(const StringPool& pool, PoolId id) {
    // The bounds test also covers pools whose sort vectors were left empty.
    return id < pool.folded_sort_names.size() ? std::string_view(pool.folded_sort_names[id])
                                              : std::string_view();
}

std::string_view pool_sort_name(const StringPool& pool, PoolId id) {
    return id < pool.sort_names.size() ? std::string_view(pool.sort_names[id]) : std::string_view();
}

bool pool_set_sort_name(StringPool& pool, PoolId id, std::string_view text) {
    check_id(pool.names.size(), id);
    if (text.empty()) return false;
    if (!pool_sort_name(pool, id).empty()) return false;
    // The first sort name brings both vectors to full length. In a pool of three names without
    // any, setting id 1 leaves "", the text, "".
    if (pool.sort_names.size() < pool.names.size()) {
        pool.sort_names.resize(pool.names.size());
        pool.folded_sort_names.resize(pool.names.size());
    }
    pool.sort_names[id] = std::string(text);
    pool.folded_sort_names[id] = fold_text(text);
    return true;
}

void pool_apply_sort_names(StringPool& pool,
                           const std::unordered_map<std::string, std::string>& map) {
    for (PoolId id = 0; id < pool.names.size(); ++id) {
        if (!pool_sort_name(pool, id).empty()) continue;
        auto it = map.find(pool.names[id]);
        // Empty map values need no test here, as pool_set_sort_name refuses them.
        if (it != map.end()) pool_set_sort_name(pool, id, it->second);
    }
}

PoolMergeResult pool_merge_patch(StringPool& pool, std::optional<NameIndex>& index, bool fold,
                                 const StringPoolBuilder& patch_pool) {
    // Built from the whole pool once; later calls rely on it having followed every append, so it
    // must stay with this pool and the same `fold`.
    if (!index) {
        index.emplace();
        index->reserve(pool.names.size());
        for (PoolId id = 0; id < pool.names.size(); ++id)
            index->emplace(pool_name_key(pool, id, fold), id);
    }
    PoolMergeResult result;
    result.ids.reserve(patch_pool.names.size());
    std::string buf;
    for (PoolId i = 0; i < patch_pool.names.size(); ++i) {
        const std::string_view name = pool_display_name(patch_pool, i);
        const std::string_view sort = most_frequent(patch_pool.sort_counts[i]).value_or("");
        const std::string_view key = name_key(name, fold, buf);
        if (auto it = index->find(key); it != index->end()) {
            // A known entry keeps its display name whatever casing the patch prefers; the patch
            // can only supply a missing sort name.
            if (pool_set_sort_name(pool, it->second, sort)) {
                result.changed = true;
                result.sort_changed = true;
            }
            result.ids.push_back(it->second);
            continue;
        }
        const auto id = static_cast<PoolId>(pool.names.size());
        // The sort vectors are first padded to the old name count, so this must precede the append
        // to `names`. With five names and no sort names yet, they grow to five empty slots and the
        // new text lands at position 5.
        if (!pool.sort_names.empty() || !sort.empty()) {
            pool.sort_names.resize(pool.names.size());
            pool.folded_sort_names.resize(pool.names.size());
            pool.sort_names.emplace_back(sort);
            pool.folded_sort_names.push_back(fold_text(sort));
        }
        pool.names.emplace_back(name);
        pool.folded_names.push_back(fold_text(name));
        // Recording the key lets a later patch find this entry instead of adding it again.
        index->emplace(std::string(key), id);
        result.changed = true;
        result.ids.push_back(id);
    }
    return result;
}

namespace {

void reserve_for(StringPoolBuilder& merged, const StringPoolBuilder& part) {
    // This assumes no shared names, so it is an upper bound. Reserving half as much again spares
    // later parts a rehash: 1000 entries plus 200 reserve room for 1800.
    const std::size_t want = merged.names.size() + part.names.size();
    if (merged.index.bucket_count() * merged.index.max_load_factor() < want)
        merged.index.reserve(want + want / 2);
}

// Both absorbs: a part entry already merged adds its counts; a new one moves
// over with its index node (key and all) and counts, which the merge drops
// when it ends, so only the name is copied and nothing is lower-cased again.
std::vector<PoolId> absorb(StringPoolBuilder& merged, StringPoolBuilder&& part) {
    // Checked before anything moves, since the loop below indexes these lists by part id.
    if (part.sort_counts.size() < part.names.size() ||
        (merged.fold && part.spellings.size() < part.names.size()))
        std::abort();  // broken part
    reserve_for(merged, part);
    std::vector<NameIndex::node_type> nodes(part.names.size());
    // The index yields its nodes in hash order. Filing them by id first lets the merge run in part
    // id order, so new merged ids follow the order in which the part met its names.
    while (!part.index.empty()) {
        auto node = part.index.extract(part.index.begin());
        const PoolId id = node.mapped();
        if (id < nodes.size()) nodes[id] = std::move(node);
    }
    std::vector<PoolId> map;
    map.reserve(part.names.size());
    thread_local std::string buf;
    for (PoolId j = 0; j < part.names.size(); ++j) {
        const std::string_view key =
            nodes[j] ? std::string_view(nodes[j].key()) : name_key(part.names[j], merged.fold, buf);
        PoolId m = 0;
        // Say merged holds "rock" as 0 and the part holds "jazz" as 0 and "rock" as 1: "jazz" is
        // appended as 1, "rock" adds its counts to 0, and the map is {1, 0}.
        if (auto it = merged.index.find(key); it != merged.index.end()) {
            m = it->second;
            if (merged.fold)
                for (const auto& [spelling, count] : part.spellings[j])
                    count_add(merged.spellings[m], spelling, count);
            string_pool_reindex(merged, m, part.sort_counts[j]);
        } else {
            m = static_cast<PoolId>(merged.names.size());
            if (nodes[j]) {
                // The part's id is replaced while the node is still in hand; after the insert the
                // handle is empty.
                nodes[j].mapped() = m;
                merged.index.insert(std::move(nodes[j]));
            } else {
                merged.index.emplace(std::string(key), m);
            }
            // The name outlives the merge in the frozen pool: copied here,
            // so no text of a loader's short-lived heap stays behind, each
            // holding a page of it.
            merged.names.push_back(part.names[j]);
            if (merged.fold) merged.spellings.push_back(std::move(part.spellings[j]));
            merged.sort_counts.push_back(std::move(part.sort_counts[j]));
        }
        map.push_back(m);
    }
    return map;
}

}  // namespace

// Whether spellings are merged is read from merged.fold, so the part must have been built with the
// same setting.
std::vector<PoolId> absorb_pool(StringPoolBuilder& merged, StringPoolBuilder&& part) {
    return absorb(merged, std::move(part));
}

std::vector<PoolId> absorb_folding_pool(StringPoolBuilder& merged, StringPoolBuilder&& part) {
    return absorb(merged, std::move(part));
}

namespace {

// The caller counted every casing it met under its key, so neither can
// happen; a caller that breaks this is told which rule it broke.
[[noreturn]] void broken_casings(const char* rule) {
    // The rule is printed first because abort by itself would not say which one failed.
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

}  // namespace

// The result runs parallel to `keys`, in the same order and with repeats kept. Each casing is
// copied, as the winner only views the tallies.
std::vector<std::string> pick_casings(const std::vector<std::string>& keys,
                                      const std::unordered_map<std::string, CountMap>& tallies) {
    std::vector<std::string> out;
    out.reserve(keys.size());
    for (const auto& key : keys) {
        auto it = tallies.find(key);
        if (it == tallies.end()) broken_casings("every ordered key has a casing tally");
        auto best = most_frequent(it->second);
        if (!best) broken_casings("every ordered key has at least one casing");
        out.emplace_back(*best);
    }
    return out;
}

}  // namespace zyv::library
