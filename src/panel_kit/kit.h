#pragma once
// Making the kit available to a QML engine: `import Zyv.Kit` resolves, the
// tinted icon provider is installed, network loads are refused and the
// design state's follow-ups reach the windows. The program has one engine for
// all its windows.

class QQmlEngine;

namespace zyv::panel_kit {

/// Registers the kit's types (once per process), adds the module's import
/// path, the icon provider and the refusing network access to `engine`, and
/// installs the design listener. UI thread, after the application object
/// exists.
void install_kit(QQmlEngine& engine);

}  // namespace zyv::panel_kit
