#pragma once
// What each button of the transport row shows for a player state: icon,
// colour role, tooltip and the extras (hold chevron, loader, transition
// sweep and flash, the A-B dot, dimming). Pure functions of their inputs,
// so the row is tested without a window. UI thread.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "panels/transport/playback/transport_config.h"
#include "services/player/player_types.h"

namespace zyv::panels::transport::playback {

/// Palette roles of a button's colour.
enum class Tone : std::uint8_t { text, faint, accent, border, on_accent };
const char* tone_name(Tone tone);

/// Whether the playing track is a favourite: here (the library) and on a
/// plugin's service (none: not a plugin track).
struct FavouritePair {
    bool here = false;
    std::optional<bool> there;
};

/// The direction and progress (0..64) of a transition span.
struct Transition {
    bool backward = false;
    std::uint8_t progress = 0;
    bool operator==(const Transition&) const = default;
};

struct FaceInputs {
    services::TransportSnapshot snapshot;
    bool similar_available = false;
    /// The playing track's favourite state and rating; none with nothing playing.
    std::optional<FavouritePair> favourite;
    std::uint8_t rating = 0;
    /// The running flash: its direction and intensity 0..1.
    std::optional<std::pair<bool, float>> flash;
    /// Seconds since the A-B dot first showed; none while it does not.
    std::optional<double> pulse_secs;
};

struct ButtonFace {
    PlaybackItem item = PlaybackItem::play;
    std::string id;  // the JSON name, also the view's objectName
    std::string icon;
    Tone tone = Tone::text;
    std::string tooltip;
    bool hold = false;     // a hold button: chevron, acts on release
    bool spinner = false;  // the play button's loader
    bool dimmed = false;   // drawn at 40 % and inert
    bool filled = false;   // play: accent fill
    bool round = false;    // play: fully rounded
    // The transition sweep: accent at 40 % from `sweep_from` fading out at
    // `sweep_to`, along the direction of play.
    std::optional<std::pair<float, float>> sweep;
    bool sweep_backward = false;
    float flash = 0;   // accent background opacity
    float pulse = -1;  // the A-B dot's opacity; below 0 no dot
    std::uint8_t rating = 0;
    bool operator==(const ButtonFace&) const = default;
};

/// round(volume × 100) in tooltips.
std::vector<ButtonFace> transport_faces(const TransportConfig& config, const FaceInputs& in);

/// "Off", "4 s" (within 0.05 of a whole number) or "2.5 s".
std::string crossfade_length_label(double seconds);

/// The transition of the snapshot, none outside a span.
std::optional<Transition> transition_of(const services::TransportSnapshot& snapshot);

/// The flash after a transition ends: armed by every report, fired when the
/// report disappears after a progress of at least 0.85, 0.35 s long with
/// intensity (1 - t / 0.35)².
class TransitionFlash {
public:
    using Clock = std::chrono::steady_clock;
    void observe(std::optional<Transition> now, Clock::time_point at);
    /// Direction (backward) and intensity while running.
    std::optional<std::pair<bool, float>> intensity(Clock::time_point at) const;
    bool running(Clock::time_point at) const { return intensity(at).has_value(); }

private:
    std::optional<Transition> last_;
    std::optional<std::pair<Clock::time_point, bool>> started_;
};

/// The A-B dot's opacity t seconds after it first showed: between 0.35 and
/// 1 with a period of 1.6 s.
float ab_pulse_opacity(double secs);

}  // namespace zyv::panels::transport::playback
