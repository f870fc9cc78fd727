#pragma once
// The acoustic-analysis tag: one custom tag per model ("ZYV_ACOUSTIC:" and
// the model id) whose value holds the feature vector as half floats in
// base64, so a rescan or another library finds the vector without analysing
// the file again. Written only into FLAC (Vorbis comment) and MP3 (TXXX).

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::library {

std::string acoustic_tag_key(std::string_view model);

/// "v1;dim=N;f16;<base64 of the little-endian binary16 values>".
std::string encode_acoustic_value(std::span<const float> vector);
/// None unless the text is exactly of that form with N == expected and every
/// value finite.
std::optional<std::vector<float>> decode_acoustic_value(std::string_view text,
                                                        std::size_t expected);

/// The stored vector of the model in a FLAC or MP3 file (by content); none
/// on any problem, so the caller analyses the file instead. Any thread.
std::optional<std::vector<float>> read_acoustic_tag(const std::filesystem::path& path,
                                                    std::string_view model, std::size_t expected);

/// Longer than the prefix and starting with "zyv_acoustic:", ASCII case ignored.
bool is_acoustic_key(std::string_view key) noexcept;
/// An extension flac or mp3, ASCII case ignored.
bool is_acoustic_embeddable(const std::filesystem::path& path) noexcept;

/// IEEE binary16 conversions, round to nearest even; NaN stays a quiet NaN.
std::uint16_t float_to_half(float value) noexcept;
float half_to_float(std::uint16_t half) noexcept;

}  // namespace zyv::library
