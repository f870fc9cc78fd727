/*
 * Shows the log's kept lines in a window that polls for news. lines_ is the full copy of the log,
 * while model_ holds only what the level filter lets through. The timer calls poll(), which takes
 * a new copy when the log's revision has moved; that, a chip press and a clear all end in
 * show_lines(), which filters lines_ into the model and emits changed. The model turns the
 * difference into row removals and insertions where it can. The open functions keep one window at
 * a time.
 */
#include "app/tools/console/console_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include <chrono>

#include "app/actions/action_targets.h"
#include "core/logging/logger.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::tools::console {

namespace {

constexpr std::chrono::milliseconds kPollEvery{250};

using panel_kit::qt_text;

}  // namespace

// The list is flat: a valid parent is a row, and rows have no children.
int ConsoleLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant ConsoleLinesModel::data(const QModelIndex& index, int role) const {
    // Refuses an index that is invalid, out of range or from another model, so the vector access
    // below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const core::LogLine& line = lines_[std::size_t(index.row())];
    switch (role) {
        case TimeRole: return qt_text(line.time);
        case Qt::DisplayRole:
        case TextRole: return qt_text(line.text);
        case LevelRole: return int(line.level);
        default: return {};
    }
}

QHash<int, QByteArray> ConsoleLinesModel::roleNames() const {
    return {{TimeRole, "time"}, {TextRole, "text"}, {LevelRole, "level"}};
}

void ConsoleLinesModel::reset_lines(std::vector<core::LogLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// Going from A B C D to C D E, ring_shift gives 2: rows 0 and 1 go, then E comes in as row 2. An
// empty list on either side has no shift and takes the reset.
void ConsoleLinesModel::show(std::vector<core::LogLine> lines) {
    const auto dropped = ring_shift(lines_, lines);
    if (!dropped) {
        reset_lines(std::move(lines));
        return;
    }
    // Row ranges in the begin calls include both ends, so an empty range cannot be expressed and
    // is skipped here and below.
    if (*dropped > 0) {
        beginRemoveRows({}, 0, int(*dropped) - 1);
        lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(*dropped));
        endRemoveRows();
    }
    // lines_ now holds just the kept rows, so its size is also the index in lines of the first new
    // one. This relies on the removal having been done first.
    if (lines.size() > lines_.size()) {
        beginInsertRows({}, int(lines_.size()), int(lines.size()) - 1);
        lines_.insert(lines_.end(),
                      std::make_move_iterator(lines.begin() + std::ptrdiff_t(lines_.size())),
                      std::make_move_iterator(lines.end()));
        endInsertRows();
    }
}

ConsoleWindow::ConsoleWindow(QObject* parent) : QObject(parent) {
    lines_ = core::log_lines_snapshot();
    seen_revision_ = core::log_revision();
    show_lines();
    poll_timer_.setInterval(kPollEvery);
    connect(&poll_timer_, &QTimer::timeout, this, [this] { poll(); });
    poll_timer_.start();
    panel_kit::on_language_change(this, [this] {
        show_lines();
        Q_EMIT changed();
    });
}

// Counts the rows after filtering, not the lines held.
QString ConsoleWindow::count_text() const {
    return qt_text(i18n::tr("console-line-count", {{"count", std::int64_t(model_.rowCount())}}));
}

QString ConsoleWindow::empty_text() const {
    const std::string id = empty_message_id(lines_.size(), std::size_t(model_.rowCount()));
    return id.empty() ? QString() : qt_text(i18n::tr(id));
}

void ConsoleWindow::show_lines() {
    model_.show(visible_lines(lines_, filter_));
    Q_EMIT changed();
}

bool ConsoleWindow::poll() {
    // Read before the lines are copied: a line logged in between is then in the copy already and
    // merely costs one more poll, where the other order could miss it.
    const std::uint64_t revision = core::log_revision();
    if (revision == seen_revision_) return false;
    lines_ = core::log_lines_snapshot();
    seen_revision_ = revision;
    show_lines();
    return true;
}

// An unknown chip returns early, without a signal.
void ConsoleWindow::toggle(const QString& chip) {
    if (chip == "error")
        filter_.error = !filter_.error;
    else if (chip == "warn")
        filter_.warn = !filter_.warn;
    else if (chip == "info")
        filter_.info = !filter_.info;
    else if (chip == "follow")
        follow_ = !follow_;
    else
        return;
    // Follow takes this path too: with rows on show the filtered list is unchanged, the shift is 0
    // and no row moves, but changed still goes out.
    show_lines();
}

// Only ever turns Follow off; the "follow" chip turns it on again.
void ConsoleWindow::userMoved() {
    if (!follow_) return;
    follow_ = false;
    Q_EMIT changed();
}

void ConsoleWindow::copy() {
    // Takes the model's lines, so what the filter hides is not copied.
    panel_api::copy_with_toast(copy_text(model_.lines()));
}

void ConsoleWindow::reveal() {
    const auto path = core::installed_log_file_path().value_or(core::log_file_path());
    if (const auto& ops = panel_api::desktop_ops(); ops.reveal_path) ops.reveal_path(path);
}

void ConsoleWindow::clear() {
    // The log's own lines go too, since the next copy poll() takes would otherwise bring them
    // back.
    core::clear_log_lines();
    lines_.clear();
    seen_revision_ = core::log_revision();
    show_lines();
}

void open_console_window() {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return;
    }
    QSizeF size(720, 480);
    // Both sides must reach the minimum: a saved 800 x 300 is dropped whole and the window opens
    // at 720 x 480, not at 800 x 400.
    if (const auto& saved = core::load_settings().windows.console;
        saved && saved->width >= 560 && saved->height >= 400)
        size = QSizeF(saved->width, saved->height);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("console-window-title");
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/ConsoleView.qml"));
    open = panel_api::open_child_window(std::move(request), QStringLiteral("consoleWindow"),
                                        new ConsoleWindow);
    // The console wears the palette of the workspace window open first, its
    // own without one.
    if (auto front = panel_api::find_open_window(); open && front)
        panel_kit::set_window_palette_source(open, front->first);
}

void open_console_later() {
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { open_console_window(); }, Qt::QueuedConnection);
}

void install_console_window() {
    // The workspace is ignored, so the console also opens without a main window.
    app_actions::install_action_target("zyv::OpenConsole",
                                       [](workspace::Workspace*) { open_console_later(); });
}

}  // namespace zyv::tools::console
