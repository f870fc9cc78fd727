#include "panel_kit/loads/image_slot.h"

#include <vector>

namespace zyv::panel_kit {
namespace {

// The parts of a path that name something: the root, then every named
// component; "." and the empty name a trailing separator leaves are not.
std::vector<std::filesystem::path> parts(const std::filesystem::path& p) {
    std::vector<std::filesystem::path> out;
    bool first = true;
    for (const auto& c : p) {
        const bool dot = c == ".";
        if (c.empty() || (dot && !first)) continue;
        out.push_back(c);
        first = false;
    }
    return out;
}

}  // namespace

SharedImage image_slot_get(const ImageSlot& slot, const std::filesystem::path& path) {
    if (!slot.image || !slot.path) return nullptr;
    return parts(*slot.path) == parts(path) ? slot.image : nullptr;
}

void image_slot_clear(ImageSlot& slot) {
    slot.path.reset();
    if (slot.image) release_loaded_image(slot.image->id);
    slot.image.reset();
}

void image_slot_release_other(const ImageSlot& slot, const SharedImage& image) {
    if (!image) return;
    if (slot.image && slot.image->id == image->id) return;
    release_loaded_image(image->id);
}

void image_slot_invalidate(ImageSlot& slot) {
    slot.reload = true;
    slot.path.reset();
    ++slot.generation;
}

}  // namespace zyv::panel_kit
