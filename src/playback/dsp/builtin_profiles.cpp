// The eight built-in virtual-surround profiles. Each is a synthetic head model
// of the profile's shape (channel count, length, 48 kHz float WAV with fmt,
// fact, PEAK and data chunks): per loudspeaker and ear an onset delayed by the
// interaural time difference, a head-shadow low-pass on the far ear and a
// decaying diffuse tail. The WAV images are made once, on first use.

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>

#include "playback/dsp/impulse_response.h"

namespace zyv::playback {

namespace {

struct Shape {
    BuiltinHesuviProfile profile;
    std::string_view key, label;
    std::uint16_t channels;
    std::uint32_t samples;
    double room;  // tail decay time constant in seconds
};

constexpr std::array<Shape, 8> kShapes = {{
    {BuiltinHesuviProfile::Atmos, "atmos", "Dolby Atmos", 14, 5147, 0.030},
    {BuiltinHesuviProfile::Gsx, "gsx", "Sennheiser GSX", 14, 4800, 0.025},
    {BuiltinHesuviProfile::DtsHx, "dtshx", "DTS Headphone:X", 14, 1200, 0.008},
    {BuiltinHesuviProfile::CmssGame, "cmss_game", "Creative CMSS-3D", 14, 4800, 0.020},
    {BuiltinHesuviProfile::Sbx67, "sbx67", "Sound BlasterX", 7, 64, 0.0005},
    {BuiltinHesuviProfile::Razer, "razer", "Razer Surround", 7, 327, 0.002},
    {BuiltinHesuviProfile::Sonic, "sonic", "Windows Sonic", 7, 310, 0.002},
    {BuiltinHesuviProfile::DolbyHeadphone, "dolby_headphone", "Dolby Headphone", 14, 7045, 0.040},
}};

// Speaker azimuths in degrees (positive to the left) for FL FR FC SL SR BL BR.
constexpr double kAzimuth[7] = {30, -30, 0, 90, -90, 150, -150};

// Speaker and ear of every channel in the 14-channel order, then the 7-channel
// (left half) order.
struct PathOf {
    int speaker;
    bool left_ear;
};
constexpr PathOf kPaths14[14] = {{0, true},  {0, false}, {3, true},  {3, false}, {5, true},  {5, false}, {2, true},
                                 {1, false}, {1, true},  {4, false}, {4, true},  {6, false}, {6, true},  {2, false}};

std::uint32_t lcg(std::uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s;
}

std::vector<float> synth_path(int speaker, bool left_ear, std::size_t n, double room, std::uint32_t seed) {
    std::vector<float> h(n, 0.0f);
    const double rate = 48000;
    double az = kAzimuth[speaker] * M_PI / 180.0;
    double toward = left_ear ? std::sin(az) : -std::sin(az);  // 1: the ear faces the speaker
    double itd = 0.00066 * (1.0 - toward) / 2.0;              // seconds of extra travel to the far side
    std::size_t onset = std::min<std::size_t>(n - 1, std::size_t(std::lround(2 + itd * rate)));
    double level = 0.55 + 0.25 * toward;
    // Head shadow: a one-pole low-pass whose corner falls for the far ear.
    double corner = 2500.0 + 14000.0 * (1.0 + toward) / 2.0;
    double a = std::exp(-2.0 * M_PI * corner / rate);
    double lp = 0;
    std::uint32_t s = seed;
    for (std::size_t i = onset; i < n; ++i) {
        double t = double(i - onset) / rate;
        double x = (i == onset ? 1.0 : 0.0);
        double noise = (double(lcg(s) >> 8) / double(1u << 24) - 0.5) * 0.2;
        x += noise * std::exp(-t / std::max(room, 1e-4));
        lp = (1 - a) * x + a * lp;
        h[i] = float(level * lp);
    }
    // The last samples fall to zero so a short response has no edge.
    std::size_t fade = std::min<std::size_t>(16, n / 4);
    for (std::size_t k = 0; k < fade; ++k) h[n - fade + k] *= float(1.0 - double(k + 1) / double(fade));
    return h;
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void put_tag(std::vector<std::uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

std::vector<std::uint8_t> make_wav(const Shape& shape) {
    const std::uint16_t ch = shape.channels;
    const std::uint32_t n = shape.samples;
    std::vector<std::vector<float>> chans;
    for (std::uint16_t c = 0; c < ch; ++c) {
        PathOf p = kPaths14[c];
        chans.push_back(synth_path(p.speaker, p.left_ear, n, shape.room, 0x9E3779B9u * (c + 1) + n));
    }
    std::vector<std::uint8_t> b;
    const std::uint32_t data = n * ch * 4;
    const std::uint32_t peak = 8 + 8 * ch;
    put_tag(b, "RIFF");
    put32(b, 4 + (8 + 16) + (8 + 4) + (8 + peak) + (8 + data));
    put_tag(b, "WAVE");
    put_tag(b, "fmt ");
    put32(b, 16);
    put16(b, 3);
    put16(b, ch);
    put32(b, 48000);
    put32(b, 48000 * ch * 4);
    put16(b, std::uint16_t(ch * 4));
    put16(b, 32);
    put_tag(b, "fact");
    put32(b, 4);
    put32(b, n);
    put_tag(b, "PEAK");
    put32(b, peak);
    put32(b, 1);  // version
    put32(b, 0);  // time stamp
    for (auto& c : chans) {
        std::size_t at = 0;
        float m = 0;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (std::abs(c[i]) > m) m = std::abs(c[i]), at = i;
        std::uint32_t bits;
        std::memcpy(&bits, &m, 4);
        put32(b, bits);
        put32(b, std::uint32_t(at));
    }
    put_tag(b, "data");
    put32(b, data);
    for (std::uint32_t i = 0; i < n; ++i)
        for (auto& c : chans) {
            std::uint32_t bits;
            std::memcpy(&bits, &c[i], 4);
            put32(b, bits);
        }
    return b;
}

const Shape* shape_of(BuiltinHesuviProfile p) {
    for (const auto& s : kShapes)
        if (s.profile == p) return &s;
    return nullptr;
}

}  // namespace

std::string_view builtin_profile_key(BuiltinHesuviProfile p) {
    const Shape* s = shape_of(p);
    return s ? s->key : "none";
}

std::string_view builtin_profile_label(BuiltinHesuviProfile p) {
    const Shape* s = shape_of(p);
    return s ? s->label : "";
}

std::optional<BuiltinHesuviProfile> builtin_profile_from_key(std::string_view key) {
    if (key == "none") return BuiltinHesuviProfile::None;
    for (const auto& s : kShapes)
        if (s.key == key) return s.profile;
    return std::nullopt;
}

const std::vector<std::uint8_t>& builtin_profile_wav(BuiltinHesuviProfile p) {
    static std::once_flag once;
    static std::array<std::vector<std::uint8_t>, 9> images;
    std::call_once(once, [] {
        for (const auto& s : kShapes) images[std::size_t(s.profile)] = make_wav(s);
    });
    std::size_t i = std::size_t(p);
    return images[i < images.size() ? i : 0];
}

std::optional<ImpulseResponse> builtin_profile_ir(BuiltinHesuviProfile p) {
    if (std::uint8_t(p) > 8) p = BuiltinHesuviProfile::Atmos;
    if (p == BuiltinHesuviProfile::None) return std::nullopt;
    const auto& wav = builtin_profile_wav(p);
    auto ir = parse_wav_ir(wav, std::string(builtin_profile_label(p)));
    if (!ir) return std::nullopt;
    ir->builtin = std::uint8_t(p);
    return std::move(*ir);
}

}  // namespace zyv::playback
