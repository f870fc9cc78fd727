#pragma once
// The track info panel (kind "track info"): a line, or a few stacked lines,
// saying what plays, built from the user's pieces. A player notification
// redraws it only when the transport snapshot changed; the track record is
// read once per entry and tags revision, the next line once per queue
// revision. Over-long lines crawl and rows take turns on a frame timer that
// stops while nothing moves (one wake-up covers a rest). UI thread.

#include <QTimer>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panels/common/favourite_cache.h"
#include "panels/transport/track_info/info_rows.h"
#include "panels/transport/track_info/marquee.h"
#include "panels/transport/track_info/output_chip.h"

namespace zyv::panels::transport::track_info {

struct TrackInfoDeps {
    std::function<Instant()> now = [] { return std::chrono::steady_clock::now(); };
    /// The catalogue's record of an entry; the library's by default.
    std::function<std::optional<services::TrackSummary>(const services::ItemKey&)> lookup;
};

class TrackInfoPanel : public dock::KindPanel<TrackInfoConfig> {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ qml_rows NOTIFY drawn)
    Q_PROPERTY(QString idleText READ idle_text NOTIFY drawn)
    Q_PROPERTY(QVariantList idleChips READ idle_chips NOTIFY drawn)
    Q_PROPERTY(int align READ qml_align NOTIFY drawn)
    Q_PROPERTY(bool marquee READ marquee_on NOTIFY drawn)
    Q_PROPERTY(QVariantList offsets READ offsets NOTIFY moved)
    Q_PROPERTY(int shownRow READ shown_row NOTIFY moved)
    Q_PROPERTY(qreal rowOpacity READ row_opacity NOTIFY moved)
    /// The catalogue the rating piece writes to.
    Q_PROPERTY(QObject* library READ library_object CONSTANT)
public:
    TrackInfoPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                   TrackInfoConfig config, TrackInfoDeps deps = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    panel_api::PanelSize default_min_size() const override { return {120, 40}; }
    /// The Behavior page's Marquee section: the marquee and cycling group.
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    /// The Layout page: the alignment, the pieces and each row's size.
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    /// Composes the frame: the rows, or the idle line when nothing plays.
    void compose();
    const std::vector<InfoRow>& rows() const { return rows_; }
    const std::optional<std::string>& idle_line() const { return idle_; }
    std::uint64_t redraws() const { return redraws_; }
    void set_marquee(MarqueeMode mode);
    /// The pieces in rows cut by breaks; a piece twice in a row stays once.
    void set_items(std::vector<InfoPiece> items);
    /// Changes the record and draws the panel again.
    void change(const std::function<void(TrackInfoConfig&)>& edit);
    /// Steps the moving lines and the row cycle once.
    void step();
    bool frame_pending() const { return frame_timer_.isActive(); }
    bool wake_pending() const { return wake_timer_.isActive(); }

    QVariantList qml_rows() const { return qml_rows_; }
    QString idle_text() const { return QString::fromStdString(idle_.value_or("")); }
    QVariantList idle_chips() const { return idle_chips_; }
    int qml_align() const { return int(config().align); }
    bool marquee_on() const { return config().marquee != MarqueeMode::off; }
    QVariantList offsets() const;
    int shown_row() const { return cycling() ? int(cycle_step_.shown) : -1; }
    qreal row_opacity() const { return cycling() ? cycle_step_.opacity : 1.0; }
    QObject* library_object() const { return context_.library.data(); }

    /// The view's measure of a text line: its room and how much wider one
    /// copy of it is.
    Q_INVOKABLE void lineMetrics(int line, qreal room, qreal overflow);
    Q_INVOKABLE void toggleFavourite();

Q_SIGNALS:
    void drawn();
    void moved();

private:
    void on_player();
    void redraw();
    bool cycling() const;
    std::optional<services::TrackSummary> record_of(const services::ItemKey& item);
    NextFacts next_facts();
    QVariantMap chip_map(const OutputChip& chip) const;
    void plan(const std::vector<LineStep>& steps);

    panel_api::PanelContext context_;
    TrackInfoDeps deps_;
    services::TransportSnapshot snapshot_;
    std::optional<services::ItemKey> entry_;
    struct TrackCache {
        services::ItemKey key;
        std::uint64_t tags_revision = 0;
        std::optional<services::TrackSummary> record;
    };
    std::optional<TrackCache> track_;
    struct NextCache {
        std::uint64_t revision = 0;
        NextFacts facts;
    };
    std::optional<NextCache> next_;
    FavouriteCache favourites_;
    std::vector<InfoRow> rows_;
    std::optional<std::string> idle_;
    QVariantList qml_rows_, idle_chips_;
    struct Metrics {
        float room = 0, overflow = 0;
    };
    std::vector<Metrics> metrics_;
    std::vector<MarqueeLine> lines_;
    std::vector<std::size_t> line_rows_;  // the row index of each line
    RowCycle cycle_;
    CycleStep cycle_step_;
    QTimer frame_timer_, wake_timer_, settle_timer_;
    std::uint64_t redraws_ = 0;
};

/// The kind's settings rows in two groups: the output chip's colours, the
/// marquee and row cycling; then alignment, the pieces and each row's size.
/// Rows of options that change nothing seen as the record stands are left
/// out; a group the search empties is none.
std::optional<panel_api::SettingSection> track_info_motion_rows(
    TrackInfoPanel& panel, const panel_kit::SettingsSearch& search);
std::optional<panel_api::SettingSection> track_info_layout_rows(
    TrackInfoPanel& panel, const panel_kit::SettingsSearch& search);
/// Both groups, in that order.
std::vector<panel_api::SettingSection> track_info_settings(TrackInfoPanel& panel,
                                                           const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::transport::track_info
