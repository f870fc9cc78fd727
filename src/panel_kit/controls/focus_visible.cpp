#include "panel_kit/controls/focus_visible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>

namespace zyv::panel_kit {
namespace {

class KeystrokeWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Where the key dispatcher sees the keys it shows the rings itself,
        // having read first whether they showed: this watch may see a key
        // before it does.
        if (event->type() == QEvent::KeyPress && !FocusVisible::instance()->keys_told_elsewhere())
            FocusVisible::instance()->set_shown(true);
        return false;
    }
};

}  // namespace

FocusVisible* FocusVisible::instance() {
    static FocusVisible* shared = [] {
        auto* f = new FocusVisible;
        if (auto* app = QCoreApplication::instance()) f->setParent(app);
        return f;
    }();
    return shared;
}

FocusVisible* FocusVisible::create(QQmlEngine*, QJSEngine*) {
    FocusVisible* f = instance();
    // Shared by every engine: none of them may delete it.
    QJSEngine::setObjectOwnership(f, QJSEngine::CppOwnership);
    return f;
}

void FocusVisible::set_shown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    Q_EMIT shownChanged();
}

void install_focus_visible() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    FocusVisible::instance()->set_shown(true);
    QCoreApplication::instance()->installEventFilter(
        new KeystrokeWatch(QCoreApplication::instance()));
}

}  // namespace zyv::panel_kit
