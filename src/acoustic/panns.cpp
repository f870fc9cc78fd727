/*
 * Turns audio into a 512-value description with a convolutional network evaluated through Eigen.
 * Loading reads the tensors, precomputes deviations and reorders the kernels into the layout the
 * forward pass multiplies by. The forward pass takes log-mel frames through a batch norm, four
 * blocks of two convolutions and a pooling, a pooling over mel and time, and one dense layer. The
 * track functions resample excerpts, run each through the network and average the unit vectors.
 * Loader and forward pass must agree on one layout, with a cell's channels contiguous in a column
 * and cells ordered by time, then mel.
 */
#include "acoustic/panns.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "acoustic/resample.h"
#include "acoustic/safetensors.h"
#include "acoustic/sketch.h"
#include "base/log.h"

namespace zyv::acoustic {

namespace {

constexpr std::string_view kTarget = "zyv_acoustic::panns";
constexpr std::uint32_t kRate = 32000;
constexpr std::size_t kMels = 64;
// Each of the four poolings halves the frame count, rounding down: 16 becomes 8, 4, 2, 1, but 15
// becomes 7, 3, 1, 0 and would leave no row to average.
constexpr std::size_t kMinFrames = 16;
// Added to the variance under the root, so a channel with zero variance is divided by about
// 0.00316 and not by zero.
constexpr float kEpsilon = 1e-5f;
// Input and output channels of each block. Each output count must equal the next input count, and
// the last must equal kPannsDim, the dense layer's input width.
constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kChannels = {
    {{1, 64}, {64, 128}, {128, 256}, {256, 512}}};

// "1.23e-7": the mantissa with two decimals and the exponent without padding.
std::string short_exponent(float value) {
    // For 1.234e-7 the text is "1.23e-07"; the exponent "-07" loses its sign and then its leading
    // zero, and the result is "1.23e-7". Zero gives "0.00e0", since the last digit is kept.
    std::string text = fmt::format("{:.2e}", value);
    const auto e = text.find('e');
    // Infinity and NaN print without an exponent and are returned as they are.
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    return text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

base::Result<BatchNorm> read_batch_norm(const SafeTensors& file, const std::string& prefix,
                                        std::size_t features) {
    const std::size_t shape[] = {features};
    BatchNorm bn;
    std::vector<float> var;
    // Runs parallel to `leaves`: entry i receives the tensor with name i, so both lists must
    // change together. The variance goes to a local because only the deviation made from it is
    // kept.
    std::vector<float>* parts[] = {&bn.weight, &bn.bias, &bn.mean, &var};
    const char* leaves[] = {"weight", "bias", "running_mean", "running_var"};
    for (int i = 0; i < 4; ++i) {
        auto values = file.read(prefix + "." + leaves[i], shape);
        if (!values) return base::fail(values.error());
        *parts[i] = std::move(*values);
    }
    bn.deviation.resize(features);
    // Taking the root once here spares the forward pass a square root for each value.
    for (std::size_t c = 0; c < features; ++c) bn.deviation[c] = std::sqrt(var[c] + kEpsilon);
    return bn;
}

// The file orders a kernel by output, input, then its 9 cells; the matrix groups columns by cell
// first, so that one cell's inputs form a contiguous run. With in = 64, input 5 at the centre cell
// k = 4 moves from offset (co * 64 + 5) * 9 + 4 to column 4 * 64 + 5 = 261.
base::Result<Conv3x3> read_conv(const SafeTensors& file, const std::string& name, std::size_t in,
                                std::size_t out) {
    const std::size_t shape[] = {out, in, 3, 3};
    auto values = file.read(name + ".weight", shape);
    if (!values) return base::fail(values.error());
    Conv3x3 conv{in, out, Eigen::MatrixXf(out, 9 * in)};
    for (std::size_t co = 0; co < out; ++co)
        for (std::size_t ci = 0; ci < in; ++ci)
            for (std::size_t k = 0; k < 9; ++k)
                conv.weights(Eigen::Index(co), Eigen::Index(k * in + ci)) =
                    (*values)[(co * in + ci) * 9 + k];
    return conv;
}

inline float normalise(const BatchNorm& bn, std::size_t c, float x) {
    return (x - bn.mean[c]) / bn.deviation[c] * bn.weight[c] + bn.bias[c];
}

// Activations are channels x positions, position t * width + f: each column
// is one cell's channel vector.
using Activation = Eigen::MatrixXf;

// conv, then batch norm and ReLU; the convolution is a product with columns
// gathered from the 3 x 3 neighbourhood of each cell, a tile of cells at a time.
Activation conv_bn_relu(const Activation& a, std::size_t rows, std::size_t width,
                        const Conv3x3& conv, const BatchNorm& bn) {
    const std::size_t positions = rows * width, in = conv.in, k = 9 * in;
    Activation y(static_cast<Eigen::Index>(conv.out), static_cast<Eigen::Index>(positions));
    // About 4 MB of gathered columns per tile.
    const std::size_t tile = std::clamp<std::size_t>((std::size_t(1) << 20) / k, 64, positions);
    // One buffer serves all tiles. The last tile may fill only its first n columns, and the
    // product below reads just those.
    Eigen::MatrixXf columns(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(tile));
    for (std::size_t p0 = 0; p0 < positions; p0 += tile) {
        const std::size_t n = std::min(tile, positions - p0);
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t p = p0 + j, t = p / width, f = p % width;
            // Moves through nine runs of `in` floats in the order 3 * dt + df, the same order
            // read_conv gives the weight columns. Changing one loop nest without the other would
            // pair weights with the wrong neighbours.
            float* dest = columns.data() + j * k;
            for (std::size_t dt = 0; dt < 3; ++dt) {
                for (std::size_t df = 0; df < 3; ++df, dest += in) {
                    // The shift keeps the unsigned arithmetic from wrapping at the edge. With
                    // width 64, f = 0 and df = 0 give ff = 0, left of the grid; f = 63 and df = 2
                    // give 65, right of it.
                    const std::size_t tt = t + dt, ff = f + df;  // both shifted by one
                    if (tt == 0 || tt > rows || ff == 0 || ff > width) {
                        // Cells outside the grid count as zero, which keeps the output at rows x
                        // width. They must be written each time, because the buffer still holds
                        // the previous tile.
                        std::memset(dest, 0, in * sizeof(float));
                    } else {
                        // Eigen stores matrices by column, so a cell's channels are adjacent and
                        // one copy takes them all.
                        const float* src = a.data() + ((tt - 1) * width + (ff - 1)) * in;
                        std::memcpy(dest, src, in * sizeof(float));
                    }
                }
            }
        }
        // A view into y, not a copy: the product and the loop below write straight into the
        // result.
        auto out = y.middleCols(Eigen::Index(p0), Eigen::Index(n));
        // noalias skips Eigen's temporary, which is allowed because the output overlaps neither
        // operand.
        out.noalias() = conv.weights * columns.leftCols(Eigen::Index(n));
        for (std::size_t j = 0; j < n; ++j) {
            float* col = out.data() + j * conv.out;
            for (std::size_t c = 0; c < conv.out; ++c)
                col[c] = std::max(0.0f, normalise(bn, c, col[c]));
        }
    }
    return y;
}

// Average of non-overlapping 2 x 2 cells; an odd last row or column is dropped.
Activation pool(const Activation& a, std::size_t rows, std::size_t width) {
    // Seven rows become three. The caller must halve its own row and width counts the same way.
    const std::size_t r2 = rows / 2, w2 = width / 2;
    const auto channels = a.rows();
    Activation out(channels, Eigen::Index(r2 * w2));
    for (std::size_t t = 0; t < r2; ++t) {
        for (std::size_t f = 0; f < w2; ++f) {
            // p is the upper left cell and q the one below it. With width 8, t = 1 and f = 2, p is
            // 20 and q is 28, so cells 20, 21, 28 and 29 average into output column 1 * 4 + 2 = 6.
            const auto p = Eigen::Index(2 * t * width + 2 * f), q = p + Eigen::Index(width);
            out.col(Eigen::Index(t * w2 + f)) =
                (a.col(p) + a.col(p + 1) + a.col(q) + a.col(q + 1)) / 4.0f;
        }
    }
    return out;
}

}  // namespace

// Built once, on first use. The frame size fixes the 1024 / 2 + 1 = 513 bins load_panns expects.
// The agreement test there compares filter weights only, so it doesn't notice a change to the hop,
// window or decibel settings.
const MelRecipe& panns_mel_recipe() {
    static const MelRecipe recipe = [] {
        MelRecipe r;
        r.n_fft = 1024;
        r.win_length = 1024;
        r.hop_length = 320;
        r.n_mels = kMels;
        r.sample_rate = kRate;
        r.f_min = 50;
        r.f_max = 14000;
        r.power = 2;
        r.log = MelLog::decibels();
        r.amin = 1e-10f;
        r.hamming = false;
        r.center = true;
        r.slaney_scale = true;
        r.slaney_norm = true;
        return r;
    }();
    return recipe;
}

// Compares the overlapping part of the two filterbanks and skips NaN entries. A largest difference
// of 0.00002 against a peak weight of 0.04 gives 0.0005.
float filterbank_agreement(const LogMel& front_end) {
    const Filterbank recipe = recipe_filterbank(front_end.recipe());
    const Filterbank& shipped = front_end.filterbank();
    // Starts at the smallest normal positive float, so an all-zero recipe can't cause a division
    // by zero.
    float peak = std::numeric_limits<float>::min();
    for (const auto& row : recipe)
        for (float v : row)
            if (!std::isnan(v)) peak = std::max(peak, std::fabs(v));
    float diff = 0;
    for (std::size_t i = 0; i < std::min(recipe.size(), shipped.size()); ++i)
        for (std::size_t k = 0; k < std::min(recipe[i].size(), shipped[i].size()); ++k) {
            const float d = std::fabs(shipped[i][k] - recipe[i][k]);
            if (!std::isnan(d)) diff = std::max(diff, d);
        }
    return diff / peak;
}

// Any missing tensor fails the whole load, so a caller never gets a half-filled network. The Eigen
// thread setting made here is global to the process and affects other Eigen products too.
base::Result<PannsCnn10> load_panns(const std::filesystem::path& path) {
    // The workers of a pass each run whole forward passes; the products
    // inside one stay on its thread.
    Eigen::setNbThreads(1);
    auto file = SafeTensors::open(path);
    if (!file) return base::fail(path.string() + ": " + file.error().message);
    const std::size_t mel_shape[] = {513, kMels};
    auto mel_w = file->read("backbone.logmel_extractor.melW", mel_shape);
    if (!mel_w) return base::fail("this file carries no mel filterbank: " + mel_w.error().message);
    // The file stores the filterbank bin by bin, while LogMel takes one row per band, so it is
    // transposed: the weight of bin 10 in band 3 is read at 10 * 64 + 3 = 643 and goes to
    // rows[3][10].
    Filterbank rows(kMels, std::vector<float>(513));
    for (std::size_t k = 0; k < 513; ++k)
        for (std::size_t m = 0; m < kMels; ++m) rows[m][k] = (*mel_w)[k * kMels + m];
    auto mel = LogMel::with_filterbank(panns_mel_recipe(), std::move(rows));
    if (!mel) return base::fail(mel.error());

    // A mismatch above 0.001 is logged as an error but doesn't stop the load. This has to run
    // before the front end is moved into the network.
    const float agreement = filterbank_agreement(*mel);
    if (agreement > 0.001f)
        base::log_error(kTarget,
                        "panns: the mel recipe in the catalog disagrees with the filterbank the "
                        "weights ship by {:.4f} of full scale; the embeddings this produces are "
                        "not comparable to anything",
                        agreement);
    else
        base::log_debug(kTarget, "panns: the mel recipe matches the shipped filterbank to {}",
                        short_exponent(agreement));

    PannsCnn10 net{std::move(*mel), {}, {}, {}, {}, false};
    // This first norm works per mel band, not per channel, hence kMels features.
    auto bn0 = read_batch_norm(*file, "backbone.bn0", kMels);
    if (!bn0) return base::fail(bn0.error());
    net.bn0 = std::move(*bn0);
    // Block names in the file count from 1. The first convolution changes the channel count and
    // the second keeps it, so block 1 goes 1 to 64, then 64 to 64.
    for (std::size_t b = 0; b < 4; ++b) {
        const auto [in, out] = kChannels[b];
        const std::string prefix = fmt::format("backbone.conv_block{}", b + 1);
        auto conv1 = read_conv(*file, prefix + ".conv1", in, out);
        if (!conv1) return base::fail(conv1.error());
        auto bn1 = read_batch_norm(*file, prefix + ".bn1", out);
        if (!bn1) return base::fail(bn1.error());
        auto conv2 = read_conv(*file, prefix + ".conv2", out, out);
        if (!conv2) return base::fail(conv2.error());
        auto bn2 = read_batch_norm(*file, prefix + ".bn2", out);
        if (!bn2) return base::fail(bn2.error());
        net.blocks[b] = {std::move(*conv1), std::move(*conv2), std::move(*bn1), std::move(*bn2)};
    }
    const std::size_t fc_shape[] = {kPannsDim, kPannsDim}, bias_shape[] = {kPannsDim};
    auto fc_w = file->read("backbone.fc1.weight", fc_shape);
    if (!fc_w) return base::fail(fc_w.error());
    auto fc_b = file->read("backbone.fc1.bias", bias_shape);
    if (!fc_b) return base::fail(fc_b.error());
    // Row-major output x input into Eigen's column-major matrix.
    net.fc1_weight =
        Eigen::Map<const Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(
            fc_w->data(), kPannsDim, kPannsDim);
    // Assigning from a Map copies the values, so the network doesn't refer to the buffers that end
    // with this function.
    net.fc1_bias = Eigen::Map<const Eigen::VectorXf>(fc_b->data(), kPannsDim);
    net.on_gpu = false;
    return net;
}

// The digest is tested before any tensor is parsed, at the cost of reading the file twice.
base::Result<PannsCnn10> load_catalog_model(const CatalogModel& model) {
    if (auto ok = verify_model_file(model); !ok) return base::fail(ok.error());
    const auto path = model_file_path(model);
    // verify_model_file succeeds for a built-in model, so this is where such a model is turned
    // away.
    if (!path) return base::fail("this model has no weights to load");
    return load_panns(*path);
}

// Two kinds of non-result are kept apart: an error, and an empty optional for audio too short to
// analyze.
base::Result<std::optional<std::vector<float>>> panns_forward(const PannsCnn10& net,
                                                              std::span<const float> samples) {
    const Spectrogram spec = net.mel.compute(samples);
    std::size_t rows = spec.frames(), width = kMels;
    if (rows < kMinFrames) return std::optional<std::vector<float>>();
    Activation a(1, Eigen::Index(rows * width));
    for (std::size_t t = 0; t < rows; ++t) {
        const auto frame = spec.frame(t);
        for (std::size_t m = 0; m < width; ++m)
            a(0, Eigen::Index(t * width + m)) = normalise(net.bn0, m, frame[m]);
    }
    // rows and width must follow pool's rounding, since the matrix itself knows only their
    // product. 1001 x 64 becomes 500 x 32, 250 x 16, 125 x 8 and finally 62 x 4.
    for (const ConvBlock& block : net.blocks) {
        a = conv_bn_relu(a, rows, width, block.conv1, block.bn1);
        a = conv_bn_relu(a, rows, width, block.conv2, block.bn2);
        a = pool(a, rows, width);
        rows /= 2;
        width /= 2;
    }
    // Mean over the mel cells, then the maximum plus the mean over time.
    const auto channels = a.rows();
    // For one channel with mel averages 1, 3 and 2 over time, the maximum 3 plus the mean 2 gives
    // 5.
    Eigen::VectorXf pooled(channels);
    for (Eigen::Index c = 0; c < channels; ++c) {
        float best = -std::numeric_limits<float>::infinity(), sum = 0;
        for (std::size_t t = 0; t < rows; ++t) {
            float cell = 0;
            for (std::size_t f = 0; f < width; ++f) cell += a(c, Eigen::Index(t * width + f));
            cell /= static_cast<float>(width);
            best = std::max(best, cell);
            sum += cell;
        }
        pooled(c) = best + sum / static_cast<float>(rows);
    }
    Eigen::VectorXf out = net.fc1_weight * pooled + net.fc1_bias;
    std::vector<float> values(kPannsDim);
    for (std::size_t k = 0; k < kPannsDim; ++k) values[k] = std::max(0.0f, out(Eigen::Index(k)));
    return std::optional<std::vector<float>>(std::move(values));
}

base::Result<std::vector<float>> describe_track_panns_from(const PannsCnn10& net,
                                                           std::uint32_t duration_ms,
                                                           const ExcerptSource& source) {
    // For a track of 10 s or less, the first window that decodes normally ends the loop. A
    // decoding error or an all-zero vector still moves on to the next start.
    const bool short_track = double(duration_ms) / 1000.0 <= 10.0;
    std::array<double, kPannsDim> sums{};
    std::size_t used = 0;
    // The reason the latest window was unusable, reported only if none could be used.
    std::string latest;
    for (double start : excerpt_starts(duration_ms)) {
        auto excerpt = source(start, 10.0);
        if (!excerpt) {
            latest = excerpt.error().message;
            continue;
        }
        const auto samples = resample_mono(excerpt->samples, excerpt->rate, kRate);
        auto values = panns_forward(net, samples);
        if (!values) return base::fail(values.error());
        if (!*values) {
            latest = "window too short to analyze";
        } else {
            const std::vector<float>& v = **values;
            double squares = 0;
            for (float x : v) squares += double(x) * double(x);
            // An all-zero vector has no direction and would cause a division by zero below.
            if (v.empty() || squares == 0.0) {
                latest = "the network described this window as nothing";
                continue;
            }
            // Scaling to unit length gives each window the same weight however strong its
            // activations: (3, 4) counts as (0.6, 0.8).
            const double length = std::sqrt(squares);
            for (std::size_t k = 0; k < std::min(v.size(), kPannsDim); ++k)
                sums[k] += double(v[k]) / length;
            ++used;
        }
        if (short_track) break;
    }
    if (used == 0) return base::fail(latest.empty() ? "nothing decodable" : latest);
    std::vector<float> out(kPannsDim);
    // The mean isn't scaled again, so it is usually shorter than 1: (1, 0) and (0, 1) give (0.5,
    // 0.5).
    for (std::size_t k = 0; k < kPannsDim; ++k) out[k] = static_cast<float>(sums[k] / double(used));
    return out;
}

base::Result<std::vector<float>> describe_track_panns(const PannsCnn10& net,
                                                      const std::filesystem::path& path,
                                                      std::uint32_t duration_ms) {
    return describe_track_panns_from(net, duration_ms, [&](double start, double seconds) {
        return playback::streams::decode_excerpt(path, start, seconds);
    });
}

}  // namespace zyv::acoustic
