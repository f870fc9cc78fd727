#pragma once
// Loading of the root QML scene, shared by main() and the UI tests.

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace zyv {

/// Loads the main scene into `engine` and returns its window, or nullptr when the
/// scene failed to load (errors are logged).
QQuickWindow* load_main_scene(QQmlApplicationEngine& engine);

}  // namespace zyv
