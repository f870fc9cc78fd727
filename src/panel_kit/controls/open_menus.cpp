/*
 * Keeps a list of the menus now open, each entered once, and signals only when the list turns from
 * empty to non-empty or back. Closing and destruction both end in `drop`.
 */
#include "panel_kit/controls/open_menus.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <algorithm>

namespace zyv::panel_kit {

bool asks_context_menu(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier & ~Qt::GroupSwitchModifier;
    return (key == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

OpenMenus* OpenMenus::instance() {
    static OpenMenus* shared = [] {
        auto* m = new OpenMenus;
        if (auto* app = QCoreApplication::instance()) m->setParent(app);
        return m;
    }();
    return shared;
}

OpenMenus* OpenMenus::create(QQmlEngine*, QJSEngine*) {
    OpenMenus* m = instance();
    // Shared by every engine: none of them may delete it.
    QJSEngine::setObjectOwnership(m, QJSEngine::CppOwnership);
    return m;
}

void OpenMenus::track(QObject* menu, bool open) {
    if (!menu) return;
    const bool known = std::find(open_.begin(), open_.end(), menu) != open_.end();
    // Repeated reports of the same state stop here, so no menu is listed or connected twice.
    if (open == known) return;
    if (!open) return drop(menu);
    const bool was = any();
    open_.push_back(menu);
    // Covers a menu that dies without reporting itself closed, which would leave a dangling
    // pointer in the list.
    connect(menu, &QObject::destroyed, this, [this, menu] { drop(menu); });
    if (any() != was) Q_EMIT anyChanged();
}

void OpenMenus::drop(QObject* menu) {
    const auto it = std::find(open_.begin(), open_.end(), menu);
    if (it == open_.end()) return;
    open_.erase(it);
    // Without this, each reopening would add another connection.
    disconnect(menu, &QObject::destroyed, this, nullptr);
    // An entry was just removed, so an empty list means the last menu closed.
    if (!any()) Q_EMIT anyChanged();
}

}  // namespace zyv::panel_kit
