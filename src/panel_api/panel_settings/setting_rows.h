#pragma once
// The rows of a panel's settings pages, one model for every panel kind and
// for the window's own pages: each row has its message key, its looked-up
// label and description, the keywords the search matched it by, its control
// with the live value and a setter that writes the panel, and a section
// counts the rows it kept. Builders read the panel anew at each call and
// keep nothing; a row the settings search does not admit is not built, a
// section left without rows is not added. UI thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/panel/panel_enums.h"
#include "design/color.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_api/menu/menu.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_api {

/// One segment of a choice row: its message id and text, or, with an empty
/// text, the icon path `label_id` names, drawn instead of a label.
struct SettingChoice {
    std::string label_id;
    std::string label;
    int value = 0;
    /// Off: shown faded, and a press on it is not taken.
    bool enabled = true;
};

/// One entry of a column checklist: `checked` while the panel shows it.
struct ChecklistEntry {
    std::string key;
    std::string label;
    bool checked = false;
};

/// A button in a section's header or inside a row.
struct SectionButton {
    std::string id;
    std::string label;
    std::string icon;
    bool enabled = true;
    std::function<void()> press;
};

/// A row's name form: the field as typed, the line under it and its button.
struct RowForm {
    std::string text;
    std::string hint;
    SectionButton button;
};

/// One row of a section, with its live value and its setter.
struct SettingRow {
    enum class Kind {
        Slider,  // `min`..`max` in whole units of `unit` ("px" unless set)
        Toggle,
        Choice,
        HeadRow,
        HeadLines,
        QuerySearch,
        QuerySource,
        TrackColumns,  // a track list's column chooser (`checklist`, `set_column`)
        Number,        // a number input starting at `text`, followed by the muted `unit`
        Align,         // the alignment buttons; `value` the alignment's index
        Chips,         // a chip arrangement editor (`arrangement`, `set_arrangement`)
        Sides,         // four sides (`sides`, `split`, `set_side`, `set_split`)
        Text,          // a text field (`text`, `set_text`) followed by the muted `unit`
        Font,          // the font family picker (`text`, `set_text`; empty: the default)
        Colors,        // the window's colour swatches
        MenuButton,    // a drop-down button (`menu_label`, `icon`, `menu`) and `buttons`
        Color,         // a colour picker (`colour`, `colour_link`); `reset` beside it
        CardHead,      // a card's header: its label, a switch (`value`, `set`), `buttons`
        Custom,        // a control the window places by the row's `id`
    };
    Kind kind = Kind::Toggle;
    std::string id;  // message key, also the element's name
    std::string label;
    std::optional<std::string> description;
    /// What the search matched besides label and description: the caller's
    /// words, then those of the key's "keywords" attribute.
    std::vector<std::string> keywords;
    float min = 0, max = 0;  // sliders
    float value = 0;         // sliders and numbers; toggles 0 or 1; choices the value
    std::string unit;        // sliders and numbers ("px", "%"); empty: none
    int decimals = 0;        // sliders: fraction digits of the value and its readout
    bool log = false;        // sliders: logarithmic between `min` and `max` (both above 0)
    bool frequency = false;  // sliders: the readout is a frequency ("440 Hz", "1.5 kHz")
    /// Sliders: a 0..1 value read and typed as a whole percentage.
    bool percent_of_one = false;
    float fine_step = 0;  // sliders: the keyboard step in strip positions; 0: the scale's own
    /// Sliders: the unit follows the number with no space between ("2.0s").
    bool tight_unit = false;
    /// Sliders and sides: the largest strip position a typed value may
    /// reach; 4 lets a typed value go to four times the range above `min`.
    float entry_limit = 1;
    std::vector<SettingChoice> choices;
    std::function<void(float)> set;  // sliders, numbers, toggles (0/1), choices, alignment
    /// Sliders: told when a drag of the strip starts (true) and ends, for a
    /// panel that shows something only while its value is being dragged.
    std::function<void(bool)> drag;
    /// The header editors: the current lines and their setter, the editor's
    /// key, the header pieces' catalogue and the row limit.
    std::vector<std::vector<core::HeadPiece>> lines;
    std::function<void(std::vector<std::vector<core::HeadPiece>>)> set_lines;
    std::string editor;
    std::vector<ArrangeChip> catalogue;
    std::optional<std::size_t> row_limit;
    /// A chip editor's rows in use and the handler that stores new rows.
    ArrangeRows arrangement;
    ArrangeHandler set_arrangement;
    /// The Columns row's Reset button; on the window's own rows the reset
    /// icon, shown while the panel has its own value.
    std::function<void()> reset;
    /// Four-sided rows: the sides shown (top, right, bottom, left), whether
    /// they are edited one by one, the setter of one side (4 and up: all
    /// four) and of the split.
    std::array<float, 4> sides{};
    bool split = false;
    std::function<void(int side, float value)> set_side;
    std::function<void(bool split)> set_split;
    /// Text rows: the text shown and the setter of an edit; number rows: the
    /// input's text while it is not being typed in.
    std::string text;
    std::function<void(const std::string&)> set_text;
    /// The track column chooser: its entries and the switch of one column.
    std::vector<ChecklistEntry> checklist;
    std::function<void(const std::string& key, bool on)> set_column;
    /// An ordered checklist (the checked entries first, in their order):
    /// moves one checked entry by -1 or +1; empty for an unordered one.
    std::function<void(const std::string& key, int step)> move_entry;
    /// Menu-button rows and a custom row's pick field: the shown choice, its
    /// muted look (nothing chosen) and the menu, built each time it opens.
    /// A slider or number with an `icon` and a menu shows that button beside
    /// it (a signal to bind; muted while none is).
    std::string menu_label;
    std::string icon;
    bool muted = false;
    std::function<Menu()> menu;
    /// Buttons of the row itself, pressed by id.
    std::vector<SectionButton> buttons;
    /// A custom row's text lines, a block of code lines and the faint line
    /// under that block.
    std::vector<std::string> notes;
    std::vector<std::string> code;
    std::string code_more;
    /// A custom row's name form; typing goes to `set_text`.
    std::optional<RowForm> form;
    /// The card of its section the row is drawn in (empty: none); the rows
    /// of one card follow its CardHead row.
    std::string card;
};

struct SettingSection {
    std::string title_id;  // empty for a section without title
    std::string title;
    std::string icon;
    std::vector<SettingRow> rows;
    std::vector<SectionButton> buttons;
    /// The rows the search kept.
    std::size_t kept() const { return rows.size(); }
};

/// One of a kind's own pages: its name as the kind knows it, the message of
/// its label and its icon.
struct KindPage {
    std::string name;
    std::string label_id;
    std::string icon;
};

/// A new row of `kind` with the defaults every section's rows start from: a
/// slider or a four-sided row measures pixels until its caller says otherwise.
SettingRow new_setting_row(SettingRow::Kind kind);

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
    /// A note the section writes itself (its label and description looked
    /// up as `add` does): kept only when the title matched or a search term
    /// is among `keywords`, whatever its texts say.
    SettingRow* add_note(SettingRow::Kind kind, std::string id, std::vector<std::string> keywords);
    /// A row of its own `id` whose texts are those of `message_id`, with a
    /// label the caller formatted (a message with arguments).
    SettingRow* add_labelled(SettingRow::Kind kind, std::string id, const std::string& message_id,
                             std::string label, std::vector<std::string> keywords);
    /// The same with the row's shown value and setter.
    SettingRow* add(SettingRow::Kind kind, std::string id, std::vector<std::string> keywords,
                    float value, std::function<void(float)> set);

    /// Starts a card: the rows added after it, up to the next card, are
    /// drawn together under `head` (a CardHead row). The head is kept once
    /// the search keeps one of the card's rows; a head the search matches
    /// keeps every row of its card.
    void card(std::string key, SettingRow head);

    bool empty() const { return out_.rows.empty(); }
    /// Puts a button into the section's header.
    void button(SectionButton b) { out_.buttons.push_back(std::move(b)); }
    /// The section, or none when no row passed.
    std::optional<SettingSection> finish();
    /// Appends the section to `sections` when a row passed.
    void into(std::vector<SettingSection>& sections);

private:
    SectionBuilder(SettingSection out, panel_kit::Section section)
        : out_(std::move(out)), section_(section) {}

    /// Whether a row with these texts passes, counted as the section's.
    bool admit(const std::vector<std::string>& keywords, const std::string& label,
               const std::optional<std::string>& description);
    void push(SettingRow row);
    /// Adds `row` under `id` when it passes with its message's search words
    /// added to `keywords`; the row added, or none.
    SettingRow* add_row(SettingRow row, std::string id, std::vector<std::string> keywords,
                        const std::vector<std::string>& words);

    SettingSection out_;
    panel_kit::Section section_;
    std::string card_;                // the card being filled
    std::optional<SettingRow> head_;  // its head, until a row of it passes
    bool card_matches_ = false;       // its head matched: every row passes
};

/// The sections of `parts` that are present, in order.
std::vector<SettingSection> present_sections(
    std::initializer_list<std::optional<SettingSection>> parts);
/// A page of rows without sections of its own as one untitled section;
/// none for none.
std::vector<SettingSection> untitled_section(std::optional<std::vector<SettingRow>> rows);

/// Fill a row the builder returned (null: left out, nothing happens).
/// Slider values are rounded to whole units (`decimals` fraction digits)
/// and clamped to the range, a typed one to min + entry_limit × (max − min);
/// a value that is not finite is ignored.
void slider(SettingRow* row, float min, float max, float value, std::function<void(float)> set,
            int decimals = 0, float entry_limit = 1);
/// The limit of a typed value beyond the strip's end, for the sizes a user
/// may want larger than the strip offers.
inline constexpr float kTypedUpTo4 = 4;
void toggle(SettingRow* row, bool value, std::function<void(bool)> set);
/// `options` are (message id, value) pairs in the order shown.
void choice(SettingRow* row, std::vector<std::pair<std::string, int>> options, int value,
            std::function<void(int)> set);
/// The follow-mode row of every panel that shows one track's facts
/// (`source-track`: Playing, Selected), found by the same words in each;
/// `set` gets 0 for the playing track, 1 for the selected one.
void followed_track_row(SectionBuilder& section, int mode, std::function<void(int)> set);
/// A choice whose labels the caller already looked up.
void choice_of(SettingRow* row, std::vector<SettingChoice> options, int value,
               std::function<void(int)> set);
/// A colour row's picker showing `shown` (its alpha too, `color_argb_text`
/// in `text`); a pick reaches `set` as lower-case
/// "#rrggbb", a text that is no colour is ignored. Emptying the picker's hex
/// field presses the row's `reset` when it has one.
void colour(SettingRow* row, design::Color shown, std::function<void(const std::string& hex)> set);
/// A colour row's link to a palette token: the button before the picker,
/// drawn active while `text` names a token (`muted` while it does not),
/// opens the 25 tokens under their names with that one marked; the one
/// chosen reaches `link` by its name.
void colour_link(SettingRow* row, const std::string& text,
                 std::function<void(const std::string& token)> link);

}  // namespace zyv::panel_api
