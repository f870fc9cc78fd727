#pragma once
// What shader painting needs of a window beyond the window itself: its audio
// context (the workspace's signal router and the player, known only through
// the panel context the window was opened with) and its cover binding, the
// art of the playing track that "@cover" samples. A binding's generation
// moves whenever its art changes, so a program that binds the cover is
// rebuilt with the new image. The audio contexts are UI-thread only; the
// bindings sit behind a read-write lock that is never held while art is
// read or decoded.

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "panel_api/windows/window_id.h"

class QQuickWindow;

namespace zyv::services {
class Player;
struct NowPlaying;
}  // namespace zyv::services

namespace zyv::viz {
class SignalRouter;
}

namespace zyv::panel_api {

struct PanelContext;

/// Art is bound at most this many pixels on its larger side.
inline constexpr int kCoverBindingSide = 512;

/// Registers the window's audio context (its router and, weakly, its
/// player) and forgets the contexts and bindings of windows that are gone.
/// Called when a workspace builds its window and when a panel pops out.
void prune_panel_shader_state(QQuickWindow* window, const PanelContext& context);

struct WindowAudioContext {
    std::shared_ptr<viz::SignalRouter> router;
    services::Player* player = nullptr;
};
/// The window's context; none without an entry or once its player is gone.
std::optional<WindowAudioContext> window_audio_context(WindowId window);
services::Player* window_player(WindowId window);

/// Makes the window's binding follow the track (none clears it) and gives
/// the generation afterwards; 0 when there is no entry and no track.
std::uint64_t update_cover_binding(WindowId window,
                                   const std::optional<std::filesystem::path>& track);
/// The file whose art a window binds while this plays: a local track's
/// path; none when nothing plays or it streams from elsewhere.
std::optional<std::filesystem::path> cover_track_of(
    const std::optional<services::NowPlaying>& playing);
/// Brings the binding up to what the window's player plays and gives its
/// generation; a window without an audio context keeps what it has.
std::uint64_t shader_cover_image(WindowId window);
/// The window's bound art (RGBA8, at most 512 on a side), or null.
std::shared_ptr<const QImage> cover_image_for_window(WindowId window);
/// Makes `to` carry `from`'s track and art, raising its generation; nothing
/// when `from` has no binding or both already follow the same track.
void copy_cover_binding(WindowId from, WindowId to);

/// Drop the entries of windows not in `open`; a context also goes once its
/// player has.
void prune_window_contexts(const std::set<WindowId>& open);
void prune_window_covers(const std::set<WindowId>& open);

}  // namespace zyv::panel_api
