/*
 * Keeps one process-wide record of window state and turns requests about windows into commands on
 * the queue. A bind puts a tag in the window's title and sends a command; the tag comes off at the
 * next report for that window id or when a timer fires. Binds made before the script's ready
 * signal wait in the record, and the report handler sends them in order once the signal comes. The
 * record, the delay and the hook are statics without a lock, so they belong to one thread.
 */
#include "app/integrations/kwin/kwin.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include "panel_api/windows/window_ids.h"
#include "panel_api/windows/window_titles.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::integrations::kwin {

namespace {

std::optional<Kwin>& record_slot() {
    static std::optional<Kwin> record;
    return record;
}

std::chrono::milliseconds& untag_delay() {
    static std::chrono::milliseconds delay{10000};
    return delay;
}

std::function<void()>& redraw_hook() {
    static std::function<void()> hook;
    return hook;
}

void redraw_all_windows() {
    if (redraw_hook()) {
        redraw_hook()();
        return;
    }
    for (QQuickWindow* window : panel_kit::registered_windows()) window->update();
}

// Made on demand because a bind or a report may come before a record is installed. A record made
// here has no command sender, so send_command drops what it is given.
Kwin& ensure_record() {
    if (!record_slot()) record_slot().emplace();
    return *record_slot();
}

void send_command(KwinCommand command) {
    Kwin* kwin = kwin_record();
    if (!kwin || !kwin->commands) return;
    kwin->commands->send(CommandItem(std::move(command)));
}

void untag_window(std::uint64_t id) {
    Kwin* kwin = kwin_record();
    if (!kwin) return;
    auto it = kwin->tagged.find(id);
    if (it == kwin->tagged.end()) return;
    // Copied out before the erase, which destroys the entry it sits in. The pointer reads as null
    // once the window is deleted, and then there is no title to restore.
    QPointer<QQuickWindow> window = it->second;
    kwin->tagged.erase(it);
    if (window) panel_api::set_window_label(window, std::nullopt);
}

// Works from the id alone, since a window being destroyed can no longer be asked for it. Pending
// binds are matched by key, the decimal form of the same id.
void forget_window_id(std::uint64_t id) {
    Kwin* kwin = kwin_record();
    if (!kwin) return;
    kwin->frames.erase(id);
    kwin->tagged.erase(id);
    const std::string key = window_key(id);
    std::erase_if(kwin->pending, [&key](const PendingBind& p) { return p.key == key; });
}

// Window 7 gets the label " [zyv:7]" and a Bind with that tag and the key "7", which later reports
// carry back. The timer holds the id, not the window: one already untagged or forgotten is not
// found, and nothing happens.
void bind_now(QQuickWindow* window, const std::string& key, std::optional<float> x,
              std::optional<float> y, std::optional<float> w, std::optional<float> h,
              std::optional<bool> above) {
    const std::uint64_t id = panel_api::window_id_of(window);
    const std::string tag = window_tag(id);
    panel_api::set_window_label(window, tag);
    ensure_record().tagged[id] = window;
    send_command(KwinCommand{KwinCommand::Op::Bind, tag, key, x, y, w, h, above});
    // KWin matches the tag only while it is fresh; a window it never reports
    // gets its plain title back all the same.
    QTimer::singleShot(untag_delay(), QCoreApplication::instance(), [id] { untag_window(id); });
}

}  // namespace

Kwin* kwin_record() {
    return record_slot() ? &*record_slot() : nullptr;
}

Kwin& install_kwin(Kwin record) {
    return record_slot().emplace(std::move(record));
}

void drop_kwin() {
    record_slot().reset();
}

std::string window_key(std::uint64_t id) {
    return std::to_string(id);
}

std::string window_tag(std::uint64_t id) {
    return " [zyv:" + std::to_string(id) + "]";
}

void set_untag_delay(std::chrono::milliseconds delay) {
    untag_delay() = delay;
}

void set_redraw_hook(std::function<void()> hook) {
    redraw_hook() = std::move(hook);
}

void bind_window(QQuickWindow* window, std::optional<Position> position,
                 std::optional<bool> above) {
    if (!window) return;
    Kwin& kwin = ensure_record();
    const std::uint64_t id = panel_api::window_id_of(window);
    const std::string key = window_key(id);
    // A closed window is deleted: what KWin said of it goes with it. Bound to
    // the application, so nothing runs once the application is gone.
    QObject::connect(window, &QObject::destroyed, QCoreApplication::instance(),
                     [id] { forget_window_id(id); });
    std::optional<float> x, y;
    if (position) x = position->x, y = position->y;
    if (kwin.ready) {
        bind_now(window, key, x, y, std::nullopt, std::nullopt, above);
        return;
    }
    // The tag and its timer wait for bind_now, so the untag delay does not run while the script is
    // still starting.
    kwin.pending.push_back(PendingBind{window, key, x, y, std::nullopt, std::nullopt, above});
}

void place_window(QQuickWindow* window, std::optional<Position> position, std::optional<Size> size,
                  std::optional<bool> above) {
    if (!window) return;
    KwinCommand command;
    command.op = KwinCommand::Op::Place;
    command.key = window_key(panel_api::window_id_of(window));
    if (position) command.x = position->x, command.y = position->y;
    if (size) command.w = size->w, command.h = size->h;
    command.above = above;
    send_command(std::move(command));
}

std::optional<Position> window_position(const QQuickWindow* window) {
    Kwin* kwin = kwin_record();
    if (!kwin || !window) return std::nullopt;
    auto it = kwin->frames.find(panel_api::window_id_of(window));
    if (it == kwin->frames.end()) return std::nullopt;
    return Position{it->second.x, it->second.y};
}

std::optional<bool> window_above(const QQuickWindow* window) {
    Kwin* kwin = kwin_record();
    if (!kwin || !window) return std::nullopt;
    auto it = kwin->frames.find(panel_api::window_id_of(window));
    if (it == kwin->frames.end()) return std::nullopt;
    return it->second.above;
}

void forget_window(QQuickWindow* window) {
    if (!kwin_record() || !window) return;
    forget_window_id(panel_api::window_id_of(window));
}

void on_report(const ReportItem& item) {
    if (std::holds_alternative<ReadySignal>(item)) {
        Kwin& kwin = ensure_record();
        if (kwin.ready) return;
        kwin.ready = true;
        // Moved out before the loop, so a change to pending while the binds are sent cannot
        // disturb the iteration.
        std::vector<PendingBind> waiting = std::exchange(kwin.pending, {});
        for (const PendingBind& p : waiting)
            if (p.window) bind_now(p.window, p.key, p.x, p.y, p.w, p.h, p.above);
        redraw_all_windows();
        return;
    }
    const Frame& frame = std::get<Frame>(item);
    const std::optional<unsigned long long> id = parse_key(frame.key);
    if (!id) return;
    Kwin& kwin = ensure_record();
    auto previous = kwin.frames.find(*id);
    // Compared before the new frame overwrites the old one. A move alone asks for no redraw: x
    // going from 0 to 50 with above unchanged is only stored, while a first report or a flipped
    // above redraws.
    const bool redraw = previous == kwin.frames.end() || previous->second.above != frame.above;
    kwin.frames[*id] = frame;
    // The script has found the window: the tag has done its work.
    untag_window(*id);
    if (redraw) redraw_all_windows();
}

}  // namespace zyv::integrations::kwin
