/*
 * Holds a tag editor's pending edits in layers and turns them into write jobs. The stored values
 * are what the files hold, the form and row inputs hold one text for all files, and the table
 * cells hold one text per file. Loaded tags must be applied before the table, the tools or a save
 * can work. Building the table pushes typed form text into the cells, and syncing merges the cells
 * back into the form. Collecting edits compares these layers with the stored values, and a save's
 * outcome is folded into those values, so a retry writes just what is left.
 */
#include "app/tags/editor/tag_editor.h"

#include <algorithm>
#include <cstdlib>

#include "app/tags/editor/replace.h"
#include "app/tags/editor/save_pool.h"
#include "i18n/messages.h"
#include "i18n/pattern.h"
#include "i18n/reason_text.h"
#include "i18n/text_util.h"
#include "library/tags/writable.h"

namespace zyv::tags::editor {

namespace {

// Used when no state was saved or the saved pattern is empty.
constexpr std::string_view kDefaultPattern = "%artist% - %title%";

// Kind alone identifies most fields. ReplayGain pairs also need the same gain, and Custom and
// Unknown pairs the same key, or an edit to one such tag would hit another of the same kind.
bool same_key(const library::TagField& a, const library::TagField& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == library::TagFieldKind::ReplayGain) return a.gain == b.gain;
    if (a.kind == library::TagFieldKind::Custom || a.kind == library::TagFieldKind::Unknown)
        return a.key == b.key;
    return true;
}

// The numbers are indexes into kFieldTable and the form arrays, so they must follow any reordering
// of that table. Year and Date share index 9: if a guess yields both, the later pair overwrites
// the earlier one when applied.
std::optional<std::size_t> guess_field(i18n::PatternField f) {
    using F = i18n::PatternField;
    switch (f) {
        case F::Title: return 0;
        case F::Artist: return 2;
        case F::AlbumArtist: return 4;
        case F::Album: return 6;
        case F::Genre: return 8;
        case F::Year:
        case F::Date: return 9;
        case F::TrackNumber: return 10;
        case F::DiscNumber: return 11;
        case F::Comment: return 12;
        default: return std::nullopt;
    }
}

}  // namespace

// A path such as "music/" ends in a separator and has an empty filename, so the whole text is
// returned instead of a blank name.
std::string file_name_text(const std::filesystem::path& path) {
    const auto name = path.filename();
    return name.empty() ? path.string() : name.string();
}

// The two reads fail independently: an error in the standard fields still lets the named tags
// load, and the reverse. An unsupported format skips both, so its other members keep their
// defaults.
FileLoad read_file_tags(const std::filesystem::path& path) {
    FileLoad out;
    if (!library::can_write_tags(path)) {
        out.unsupported = true;
        return out;
    }
    if (auto fields = library::read_tag_fields(path)) {
        out.fields = std::move(*fields);
    } else {
        out.error = fields.error().message;
    }
    if (auto other = library::read_named_fields(path)) {
        out.other = std::move(*other);
    } else {
        out.other_failed = true;
    }
    return out;
}

TagEditor::TagEditor(std::vector<FileEntry> files, const std::optional<core::TagEditorState>& saved)
    : files_(std::move(files)) {
    // Two or more files start in the table; a single file starts in the form.
    table_view_ = files_.size() >= 2;
    // A literal, not a message id: placeholder() returns it untranslated because it lacks the
    // "tags-editor-" prefix.
    placeholder_[kRatingField] = "0-10";
    pattern_ = std::string(kDefaultPattern);
    if (saved) {
        if (!saved->pattern.empty()) pattern_ = saved->pattern;
        hidden_ = {saved->hidden.begin(), saved->hidden.end()};
        shown_ = {saved->shown.begin(), saved->shown.end()};
        sort_fields_ = saved->sort_fields;
        replace_regex = saved->replace_regex;
        replace_ignore_case = saved->replace_ignore_case;
        saved_columns_ = saved->columns;
        saved_tag_columns_ = saved->tag_columns;
    }
}

// None covers three cases: nothing loaded yet, an index out of range, and a field the file lacks.
// Callers that just need text fold them together with value_or("").
std::optional<std::string> TagEditor::file_value(std::size_t file, std::size_t field) const {
    if (!values_ || file >= values_->size() || field >= kFieldCount) return std::nullopt;
    for (const auto& [key, text] : (*values_)[file])
        if (key.kind == kFieldTable[field].field) return text;
    return std::nullopt;
}

// None means that the file lacks the key or that its named tags could not be read. A key that is
// present without a text value gives an empty string instead.
std::optional<std::string> TagEditor::file_other(std::size_t file, std::string_view key) const {
    if (file >= other_.size() || !other_[file]) return std::nullopt;
    for (const auto& [k, v] : *other_[file])
        if (k == key) return v.value_or("");
    return std::nullopt;
}

void TagEditor::apply_loaded_tags(std::vector<FileLoad> loads) {
    // A file whose format takes no tags is named and left out; the others
    // load and edit as if it had not been chosen.
    unsupported_names_.clear();
    // Compacts loads and files_ in step, so index k names the same file in both afterwards. With
    // three files and the second unsupported, i = 2 moves into slot 1 and both lists shrink to 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const bool known = i < files_.size();
        if (loads[i].unsupported) {
            // The file's own name shows its format, which a title would not.
            if (known) unsupported_names_.push_back(file_name_text(files_[i].path));
            continue;
        }
        // Until the first file is left out, both indexes are equal and a move would be from an
        // element onto itself.
        if (kept != i) {
            loads[kept] = std::move(loads[i]);
            if (known) files_[kept] = std::move(files_[i]);
        }
        ++kept;
    }
    unsupported_ = loads.size() - kept;
    if (unsupported_ > 0) {
        loads.resize(kept);
        files_.resize(std::min(files_.size(), kept));
        // The start view follows the files that can be edited.
        table_view_ = files_.size() >= 2;
        // values_ stays unset here, so loaded() remains false and the editing calls that check it
        // do nothing.
        if (files_.empty()) return;
    }
    // An unread file keeps an empty slot, so positions in other_ still match files_.
    other_.clear();
    for (const auto& l : loads)
        other_.push_back(l.other_failed ? std::nullopt : std::optional(l.other));
    collect_additional_tags(loads);
    std::vector<library::FieldListing> lists;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // One file whose standard fields cannot be read keeps the whole set unloaded, as values_
        // is set after this loop. The closure copies the name and error and words them when read,
        // so the message follows the current language.
        if (loads[i].error) {
            const std::string name = i < files_.size() ? files_[i].display_name : std::string();
            status_ = [name, error = *loads[i].error] {
                return name + ": " + read_error_text(error);
            };
            return;
        }
        lists.push_back(loads[i].fields);
    }
    // Must come before the merge, which reads through file_value() and may build the table, and
    // both need values_.
    values_ = std::move(lists);
    merge_field_values();
}

// Sets form and baseline to the same merged text, so nothing counts as typed right after loading.
void TagEditor::merge_field_values() {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < values_->size(); ++k)
            texts.push_back(file_value(k, i).value_or(""));
        const MergedCell merged = merge_column_cells(texts);
        form_[i] = merged.text;
        // Written for mixed fields alone, which lets the rating keep its "0-10" hint when the
        // files agree.
        if (merged.mixed) placeholder_[i] = "tags-editor-multiple-values";
        baseline_[i] = merged.text;
        mixed_[i] = merged.mixed;
    }
    // Comes last because the first table build compares form_ with baseline_ to decide between
    // typed text and each file's own value.
    if (table_view_) build_table();
}

// Takes the union of the files' other keys, then works out for each key whether the files agree
// and whether one input can edit it. Row positions are fixed by the sort here, and tag_cells_ is
// indexed by them later.
void TagEditor::collect_additional_tags(const std::vector<FileLoad>& loads) {
    rows_.clear();
    unread_ = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const auto& l = loads[i];
        if (l.unsupported) continue;
        if (l.other_failed) {
            ++unread_;
            continue;
        }
        for (const auto& tag : l.other) {
            auto it = std::find_if(rows_.begin(), rows_.end(), [&tag](const AdditionalTagRow& r) {
                return r.key == tag.first;
            });
            if (it == rows_.end()) {
                AdditionalTagRow row;
                row.key = tag.first;
                row.values = {tag.second};
                row.files = {i};
                rows_.push_back(std::move(row));
            } else {
                // A key repeated within one file adds a value each time but its file index once.
                // Files are walked in ascending order, so checking the last index is enough.
                it->values.push_back(tag.second);
                if (it->files.back() != i) it->files.push_back(i);
            }
        }
    }
    std::sort(rows_.begin(), rows_.end(),
              [](const AdditionalTagRow& a, const AdditionalTagRow& b) { return a.key < b.key; });
    for (auto& row : rows_) {
        // A file without the key differs from every file that has it.
        std::vector<std::optional<std::string>> slots(loads.size());
        for (std::size_t k = 0; k < loads.size(); ++k) {
            if (loads[k].other_failed || loads[k].unsupported) continue;
            // The first occurrence stands for the file, the same one file_other() returns.
            for (const auto& [key, value] : loads[k].other)
                if (key == row.key) {
                    slots[k] = value.value_or("");
                    break;
                }
        }
        row.differs = false;
        // Comparing neighbours is enough, since any difference in the list shows up between some
        // adjacent pair. Slots "A", "A", none differ at the last step, and none also differs from
        // an empty text.
        for (std::size_t k = 1; k < slots.size(); ++k) row.differs |= slots[k] != slots[k - 1];
        // A file whose named tags could not be read leaves its slot empty, so a single one takes
        // the input away from every row.
        row.has_input =
            std::all_of(slots.begin(), slots.end(), [](const auto& s) { return s.has_value(); });
        const std::string first = !slots.empty() && slots.front() ? *slots.front() : "";
        if (row.has_input) {
            // Differing files leave the input blank with filled equal to it, so an untouched input
            // is not taken for an edit.
            row.input = row.differs ? "" : first;
            row.filled = row.input;
        } else {
            // Without an input this is display text, and collect_tag_edits does not write it.
            row.filled = row.differs ? "Multiple values" : single_line_label(first);
        }
    }
}

std::string TagEditor::placeholder(std::size_t field) const {
    const std::string& p = placeholder_[field];
    return p.starts_with("tags-editor-") ? i18n::tr(p) : p;
}

// Turning the mark on empties the form text. Where the baseline is empty too, the two match, and
// the clear_ flag is the one thing that tells collect_tag_edits to delete the field.
void TagEditor::toggle_clear_on_save(std::size_t field) {
    if (field >= kFieldCount) return;
    clear_[field] = !clear_[field];
    if (clear_[field]) {
        form_[field].clear();
        placeholder_[field] = "tags-editor-clear-on-save";
    } else {
        placeholder_[field] = "tags-editor-multiple-values";
    }
}

// Returns field indexes, not display positions. Hiding the sort fields affects the form alone:
// collect_tag_edits still goes through them.
std::vector<std::size_t> TagEditor::form_fields() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (sort_fields_ || !is_sort_field(i)) out.push_back(i);
    return out;
}

// Each direction hands the pending edits over: typed form text goes into the cells on the way to
// the table, and the cells are merged into the inputs on the way back.
void TagEditor::toggle_table_view() {
    if (!table_view_) {
        if (!loaded()) return;
        table_view_ = true;
        build_table();
    } else {
        table_view_ = false;
        sync_form_inputs();
    }
}

// Fills one column from a form text and returns whether that text should become the new baseline.
// A cell that no longer equals its last filled value was edited by hand and keeps its text. If the
// last fill was "Rock" in two cells, the second now reads "Jazz" and the form says "Blues", the
// cells end as "Blues" and "Jazz".
bool TagEditor::fill_column(const std::string& text, const std::string& baseline,
                            const std::vector<std::string>& own, std::vector<std::string*> cells,
                            std::vector<std::string>& last, bool first) {
    bool use_own = false;
    bool changed = true;
    // Untouched form text must not overwrite the cells. On the first build each cell takes its
    // file's own value instead; on later builds there is nothing to do.
    if (text == baseline) {
        if (!first) return false;
        use_own = true;
        changed = false;
    }
    const std::size_t n = std::min({own.size(), cells.size(), last.size()});
    for (std::size_t k = 0; k < n; ++k) {
        if (*cells[k] != last[k]) continue;  // changed by hand: left alone
        const std::string& chosen = use_own ? own[k] : text;
        if (*cells[k] != chosen) *cells[k] = chosen;
        // Recorded even when the cell already held this text, so the next fill can recognise the
        // cell as untouched.
        last[k] = chosen;
    }
    return changed;
}

std::vector<std::string> TagEditor::tag_column_keys() const {
    std::vector<std::string> out;
    for (const auto& r : rows_) out.push_back(r.key);
    return out;
}

// Can be called repeatedly: the first call creates cells, columns and row order, and later calls
// just push form and row inputs typed since the last one.
void TagEditor::build_table() {
    if (!loaded()) return;
    const std::size_t n = values_->size();
    const bool first = !cells_.has_value();
    if (first) {
        cells_.emplace(n);
        tag_cells_.assign(n, std::vector<std::string>(rows_.size()));
        // Rows without an input get their fixed text here, because the filling loop at the end
        // skips them.
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t r = 0; r < rows_.size(); ++r)
                if (!rows_[r].has_input)
                    tag_cells_[k][r] = single_line_label(file_other(k, rows_[r].key).value_or(""));
        // New cells and their last filled values both start empty, so the first fill finds no cell
        // changed by hand.
        for (auto& l : last_filled_) l.assign(n, "");
        row_last_filled_.assign(rows_.size(), std::vector<std::string>(n));
        std::vector<TableColumn> all;
        for (std::size_t c = 0; c < kStandardColumns; ++c) {
            // Column 0 is the file itself, so standard column c shows field c - 1: column 1 is
            // field 0.
            const std::string key = c == 0 ? "file" : std::string(kFieldTable[c - 1].key);
            all.push_back({key, title_case_label(key), saved_column_width(key)});
        }
        for (const auto& key : tag_column_keys())
            all.push_back({"tag:" + key, tag_column_label(key), saved_column_width("tag:" + key)});
        columns_.clear();
        for (const auto& c : all) {
            // Optional columns stay out unless listed in shown_; the others appear unless listed
            // in hidden_. The two sets therefore record departures from the default.
            const bool visible =
                is_optional_column(c.key) ? shown_.contains(c.key) : !hidden_.contains(c.key);
            if (visible) columns_.push_back(c);
        }
        // Saved sets that hide everything would leave an empty table, so the standard columns come
        // back.
        if (columns_.empty()) columns_.assign(all.begin(), all.begin() + kStandardColumns);
        order_.resize(n);
        for (std::size_t k = 0; k < n; ++k) order_[k] = k;
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        std::vector<std::string> own;
        std::vector<std::string*> cells;
        for (std::size_t k = 0; k < n; ++k) {
            own.push_back(file_value(k, i).value_or(""));
            cells.push_back(&(*cells_)[k][i]);
        }
        // Once the text is in the cells, the baseline catches up with the form. Otherwise a save
        // would still see it as typed and write it over cells edited afterwards.
        if (fill_column(form_[i], baseline_[i], own, cells, last_filled_[i], first))
            baseline_[i] = form_[i];
        clear_[i] = false;
    }
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        auto& row = rows_[r];
        if (!row.has_input) continue;
        std::vector<std::string> own;
        std::vector<std::string*> cells;
        for (std::size_t k = 0; k < n; ++k) {
            own.push_back(file_other(k, row.key).value_or(""));
            cells.push_back(&tag_cells_[k][r]);
        }
        if (fill_column(row.input, row.filled, own, cells, row_last_filled_[r], first))
            row.filled = row.input;
    }
}

// Merges each column of cells into one form text, with the baseline set to match, so that a save
// reads the cells and not the merged text.
void TagEditor::sync_form_inputs() {
    if (!cells_) return;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        std::vector<std::string> texts;
        for (const auto& row : *cells_) texts.push_back(row[i]);
        const MergedCell m = merge_column_cells(texts);
        form_[i] = m.text;
        // Rewritten in every case, unlike at loading, because cell edits may have ended a mix and
        // the old "multiple values" hint must go.
        placeholder_[i] = m.mixed             ? std::string("tags-editor-multiple-values")
                          : i == kRatingField ? std::string("0-10")
                                              : std::string();
        baseline_[i] = m.text;
        mixed_[i] = m.mixed;
        clear_[i] = false;
    }
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        auto& row = rows_[r];
        if (!row.has_input) continue;
        std::vector<std::string> texts;
        for (const auto& cells : tag_cells_) texts.push_back(cells[r]);
        const MergedCell m = merge_column_cells(texts);
        row.input = m.text;
        // The cells carry the values now; the input stands for nothing typed,
        // so a save writes the cells and never one merged text over them.
        row.filled = m.text;
        row.differs = m.mixed;
    }
}

// Returns a reference, so the out-of-range case needs a static empty string that outlives the
// call.
const std::string& TagEditor::cell(std::size_t file, std::size_t field) const {
    static const std::string empty;
    if (!cells_ || file >= cells_->size() || field >= kFieldCount) return empty;
    return (*cells_)[file][field];
}

void TagEditor::set_cell(std::size_t file, std::size_t field, std::string text) {
    if (!cells_ || file >= cells_->size() || field >= kFieldCount) return;
    (*cells_)[file][field] = std::move(text);
}

// None also marks a row without an input, which is how callers tell an editable cell from fixed
// text; tag_cell_text() returns the text of both.
std::optional<std::string> TagEditor::tag_cell(std::size_t file, std::size_t row) const {
    if (!cells_ || file >= tag_cells_.size() || row >= rows_.size() || !rows_[row].has_input)
        return std::nullopt;
    return tag_cells_[file][row];
}

std::string TagEditor::tag_cell_text(std::size_t file, std::size_t row) const {
    if (!cells_ || file >= tag_cells_.size() || row >= tag_cells_[file].size()) return {};
    return tag_cells_[file][row];
}

void TagEditor::set_tag_cell(std::size_t file, std::size_t row, std::string text) {
    // tag_cell() does the bounds check and also turns away rows without an input, so fixed text
    // cannot be overwritten.
    if (!tag_cell(file, row)) return;
    tag_cells_[file][row] = std::move(text);
}

void TagEditor::set_row_input(std::size_t row, std::string text) {
    if (row < rows_.size() && rows_[row].has_input) rows_[row].input = std::move(text);
}

// Open to rows without an input as well; for those, removal is the one edit a save can make.
void TagEditor::toggle_row_remove(std::size_t row) {
    if (row < rows_.size()) rows_[row].remove = !rows_[row].remove;
}

void TagEditor::add_tag_row() {
    if (saving_ || !loaded()) return;
    added_.push_back({});
    // The new row's key input takes the focus: a folded section would hide it.
    additional_expanded_ = true;
}

void TagEditor::set_added(std::size_t row, std::string key, std::string value) {
    // A row marked for removal ignores typing until it is unmarked.
    if (row >= added_.size() || added_[row].remove) return;
    added_[row].key = std::move(key);
    added_[row].value = std::move(value);
}

// The row is marked and not erased, so the positions of the other added rows do not shift.
void TagEditor::toggle_added_remove(std::size_t row) {
    if (row < added_.size()) added_[row].remove = !added_[row].remove;
}

// Adds one entry per file in files_ order, with an empty one for no match, so position k can be
// used as a file index. Three files with the second unmatched give three entries and hits = 2. A
// pattern that fails to parse gives an error and no entries.
GuessPreview TagEditor::guess_preview() const {
    GuessPreview out;
    auto parsed = i18n::parse_pattern(i18n::text::trim(pattern_), i18n::PatternContext::TagEditor);
    if (!parsed) {
        out.error = parsed.error().message;
        return out;
    }
    for (const auto& f : files_) {
        auto guess = i18n::guess_tags_from_path(*parsed, f.path);
        if (!guess) {
            out.guesses.emplace_back();
            continue;
        }
        std::vector<std::pair<std::size_t, std::string>> pairs;
        // Pattern fields without a standard counterpart are dropped, but the file still counts as
        // a hit.
        for (auto& [field, text] : *guess)
            if (auto i = guess_field(field)) pairs.emplace_back(*i, std::move(text));
        out.guesses.emplace_back(std::move(pairs));
        ++out.hits;
    }
    return out;
}

void TagEditor::apply_guess() {
    if (saving_ || !loaded()) return;
    const GuessPreview preview = guess_preview();
    if (preview.error || preview.hits == 0) return;
    // One file in the form view can take the guess as form text. Several files each need their own
    // text, which the form cannot hold, so the code below switches to the table.
    if (files_.size() == 1 && !table_view_) {
        if (preview.guesses.front())
            for (const auto& [field, text] : *preview.guesses.front()) form_[field] = text;
        return;
    }
    table_view_ = true;
    // Runs before the guesses are written, so typed form text reaches the cells first and the
    // guess wins where both set a field.
    build_table();
    if (!cells_) return;
    for (std::size_t k = 0; k < preview.guesses.size() && k < cells_->size(); ++k)
        if (preview.guesses[k])
            for (const auto& [field, text] : *preview.guesses[k]) (*cells_)[k][field] = text;
}

// Choosing the open target again closes the panel; another target switches it over and keeps the
// search texts.
void TagEditor::toggle_replace_panel(ReplaceTarget target) {
    if (target_ == target) {
        target_.reset();
    } else {
        target_ = target;
    }
}

// Gives one value per file, by file index, or an empty list when there is no target or its row no
// longer exists.
std::vector<std::string> TagEditor::replace_target_values() const {
    std::vector<std::string> out;
    if (!target_) return out;
    for (std::size_t k = 0; k < files_.size(); ++k) {
        if (target_->kind == ReplaceTarget::Kind::Field) {
            out.push_back(cells_ ? cell(k, target_->index)
                                 : file_value(k, target_->index).value_or(""));
        } else if (target_->index < rows_.size()) {
            const auto in_cell = tag_cell(k, target_->index);
            out.push_back(in_cell ? *in_cell
                                  : file_other(k, rows_[target_->index].key).value_or(""));
        }
    }
    return out;
}

std::vector<ReplaceChange> TagEditor::replace_changes(std::optional<std::string>* error) const {
    std::vector<ReplaceChange> out;
    auto compiled = compile_replace(find_text, replace_text, replace_regex, replace_ignore_case);
    // The result has two levels: no outer value means there is nothing to run and no error to
    // show, while an outer value may still hold the expression's error.
    if (!compiled) return out;
    if (!*compiled) {
        if (error) *error = compiled->error().message;
        return out;
    }
    const auto values = replace_target_values();
    for (std::size_t k = 0; k < values.size(); ++k)
        if (auto v = replace_value(**compiled, values[k])) out.push_back({k, values[k], *v});
    return out;
}

void TagEditor::apply_replace() {
    if (saving_ || !loaded() || !target_) return;
    auto compiled = compile_replace(find_text, replace_text, replace_regex, replace_ignore_case);
    if (!compiled || !*compiled) return;
    // Creates the cells if needed, since set_cell() ignores writes without them, and carries typed
    // form text over so that the replacement works on it.
    build_table();
    // The list of changes is complete before the first cell is written, so one replacement cannot
    // feed into another.
    for (const auto& c : replace_changes()) {
        if (target_->kind == ReplaceTarget::Kind::Field) {
            set_cell(c.file, target_->index, c.new_value);
        } else {
            set_tag_cell(c.file, target_->index, c.new_value);
        }
    }
    // The results are in the cells; the form would go on showing the old text without this.
    if (!table_view_) sync_form_inputs();
}

void TagEditor::apply_match_fields(
    std::size_t file, const std::vector<std::pair<library::TagField, std::string>>& pairs) {
    bool sort_filled = false;
    std::vector<std::size_t> applied;
    for (const auto& [key, text] : pairs) {
        const auto i = field_of_kind(key.kind);
        if (!i) continue;
        // A single file in the form view takes the match as typed form text, even when a table was
        // built earlier.
        if (!cells_ || (!table_view_ && files_.size() == 1)) {
            form_[*i] = text;
        } else {
            set_cell(file, *i, text);
        }
        if (is_sort_field(*i) && !i18n::text::trim(text).empty()) {
            sort_filled = true;
            applied.push_back(*i);
        }
    }
    // Filled sort fields would otherwise stay out of sight in the form; the loop below does the
    // same for their table columns. Blank sort texts do not trigger either.
    if (sort_filled) sort_fields_ = true;
    if (cells_ && (table_view_ || files_.size() > 1))
        for (std::size_t i : applied) {
            const std::string key(kFieldTable[i].key);
            if (!column_shown(key)) toggle_column(key);
        }
}

// Picks the wanted text per file and field: a changed form text first, then the cell, else
// nothing. Only a difference from the stored value becomes an edit, so jobs hold just what has to
// be written.
std::optional<CollectResult> TagEditor::collect_tag_edits() {
    if (saving_ || closing_ || !loaded()) return std::nullopt;
    const bool single = files_.size() == 1;
    std::array<std::optional<std::string>, kFieldCount> form_change;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // With several files, one form text must not be written to all of them for a per-track
        // field; the cells still supply those values.
        if (!single && kFieldTable[i].per_track) continue;
        if (form_[i] == baseline_[i] && !clear_[i]) continue;
        form_change[i] = form_[i];
    }
    CollectResult result;
    for (std::size_t k = 0; k < files_.size() && k < values_->size(); ++k) {
        std::vector<library::TagEdit> edits;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            std::string wanted;
            if (form_change[i]) {
                wanted = *form_change[i];
            } else if (cells_) {
                wanted = cell(k, i);
            } else {
                continue;
            }
            const auto have = file_value(k, i);
            // A missing field and an empty wanted text count as equal. Stored "Rock" with wanted
            // "" becomes a deletion, stored "Rock" with wanted "Rock" gives no edit, and a missing
            // field with wanted "Rock" is written.
            if (have ? *have == wanted : wanted.empty()) continue;
            edits.push_back({library::TagField{kFieldTable[i].field, {}, {}},
                             wanted.empty() ? std::nullopt : std::optional(wanted)});
        }
        auto named = [&](const std::string& key, std::optional<std::string> wanted, bool clear) {
            const auto have = file_other(k, key);
            library::TagField field{library::TagFieldKind::Unknown, {}, key};
            if (clear || (wanted && wanted->empty())) {
                if (have) edits.push_back({field, std::nullopt});
            } else if (wanted && have != wanted) {
                edits.push_back({field, *wanted});
            }
        };
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const auto& row = rows_[r];
            if (row.key.empty()) continue;
            // The order sets priority: a removal mark beats a typed input, and a typed input beats
            // the file's cell.
            if (row.remove) {
                named(row.key, std::nullopt, true);
            } else if (row.has_input && row.input != row.filled) {
                named(row.key, row.input, false);
            } else if (const auto in_cell = tag_cell(k, r)) {
                named(row.key, *in_cell, false);
            }
        }
        for (const auto& add : added_) {
            const std::string key(i18n::text::trim(add.key));
            // A key that belongs to a standard field is skipped, as that field has its own input
            // and would otherwise get a second, competing edit.
            if (add.remove || key.empty() || field_for_tag_key(key)) continue;
            named(key, add.value, false);
        }
        if (!edits.empty())
            result.jobs.push_back({files_[k].path, std::move(edits), files_[k].sub});
    }
    // With no job there will be no outcome to wait for, so the editor goes straight to closing,
    // which also makes further calls return nothing.
    if (result.jobs.empty()) {
        closing_ = true;
        result.close = true;
        return result;
    }
    saving_ = true;
    done_ = 0;
    total_ = result.jobs.size();
    status_ = nullptr;
    return result;
}

std::string TagEditor::format_notice() const {
    if (unsupported_ == 0) return {};
    return i18n::tr(files_.empty() ? "tags-editor-format-unsupported-all"
                                   : "tags-editor-format-unsupported-some");
}

std::string TagEditor::footer_status() const {
    if (saving_) {
        // Shows the job in progress, not the number finished. With three jobs it starts at 1, and
        // the cap keeps it at 3 once done_ reaches 3.
        const auto shown = std::min(done_ + 1, total_);
        return i18n::tr("tags-editor-saving-progress",
                        {{"done", static_cast<std::int64_t>(shown)},
                         {"total", static_cast<std::int64_t>(total_)}});
    }
    // A failure is named first; the standing notice of the files left out
    // for their format follows it rather than going.
    if (status_ && unsupported_ > 0)
        return i18n::tr("tags-editor-failure-then-notice",
                        {{"failure", status_()}, {"notice", format_notice()}});
    if (status_) return status_();
    if (unsupported_ > 0) return format_notice();
    if (loaded()) return {};
    return i18n::tr("tags-editor-loading");
}

// Folds the written edits into the stored values even when other files failed. After a failure the
// form still differs from its baseline, but the next collect finds the written files up to date
// and makes jobs for the rest.
bool TagEditor::apply_save_outcome(const SaveOutcome& outcome) {
    for (const auto& w : outcome.written) {
        auto it = std::find_if(files_.begin(), files_.end(),
                               [&](const FileEntry& f) { return f.path == w.path; });
        if (it == files_.end()) continue;
        const std::size_t k = static_cast<std::size_t>(it - files_.begin());
        if (!values_ || k >= values_->size()) continue;
        auto& values = (*values_)[k];
        for (const auto& e : w.edits) {
            if (e.field.kind == library::TagFieldKind::Unknown) {
                if (k >= other_.size() || !other_[k]) continue;
                // Removes every occurrence of the key before adding the new value, so a repeated
                // key ends up with one entry.
                std::erase_if(*other_[k], [&](const auto& p) { return p.first == e.field.key; });
                if (e.value) other_[k]->emplace_back(e.field.key, *e.value);
            } else if (!e.value) {
                std::erase_if(values, [&](const auto& p) { return same_key(p.first, e.field); });
            } else {
                auto v = std::find_if(values.begin(), values.end(),
                                      [&](const auto& p) { return same_key(p.first, e.field); });
                // Changes the first matching pair, the one file_value() reads; a deletion above
                // removes all matching pairs.
                if (v != values.end()) {
                    v->second = *e.value;
                } else {
                    values.emplace_back(e.field, *e.value);
                }
            }
        }
    }
    // On full success saving_ stays set, which keeps new edits and saves out while the window
    // closes. A failure resets it so the user can try again.
    if (!outcome.first_error) return true;
    saving_ = false;
    status_ = [failed = outcome.failed, first = *outcome.first_error] {
        // A single failure shows its own text; with three, the message gives the count and the
        // first error's reason.
        if (failed <= 1) return first.text();
        return i18n::tr("tags-editor-save-errors", {{"count", static_cast<std::int64_t>(failed)},
                                                    {"error", i18n::reason_text(first.text())}});
    };
    return false;
}

// Starts from the stored state, so columns that are not in the table now keep their stored widths.
core::TagEditorState TagEditor::editor_state(const std::optional<core::TagEditorState>& stored,
                                             float width, float height) const {
    core::TagEditorState s = stored.value_or(core::TagEditorState{});
    s.width = width;
    s.height = height;
    // Fifteen widths whether or not a table was shown: a form-only editor
    // stores the defaults, or what an older layout saved, migrated.
    s.columns = restore_column_widths(s.columns).value_or(default_column_widths());
    if (cells_ && !columns_.empty()) {
        const auto keys = tag_column_keys();
        for (const auto& c : columns_) {
            // The four characters of "tag:" are cut off, so the width is stored under the bare key
            // that column "tag:MOOD" stands for, "MOOD".
            if (c.key.starts_with("tag:")) {
                s.tag_columns[c.key.substr(4)] = c.width;
            } else if (auto i = column_index(c.key, keys); i && *i < kStandardColumns) {
                s.columns[*i] = c.width;
            }
        }
    }
    s.hidden = {hidden_.begin(), hidden_.end()};
    s.shown = {shown_.begin(), shown_.end()};
    s.pattern = pattern_;
    s.sort_fields = sort_fields_;
    s.replace_regex = replace_regex;
    s.replace_ignore_case = replace_ignore_case;
    return s;
}

}  // namespace zyv::tags::editor
