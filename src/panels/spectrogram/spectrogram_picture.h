#pragma once
// The spectrogram's running state and its two steps each frame: the update
// turns the newest magnitude spectrum into a column of 256 band levels and
// pushes it into a ring of past columns at the configured speed (columns
// owed from the time between frames, at most 0.1 s of them); the paint
// keeps a picture of one pixel per cell up to date (only the columns pushed
// since the last paint are drawn, after one move of the kept pixels),
// stretches it over the canvas and draws gridlines and frequency labels
// (placed and laid out again only when the size, range or font changes).
// UI thread.

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "design/palette.h"
#include "panels/common/label_text.h"
#include "panels/spectrogram/spectrogram_config.h"
#include "services/player/analysis_feed.h"

class QPainter;

namespace zyv::panels::spectrogram {

constexpr std::size_t kBands = 256;

struct SpectrogramState {
    std::vector<float> column;  // kBands levels 0..1, lowest band first
    std::vector<float> ring;    // history × kBands; slot k at k × kBands
    std::size_t write_index = 0;  // the next slot, also the oldest column
    std::size_t silent_count = 0;
    float accumulator = 0;  // columns owed
    std::optional<double> last_paint, last_data;  // s, steady clock
    std::uint64_t seen_generation = 0;
    struct Analysis {
        std::uint32_t rate = 0;
        SpectrogramSettings settings;
    };
    std::optional<Analysis> analysis;
    bool animating = false;
    bool dirty = false;
    std::optional<std::size_t> pushed;  // none: a full redraw is due
    struct PictureKey {
        Orientation direction;
        SpectrogramColormap map;
        Rgb24 low, middle, high;
        bool operator==(const PictureKey&) const = default;
    };
    std::optional<PictureKey> key;
    std::vector<std::uint32_t> colour_table;  // 0xAARRGGBB, 256 entries
    QImage picture;
    // The ruler's gridlines and labels for the size, range and scale of `ruler_key`.
    struct RulerKey {
        float width, height;
        Orientation direction;
        float lo, hi;
        bool log_scale, labels;
        bool operator==(const RulerKey&) const = default;
    };
    struct RulerMark {
        float at;  // along the canvas' x or y
        bool labelled;
        LabelText label;
        float x, y;
    };
    std::optional<RulerKey> ruler_key;
    LabelFont label_font;
    std::vector<RulerMark> ruler;
    std::size_t history() const { return ring.size() / kBands; }
};

/// One column of kBands levels from magnitudes at a sample rate, over
/// lo..hi Hz (log or even spacing), floor..ceiling dB mapped onto 0..1.
void spectrogram_column(std::span<const float> magnitudes, std::uint32_t rate,
                        const SpectrogramSettings& settings, std::span<float> out);

void spectrogram_update(SpectrogramState& state, const services::AnalysisFeed& feed,
                        const SpectrogramConfig& config, bool hold, double now);

/// Brings the picture up to date for the palette's colours.
void spectrogram_picture(SpectrogramState& state, const SpectrogramConfig& config,
                         const design::Palette& palette);

void spectrogram_paint(QPainter& painter, SpectrogramState& state, float width, float height,
                       const SpectrogramConfig& config, const design::Palette& palette,
                       float text_scale);

}  // namespace zyv::panels::spectrogram
