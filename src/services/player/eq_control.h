#pragma once
// The equaliser and virtual-surround controls: free functions over the
// process-wide shared states that the decode thread reads, each change made
// persistent under `eq` (at once, or 200 ms after the last slider move) and
// announced through EqSignals::changed.

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/settings/enums.h"
#include "playback/dsp/convolver.h"
#include "playback/dsp/eq.h"

namespace zyv::services {

/// The process-wide marker the equaliser views observe.
class EqSignals : public QObject {
    Q_OBJECT
public:
    static EqSignals& instance();
Q_SIGNALS:
    void changed();
    /// A preset file was saved or deleted.
    void presets_changed();
};

/// Created on first use from the saved `eq` record.
std::shared_ptr<playback::EqShared> eq_shared();
std::shared_ptr<playback::ConvolverShared> convolver_shared();

bool eq_enabled();
void set_eq_enabled(bool on);
float eq_band_gain(std::size_t band);
float eq_band_freq(std::size_t band);
float eq_band_q(std::size_t band);
void set_eq_band_gain(std::size_t band, float db);
void set_eq_band_freq(std::size_t band, float hz);
void set_eq_band_q(std::size_t band, float q);
void reset_eq_band(std::size_t band);
void flatten_eq();
void reset_eq_shape();
/// (frequency, gain, Q) per band, at most the first 10 used.
void apply_eq_bands(const std::vector<std::tuple<float, float, float>>& bands);
void apply_eq_preset(const std::vector<float>& gains);

bool convolver_enabled();
void set_convolver_enabled(bool on);
core::ConvolverMode convolver_mode();
void set_convolver_mode(core::ConvolverMode mode);
float convolver_wet();
void set_convolver_wet(float wet);
float convolver_gain_db();
void set_convolver_gain_db(float db);
float convolver_stereo_width();
void set_convolver_stereo_width(float width);
float convolver_crossfeed();
void set_convolver_crossfeed(float amount);
float channel_gain_db(std::size_t speaker);
void set_channel_gain_db(std::size_t speaker, float db);
void reset_channel_gains();
void reset_convolver_mix();
/// (layout code, channel count) of the loaded response, or the error text.
base::Result<std::pair<std::uint8_t, std::uint32_t>> load_impulse_response(const std::filesystem::path& path);
void clear_impulse_response();
void select_builtin_profile(core::BuiltinHesuviProfile profile);
std::optional<std::string> virtualizer_profile_name();
core::BuiltinHesuviProfile virtualizer_profile_kind();
std::optional<std::pair<std::uint8_t, std::uint32_t>> virtualizer_profile_info();

}  // namespace zyv::services
