// The Keymap page's clash work for one render: every row's keys under a
// user's overrides and, for each of its chords, the search for another row
// that uses it; against the floor, comparing every chord text with every
// other row's keys in a plain loop. The page must stay within one 16 ms
// frame and within twice the floor.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/keymap/keymap.h"
#include "app/keymap/keymap_table.h"
#include "app/keymap/overrides.h"
#include "i18n/locales.h"

namespace {

using namespace zyv;
using Clock = std::chrono::steady_clock;

template <class F>
double best_ms(F&& f, int calls) {
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) f();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start)
                                      .count() /
                                  calls);
    }
    return best;
}

}  // namespace

int main() {
    i18n::select_locale(std::string("en-CA"));
    const auto table = keymap::keymap_table();
    // A user who bound a second chord on every fourth row, some of them twice over.
    keymap::Overrides overrides;
    for (std::size_t i = 0; i < table.size(); i += 4) {
        auto keys = table[i].defaults();
        keys.push_back("ctrl-alt-" + std::string(1, char('a' + i % 26)));
        overrides[std::string(table[i].id)] = keys;
    }

    std::size_t found = 0;
    const double page_ms = best_ms(
        [&] {
            const keymap::ClashIndex index(overrides);
            for (std::size_t i = 0; i < table.size(); ++i)
                for (std::string_view chord : index.keys(i)) {
                    auto other = index.find(table[i], chord);
                    found += other.has_value();
                    benchmark::DoNotOptimize(other);
                }
        },
        200);

    std::vector<std::vector<std::string>> keys;
    for (const auto& row : table) keys.push_back(keymap::effective_keys(row, overrides));
    std::size_t equal = 0;
    const double scan_ms = best_ms(
        [&] {
            for (std::size_t i = 0; i < keys.size(); ++i)
                for (const std::string& chord : keys[i])
                    for (std::size_t j = 0; j < keys.size(); ++j) {
                        if (j == i) continue;
                        for (const std::string& other : keys[j]) equal += other == chord;
                    }
            benchmark::DoNotOptimize(equal);
        },
        200);

    const double ratio = page_ms / scan_ms;
    std::printf("settings_keymap/keymap-page: %.3f ms ratio %.2f vs bare-scan\n", page_ms, ratio);
    benchmark::DoNotOptimize(found);
    return ratio <= 2.0 && page_ms <= 16.0 ? 0 : 1;
}
