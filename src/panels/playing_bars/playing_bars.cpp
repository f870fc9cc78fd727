/*
 * Turns an analysis feed into three animated bar heights and paints them. A paint of the canvas
 * first advances the shared state by one step, which refreshes the targets when the feed's
 * generation has changed and eases the shown levels towards them, then lays out rectangles from
 * those levels. While the state reports motion, the paint queues the next one, so the animation
 * sustains itself and stops once the feed is stale and the levels have settled.
 */
#include "panels/playing_bars/playing_bars.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "services/player/player.h"

namespace zyv::panels::playing_bars {

namespace {

constexpr double kSkipBelowSecs = 0.004;
constexpr double kLongestStepSecs = 0.1;
constexpr double kStaleAfterSecs = 0.15;
constexpr float kRiseRate = 40.0f;
constexpr float kFallRate = 10.0f;
constexpr float kRestLevel = 0.002f;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The result is kept to 0..bins, so it can serve as an end index. The negated test also sends NaN
// to 0.
std::size_t bin_of(double hz, double rate, std::size_t bins) {
    const double b = std::floor(hz * double(kBarsFftSize) / rate);
    if (!(b >= 0)) return 0;
    return b >= double(bins) ? bins : std::size_t(b);
}

}  // namespace

std::array<float, 3> band_targets(std::span<const float> magnitudes, std::uint32_t rate) {
    static constexpr double kEdges[4] = {40, 250, 2000, 8000};
    const double r = rate == 0 ? 1.0 : double(rate);
    const std::size_t bins = magnitudes.size();
    std::array<float, 3> out{};
    for (std::size_t band = 0; band < 3; ++band) {
        // At 44100 Hz the edges fall on bins 0, 5, 46 and 185. The end is at least one past the
        // start, so a narrow band still reads one bin; a start at or beyond the spectrum leaves
        // the band empty.
        const std::size_t start = bin_of(kEdges[band], r, bins);
        const std::size_t end =
            std::min(std::max(bin_of(kEdges[band + 1], r, bins), start + 1), bins);
        double db = -114.0;  // an empty band
        if (start < end) {
            const float peak = *std::max_element(magnitudes.begin() + std::ptrdiff_t(start),
                                                 magnitudes.begin() + std::ptrdiff_t(end));
            // The small offset keeps the logarithm finite for a silent bin.
            db = 20.0 * std::log10(double(peak) + 1e-9);
        }
        // For example, -39 dB gives 27 / 54 = 0.5.
        out[band] = float(std::clamp((db + 66.0) / 54.0, 0.0, 1.0));
    }
    return out;
}

void update_playing_bars(PlayingBarsState& state, const services::AnalysisFeed* feed,
                         Clock::time_point now) {
    double dt = 1.0 / 60.0;
    if (state.last_update) {
        const double since = seconds(now - *state.last_update);
        // Returning before last_update moves lets short intervals add up until a step is due.
        if (since < kSkipBelowSecs) return;
        dt = std::min(since, kLongestStepSecs);
    }
    state.last_update = now;

    // Without a feed the generation counts as unchanged, so moved implies a feed and the
    // dereference below relies on that.
    const std::uint64_t generation = feed ? feed->generation() : state.last_generation;
    const bool moved = generation != state.last_generation;
    if (moved) {
        state.last_generation = generation;
        state.last_feed_change = now;
    }
    const bool stale =
        !state.last_feed_change || seconds(now - *state.last_feed_change) > kStaleAfterSecs;
    // A feed too short for a spectrum leaves the targets as they were.
    if (moved)
        if (const auto spectrum = feed->spectrum(kBarsFftSize))
            state.target = band_targets(*spectrum, feed->sample_rate());
    // Zero targets let the bars sink gradually instead of dropping at once.
    if (stale) state.target = {};

    bool resting = true;
    for (std::size_t i = 0; i < 3; ++i) {
        const float rate = state.shown[i] < state.target[i] ? kRiseRate : kFallRate;
        // The factor is capped at 1 so a long step lands on the target without overshooting: at
        // 1/60 s a rise covers two thirds of the distance and a fall one sixth, while at 0.1 s
        // both arrive.
        state.shown[i] += std::min(rate * float(dt), 1.0f) * (state.target[i] - state.shown[i]);
        resting = resting && state.shown[i] <= kRestLevel;
    }
    state.animating = !stale || !resting;
}

std::array<BarRect, 3> bar_rects(const PlayingBarsState& state, double x, double y, double w,
                                 double h) {
    const double g = std::max(0.14 * w, 2.0);
    const double gap = 0.6 * g;
    const double x0 = x + (w - (3 * g + 2 * gap)) / 2;
    const double base = y + 0.78 * h;
    std::array<BarRect, 3> out;
    for (std::size_t i = 0; i < 3; ++i) {
        // A level of 0 still leaves 18% of the full height; with h = 40 the bars run from about 4
        // to 22.4.
        const double height = (0.82 * double(state.shown[i]) + 0.18) * 0.56 * h;
        out[i] = {x0 + double(i) * (g + gap), base - height, g, height, g / 2};
    }
    return out;
}

PlayingBarsCanvas::PlayingBarsCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

QObject* PlayingBarsCanvas::player() const {
    return player_.data();
}

void PlayingBarsCanvas::set_player(QObject* player) {
    // An object of another type casts to null and so clears the player.
    auto* p = qobject_cast<services::Player*>(player);
    if (p == player_) return;
    player_ = p;
    Q_EMIT playerChanged();
    update();
}

void PlayingBarsCanvas::set_color(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    update();
}

void PlayingBarsCanvas::set_state(std::shared_ptr<PlayingBarsState> state) {
    // Null is refused because paint() and animating() dereference the state unchecked.
    if (!state) return;
    state_ = std::move(state);
    update();
}

void PlayingBarsCanvas::paint(QPainter* painter) {
    const bool was = state_->animating;
    std::shared_ptr<services::AnalysisFeed> feed = player_ ? player_->analysis_feed() : nullptr;
    update_playing_bars(*state_, feed.get(), Clock::now());
    painter->setPen(Qt::NoPen);
    painter->setBrush(color_);
    for (const auto& r : bar_rects(*state_, 0, 0, width(), height()))
        painter->drawRoundedRect(QRectF(r.x, r.y, r.width, r.height), r.radius, r.radius);
    if (was != state_->animating) Q_EMIT animatingChanged();
    // Another frame while the bars move; at rest they wait for the next paint.
    if (state_->animating)
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
}

}  // namespace zyv::panels::playing_bars
