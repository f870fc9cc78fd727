#pragma once
// The colour value every palette token and themed helper returns.

namespace zyv::design {

/// Red, green, blue, alpha, each nominally 0..1. The colour channels are
/// sRGB-encoded (what "#rrggbb" means divided by 255), never linearised.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

/// The colour of 0xRRGGBB with alpha 1.
constexpr Color rgb_hex(unsigned value) {
    return Color{static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(value & 0xFF) / 255.0f, 1.0f};
}

}  // namespace zyv::design
