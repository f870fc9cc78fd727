// Script detection runs over every name the library shows, so Latin names must
// cost no more than a plain scan for non-ASCII bytes. Reference: a byte loop
// that only looks for a set high bit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "romanize/script.h"

namespace {

// Times script_flags over 200,000 generated ASCII names and a plain byte loop over the same
// strings, then prints the time per name, the ratio of the two and the throughput. The names are
// built once, outside the timing, and best_ms runs both contenders.
std::vector<std::string> latin_names() {
    const char* words[] = {"The", "Velvet", "Morning", "Orchestra", "of", "Distant", "Lights",
                           "Symphony", "No.", "5", "in", "C", "minor", "Live", "at", "Hall"};
    std::vector<std::string> names;
    unsigned seed = 7;
    for (int i = 0; i < 200000; ++i) {
        std::string n;
        int len = 2 + int(seed % 5);
        for (int w = 0; w < len; ++w) {
            // Unsigned arithmetic wraps modulo 2^32, so the fixed seed gives the same names on
            // each run. The word index uses the bits from 16 up because the low bits of such a
            // generator repeat quickly.
            seed = seed * 1103515245u + 12345u;
            if (w) n += ' ';
            n += words[(seed >> 16) % 16];
        }
        names.push_back(std::move(n));
    }
    return names;
}

template <class F>
double best_ms(F&& f) {
    // Keeps the fastest of 15 rounds, since interruptions only add time.
    double best = 1e300;
    for (int round = 0; round < 15; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

}  // namespace

int main() {
    const auto names = latin_names();
    std::size_t bytes = 0;
    for (const auto& n : names) bytes += n.size();

    // The volatile store makes each round's total observable, so the optimizer cannot drop the
    // loops.
    volatile int sink = 0;
    double ours = best_ms([&] {
        int hits = 0;
        for (const auto& n : names) {
            zyv::romanize::ScriptFlags flags;
            zyv::romanize::script_flags(n, flags);
            hits += flags.kana + flags.hangul + flags.han;
        }
        sink = hits;
    });
    double reference = best_ms([&] {
        int hits = 0;
        for (const auto& n : names)
            for (unsigned char c : n) hits += c >> 7;
        sink = hits;
    });
    (void)sink;
    // Milliseconds times 1e6 gives nanoseconds: 1 ms over 200,000 names prints 5.00 ns/name.
    std::printf("romanize/script-flags-latin: %.2f ns/name ratio %.2f vs byte-scan\n",
                ours * 1e6 / double(names.size()), ours / reference);
    std::printf("romanize/script-flags-throughput: %.0f MB/s\n", double(bytes) / (ours * 1e3));
    return 0;
}
