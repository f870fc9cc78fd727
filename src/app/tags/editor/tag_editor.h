#pragma once
// The tag editor's state: the files, the fourteen standard fields with each
// file's values, the form's inputs, the table's cells, the additional tags,
// the column set, the guess and find-and-replace tools, and the collection
// of edits for a save and the bringing in of its outcome. Plain data and
// operations; the window's controller owns one on the UI thread and redraws
// after each call.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/tags/editor/tag_fields.h"
#include "app/tags/editor/write_failure.h"
#include "core/settings/windows.h"
#include "library/tags/edit_values.h"
#include "library/tags/listings.h"

namespace zyv::tags::editor {

struct FileEntry {
    std::string display_name;
    std::filesystem::path path;
    std::uint16_t sub = 0;  // cue sub-track: written by the catalogue only
};

/// One file as the background read found it.
struct FileLoad {
    bool unsupported = false;
    library::FieldListing fields;
    std::optional<std::string> error;  // the standard fields could not be read
    bool other_failed = false;
    library::NamedFields other;
};

/// Reads one file: the format check, its fields and its other named tags. Any thread.
FileLoad read_file_tags(const std::filesystem::path& path);

/// One distinct key of the files' other tags.
struct AdditionalTagRow {
    std::string key;
    std::vector<std::optional<std::string>> values;  // per occurrence, file order
    std::vector<std::size_t> files;                  // ascending
    bool differs = false;
    bool has_input = false;  // every file carries the key
    std::string filled;      // the value the input was filled with
    std::string input;       // the input's text
    bool remove = false;
};

/// A tag the user added: its key and value inputs.
struct AddedTagRow {
    std::string key;
    std::string value;
    bool remove = false;  // marked: the save leaves it out
};

struct TableColumn {
    std::string key;
    std::string label;
    float width = 150;
};

/// What find and replace works on: a standard field or an additional tag row.
struct ReplaceTarget {
    enum class Kind { Field, Row } kind = Kind::Field;
    std::size_t index = 0;
    friend bool operator==(const ReplaceTarget&, const ReplaceTarget&) = default;
};

struct SaveJob {
    std::filesystem::path path;
    std::vector<library::TagEdit> edits;
    std::uint16_t sub = 0;
};

struct WrittenFile {
    std::filesystem::path path;
    std::vector<library::TagEdit> edits;
    std::uint16_t sub = 0;
};

struct SaveOutcome {
    std::vector<WrittenFile> written;  // in arrival order
    std::size_t failed = 0;
    std::optional<WriteFailure> first_error;  // of the lowest job position
};

/// What a save asks: nothing to write (close), or the jobs to run.
struct CollectResult {
    bool close = false;
    std::vector<SaveJob> jobs;
};

/// One change find and replace would make.
struct ReplaceChange {
    std::size_t file = 0;
    std::string old_value;
    std::string new_value;
};

/// A parsed guess and each file's guess (none: no match) as (field index, text).
struct GuessPreview {
    std::optional<std::string> error;
    std::vector<std::optional<std::vector<std::pair<std::size_t, std::string>>>> guesses;
    std::size_t hits = 0;
};

class TagEditor {
public:
    /// The files in the selection's order, with the saved window state (none
    /// when there is none).
    TagEditor(std::vector<FileEntry> files, const std::optional<core::TagEditorState>& saved);

    // Files and loading.
    const std::vector<FileEntry>& files() const { return files_; }
    bool loaded() const { return values_.has_value(); }
    /// Files of the selection whose format takes no tags: counted, named
    /// (file names in selection order) and left out of `files()`.
    std::size_t unsupported() const { return unsupported_; }
    const std::vector<std::string>& unsupported_names() const { return unsupported_names_; }
    /// The error of the last save or read, in the language of the moment.
    std::optional<std::string> status() const {
        return status_ ? std::optional<std::string>(status_()) : std::nullopt;
    }
    /// The footer's line, the first that applies: the save's progress; the
    /// error of the last save or read, which names the file (a file that was
    /// not written must not hide behind the standing notice); the notice of
    /// files left out for their format; "Loading tags..." until the tags are
    /// in; else empty (the key hint shows).
    std::string footer_status() const;
    /// The standing notice of files left out for their format; empty when
    /// none was.
    std::string format_notice() const;
    /// One result per file, in the order of `files()`. With every file
    /// unsupported nothing loads.
    void apply_loaded_tags(std::vector<FileLoad> loads);
    /// The value of field i in file k: the first pair of its kind.
    std::optional<std::string> file_value(std::size_t file, std::size_t field) const;
    std::optional<std::string> file_other(std::size_t file, std::string_view key) const;

    // Form.
    const std::string& form_text(std::size_t field) const { return form_[field]; }
    void set_form_text(std::size_t field, std::string text) { form_[field] = std::move(text); }
    /// The input's placeholder: "Multiple values", "Clear on save", "0-10" or
    /// none, in the language of the moment.
    std::string placeholder(std::size_t field) const;
    bool mixed(std::size_t field) const { return mixed_[field]; }
    bool clear_on_save(std::size_t field) const { return clear_[field]; }
    const std::string& baseline(std::size_t field) const { return baseline_[field]; }
    void toggle_clear_on_save(std::size_t field);
    /// The fields the form shows, in editor order.
    std::vector<std::size_t> form_fields() const;

    // Views.
    bool table_view() const { return table_view_; }
    bool table_built() const { return cells_.has_value(); }
    void toggle_table_view();
    void build_table();
    void sync_form_inputs();

    // Table cells, by file index.
    const std::string& cell(std::size_t file, std::size_t field) const;
    void set_cell(std::size_t file, std::size_t field, std::string text);
    /// Additional-tag cell of a file; none when the row has no input (a fixed text).
    std::optional<std::string> tag_cell(std::size_t file, std::size_t row) const;
    std::string tag_cell_text(std::size_t file, std::size_t row) const;
    void set_tag_cell(std::size_t file, std::size_t row, std::string text);

    // Columns.
    const std::vector<TableColumn>& columns() const { return columns_; }
    /// The additional tag keys a "tag:" column can show, sorted.
    std::vector<std::string> tag_column_keys() const;
    bool column_shown(std::string_view key) const;
    void toggle_column(const std::string& key);
    bool show_column(const std::string& key, std::string label, float width);
    bool hide_column(const std::string& key);
    void set_column_width(std::size_t column, float width);
    /// Row order: display position → file index.
    const std::vector<std::size_t>& row_order() const { return order_; }
    /// 0 unsorted, 1 ascending, 2 descending.
    void sort_rows(const std::string& column, int direction);
    const std::string& sort_column() const { return sort_column_; }
    int sort_direction() const { return sort_direction_; }
    const std::set<std::string>& hidden() const { return hidden_; }
    const std::set<std::string>& shown() const { return shown_; }

    // Additional tags.
    const std::vector<AdditionalTagRow>& rows() const { return rows_; }
    std::size_t unread() const { return unread_; }
    void set_row_input(std::size_t row, std::string text);
    void toggle_row_remove(std::size_t row);
    const std::vector<AddedTagRow>& added() const { return added_; }
    void add_tag_row();
    void set_added(std::size_t row, std::string key, std::string value);
    void toggle_added_remove(std::size_t row);
    bool additional_expanded() const { return additional_expanded_; }
    void toggle_additional() { additional_expanded_ = !additional_expanded_; }

    // Toggles.
    bool sort_fields() const { return sort_fields_; }
    void toggle_sort_fields() { sort_fields_ = !sort_fields_; }
    bool guess_open() const { return guess_open_; }
    void toggle_guess_bar() { guess_open_ = !guess_open_; }

    // Guess.
    const std::string& pattern() const { return pattern_; }
    void set_pattern(std::string text) { pattern_ = std::move(text); }
    GuessPreview guess_preview() const;
    void apply_guess();

    // Find and replace.
    const std::optional<ReplaceTarget>& replace_target() const { return target_; }
    void toggle_replace_panel(ReplaceTarget target);
    void close_replace_panel() { target_.reset(); }
    std::string find_text, replace_text;
    bool replace_regex = false;
    bool replace_ignore_case = false;
    /// The target's value in every file (the table's cells once built).
    std::vector<std::string> replace_target_values() const;
    /// The changes, or the expression's error.
    std::vector<ReplaceChange> replace_changes(std::optional<std::string>* error = nullptr) const;
    void apply_replace();

    // An online match for one file: (library field, text) pairs.
    void apply_match_fields(std::size_t file,
                            const std::vector<std::pair<library::TagField, std::string>>& pairs);

    // Saving.
    bool saving() const { return saving_; }
    bool closing() const { return closing_; }
    std::size_t done() const { return done_; }
    std::size_t total() const { return total_; }
    /// Nothing while saving, closing or not loaded; else the jobs, or close.
    std::optional<CollectResult> collect_tag_edits();
    void save_step() { ++done_; }
    /// Brings the written edits into the stored values; true when the window
    /// should close (no failure).
    bool apply_save_outcome(const SaveOutcome& outcome);

    /// The window state to store (size given by the window).
    core::TagEditorState editor_state(const std::optional<core::TagEditorState>& stored,
                                      float width, float height) const;

private:
    /// A column's width from the saved record when it is at least 24, else
    /// its default: at build and when the column menu shows it again.
    float saved_column_width(const std::string& key) const;
    /// Keeps a hidden column's width for its next showing in this window.
    void remember_column_width(const std::string& key, float width);
    void merge_field_values();
    void collect_additional_tags(const std::vector<FileLoad>& loads);
    bool fill_column(const std::string& text, const std::string& baseline,
                     const std::vector<std::string>& own, std::vector<std::string*> cells,
                     std::vector<std::string>& last, bool first);
    void set_field_placeholder(std::size_t field);

    std::vector<FileEntry> files_;
    std::optional<std::vector<library::FieldListing>> values_;
    std::vector<std::optional<library::NamedFields>> other_;
    std::size_t unsupported_ = 0;
    std::vector<std::string> unsupported_names_;
    std::function<std::string()> status_;  // worded when read

    std::array<std::string, kFieldCount> form_{};
    // Message ids, or a literal that is no id; looked up when read, so that a
    // language switch reaches an open window.
    std::array<std::string, kFieldCount> placeholder_{};
    std::array<std::string, kFieldCount> baseline_{};
    std::array<bool, kFieldCount> mixed_{};
    std::array<bool, kFieldCount> clear_{};

    bool table_view_ = false;
    std::optional<std::vector<std::array<std::string, kFieldCount>>> cells_;
    std::vector<std::vector<std::string>> tag_cells_;  // [file][row]
    std::array<std::vector<std::string>, kFieldCount> last_filled_{};
    std::vector<std::vector<std::string>> row_last_filled_;  // [row][file]
    std::vector<TableColumn> columns_;
    std::vector<std::size_t> order_;
    std::string sort_column_;
    int sort_direction_ = 0;
    std::set<std::string> hidden_, shown_;
    std::vector<float> saved_columns_;
    std::map<std::string, float> saved_tag_columns_;

    std::vector<AdditionalTagRow> rows_;
    std::vector<AddedTagRow> added_;
    std::size_t unread_ = 0;
    bool additional_expanded_ = false;

    bool sort_fields_ = false;
    bool guess_open_ = false;
    std::string pattern_;
    std::optional<ReplaceTarget> target_;

    bool saving_ = false;
    bool closing_ = false;
    std::size_t done_ = 0;
    std::size_t total_ = 0;
};

/// The file name of a path, or the whole path as text when it has none.
std::string file_name_text(const std::filesystem::path& path);

}  // namespace zyv::tags::editor
