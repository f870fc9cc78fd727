#pragma once
// How many clicks the pointer press being delivered makes: 1 for a press on
// its own, 2 for the second press of a double click. Qt delivers that second
// press before its double-click event, so a row that selects on a press asks
// here and leaves the selection alone when the press is the one that plays.
// `PressClicks` in QML. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QVariant>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace zyv::panel_kit {

/// Counts presses the way the window system pairs them into double clicks:
/// the same button again within the interval and the distance of the first
/// press; a third press starts a new count.
class ClickCounter {
public:
    struct Press {
        quint64 timestamp_ms = 0;
        int button = 0;
        QPointF global;
    };
    /// The count of `press`, given the double-click interval (ms) and distance (px).
    int press(const Press& press, int interval_ms, int distance_px);
    /// A button was let go: the next press is a press of its own.
    void release() { released_ = true; }
    /// Whether `press` is the latest press counted, delivered once more
    /// (no release between them).
    bool repeats(const Press& press) const;
    int last() const { return last_; }
    /// The latest press while its button is still down; none after a release.
    std::optional<Press> held() const {
        if (last_ == 0 || released_) return std::nullopt;
        return latest_;
    }

private:
    Press first_;
    Press latest_;
    int last_ = 0;
    bool released_ = false;
};

class PressClicks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PressClicks* instance();
    static PressClicks* create(QQmlEngine*, QJSEngine*);

    /// Clicks of the latest press a window received (1 before any press).
    Q_INVOKABLE int current() const { return counter_.last() > 0 ? counter_.last() : 1; }
    /// Where the left button went down, on the screen, while it is held: the
    /// place a drag it starts began from. Undefined otherwise.
    Q_INVOKABLE QVariant heldLeftPress() const;
    ClickCounter& counter() { return counter_; }

private:
    PressClicks() = default;
    ClickCounter counter_;
};

/// Watches every press the application's windows get (once; later calls do nothing).
void install_press_clicks();

}  // namespace zyv::panel_kit
