#include "design/state/grounds.h"

#include <algorithm>
#include <cmath>

namespace zyv::design {

namespace {

// A channel as a window of 8-bit channels stores it.
float byte(float v) {
    return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f);
}

}  // namespace

Color ground_on(Color ground, Color under) {
    if (under.a < 1.0f || ground.a <= 0.0f) return ground;
    // As the scene graph blends it into 8-bit channels: the ground
    // premultiplied and rounded, what is under it scaled by the rest of the
    // alpha and rounded; so the colour drawn gives the very pixels the blend
    // gave, not a rounding away from them.
    const float a = byte(ground.a);
    auto blend = [&](float g, float u) {
        return (byte(g * ground.a) + std::round(byte(u) * (255.0f - a) / 255.0f)) / 255.0f;
    };
    return Color{blend(ground.r, under.r), blend(ground.g, under.g), blend(ground.b, under.b),
                 1.0f};
}

std::vector<Color> flat_grounds(Color window, std::span<const Color> grounds, bool beneath) {
    std::vector<Color> out;
    out.reserve(grounds.size());
    // The window shows through its grounds only where nothing draws beneath.
    Color under = beneath ? Color{0, 0, 0, 0} : window;
    for (const Color& g : grounds) {
        const Color drawn = ground_on(g, under);
        out.push_back(drawn);
        // A ground that draws nothing leaves what is under it as it was.
        if (drawn.a > 0.0f) under = drawn.a >= 1.0f ? drawn : Color{0, 0, 0, 0};
    }
    return out;
}

}  // namespace zyv::design
