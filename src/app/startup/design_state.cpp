// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include "app/startup/design_state.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "core/panel/slider_look.h"
#include "design/state/design_state.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::startup {

namespace {

void record_appearance() {
    const bool light = palette_is_light(QGuiApplication::palette());
    core::update_os_appearance(light ? core::OsAppearance::light : core::OsAppearance::dark);
}

// A change of the desktop's look reaches the application as a new palette
// and every window as a theme change; either one is read afresh. Watching
// the application sees both. The windows' own palettes are the kit's, so
// this never hears the program's own colours.
class AppearanceFollower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange)
            record_appearance();
        return false;
    }
};

}  // namespace

bool palette_is_light(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() >= 128;
}

void follow_os_appearance() {
    record_appearance();
    // One follower serves every window for the rest of the run.
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    qApp->installEventFilter(new AppearanceFollower(qApp));
}

core::AppHooks design_hooks() {
    using design::Clock;
    core::AppHooks h;
    h.set_palettes = [](const design::Palette& dark, const design::Palette& light) {
        design::set_palettes(dark, light, Clock::now());
    };
    h.set_theme_light = [](bool light) { design::set_theme_light(light, Clock::now()); };
    h.set_surface_levels = &design::set_opacity_levels;
    h.set_backdrop_all_windows = [](bool on) {
        design::set_backdrop_all_windows(on);
        panel_kit::sync_window_art_tints();
    };
    h.set_keep_theme = [](bool on) { design::set_keep_theme(on, Clock::now()); };
    h.set_art_theming = [](bool on) { design::set_art_theming(on, Clock::now()); };
    h.set_slider_look = [](const core::SliderLook& look) {
        core::set_slider_look(look.knob, look.rounding);
    };
    h.set_app_font_size = &design::set_app_font_size;
    h.refresh_windows = [] {
        // Through the design state, so a look applied under a hold is
        // refreshed once.
        design::request_refresh();
        // A live flag the menubar or the launcher draws from may have
        // changed; the workspaces are the UI thread's, and a refresh may come
        // from any.
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [] {
                    for (workspace::Workspace* w : workspace::workspace_windows())
                        w->follow_live_flags();
                },
                Qt::QueuedConnection);
    };
    return h;
}

}  // namespace zyv::startup
