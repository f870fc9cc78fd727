// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/tags/editor/tag_editor_controller.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

#include "app/tags/editor/save_pool.h"
#include "app/tags/matcher/tag_match.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "library/sources/source_labels.h"
#include "net/providers/switches.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/jobs/job_threads.h"
#include "services/passes/ui_post.h"
#include "services/ui_job.h"

namespace zyv::tags::editor {

namespace {

using panel_kit::qt_text;

// Every translated text in this file goes through here, so args hold the values the message id
// names, such as count or total, and the result is already a QString for the view.
QString qtr(const char* id, i18n::MessageArgs args = {}) {
    return qt_text(i18n::tr(id, args));
}

// Field numbers arrive from the view as plain int. Both ends are tested before the cast to
// std::size_t, since a negative number cast first would turn into a huge index into kFieldTable.
bool valid_field(int field) {
    return field >= 0 && static_cast<std::size_t>(field) < kFieldCount;
}

// A form field's place among the suggestions: 1 artist, 2 album, 3 album
// artist, 4 genre; 0 for a field the library offers no values for.
std::uint8_t suggestion_field(int field) {
    // An invalid field gives 0, the same answer as a field without suggestions, so
    // fieldCompletions needs a single test for both.
    if (!valid_field(field)) return 0;
    switch (kFieldTable[std::size_t(field)].field) {
        case K::Artist: return 1;
        case K::Album: return 2;
        case K::AlbumArtist: return 3;
        case K::Genre: return 4;
        default: return 0;
    }
}

// guessRows stops at this many files and guessStatus counts the rest as folded. Both must use the
// same number, or the folded count would not match the rows shown.
constexpr std::size_t kGuessRows = 8;

}  // namespace

// table_ keeps a pointer to editor_, so editor_ has to be constructed first and outlive it. The
// callback given to table_ raises revision_ before changed() goes out, so whoever reads on the
// signal sees the new number.
TagEditorController::TagEditorController(std::vector<FileEntry> files,
                                         QPointer<services::Library> library, QObject* parent)
    : QObject(parent),
      library_(std::move(library)),
      editor_(std::move(files), core::load_settings().windows.tag_editor),
      table_(&editor_, [this] {
          ++revision_;
          Q_EMIT changed();
      }) {
    // Turns a cell of the table as shown into a cell of the editor. Neither number can be used as
    // it is: rows may be sorted and columns may be hidden, so both are translated first.
    table_.set_writer([this](int row, int column, const std::string& text) {
        const auto& order = editor_.row_order();
        const auto& cols = editor_.columns();
        if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= order.size() ||
            static_cast<std::size_t>(column) >= cols.size())
            return;
        // With row_order() {2, 0, 1}, an edit in shown row 0 goes to file 2.
        const std::size_t file = order[static_cast<std::size_t>(row)];
        // The shown column's key is looked up in the full column order, where 0 is the file name,
        // 1 to kFieldCount are the standard fields, and the tag keys follow.
        const auto at =
            column_index(cols[static_cast<std::size_t>(column)].key, editor_.tag_column_keys());
        // The file name column is not writable, and a key that is no longer found drops the edit.
        if (!at || *at == 0) return;
        // Position 1 is field 0, hence the minus one. Tag columns are counted from
        // kStandardColumns instead, so the first of them is tag cell 0.
        if (*at <= kFieldCount) {
            editor_.set_cell(file, *at - 1, text);
        } else {
            editor_.set_tag_cell(file, *at - kStandardColumns, text);
        }
    });
    // The menus are children of the controller and go away with it. Their open_changed signals all
    // feed completions_changed, which matches completions_open() asking about the menus together.
    for (auto& menu : completions_) {
        menu = new panel_api::query::CompletionMenu(this);
        connect(menu, &panel_api::query::CompletionMenu::open_changed, this,
                &TagEditorController::completions_changed);
    }
    attach_completions();
    // The texts the window reads from here (headers, notes, the footer)
    // follow a language switch while it is open.
    panel_kit::on_language_change(this, [this] { refresh(); });
    // Opened before the library was read, the fields get their values once
    // it is; the providers read the library as it is at each keystroke.
    if (library_)
        connect(library_.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent event) {
                    // Other library events are ignored here. A repeat of Changed does no harm,
                    // because attach_completions skips menus that already have a provider.
                    if (event == services::LibraryEvent::Changed) attach_completions();
                });
}

// Slot i serves suggestion number i + 1, the same numbering suggestion_field returns, so slot 0 is
// the artist menu. A change to one side has to be made to the other.
void TagEditorController::attach_completions() {
    for (std::size_t i = 0; i < completions_.size(); ++i)
        if (!completions_[i]->provider())
            completions_[i]->set_provider(
                panel_api::suggest::field_completions_for(std::uint8_t(i + 1), library_.data()));
}

// A running save job holds its own copy of gone_ and reads it from its stop callback, so the job
// can learn that the controller is gone without touching it.
TagEditorController::~TagEditorController() {
    gone_->store(true);
}

// The work is split in two: the first lambda owns a copy of the paths and knows nothing of the
// controller, and the second receives the controller and changes it. Keep editor_ out of the first
// one.
void TagEditorController::start_load() {
    std::vector<std::filesystem::path> paths;
    for (const auto& f : editor_.files()) paths.push_back(f.path);
    services::run_then_apply(
        this, "tag-editor-load",
        [paths = std::move(paths)] {
            // One FileLoad is pushed per path, in files() order, so position i in loads stands for
            // file i.
            std::vector<FileLoad> loads;
            for (const auto& p : paths) loads.push_back(read_file_tags(p));
            return loads;
        },
        [](TagEditorController& self, std::vector<FileLoad> loads) {
            self.apply_loaded(std::move(loads));
        });
}

// Loading can change any cell, so the table is reset as a whole instead of refreshed.
void TagEditorController::apply_loaded(std::vector<FileLoad> loads) {
    editor_.apply_loaded_tags(std::move(loads));
    refresh(true);
}

// The common end of most actions. It brings the table model up to date, then raises revision_,
// then signals. The table is reset when the caller asks for it or when the editor has built its
// table since the last reset; otherwise a plain table refresh is enough.
void TagEditorController::refresh(bool table_reset) {
    if (table_reset || (editor_.table_built() && !had_table_)) {
        // Remembers whether the table existed at this reset. Without it each later refresh would
        // take the table for newly built and reset it again.
        had_table_ = editor_.table_built();
        table_.reset();
        Q_EMIT tableReset();
    } else {
        table_.refresh();
    }
    ++revision_;
    Q_EMIT changed();
}

QString TagEditorController::footer_status() const {
    return qt_text(editor_.footer_status());
}

// Empty while saving. With status E, notice N and names a and b, the tip reads E, a blank line, N,
// a, b, each on its own line. Without a status it starts at N, and without names only E is left.
QString TagEditorController::footer_tip() const {
    if (editor_.saving()) return {};
    const QString names = unsupported_names();
    // An error stands in the line: the tip gives it whole, then the notice it covers.
    if (editor_.status()) {
        QString tip = qt_text(*editor_.status());
        if (!names.isEmpty())
            tip += QStringLiteral("\n\n") + qt_text(editor_.format_notice()) + u'\n' + names;
        return tip;
    }
    // The notice may be cut in its line: the tip gives it whole first.
    if (names.isEmpty()) return {};
    return qt_text(editor_.format_notice()) + u'\n' + names;
}

// Lists at most kNamed names, one per line, then a line with the count of the others. 15 names
// give 12 lines and a thirteenth that counts 3; exactly 12 names give no extra line. No names give
// an empty string, which footer_tip tests for.
QString TagEditorController::unsupported_names() const {
    constexpr std::size_t kNamed = 12;
    const auto& names = editor_.unsupported_names();
    QStringList lines;
    for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) lines.push_back(qt_text(names[i]));
    if (names.size() > kNamed)
        lines.push_back(qtr("tags-editor-unsupported-more",
                            {{"count", static_cast<std::int64_t>(names.size() - kNamed)}}));
    return lines.join(u'\n');
}

// The numbers are indexes into kFieldTable, the same ones the field methods below take as their
// argument.
QVariantList TagEditorController::form_fields() const {
    QVariantList out;
    for (std::size_t i : editor_.form_fields()) out.push_back(static_cast<int>(i));
    return out;
}

// Walks the whole field table and leaves out the sort fields while they are switched off. A
// label's position in this list is therefore not always its field number; use fieldLabel for a
// given field.
QStringList TagEditorController::form_labels() const {
    QStringList out;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (!is_sort_field(i) || editor_.sort_fields())
            out.push_back(qt_text(title_case_label(kFieldTable[i].key)));
    return out;
}

QString TagEditorController::fieldLabel(int field) const {
    return valid_field(field) ? qt_text(title_case_label(kFieldTable[std::size_t(field)].key))
                              : QString();
}

QString TagEditorController::fieldText(int field) const {
    return valid_field(field) ? qt_text(editor_.form_text(std::size_t(field))) : QString();
}

// Runs for text input, so it raises revision_ and signals without going through refresh(), which
// would update the table model too. Text that arrives during a save is dropped, so the form cannot
// drift from what is being written.
void TagEditorController::setFieldText(int field, const QString& text) {
    if (!valid_field(field) || editor_.saving()) return;
    editor_.set_form_text(std::size_t(field), text.toStdString());
    ++revision_;
    Q_EMIT changed();
}

QString TagEditorController::fieldPlaceholder(int field) const {
    return valid_field(field) ? qt_text(editor_.placeholder(std::size_t(field))) : QString();
}

// A per_track field accepts input only when single() holds; the other valid fields accept it for
// several files at once.
bool TagEditorController::fieldEditable(int field) const {
    return valid_field(field) && (single() || !kFieldTable[std::size_t(field)].per_track);
}

QString TagEditorController::fieldSummary(int field) const {
    if (!valid_field(field)) return {};
    // Mixed is tested before the text, so differing values are reported as such and do not fall
    // through to the dash that stands for an empty field.
    if (editor_.mixed(std::size_t(field))) return qtr("tags-editor-multiple-values");
    const auto& t = editor_.form_text(std::size_t(field));
    return t.empty() ? QStringLiteral("-") : qt_text(t);
}

bool TagEditorController::fieldMixed(int field) const {
    return valid_field(field) && editor_.mixed(std::size_t(field));
}

panel_api::query::CompletionMenu* TagEditorController::fieldCompletions(int field) const {
    const std::uint8_t at = suggestion_field(field);
    // Suggestion numbers start at 1 and slots at 0: genre is 4 and uses completions_[3]. Fields
    // without suggestions get a null pointer, which the caller must expect. The menu stays owned
    // by the controller.
    return at ? completions_[at - 1] : nullptr;
}

bool TagEditorController::completions_open() const {
    return std::any_of(completions_.begin(), completions_.end(),
                       [](const auto* menu) { return menu->open(); });
}

// Clearing is offered for fields whose files disagree, except per_track ones. offerReplace has the
// same conditions without that exception, so a mixed per_track field can be replaced in but not
// cleared.
bool TagEditorController::offerClear(int field) const {
    return valid_field(field) && !single() && editor_.mixed(std::size_t(field)) &&
           !kFieldTable[std::size_t(field)].per_track;
}

bool TagEditorController::offerReplace(int field) const {
    return valid_field(field) && !single() && editor_.mixed(std::size_t(field));
}

bool TagEditorController::clearArmed(int field) const {
    return valid_field(field) && editor_.clear_on_save(std::size_t(field));
}

// Only arms or disarms the field; as clearArmed shows, the mark is kept in the editor for the next
// save.
void TagEditorController::toggleClear(int field) {
    if (!valid_field(field)) return;
    editor_.toggle_clear_on_save(std::size_t(field));
    refresh();
}

// At most one replace target exists at a time, and kind and index must both match it, because
// field 2 and row 2 are different targets.
bool TagEditorController::replaceOpen(int kind, int index) const {
    const auto& t = editor_.replace_target();
    return t && index >= 0 && static_cast<int>(t->kind) == kind &&
           t->index == static_cast<std::size_t>(index);
}

// Kind 0 means a form field and any other number an additional row. replaceOpen compares against
// the enum's own number, so the values of ReplaceTarget::Kind must stay in step with the numbers
// the view passes.
void TagEditorController::toggleReplace(int kind, int index) {
    if (index < 0) return;
    editor_.toggle_replace_panel(
        {kind == 0 ? ReplaceTarget::Kind::Field : ReplaceTarget::Kind::Row, std::size_t(index)});
    refresh();
}

void TagEditorController::closeReplace() {
    editor_.close_replace_panel();
    refresh();
}

void TagEditorController::toggleSortFields() {
    editor_.toggle_sort_fields();
    refresh();
}

// Ignored during a save, so the view cannot switch between form and table while the jobs run.
void TagEditorController::toggleTableView() {
    if (editor_.saving()) return;
    editor_.toggle_table_view();
    refresh();
}

// The guess bar also needs the tags to be loaded, the same condition canApplyGuess sets.
void TagEditorController::toggleGuess() {
    if (editor_.saving() || !editor_.loaded()) return;
    editor_.toggle_guess_bar();
    refresh();
}

void TagEditorController::reveal() {
    if (editor_.files().size() == 1) revealFile(0);
}

// The index counts files(), not table rows, so a sorted table has to translate its row first.
void TagEditorController::revealFile(int file) {
    if (file < 0 || std::size_t(file) >= editor_.files().size()) return;
    // The reveal operation may be unset on the desktop layer; the request then does nothing.
    if (const auto& reveal = panel_api::desktop_ops().reveal_path)
        reveal(editor_.files()[std::size_t(file)].path);
}

// The window-wide button is for a single file in form view. lookUpEnabled carries just the
// provider switch, so it can be asked without regard to the view or the number of files.
bool TagEditorController::lookUpShown() const {
    return editor_.files().size() == 1 && !editor_.table_view() && lookUpEnabled();
}

void TagEditorController::lookUp() {
    if (editor_.files().size() == 1) lookUpFile(0);
}

bool TagEditorController::lookUpEnabled() const {
    return net::musicbrainz_enabled();
}

// Refused before the tags are loaded and during a save. The link handed to the matcher holds this
// controller and the file's index, and apply_match takes its result by such an index, in files()
// order.
void TagEditorController::lookUpFile(int file) {
    if (file < 0 || std::size_t(file) >= editor_.files().size() || editor_.saving() ||
        !editor_.loaded())
        return;
    const FileEntry& entry = editor_.files()[std::size_t(file)];
    matcher::open_tag_matcher(
        library_, library::TrackLocation{library::local_source(), entry.path.string(), entry.sub},
        matcher::EditorLink{this, std::size_t(file)});
}

// The matched fields go into the editor only; nothing is written to disk until save().
void TagEditorController::apply_match(
    std::size_t file, const std::vector<std::pair<library::TagField, std::string>>& pairs) {
    editor_.apply_match_fields(file, pairs);
    refresh();
}

bool TagEditorController::ratingStars() const {
    return core::rating_style() != core::RatingStyle::numeric;
}

void TagEditorController::setPattern(const QString& text) {
    editor_.set_pattern(text.toStdString());
    ++revision_;
    Q_EMIT changed();
}

// A pattern error replaces the count. Otherwise the text gives the hits among all files, and
// beyond kGuessRows files it is wrapped in a second message: with 11 files, 3 are reported as
// folded.
QString TagEditorController::guessStatus() const {
    const GuessPreview p = editor_.guess_preview();
    if (p.error) return qt_text(*p.error);
    const auto total = editor_.files().size();
    const QString status = qtr(
        "tags-editor-guess-match-count",
        {{"hits", static_cast<std::int64_t>(p.hits)}, {"total", static_cast<std::int64_t>(total)}});
    if (total <= kGuessRows) return status;
    return qtr("tags-editor-guess-folded",
               {{"status", status.toStdString()},
                {"count", static_cast<std::int64_t>(total - kGuessRows)}});
}

QVariantList TagEditorController::guessRows() const {
    const GuessPreview p = editor_.guess_preview();
    QVariantList out;
    if (p.error) return out;
    // Guess k belongs to file k, in files() order and not in the table's sorted order.
    for (std::size_t k = 0; k < p.guesses.size() && k < kGuessRows; ++k) {
        QVariantMap row;
        row["name"] = qt_text(file_name_text(editor_.files()[k].path));
        // A file the pattern does not fit still gets a row, with noMatch set and an empty list of
        // pairs, so rows and files stay aligned.
        row["noMatch"] = !p.guesses[k].has_value();
        QVariantList pairs;
        if (p.guesses[k])
            for (const auto& [field, value] : *p.guesses[k])
                pairs.push_back(
                    QVariantMap{{"label", qt_text(title_case_label(kFieldTable[field].key))},
                                {"value", qt_text(value)}});
        row["pairs"] = pairs;
        out.push_back(row);
    }
    return out;
}

// The preview is computed afresh on each call. A valid pattern that fits no file is not enough: at
// least one hit is needed.
bool TagEditorController::canApplyGuess() const {
    if (editor_.saving() || !editor_.loaded()) return false;
    const GuessPreview p = editor_.guess_preview();
    return !p.error && p.hits > 0;
}

void TagEditorController::applyGuess() {
    // Read before apply_guess, which may build the table. Only a table that appears in this step
    // forces a reset; one that was there already is just refreshed.
    const bool was_table = editor_.table_built();
    editor_.apply_guess();
    refresh(!was_table && editor_.table_built());
}

void TagEditorController::setFindText(const QString& text) {
    editor_.find_text = text.toStdString();
    ++revision_;
    Q_EMIT changed();
}

void TagEditorController::setReplaceText(const QString& text) {
    editor_.replace_text = text.toStdString();
    ++revision_;
    Q_EMIT changed();
}

void TagEditorController::toggleRegex() {
    editor_.replace_regex = !editor_.replace_regex;
    refresh();
}

void TagEditorController::toggleIgnoreCase() {
    editor_.replace_ignore_case = !editor_.replace_ignore_case;
    refresh();
}

// An error in the search text takes the place of the count. Otherwise hits is the number of values
// that would change and total the number of values in the open target: 2 changes among 5 values
// give 2 and 5.
QString TagEditorController::replaceStatus() const {
    std::optional<std::string> error;
    const auto changes = editor_.replace_changes(&error);
    if (error) return qt_text(*error);
    return qtr("tags-editor-replace-match-count",
               {{"hits", static_cast<std::int64_t>(changes.size())},
                {"total", static_cast<std::int64_t>(editor_.replace_target_values().size())}});
}

QVariantList TagEditorController::replaceRows() const {
    QVariantList out;
    for (const auto& c : editor_.replace_changes())
        out.push_back(QVariantMap{{"old", qt_text(c.old_value)}, {"new", qt_text(c.new_value)}});
    return out;
}

// Needs at least one real change, so a search that alters nothing leaves the action disabled.
bool TagEditorController::canApplyReplace() const {
    return !editor_.saving() && editor_.loaded() && !editor_.replace_changes().empty();
}

// Takes the same care as applyGuess: the table's state is noted first, so that a table built by
// the replacement is reset once.
void TagEditorController::applyReplace() {
    const bool was_table = editor_.table_built();
    editor_.apply_replace();
    refresh(!was_table && editor_.table_built());
}

// Counts the rows found in the files plus those added here. A row marked for removal keeps its
// place in rows() and so stays in the count.
QString TagEditorController::additionalTitle() const {
    return qtr(
        "tags-editor-additional-tags",
        {{"count", static_cast<std::int64_t>(editor_.rows().size() + editor_.added().size())}});
}

QString TagEditorController::unreadText() const {
    if (editor_.unread() == 0) return {};
    return qtr("tags-editor-unread-count",
               {{"failed", static_cast<std::int64_t>(editor_.unread())},
                {"total", static_cast<std::int64_t>(editor_.files().size())}});
}

// Builds one map per tag row, in rows() order, so a row's position is the index that setRowInput
// and toggleRowRemove expect.
QVariantList TagEditorController::additionalRows() const {
    QVariantList out;
    const auto total = editor_.files().size();
    for (std::size_t r = 0; r < editor_.rows().size(); ++r) {
        const auto& row = editor_.rows()[r];
        QVariantMap m;
        // The shown key is reduced to a single line. The lookup for a conflicting standard field
        // below uses the raw key, so the label must not be used in its place.
        m["key"] = qt_text(single_line_label(row.key));
        m["hasInput"] = row.has_input;
        m["input"] = qt_text(row.input);
        m["placeholder"] =
            row.has_input && row.differs ? QStringLiteral("Multiple values") : QString();
        m["summary"] = qt_text(row.filled);
        m["remove"] = row.remove;
        const auto field = field_for_tag_key(row.key);
        m["conflict"] =
            field ? qtr("tags-editor-tag-field-conflict", {{"field", std::string(*field)}})
                  : QString();
        // Set only when some files lack the tag: a tag found in 2 of 5 files reports 2 and 5, and
        // one found in all 5 leaves this empty.
        m["partial"] = row.files.size() < total
                           ? qtr("tags-editor-unknown-partial",
                                 {{"count", static_cast<std::int64_t>(row.files.size())},
                                  {"total", static_cast<std::int64_t>(total)}})
                           : QString();
        // Replacing needs differing values and an input, and a row about to be removed has nothing
        // to replace in.
        m["canReplace"] = row.differs && row.has_input && !row.remove;
        out.push_back(m);
    }
    return out;
}

void TagEditorController::setRowInput(int row, const QString& text) {
    if (row < 0 || editor_.saving()) return;
    editor_.set_row_input(std::size_t(row), text.toStdString());
    ++revision_;
    Q_EMIT changed();
}

void TagEditorController::toggleRowRemove(int row) {
    if (row < 0 || editor_.saving()) return;
    editor_.toggle_row_remove(std::size_t(row));
    refresh();
}

void TagEditorController::toggleAdditional() {
    editor_.toggle_additional();
    refresh();
}

int TagEditorController::addedCount() const {
    return static_cast<int>(editor_.added().size());
}

// The added rows are read one at a time by index instead of as a list of maps. An index out of
// range gives an empty text, or false in addedRemove.
QString TagEditorController::addedKey(int row) const {
    return row >= 0 && std::size_t(row) < editor_.added().size()
               ? qt_text(editor_.added()[std::size_t(row)].key)
               : QString();
}

QString TagEditorController::addedValue(int row) const {
    return row >= 0 && std::size_t(row) < editor_.added().size()
               ? qt_text(editor_.added()[std::size_t(row)].value)
               : QString();
}

// Non-empty when the typed key names a tag that a standard field already covers; the message names
// that field.
QString TagEditorController::addedConflict(int row) const {
    if (row < 0 || std::size_t(row) >= editor_.added().size()) return {};
    const auto field = field_for_tag_key(editor_.added()[std::size_t(row)].key);
    return field ? qtr("tags-editor-tag-field-conflict", {{"field", std::string(*field)}})
                 : QString();
}

bool TagEditorController::addedRemove(int row) const {
    return row >= 0 && std::size_t(row) < editor_.added().size() &&
           editor_.added()[std::size_t(row)].remove;
}

void TagEditorController::toggleAddedRemove(int row) {
    if (row < 0 || editor_.saving()) return;
    editor_.toggle_added_remove(std::size_t(row));
    refresh();
}

// Key and value are set together, so a caller changing one must pass the other as it stands or it
// is overwritten.
void TagEditorController::setAdded(int row, const QString& key, const QString& value) {
    if (row < 0 || editor_.saving()) return;
    editor_.set_added(std::size_t(row), key.toStdString(), value.toStdString());
    ++revision_;
    Q_EMIT changed();
}

void TagEditorController::addTagRow() {
    editor_.add_tag_row();
    refresh();
}

// Builds a new menu on each call, since the tag keys can differ from one call to the next. The
// entries hold a QPointer and ask for the column's state when they are called, so a tick follows
// later toggles.
QObject* TagEditorController::columnMenu() {
    panel_api::Menu menu;
    const QPointer<TagEditorController> self(this);
    auto item = [&](const std::string& key, const std::string& label) {
        panel_api::MenuEntry e;
        e.id = "tag-column:" + key;
        e.label = label;
        e.checked = [self, key] { return self && self->editor_.column_shown(key); };
        e.action = [self, key] {
            if (self) self->toggleColumn(qt_text(key));
        };
        menu.add(std::move(e));
    };
    item("file", title_case_label("file"));
    for (const auto& f : kFieldTable) item(std::string(f.key), title_case_label(f.key));
    const auto keys = editor_.tag_column_keys();
    if (!keys.empty()) {
        panel_api::MenuEntry head;
        head.kind = panel_api::MenuEntry::Kind::Header;
        head.id = "tags-editor-tag-columns";
        head.label = i18n::tr("tags-editor-tag-columns");
        menu.add(std::move(head));
        // The prefix keeps a tag column apart from a standard field with the same key. It is part
        // of the key that toggleColumn receives.
        for (const auto& k : keys) item("tag:" + k, single_line_label(k));
    }
    // The previous model is deleted through the event loop, not at once, because one of its own
    // actions may still be running. A pointer returned earlier must not be kept past this call.
    if (column_menu_) column_menu_->deleteLater();
    column_menu_ = new panel_api::MenuModel(std::move(menu), this);
    return column_menu_;
}

// Showing or hiding a column changes the table's shape, so a full reset is needed.
void TagEditorController::toggleColumn(const QString& key) {
    editor_.toggle_column(key.toStdString());
    refresh(true);
}

void TagEditorController::sortBy(int column) {
    if (column < 0 || std::size_t(column) >= editor_.columns().size()) return;
    const std::string key = editor_.columns()[std::size_t(column)].key;
    // Steps through 0, 1, 2 and back to 0 on repeated calls for one column. Another column counts
    // as 0, so its first call gives 1 whatever the old column had.
    const int now = editor_.sort_column() == key ? editor_.sort_direction() : 0;
    editor_.sort_rows(key, (now + 1) % 3);
    refresh(true);
}

int TagEditorController::sortDirection(int column) const {
    if (column < 0 || std::size_t(column) >= editor_.columns().size()) return 0;
    return editor_.sort_column() == editor_.columns()[std::size_t(column)].key
               ? editor_.sort_direction()
               : 0;
}

void TagEditorController::setColumnWidth(int column, double width) {
    if (column < 0) return;
    editor_.set_column_width(std::size_t(column), static_cast<float>(width));
    refresh(true);
}

// Passes the stored window state in along with the new size, so editor_state can build on what is
// already saved. Called on each path that closes the window, before closeRequested().
void TagEditorController::store_state() {
    const float w = static_cast<float>(size_.width());
    const float h = static_cast<float>(size_.height());
    core::update_settings([this, w, h](core::Settings& s) {
        s.windows.tag_editor = editor_.editor_state(s.windows.tag_editor, w, h);
    });
}

// Collects the edits and has three ways on: no result ends the call, a result marked close stores
// the state and closes without starting a job, and otherwise the jobs go to a background task that
// reports back through finish_save.
void TagEditorController::save() {
    auto collected = editor_.collect_tag_edits();
    if (!collected) return;
    if (collected->close) {
        store_state();
        Q_EMIT closeRequested();
        return;
    }
    // Each file is the program's own write before the task touches it, so the
    // watcher's report of the write starts no sync; a failed write is told to
    // the catalogue by nothing after the save.
    if (library_)
        for (const auto& job : collected->jobs) library_->record_write_echo(job.path);
    // Shows the saving state before the task starts. The jobs are moved away just below, so
    // anything that reads them has to come before that.
    refresh();
    QPointer<TagEditorController> self(this);
    // The task carries self only to pass it on. It is tested and used inside the callbacks posted
    // to the UI thread, while gone is the flag the task itself may read.
    services::spawn_job("tag-editor-save", [jobs = std::move(collected->jobs), self,
                                            gone = gone_](std::stop_token st) {
        auto outcome = run_save_jobs(
            jobs,
            [self] {
                // Each progress step is a separate post, and the controller may be destroyed
                // before it runs, hence the test inside the callback.
                services::passes::post_to_ui([self] {
                    if (!self) return;
                    self->editor_.save_step();
                    self->refresh();
                });
            },
            [&st, gone] { return gone->load() || st.stop_requested(); });
        // Posted once run_save_jobs returns, also when it was stopped early, so an editor that
        // still exists gets its outcome.
        services::passes::post_to_ui([self, outcome = std::move(outcome)]() mutable {
            if (self) self->finish_save(std::move(outcome));
        });
    });
}

// The editor takes the outcome first and decides whether the window closes. The library is told
// before that decision is acted on, so files that were written reach the catalogue even when the
// window stays open.
void TagEditorController::finish_save(SaveOutcome outcome) {
    const bool close = editor_.apply_save_outcome(outcome);
    if (!outcome.written.empty() && library_) {
        std::vector<services::Library::SavedFile> files;
        // Runs parallel to files: entry i of both describes the same written track, so they must
        // be filled together.
        std::vector<std::uint16_t> subs;
        for (auto& w : outcome.written) {
            files.push_back({w.path, w.edits});
            subs.push_back(w.sub);
        }
        library_->catalog_edit_tracks(files, subs);
    }
    if (close) {
        store_state();
        Q_EMIT closeRequested();
        return;
    }
    refresh();
}

// Keeps the window's state but collects no edits, so changes not yet saved are dropped without a
// question.
void TagEditorController::cancel() {
    store_state();
    Q_EMIT closeRequested();
}

}  // namespace zyv::tags::editor
