/*
 * Prepares a QML engine for the kit: types are registered once per process, then the engine gets
 * its network factory, import path and image providers, and last come three installs that take no
 * engine. The steps on the engine first check whether it already has the item, so a repeated call
 * does not replace a provider or add the path twice.
 */
#include "panel_kit/kit.h"

#include <QQmlEngine>

#include <mutex>

#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/controls/press_clicks.h"
#include "panel_kit/icons/icon_provider.h"
#include "panel_kit/icons/shadow_provider.h"
#include "panel_kit/loads/loaded_images.h"
#include "panel_kit/loads/local_loads.h"
#include "panel_kit/theme/appearance.h"

// Generated with the module; a static library's registration would otherwise
// never be linked in.
extern void qml_register_types_Zyv_Kit();

namespace zyv::panel_kit {

void install_kit(QQmlEngine& engine) {
    static std::once_flag registered;
    std::call_once(registered, [] { qml_register_types_Zyv_Kit(); });
    const QString modules = QStringLiteral("qrc:/qt/qml");
    refuse_network_loads(engine);
    if (!engine.importPathList().contains(modules)) engine.addImportPath(modules);
    // The engine owns a provider once it is added, hence the bare `new`.
    if (!engine.imageProvider(QLatin1String(kIconProviderId)))
        engine.addImageProvider(QLatin1String(kIconProviderId), new TintedIconProvider);
    if (!engine.imageProvider(QLatin1String(kLoadedImageProviderId)))
        engine.addImageProvider(QLatin1String(kLoadedImageProviderId), new LoadedImageProvider);
    if (!engine.imageProvider(QLatin1String(kShadowProviderId)))
        engine.addImageProvider(QLatin1String(kShadowProviderId), new ShadowImageProvider);
    install_design_listener();
    install_focus_visible();
    install_press_clicks();
}

}  // namespace zyv::panel_kit
