#pragma once
// Frames of Qt Quick windows on Mesa's software rasteriser (llvmpipe, as
// under Xvfb or without a GPU). Qt's threaded render loop draws every window
// on a render thread of its own; there two windows ending their frames at
// the same moment crash inside the driver (a buffer one frees while the
// other's buffer swap still reads it). On such a renderer a window's frame,
// from its start to the end of its swap, waits until the frame another
// window has under way has ended. The windows keep their render threads.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::startup {

/// While frames take turns, the window a key was just pressed in draws
/// first: another window asking for a frame meanwhile is held back until
/// that window's next frame is on screen, or until `kHoldLimit` has passed
/// (a key that changed nothing draws no frame). A held frame is asked for
/// again then, so no window loses one; a playing main window's steady
/// frames would otherwise hold the turn the keystroke's frame waits for.
/// Windows are told apart by address only; on the UI thread.
class InputTurns {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kHoldLimit = std::chrono::milliseconds(50);

    void key_pressed(const void* window, Clock::time_point now);
    /// Whether `window`'s frame waits now; one that waits is remembered.
    bool holds_back(const void* window, Clock::time_point now);
    /// `window`'s frame is on screen: the windows held back for it, to ask
    /// for their frames again (none for another window's frame).
    std::vector<const void*> frame_shown(const void* window);
    /// The hold has run out at `now`: the windows held back, as above.
    std::vector<const void*> expire(Clock::time_point now);
    /// A window gone: it is neither favoured nor held any more; the windows
    /// it held back, as above.
    std::vector<const void*> forget(const void* window);

private:
    std::vector<const void*> release();

    const void* favoured_ = nullptr;
    Clock::time_point until_{};
    std::vector<const void*> held_;
};

/// Whether an OpenGL renderer string names one of Mesa's software
/// rasterisers (llvmpipe, softpipe, swrast).
bool software_renderer(std::string_view renderer);

/// After the application object, before the first window: on a software
/// rasteriser the windows shown from then on end their frames one at a time.
/// The OpenGL renderer is read on the first frame's render thread, from its
/// own context; until then frames take turns. Another graphics API or scene
/// graph backend given in the environment is left alone.
void serialize_software_frames();

/// The renderer the first frame read; empty before it, or for another API.
std::string frames_renderer();

/// How many frames found another window's frame under way and waited for
/// its end (for tests).
std::uint64_t frames_that_waited();

}  // namespace zyv::startup
