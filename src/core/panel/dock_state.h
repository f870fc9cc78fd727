#pragma once
// The saved dock tree of a window: DockAreaState at the root, a DockState per
// side dock, a PanelState per node. A panel leaf keeps its kind's
// configuration object raw; it is read only when the panel is built. Read in
// object or array form from value trees, with the panel wording of errors.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/panel_enums.h"

namespace zyv::core::dock {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    ZYV_RECORD(Point)
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;
    ZYV_RECORD(Size)
};

struct Bounds {
    Point origin;
    Size size;
    ZYV_RECORD(Bounds)
};

/// The placement of one free tile.
struct TileMeta {
    Bounds bounds;
    std::uint64_t z_index = 0;
    ZYV_RECORD(TileMeta)
};

/// A split stack: child extents along the axis (0 side by side, 1 top to
/// bottom) and the stack's own seams choice.
struct StackInfo {
    std::vector<float> sizes;
    std::uint64_t axis = 0;
    std::optional<bool> seams;
    ZYV_RECORD(StackInfo)
};

struct TabsInfo {
    std::uint64_t active_index = 0;
    ZYV_RECORD(TabsInfo)
};

struct TilesInfo {
    std::vector<TileMeta> metas;
    ZYV_RECORD(TilesInfo)
};

/// A panel leaf: its kind's configuration object, kept raw. Read from a
/// file, the parsed text is kept beside it: the value tree has already let a
/// repeated key's later value win, which the kind's reader must refuse.
struct PanelPayload {
    PanelPayload() = default;
    PanelPayload(Json value) : config(std::move(value)) {}  // NOLINT: implicit, as a plain value

    Json config;
    std::shared_ptr<const TextNode> text;
    bool operator==(const PanelPayload& other) const { return config == other.config; }
};

/// What a node holds; stored as an object with one key naming the form.
using PanelInfo = std::variant<StackInfo, TabsInfo, PanelPayload, TilesInfo>;

struct PanelState {
    std::string panel_name;  // "StackPanel", "TabPanel", "Tiles" or a panel kind name
    std::vector<PanelState> children;
    PanelInfo info;
    ZYV_RECORD(PanelState)
};

struct DockState {
    PanelState panel;
    DockPlacement placement = DockPlacement::center;
    float size = 0.0f;
    bool open = false;
    ZYV_RECORD(DockState)
};

struct DockAreaState {
    std::optional<std::uint64_t> version;
    PanelState center;
    std::optional<DockState> left_dock;
    std::optional<DockState> right_dock;
    std::optional<DockState> bottom_dock;
    ZYV_RECORD(DockAreaState)
};

/// Reads a record from a dock dump (panel wording of errors).
template <class T>
base::Result<T> read_dock(const Json& value) {
    return from_value<T>(value, Dialect::Panel);
}

/// The object form of a window's dock, as a layout's dump stores it. Fails
/// only when a nested value cannot be written.
base::Result<Json> dock_area_state_serialize(const DockAreaState& state);
/// The object form of one node, as every panel kind's state dump writes it.
base::Result<Json> panel_state_serialize(const PanelState& state);
/// A dock placement from its name or a one-key object.
base::Result<DockPlacement> dock_placement_deserialize(const Json& value);

}  // namespace zyv::core::dock

namespace zyv::core {

template <>
struct Codec<dock::PanelInfo> {
    static base::Result<dock::PanelInfo> read(JsonIn in);
    static base::Result<Json> write(const dock::PanelInfo& v, Sink sink);
};

}  // namespace zyv::core
