#pragma once
// The window controls panel (kind "window controls"): the window's own
// buttons as a dock panel. What each piece draws follows the window's live
// facts (pinned, mini layout assigned and current, whether pinning works in
// this session), read at every draw. UI thread.

#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/common/window_hooks.h"
#include "panels/window_controls/window_controls_config.h"

namespace zyv::panels::window_controls {

/// One drawn piece.
struct DrawnPiece {
    WindowControl piece = WindowControl::close;
    std::string object_name;  // "pin-toggle", "mini-toggle", "minimize", ...
    std::string icon;
    std::string color;  // a palette role
    std::string tip_id;
    bool operator==(const DrawnPiece&) const = default;
};

/// The pieces as drawn for the window's facts: a window button at most
/// once, the pin and mini toggle only where they can act.
std::vector<DrawnPiece> drawn_pieces(const WindowControlsConfig& config, const WindowFacts& facts);

class WindowControlsPanel : public dock::KindPanel<WindowControlsConfig> {
    Q_OBJECT
    Q_PROPERTY(QVariantList pieces READ pieces NOTIFY drawn)
    Q_PROPERTY(int align READ qml_align NOTIFY drawn)
    Q_PROPERTY(bool traffic READ traffic NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    WindowControlsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                        WindowControlsConfig config, WindowHooks window = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// 12 px plus 28 per piece other than a spacer, the kind's height.
    panel_api::PanelSize default_min_size() const override;

    void toggle_piece(WindowControl piece);
    /// The arrangement editor's list; a second copy of a piece that is not
    /// repeatable goes.
    void set_items(std::vector<WindowControl> items);
    void set_style(core::ChromeStyle style);
    void set_pin_mini_only(bool on);
    void set_align(core::Align align);

    QVariantList pieces() const;
    int qml_align() const { return int(config().align); }
    bool traffic() const { return config().style == core::ChromeStyle::traffic; }
    /// A press on a piece by its objectName; the window buttons act on the
    /// QML window themselves.
    Q_INVOKABLE void press(const QString& object_name);

Q_SIGNALS:
    void drawn();

private Q_SLOTS:
    void redraw() { Q_EMIT drawn(); }

private:
    panel_api::PanelContext context_;
    WindowHooks window_;
    std::optional<std::vector<WindowControl>> remembered_;
};

}  // namespace zyv::panels::window_controls
