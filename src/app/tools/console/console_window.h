#pragma once
// The console window: the log's kept lines in a list of their own, filtered
// by level, following new lines while Follow is on, with Copy, Reveal and
// Clear. It polls the log's revision every 250 ms and copies the lines only
// when it moved. One console at a time. UI thread.

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <vector>

#include "app/tools/console/console_lines.h"

namespace zyv::tools::console {

/// The visible lines as rows: time, text and level (1 error, 2 warn, 3 info).
class ConsoleLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TimeRole = Qt::UserRole + 1, TextRole, LevelRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void reset_lines(std::vector<core::LogLine> lines);
    /// Shows `lines`: the rows a ring shift kept stay (a view keeps their
    /// delegates), only the dropped and the new ones change; else a reset.
    void show(std::vector<core::LogLine> lines);
    const std::vector<core::LogLine>& lines() const { return lines_; }

private:
    std::vector<core::LogLine> lines_;
};

class ConsoleWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* lines READ lines_model CONSTANT)
    Q_PROPERTY(QString countText READ count_text NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    Q_PROPERTY(bool showError READ show_error NOTIFY changed)
    Q_PROPERTY(bool showWarn READ show_warn NOTIFY changed)
    Q_PROPERTY(bool showInfo READ show_info NOTIFY changed)
    Q_PROPERTY(bool follow READ follow NOTIFY changed)

public:
    explicit ConsoleWindow(QObject* parent = nullptr);

    QObject* lines_model() { return &model_; }
    const ConsoleLinesModel& model() const { return model_; }
    QString count_text() const;
    QString empty_text() const;
    bool show_error() const { return filter_.error; }
    bool show_warn() const { return filter_.warn; }
    bool show_info() const { return filter_.info; }
    bool follow() const { return follow_; }
    std::size_t held() const { return lines_.size(); }

    /// "error", "warn", "info" or "follow": flips that chip.
    Q_INVOKABLE void toggle(const QString& chip);
    /// A wheel turn or a press in the list: the view stays where it is.
    Q_INVOKABLE void userMoved();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void reveal();
    Q_INVOKABLE void clear();

    /// Takes a fresh copy when the log's revision moved; whether it did.
    bool poll();

Q_SIGNALS:
    void changed();

private:
    void show_lines();

    ConsoleLinesModel model_;
    QTimer poll_timer_;
    std::vector<core::LogLine> lines_;
    std::uint64_t seen_revision_ = 0;
    LevelFilter filter_;
    bool follow_ = true;
};

/// Opens "zyv - Console" (the saved size when it reaches 560 x 400, else
/// 720 x 480), or brings the open one forward. Callers queue it.
void open_console_window();
/// Queues `open_console_window` after the current event.
void open_console_later();
/// Installs `zyv::OpenConsole`.
void install_console_window();

}  // namespace zyv::tools::console
