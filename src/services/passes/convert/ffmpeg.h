#pragma once
// The ffmpeg executable conversions run: where it is, whether it works, and
// whether a typed custom format encodes with it. Answers are cached for the
// life of the process.

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"
#include "services/passes/convert/convert_format.h"

namespace zyv::core {
struct Settings;
}

namespace zyv::services::passes {

/// The first that applies: the `ffmpeg` setting (trimmed, used as is), a
/// regular file `ffmpeg` in `data_dir`, the first of the `program_folders`
/// and then of PATH holding a regular file `ffmpeg`, else the bare name.
std::string ffmpeg_path_in(const core::Settings& settings, const std::filesystem::path& data_dir,
                           const std::string& path_env);
/// The same from the saved settings, the data folder and this process's PATH.
std::string ffmpeg_path();

/// Runs `<path> -version`: the version text, or why it does not work.
base::Result<std::string> probe_ffmpeg(const std::string& path);

/// Whether conversion can be offered: the cached probe of `ffmpeg_path()`
/// (the first call for a path probes and blocks).
bool convert_available();
/// The cached answer of `convert_available` alone; none while `ffmpeg_path()`
/// was never probed. Never blocks.
std::optional<bool> known_convert_available();
/// Probes again and stores the answer (the settings window's Test). Blocking.
base::Result<std::string> test_ffmpeg();

/// The stored check of a custom format: none when it was never checked; else
/// none inside for a pass or the failure's text.
std::optional<std::optional<std::string>> cached_format_check(const CustomFormat& format);
/// Encodes a tenth of a second of silence with the format into a scratch
/// file: none when it works, else why not. Cached. Blocking.
std::optional<std::string> check_custom_format(const CustomFormat& format);

}  // namespace zyv::services::passes
