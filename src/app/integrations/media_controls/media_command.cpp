/*
 * Maps each desktop media request to one player command, turning microseconds into seconds, or to
 * nothing.
 */
#include "app/integrations/media_controls/media_command.h"

namespace zyv::integrations::media_controls {

std::optional<MediaCommand> media_event_to_command(const MediaEvent& event) noexcept {
    using K = MediaEventKind;
    using T = MediaCommandTag;
    switch (event.kind) {
        case K::Play: return MediaCommand{T::Play};
        case K::Pause: return MediaCommand{T::Pause};
        case K::PlayPause: return MediaCommand{T::Toggle};
        case K::Next: return MediaCommand{T::Next};
        case K::Previous: return MediaCommand{T::Previous};
        case K::Stop: return MediaCommand{T::Stop};
        case K::Step: return MediaCommand{T::SeekBy, event.forward ? 5.0 : -5.0};
        // Converted to double before the division, so fractions survive: an offset of -2500000
        // becomes -2.5 seconds. A Step has no amount of its own and moves five seconds either way.
        case K::Seek: return MediaCommand{T::SeekBy, double(event.micros) / 1e6};
        case K::SetPosition: return MediaCommand{T::SeekTo, double(event.micros) / 1e6};
        case K::Raise: return MediaCommand{T::Raise};
        case K::Quit: return MediaCommand{T::Quit};
        case K::Volume:
        case K::OpenUri: return std::nullopt;
    }
    // Reached only by a value outside the enumeration, since the switch names each kind.
    return std::nullopt;
}

}  // namespace zyv::integrations::media_controls
