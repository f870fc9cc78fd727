/*
 * Works out how strongly the pointer shows in each window and which views are redrawn for it. A
 * listener object owned by the window filters its move and leave events, remembers the last
 * position and runs the redraws registered for recent frames. Presence is not stepped by a timer:
 * it is computed from stored instants when queried, so a move reaches the fades at the next
 * cursor_presence call, while a tracked leave is recorded at once through cursor_left. Views must
 * register again as they draw, or their listener lapses.
 */
#include "panel_api/shaders/cursor_input.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {

namespace {

constexpr double kGrace = 0.5;       // s without fading while the pointer moved lately
constexpr double kFadeOut = 1.0;     // s
constexpr double kFadeInRate = 4.0;  // per s: a quarter second
// Equal to kGrace plus kFadeOut: past it the presence has reached 0.
constexpr double kReentry = 1.5;     // s of rest after which a move fades in
constexpr std::size_t kPruneAbove = 32;
constexpr std::chrono::seconds kUntouched{600};

// moved_at is also set on leaving, and the fade-out runs from it. presence is not the current
// value but the level the latest fade-in set out from, at entered_at; 1 means there is nothing to
// fade in.
struct CursorState {
    panel_kit::Instant moved_at, entered_at, touched_at;
    QPointF position;
    float presence = 1.0f;
    bool left = false;
};

struct CursorStates {
    std::mutex lock;
    std::map<WindowId, CursorState> windows;
};

CursorStates& states() {
    static CursorStates table;
    return table;
}

double seconds(panel_kit::Instant from, panel_kit::Instant to) {
    return std::chrono::duration<double>(to - from).count();
}

double smooth(double x) {
    return x * x * (3.0 - 2.0 * x);
}

// The lower of two curves wins. A pointer still in the window that last moved 1 s ago has been
// idle for 0.5 s past the grace, half the fade, and gives 0.5; at 1.5 s it gives 0. After a leave
// the grace is skipped, so 0.5 is reached in half a second.
float presence_at(const CursorState& s, panel_kit::Instant now) {
    const double idle = std::max(0.0, seconds(s.moved_at, now) - (s.left ? 0.0 : kGrace));
    const double fade_out = 1.0 - smooth(std::min(idle / kFadeOut, 1.0));
    const double fade_in =
        s.presence +
        smooth(std::min(seconds(s.entered_at, now) * kFadeInRate, 1.0)) * (1.0 - s.presence);
    return float(std::isnan(fade_in) ? fade_out : std::min(fade_in, fade_out));
}

// The frame's listeners of one window: a registration holds until a frame
// after the one it was made in has been drawn, so a window at rest keeps
// answering pointer moves.
class PointerListeners : public QObject {
public:
    explicit PointerListeners(QQuickWindow* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("shader-pointer-listeners"));
        window->installEventFilter(this);
        connect(window, &QQuickWindow::frameSwapped, this, [this] { ++drawn_; });
    }
    static PointerListeners& of(QQuickWindow* window) {
        auto* found = window->findChild<PointerListeners*>(
            QStringLiteral("shader-pointer-listeners"), Qt::FindDirectChildrenOnly);
        return found ? *found : *new PointerListeners(window);
    }
    // A null clock registers for moves alone. The clock is kept by address and shared by the whole
    // window, so it must live as long as this object, and the latest one given is the one used.
    void add(const QObject* view, std::function<void()> redraw,
             const panel_kit::Clock* leave_clock) {
        const bool on_leave = leave_clock != nullptr;
        if (leave_clock) leave_clock_ = leave_clock;
        Listener& l = listeners_[view];
        // Both listeners armed in one frame keep the leave one.
        const bool same_frame = l.view && l.frame == drawn_;
        l.on_leave = (same_frame && l.on_leave) || on_leave;
        l.view = const_cast<QObject*>(view);
        l.redraw = std::move(redraw);
        l.frame = drawn_;
    }

    /// Where the last pointer move in the window was, in its coordinates.
    std::optional<QPointF> pointer() const { return pointer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        const bool move = event->type() == QEvent::MouseMove;
        const bool leave = event->type() == QEvent::Leave;
        if (!move && !leave) return false;
        if (move) pointer_ = static_cast<QMouseEvent*>(event)->scenePosition();
        if (leave) {
            bool tracked = false;
            for (const auto& [view, l] : listeners_) tracked = tracked || (live(l) && l.on_leave);
            // Told before the redraws run, so a presence they read already fades.
            if (tracked) cursor_left(panel_kit::register_window(window_), *leave_clock_);
        }
        // Copied: a redraw may register again.
        std::vector<std::function<void()>> redraws;
        // An entry made at frame count 7 is served at 7 and 8, and removed by the first move or
        // leave at 9 or later.
        std::erase_if(listeners_, [&](const auto& entry) {
            const Listener& l = entry.second;
            if (!l.view || drawn_ - l.frame > 1) return true;
            if (move || l.on_leave) redraws.push_back(l.redraw);
            return false;
        });
        for (const auto& redraw : redraws) redraw();
        // The event is only observed and still goes on to the window.
        return false;
    }

private:
    struct Listener {
        QPointer<QObject> view;
        std::function<void()> redraw;
        std::uint64_t frame = 0;
        bool on_leave = false;
    };
    bool live(const Listener& l) const { return l.view && drawn_ - l.frame <= 1; }

    QQuickWindow* window_;
    const panel_kit::Clock* leave_clock_ = &panel_kit::steady_clock();
    std::uint64_t drawn_ = 0;
    std::map<const QObject*, Listener> listeners_;
    std::optional<QPointF> pointer_;
};

}  // namespace

float cursor_presence(WindowId window, QPointF pointer, const panel_kit::Clock& clock) {
    CursorStates& table = states();
    std::lock_guard lock(table.lock);
    const panel_kit::Instant now = clock.now();
    auto [it, made] = table.windows.try_emplace(window, CursorState{now, now, now, pointer});
    CursorState& s = it->second;
    s.touched_at = now;
    // A not-a-number coordinate never equals itself, so it counts as a move.
    if (!(pointer.x() == s.position.x()) || !(pointer.y() == s.position.y())) {
        // The level is read before moved_at is overwritten, as it depends on it. A pointer back
        // 0.5 s after leaving is at 0.5 and climbs to 1 within a quarter second; after a shorter
        // rest inside the window no new fade-in starts.
        if (s.left || seconds(s.moved_at, now) > kReentry) {
            s.presence = presence_at(s, now);
            s.entered_at = now;
        }
        s.position = pointer;
        s.moved_at = now;
        s.left = false;
    }
    return presence_at(s, now);
}

QPointF pointer_in_window(QQuickWindow* window) {
    auto* listeners = window->findChild<PointerListeners*>(
        QStringLiteral("shader-pointer-listeners"), Qt::FindDirectChildrenOnly);
    if (listeners && listeners->pointer()) return *listeners->pointer();
    return window->mapFromGlobal(QCursor::pos());
}

float cursor_presence(QQuickWindow* window) {
    return cursor_presence(panel_kit::register_window(window), pointer_in_window(window));
}

void cursor_left(WindowId window, const panel_kit::Clock& clock) {
    CursorStates& table = states();
    std::lock_guard lock(table.lock);
    const auto it = table.windows.find(window);
    // A repeated leave must not restart the fade.
    if (it == table.windows.end() || it->second.left) return;
    it->second.left = true;
    it->second.moved_at = clock.now();
}

void prune_cursor_states(const panel_kit::Clock& clock) {
    CursorStates& table = states();
    std::lock_guard lock(table.lock);
    if (table.windows.size() <= kPruneAbove) return;
    const panel_kit::Instant now = clock.now();
    // Each presence query renews touched_at, so a window still asking stays; a dropped one starts
    // over at full presence.
    std::erase_if(table.windows,
                  [&](const auto& entry) { return now - entry.second.touched_at >= kUntouched; });
}

std::size_t cursor_states_held() {
    CursorStates& table = states();
    std::lock_guard lock(table.lock);
    return table.windows.size();
}

void redraw_on_pointer_move(QQuickWindow* window, const QObject* view,
                            std::function<void()> redraw) {
    PointerListeners::of(window).add(view, std::move(redraw), nullptr);
}

void track_pointer(QQuickWindow* window, const QObject* view, std::function<void()> redraw,
                   const panel_kit::Clock& clock) {
    PointerListeners::of(window).add(view, std::move(redraw), &clock);
}

}  // namespace zyv::panel_api
