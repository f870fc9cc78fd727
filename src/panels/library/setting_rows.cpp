/*
 * Builds setting rows for the library panel: the editor data for group-header pieces, and a
 * section with the search toggle and the query source choice. Both builders fill rows that the
 * caller owns, and edits in the query section go back through the setters passed in.
 */
#include "panels/library/setting_rows.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "panel_api/query/query_options.h"

namespace zyv::panels::library {

std::span<const panel_api::PieceRow<core::HeadPiece>> head_piece_table() {
    using H = core::HeadPiece;
    // Static because the returned span only views this array; an automatic one would be gone once
    // the function returned.
    static constexpr panel_api::PieceRow<H> kTable[] = {
        {H::artist, "icons/mic.svg", "head-piece-artist", false},
        {H::album, "icons/disc-3.svg", "head-piece-album", false},
        {H::year, "icons/calendar.svg", "head-piece-year", false},
        {H::genre, "icons/tag.svg", "head-piece-genre", false},
        {H::quality, "icons/audio-waveform.svg", "head-piece-quality", false},
        {H::tracks, "icons/list-music.svg", "head-piece-tracks", false},
        {H::time, "icons/clock.svg", "head-piece-time", false},
        {H::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
        {H::divider, "icons/minus.svg", "head-piece-divider", true},
        {H::art, "icons/image.svg", "head-piece-art", false},
    };
    return kTable;
}

// Turns an existing row into a piece editor by setting just its editor key, catalogue and row
// limit; the id, label and kind are left to the caller.
void head_editor(SettingRow& row, std::string key, std::size_t limit) {
    row.editor = std::move(key);
    row.catalogue = panel_api::prepare_chips(head_piece_table());
    row.row_limit = limit;
}

void query_search_section(std::vector<SettingSection>& out, const panel_kit::SettingsSearch& search,
                          bool search_shown, core::QuerySource source,
                          std::function<void(bool)> set_search,
                          std::function<void(core::QuerySource)> set_source, bool described) {
    using panel_api::query::QueryRow;
    SettingSection section{"query-search", i18n::tr("query-search"), "icons/search.svg", {}, {}};
    // The filter is made from the translated title, so the section's title must be set first.
    auto filter = panel_kit::titled_section(search, section.title);
    for (const auto& q : panel_api::query::query_section_rows(filter)) {
        SettingRow row;
        row.id = q.label_id;
        row.label = i18n::tr(q.label_id);
        if (described) row.description = i18n::try_tr(q.label_id + ".description");
        if (q.kind == QueryRow::Kind::Toggle) {
            row.kind = SettingRow::Kind::QuerySearch;
            toggle(&row, search_shown, set_search);
        } else {
            row.kind = SettingRow::Kind::QuerySource;
            std::vector<std::pair<std::string, int>> options;
            for (auto choice_source : q.choices)
                options.push_back({panel_api::query::query_source_settings_label(choice_source),
                                   int(choice_source)});
            // Options, current value and callback all carry the enum as an int, so the three casts
            // must stay in step. The lambda holds its own copy of the setter, as the row outlives
            // this call.
            choice(&row, std::move(options), int(source),
                   [set_source](int v) { set_source(core::QuerySource(v)); });
        }
        section.rows.push_back(std::move(row));
    }
    // With no rows left by the search, nothing is added, so no bare title shows.
    if (!section.rows.empty()) out.push_back(std::move(section));
}

}  // namespace zyv::panels::library
