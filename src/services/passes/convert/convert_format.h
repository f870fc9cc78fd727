#pragma once
// What a conversion writes: the five built-in formats and the custom one, the
// part of a source a track is, and the exact ffmpeg argument list of one file.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/result.h"
#include "i18n/pattern.h"

namespace zyv::services::passes {

struct ConvertPreset {
    std::string_view key;       // the settings' `preset`
    std::string_view label_id;  // message id of its label
    std::string_view ext;
    std::array<std::string_view, 4> encoder;  // unused trailing entries are empty
    bool keeps_cover = false;
};

/// flac, mp3-320, mp3-v0, opus-192, wav, in the order the format menu lists them.
const std::array<ConvertPreset, 5>& convert_presets();
/// The preset index of a settings key; none for "custom" and unknown keys.
std::optional<std::size_t> preset_index(std::string_view key);

struct CustomFormat {
    std::string ext;                // lower-case letters and digits, no dot
    std::vector<std::string> args;  // checked tokens, in order
    friend bool operator==(const CustomFormat&, const CustomFormat&) = default;
    friend auto operator<=>(const CustomFormat&, const CustomFormat&) = default;
};

/// A preset index or a custom format.
using ConvertFormat = std::variant<std::size_t, CustomFormat>;
std::string format_extension(const ConvertFormat& format);

/// The part of a source a track is, in milliseconds: none = the whole file;
/// a start alone runs to the end of the file.
struct ConvertSpan {
    std::uint32_t start_ms = 0;
    std::optional<std::uint32_t> end_ms;
};

struct ConvertItem {
    std::filesystem::path source;
    std::filesystem::path destination;  // must not exist yet
    std::vector<std::pair<i18n::PatternField, std::string>> tags;
    std::optional<ConvertSpan> span;  // set for a cue sub-track
};

/// "83.250" for 83,250 ms.
std::string span_time(std::uint32_t ms);

/// The arguments after the program name that convert `item` into `output`
/// (the file ffmpeg itself writes).
std::vector<std::string> ffmpeg_args(const ConvertItem& item, const ConvertFormat& format,
                                     const std::filesystem::path& output);

/// The message of a failed ffmpeg run: the tail (at most 400 bytes, from a
/// character boundary) of its trimmed standard error with line feeds as "; ";
/// `silent_failure` when nothing is left.
std::string ffmpeg_error_text(std::string_view err, std::string_view silent_failure);

/// The extension as typed, trimmed, leading dots dropped, trimmed again, lower
/// case; not validated.
std::string custom_ext_text(std::string_view typed);

/// A problem with the typed custom format: a message id and its arguments.
struct FormatProblem {
    std::string id;
    std::vector<std::pair<std::string, std::string>> args;
    friend bool operator==(const FormatProblem&, const FormatProblem&) = default;
};

/// The typed extension and arguments checked before ffmpeg sees them: the
/// first problem found, or the format.
std::variant<CustomFormat, FormatProblem> parse_custom_format(std::string_view ext_text,
                                                              std::string_view args_text);

}  // namespace zyv::services::passes
