/*
 * Turns saved JSON into a usable status configuration and holds the table of its pieces. JSON is
 * first read into StatusConfigDump, whose item list may be absent, and status_config_from_dump()
 * then fills the gaps and removes repeats.
 */
#include "panels/status/status_config.h"

namespace zyv::panels::status {

using S = StatusItem;

const core::Fields<StatusConfig>& StatusConfig::fields() {
    using R = StatusConfig;
    static const core::Fields<R> f = {
        core::field("align", &R::align),
        core::field("items", &R::items),
    };
    return f;
}

const core::Fields<StatusConfigDump>& StatusConfigDump::fields() {
    using R = StatusConfigDump;
    static const core::Fields<R> f = {
        core::field("align", &R::align),
        core::field("items", &R::items),
    };
    return f;
}

std::span<const panel_api::PieceRow<StatusItem>> status_piece_table() {
    // Static storage keeps the returned span valid after the call. StatusPanel::toggle_piece()
    // takes its piece order from these rows.
    static constexpr panel_api::PieceRow<StatusItem> kTable[] = {
        {S::count, "icons/list-music.svg", "status-item-count", false},
        {S::time, "icons/clock.svg", "status-item-time", false},
        {S::albums, "icons/disc-3.svg", "status-item-albums", false},
        {S::artists, "icons/mic.svg", "status-item-artists", false},
        {S::plays, "icons/chart-pie.svg", "status-item-plays", false},
        {S::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
    };
    return kTable;
}

StatusConfig status_default() {
    return StatusConfig{};
}

StatusConfig status_config_from_dump(StatusConfigDump d) {
    StatusConfig c;
    c.chrome = std::move(d.chrome);
    c.align = d.align;
    // An absent list keeps the default of count and time, while a saved empty list stays empty.
    // Only spacers may repeat: count, spacer, count, spacer becomes count, spacer, spacer.
    if (d.items)
        c.items = panel_api::keep_first_pieces(*d.items, [](S s) { return s == S::spacer; });
    return c;
}

base::Result<StatusConfig> status_config_from_json(const core::Json& value) {
    auto dump = core::config_from_json<StatusConfigDump>(value);
    if (!dump) return base::fail(dump.error());
    return status_config_from_dump(std::move(*dump));
}

}  // namespace zyv::panels::status
