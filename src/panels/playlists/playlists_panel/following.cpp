// Following the playing line: at once or by a smooth glide, and back to it
// after the idle wait.
#include "panels/playlists/playlists_panel.h"

#include <algorithm>

#include "design/state/design_state.h"
#include "panel_kit/gestures/scroll.h"
#include "panels/playlists/playlists_panel/panel_shared.h"

namespace zyv::panels::playlists {

// Records the row in both modes, because reload compares against it to decide whether to follow
// again. A glide only sets the target that smooth_frame works towards; a jump drops any glide
// under way and raises the serial.
void PlaylistsPanel::follow(std::size_t row) {
    followed_row_ = row;
    if (config().smooth_follow) {
        smooth_target_ = row;
    } else {
        smooth_target_.reset();
        ++follow_serial_;
    }
}

// Hands the idle timer a guarded pointer to this panel. The cast back in the callback is valid
// because the object passed is this very panel.
void PlaylistsPanel::touched() {
    if (!config().resume_playing) return;
    idle_.hold_off_touch(QPointer<QObject>(this),
                         [](QObject& panel) { static_cast<PlaylistsPanel&>(panel).idle_return(); });
}

// Reads the setting again, as it may have been switched off during the wait.
void PlaylistsPanel::idle_return() {
    if (!config().resume_playing) return;
    const auto row = playing_track_ ? first_line_of(*playing_track_) : std::nullopt;
    if (!row) {
        followed_row_.reset();
        return;
    }
    follow(*row);
    redraw();
}

// One step of the glide: returns the offset to show now, or nothing when no glide is active. A
// target beyond the last line is dropped, since the lines may have shrunk since it was set.
std::optional<double> PlaylistsPanel::smooth_frame(double offset, double viewport, double content,
                                                   double dt) {
    if (!smooth_target_) return std::nullopt;
    if (*smooth_target_ >= built_.lines.size()) {
        smooth_target_.reset();
        redraw();
        return std::nullopt;
    }
    // The distance from one row's top to the next. A height of 24, spacing of 2 and text scale of
    // 1.5 give 39, so row 10 starts at 390.
    const double pitch =
        (double(looks_.row_height) + looks_.row_spacing) * double(design::text_scale());
    panel_kit::ScrollExtent handle;
    // The sign is flipped because offset grows downwards here, while the scroll helper takes the
    // negated value. The range below is held at 0 when the content is shorter than the viewport.
    handle.offset_y = float(-offset);
    handle.viewport_height = float(viewport);
    handle.max_y = float(std::max(0.0, content - viewport));
    const auto centre = panel_kit::centre_offset_for_span(
        handle, false, float(pitch * double(*smooth_target_)), float(pitch));
    if (!centre) return offset;  // not laid out yet: the next frame tries again
    // A stalled frame moves no further than 50 ms would.
    const auto step =
        panel_kit::smooth_scroll_step(float(offset), *centre, float(std::clamp(dt, 0.0, 0.05)));
    // The last step returns the exact centre instead of the stepped position, and clearing the
    // target ends the glide.
    if (!step.still_moving) {
        smooth_target_.reset();
        redraw();
        return double(*centre);
    }
    return double(step.position);
}

}  // namespace zyv::panels::playlists
