#include "panel_kit/controls/press_clicks.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSEngine>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include <cmath>

namespace zyv::panel_kit {

int ClickCounter::press(const Press& press, int interval_ms, int distance_px) {
    const bool pairs =
        last_ == 1 && press.button == first_.button && press.timestamp_ms >= first_.timestamp_ms &&
        press.timestamp_ms - first_.timestamp_ms < quint64(std::max(0, interval_ms)) &&
        std::abs(press.global.x() - first_.global.x()) <= distance_px &&
        std::abs(press.global.y() - first_.global.y()) <= distance_px;
    if (pairs) {
        last_ = 2;
    } else {
        last_ = 1;
        first_ = press;
    }
    latest_ = press;
    released_ = false;
    return last_;
}

bool ClickCounter::repeats(const Press& press) const {
    return last_ > 0 && !released_ && press.timestamp_ms == latest_.timestamp_ms &&
           press.button == latest_.button && press.global == latest_.global;
}

namespace {

class PressWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press reaches the window, then each item under it: counted once,
        // at the window.
        const bool press_event = event->type() == QEvent::MouseButtonPress;
        if ((!press_event && event->type() != QEvent::MouseButtonRelease) ||
            !qobject_cast<QWindow*>(watched))
            return false;
        ClickCounter& counter = PressClicks::instance()->counter();
        if (!press_event) {
            counter.release();
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const ClickCounter::Press press{mouse->timestamp(), int(mouse->button()),
                                        mouse->globalPosition()};
        // The window may be handed a press once more: still one press. A
        // second press of a double click may share the first one's
        // timestamp and place, but a release comes between them.
        if (counter.repeats(press)) return false;
        const QStyleHints* hints = QGuiApplication::styleHints();
        counter.press(press, hints->mouseDoubleClickInterval(), hints->mouseDoubleClickDistance());
        return false;
    }
};

}  // namespace

PressClicks* PressClicks::instance() {
    static PressClicks* shared = [] {
        auto* p = new PressClicks;
        if (auto* app = QCoreApplication::instance()) p->setParent(app);
        return p;
    }();
    return shared;
}

QVariant PressClicks::heldLeftPress() const {
    const auto press = counter_.held();
    if (!press || press->button != int(Qt::LeftButton)) return {};
    return press->global;
}

PressClicks* PressClicks::create(QQmlEngine*, QJSEngine*) {
    PressClicks* p = instance();
    // Shared by every engine: none of them may delete it.
    QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
    return p;
}

void install_press_clicks() {
    static bool installed = false;
    if (installed || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new PressWatch(QCoreApplication::instance()));
}

}  // namespace zyv::panel_kit
