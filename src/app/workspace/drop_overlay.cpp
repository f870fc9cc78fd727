/*
 * Decides when the drop overlay appears and turns what is dropped into items for the player. While
 * a drag moves, drag_progress classifies it, publishes the payload and stores the next state in
 * the workspace, which the following call starts from. Both kinds of drop end in hand_to_player.
 */
#include "app/workspace/drop_overlay.h"

#include "design/state/design_state.h"
#include "library/scanner/launch_paths.h"
#include "panel_api/track_ui/track_drag.h"
#include "services/player/player.h"

namespace zyv::workspace {

namespace {
constexpr double kTrackDragStart = 24.0;
}

// The steps run in sequence, so one call can start a track drag as pending and show it at once if
// the pointer is already far enough. At text scale 1.5 the threshold is 36: a distance of 35 stays
// pending, 36 shows. Moving back afterwards does not hide it.
DragShown next_drag_shown(DragShown now, DragPayload payload, double distance, double text_scale) {
    if (payload == DragPayload::none) return DragShown::no_drag;
    if (now == DragShown::no_drag)
        now = payload == DragPayload::external_paths ? DragShown::shown : DragShown::pending;
    if (now == DragShown::pending && distance >= kTrackDragStart * text_scale)
        now = DragShown::shown;
    return now;
}

DragShown drag_progress(Workspace& workspace, bool active, bool external, bool tracks, double x,
                        double y, double start_x, double start_y) {
    DragPayload payload = DragPayload::none;
    // A drag that is both external and a track drag counts as external paths.
    if (active && external) payload = DragPayload::external_paths;
    if (active && !external && tracks) payload = DragPayload::tracks;
    panel_api::set_drag_in_progress(payload);
    const double distance = std::hypot(x - start_x, y - start_y);
    const DragShown next =
        next_drag_shown(workspace.drag_shown(), payload, distance, design::text_scale());
    workspace.set_drag_shown(next);
    return next;
}

std::vector<std::filesystem::path> expand_dropped_paths(
    const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> out;
    for (const auto& path : paths) {
        auto files = library::expand_launch_path(path);
        out.insert(out.end(), std::make_move_iterator(files.begin()),
                   std::make_move_iterator(files.end()));
    }
    return out;
}

namespace {

void hand_to_player(Workspace& workspace, DropTarget target, std::vector<services::ItemKey> items) {
    services::Player* player = workspace.context().player.data();
    // With nothing to add the player is not called, so an empty drop on play now leaves playback
    // alone.
    if (items.empty() || !player) return;
    if (target == DropTarget::play_now)
        player->play_items(std::move(items), 0);
    else
        player->enqueue_end(std::move(items));
}

}  // namespace

void drop_external_paths(Workspace& workspace, DropTarget target, const QList<QUrl>& urls) {
    std::vector<std::filesystem::path> paths;
    // URLs that name no local file are dropped silently; the rest keep their order.
    for (const QUrl& url : urls)
        if (url.isLocalFile()) paths.emplace_back(url.toLocalFile().toStdString());
    const auto files = expand_dropped_paths(paths);
    std::vector<services::ItemKey> items;
    items.reserve(files.size());
    for (const auto& file : files) items.push_back(services::ItemKey{file.string(), "local", 0});
    hand_to_player(workspace, target, std::move(items));
}

void drop_track_data(Workspace& workspace, DropTarget target, const std::string& text) {
    const auto drag = panel_api::decode_track_drag(text);
    if (!drag || !drag->items) return;
    hand_to_player(workspace, target, *drag->items);
}

}  // namespace zyv::workspace
