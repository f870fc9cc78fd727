#pragma once
// The pointer state of one horizontal strip (a slider, a seek strip): its
// bounds as last painted, a pressed flag and a hover value. Copies share the
// three parts; the view that shows the strip keeps one record per strip
// across frames, and the address of the first part names the strip. The
// parts sit behind locks because the listeners of several frames hold them;
// they are touched on the UI thread only.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace zyv::panel_kit {

struct StripBounds {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // window pixels
    friend bool operator==(const StripBounds&, const StripBounds&) = default;
};

class StripGesture {
public:
    StripGesture();

    /// Recorded from the strip's paint; the last one counts.
    void set_bounds(const StripBounds& bounds);
    std::optional<StripBounds> bounds() const;
    /// Bounds are recorded and their width is above 0.
    bool has_bounds() const;
    /// (x - left) / width clamped to 0..1; none without usable bounds. With
    /// a knob's `reserve` (the px the track keeps for it), the position whose
    /// knob centre is drawn at x: (x - left - reserve / 2) / (width - reserve),
    /// so a press on the knob leaves it where it is.
    std::optional<float> fraction_at(float x, float reserve = 0.0f) const;

    void press();
    void release();
    bool is_pressed() const;

    /// Stores the hover value; whether it differed from the stored one.
    bool set_pointer(std::optional<float> value);
    std::optional<float> pointer() const;

    /// The strip's identity: the address of the shared bounds part.
    std::uint64_t key() const;

private:
    struct Bounds {
        mutable std::mutex lock;
        std::optional<StripBounds> value;
    };
    struct Pointer {
        mutable std::mutex lock;
        std::optional<float> value;
    };
    std::shared_ptr<Bounds> bounds_;
    std::shared_ptr<bool> pressed_;
    std::shared_ptr<Pointer> pointer_;
};

/// Key modifiers of one keystroke.
struct KeyMods {
    bool control = false, alt = false, shift = false, platform = false, function = false;
    bool any() const { return control || alt || shift || platform || function; }
};

/// The position a key gives a focused strip: "up"/"right" fraction + step,
/// "left"/"down" fraction - step, "home" 0, "end" 1, clamped to 0..1; none
/// (the key goes on to other handlers) for any other key or with any
/// modifier held. Page keys and the wheel are not the strip's.
std::optional<float> strip_key_position(std::string_view key, KeyMods mods, float fraction,
                                        float step);

/// What a strip paints inside its bounds, relative to their top left.
struct StripQuad {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f, radius = 0.0f;
};
enum class StripInk : std::uint8_t {
    accent,        // the accent as is
    accent_faint,  // the accent at alpha 0.2
    accent_half,   // the accent at alpha 128/255
    highlight,
    text_dim,
};
struct StripPaint {
    StripQuad track;  // always accent_faint
    StripQuad fill;
    StripInk fill_ink = StripInk::accent;
    std::optional<StripQuad> knob;
    StripInk knob_ink = StripInk::highlight;
};

/// The track (4 px high, full width, centred), the fill from the left to
/// under the knob's centre, and with `knob` a 12 x 12 knob; nothing when the
/// width is not above the knob reserve (12 or 0) or the height is not above
/// 0. Radii: the track min(radius, 2), the fill no more than half its
/// width, the knob min(radius, 6). `value` is clamped to 0..1.
std::optional<StripPaint> paint_strip_track(bool dimmed, bool knob, float width, float height,
                                            float value, float radius);

}  // namespace zyv::panel_kit
