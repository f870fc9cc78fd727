// Speed of the acoustic analysis of one track, each figure against a
// reference measured in the same run on the same input.
//
//   acoustic/sketch-track: the timbre sketch of a 4-minute FLAC, against
//       `ffmpeg -threads 1` decoding the same three 10 s windows to f32le.
//   acoustic/cnn-excerpt: one forward pass of the network over 320,000
//       samples on one thread, against plain Eigen float products of the
//       same multiply-adds (the eight convolutions as single GEMMs).
//   acoustic/tempo-track: the tempo of a 4-minute file, against ffmpeg
//       decoding the windows the estimate read.

#include <unistd.h>
#include <Eigen/Core>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "acoustic/panns.h"
#include "acoustic/sketch.h"
#include "acoustic/tempo.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zyv::acoustic;

namespace {

// Uses the steady clock, so a change of the system time cannot bend a figure.
double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Keeps the smallest of n results. The callback times itself and returns seconds, so it decides
// what stays outside the clock, such as clearing a list first.
template <class F>
double best_of(int n, F&& f) {
    double best = 1e30;
    for (int i = 0; i < n; ++i) best = std::min(best, f());
    return best;
}

// The command goes through the shell, so quotes and redirections in it work. True only for exit
// status 0.
bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// ffmpeg decoding windows of `seconds` from each start, one process each.
double ffmpeg_windows(const fs::path& file, const std::vector<double>& starts, double seconds) {
    const auto t = Clock::now();
    // The windows run one after another and the sum includes starting each process. With -ss ahead
    // of -i, ffmpeg seeks in the input instead of decoding from the beginning up to the window.
    for (double start : starts)
        run("ffmpeg -nostdin -v error -threads 1 -ss " + std::to_string(start) + " -t " +
            std::to_string(seconds) + " -i '" + file.string() +
            "' -f f32le -ac 2 -ar 44100 -y /dev/null");
    return seconds_since(t);
}

// Weights and deviations lie between 0.5 and 1.5, so no deviation is near zero; biases lie between
// -0.5 and 0.5. The generator is passed by reference, so successive calls draw different values.
BatchNorm random_bn(std::size_t n, std::mt19937& gen) {
    std::uniform_real_distribution<float> d(0.5f, 1.5f);
    BatchNorm bn;
    for (std::size_t i = 0; i < n; ++i) {
        bn.weight.push_back(d(gen));
        bn.bias.push_back(d(gen) - 1.0f);
        bn.mean.push_back(0.0f);
        bn.deviation.push_back(d(gen));
    }
    return bn;
}

PannsCnn10 random_network() {
    std::mt19937 gen(5);
    auto mel = LogMel::with_filterbank(panns_mel_recipe(), recipe_filterbank(panns_mel_recipe()));
    PannsCnn10 net{std::move(*mel), random_bn(64, gen), {}, {}, {}, false};
    // Input and output channels of each block. A block's input must equal the output of the one
    // before it.
    const std::size_t channels[4][2] = {{1, 64}, {64, 128}, {128, 256}, {256, 512}};
    for (std::size_t b = 0; b < 4; ++b) {
        const auto [in, out] = channels[b];
        auto conv = [&](std::size_t ci, std::size_t co) {
            // One row per output channel and one column per kernel cell of each input channel: 64
            // to 128 channels gives 128 x 576.
            Conv3x3 c{ci, co, Eigen::MatrixXf::Random(Eigen::Index(co), Eigen::Index(9 * ci))};
            // Each output sums 9 * ci products, so unscaled weights would make the values grow
            // from layer to layer. For 64 input channels the factor is sqrt(2 / 576), about 0.059.
            c.weights *= std::sqrt(2.0f / float(9 * ci));
            return c;
        };
        // Only the first convolution changes the channel count, so both norms are sized by the
        // output.
        net.blocks[b] = {conv(in, out), conv(out, out), random_bn(out, gen), random_bn(out, gen)};
    }
    net.fc1_weight = Eigen::MatrixXf::Random(512, 512) * 0.05f;
    net.fc1_bias = Eigen::VectorXf::Constant(512, 0.01f);
    return net;
}

// The eight convolutions of an excerpt of 1001 frames as plain products.
double gemm_floor() {
    // Each row is output channels, 9 x input channels, and positions (frames x bands). Both sides
    // of the position grid halve from block to block, rounding down: 1001 x 64, 500 x 32, 250 x
    // 16, 125 x 8. The first product is 64 x 9 x 64,064, about 36.9 million multiply-adds. These
    // must follow the channel table in random_network.
    const std::size_t shapes[8][3] = {
        {64, 9, 1001 * 64},    {64, 576, 1001 * 64},  {128, 576, 500 * 32}, {128, 1152, 500 * 32},
        {256, 1152, 250 * 16}, {256, 2304, 250 * 16}, {512, 2304, 125 * 8}, {512, 4608, 125 * 8}};
    std::vector<Eigen::MatrixXf> a, b, c;
    for (const auto& s : shapes) {
        a.push_back(Eigen::MatrixXf::Random(Eigen::Index(s[0]), Eigen::Index(s[1])));
        b.push_back(Eigen::MatrixXf::Random(Eigen::Index(s[1]), Eigen::Index(s[2])));
        c.emplace_back(Eigen::Index(s[0]), Eigen::Index(s[2]));
    }
    return best_of(3, [&] {
        const auto t = Clock::now();
        // The operands and results were allocated before the clock started, and noalias writes
        // straight into c[i] without a temporary.
        for (std::size_t i = 0; i < 8; ++i) c[i].noalias() = a[i] * b[i];
        // Reading one result makes the products count as used, so the optimiser cannot drop them.
        // The comparison adds at most a nanosecond.
        return seconds_since(t) + (c[0](0, 0) == 12345.0f ? 1e-9 : 0);
    });
}

}  // namespace

int main() {
    // Holds for the whole process, so the network and the products it is compared with both get
    // one Eigen thread.
    Eigen::setNbThreads(1);
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char tmpl[] = "/tmp/zyv-bench-acoustic-XXXXXX";
    if (!::mkdtemp(tmpl)) return 1;
    const fs::path dir = tmpl;
    // Four minutes of noise with a beat every half second.
    const fs::path track = dir / "track.flac";
    // A 0.02 s click with 0.48 s of silence lasts 0.5 s; played once and repeated 479 times it
    // fills 240 s, at 120 beats a minute. Each command needs the files of the ones before it, and
    // || stops at the first failure.
    if (!run("sox -n -r 44100 -c 2 -b 16 " + (dir / "click.wav").string() +
             " synth 0.02 square 1500 pad 0 0.48") ||
        !run("sox " + (dir / "click.wav").string() + " " + (dir / "clicks.wav").string() +
             " repeat 479") ||
        !run("sox -n -r 44100 -c 2 -b 16 " + (dir / "noise.wav").string() +
             " synth 240 pinknoise vol 0.2") ||
        !run("sox -m " + (dir / "clicks.wav").string() + " " + (dir / "noise.wav").string() + " " +
             track.string())) {
        std::fprintf(stderr, "acoustic: sox could not make the track\n");
        return 1;
    }
    // Must match the 240 s of noise made above.
    const std::uint32_t duration_ms = 240000;
    {
        const double ours = best_of(5, [&] {
            const auto t = Clock::now();
            auto v = timbre_sketch(track, duration_ms);
            if (!v) std::fprintf(stderr, "sketch: %s\n", v.error().message.c_str());
            return seconds_since(t);
        });
        // Computed outside the clock, from the same duration the sketch was given.
        const auto starts = excerpt_starts(duration_ms);
        const double reference = best_of(5, [&] {
            return ffmpeg_windows(track, {starts[0], starts[1], starts[2]}, 10);
        });
        std::printf("acoustic/sketch-track: %.1f ms ratio %.2f vs ffmpeg-excerpts\n", ours * 1e3,
                    ours / reference);
    }
    {
        const PannsCnn10 net = random_network();
        std::vector<float> samples(320000);
        // A slow sine plus a jagged but repeatable term, at most 0.6 in size. The square of i
        // passes 32 bits well before the end, so it relies on a 64-bit size_t.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.3f * float(std::sin(double(i) * 0.07) + std::sin(double(i * i % 9973)));
        const double ours = best_of(3, [&] {
            const auto t = Clock::now();
            auto v = panns_forward(net, samples);
            if (!v || !*v) std::fprintf(stderr, "cnn: no embedding\n");
            return seconds_since(t);
        });
        const double reference = gemm_floor();
        std::printf("acoustic/cnn-excerpt: %.0f ms ratio %.2f vs gemm-floor\n", ours * 1e3,
                    ours / reference);
    }
    {
        std::vector<double> read;
        const double ours = best_of(3, [&] {
            // Without this the list would hold the windows of all three runs, and the reference
            // would decode each of them three times over.
            read.clear();
            const auto t = Clock::now();
            // The callback notes each start before estimating, so the reference decodes the
            // windows that were really asked for.
            auto outcome = estimate_tempo_from(track, duration_ms, [&](double start) {
                read.push_back(start);
                return estimate_window_tempo(track, start);
            });
            if (outcome.kind != TempoOutcome::Kind::measured)
                std::fprintf(stderr, "tempo: no tempo measured\n");
            return seconds_since(t);
        });
        const double reference = best_of(3, [&] { return ffmpeg_windows(track, read, 30); });
        std::printf("acoustic/tempo-track: %.1f ms ratio %.2f vs ffmpeg-windows\n", ours * 1e3,
                    ours / reference);
    }
    std::error_code ec;
    // Deletes recursively, hence the check of the prefix first. The error code overload reports a
    // failure without throwing.
    if (dir.string().starts_with("/tmp/zyv-bench-acoustic-")) fs::remove_all(dir, ec);
    return 0;
}
