#pragma once
// A settings row's extras as the view draws them in the clear: a masked
// input's text is drawn hidden, so it is left out.

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "app/settings_window/window_items.h"

namespace zyv::settings_window::testing {

inline QVariantMap extra_shown(const WindowItems& items, const QString& key) {
    QVariantMap extra = items.extra(key);
    QVariantList inputs = extra.value("inputs").toList();
    for (QVariant& in : inputs) {
        QVariantMap m = in.toMap();
        if (m.value("masked").toBool()) m.remove("text");
        in = m;
    }
    if (!inputs.isEmpty()) extra.insert("inputs", inputs);
    return extra;
}

}  // namespace zyv::settings_window::testing
