#pragma once
// What a list panel owes its view after the shared query changed: its rows
// built again from the new query. Done a moment after the change, once for
// a burst of them, so a key typed into a search box echoes at once and the
// lists catch up after it, as the library table does; and only while the
// panel shows, so a panel in a tab not shown does it when it is shown. The
// panel's view reports whether it is on screen; a panel no view has
// reported on yet counts as shown unless it sits in a tab group (where the
// dock makes a view only for the shown tab). UI thread.

#include <QTimer>

#include <chrono>
#include <functional>
#include <set>
#include <utility>

namespace zyv::panels {

class ShownRefresh {
public:
    /// How long after the last change the rows are built again: keys typed
    /// closer together than this are taken in one build.
    static constexpr std::chrono::milliseconds kSettle{100};

    /// `docked`: whether the panel sits in a tab group; `work`: builds the
    /// rows from the query in force. Held by the panel, so no work runs once
    /// the panel is gone.
    ShownRefresh(std::function<bool()> docked, std::function<void()> work)
        : docked_(std::move(docked)), work_(std::move(work)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (shown()) run_owed();
        });
    }

    /// The query changed: the rows are owed, built soon while shown.
    void request() {
        owed_ = true;
        if (!shown()) return;
        timer_.start(kSettle);
    }
    /// What a view of the panel (`view`, its identity only) reports; a view
    /// going reports false. The panel shows while any of its views does (a
    /// panel popped out is shown by its new view before the old one goes).
    /// Shown again, it builds what it owes right after the event that
    /// showed it.
    void set_shown(const void* view, bool on) {
        reported_ = true;
        if (on)
            shown_views_.insert(view);
        else
            shown_views_.erase(view);
        if (!shown())
            timer_.stop();
        else if (owed_)
            timer_.start(0);
    }
    bool shown() const { return reported_ ? !shown_views_.empty() : !docked_(); }
    /// Whether a change is still to be built.
    bool owed() const { return owed_; }
    /// Builds what is owed now; nothing when nothing is.
    void run_owed() {
        timer_.stop();
        if (!owed_) return;
        owed_ = false;
        work_();
    }
    /// Another path built the rows from the query in force: nothing is owed.
    void forget() {
        owed_ = false;
        timer_.stop();
    }

private:
    QTimer timer_;
    std::function<bool()> docked_;
    std::function<void()> work_;
    std::set<const void*> shown_views_;
    bool reported_ = false;
    bool owed_ = false;
};

}  // namespace zyv::panels
