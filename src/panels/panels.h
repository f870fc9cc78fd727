#pragma once
// Making the panel kinds' QML types available to an engine that has the kit.

class QQmlEngine;

namespace zyv::panels {

/// Registers `Zyv.Panels` (once per process) and installs the kit. UI thread.
void install_panels(QQmlEngine& engine);

}  // namespace zyv::panels
