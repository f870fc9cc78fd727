#pragma once
// The playing bars: three rounded bars (low, middle, high) that rise and fall
// with the playing audio, drawn over the cover of the row that plays. Each
// paint moves a tiny state towards the band levels of the analysis feed; the
// bars rest at their idle height once the feed stops moving. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "services/player/analysis_feed.h"

namespace zyv::services {
class Player;
}

namespace zyv::panels::playing_bars {

using Clock = std::chrono::steady_clock;

/// Kept by the row between frames.
struct PlayingBarsState {
    std::optional<Clock::time_point> last_update;
    std::optional<Clock::time_point> last_feed_change;
    std::uint64_t last_generation = 0;
    std::array<float, 3> target{};
    std::array<float, 3> shown{};
    bool animating = false;
};

inline constexpr std::size_t kBarsFftSize = 1024;

/// The three band targets of a spectrum of `kBarsFftSize` points at `rate`
/// Hz (0 counts as 1): the loudest bin of 40–250, 250–2000 and 2000–8000 Hz
/// mapped from −66..−12 dB onto 0..1.
std::array<float, 3> band_targets(std::span<const float> magnitudes, std::uint32_t rate);

/// One step at instant `now`, reading `feed` (none: a feed that never moves).
void update_playing_bars(PlayingBarsState& state, const services::AnalysisFeed* feed,
                         Clock::time_point now);

struct BarRect {
    double x = 0, y = 0, width = 0, height = 0, radius = 0;
};
/// The three bars painted into the bounds (x, y, w, h).
std::array<BarRect, 3> bar_rects(const PlayingBarsState& state, double x, double y, double w,
                                 double h);

/// The canvas: paints the bars of its player's feed every frame and asks for
/// another frame while they move. The rounded backdrop is the QML element's.
class PlayingBarsCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* player READ player WRITE set_player NOTIFY playerChanged)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
public:
    explicit PlayingBarsCanvas(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QObject* player() const;
    void set_player(QObject* player);
    QColor color() const { return color_; }
    void set_color(const QColor& color);
    bool animating() const { return state_->animating; }
    /// The state the row keeps alive between frames.
    std::shared_ptr<PlayingBarsState> state() const { return state_; }
    void set_state(std::shared_ptr<PlayingBarsState> state);

Q_SIGNALS:
    void playerChanged();
    void colorChanged();
    void animatingChanged();

private:
    QPointer<services::Player> player_;
    QColor color_;
    std::shared_ptr<PlayingBarsState> state_ = std::make_shared<PlayingBarsState>();
};

}  // namespace zyv::panels::playing_bars
