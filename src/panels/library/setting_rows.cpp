#include "panels/library/setting_rows.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "panel_api/query/query_options.h"

namespace zyv::panels::library {

std::span<const panel_api::PieceRow<core::HeadPiece>> head_piece_table() {
    using H = core::HeadPiece;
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

void head_editor(SettingRow& row, std::string key, std::size_t limit) {
    row.editor = std::move(key);
    row.catalogue = panel_api::prepare_chips(head_piece_table());
    row.row_limit = limit;
}

SectionBuilder::SectionBuilder(const panel_kit::SettingsSearch& search, std::string title_id,
                               std::string icon)
    : search_(&search),
      out_{title_id, title_id.empty() ? std::string() : i18n::tr(title_id), std::move(icon), {}},
      section_(title_id.empty() ? panel_kit::section(search, false)
                                : panel_kit::titled_section(search, out_.title)) {}

SectionBuilder SectionBuilder::titled(const panel_kit::SettingsSearch& search, std::string title,
                                      std::string icon) {
    panel_kit::Section section = title.empty() ? panel_kit::section(search, false)
                                               : panel_kit::titled_section(search, title);
    return SectionBuilder(search, SettingSection{"", std::move(title), std::move(icon), {}},
                          section);
}

SettingRow* SectionBuilder::add(SettingRow::Kind kind, std::string id,
                                std::vector<std::string> keywords,
                                std::optional<std::string> description_id) {
    SettingRow row;
    row.kind = kind;
    row.label = i18n::tr(id);
    // A given description is the one shown and the one searched.
    row.description = description_id ? std::optional(i18n::tr(*description_id))
                                     : i18n::try_tr(id + ".description");
    if (auto words = i18n::try_tr(id + ".keywords"))
        for (auto& w : panel_kit::split_white_space(*words)) keywords.push_back(std::move(w));
    if (!panel_kit::row_matches_search(section_, keywords, row.label, row.description))
        return nullptr;
    row.id = std::move(id);
    out_.rows.push_back(std::move(row));
    return &out_.rows.back();
}

std::optional<SettingSection> SectionBuilder::finish() {
    if (out_.rows.empty()) return std::nullopt;
    return std::move(out_);
}

void SectionBuilder::into(std::vector<SettingSection>& sections) {
    if (auto s = finish()) sections.push_back(std::move(*s));
}

void slider(SettingRow* row, float min, float max, float value, std::function<void(float)> set) {
    if (!row) return;
    row->min = min;
    row->max = max;
    row->value = value;
    row->set = [set = std::move(set), min, max](float v) {
        if (!std::isfinite(v)) return;  // a value that cannot be saved is ignored
        set(std::clamp(std::round(v), min, max));
    };
}

void toggle(SettingRow* row, bool value, std::function<void(bool)> set) {
    if (!row) return;
    row->value = value ? 1.f : 0.f;
    row->set = [set = std::move(set)](float v) { set(v != 0); };
}

void choice(SettingRow* row, std::vector<std::pair<std::string, int>> options, int value,
            std::function<void(int)> set) {
    if (!row) return;
    std::vector<SettingChoice> looked_up;
    for (auto& [id, v] : options) looked_up.push_back({id, i18n::tr(id), v});
    choice_of(row, std::move(looked_up), value, std::move(set));
}

void choice_of(SettingRow* row, std::vector<SettingChoice> options, int value,
               std::function<void(int)> set) {
    if (!row) return;
    row->choices = std::move(options);
    row->value = float(value);
    row->set = [set = std::move(set)](float v) { set(int(v)); };
}

void query_search_section(std::vector<SettingSection>& out, const panel_kit::SettingsSearch& search,
                          bool search_shown, core::QuerySource source,
                          std::function<void(bool)> set_search,
                          std::function<void(core::QuerySource)> set_source, bool described) {
    using panel_api::query::QueryRow;
    SettingSection section{"query-search", i18n::tr("query-search"), "icons/search.svg", {}};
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
            choice(&row, std::move(options), int(source),
                   [set_source](int v) { set_source(core::QuerySource(v)); });
        }
        section.rows.push_back(std::move(row));
    }
    if (!section.rows.empty()) out.push_back(std::move(section));
}

}  // namespace zyv::panels::library
