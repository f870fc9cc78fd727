/*
 * Converts saved dock layouts between JSON and the dock records. Most records need only a field
 * table, but a panel's info is a variant written as an object with one key that names the form, so
 * it has a hand-written codec. That codec reads stack, tabs and tiles into records at once and
 * keeps a panel's content unread, since its layout depends on the panel kind. The functions at the
 * end are the entry points for whole values.
 */
#include "core/panel/dock_state.h"

namespace zyv::core {

namespace {

// Used for the error messages alone; the reader below compares the names itself, so a new form has
// to be added in both places.
const std::vector<std::string_view>& info_forms() {
    static const std::vector<std::string_view> names = {"stack", "tabs", "panel", "tiles"};
    return names;
}

template <class T>
base::Result<dock::PanelInfo> read_content(JsonIn in) {
    // Refuses anything but an object before the record reader sees it, so {"tabs": 3} and {"tabs":
    // [0]} both fail here.
    if (in.kind() != JsonIn::Kind::Object) return base::fail(in.invalid_type("struct variant"));
    auto v = read_record<T>(in);
    if (!v) return base::fail(v.error());
    return dock::PanelInfo(std::move(*v));
}

}  // namespace

// Accepts one shape, an object with a single key, such as {"tabs": {"active_index": 0}}. The
// checks run from the outside in: the value's kind, the number of keys, the form's name, then its
// content.
base::Result<dock::PanelInfo> Codec<dock::PanelInfo>::read(JsonIn in) {
    const auto& forms = info_forms();
    // A bare string is an error whatever it says, because each form carries content. The branches
    // only choose the message: "panel" wraps one value, the other three hold named fields, and
    // other names are unknown.
    if (in.kind() == JsonIn::Kind::String) {
        const std::string& name = in.as_string();
        if (name == "panel")
            return base::fail(in.error("invalid type: unit variant, expected newtype variant"));
        if (name == "stack" || name == "tabs" || name == "tiles")
            return base::fail(in.error("invalid type: unit variant, expected struct variant"));
        return base::fail(in.error(unknown_variant_message(name, forms)));
    }
    if (in.kind() != JsonIn::Kind::Object) return base::fail(in.invalid_type("string or map"));
    // Must come before key(0) and item(0): an empty object has no first entry, and with two keys
    // the form would be ambiguous.
    if (in.size() != 1)
        return base::fail(in.error("invalid value: map, expected map with a single key"));
    const std::string& form = in.key(0);
    JsonIn content = in.item(0);
    if (form == "stack") return read_content<dock::StackInfo>(content);
    if (form == "tabs") return read_content<dock::TabsInfo>(content);
    if (form == "tiles") return read_content<dock::TilesInfo>(content);
    if (form == "panel") {
        // The content is taken whole, whatever its JSON kind, and a bad configuration is not
        // reported here. The value tree keeps just the later value of a repeated key, so when the
        // input came from text its node is kept too, for config_from_text to find such repeats.
        // The node is copied into shared ownership, so the payload does not depend on the parsed
        // tree staying alive.
        dock::PanelPayload payload{content.to_json()};
        if (const TextNode* text = content.text_node())
            payload.text = std::make_shared<const TextNode>(*text);
        return dock::PanelInfo(std::move(payload));
    }
    return base::fail(in.error(unknown_variant_message(form, forms)));
}

base::Result<Json> Codec<dock::PanelInfo>::write(const dock::PanelInfo& v, Sink sink) {
    Json out = Json::object();
    base::Result<Json> inner = Json();
    std::string key;
    // Each branch sets both the key and the content. The last one takes whatever is not stack,
    // tabs or tiles and needs a config member, so a new form needs its own branch before it.
    std::visit(
        [&](const auto& form) {
            using T = std::decay_t<decltype(form)>;
            if constexpr (std::is_same_v<T, dock::StackInfo>) {
                key = "stack";
                inner = write_record(form, sink);
            } else if constexpr (std::is_same_v<T, dock::TabsInfo>) {
                key = "tabs";
                inner = write_record(form, sink);
            } else if constexpr (std::is_same_v<T, dock::TilesInfo>) {
                key = "tiles";
                inner = write_record(form, sink);
            } else {
                key = "panel";
                // Only the value tree is written; the text node kept beside it serves reading.
                inner = form.config;
            }
        },
        v);
    // Checked before the move below, which needs a value to take. The result then has exactly one
    // key, as the reader demands.
    if (!inner) return base::fail(inner.error());
    out[key] = std::move(*inner);
    return out;
}

namespace dock {

const Fields<Point>& Point::fields() {
    static const Fields<Point> f = {field("x", &Point::x, {.required = true}),
                                    field("y", &Point::y, {.required = true})};
    return f;
}

const Fields<Size>& Size::fields() {
    static const Fields<Size> f = {field("width", &Size::width, {.required = true}),
                                   field("height", &Size::height, {.required = true})};
    return f;
}

const Fields<Bounds>& Bounds::fields() {
    static const Fields<Bounds> f = {field("origin", &Bounds::origin, {.required = true}),
                                     field("size", &Bounds::size, {.required = true})};
    return f;
}

// Every level down to the numbers is required, so a tile has to be complete: {"bounds": {"origin":
// {"x": 0, "y": 0}, "size": {"width": 200, "height": 100}}, "z_index": 1}.
const Fields<TileMeta>& TileMeta::fields() {
    static const Fields<TileMeta> f = {field("bounds", &TileMeta::bounds, {.required = true}),
                                       field("z_index", &TileMeta::z_index, {.required = true})};
    return f;
}

// seams is the one optional key: a stack without any is written without it, and such an object
// reads back.
const Fields<StackInfo>& StackInfo::fields() {
    static const Fields<StackInfo> f = {
        field("sizes", &StackInfo::sizes, {.required = true}),
        field("axis", &StackInfo::axis, {.required = true}),
        field("seams", &StackInfo::seams, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<TabsInfo>& TabsInfo::fields() {
    static const Fields<TabsInfo> f = {
        field("active_index", &TabsInfo::active_index, {.required = true})};
    return f;
}

const Fields<TilesInfo>& TilesInfo::fields() {
    static const Fields<TilesInfo> f = {field("metas", &TilesInfo::metas, {.required = true})};
    return f;
}

const Fields<PanelState>& PanelState::fields() {
    static const Fields<PanelState> f = {
        field("panel_name", &PanelState::panel_name, {.required = true}),
        field("children", &PanelState::children, {.required = true}),
        field("info", &PanelState::info, {.required = true}),
    };
    return f;
}

// All four keys are required, so a side dock is either left out of the area as a whole or given in
// full.
const Fields<DockState>& DockState::fields() {
    static const Fields<DockState> f = {
        field("panel", &DockState::panel, {.required = true}),
        field("placement", &DockState::placement, {.required = true}),
        field("size", &DockState::size, {.required = true}),
        field("open", &DockState::open, {.required = true}),
    };
    return f;
}

// Only center is required. version may be missing when read, but has no omit rule, so it is
// written even when it holds nothing.
const Fields<DockAreaState>& DockAreaState::fields() {
    using R = DockAreaState;
    // The side docks may be missing, from an object or from the end of the
    // array form alike: a missing dock is none.
    static const Fields<R> f = {
        field("version", &R::version),
        field("center", &R::center, {.required = true}),
        field("left_dock", &R::left_dock, {.omit = Omit::WhenEmpty}),
        field("right_dock", &R::right_dock, {.omit = Omit::WhenEmpty}),
        field("bottom_dock", &R::bottom_dock, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

// An error from any nested record fails the whole state; no partial JSON is returned.
base::Result<Json> dock_area_state_serialize(const DockAreaState& state) {
    return to_value(state);
}

base::Result<Json> panel_state_serialize(const PanelState& state) {
    return to_value(state);
}

base::Result<DockPlacement> dock_placement_deserialize(const Json& value) {
    return read_dock<DockPlacement>(value);
}

}  // namespace dock
}  // namespace zyv::core
