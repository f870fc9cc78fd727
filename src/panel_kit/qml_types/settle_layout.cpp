#include "panel_kit/qml_types/settle_layout.h"

#include <QtQuick/private/qquickitem_p.h>

#include <vector>

namespace zyv::panel_kit {

namespace {

// A text that wraps in one pass moves the layout around it in the next: a
// row of nested layouts settles in two or three.
constexpr int kRounds = 4;

// One round, deepest first (an inner layout sizes its items before the one
// around it reads their sizes); `sizes` gets every item's size and implicit
// size after it. False when nothing waited.
bool polish_round(QQuickItem* item, std::vector<qreal>& sizes) {
    bool ran = false;
    for (QQuickItem* child : item->childItems()) ran |= polish_round(child, sizes);
    if (QQuickItemPrivate::get(item)->polishScheduled) {
        item->ensurePolished();
        ran = true;
    }
    sizes.insert(sizes.end(),
                 {item->width(), item->height(), item->implicitWidth(), item->implicitHeight()});
    return ran;
}

}  // namespace

void settle_layout(QQuickItem* root) {
    if (!root) return;
    std::vector<qreal> last, now;
    for (int round = 0; round < kRounds; ++round) {
        now.clear();
        if (!polish_round(root, now)) return;
        // The flags stay set until the window's own polish: a round that
        // moved nothing is the end.
        if (now == last) return;
        last.swap(now);
    }
}

}  // namespace zyv::panel_kit
