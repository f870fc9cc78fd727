#pragma once
// Cover images beside the track (cover.jpg, folder.png, …) and the lookup
// that tries the embedded picture first.

#include <filesystem>
#include <optional>
#include <variant>

#include "library/covers/cover_types.h"

namespace zyv::library {

struct CoverFileSource {
    std::filesystem::path path;
    std::int64_t mtime = 0;
    std::int64_t size = 0;
};

struct CoverFile {
    CoverImage image;
    std::optional<CoverFileSource> file;  // none for a picture embedded in the track
};

/// No image file qualifies (or the folder cannot be listed).
struct NoFolderCover {};
/// An image file was chosen but cannot be used: unreadable, larger than
/// kMaxCoverBytes, or not an image by its bytes. Not the same as no art:
/// a cache must not remember it as such.
struct FolderCoverUnavailable {};

using FolderCoverResult = std::variant<CoverFile, NoFolderCover, FolderCoverUnavailable>;

/// The best image file in the track's own folder for the kind. Never fails.
FolderCoverResult folder_cover(const std::filesystem::path& track_path, CoverKind kind);

/// Embedded picture, else the folder image (unavailable counts as none).
std::optional<CoverImage> cover_art_for(const std::filesystem::path& track_path, CoverKind kind);
/// The front cover with where it came from.
std::optional<CoverFile> cover_art_default(const std::filesystem::path& track_path);
std::optional<CoverImage> cover_art_result(const std::filesystem::path& track_path);

}  // namespace zyv::library
