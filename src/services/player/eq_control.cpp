/*
 * Applies equaliser and virtual-surround changes to two shared state objects, stores them in the
 * settings and signals the views. A setter changes the shared object first, since the delayed
 * saves copy their values from it rather than from the caller. Switches, modes, profiles and most
 * band resets are saved at once, while single band values and mix values go through a delayed
 * save. Bands and mix have separate counters, so moving a slider in one group doesn't postpone the
 * save of the other.
 */
#include "services/player/eq_control.h"

#include <QTimer>

#include <atomic>
#include <fstream>
#include <mutex>

#include "core/store/settings_store.h"
#include "playback/dsp/impulse_response.h"
#include "services/player/player_helpers.h"

namespace zyv::services {

namespace {

std::atomic<std::uint64_t> eq_band_generation{0};
std::atomic<std::uint64_t> convolver_mix_generation{0};

// Any mode other than 7.1 surround becomes virtual stereo in the engine.
playback::ConvolverMode engine_mode(core::ConvolverMode m) {
    return m == core::ConvolverMode::surround7_1 ? playback::ConvolverMode::Surround71
                                                 : playback::ConvolverMode::VirtualStereo;
}

void raise() { Q_EMIT EqSignals::instance().changed(); }

// Writes only the halves asked for, so flattening leaves the stored frequencies and Q values alone
// and a shape reset leaves the stored gains alone.
void save_bands(bool gains, bool shape) {
    auto eq = eq_shared();
    core::update_settings([&](core::Settings& s) {
        if (gains) s.eq.gains = eq->gains();
        if (shape) {
            s.eq.freqs = eq->freqs();
            s.eq.qs = eq->qs();
        }
    });
}

// Copies the whole mix even when one slider moved, which lets changes to several sliders share one
// pending save. Enabled state, mode and profile are not part of it; their setters store them
// directly.
void save_mix() {
    auto c = convolver_shared();
    core::update_settings([&](core::Settings& s) {
        auto& cv = s.eq.convolver;
        // Sizes the list before the loop indexes it, whatever length the loaded settings had.
        cv.channel_gains_db.assign(7, 0.0f);
        for (std::size_t i = 0; i < 7; ++i) cv.channel_gains_db[i] = c->speaker_trim(i);
        cv.wet = c->virtualizer_mix();
        cv.gain_db = c->virtualizer_gain_db();
        cv.stereo_width = c->virtualizer_width();
        cv.crossfeed = c->virtualizer_crossfeed();
    });
}

/// Counts a generation and saves 200 ms later when no newer change came.
void debounce(std::atomic<std::uint64_t>& counter, void (*save)()) {
    // Changes at 0, 100 and 150 ms get generations 1, 2 and 3. The timers at 200 and 300 ms find
    // the counter at 3 and do nothing; the one at 350 ms saves.
    const std::uint64_t g = ++counter;
    // The counter is captured by reference and read after this call has returned, so it must have
    // static lifetime. The signals object is the context, so the callback runs on that object's
    // thread, which needs a running event loop.
    QTimer::singleShot(200, &EqSignals::instance(), [&counter, g, save] {
        if (counter.load() == g) save();
    });
}

void debounce_bands() {
    debounce(eq_band_generation, [] { save_bands(true, true); });
}
void debounce_mix() { debounce(convolver_mix_generation, save_mix); }

}  // namespace

EqSignals& EqSignals::instance() {
    // Never deleted, so a change announced during shutdown can't reach a destroyed object. It
    // belongs to the thread that first asks for it.
    static auto* signals = new EqSignals;
    return *signals;
}

std::shared_ptr<playback::EqShared> eq_shared() {
    // The initialiser runs once, even with several threads calling, and later callers share the
    // same object. Settings edited elsewhere afterwards are not picked up here.
    static std::shared_ptr<playback::EqShared> eq = [] {
        auto s = core::load_settings();
        return playback::eq_from_settings(s.eq.enabled, s.eq.gains, s.eq.freqs, s.eq.qs);
    }();
    return eq;
}

std::shared_ptr<playback::ConvolverShared> convolver_shared() {
    // Made once, from the settings as saved then; later changes act on it in place.
    static std::shared_ptr<playback::ConvolverShared> c =
        convolver_from_settings(core::load_settings().eq.convolver);
    return c;
}

bool eq_enabled() { return eq_shared()->enabled(); }
void set_eq_enabled(bool on) {
    eq_shared()->set_enabled(on);
    core::update_settings([&](core::Settings& s) { s.eq.enabled = on; });
    raise();
}
float eq_band_gain(std::size_t band) { return eq_shared()->gain(band); }
float eq_band_freq(std::size_t band) { return eq_shared()->freq(band); }
float eq_band_q(std::size_t band) { return eq_shared()->q(band); }
void set_eq_band_gain(std::size_t band, float db) {
    eq_shared()->set_gain(band, db);
    debounce_bands();
    raise();
}
void set_eq_band_freq(std::size_t band, float hz) {
    eq_shared()->set_freq(band, hz);
    debounce_bands();
    raise();
}
void set_eq_band_q(std::size_t band, float q) {
    eq_shared()->set_q(band, q);
    debounce_bands();
    raise();
}
void reset_eq_band(std::size_t band) {
    // The band indexes the default frequency table below, so an index past the end has to stop
    // here.
    if (band >= playback::kEqBands) return;
    auto eq = eq_shared();
    eq->set_freq(band, playback::kEqDefaultFreqs[band]);
    eq->set_gain(band, 0.0f);
    eq->set_q(band, playback::kEqDefaultQ);
    // Saves at once without advancing the counter. A delayed save still pending from a slider runs
    // as well, but it copies the values current at that time and so keeps this reset.
    save_bands(true, true);
    raise();
}
void flatten_eq() {
    eq_shared()->flatten();
    save_bands(true, false);
    raise();
}
void reset_eq_shape() {
    eq_shared()->reset_shape();
    save_bands(false, true);
    raise();
}
void apply_eq_bands(const std::vector<std::tuple<float, float, float>>& bands) {
    auto eq = eq_shared();
    // Extra tuples are ignored and missing ones leave their bands as they were: three tuples set
    // bands 0 to 2, and the save then stores these together with the untouched rest.
    for (std::size_t i = 0; i < bands.size() && i < playback::kEqBands; ++i) {
        eq->set_freq(i, std::get<0>(bands[i]));
        eq->set_gain(i, std::get<1>(bands[i]));
        eq->set_q(i, std::get<2>(bands[i]));
    }
    save_bands(true, true);
    raise();
}
void apply_eq_preset(const std::vector<float>& gains) {
    eq_shared()->apply_gains(gains);
    // The shape is stored along with the gains, so the settings hold the frequencies and Q values
    // in force when the preset was applied.
    save_bands(true, true);
    raise();
}

bool convolver_enabled() { return convolver_shared()->virtualizer_enabled(); }
void set_convolver_enabled(bool on) {
    convolver_shared()->set_virtualizer_enabled(on);
    core::update_settings([&](core::Settings& s) { s.eq.convolver.enabled = on; });
    raise();
}
core::ConvolverMode convolver_mode() {
    return convolver_shared()->virtualizer_surround() ? core::ConvolverMode::surround7_1
                                                      : core::ConvolverMode::virtual_stereo;
}
void set_convolver_mode(core::ConvolverMode mode) {
    convolver_shared()->set_virtualizer_mode(engine_mode(mode));
    core::update_settings([&](core::Settings& s) { s.eq.convolver.mode = mode; });
    raise();
}
float convolver_wet() { return convolver_shared()->virtualizer_mix(); }
void set_convolver_wet(float wet) {
    convolver_shared()->set_virtualizer_mix(wet);
    debounce_mix();
    raise();
}
float convolver_gain_db() { return convolver_shared()->virtualizer_gain_db(); }
void set_convolver_gain_db(float db) {
    convolver_shared()->set_virtualizer_gain_db(db);
    debounce_mix();
    raise();
}
float convolver_stereo_width() { return convolver_shared()->virtualizer_width(); }
void set_convolver_stereo_width(float width) {
    convolver_shared()->set_virtualizer_width(width);
    debounce_mix();
    raise();
}
float convolver_crossfeed() { return convolver_shared()->virtualizer_crossfeed(); }
void set_convolver_crossfeed(float amount) {
    convolver_shared()->set_virtualizer_crossfeed(amount);
    debounce_mix();
    raise();
}
float channel_gain_db(std::size_t speaker) { return convolver_shared()->speaker_trim(speaker); }
void set_channel_gain_db(std::size_t speaker, float db) {
    convolver_shared()->set_speaker_trim(speaker, db);
    debounce_mix();
    raise();
}
void reset_channel_gains() {
    // All seven trims change before the single save request and signal, so views refresh once.
    for (std::size_t i = 0; i < 7; ++i) convolver_shared()->set_speaker_trim(i, 0.0f);
    debounce_mix();
    raise();
}
// Restores wet level, gain, width and crossfeed only; speaker trims, mode and the loaded response
// stay.
void reset_convolver_mix() {
    auto c = convolver_shared();
    c->set_virtualizer_mix(1.0f);
    c->set_virtualizer_gain_db(0.0f);
    c->set_virtualizer_width(1.0f);
    c->set_virtualizer_crossfeed(0.0f);
    debounce_mix();
    raise();
}

// Opening and parsing come before any change, so a failure leaves the active response and the
// stored settings as they were.
base::Result<std::pair<std::uint8_t, std::uint32_t>> load_impulse_response(const std::filesystem::path& path) {
    std::string name = "ir.wav";
    auto file = path.filename().u8string();
    if (!file.empty()) {
        std::string text(file.begin(), file.end());
        // A name that is not UTF-8 falls back to the fixed one.
        if (QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8() == QByteArray(text.data(), qsizetype(text.size())))
            name = text;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return base::fail(std::string("Failed to open WAV file: ") + std::strerror(errno));
    auto ir = playback::parse_wav_ir(in, name);
    if (!ir) return base::fail(ir.error());
    // Taken before the response is moved into the convolver, after which `ir` must not be read.
    const std::pair<std::uint8_t, std::uint32_t> info{std::uint8_t(ir->layout), ir->source_channels};
    convolver_shared()->install_virtualizer(std::move(*ir));
    const std::string saved = QString::fromUtf8(path.string().c_str()).toStdString();
    core::update_settings([&](core::Settings& s) {
        // A file and a built-in profile exclude each other in the settings: loading a file clears
        // the profile, and selecting a profile clears the path.
        s.eq.convolver.profile = core::BuiltinHesuviProfile::none;
        s.eq.convolver.ir_path = saved;
    });
    raise();
    return info;
}

void clear_impulse_response() {
    convolver_shared()->install_virtualizer(std::nullopt);
    core::update_settings([&](core::Settings& s) {
        s.eq.convolver.profile = core::BuiltinHesuviProfile::none;
        s.eq.convolver.ir_path.reset();
    });
    raise();
}

void select_builtin_profile(core::BuiltinHesuviProfile profile) {
    // The profile is converted by its number, so both enums must keep the same values in the same
    // order.
    convolver_shared()->install_virtualizer(
        playback::builtin_profile_ir(playback::BuiltinHesuviProfile(std::uint8_t(profile))));
    core::update_settings([&](core::Settings& s) {
        s.eq.convolver.profile = profile;
        s.eq.convolver.ir_path.reset();
    });
    raise();
}

std::optional<std::string> virtualizer_profile_name() {
    auto ir = convolver_shared()->active_virtualizer();
    if (!ir) return std::nullopt;
    return ir->name;
}

// Asks the convolver what is installed rather than reading the settings, and gives `none` when
// there is no response.
core::BuiltinHesuviProfile virtualizer_profile_kind() {
    auto ir = convolver_shared()->active_virtualizer();
    return ir ? core::BuiltinHesuviProfile(ir->builtin) : core::BuiltinHesuviProfile::none;
}

std::optional<std::pair<std::uint8_t, std::uint32_t>> virtualizer_profile_info() {
    auto ir = convolver_shared()->active_virtualizer();
    if (!ir) return std::nullopt;
    return std::pair<std::uint8_t, std::uint32_t>{std::uint8_t(ir->layout), ir->source_channels};
}

}  // namespace zyv::services
