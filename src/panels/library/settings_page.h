#pragma once
// The library panel's sections of the panel settings window: Rows, Headers
// and Art on the Appearance page; Search, grouping of results, Tracking and
// click-to-sort on the Behavior page; the Layout and View pages of its own.
// Builders keep nothing: every call reads the panel's live values, and the
// settings search leaves out rows that match neither label, description nor
// keywords (and sections left without rows). UI thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_kit/rows/settings_search.h"
#include "panels/library/library_panel.h"

namespace zyv::panels::library {

struct SettingChoice {
    std::string label_id;
    std::string label;
    int value = 0;
};

/// One row of a section, with its live value and its setter.
struct SettingRow {
    enum class Kind {
        Slider,
        Toggle,
        Choice,
        HeadRow,
        HeadLines,
        Columns,
        QuerySearch,
        QuerySource
    };
    Kind kind = Kind::Toggle;
    std::string id;  // message id, also the element's name
    std::string label;
    std::optional<std::string> description;
    float min = 0, max = 0;  // sliders, px
    float value = 0;         // sliders; toggles 0 or 1; choices the value
    std::vector<SettingChoice> choices;
    std::function<void(float)> set;  // sliders, toggles (0/1) and choices
    /// The arrangement editors: the current lines and their setter.
    std::vector<std::vector<columns::HeadPiece>> lines;
    std::function<void(std::vector<std::vector<columns::HeadPiece>>)> set_lines;
    /// The Columns row: its Reset button.
    std::function<void()> reset;
};

struct SettingSection {
    std::string title_id;  // empty for a section without title
    std::string title;
    std::string icon;
    std::vector<SettingRow> rows;
};

struct KindPage {
    std::string name;
    std::string label_id;
    std::string icon;
};

std::vector<SettingSection> library_appearance_sections(LibraryPanel& panel,
                                                        const panel_kit::SettingsSearch& search);
std::vector<SettingSection> library_behavior_sections(LibraryPanel& panel,
                                                      const panel_kit::SettingsSearch& search);
/// "Layout" gives the layout section; any other name the columns section.
std::vector<SettingSection> library_kind_page(LibraryPanel& panel, std::string_view name,
                                              const panel_kit::SettingsSearch& search);
std::vector<KindPage> library_kind_pages();

/// The column checklist of the Columns row: catalogue order, without bpm
/// while tempo analysis is off and without similar while acoustic analysis
/// is off; `checked` when the table shows it.
struct ChecklistEntry {
    std::string key;
    std::string label;
    bool checked = false;
};
std::vector<ChecklistEntry> column_checklist(const LibraryPanel& panel);

}  // namespace zyv::panels::library
