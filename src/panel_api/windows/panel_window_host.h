#pragma once
// The window side of the panel framework: pop-out panel windows and child
// windows (tool windows, dialogs, a panel's own windows), all made from one
// QML engine. The program installs it once its engine exists. UI thread.

#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace zyv::panel_api {

class PanelView;

/// Makes pop-out windows and child windows from `engine`, and installs the
/// pop-out opener and the window closer the menus use.
void install_panel_windows(QQmlEngine& engine);
/// The engine installed above; null before.
QQmlEngine* panel_windows_engine();
/// Starts loading, on the engine's loader thread, the components a panel's
/// settings window is made of, and keeps them: the first such window opened
/// then finds them loaded instead of loading them on the UI thread before it
/// draws. Called once the main window is on screen; again, it does nothing.
/// Returns the components (none without an engine), for their state.
std::vector<QQmlComponent*> preload_panel_settings_window();

inline constexpr QSizeF kPopoutSize{900, 600};

/// Opens a pop-out window around the panel: "zyv - " and the panel's title,
/// 900 x 600 centred, without the window system's frame when child windows
/// go bare. Returns its id, kNoWindow when it could not be made.
WindowId open_popout_window(std::shared_ptr<PanelView> panel, PanelContext context,
                            bool no_dock_back);

/// The title bar of a secondary window: its title, opaque, the window
/// buttons where the look puts them.
struct TitlebarOptions {
    std::string title;
    bool transparent = false;
    bool custom_button_position = false;
};
TitlebarOptions titlebar_options(std::string title);

/// Passes the live resize-border flag to a new window and answers whether
/// child windows go bare (no decorations of the window system).
bool apply_window_prefs(QWindow* window);

struct ChildWindowRequest {
    std::string title;  // already looked up
    /// The title in the language in force; when set it stands in for
    /// `title` and is asked again after every change of language, so the
    /// window's title follows it.
    std::function<std::string()> title_text;
    QSizeF size;                     // centred on the primary display unless `position`
    std::optional<QPoint> position;  // top-left, in screen coordinates
    std::optional<QSizeF> min_size;
    bool resizable = true;
    /// The QML component of the content and its initial properties.
    QUrl content;
    QVariantMap properties;
    /// The frame with the fallback chrome; off only for the shader
    /// confirmation.
    bool framed = true;
    /// Takes the workspace's screen shader when it spreads to every window;
    /// off only for the shader confirmation, which stays unshaded.
    bool screen_shader = true;
    /// An Escape that nothing inside takes dismisses the window: off for the
    /// dialogs that keep Escape from closing them.
    bool escape_closes = true;
};

/// The text of message `id` in the language in force at each call: a
/// `title_text` for a window titled by one message.
std::function<std::string()> message_title(std::string id);

/// Opens a child window: titled through the title registry, active, opaque,
/// application id "zyv", without the window system's decorations when child
/// windows go bare, closed by an Escape nothing inside took unless the request
/// says otherwise. Null (and the error logged as "failed to open child
/// window: …") when it could not be made.
QQuickWindow* open_child_window(const ChildWindowRequest& request);
/// The same for a window whose QML reads `controller` (set as the property
/// `name`): the window owns it once open; when none opens it is deleted.
/// Escape runs the controller's invokable `cancel()` when it has one, so it
/// does what the view's Cancel does (which may refuse while work runs).
QQuickWindow* open_child_window(ChildWindowRequest request, const QString& name,
                                QObject* controller);

}  // namespace zyv::panel_api
