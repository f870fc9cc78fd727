/*
 * Hands QML the gap, padding and border line that tab_bar_look() gives for a look and a size.
 */
#include "dock/view/dock_style.h"

#include "dock/view/group_view.h"

namespace zyv::dock {

QVariantMap DockStyle::tabBarLook(int look, int size) const {
    const TabBarLook l = tab_bar_look(look, size);
    return {{QStringLiteral("gap"), l.gap},
            {QStringLiteral("padding"), l.padding},
            {QStringLiteral("borderLine"), l.border_line}};
}

}  // namespace zyv::dock
