#pragma once
// Making the dock's QML available to the program's engine: `import Zyv.Dock`
// resolves, with the framework's and the kit's modules it draws with.

class QQmlEngine;

namespace zyv::dock {

/// Registers the dock's QML types (once per process) after installing the
/// panel framework's windows and the kit on `engine`. UI thread.
void install_dock(QQmlEngine& engine);

}  // namespace zyv::dock
