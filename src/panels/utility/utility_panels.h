#pragma once
// Three tiny panels for building toolbars out of panels: the spacer (room,
// or a drag stretch through the chrome's anchor), the drag anchor (a handle
// that moves the window at once) and the theme toggle (light or dark, kept
// across restarts). None observes a service. UI thread.

#include <QString>

#include <functional>

#include "core/settings/enums.h"
#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/utility/utility_configs.h"

namespace zyv::panels::utility {

class SpacerPanel : public dock::KindPanel<core::SpacerConfig> {
    Q_OBJECT
public:
    SpacerPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                core::SpacerConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;

private:
    panel_api::PanelContext context_;
};

class DragAnchorPanel : public dock::KindPanel<DragAnchorConfig> {
    Q_OBJECT
    Q_PROPERTY(int align READ qml_align NOTIFY drawn)
public:
    DragAnchorPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                    DragAnchorConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    int qml_align() const { return int(config().align); }
    /// Where the control sits; the Layout page's one row.
    void set_align(core::Align align);
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

Q_SIGNALS:
    void drawn();

private:
    panel_api::PanelContext context_;
};

/// What the toggle shows and sets while the dark theme is or is not in force.
struct ThemeFace {
    const char* icon;
    const char* tip_id;
    core::Theme target;
};
ThemeFace theme_face(bool dark);

/// Stores a theme choice: live first (every window re-themes), then in the
/// saved settings. Tests replace it.
using ThemeStore = std::function<void(core::Theme)>;
ThemeStore live_theme_store();

class ThemeTogglePanel : public dock::KindPanel<ThemeToggleConfig> {
    Q_OBJECT
    Q_PROPERTY(int align READ qml_align NOTIFY drawn)
public:
    ThemeTogglePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                     ThemeToggleConfig config, ThemeStore store = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    int qml_align() const { return int(config().align); }
    /// Where the control sits; the Layout page's one row.
    void set_align(core::Align align);
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    /// The icon and tooltip for the theme in force (the view passes the
    /// palette's flag, so a change made elsewhere shows at the next refresh).
    Q_INVOKABLE QString iconFor(bool dark) const;
    Q_INVOKABLE QString tipFor(bool dark) const;
    /// A left press: stores the other theme, never "system".
    Q_INVOKABLE void press(bool dark);

Q_SIGNALS:
    void drawn();

private:
    panel_api::PanelContext context_;
    ThemeStore store_;
};

}  // namespace zyv::panels::utility
