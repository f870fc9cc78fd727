#pragma once
// What a drag of track lines carries from one panel to another: the label of
// the line under the pointer, the playable items and the library track ids.
// It travels as a MIME entry so that it also crosses windows; the source
// panel's controller writes it and the target's controller reads it back.
// Plain values, any thread.

#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/player/player_types.h"

namespace zyv::panel_api {

/// The MIME type of a track drag; a drop area keys on it.
inline constexpr const char* track_drag_mime = "application/x-zyv-tracks";

/// "Song", or "Song +2" when two more go with it.
std::string drag_pill_text(const std::string& label, std::size_t extra);

/// The value and the pill of dragged tracks. Lists are shared so that the
/// cached selection of a source costs nothing to hand out again.
struct PlayDragPreview {
    std::string label;        // the first dragged item's text
    std::uint32_t extra = 0;  // the other dragged items
    std::shared_ptr<const std::vector<services::ItemKey>> items;
    /// Every dragged row's track, also those without a playable item.
    std::shared_ptr<const std::vector<services::TrackId>> track_ids;

    std::size_t item_count() const { return items ? items->size() : 0; }
    std::size_t id_count() const { return track_ids ? track_ids->size() : 0; }
    /// The label, and " +" and `extra` when more were dragged.
    std::string text() const;
};

/// A drag of these lists; `extra` counts the further items (or ids, when
/// nothing has an item).
PlayDragPreview make_track_drag(std::string label, std::vector<services::ItemKey> items,
                                std::vector<services::TrackId> ids);

/// The MIME text (compact JSON) of a drag.
std::string encode_track_drag(const PlayDragPreview& drag);
/// A drag read back; none for text that is not one (it may come from another
/// program), or one that carries nothing.
std::optional<PlayDragPreview> decode_track_drag(std::string_view text);
/// {track_drag_mime: encoded text} for a QML drag's mime data; empty when
/// the drag carries no item and no track.
QVariantMap track_drag_mime_data(const PlayDragPreview& drag);

/// What a drag over a main window carries: files from outside, tracks from
/// a track list, or nothing the program takes.
enum class DragPayload : std::uint8_t { none, external_paths, tracks };
/// The payload of the drag over a window now; none between drags. The
/// window that sees the drag keeps it (its drop overlay), so that panels
/// asked whether they take the drag in progress can tell. UI thread.
DragPayload drag_in_progress();
void set_drag_in_progress(DragPayload payload);

}  // namespace zyv::panel_api
