#pragma once
// The shared records a strip's hover follows: whether the pointer is over the
// strip and where, and the strip's bounds as its view last laid it out. The
// view, its render and the pointer listeners all hold them, so each sits
// behind its own lock; every read or store takes it for that one operation.

#include <mutex>
#include <optional>
#include <utility>

namespace zyv::panel_kit {

class SeekHoverState {
public:
    /// Active and fraction, read together.
    std::pair<bool, float> read() const;
    /// Stores both; true when that changed anything: the active flag, or the
    /// fraction while both old and new are active.
    bool store(bool active, float fraction);

private:
    mutable std::mutex mutex_;
    bool active_ = false;
    float fraction_ = 0;
};

class StripGeometry {
public:
    /// Records the strip's left edge (window coordinates) and width.
    void record(float left, float width);
    /// Known, left, width.
    struct Snapshot {
        bool known = false;
        float left = 0;
        float width = 0;
    };
    Snapshot read() const;

private:
    mutable std::mutex mutex_;
    Snapshot bounds_;
};

/// The hover state's two values.
inline std::pair<bool, float> gesture_pointer(const SeekHoverState& state) {
    return state.read();
}
/// Stores the values; whether anything changed.
inline bool set_seek_hover(SeekHoverState& state, bool active, float fraction) {
    return state.store(active, fraction);
}
/// (x - left) / width clamped to 0..1 when the bounds are known and the
/// width is above 0; none otherwise.
std::optional<float> strip_fraction(const StripGeometry& geometry, float x);

}  // namespace zyv::panel_kit
