#pragma once
// The rows of a panel settings page as the settings window draws them, and
// the builder that fills one section while the settings search decides which
// rows pass. Shared by the library panel's pages and by the sections other
// panel kinds take from here. Builders keep nothing; UI thread.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/panel/panel_enums.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/library/columns/library_config.h"

namespace zyv::panels::library {

struct SettingChoice {
    std::string label_id;
    std::string label;
    int value = 0;
};

/// One entry of a column checklist: `checked` while the panel shows it.
struct ChecklistEntry {
    std::string key;
    std::string label;
    bool checked = false;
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
        QuerySource,
        TrackColumns,  // a track list's column chooser (`checklist`, `set_column`)
        Number,        // a number input followed by the muted `unit`
    };
    Kind kind = Kind::Toggle;
    std::string id;  // message id, also the element's name
    std::string label;
    std::optional<std::string> description;
    float min = 0, max = 0;  // sliders
    float value = 0;         // sliders and numbers; toggles 0 or 1; choices the value
    std::string unit;        // sliders and numbers ("px", "%"); empty: px
    std::vector<SettingChoice> choices;
    std::function<void(float)> set;  // sliders, numbers, toggles (0/1) and choices
    /// The arrangement editors: the current lines and their setter, the
    /// editor's key, the header pieces' catalogue and the row limit.
    std::vector<std::vector<columns::HeadPiece>> lines;
    std::function<void(std::vector<std::vector<columns::HeadPiece>>)> set_lines;
    std::string editor;
    std::vector<panel_api::ArrangeChip> catalogue;
    std::optional<std::size_t> row_limit;
    /// The Columns row: its Reset button.
    std::function<void()> reset;
    /// The track column chooser: its entries and the switch of one column.
    std::vector<ChecklistEntry> checklist;
    std::function<void(const std::string& key, bool on)> set_column;
    /// An ordered checklist (the checked entries first, in their order):
    /// moves one checked entry by -1 or +1; empty for an unordered one.
    std::function<void(const std::string& key, int step)> move_entry;
};

/// The header pieces in their canonical order, for the header editors.
std::span<const panel_api::PieceRow<core::HeadPiece>> head_piece_table();

/// Makes `row` a header editor with `key` and at most `limit` lines.
void head_editor(SettingRow& row, std::string key, std::size_t limit);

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

/// Rows of one section while the search decides which pass. A titled section
/// whose title matches the search admits every row.
class SectionBuilder {
public:
    /// `title_id` a message id (empty: no title).
    SectionBuilder(const panel_kit::SettingsSearch& search, std::string title_id, std::string icon);
    /// A section with a title already looked up (the caller's own text).
    static SectionBuilder titled(const panel_kit::SettingsSearch& search, std::string title,
                                 std::string icon);

    /// The row when it passes the search, with its texts filled; a given
    /// `description_id` replaces the catalogue's description. Null when the
    /// search leaves the row out.
    SettingRow* add(SettingRow::Kind kind, std::string id, std::vector<std::string> keywords,
                    std::optional<std::string> description_id = std::nullopt);

    bool empty() const { return out_.rows.empty(); }
    /// The section, or none when no row passed.
    std::optional<SettingSection> finish();
    /// Appends the section to `sections` when a row passed.
    void into(std::vector<SettingSection>& sections);

private:
    SectionBuilder(const panel_kit::SettingsSearch& search, SettingSection out,
                   panel_kit::Section section)
        : search_(&search), out_(std::move(out)), section_(section) {}

    const panel_kit::SettingsSearch* search_;
    SettingSection out_;
    panel_kit::Section section_;
};

/// Fill a row the builder returned (null: left out, nothing happens).
/// Slider values are rounded to whole units and clamped to the range; a
/// value that is not finite is ignored.
void slider(SettingRow* row, float min, float max, float value, std::function<void(float)> set);
void toggle(SettingRow* row, bool value, std::function<void(bool)> set);
/// `options` are (message id, value) pairs in the order shown.
void choice(SettingRow* row, std::vector<std::pair<std::string, int>> options, int value,
            std::function<void(int)> set);
/// A choice whose labels the caller already looked up.
void choice_of(SettingRow* row, std::vector<SettingChoice> options, int value,
               std::function<void(int)> set);

/// The query rows every query-driven panel shares (its search box, the
/// source its query reads), appended as the "query-search" section when a
/// row passes the search. `described` gives each row its description.
void query_search_section(std::vector<SettingSection>& out, const panel_kit::SettingsSearch& search,
                          bool search_shown, core::QuerySource source,
                          std::function<void(bool)> set_search,
                          std::function<void(core::QuerySource)> set_source,
                          bool described = false);

}  // namespace zyv::panels::library
