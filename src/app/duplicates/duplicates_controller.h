#pragma once
// The duplicate finder window's controller: runs the scan and the trash run
// off the UI thread over the catalogue and keeps the model; the QML view
// binds to its properties and calls its methods.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <atomic>
#include <memory>

#include "app/duplicates/duplicate_rows.h"
#include "app/duplicates/duplicates_model.h"

namespace zyv::services {
class Library;
class NowPlayingArt;
class Thumbs;
}  // namespace zyv::services

namespace zyv::duplicates {

class DuplicatesController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool scanning READ scanning NOTIFY changed)
    Q_PROPERTY(bool scanned READ scanned NOTIFY changed)
    Q_PROPERTY(bool trashing READ trashing NOTIFY changed)
    Q_PROPERTY(int policy READ policy NOTIFY changed)
    Q_PROPERTY(int groupCount READ group_count NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selected_count NOTIFY changed)
    Q_PROPERTY(bool anyChecked READ any_checked NOTIFY changed)
    Q_PROPERTY(QString resultNotice READ result_notice NOTIFY changed)
    Q_PROPERTY(QString errorNotice READ error_notice NOTIFY changed)
    Q_PROPERTY(QString progressText READ progress_text NOTIFY changed)
    /// The list's rows; kept in step with `changed`.
    Q_PROPERTY(QAbstractItemModel* rowModel READ row_model CONSTANT)
    Q_PROPERTY(QString summaryText READ summary_text NOTIFY changed)
    Q_PROPERTY(QString selectionButton READ selection_button NOTIFY changed)
    Q_PROPERTY(QString selectedText READ selected_text NOTIFY changed)
    Q_PROPERTY(QString amberLine READ amber_line NOTIFY changed)
    Q_PROPERTY(QString trashLabel READ trash_label NOTIFY changed)
    Q_PROPERTY(QString policyLabel READ policy_label NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    /// The now-playing backdrop painted behind the page, and its id.
    /// The now-playing art the backdrop behind the page follows.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    /// `thumbs` draws the copies' covers; without it every copy shows the
    /// music icon. `art` gives the backdrop; without it there is none.
    explicit DuplicatesController(QPointer<services::Library> library,
                                  QPointer<services::Thumbs> thumbs = {},
                                  QPointer<services::NowPlayingArt> art = {},
                                  QObject* parent = nullptr);
    ~DuplicatesController() override;

    const DuplicatesModel& model() const { return model_; }

    Q_INVOKABLE void scan();
    Q_INVOKABLE void trash();
    Q_INVOKABLE void setPolicy(int policy);
    Q_INVOKABLE void setFilter(const QString& text);
    Q_INVOKABLE void toggleCopy(int group, int copy);
    Q_INVOKABLE void toggleSelection();
    /// The list's keys: Space on the row `row` toggles its copy; Up and Down
    /// move to the copy row `copyRowFrom` gives (-1 when none is listed; a
    /// negative `row` counts as the first).
    Q_INVOKABLE void toggleRow(int row);
    Q_INVOKABLE int copyRowFrom(int row, int step) const;

    bool scanning() const { return model_.scanning(); }
    bool scanned() const { return model_.scanned(); }
    bool trashing() const { return model_.trashing(); }
    int policy() const { return static_cast<int>(model_.policy()); }
    int group_count() const { return static_cast<int>(model_.groups().size()); }
    int selected_count() const { return static_cast<int>(model_.selected_count()); }
    bool any_checked() const { return model_.any_checked(); }
    QString result_notice() const;
    QString error_notice() const;
    QString progress_text() const;
    /// One map per row: {header, group, copy, title, artist, name, folder,
    /// codec, bitrate, checked, sameAlbum, copies}.
    QVariantList rows() const;
    QAbstractItemModel* row_model() { return &row_model_; }
    QString summary_text() const;
    QString selection_button() const;
    QString selected_text() const;
    /// Trashing progress, else the error notice, else the hint to check copies.
    QString amber_line() const;
    QString trash_label() const;
    QString policy_label() const;
    /// The content's one line when no list shows; empty while it does.
    QString empty_text() const;
    Q_INVOKABLE QString policyName(int policy) const;
    QObject* now_playing_art() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<services::Library> library_;
    QPointer<services::Thumbs> thumbs_;
    QPointer<services::NowPlayingArt> art_;
    DuplicatesModel model_;
    DuplicateRows row_model_;
    // Raised when the window goes: a trash run then leaves the files it has
    // not reached alone.
    std::shared_ptr<std::atomic<bool>> closed_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace zyv::duplicates
