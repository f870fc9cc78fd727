#pragma once
// A one-picture cache keyed by a file path (the metadata panel's cover): it
// hands the held picture out again while the path stays the same, and lets
// pictures it no longer holds leave the decoded-picture cache. The panel
// keeps a generation count and a reload flag beside it, which an
// invalidation moves on. UI thread.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "panel_kit/loads/loaded_images.h"

namespace zyv::panel_kit {

struct ImageSlot {
    std::optional<std::filesystem::path> path;  // the file the picture came from
    SharedImage image;
    std::uint64_t generation = 0;
    bool reload = false;
};

/// Another reference to the held picture when it came from `path`
/// (compared component by component: repeated separators, "." parts and a
/// trailing separator do not matter); otherwise none.
SharedImage image_slot_get(const ImageSlot& slot, const std::filesystem::path& path);

/// Forgets the path and the picture, which leaves the decoded cache.
void image_slot_clear(ImageSlot& slot);

/// Lets `image` leave the decoded cache unless the slot holds that very
/// picture (same id), which stays.
void image_slot_release_other(const ImageSlot& slot, const SharedImage& image);

/// Asks for a reload: sets the flag, forgets the path and counts a new
/// generation. The held picture stays until it is replaced or cleared.
void image_slot_invalidate(ImageSlot& slot);

}  // namespace zyv::panel_kit
