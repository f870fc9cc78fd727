#pragma once
// A painted item's repaints wait while it is hidden: Qt Quick paints a
// dirty QQuickPaintedItem into its own image whether it shows or not, and a
// tile wall's hidden faces (the emblem of a tile that has a cover, the cover
// of a tile that draws a card) take a new name or picture every time their
// line is reused. The item asks here instead of calling update(), and
// passes on its visibility changes. UI thread.

#include <QQuickItem>

namespace zyv::panel_kit {

class ShownRepaint {
public:
    /// Repaints `item` now when it shows, else once it shows again.
    void request(QQuickItem& item) {
        if (item.isVisible()) {
            stale_ = false;
            item.update();
        } else {
            stale_ = true;
        }
    }
    /// From the item's itemChange: a repaint held back while hidden runs.
    void item_changed(QQuickItem& item, QQuickItem::ItemChange change) {
        if (change == QQuickItem::ItemVisibleHasChanged && stale_ && item.isVisible()) {
            stale_ = false;
            item.update();
        }
    }
    bool stale() const { return stale_; }

private:
    bool stale_ = false;
};

}  // namespace zyv::panel_kit
