#pragma once
// Where the views of the panels' QML module are found.

#include <QString>
#include <QUrl>

namespace zyv::panels {

/// The view `view` of the panels' QML module, e.g. "GroupPanel".
inline QUrl panels_qml_view(const char* view) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/%1.qml").arg(QLatin1String(view)));
}

}  // namespace zyv::panels
