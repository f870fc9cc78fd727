/*
 * Supplies the randomness and the ordering rules for play order. random_seed and random_hash_of
 * draw on one key pair per thread and advance it on each call, so they need no lock;
 * sample_indices takes its generator's seed from there. The sort and filter functions are
 * deterministic and change the records in place.
 */
#include "playback/order/play_order.h"

#include <random>
#include <unordered_map>

#include "base/hash.h"

namespace zyv::playback {

namespace {

struct RandomFamily {
    std::uint64_t k0, k1;
};

// Keys are drawn from the system once per thread, on first use.
RandomFamily& family() {
    thread_local RandomFamily f = [] {
        std::random_device rd;
        return RandomFamily{(std::uint64_t(rd()) << 32) | rd(), (std::uint64_t(rd()) << 32) | rd()};
    }();
    return f;
}

}  // namespace

std::uint64_t random_seed() {
    RandomFamily& f = family();
    base::SipHasher13 h(f.k0++, f.k1);
    // The low bit is forced on because xorshift started at zero would yield zero forever.
    return h.finish() | 1;
}

std::uint64_t random_hash_of(std::uint64_t i) {
    RandomFamily& f = family();
    base::SipHasher13 h(f.k0++, f.k1);
    std::uint8_t bytes[8];
    for (int b = 0; b < 8; ++b) bytes[b] = std::uint8_t(i >> (8 * b));
    h.write(std::span<const std::uint8_t>(bytes, 8));
    return h.finish();
}

std::vector<std::size_t> sample_indices(std::size_t count, std::optional<std::size_t> skip, std::size_t n) {
    std::vector<std::size_t> held;
    if (n == 0) return held;
    XorShift64 g{random_seed()};
    std::uint64_t t = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (skip && *skip == i) continue;
        // Here t counts the eligible indices seen before this one. With n = 2, the third has t = 2
        // and draws j from 0 to 2, so it replaces a held index with a chance of 2 in 3.
        if (held.size() < n) held.push_back(i);
        else if (std::uint64_t j = g.next() % (t + 1); j < n) held[std::size_t(j)] = i;
        ++t;
    }
    return held;
}

void sort_natural(std::vector<OrderRecord>& records, std::optional<std::uint64_t> pivot) {
    std::stable_sort(records.begin(), records.end(), [&](const OrderRecord& a, const OrderRecord& b) {
        if (pivot) {
            // With pivot 3, entries 0 to 4 come out as 3 4 0 1 2.
            bool ga = a.entry >= *pivot, gb = b.entry >= *pivot;
            if (ga != gb) return ga;
        }
        return a.entry < b.entry;
    });
}

void sort_ranked(std::vector<OrderRecord>& records, std::span<const std::uint64_t> reference) {
    if (reference.empty()) return;
    std::unordered_map<std::uint64_t, std::size_t> rank;
    // emplace keeps the first position of an id that the reference repeats.
    for (std::size_t i = 0; i < reference.size(); ++i) rank.emplace(reference[i], i);
    auto key = [&](const OrderRecord& r) {
        auto it = rank.find(r.id);
        return it == rank.end() ? reference.size() : it->second;
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const OrderRecord& a, const OrderRecord& b) { return key(a) < key(b); });
}

void filter_order(std::vector<OrderRecord>& records, std::optional<std::uint64_t> kept,
                  const std::unordered_set<std::uint64_t>& ids) {
    if (kept) {
        // Matching is by id, so every record carrying the kept id stays, repeats included.
        std::erase_if(records, [&](const OrderRecord& r) { return ids.contains(r.id) && r.id != *kept; });
        return;
    }
    // In this branch ids is not consulted.
    std::unordered_set<std::uint64_t> seen;
    std::erase_if(records, [&](const OrderRecord& r) { return !seen.insert(r.id).second; });
}

}  // namespace zyv::playback
