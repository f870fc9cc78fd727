/*
 * Converts alignments to stored names and back, and horizontal ones to flex placement. The reverse
 * lookups compare against the forward functions, so each name is written once.
 */
#include "panel_kit/choices/align.h"

namespace zyv::panel_kit {

std::string_view align_name(Align a) {
    switch (a) {
        case Align::left: return "left";
        case Align::center: return "center";
        case Align::right: return "right";
    }
    // Reached only by a value outside the enumerators.
    return "left";
}

std::string_view valign_name(VAlign a) {
    switch (a) {
        case VAlign::top: return "top";
        case VAlign::middle: return "middle";
        case VAlign::bottom: return "bottom";
    }
    return "top";
}

std::optional<Align> align_from_name(std::string_view name) {
    for (Align a : {Align::left, Align::center, Align::right})
        if (align_name(a) == name) return a;
    return std::nullopt;
}

std::optional<VAlign> valign_from_name(std::string_view name) {
    for (VAlign a : {VAlign::top, VAlign::middle, VAlign::bottom})
        if (valign_name(a) == name) return a;
    return std::nullopt;
}

// The cast relies on both enums numbering alike (right and end are both 2), so renumber them
// together.
FlexPlace apply_align(Align a) {
    return static_cast<FlexPlace>(a);
}

FlexPlace apply_cross_align(Align a) {
    return static_cast<FlexPlace>(a);
}

}  // namespace zyv::panel_kit
