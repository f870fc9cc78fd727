#pragma once
// Randomness and ordering rules for shuffling, sampling and the decode loop's
// play order. Every call draws fresh randomness; any thread.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace zyv::playback {

/// A fresh non-zero seed from a newly keyed SipHash-1-3 hasher.
std::uint64_t random_seed();
/// A fresh hash value of `i` under a newly keyed hasher.
std::uint64_t random_hash_of(std::uint64_t i);

/// xorshift64 with shifts 13, 7, 17.
struct XorShift64 {
    std::uint64_t state;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

/// Fisher-Yates from the back.
template <class T>
void shuffle(std::span<T> items) {
    if (items.size() < 2) return;
    XorShift64 g{random_seed()};
    for (std::size_t i = items.size() - 1; i >= 1; --i) {
        std::size_t j = std::size_t(g.next() % (i + 1));
        std::swap(items[i], items[j]);
    }
}
template <class T>
void shuffle(std::vector<T>& items) {
    shuffle(std::span<T>(items));
}

/// Permutes only the first min(n, size) items.
template <class T>
void shuffle_head(std::vector<T>& items, std::size_t n) {
    n = std::min(n, items.size());
    if (n <= 1) return;
    for (std::size_t i = n - 1; i >= 1; --i) std::swap(items[i], items[std::size_t(random_hash_of(i) % (i + 1))]);
}

namespace detail {
template <class T, class Accept>
std::vector<T> reservoir(std::span<const T> items, std::size_t n, Accept accept) {
    std::vector<T> held;
    if (n == 0) return held;
    XorShift64 g{random_seed()};
    std::uint64_t t = 0;
    for (const T& item : items) {
        if (!accept(item)) continue;
        if (held.size() < n) held.push_back(item);
        else {
            std::uint64_t j = g.next() % (t + 1);
            if (j < n) held[std::size_t(j)] = item;
        }
        ++t;
    }
    return held;
}
}  // namespace detail

/// Up to n items, uniformly (reservoir sampling).
template <class T>
std::vector<T> sample(std::vector<T> items, std::size_t n) {
    return detail::reservoir<T>(std::span<const T>(items), n, [](const T&) { return true; });
}
/// Up to n items that `skip` does not contain.
template <class T>
std::vector<T> sample_skipping(std::span<const T> items, const std::unordered_set<T>& skip, std::size_t n) {
    return detail::reservoir<T>(items, n, [&](const T& v) { return skip.empty() || !skip.contains(v); });
}
/// Up to n indices of 0..count, never `skip`.
std::vector<std::size_t> sample_indices(std::size_t count, std::optional<std::size_t> skip, std::size_t n);

/// A play-order record: (order id, entry index, live flag).
struct OrderRecord {
    std::uint64_t id = 0;
    std::uint64_t entry = 0;
    bool live = false;
    bool operator==(const OrderRecord&) const = default;
};

/// Entry index ascending; with a pivot, indices >= pivot first.
void sort_natural(std::vector<OrderRecord>& records, std::optional<std::uint64_t> pivot);
/// By the position of the id in `reference`; absent ids after, in their order.
void sort_ranked(std::vector<OrderRecord>& records, std::span<const std::uint64_t> reference);
/// Removes records whose id is in `ids` except `kept`; without `kept`,
/// removes every repeated id after its first occurrence.
void filter_order(std::vector<OrderRecord>& records, std::optional<std::uint64_t> kept,
                  const std::unordered_set<std::uint64_t>& ids);

}  // namespace zyv::playback
