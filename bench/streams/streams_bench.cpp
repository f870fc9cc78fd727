// Speed of the stream-side work that runs per byte or per sample, each
// against the plainest way of doing the same in the same run.
//
//   streams/tape_append: feeding a full time-shift tape in 16 KiB chunks
//                        (copy, trimming, marks), against copying the same
//                        bytes into a preallocated buffer; time per MiB fed.
//   streams/fingerprint_samples: float to 16-bit conversion of the
//                        fingerprinter's input, against a one-by-one loop;
//                        time per sample.
// The ratios are our time over the reference's: below 1 is faster.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "playback/streams/fingerprint_samples.h"
#include "playback/streams/tape.h"

using namespace zyv::playback;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

template <class F>
double best_of(int n, F&& f) {
    double best = 1e30;
    for (int i = 0; i < n; ++i) best = std::min(best, f());
    return best;
}

}  // namespace

int main() {
    {
        const std::size_t chunk = 16384, total = std::size_t(1) << 28;  // 256 MiB through a 72 MB tape
        std::vector<std::uint8_t> data(chunk, 0x55);
        double tape_secs = best_of(3, [&] {
            auto tape = streams::LiveTape::create(1800, 320, false, {}, nullptr, std::make_shared<ManualClock>());
            auto t = Clock::now();
            for (std::size_t fed = 0; fed < total; fed += chunk) {
                tape->append(data);
                if (fed % (chunk * 1000) == 0) tape->push_title("A", std::to_string(fed));
            }
            return seconds_since(t);
        });
        double copy_secs = best_of(3, [&] {
            std::vector<std::uint8_t> window(std::size_t(40000) * 1800);
            std::size_t at = 0;
            auto t = Clock::now();
            for (std::size_t fed = 0; fed < total; fed += chunk) {
                if (at + chunk > window.size()) at = 0;
                std::memcpy(window.data() + at, data.data(), chunk);
                at += chunk;
            }
            return seconds_since(t) + (window[at % window.size()] == 1 ? 1e-9 : 0);
        });
        const double mib = double(total) / (1 << 20);
        std::printf("streams/tape_append: %.3f ms/MiB ratio %.2f vs memcpy (%.0f MB/s)\n", tape_secs * 1000 / mib,
                    tape_secs / copy_secs, double(total) / tape_secs / 1e6);
    }
    {
        std::vector<float> in(std::size_t(44100) * 2 * 120);
        for (std::size_t i = 0; i < in.size(); ++i) in[i] = float(std::sin(double(i) * 0.01));
        std::vector<std::int16_t> out;
        double fast = best_of(5, [&] {
            out.clear();
            auto t = Clock::now();
            streams::append_fingerprint_samples(out, in);
            return seconds_since(t);
        });
        double plain = best_of(5, [&] {
            out.clear();
            auto t = Clock::now();
            for (float s : in) {
                float r = std::round(s * 32768.0f);
                out.push_back(std::isnan(r) ? 0 : std::int16_t(std::fmin(std::fmax(r, -32768.0f), 32767.0f)));
            }
            return seconds_since(t);
        });
        std::printf("streams/fingerprint_samples: %.2f ns/sample ratio %.2f vs one-by-one (%.0f Msamples/s)\n",
                    fast * 1e9 / double(in.size()), fast / plain, double(in.size()) / fast / 1e6);
    }
    return 0;
}
