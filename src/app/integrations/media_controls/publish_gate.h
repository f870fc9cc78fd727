#pragma once
// The decisions of publishing, kept apart from the bus so they can be shown
// on their own: metadata only for a new item or tags revision, the playback
// status only on a change of state, a jump of the position or when forced.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace zyv::integrations::media_controls {

/// Which queue item the metadata describes.
struct MediaIdentity {
    std::string path;
    std::string source;
    std::uint16_t sub_track = 0;
};
/// Same sub-track and source text, paths equal component by component.
bool same_identity(const std::optional<MediaIdentity>& a, const std::optional<MediaIdentity>& b);

enum class MediaState : std::uint8_t { Paused = 0, Playing = 1, Nothing = 2 };

/// A playback status to send.
struct StatusToSend {
    MediaState state = MediaState::Nothing;
    double position = 0;  // seconds; 0 when nothing plays
    bool jumped = false;  // the position moved by more than a second
};

/// The last status sent and whether the next one must go out regardless.
/// UI thread.
class StatusGate {
public:
    using Clock = std::chrono::steady_clock;
    /// The monotonic clock at a few milliseconds' resolution, which is ample
    /// against the one-second jump and cheaper to read on every notification.
    static Clock::time_point coarse_now() noexcept;
    /// The status to send for `state` at `position` seconds (a NaN counts as
    /// 0; negative becomes 0), or none when peers already have it. Records
    /// what it returns as sent at `now`.
    std::optional<StatusToSend> next(MediaState state, double position, Clock::time_point now);
    void set_dirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    /// How far the position given to the last `next` was from counting as
    /// a jump, seconds; the whole second right after a status was sent.
    double headroom() const { return headroom_; }

private:
    bool dirty_ = false;
    double headroom_ = 1.0;
    MediaState last_state_ = MediaState::Nothing;
    std::optional<double> last_position_;
    std::optional<Clock::time_point> last_instant_;
};

/// The title shown for a track: the record's when it has one, else the file
/// name without its last extension for a local file, else empty.
std::string media_title(const std::string& record_title, const std::string& source,
                        const std::string& path);

}  // namespace zyv::integrations::media_controls
