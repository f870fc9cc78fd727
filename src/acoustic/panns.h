#pragma once
// The downloadable network "panns-cnn10": the convolutional body and the
// 512-wide embedding layer of CNN10 (class scores are not used), on log-mel
// input, on the CPU in 32-bit floats. A loaded network is immutable and may
// run forward passes on any number of threads at once.

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "acoustic/mel.h"
#include "acoustic/models.h"
#include "base/result.h"
#include "playback/streams/analysis_decode.h"

namespace zyv::acoustic {

inline constexpr std::size_t kPannsDim = 512;

/// The front end's recipe: 1024-point frames every 320 samples at 32 kHz,
/// 64 Slaney mel bands from 50 Hz to 14 kHz, decibels.
const MelRecipe& panns_mel_recipe();

/// Inference-mode batch norm: (x - mean) / sqrt(var + 1e-5) * weight + bias.
struct BatchNorm {
    std::vector<float> weight, bias, mean, deviation;  // deviation = sqrt(var + eps)
};

/// A 3 x 3 convolution without bias, padding 1: weights as out x (9 * in),
/// column (3 * dt + df) * in + ci.
struct Conv3x3 {
    std::size_t in = 0, out = 0;
    Eigen::MatrixXf weights;
};

struct ConvBlock {
    Conv3x3 conv1, conv2;
    BatchNorm bn1, bn2;
};

struct PannsCnn10 {
    LogMel mel;
    BatchNorm bn0;
    std::array<ConvBlock, 4> blocks;
    Eigen::MatrixXf fc1_weight;  // 512 x 512, output x input
    Eigen::VectorXf fc1_bias;
    bool on_gpu = false;
};

/// Loads every tensor of a weights file (names under "backbone."). The
/// shipped filterbank is used; its distance from the recipe's own is logged.
base::Result<PannsCnn10> load_panns(const std::filesystem::path& path);
/// The catalogue network from its downloaded file, after its digest test.
base::Result<PannsCnn10> load_catalog_model(const CatalogModel& model);

/// The largest difference between the front end's filterbank and the one its
/// recipe yields, as a fraction of the recipe's largest weight.
float filterbank_agreement(const LogMel& front_end);

/// 512 values (none negative) for mono samples at 32000 Hz; none when the
/// excerpt gives fewer than 16 frames.
base::Result<std::optional<std::vector<float>>> panns_forward(const PannsCnn10& network,
                                                              std::span<const float> samples);

/// Mono excerpts of a track: (start s, length s) -> samples and their rate.
using ExcerptSource =
    std::function<base::Result<playback::streams::Excerpt>(double start, double seconds)>;

/// A track's description: the mean of the unit-length vectors of up to
/// three 10 s excerpts taken from `source`.
base::Result<std::vector<float>> describe_track_panns_from(const PannsCnn10& network,
                                                           std::uint32_t duration_ms,
                                                           const ExcerptSource& source);
/// The same over a local file, decoded with the analysis decoder.
base::Result<std::vector<float>> describe_track_panns(const PannsCnn10& network,
                                                      const std::filesystem::path& path,
                                                      std::uint32_t duration_ms);

}  // namespace zyv::acoustic
