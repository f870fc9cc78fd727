#pragma once
// The tag repair window's view: scans the library's music folders (or one
// picked folder) for files whose tags a rewrite repairs, lists them with a
// check mark each, and rewrites the checked ones one after the other through
// the verified tag writer. The scan tests batches of 256 files off the UI
// thread; every change of this record happens on the UI thread. The QML
// view (TagRepair.qml) binds to it. UI thread.

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/tags/editor/write_failure.h"
#include "app/tasks/page_controller.h"

namespace zyv::services {
class Library;
}

namespace zyv::tags::repair {

inline constexpr std::size_t kScanBatch = 256;

struct AffectedFile {
    std::string name;                  // the file name (the whole path without one)
    std::string folder;                // the parent folder; empty without one
    std::optional<std::string> error;  // a tag read error; none when the byte test flagged it
    std::filesystem::path path;
};

/// Whether a rewrite repairs the file: none when it is not affected, else
/// the read error it shows (none for damage the byte test found).
std::optional<std::optional<std::string>> repair_check(const std::filesystem::path& path);

/// What a repair run hands back when it has written every path.
struct RepairOutcome {
    std::vector<std::filesystem::path> repaired;  // in write order, repeats possible
    std::uint64_t failed = 0;
    std::optional<editor::WriteFailure> first_error;
};

/// The rows of the list, for the view.
class RepairRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { Name = Qt::UserRole + 1, Detail, Checked };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(const std::vector<AffectedFile>* rows, const std::vector<bool>* marks);
    void append(std::size_t from);
    void marks_changed();

private:
    const std::vector<AffectedFile>* rows_ = nullptr;
    const std::vector<bool>* marks_ = nullptr;
};

class TagRepair : public tasks::ArtPageController {
    Q_OBJECT
    Q_PROPERTY(bool scanning READ scanning NOTIFY changed)
    Q_PROPERTY(bool scanned READ scanned NOTIFY changed)
    Q_PROPERTY(bool repairing READ repairing NOTIFY changed)
    Q_PROPERTY(bool wholeLibrary READ whole_library NOTIFY changed)
    Q_PROPERTY(QString scopeText READ scope_text NOTIFY changed)
    Q_PROPERTY(QString scanLabel READ scan_label NOTIFY changed)
    Q_PROPERTY(QString scanProgress READ scan_progress NOTIFY changed)
    Q_PROPERTY(int rowCount READ row_count NOTIFY changed)
    Q_PROPERTY(QString countText READ count_text NOTIFY changed)
    Q_PROPERTY(bool allChecked READ all_checked NOTIFY changed)
    Q_PROPERTY(int checkedCount READ checked_count NOTIFY changed)
    Q_PROPERTY(QString repairLabel READ repair_label NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    /// The footer's status line and whether it is the Enter hint (else amber
    /// text, or the progress while repairing).
    Q_PROPERTY(QString statusText READ status_text NOTIFY changed)
    Q_PROPERTY(bool showHint READ show_hint NOTIFY changed)
    Q_PROPERTY(QString resultMessage READ result_message NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ error_message NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rowModel READ row_model CONSTANT)

public:
    explicit TagRepair(QPointer<services::Library> library, QObject* parent = nullptr);

    bool scanning() const { return scanning_; }
    bool scanned() const { return scanned_; }
    bool repairing() const { return repairing_; }
    bool whole_library() const { return !scope_folder_; }
    QString scope_text() const;
    QString scan_label() const;
    QString scan_progress() const;
    int row_count() const { return int(affected_.size()); }
    QString count_text() const;
    bool all_checked() const;
    int checked_count() const;
    QString repair_label() const;
    QString empty_text() const;
    QString status_text() const;
    bool show_hint() const;
    QString result_message() const;
    QString error_message() const;
    QAbstractItemModel* row_model() { return &rows_; }

    const std::vector<AffectedFile>& affected() const { return affected_; }
    const std::vector<bool>& marks() const { return marks_; }
    std::uint64_t files_found() const { return files_found_; }
    std::uint64_t files_tested() const { return files_tested_; }
    std::uint64_t repair_done() const { return repair_done_; }
    std::uint64_t repair_total() const { return repair_total_; }

    Q_INVOKABLE void scan();
    Q_INVOKABLE void repair();
    Q_INVOKABLE void setWholeLibrary();
    /// Asks the platform for a folder; a chosen one becomes the scope.
    Q_INVOKABLE void pickFolder();
    Q_INVOKABLE void toggleRow(int index);
    Q_INVOKABLE void setAllMarks(bool value);
    Q_INVOKABLE void close();

    void set_repair_folder(std::filesystem::path folder);
    void clear_results();

    // The tasks' updates (UI thread).
    void set_scan_total(std::uint64_t count);
    void append_batch(
        std::vector<std::pair<std::filesystem::path, std::optional<std::string>>> found,
        std::size_t batch_size);
    void finish_scan();
    void count_repaired_file();
    void finish_repair(const RepairOutcome& outcome);

private:
    QPointer<services::Library> library_;
    // Worded when read, so a language switched while the window is open
    // reaches them; empty when there is none.
    std::function<std::string()> result_;
    std::function<std::string()> error_;
    std::vector<AffectedFile> affected_;
    std::vector<bool> marks_;
    std::optional<std::filesystem::path> scope_folder_;
    RepairRowsModel rows_;
    std::uint64_t files_tested_ = 0;
    std::uint64_t files_found_ = 0;
    std::uint64_t repair_done_ = 0;
    std::uint64_t repair_total_ = 0;
    bool scanning_ = false;
    bool scanned_ = false;
    bool repairing_ = false;
};

/// Opens "zyv - Tag Repair" over the catalogue, or raises the one open.
void open_tag_repair_window(QPointer<services::Library> library);

}  // namespace zyv::tags::repair
