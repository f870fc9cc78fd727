#pragma once
// The volume panel (kind "volume"): a speaker that mutes, a slider and a
// readout in the user's order, with spacers. It keeps the player's last
// transport snapshot and redraws only when a new one differs. UI thread.

#include <QStringList>

#include <optional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/transport/volume/volume_config.h"

namespace zyv::panels::transport::volume {

/// The readout of a volume 0..2: a percent, or the decibel gain it applies.
std::string volume_readout(float volume, bool decibels);
/// The speaker's icon for a volume and mute state.
std::string volume_icon(float volume, bool muted);
/// The speaker's tooltip; the level is named only while no readout shows it.
std::string volume_tooltip(const VolumeConfig& config, float volume, bool muted);

class VolumePanel : public dock::KindPanel<VolumeConfig> {
    Q_OBJECT
    Q_PROPERTY(QStringList pieces READ pieces NOTIFY drawn)
    Q_PROPERTY(int align READ qml_align NOTIFY drawn)
    Q_PROPERTY(bool stretch READ stretch NOTIFY drawn)
    Q_PROPERTY(bool percentDb READ percent_db NOTIFY drawn)
    Q_PROPERTY(qreal fraction READ fraction NOTIFY drawn)
    Q_PROPERTY(bool muted READ muted NOTIFY drawn)
    Q_PROPERTY(QString iconPath READ icon_path NOTIFY drawn)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY drawn)
    Q_PROPERTY(QString readout READ readout NOTIFY drawn)
public:
    VolumePanel(const dock::PanelKind& kind, panel_api::PanelContext context, VolumeConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// The Layout page: alignment, pieces, and the stretch and readout rows
    /// of the pieces shown.
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    panel_api::PanelSize default_min_size() const override { return {40, 40}; }

    const services::TransportSnapshot& snapshot() const { return snapshot_; }
    std::uint64_t redraws() const { return redraws_; }
    void toggle_piece(VolumeItem item);
    void toggle_stretch();
    void set_align(core::Align align);
    /// The pieces in this order; a non-repeatable piece only once.
    void set_items(std::vector<VolumeItem> items);
    void set_stretch(bool on);
    void set_percent_db(bool on);

    /// The pieces as drawn: a non-repeatable piece once, a spacer every time.
    QStringList pieces() const;
    int qml_align() const { return int(config().align); }
    bool stretch() const { return config().stretch; }
    bool percent_db() const { return config().percent_db; }
    qreal fraction() const;
    bool muted() const { return snapshot_.muted; }
    QString icon_path() const;
    QString tooltip() const;
    QString readout() const;

    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void setVolumeFraction(qreal fraction);
    /// A vertical wheel anywhere on the row: its angle (eighths of a degree)
    /// and pixel deltas, turned into lines by `wheel_lines`.
    Q_INVOKABLE void wheel(qreal angle, qreal pixels);

Q_SIGNALS:
    void drawn();

private:
    void on_player();
    void redraw();

    panel_api::PanelContext context_;
    services::TransportSnapshot snapshot_;
    std::optional<std::vector<VolumeItem>> remembered_;
    std::uint64_t redraws_ = 0;
};

}  // namespace zyv::panels::transport::volume
