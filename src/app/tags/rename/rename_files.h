#pragma once
// The rename window's view: the naming pattern with the patterns used
// before, the live plan of where every track would go (or why it cannot),
// and the run of the moves with its progress and failures. The QML view
// (RenameFiles.qml) binds to it; the moves run off the UI thread through
// run_moves. UI thread.

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "app/tags/rename/file_moves.h"
#include "app/tasks/page_controller.h"
#include "core/settings/windows.h"
#include "i18n/rename_preview.h"
#include "services/catalogue/catalogue_types.h"

namespace zyv::services {
class Library;
}

namespace zyv::tags::rename {

inline constexpr std::string_view kDefaultPattern = "%albumartist%/%album%/%track% - %title%";
inline constexpr std::size_t kRememberedPatterns = 6;

/// The tracks the window offers, in the order of `ids`: an id without a
/// stored path is left out; the root is the first library root holding the
/// path; values come from the projection (none when it lacks the track).
std::vector<i18n::RenameSource> build_rename_sources(services::Library& library,
                                                     const std::vector<services::TrackId>& ids);

/// The rows of the preview: the current path and what becomes of it, both
/// shown from the track's library root.
class RenameRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { Current = Qt::UserRole + 1, Outcome, WillMove, Kind };
    /// 0: moves, 1: blocked, 2: unchanged.
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    struct Row {
        QString current, outcome;
        int kind = 0;
    };
    void reset(std::vector<Row> rows);

private:
    std::vector<Row> rows_;
};

/// What a run of moves ends with.
struct MoveReport {
    MovedPairs moved;        // (old, new) of each audio file that moved, in plan order
    std::string first_name;  // the file of the first failure
    std::optional<std::string> first_error;  // its reason, as the move gave it
    int failed = 0;
};

class RenameFiles : public tasks::ArtPageController {
    Q_OBJECT
    Q_PROPERTY(QString pattern READ pattern NOTIFY changed)
    Q_PROPERTY(QString defaultPattern READ default_pattern CONSTANT)
    Q_PROPERTY(QStringList remembered READ remembered NOTIFY changed)
    Q_PROPERTY(QString countText READ count_text NOTIFY changed)
    /// The footer's note and its colour: 0 none, 1 amber, 2 red.
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(int noteTone READ note_tone NOTIFY changed)
    Q_PROPERTY(bool moving READ moving NOTIFY changed)
    Q_PROPERTY(QString progressText READ progress_text NOTIFY changed)
    Q_PROPERTY(bool canApply READ can_apply NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rowModel READ row_model CONSTANT)

public:
    /// `sources` as build_rename_sources makes them; `state` the stored
    /// record (its patterns are the remembered ones).
    RenameFiles(std::vector<i18n::RenameSource> sources, QPointer<services::Library> library,
                const std::optional<core::RenameDialogState>& state, QObject* parent = nullptr);

    QString pattern() const { return QString::fromStdString(plan_.pattern); }
    QString default_pattern() const { return QString::fromUtf8(kDefaultPattern.data()); }
    QStringList remembered() const;
    QString count_text() const;
    QString note() const;
    int note_tone() const;
    bool moving() const { return moving_; }
    QString progress_text() const;
    bool can_apply() const { return !moving_ && will_move() > 0; }
    QAbstractItemModel* row_model() { return &rows_; }

    const i18n::RenameWindow& plan() const { return plan_; }
    const std::vector<std::string>& remembered_patterns() const { return remembered_; }
    int will_move() const;
    int done() const { return done_; }
    int total() const { return total_; }

    Q_INVOKABLE void setPattern(const QString& text);
    /// Starts the run of every row that will move; nothing while one runs
    /// or when none will.
    Q_INVOKABLE void apply();
    Q_INVOKABLE void chooseRemembered(int index);
    Q_INVOKABLE void cancel();

    /// The runner's step reports (UI thread).
    void advance();
    void finish_moves(const MoveReport& report);
    /// Writes the remembered patterns and the window's size.
    void store_state(float width, float height) const;

private:
    void plan_renames();
    void carry_moved_paths();

    QPointer<services::Library> library_;
    i18n::RenameWindow plan_;
    std::vector<std::string> remembered_;
    // The failures of the last run; written out when read, in the language of the moment.
    MoveReport failures_;
    RenameRowsModel rows_;
    bool moving_ = false;
    int done_ = 0;
    int total_ = 0;
};

/// Runs the moves one at a time off the UI thread: the catalogue is told of
/// each move before and after it happens (so the folder watcher's report is
/// dropped), the view advances after each, and at the end the catalogue
/// takes the moved paths and the view its report. Keeps going when the view
/// is gone; its updates are then dropped.
void run_moves(std::vector<PlannedMove> moves, QPointer<services::Library> library,
               QPointer<RenameFiles> view);

}  // namespace zyv::tags::rename
