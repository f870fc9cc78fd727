/*
 * Describes how the panel's saved records map to JSON and back. Each fields() table pairs a JSON
 * key with a member, and controls_config_from_json() hands those tables to the core codec to read
 * a whole ControlsConfig. Strip entries need a codec of their own, because one list mixes button
 * ids and named pieces without a tag.
 */
#include "panels/controls/controls_config.h"

namespace zyv::panels::controls {

const core::Fields<ButtonCase>& ButtonCase::fields() {
    using R = ButtonCase;
    static const core::Fields<R> f = {
        core::field("when", &R::when),
        core::field("icon", &R::icon),
        core::field("color", &R::color),
        core::field("tip", &R::tip),
    };
    return f;
}

const core::Fields<CustomButton>& CustomButton::fields() {
    using R = CustomButton;
    static const core::Fields<R> f = {
        core::field("id", &R::id),
        core::field("action", &R::action),
        core::field("state", &R::state),
        core::field("cases", &R::cases),
    };
    return f;
}

namespace {

// Sends each element of the "items" list through WellItemCodec, so a strip can be stored as [3,
// "spacer", 4].
struct WellItemsCodec : core::ListCodec<WellItemCodec, WellItem> {};

}  // namespace

const core::Fields<ControlsConfig>& ControlsConfig::fields() {
    using R = ControlsConfig;
    static const core::Fields<R> f = {
        core::field("buttons", &R::buttons),
        core::field<WellItemsCodec>("items", &R::items),
        core::field("align", &R::align),
    };
    return f;
}

base::Result<WellItem> WellItemCodec::read(core::JsonIn in) {
    // The JSON kind picks the variant: 3 becomes a button id, while text or an object can only be
    // a piece. No check is made here that a button with that id exists.
    if (in.kind() == core::JsonIn::Kind::Unsigned) return WellItem(in.as_unsigned());
    // A piece by its name ("spacer", "divider") or as a one-key object whose
    // value is null, as every saved name reads; the piece reader's errors are
    // not the record's.
    if (in.kind() == core::JsonIn::Kind::String || in.kind() == core::JsonIn::Kind::Object)
        if (auto piece = core::Codec<WellPiece>::read(in)) return WellItem(*piece);
    return base::fail(in.error("data did not match any variant of untagged enum WellItem"));
}

base::Result<core::Json> WellItemCodec::write(const WellItem& value, core::Sink sink) {
    if (const auto* id = std::get_if<std::uint64_t>(&value)) return core::Json(*id);
    return core::Codec<WellPiece>::write(std::get<WellPiece>(value), sink);
}

base::Result<ControlsConfig> controls_config_from_json(const core::Json& value) {
    return core::config_from_json<ControlsConfig>(value);
}

}  // namespace zyv::panels::controls
