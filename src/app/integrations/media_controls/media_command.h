#pragma once
// What a desktop media request asks of the player, as it crosses from the
// bus thread to the UI thread.

#include <cstdint>
#include <optional>

namespace zyv::integrations::media_controls {

enum class MediaCommandTag : std::uint8_t {
    Toggle,
    Play,
    Pause,
    Next,
    Previous,
    Stop,
    SeekBy,
    SeekTo,
    Raise,
    Quit
};

/// A tag and its one payload: seconds, signed for `SeekBy` (negative is
/// backward), from the start of the track for `SeekTo`; 0 otherwise.
struct MediaCommand {
    MediaCommandTag tag = MediaCommandTag::Toggle;
    double seconds = 0;
    bool operator==(const MediaCommand&) const = default;
};

/// The requests the bus side hands over. `Step` carries only a direction;
/// `Seek` an offset in microseconds; `SetPosition` a position in microseconds.
enum class MediaEventKind : std::uint8_t {
    Play,
    Pause,
    PlayPause,
    Next,
    Previous,
    Stop,
    Step,
    Seek,
    SetPosition,
    Volume,
    OpenUri,
    Raise,
    Quit
};
struct MediaEvent {
    MediaEventKind kind = MediaEventKind::Play;
    std::int64_t micros = 0;  // Seek: signed offset; SetPosition: position
    bool forward = true;      // Step
};

/// The command a request becomes; none for the requests the program does
/// not serve (volume, opening a URI). Any thread.
std::optional<MediaCommand> media_event_to_command(const MediaEvent& event) noexcept;

}  // namespace zyv::integrations::media_controls
