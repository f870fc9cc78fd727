/*
 * Builds the field tables that map the sound records to JSON keys, and the functions that make
 * their default records. Each table is a function-local static, built on the first call to its
 * fields() and handed out by reference after that. An entry pairs a key with a member pointer, and
 * names a codec or an option where the member's type alone does not settle the form. The capture
 * record takes its folder from the machine, so its defaults and its omit rule both go through
 * captures_dir().
 */
#include "core/settings/audio.h"

#include "core/json/json_in.h"
#include "core/json/path_text.h"
#include "core/settings/paths.h"

namespace zyv::core {

const Fields<ConvolverSettings>& ConvolverSettings::fields() {
    using R = ConvolverSettings;
    static const Fields<R> f = {
        field("enabled", &R::enabled),
        field("profile", &R::profile),
        field<OptionalPathText>("ir_path", &R::ir_path),  // a file name, as its bytes
        field("mode", &R::mode),
        field("wet", &R::wet),
        field("gain_db", &R::gain_db),
        field("stereo_width", &R::stereo_width),
        field("crossfeed", &R::crossfeed),
        field("channel_gains_db", &R::channel_gains_db),
    };
    return f;
}

const Fields<EqSettings>& EqSettings::fields() {
    using R = EqSettings;
    static const Fields<R> f = {
        field("enabled", &R::enabled),
        field("gains", &R::gains),
        field("freqs", &R::freqs),
        field("qs", &R::qs),
        field("analyzer", &R::analyzer, {.lenient = true}),
        field<UsizeCodec>("fft_size", &R::fft_size),
        field("convolver", &R::convolver),
    };
    return f;
}

const Fields<ReplayGainSettings>& ReplayGainSettings::fields() {
    using R = ReplayGainSettings;
    // `auto` is a C++ keyword, hence the member `auto_` under the key "auto".
    static const Fields<R> f = {
        field("mode", &R::mode, {.lenient = true}),
        field("preamp_db", &R::preamp_db),
        field("fallback_db", &R::fallback_db),
        field("save", &R::save, {.lenient = true}),
        field("auto", &R::auto_),
    };
    return f;
}

const Fields<OutputSettings>& OutputSettings::fields() {
    using R = OutputSettings;
    static const Fields<R> f = {
        field("exclusive", &R::exclusive),
        field("device", &R::device),
        field("exclusive_device", &R::exclusive_device),
        field("rate", &R::rate),
        field("format", &R::format),
        field("period_ms", &R::period_ms),
    };
    return f;
}

const Fields<BroadcastSettings>& BroadcastSettings::fields() {
    using R = BroadcastSettings;
    static const Fields<R> f = {
        field("enabled", &R::enabled), field("host", &R::host),
        field("port", &R::port),       field("mount", &R::mount),
        field("user", &R::user),       field("password", &R::password),
        field("name", &R::name),       field("bitrate", &R::bitrate),
    };
    return f;
}

const Fields<CaptureSettings>& CaptureSettings::fields() {
    using R = CaptureSettings;
    static const Fields<R> f = {
        field("enabled", &R::enabled),
        // The default folder lies in the data folder; when that folder's name
        // is no text the key is left out, which reads back as the default,
        // instead of failing the whole file.
        field("folder", &R::folder,
              {.omit_if =
                   [](const R& r) {
                       // Both tests must hold. A folder the user picked elsewhere stays in even
                       // when its name is no text, since dropping it would turn it into the
                       // default at the next read.
                       return !is_valid_utf8(r.folder.native()) && r.folder == captures_dir();
                   }}),
        field("pattern", &R::pattern),
        field("album", &R::album),
    };
    return f;
}

ConvolverSettings default_convolver_settings() {
    return ConvolverSettings{};
}

EqSettings default_eq_settings() {
    EqSettings eq;
    // Ten centres to go with the ten zero gains an EqSettings starts with; change the counts
    // together.
    eq.freqs = {32.0f, 64.0f, 125.0f, 250.0f, 500.0f, 1000.0f, 2000.0f, 4000.0f, 8000.0f, 16000.0f};
    // One value per band, so the 10 follows the length of `freqs`.
    eq.qs = std::vector<float>(10, 1.4142135f);
    return eq;
}

BroadcastSettings default_broadcast_settings() {
    return BroadcastSettings{};
}

CaptureSettings CaptureSettings::read_base() {
    return default_capture_settings();
}

// Not a plain value: captures_dir() reads the environment and the disk at each call, so two calls
// can give different folders.
CaptureSettings default_capture_settings() {
    CaptureSettings c;
    c.folder = captures_dir();
    return c;
}

}  // namespace zyv::core
