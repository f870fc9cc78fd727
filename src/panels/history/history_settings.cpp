/*
 * Builds the rows from the panel's configuration as it stands at the call, and gives each row a
 * setter that calls back into the panel. Almost all rows go through one local step that resolves
 * their texts and lets the settings search decide whether they stay. Which rows exist depends on
 * the current view, so a change of view calls for a fresh build. The presets don't touch a panel:
 * they are complete configurations that start from the default one.
 */
#include "panels/history/history_settings.h"

#include <QPointer>

#include <algorithm>

#include "i18n/messages.h"
#include "panel_api/track_ui/track_columns.h"
#include "panels/library/setting_rows.h"

namespace zyv::panels::history {

using panel_api::SettingChoice;
using panel_api::SettingRow;
using Kind = panel_api::SettingRow::Kind;

namespace {

std::vector<std::string> words(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

// The id serves both as the choice's identity and as its message id. The label is translated here,
// so it keeps the language that was active when the row was built.
SettingChoice choice(const char* id, int value) {
    return {id, i18n::tr(id), value};
}

// Label and description stay blank here, because they are settled later together with the search.
SettingRow make_row(Kind kind, const char* id, float value) {
    SettingRow row;
    row.kind = kind;
    row.id = id;
    row.value = value;
    return row;
}

}  // namespace

std::optional<panel_api::SettingSection> history_settings_section(
    HistoryPanel& panel, const panel_kit::SettingsSearch& search) {
    // The setters outlive this call and may run after the panel is gone. QPointer turns null when
    // the panel is destroyed, so a late call does nothing.
    QPointer<HistoryPanel> self(&panel);
    const HistoryConfig& c = panel.config();
    panel_api::SettingSection out;
    panel_kit::Section section = panel_kit::section(search, false);
    // `description`: a message that describes the row here instead of its own.
    const auto add = [&](SettingRow row, const std::vector<std::string>& keywords,
                         const char* description = nullptr) {
        auto texts = panel_kit::row_texts(section, row.id, keywords);
        if (!texts) return;
        // The replacement must be in place before section_admit runs, so that the search judges
        // the description the row will really show.
        if (description) texts->description = i18n::tr(description);
        if (!panel_kit::section_admit(section, keywords, texts->label, texts->description)) return;
        row.label = texts->label;
        row.description = texts->description;
        out.rows.push_back(std::move(row));
    };

    SettingRow view = make_row(Kind::Choice, "history-view-row", float(c.view));
    // Each number comes back through the setter as HistoryView(int(v)), so it must equal the
    // enumerator that its label names.
    view.choices = {choice("history-view-recent-short", 0), choice("history-view-most", 1),
                    choice("history-view-never", 2)};
    view.set = [self](float v) {
        if (self) self->set_view(HistoryView(int(v)));
    };
    add(std::move(view), words({"recent", "most played", "never played", "listens"}));

    if (c.view == HistoryView::never) {
        SettingRow sort = make_row(Kind::Choice, "history-sort-menu", float(c.never_sort));
        // The position in this list is the NeverSort value: "head-piece-year" at index 4 is stored
        // as 4 and comes back as NeverSort(4). Moving an entry without changing the enum would
        // attach labels to the wrong sort. The loop bound has to follow the length of the list.
        const char* ids[] = {"history-sort-browse", "info-item-title",        "head-piece-artist",
                             "head-piece-album",    "head-piece-year",        "info-item-duration",
                             "info-item-rating",    "history-sort-date-added"};
        for (int i = 0; i < 8; ++i) sort.choices.push_back(choice(ids[i], i));
        sort.set = [self](float v) {
            if (self) self->set_never_sort(NeverSort(int(v)));
        };
        add(std::move(sort), words({"order", "date added", "browse"}));
        SettingRow desc = make_row(Kind::Toggle, "history-descending", c.never_desc ? 1.f : 0.f);
        desc.set = [self](float v) {
            if (self) self->set_never_desc(v != 0);
        };
        add(std::move(desc), words({"reverse", "order", "sort"}));
    }

    // The columns block: its toggles follow the history catalogue.
    SettingRow columns = make_row(Kind::TrackColumns, "library-columns", 0);
    for (const auto& column : panel_api::history_track_columns()) {
        // The checklist keeps the catalogue's order; the panel's own column list only decides
        // which boxes are ticked.
        const bool on = std::find(c.columns.begin(), c.columns.end(), column.id) != c.columns.end();
        columns.checklist.push_back({column.id, column.label, on});
    }
    columns.set_column = [self](const std::string& key, bool on) {
        if (self) self->set_column(key, on);
    };
    add(std::move(columns), words({"columns", "fields"}), "panel-columns-description");

    if (c.view == HistoryView::recent) {
        SettingRow heads = make_row(Kind::Choice, "panel-headings", float(c.headers));
        heads.choices = {choice("headers-off", 0), choice("headers-compact", 1),
                         choice("headers-expanded", 2)};
        heads.set = [self](float v) {
            if (self) self->set_headers(Headers(int(v)));
        };
        // This row's own description, not the shared one of the headings option.
        const std::string label = i18n::tr("panel-headings");
        const std::optional<std::string> description = i18n::tr("history-headings");
        // This row bypasses the add step, so it has to ask for admission and fill in its two texts
        // itself. It passes no keywords.
        if (panel_kit::section_admit(section, {}, label, description)) {
            heads.label = label;
            heads.description = description;
            out.rows.push_back(std::move(heads));
        }
    }

    SettingRow stripes = make_row(Kind::Toggle, "library-stripes", c.stripes ? 1.f : 0.f);
    stripes.set = [self](float) {
        if (self) self->toggle_stripes();
    };
    add(std::move(stripes), words({"zebra", "stripes", "rows"}));

    if (out.rows.empty()) return std::nullopt;
    return out;
}

std::vector<HistoryPreset> history_presets() {
    // Fields not set below keep their default values. Charts, for instance, changes only its
    // columns and its view.
    HistoryPreset timeline{"history-preset-timeline", history_config_default()};
    timeline.config.columns = {"name", "duration", "lastplayed", "rating"};
    timeline.config.view = HistoryView::recent;
    timeline.config.headers = Headers::expanded;
    timeline.config.stripes = false;
    HistoryPreset charts{"history-preset-charts", history_config_default()};
    charts.config.columns = {"cover", "name", "artist", "album", "plays", "rating"};
    charts.config.view = HistoryView::most;
    HistoryPreset discover{"history-preset-discover", history_config_default()};
    discover.config.columns = {"cover", "name", "artist", "album", "year", "genre", "duration"};
    discover.config.view = HistoryView::never;
    // Sort and direction are set for this preset alone, as it is the one that opens in the
    // never-played view: by date added, descending.
    discover.config.never_sort = NeverSort::added;
    discover.config.never_desc = true;
    return {timeline, charts, discover};
}

std::vector<panel_api::SettingSection> HistoryPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    QPointer<HistoryPanel> self(this);
    panels::library::query_search_section(
        out, search, config().search, config().query_source,
        [self](bool on) {
            // The panel offers a flip here, not a set, so the wanted state is compared first.
            // Without the check, a request for "on" while the box is already open would close it.
            if (self && self->config().search != on) self->toggle_search_box();
        },
        [self](QuerySource v) {
            if (self) self->set_query_source(v);
        },
        true);
    return out;
}

std::vector<panel_api::SettingSection> HistoryPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    // The page name is ignored, so each name yields the same section.
    return panel_api::present_sections({history_settings_section(*this, search)});
}

}  // namespace zyv::panels::history
