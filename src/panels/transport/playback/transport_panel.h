#pragma once
// The transport panel (kind "playback"): the row of playback buttons. It
// keeps the player's last transport snapshot and redraws only when a new
// one differs; presses go to the player. Shuffle, Crossfade and Random are
// hold buttons: a press shorter than 350 ms clicks, a longer one opens a
// menu. UI thread.

#include <QPointF>
#include <QPointer>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "dock/kinds/kind_panel.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panels/common/favourite_cache.h"
#include "panels/transport/playback/transport_config.h"
#include "panels/transport/playback/transport_faces.h"
#include "services/plugins/task.h"

namespace zyv::panels::transport::playback {

enum class HoldKind : std::uint8_t { shuffle = 0, crossfade = 1, random = 2 };

struct TransportDeps {
    std::function<std::chrono::steady_clock::time_point()> now = [] {
        return std::chrono::steady_clock::now();
    };
    /// Runs `task` after `delay` on the UI thread (the hold timer).
    std::function<void(std::chrono::milliseconds delay, std::function<void()> task)> after;
    /// Whether similar tracks can be drawn; the player's answer by default.
    std::function<bool()> similar_available;
    /// A plugin radio seeded by the playing track, when its source has one;
    /// the plugin service's by default.
    std::function<std::optional<services::plugins::Task<base::Result<std::monostate>>>()>
        radio_pick;
    /// Whether the acoustic index can draw a similar track; the settings' by default.
    std::function<bool()> acoustic_available;
};

class TransportPanel : public dock::KindPanel<TransportConfig> {
    Q_OBJECT
    Q_PROPERTY(QVariantList buttons READ qml_buttons NOTIFY faces_changed)
    Q_PROPERTY(int align READ qml_align NOTIFY faces_changed)
    Q_PROPERTY(bool volumePopupOpen READ volume_popup_open NOTIFY popups_changed)
    Q_PROPERTY(QPointF popupPoint READ popup_point NOTIFY popups_changed)
    Q_PROPERTY(float volume READ volume NOTIFY faces_changed)
    Q_PROPERTY(bool muted READ muted NOTIFY faces_changed)
    Q_PROPERTY(QString percentText READ percent_text NOTIFY faces_changed)
    Q_PROPERTY(QObject* holdMenu READ hold_menu NOTIFY popups_changed)
    // The rating button's control writes through the catalogue itself.
    Q_PROPERTY(QObject* library READ library_object CONSTANT)
    Q_PROPERTY(qlonglong ratingTrack READ rating_track NOTIFY faces_changed)
public:
    TransportPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                   TransportConfig config, TransportDeps deps = {});
    ~TransportPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    bool handles_right_click() const override { return true; }
    /// The Layout page: the playback section.
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    /// The faces as drawn now (flash and pulse at the clock's time).
    std::vector<ButtonFace> faces();
    const services::TransportSnapshot& snapshot() const { return snapshot_; }
    /// How many times the panel asked to be drawn again.
    std::uint64_t redraws() const { return redraws_; }

    // ---- input, by the button's index in `items`
    void press(std::size_t index, QPointF window_point);
    void release(std::size_t index);
    /// A right press on a button: the volume button opens its popup (true);
    /// any other leaves the press to the panel's menu (false).
    bool right_press(std::size_t index, QPointF window_point);
    /// `lines` of a vertical wheel (see `wheel_lines`).
    void wheel(std::size_t index, double lines);
    void set_volume_fraction(float fraction);
    void close_popups();
    void toggle_button(PlaybackItem item);
    void set_align(core::Align align);
    /// The buttons in this order; a non-repeatable button only once.
    void set_items(std::vector<PlaybackItem> items);
    void set_play_highlight(PlayHighlight highlight);

    // ---- hold buttons
    void hold_press(HoldKind kind, QPointF point);
    void hold_fire(std::uint64_t generation);
    void hold_release();
    void open_hold_menu(HoldKind kind, QPointF point);
    void random_draw();
    const panel_api::Menu* open_menu() const {
        return hold_menu_entries_ ? &*hold_menu_entries_ : nullptr;
    }

    bool volume_popup_open() const { return volume_popup_.has_value(); }
    QPointF popup_point() const;
    float volume() const { return snapshot_.volume; }
    bool muted() const { return snapshot_.muted; }
    QString percent_text() const;
    QObject* library_object() const { return context_.library.data(); }
    /// The playing track's library id, or -1 (no track, or one the library
    /// does not hold).
    qlonglong rating_track();
    QObject* hold_menu() const { return hold_menu_model_; }
    /// The faces as the view reads them, built at each redraw.
    const QVariantList& qml_buttons();
    int qml_align() const { return int(config().align); }

    Q_INVOKABLE void pressButton(int index, qreal x, qreal y) { press(std::size_t(index), {x, y}); }
    Q_INVOKABLE void releaseButton(int index) { release(std::size_t(index)); }
    Q_INVOKABLE bool rightPressButton(int index, qreal x, qreal y) {
        return right_press(std::size_t(index), {x, y});
    }
    /// The panel's menu for a right press the row keeps: what its host's menu
    /// would show (the kind's entries, the shared ones, Add Panel, zoom). The
    /// panel handles its right presses itself (the volume button's is its
    /// popup), so its host opens no menu for it.
    Q_INVOKABLE QObject* contextMenu();
    /// A vertical wheel event's angle (eighths of a degree) and pixel deltas.
    Q_INVOKABLE void wheelButton(int index, qreal angle, qreal pixels);
    Q_INVOKABLE void setVolumeFraction(qreal f) { set_volume_fraction(float(f)); }
    Q_INVOKABLE void closePopups() { close_popups(); }

Q_SIGNALS:
    void faces_changed();
    void popups_changed();

private:
    void on_player();
    void redraw();
    /// A redraw at the next frame while the flash or the A-B dot moves.
    void next_frame();
    bool similar() const;
    void click(HoldKind kind);
    void set_hold_menu(std::optional<panel_api::Menu> menu, QPointF point);

    panel_api::PanelContext context_;
    TransportDeps deps_;
    services::TransportSnapshot snapshot_;
    std::optional<std::vector<PlaybackItem>> remembered_;
    TransitionFlash flash_;
    std::optional<std::chrono::steady_clock::time_point> pulse_start_;
    FavouriteCache favourites_;
    std::uint64_t press_generation_ = 0;
    struct HoldPress {
        std::uint64_t generation = 0;
        HoldKind kind = HoldKind::shuffle;
        bool fired = false;
    };
    std::optional<HoldPress> hold_;
    std::optional<panel_api::Menu> hold_menu_entries_;
    panel_api::MenuModel* hold_menu_model_ = nullptr;
    QPointer<panel_api::MenuModel> context_menu_;
    std::optional<QPointF> volume_popup_;
    QPointF hold_point_;
    std::uint64_t redraws_ = 0;
    QVariantList buttons_;
    bool buttons_stale_ = true;
    bool frame_pending_ = false;
};

/// The rows of the panel's settings: alignment, the buttons' editor, and the
/// play button's fill while the play button is in the row.
std::vector<panel_api::SettingSection> playback_settings_section(
    TransportPanel& panel, const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::transport::playback
