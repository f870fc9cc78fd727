#pragma once
// Pictures embedded in audio files' tags.

#include <filesystem>
#include <optional>

#include "library/covers/cover_types.h"

namespace zyv::library {

/// The picture of the wanted kind: the direct ID3v2.4 reader first, then the
/// general tag reader over every tag of the file. Pictures above
/// kMaxCoverBytes are passed over. None when the file has no usable
/// picture or cannot be read. Any thread; never fails.
std::optional<CoverImage> embedded_cover(const std::filesystem::path& path, CoverKind kind);

/// A declared MIME text of a known image kind in its standard spelling
/// (png, jpeg, tiff, bmp, gif); none for anything else.
std::optional<std::string> known_declared_mime(std::string_view declared);

}  // namespace zyv::library
