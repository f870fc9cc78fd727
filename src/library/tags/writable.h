#pragma once
// Which files take tag writes (FLAC, MPEG audio, MP4) and in which words
// the others are refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "base/result.h"

namespace zyv::library {

enum class WritableFormat : std::uint8_t { Flac, Mpeg, Mp4 };

/// The format by content (the extension's guess when the content shows no
/// type), or the refusal: "open: {}", "probe: {}", "unrecognized format: {}",
/// "writing {} tags is not supported yet", "writing tags into a fragmented
/// MP4 with absolute offsets is not supported: {}". Synchronous, any thread.
base::Result<WritableFormat> probe_writable(const std::filesystem::path& path);
bool can_write_tags(const std::filesystem::path& path);
/// The refusal when the file opens but its format takes no tag writes (the
/// "unrecognized format" and "writing … not supported" texts); none when it
/// is writable or could not be opened or probed at all.
std::optional<std::string> format_refusal(const std::filesystem::path& path);
/// None when the file is not writable at all or its tags parse; else the
/// reason ("open: {}", "parse: {}", "tag parser panicked on {}").
std::optional<std::string> tag_parse_problem(const std::filesystem::path& path);

/// True for a top-level `sidx` or a fragment whose `tfhd` sets the
/// base-data-offset-present flag. Never fails: a broken structure ends the
/// walk, and what was found so far decides.
bool mp4_has_absolute_fragment_offsets(const std::filesystem::path& path);
bool moof_has_absolute_offsets(int fd, std::pair<std::uint64_t, std::uint64_t> body);

}  // namespace zyv::library
