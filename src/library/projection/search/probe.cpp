#include "library/projection/search/probe.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "library/projection/search/row_test.h"
#include "library/projection/search/verdict_bits.h"

namespace zyv::library::search_detail {
namespace {

// Whether a term's rows are listed by one pool alone: every row has one
// entry of a pool, so the lists are disjoint.
bool one_pool(const TermIndex& ti) {
    return ti.sources.size() == 1 && ti.word_ids.empty() && ti.stretches;
}

// The rows of a one-pool term as stretches of consecutive rows [first, last],
// in order, each as one integer (first << 32 | last): an entry's rows mostly
// come in such stretches (an album's tracks), so the stretches are put in
// order, not the rows. `rows`: the projection's row count. They are placed by
// the high bits of their first rows, about one stretch to a bucket, and each
// bucket's few are sorted: stretches of different entries never share a
// first row, so they sort as plain integers.
std::vector<std::uint64_t> pool_stretches(const TermIndex& ti, std::size_t rows) {
    const StretchPostings& sp = *ti.stretches;
    const std::vector<std::uint32_t>& keys = ti.sources.front().second;
    std::size_t count = 0;
    for (std::uint32_t key : keys) count += sp.offsets[key + 1] - sp.offsets[key];
    const auto row_bits = static_cast<unsigned>(std::bit_width(rows));
    const auto count_bits = static_cast<unsigned>(std::bit_width(count));
    const unsigned shift = row_bits > count_bits ? row_bits - count_bits : 0;
    // starts[b + 1] counts bucket b's stretches, then is summed into where
    // bucket b + 1 begins.
    std::vector<std::uint32_t> starts((rows >> shift) + 2, 0);
    for (std::uint32_t key : keys)
        for (std::uint32_t i = sp.offsets[key]; i < sp.offsets[key + 1]; ++i)
            ++starts[(sp.stretches[i].first >> shift) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    std::vector<std::uint64_t> stretches(count);
    std::vector<std::uint32_t> at(starts.begin(), starts.end() - 1);
    for (std::uint32_t key : keys)
        for (std::uint32_t i = sp.offsets[key]; i < sp.offsets[key + 1]; ++i) {
            const auto [first, last] = sp.stretches[i];
            stretches[at[first >> shift]++] = std::uint64_t{first} << 32 | last;
        }
    for (std::size_t b = 0; b + 1 < starts.size(); ++b)
        if (starts[b + 1] - starts[b] > 1)
            std::sort(stretches.begin() + starts[b], stretches.begin() + starts[b + 1]);
    return stretches;
}

RowIndex stretch_first(std::uint64_t s) noexcept {
    return static_cast<RowIndex>(s >> 32);
}
RowIndex stretch_last(std::uint64_t s) noexcept {
    return static_cast<RowIndex>(s);
}

// Every row listed by the postings of one term, ascending, once each.
std::vector<RowIndex> listed_rows(const TermIndex& ti, std::size_t n) {
    auto each = [&](auto&& f) {
        for (const auto& [rows, keys] : ti.sources)
            for (std::uint32_t key : keys)
                for (std::uint32_t i = rows->offsets[key]; i < rows->offsets[key + 1]; ++i)
                    f(rows->rows[i]);
        if (ti.words)
            for (std::uint32_t w : ti.word_ids)
                for (std::uint32_t i = ti.words->offsets[w]; i < ti.words->offsets[w + 1]; ++i)
                    f(ti.words->rows[i]);
    };
    std::vector<RowIndex> out;
    if (one_pool(ti)) {
        out.resize(ti.estimate);
        RowIndex* at = out.data();
        for (const std::uint64_t s : pool_stretches(ti, n)) {
            const RowIndex first = stretch_first(s), last = stretch_last(s);
            for (RowIndex r = first, k = last - first + 1; k > 0; ++r, --k) *at++ = r;
        }
        out.resize(static_cast<std::size_t>(at - out.data()));
        return out;
    }
    if (ti.estimate <= 1024) {
        out.reserve(ti.estimate);
        each([&](RowIndex r) { out.push_back(r); });
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
    // A bitmap of the rows with a summary of its non-zero words, read back
    // in order and cleared as it is read, so a probe costs what it lists.
    struct Bitmap {
        std::vector<std::uint64_t> bits, summary;
    };
    thread_local Bitmap map;
    const std::size_t words = (n + 63) / 64;
    if (map.bits.size() < words) {
        map.bits.assign(words, 0);
        map.summary.assign((words + 63) / 64, 0);
    }
    // Reserved first: reading back then never allocates, so the bitmap is
    // always left clear.
    out.reserve(std::min(ti.estimate, n));
    std::uint64_t* bits = map.bits.data();
    std::uint64_t* summary = map.summary.data();
    each([&](RowIndex r) {
        bits[r >> 6] |= std::uint64_t{1} << (r & 63);
        summary[r >> 12] |= std::uint64_t{1} << ((r >> 6) & 63);
    });
    for (std::size_t s = 0; s < map.summary.size(); ++s) {
        std::uint64_t sv = summary[s];
        summary[s] = 0;
        while (sv) {
            const std::size_t w = s * 64 + static_cast<std::size_t>(std::countr_zero(sv));
            sv &= sv - 1;
            std::uint64_t v = bits[w];
            bits[w] = 0;
            while (v) {
                out.push_back(
                    static_cast<RowIndex>(w * 64 + static_cast<std::size_t>(std::countr_zero(v))));
                v &= v - 1;
            }
        }
    }
    return out;
}

}  // namespace

std::vector<RowIndex> probe(const Projection& p, const std::vector<TermMatcher>& matchers,
                            const TermIndex& driver, std::size_t d, std::int64_t now,
                            const Eligibility& eligible, const std::uint8_t* removed,
                            const std::uint8_t* in_library) {
    if (matchers.size() == 1 && driver.exact && one_pool(driver) && removed) {
        // Every listed row matches: the stretches are read eight rows at a
        // time against the flag columns.
        const std::size_t n = p.row_count();
        std::vector<RowIndex> out(driver.estimate + 8);
        RowIndex* at = out.data();
        for (const std::uint64_t s : pool_stretches(driver, n)) {
            const RowIndex last = stretch_last(s);
            std::size_t r = stretch_first(s);
            for (; r + 8 <= std::size_t{last} + 1 && r + 8 <= n; r += 8) {
                const unsigned mask = pack8(load8(in_library + r) & ~load8(removed + r));
                const std::uint32_t* pos = mask_positions.at[mask];
                for (int i = 0; i < 8; ++i) at[i] = static_cast<RowIndex>(r + pos[i]);
                at += mask_positions.count[mask];
            }
            for (; r <= last; ++r) {
                *at = static_cast<RowIndex>(r);
                at += (removed[r] == 0) & (in_library[r] & 1);
            }
        }
        out.resize(static_cast<std::size_t>(at - out.data()));
        return out;
    }
    std::vector<RowIndex> rows = listed_rows(driver, p.row_count());
    if (matchers.size() == 1 && driver.exact) {
        // The listed rows all match: only eligibility remains, kept in place.
        std::size_t kept = 0;
        for (RowIndex r : rows) {
            rows[kept] = r;
            kept += eligible(r) ? 1 : 0;
        }
        rows.resize(kept);
        return rows;
    }
    std::vector<RowIndex> out;
    out.reserve(rows.size());
    for (RowIndex r : rows) {
        if (!eligible(r)) continue;
        bool pass = true;
        for (std::size_t k = 0; k < matchers.size() && pass; ++k) {
            if (k == d && driver.exact) continue;
            pass = matcher_matches(p, matchers[k], r, now) !=
                   (matchers[k].term.mode == TermMode::Exclude);
        }
        if (pass) out.push_back(r);
    }
    return out;
}

}  // namespace zyv::library::search_detail
