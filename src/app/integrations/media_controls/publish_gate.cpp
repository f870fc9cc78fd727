/*
 * Decides whether a player notification is worth sending to desktop peers. StatusGate remembers
 * the last status it returned and predicts where peers believe playback to be; a new status passes
 * when the state differs, the position strays from that prediction or the gate is dirty. The other
 * functions compare queue items and choose a title.
 */
#include "app/integrations/media_controls/publish_gate.h"

#include <cmath>
#include <filesystem>

#include <time.h>

namespace zyv::integrations::media_controls {

bool same_identity(const std::optional<MediaIdentity>& a, const std::optional<MediaIdentity>& b) {
    // Two absent identities count as the same; one absent does not.
    if (!a || !b) return !a && !b;
    if (a->sub_track != b->sub_track || a->source != b->source) return false;
    // Byte-equal paths are the common case on every notification.
    return a->path == b->path || std::filesystem::path(a->path) == std::filesystem::path(b->path);
}

StatusGate::Clock::time_point StatusGate::coarse_now() noexcept {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return Clock::time_point(std::chrono::seconds(ts.tv_sec) +
                             std::chrono::nanoseconds(ts.tv_nsec));
}

std::optional<StatusToSend> StatusGate::next(MediaState state, double position,
                                             Clock::time_point now) {
    if (state == MediaState::Nothing) {
        headroom_ = 1.0;
        if (!dirty_ && last_state_ == MediaState::Nothing) return std::nullopt;
        dirty_ = false;
        last_state_ = state;
        last_position_.reset();
        last_instant_ = now;
        return StatusToSend{state, 0, false};
    }
    if (!std::isfinite(position) || position < 0) position = 0;
    bool jumped = false;
    headroom_ = 1.0;
    if (last_position_ && last_instant_) {
        // Playing sent at 10 s predicts 15 five seconds later. A position of 15.3 leaves 0.7
        // headroom and sends nothing; 17 is a jump. Paused playback predicts no movement.
        double expected = *last_position_;
        if (last_state_ == MediaState::Playing)
            expected += std::chrono::duration<double>(now - *last_instant_).count();
        jumped = std::abs(position - expected) > 1.0;
        headroom_ = 1.0 - std::abs(position - expected);
    }
    // Returns without recording the position, so slow drift adds up against the last sent status
    // until it exceeds a second.
    if (!dirty_ && state == last_state_ && !jumped) return std::nullopt;
    dirty_ = false;
    headroom_ = 1.0;
    last_state_ = state;
    last_position_ = position;
    last_instant_ = now;
    return StatusToSend{state, position, jumped};
}

std::string media_title(const std::string& record_title, const std::string& source,
                        const std::string& path) {
    if (!record_title.empty()) return record_title;
    if (source != "local") return {};
    // The file name up to its last dot; bytes that are not UTF-8 come through
    // Qt's replacement when the text is put on the bus.
    const std::string name = std::filesystem::path(path).filename().string();
    const auto dot = name.rfind('.');
    // "a.live.flac" gives "a.live"; ".hidden" stays whole, as cutting at its leading dot would
    // leave nothing.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace zyv::integrations::media_controls
