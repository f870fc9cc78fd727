#pragma once
// The main window's QML, shared by start-up and the UI tests.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>

#include <optional>

namespace zyv::workspace {
class Workspace;
}

namespace zyv {

/// Makes the program's QML modules (the kit, the panel framework, the dock
/// and the application's own) available to `engine`. Once per engine is
/// enough; later calls do nothing new. UI thread.
void install_app_qml(QQmlEngine& engine);

/// Builds a main window around `workspace` (not shown yet) and hands the
/// workspace its window, which then owns it. Null, with the errors logged,
/// when the window's QML does not load. With `size` the window is built at
/// that size, so its content is laid out once, not again as it first shows.
QQuickWindow* create_workspace_window(QQmlEngine& engine, workspace::Workspace* workspace,
                                      std::optional<QSize> size = std::nullopt);

}  // namespace zyv
