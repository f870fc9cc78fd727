#pragma once
// What the program knows of its main windows as KWin sees them, and the
// requests it turns into commands for the placement script: binding a window
// to its key through a short-lived title tag, moves, resizes and keep-above
// pins, and the last frame report of each window. UI thread only; nothing here
// fails towards the caller (a command that cannot be queued is dropped).

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QPointer>
#include <QQuickWindow>

#include "app/integrations/kwin/command_queue.h"
#include "app/integrations/kwin/messages.h"

namespace zyv::integrations::kwin {

/// The report queue's item that says the script runs and polls.
struct ReadySignal {};
using ReportItem = std::variant<ReadySignal, Frame>;

/// KWin logical pixels.
struct Position {
    float x = 0;
    float y = 0;
};
struct Size {
    float w = 0;
    float h = 0;
};

/// A bind waiting for the script's first poll.
struct PendingBind {
    QPointer<QQuickWindow> window;
    std::string key;
    std::optional<float> x, y, w, h;
    std::optional<bool> above;
};

/// The one record per process.
struct Kwin {
    std::vector<PendingBind> pending;
    std::map<std::uint64_t, Frame> frames;                   // by window id: the last report
    std::map<std::uint64_t, QPointer<QQuickWindow>> tagged;  // titles carrying the tag
    std::optional<CommandSender> commands;
    bool ready = false;  // the script has polled at least once
};

/// The record, or null before the bridge or a bind installed one.
Kwin* kwin_record();
/// Installs `record`, replacing an earlier one (the bridge at start; tests).
Kwin& install_kwin(Kwin record);
/// Drops the record (tests).
void drop_kwin();

/// The window's key: its id in decimal. Its tag: " [zyv:<id>]".
std::string window_key(std::uint64_t id);
std::string window_tag(std::uint64_t id);

/// Binds the window now when the script has polled, else queues the bind.
/// The window is forgotten (`forget_window`) when it is destroyed.
void bind_window(QQuickWindow* window, std::optional<Position> position, std::optional<bool> above);
/// Sends a "place" command; absent values stay absent. Does not wait for a
/// bind: the script ignores a key it does not know yet.
void place_window(QQuickWindow* window, std::optional<Position> position, std::optional<Size> size,
                  std::optional<bool> above);
/// The frame position of the window's last report, if any.
std::optional<Position> window_position(const QQuickWindow* window);
/// The keep-above state of the window's last report, if any.
std::optional<bool> window_above(const QQuickWindow* window);
/// Drops the window's last report, tag record and pending binds.
void forget_window(QQuickWindow* window);
/// One report-queue item, from the bridge's report loop.
void on_report(const ReportItem& item);

/// How long a tag stays in a title without a report (10 s); tests shorten it.
void set_untag_delay(std::chrono::milliseconds delay);
/// Replaces how all windows are asked to redraw (tests count the calls);
/// an empty function restores the real one.
void set_redraw_hook(std::function<void()> hook);

}  // namespace zyv::integrations::kwin
