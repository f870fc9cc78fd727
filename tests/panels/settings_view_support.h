#pragma once
// A window showing a panel's settings pages over their controller, as the
// panel settings window draws them, for the offscreen view tests.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include <memory>

#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/panels.h"

namespace zyv::test {

/// Installs the panels and the panel windows on `engine` and shows a
/// `width` × `height` window of the settings view over `settings` (a
/// PanelSettingsController); null, with the reason in `errors`, when the
/// window could not be made or never showed.
inline std::unique_ptr<QObject> show_settings_view(QQmlEngine& engine, QObject* settings,
                                                   int width, int height, QString* errors) {
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    const QByteArray qml = "import QtQuick\nimport Zyv.PanelApi\nWindow {\n width: " +
                           QByteArray::number(width) + "; height: " + QByteArray::number(height) +
                           "\n id: win\n property var ctl: null\n "
                           "PanelSettingsView { settings: win.ctl }\n}";
    auto root = create_qml(engine, qml, errors);
    if (!root) return root;
    root->setProperty("ctl", QVariant::fromValue(settings));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    if (!wait_until([&] { return window->isExposed(); }, 3000)) {
        if (errors) *errors = QStringLiteral("the settings view's window never showed");
        return nullptr;
    }
    return root;
}

/// The slider strip inside a settings row: the item named "slider…" that
/// holds a knob; null when the row has none.
inline QQuickItem* slider_strip_in(QQuickItem* item) {
    if (!item) return nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName().startsWith(QStringLiteral("slider")) &&
            find_named<QQuickItem>(child, "knob"))
            return child;
        if (auto* found = slider_strip_in(child)) return found;
    }
    return nullptr;
}

/// A panel's settings view shown on page `page` of its controller, with the
/// engine and window it stands on; `root` is null, with the reason in
/// `errors`, when it could not be shown.
struct SettingsPageView {
    SettingsPageView(std::shared_ptr<panel_api::PanelView> panel, int page, int width, int height)
        : settings(std::move(panel), nullptr) {
        settings.selectPage(page);
        root = show_settings_view(engine, &settings, width, height, &errors);
        window = qobject_cast<QQuickWindow*>(root.get());
    }

    panel_api::PanelSettingsController settings;
    QQmlEngine engine;
    QString errors;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

}  // namespace zyv::test
