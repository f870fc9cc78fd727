/*
 * Keeps one opener for the whole process and calls it from a zero-delay timer.
 */
#include "app/workspace/main_window_opener.h"

#include <QCoreApplication>
#include <QTimer>

namespace zyv::workspace {

namespace {
MainWindowOpener& opener_slot() {
    static MainWindowOpener opener;
    return opener;
}
}  // namespace

void set_main_window_opener(MainWindowOpener opener) {
    opener_slot() = std::move(opener);
}

void open_main_window_with(LayoutChoice choice) {
    QTimer::singleShot(0, QCoreApplication::instance(), [choice = std::move(choice)] {
        // Looked up when the timer fires, so the opener installed by then is used.
        if (opener_slot()) opener_slot()(choice);
    });
}

}  // namespace zyv::workspace
