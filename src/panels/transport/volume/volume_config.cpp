/*
 * Turns saved volume panel settings into the piece list the panel draws, and supplies its piece
 * table and presets. `volume_config_from_json` decodes into `VolumeConfigDump`, which knows both
 * the `items` list and the older switches, and `volume_config_from_dump` reduces that to a
 * `VolumeConfig` holding only `items`. `VolumeConfig` has no key for the switches.
 */
#include "panels/transport/volume/volume_config.h"

#include <algorithm>

#include "panel_api/arrangement/toggle_chips.h"

namespace zyv::panels::transport::volume {

using V = VolumeItem;

const core::Fields<VolumeConfig>& VolumeConfig::fields() {
    using R = VolumeConfig;
    static const core::Fields<R> f = {
        core::field("align", &R::align),
        core::field("stretch", &R::stretch),
        core::field("percent_db", &R::percent_db),
        core::field("items", &R::items),
    };
    return f;
}

// The first four keys match those of `VolumeConfig`, so a record in the newer form decodes here
// too. `icon` and `percent` name their codec because each may hold a switch or a placement.
const core::Fields<VolumeConfigDump>& VolumeConfigDump::fields() {
    using R = VolumeConfigDump;
    static const core::Fields<R> f = {
        core::field("align", &R::align),
        core::field("stretch", &R::stretch),
        core::field("percent_db", &R::percent_db),
        core::field("items", &R::items),
        core::field("icon_only", &R::icon_only),
        core::field<PieceDumpCodec>("icon", &R::icon),
        core::field("slider", &R::slider),
        core::field<PieceDumpCodec>("percent", &R::percent),
    };
    return f;
}

// Tries the switch first, then the placement. When both fail, the placement reader's own error is
// replaced by one message covering the two forms.
base::Result<PieceDump> PieceDumpCodec::read(core::JsonIn in) {
    constexpr const char* kNoMatch = "data did not match any variant of untagged enum PieceDump";
    if (in.kind() == core::JsonIn::Kind::Bool) return PieceDump(in.as_bool());
    // Older versions wrote a switch or a placement's name; a number is
    // neither (the placement reader refuses it too).
    auto placement = core::Codec<Placement>::read(in);
    if (placement) return PieceDump(*placement);
    return base::fail(in.error(kNoMatch));
}

base::Result<core::Json> PieceDumpCodec::write(const PieceDump& value, core::Sink sink) {
    if (const bool* b = std::get_if<bool>(&value)) return core::Json(*b);
    return core::Codec<Placement>::write(std::get<Placement>(value), sink);
}

VolumeConfig volume_default() {
    return VolumeConfig{};
}

namespace {

// Maps a switch to a side: on gives `when_true`, off gives `hidden`, and a stored placement passes
// through unchanged.
Placement side_of(const PieceDump& d, Placement when_true) {
    if (const bool* b = std::get_if<bool>(&d)) return *b ? when_true : Placement::hidden;
    return std::get<Placement>(d);
}

}  // namespace

VolumeConfig volume_config_from_dump(VolumeConfigDump d) {
    VolumeConfig c;
    c.chrome = std::move(d.chrome);
    c.align = d.align;
    c.stretch = d.stretch;
    c.percent_db = d.percent_db;
    // Presence decides, not length: a saved empty list still wins over the older switches.
    if (d.items) {
        c.items = panel_api::keep_first_pieces(*d.items, [](V v) { return v == V::spacer; });
        return c;
    }
    Placement icon = side_of(d.icon, Placement::left);
    // `icon_only` forces the icon back even if it was switched off, otherwise the row would come
    // out empty.
    if (d.icon_only && icon == Placement::hidden) icon = Placement::left;
    const Placement readout =
        d.icon_only ? Placement::hidden : side_of(d.percent, Placement::right);
    const bool slider = d.slider && !d.icon_only;
    // A new `VolumeConfig` already holds three pieces, so without the clear they would be doubled.
    // The pushes below run left side, slider, right side, with the icon outermost: icon left and
    // percent left give icon, percent, slider; both on the right give slider, percent, icon.
    c.items.clear();
    if (icon == Placement::left) c.items.push_back(V::icon);
    if (readout == Placement::left) c.items.push_back(V::percent);
    if (slider) c.items.push_back(V::slider);
    if (readout == Placement::right) c.items.push_back(V::percent);
    if (icon == Placement::right) c.items.push_back(V::icon);
    return c;
}

base::Result<VolumeConfig> volume_config_from_json(const core::Json& value) {
    auto dump = core::config_from_json<VolumeConfigDump>(value);
    if (!dump) return base::fail(dump.error());
    return volume_config_from_dump(std::move(*dump));
}

std::span<const panel_api::PieceRow<VolumeItem>> volume_piece_table() {
    static constexpr panel_api::PieceRow<VolumeItem> kTable[] = {
        {V::icon, "icons/volume-2.svg", "volume-item-icon", false},
        {V::slider, "icons/sliders-horizontal.svg", "volume-item-slider", false},
        {V::percent, nullptr, "volume-item-percent", false},
        {V::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
    };
    return kTable;
}

// Each preset starts from the default and changes only what sets it apart, so the remaining fields
// follow `volume_default`.
std::vector<VolumePreset> volume_presets() {
    VolumeConfig fader = volume_default();
    fader.items = {V::slider, V::percent};
    fader.stretch = true;
    fader.percent_db = true;
    VolumeConfig icon_only = volume_default();
    icon_only.items = {V::icon};
    icon_only.align = core::Align::center;
    return {{"volume-preset-fader", std::move(fader)},
            {"volume-preset-icon-only", std::move(icon_only)}};
}

}  // namespace zyv::panels::transport::volume
