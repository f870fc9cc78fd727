#pragma once
// Picture edits by slot, the pictures a write must leave, and reading them back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/tags/generic_tag.h"
#include "library/tags/writable.h"

namespace zyv::library {

enum class ArtSlot : std::uint8_t { Front, Back, Media, Artist };

/// Absent data removes the slot's pictures; present data replaces them by one.
struct PictureEdit {
    std::optional<std::string> data;
    std::string mime;
    ArtSlot slot = ArtSlot::Front;
};

struct PictureEntry {
    std::string data;
    std::uint8_t type = 0;
    std::string mime;  // sniffed, else the declared standard type, else empty
};

struct SlotPicture {
    std::string data;
    ArtSlot slot = ArtSlot::Front;
    std::string mime;
};

/// A picture edit's MIME text as it is stored: a known image type under its
/// standard name (ASCII case ignored, image/jpg as JPEG), any other text as
/// given.
std::string stored_mime(const std::string& given);

/// Picture types an edit of the slot removes, and the type it writes.
std::span<const std::uint8_t> slot_removes(ArtSlot slot) noexcept;
std::uint8_t slot_new_type(ArtSlot slot) noexcept;

void apply_picture_edits(GenericTag& tag, std::span<const PictureEdit> edits);
void restore_mp3_front_cover(GenericTag& tag, const std::string& cover, const std::string& mime);

/// "open: {}", "parse: {}".
base::Result<std::vector<PictureEntry>> read_pictures(const std::filesystem::path& path,
                                                      WritableFormat format);
base::Result<std::vector<SlotPicture>> read_slot_pictures(const std::filesystem::path& path);

/// The first front cover (bytes, MIME) of an ID3v2.4 tag unsynchronised as a
/// whole, as the system's own reader finds it; none for any other file and
/// when that tag holds no front cover.
std::optional<std::pair<std::string, std::string>> mp3_front_cover(
    const std::filesystem::path& path);

/// The bytes of every picture the written file must hold; none when no
/// picture check follows (FLAC and MP4 without picture edits).
base::Result<std::optional<std::vector<std::string>>> expected_pictures(
    const std::filesystem::path& path, WritableFormat format,
    const std::optional<std::pair<std::string, std::string>>& cover,
    std::span<const PictureEdit> edits);

}  // namespace zyv::library
