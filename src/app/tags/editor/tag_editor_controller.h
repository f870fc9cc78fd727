#pragma once
// The tag editor window's controller: owns the editor's state, reads the
// files in the background, writes a save on at most four workers through the
// verified tag writer, tells the catalogue, and gives the QML view its texts.
// UI thread.

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <atomic>
#include <memory>

#include "app/tags/editor/tag_editor.h"
#include "app/tags/editor/tag_table_model.h"
#include "panel_api/query/search_box.h"
#include "services/catalogue/library.h"

namespace zyv::tags::editor {

class TagEditorController : public QObject {
    Q_OBJECT
    /// The now-playing art the page paints behind itself.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)
    /// Raised on every change; bindings read the getters after it.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool tableView READ table_view NOTIFY changed)
    Q_PROPERTY(bool single READ single NOTIFY changed)
    Q_PROPERTY(int fileCount READ file_count NOTIFY changed)
    Q_PROPERTY(bool sortFields READ sort_fields NOTIFY changed)
    Q_PROPERTY(bool guessOpen READ guess_open NOTIFY changed)
    Q_PROPERTY(bool additionalExpanded READ additional_expanded NOTIFY changed)
    Q_PROPERTY(int labelWidth READ label_width NOTIFY changed)
    /// The form's field labels in the language, sort fields only when shown:
    /// the label column is as wide as the widest of them measures.
    Q_PROPERTY(QStringList formLabels READ form_labels NOTIFY changed)
    Q_PROPERTY(QString footerStatus READ footer_status NOTIFY changed)
    /// The footer line's tip: an error in full with the format notice it
    /// stands over, or the files left out for their format.
    Q_PROPERTY(QString footerTip READ footer_tip NOTIFY changed)
    Q_PROPERTY(QVariantList formFields READ form_fields NOTIFY changed)
    /// A field's suggestion menu is open: Enter and Tab take its entry.
    Q_PROPERTY(bool completionsOpen READ completions_open NOTIFY completions_changed)
    Q_PROPERTY(QAbstractItemModel* tableModel READ table_model CONSTANT)
    Q_PROPERTY(QString pattern READ pattern NOTIFY changed)
    Q_PROPERTY(QString findText READ find_text NOTIFY changed)
    Q_PROPERTY(QString replaceText READ replace_text NOTIFY changed)
    Q_PROPERTY(bool replaceRegex READ replace_regex NOTIFY changed)
    Q_PROPERTY(bool replaceIgnoreCase READ replace_ignore_case NOTIFY changed)

public:
    TagEditorController(std::vector<FileEntry> files, QPointer<services::Library> library,
                        QObject* parent = nullptr);
    ~TagEditorController() override;

    /// Starts the background read of every file.
    void start_load();
    /// What the read found, one entry per file; the view follows.
    void apply_loaded(std::vector<FileLoad> loads);
    TagEditor& editor() { return editor_; }
    const TagEditor& editor() const { return editor_; }
    /// The window size stored with the state.
    void set_window_size(QSizeF size) { size_ = size; }
    /// Set before its window opens.
    void set_art(QObject* art) { art_ = art; }
    QObject* now_playing_art() const { return art_.data(); }

    int revision() const { return revision_; }
    bool loaded() const { return editor_.loaded(); }
    bool saving() const { return editor_.saving(); }
    bool table_view() const { return editor_.table_view(); }
    bool single() const { return editor_.files().size() == 1; }
    int file_count() const { return static_cast<int>(editor_.files().size()); }
    bool sort_fields() const { return editor_.sort_fields(); }
    bool guess_open() const { return editor_.guess_open(); }
    bool additional_expanded() const { return editor_.additional_expanded(); }
    int label_width() const { return form_label_width(editor_.sort_fields()); }
    QStringList form_labels() const;
    QString footer_status() const;
    QString footer_tip() const;
    /// The files left out for their format, one name a line, the first
    /// twelve and then how many more; empty when none was.
    QString unsupported_names() const;
    QVariantList form_fields() const;
    QAbstractItemModel* table_model() { return &table_; }
    QString pattern() const { return QString::fromStdString(editor_.pattern()); }
    QString find_text() const { return QString::fromStdString(editor_.find_text); }
    QString replace_text() const { return QString::fromStdString(editor_.replace_text); }
    bool replace_regex() const { return editor_.replace_regex; }
    bool replace_ignore_case() const { return editor_.replace_ignore_case; }

    // Form rows.
    Q_INVOKABLE QString fieldLabel(int field) const;
    Q_INVOKABLE QString fieldText(int field) const;
    Q_INVOKABLE void setFieldText(int field, const QString& text);
    Q_INVOKABLE QString fieldPlaceholder(int field) const;
    /// An input, or a read-only summary (several files, a per-track field).
    Q_INVOKABLE bool fieldEditable(int field) const;
    Q_INVOKABLE QString fieldSummary(int field) const;
    Q_INVOKABLE bool fieldMixed(int field) const;
    /// The library's artists, albums, album artists or genres offered under
    /// those four fields' inputs as they are typed; null for the others.
    Q_INVOKABLE zyv::panel_api::query::CompletionMenu* fieldCompletions(int field) const;
    bool completions_open() const;
    Q_INVOKABLE bool offerClear(int field) const;
    Q_INVOKABLE bool offerReplace(int field) const;
    Q_INVOKABLE bool clearArmed(int field) const;
    Q_INVOKABLE void toggleClear(int field);
    /// kind 0: a standard field, 1: an additional tag row.
    Q_INVOKABLE bool replaceOpen(int kind, int index) const;
    Q_INVOKABLE void toggleReplace(int kind, int index);
    Q_INVOKABLE void closeReplace();

    // Toolbar.
    Q_INVOKABLE void toggleSortFields();
    Q_INVOKABLE void toggleTableView();
    Q_INVOKABLE void toggleGuess();
    Q_INVOKABLE void reveal();
    /// Shows file `file` (an index of the editor's files) in the file manager.
    Q_INVOKABLE void revealFile(int file);
    /// The rating shows as stars (the rating style in force), else as a number.
    Q_INVOKABLE bool ratingStars() const;

    // Guess.
    Q_INVOKABLE void setPattern(const QString& text);
    Q_INVOKABLE QString guessStatus() const;
    /// {name, noMatch, pairs: [{label, value}]} for the first eight files.
    Q_INVOKABLE QVariantList guessRows() const;
    Q_INVOKABLE bool canApplyGuess() const;
    Q_INVOKABLE void applyGuess();

    // Find and replace.
    Q_INVOKABLE void setFindText(const QString& text);
    Q_INVOKABLE void setReplaceText(const QString& text);
    Q_INVOKABLE void toggleRegex();
    Q_INVOKABLE void toggleIgnoreCase();
    Q_INVOKABLE QString replaceStatus() const;
    /// {old, new} per change, in file order.
    Q_INVOKABLE QVariantList replaceRows() const;
    Q_INVOKABLE bool canApplyReplace() const;
    Q_INVOKABLE void applyReplace();

    // Additional tags.
    Q_INVOKABLE QString additionalTitle() const;
    Q_INVOKABLE QString unreadText() const;
    /// {key, hasInput, input, summary, remove, conflict, partial, canReplace}.
    Q_INVOKABLE QVariantList additionalRows() const;
    Q_INVOKABLE void setRowInput(int row, const QString& text);
    Q_INVOKABLE void toggleRowRemove(int row);
    Q_INVOKABLE void toggleAdditional();
    Q_INVOKABLE int addedCount() const;
    Q_INVOKABLE QString addedKey(int row) const;
    Q_INVOKABLE QString addedValue(int row) const;
    Q_INVOKABLE QString addedConflict(int row) const;
    Q_INVOKABLE void setAdded(int row, const QString& key, const QString& value);
    Q_INVOKABLE bool addedRemove(int row) const;
    Q_INVOKABLE void toggleAddedRemove(int row);
    Q_INVOKABLE void addTagRow();

    // Table columns.
    /// {key, label, checked, section} in menu order.
    /// The header's column menu: a check item per column, the tag columns
    /// under their section; choosing one shows or hides that column.
    Q_INVOKABLE QObject* columnMenu();
    Q_INVOKABLE void toggleColumn(const QString& key);
    /// Cycles the column's sort: ascending, descending, file order.
    Q_INVOKABLE void sortBy(int column);
    Q_INVOKABLE int sortDirection(int column) const;
    Q_INVOKABLE void setColumnWidth(int column, double width);

    // Online look-up of the single file.
    /// Shown for one file in form view while the MusicBrainz provider is on.
    Q_INVOKABLE bool lookUpShown() const;
    Q_INVOKABLE void lookUp();
    /// The table's per-file look-up: offered while the MusicBrainz provider is on.
    Q_INVOKABLE bool lookUpEnabled() const;
    Q_INVOKABLE void lookUpFile(int file);
    /// A match's values for file `file`, from the matcher this editor opened.
    void apply_match(std::size_t file,
                     const std::vector<std::pair<library::TagField, std::string>>& pairs);

    // Footer.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    void closeRequested();
    /// The table's rows or columns were rebuilt.
    void tableReset();
    void completions_changed();

private:
    void attach_completions();

    void refresh(bool table_reset = false);
    void store_state();
    void finish_save(SaveOutcome outcome);

    QPointer<services::Library> library_;
    TagEditor editor_;
    TagTableModel table_;
    QSizeF size_{1400, 680};
    int revision_ = 0;
    bool had_table_ = false;
    // Artist, album, album artist and genre, in the suggestions' numbering.
    std::array<panel_api::query::CompletionMenu*, 4> completions_{};
    QObject* column_menu_ = nullptr;
    QPointer<QObject> art_;
    std::shared_ptr<std::atomic<bool>> gone_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace zyv::tags::editor
