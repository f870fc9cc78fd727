// One frame of each visualizer built so far, as its canvas draws it: a
// 1280 × 360 picture painted in software from a playing feed. The waveform
// draws 2,048 buckets of a stereo track with its playhead, tint, A-B loop,
// bookmarks and cues; the spectrum analyses two zones (4,096 below 1 kHz,
// 16,384 above), the VU meter measures stereo RMS with caps and its scale,
// the spectrogram scrolls 4,096-point columns into its 512-column picture at
// 40 a second, the oscilloscope traces a triggered 20 ms window on 1,280 columns with
// seven afterglow frames and fill, each from a feed that advances every
// frame, and the particles field steps and paints 4,000 particles under
// turbulence. The target is 2.5 ms a frame each, so six kinds fit a 16 ms
// frame together. Then six hidden panels, one of each kind, are woken as a
// player's notifications wake them: the target is 50 us a round, and none
// of them may render (so none reads a feed).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "dock/kinds/panel_kinds.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/oscilloscope/oscilloscope_panel.h"
#include "panels/oscilloscope/oscilloscope_scope.h"
#include "panels/particles/particles_field.h"
#include "panels/particles/particles_panel.h"
#include "panels/spectrogram/spectrogram_panel.h"
#include "panels/spectrum/spectrum_panel.h"
#include "panels/vu/vu_panel.h"
#include "panels/waveform/waveform_panel.h"
#include "panels/spectrogram/spectrogram_picture.h"
#include "panels/spectrum/spectrum_analysis.h"
#include "panels/vu/vu_meter.h"
#include "panels/waveform/waveform_paint.h"

namespace {

using Clock = std::chrono::steady_clock;

double median_ms(const std::function<void()>& run) {
    std::vector<double> ms;
    for (int round = 0; round < 60; ++round) {
        const auto t0 = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void line(const char* kind, double ms) {
    std::printf("viz_panels/frame-%s: %.3f ms ratio %.2f vs target-2.5\n", kind, ms, ms / 2.5);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    namespace wf = zyv::panels::waveform;
    namespace sp = zyv::panels::spectrum;
    const auto palette = zyv::design::dark_palette();
    QImage image(1280, 360, QImage::Format_ARGB32_Premultiplied);

    wf::WavePeaks peaks(3, std::vector<wf::PeakBucket>(2048));
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t i = 0; i < 2048; ++i) {
            const float v = 0.2f + 0.7f * float(std::abs(std::sin(double(i) * 0.01 + double(s))));
            peaks[s][i] = {-v, v, v * 0.6f};
        }
    auto shared = std::make_shared<const wf::WavePeaks>(std::move(peaks));
    wf::WaveformConfig wc;
    wc.loudness = true;
    wc.bar_width = 1;
    wc.bar_gap = 0;
    wf::WaveMarks marks;
    marks.ab = wf::AbMarks{0.2f, 0.4f};
    marks.cues = {0.1f, 0.5f, 0.9f};
    marks.scrobble = 0.5f;
    float played = 0;
    const double waveform = median_ms([&] {
        image.fill(Qt::black);
        QPainter p(&image);
        played = std::fmod(played + 0.001f, 1.0f);
        wf::paint_waveform(p, wf::source::Empty{}, wf::source::Peaks{shared, played, false}, marks,
                           1, 0, wc, {0, 0, 1280, 360}, palette, palette);
    });
    line("waveform", waveform);

    auto feed = zyv::services::analysis_feed_new();
    feed->set_sample_rate(48000);
    std::vector<float> block(800 * 2);
    std::size_t t = 0;
    auto advance = [&] {
        for (std::size_t i = 0; i < 800; ++i, ++t) {
            const float v =
                float(0.5 * std::sin(double(t) * 0.13) + 0.3 * std::sin(double(t) * 0.021));
            block[2 * i] = block[2 * i + 1] = v;
        }
        feed->push(block);
    };
    for (int i = 0; i < 30; ++i) advance();
    sp::SpectrumConfig sc;
    sc.split = true;
    sc.fft_size = 4096;
    sc.fft_size_hi = 16384;
    sp::SpectrumState state;
    double now = 0;
    const double spectrum = median_ms([&] {
        advance();
        sp::update_spectrum(state, *feed, sc, false, 1280, now += 1.0 / 60);
        image.fill(Qt::black);
        QPainter p(&image);
        sp::paint_spectrum(p, state, 1280, 360, sc, palette);
    });
    line("spectrum", spectrum);

    namespace vu = zyv::panels::vu;
    vu::VuConfig vc;
    vc.caps = true;
    vc.scale = true;
    vu::VuMeterState meter;
    const double vu_ms = median_ms([&] {
        advance();
        vu::update_vu_levels(meter, *feed, vc, false, now += 1.0 / 60);
        image.fill(Qt::black);
        QPainter p(&image);
        vu::paint_vu_meter(p, meter, 1280, 360, vc, palette, 1.0f);
    });
    line("vu", vu_ms);

    namespace osc = zyv::panels::oscilloscope;
    osc::OscilloscopeConfig oc;
    oc.persistence = 0.85f;
    oc.fill = true;
    oc.gradient = zyv::core::GradientMode::theme;
    osc::ScopeState scope;
    const double scope_ms = median_ms([&] {
        advance();
        osc::update_scope(scope, *feed, oc, false, 1280, now += 1.0 / 60);
        image.fill(Qt::black);
        QPainter p(&image);
        osc::paint_scope(p, scope, 1280, 360, oc, palette);
    });
    line("oscilloscope", scope_ms);

    namespace sg = zyv::panels::spectrogram;
    sg::SpectrogramConfig gc;
    sg::SpectrogramState picture;
    const double spectrogram = median_ms([&] {
        advance();
        sg::spectrogram_update(picture, *feed, gc, false, now += 1.0 / 60);
        image.fill(Qt::black);
        QPainter p(&image);
        sg::spectrogram_paint(p, picture, 1280, 360, gc, palette, 1.0f);
    });
    line("spectrogram", spectrogram);

    namespace pt = zyv::panels::particles;
    pt::ParticlesConfig pc = pt::particles_config_default();
    pc.emitters.clear();
    for (float x : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}) {
        pt::Emitter e;
        e.id = pc.emitters.size() + 1;
        e.x = x;
        e.rate = 300;
        e.life = 6;
        e.speed = 60;
        pc.emitters.push_back(e);
    }
    pt::ParticleField field;
    QImage dots(1280, 360, QImage::Format_ARGB32_Premultiplied);
    const zyv::design::Color accent = palette.accent;
    while (field.particles.size() < pt::kMaxParticles)
        pt::particles_step(field, {}, pc, false, 1280, 360, now += 1.0 / 60, accent);
    const double particles = median_ms([&] {
        pt::particles_step(field, {}, pc, false, 1280, 360, now += 1.0 / 60, accent);
        dots.fill(Qt::transparent);
        pt::paint_particles(dots, field, 0, 0, pc.scene);
        image.fill(Qt::black);
        QPainter p(&image);
        p.drawImage(0, 0, dots);
    });
    // Full each frame as it spawns; the few that die in the frame leave the rest.
    if (field.particles.size() + 20 < pt::kMaxParticles) {
        std::fprintf(stderr, "viz_panels: the particle field fell to %zu\n", field.particles.size());
        return 1;
    }
    line("particles", particles);

    // Six hidden panels in a window: each round wakes every one of them.
    namespace dk = zyv::dock;
    const zyv::panel_api::PanelContext context;
    std::vector<std::shared_ptr<zyv::panel_api::PanelView>> six = {
        std::make_shared<wf::WaveformPanel>(*dk::find_panel_kind("waveform"), context, wc),
        std::make_shared<sp::SpectrumPanel>(*dk::find_panel_kind("spectrum"), context, sc),
        std::make_shared<sg::SpectrogramPanel>(*dk::find_panel_kind("spectrogram"), context, gc),
        std::make_shared<vu::VuPanel>(*dk::find_panel_kind("vu meter"), context, vc),
        std::make_shared<osc::OscilloscopePanel>(*dk::find_panel_kind("oscilloscope"), context, oc),
        std::make_shared<pt::ParticlesPanel>(*dk::find_panel_kind("particles"), context, pc),
    };
    QQuickWindow window;
    std::vector<std::unique_ptr<zyv::panels::VizCanvasItem>> items;
    for (const auto& panel : six) {
        auto item = std::make_unique<zyv::panels::VizCanvasItem>();
        item->setParentItem(window.contentItem());
        item->setSize({1280, 360});
        item->setVisible(false);
        item->set_panel(panel.get());
        items.push_back(std::move(item));
    }
    const double round_ms = median_ms([&] {
        for (int k = 0; k < 100; ++k)
            for (const auto& panel : six) QMetaObject::invokeMethod(panel.get(), "wake");
        app.processEvents();
    });
    for (const auto& item : items)
        if (item->renders() != 0) {
            std::fprintf(stderr, "viz_panels: a hidden panel rendered\n");
            return 1;
        }
    const double us = round_ms * 1000 / 100;
    std::printf("viz_panels/idle-six: %.3f us ratio %.2f vs target-50\n", us, us / 50);
    return 0;
}
