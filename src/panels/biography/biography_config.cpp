/*
 * Turns the panel's configuration into saved fields, built-in presets and a usable header height.
 * The field table drives saving and reading, the presets are built by copying a fixed table over a
 * default record, and two helpers bound the header height. Typed text and stored values share the
 * same limits but treat unusable input differently: the first is refused, the second replaced.
 */
#include "panels/biography/biography_config.h"

#include <algorithm>
#include <cmath>

#include "panel_kit/text/typed_numbers.h"

namespace zyv::panels::biography {

namespace {

constexpr float kMinHeader = 40.0f, kMaxHeader = 4000.0f;

// A float that is not finite would be written as null, which no reader
// takes: leave the key out and the reader's default stands in.
core::Field<BiographyConfig> finite_field(std::string_view key, float BiographyConfig::*member) {
    // The member pointer is captured by value because the predicate lives on in the static field
    // table after this call returns.
    return core::field(key, member, {.omit_if = [member](const BiographyConfig& r) {
                           return !std::isfinite(r.*member);
                       }});
}

}  // namespace

const core::Fields<BiographyConfig>& BiographyConfig::fields() {
    using R = BiographyConfig;
    using core::field;
    static const core::Fields<R> f = {
        field("source", &R::source),
        field("name_source", &R::name_source),
        field("portrait", &R::portrait),
        field("header_aspect", &R::header_aspect),
        field("header_fill", &R::header_fill),
        field("header_blur", &R::header_blur),
        finite_field("header_height", &R::header_height),
        field("header_overlay", &R::header_overlay),
        field("header_banner", &R::header_banner),
        field("header_fanart", &R::header_fanart),
        field("cycle", &R::cycle),
        field("cycle_secs", &R::cycle_secs),
        field("background", &R::background),
        finite_field("background_opacity", &R::background_opacity),
        field("profile", &R::profile),
        field("flag", &R::flag),
        field("stats", &R::stats),
        field("tags", &R::tags),
        field("top_tracks", &R::top_tracks),
        field("top_tracks_count", &R::top_tracks_count),
        field("similar", &R::similar),
    };
    return f;
}

std::vector<std::pair<std::string, BiographyConfig>> biography_presets() {
    struct Row {
        const char* name;
        bool portrait, aspect, blur;
        float height;
        bool fanart, cycle;
        std::uint64_t secs;
        bool background;
        float opacity;
        bool profile, flag, tags, top;
        std::uint64_t count;
        bool similar;
    };
    // Rows are positional and hold runs of neighbouring bools, so two swapped values still
    // compile. The compact row reads: portrait on, aspect off, blur on, height 80, fanart and
    // cycle off.
    static constexpr Row kRows[] = {
        {"biography-preset-reader", false, true, true, 200, true, false, 10, false, 40, false, true,
         false, false, 5, false},
        {"biography-preset-poster", true, false, false, 360, true, true, 20, true, 60, true, true,
         true, false, 5, true},
        {"biography-preset-discover", true, false, true, 120, true, false, 10, false, 40, false,
         true, true, true, 10, true},
        {"biography-preset-compact", true, false, true, 80, false, false, 10, false, 40, true,
         false, true, true, 3, false},
    };
    std::vector<std::pair<std::string, BiographyConfig>> out;
    for (const Row& r : kRows) {
        BiographyConfig c;
        // Stats are off in every preset. Fields without a column, such as source and
        // header_banner, keep the struct's defaults.
        c.stats = false;
        c.portrait = r.portrait;
        c.header_aspect = r.aspect;
        c.header_blur = r.blur;
        c.header_height = r.height;
        c.header_fanart = r.fanart;
        c.cycle = r.cycle;
        c.cycle_secs = r.secs;
        c.background = r.background;
        c.background_opacity = r.opacity;
        c.profile = r.profile;
        c.flag = r.flag;
        c.tags = r.tags;
        c.top_tracks = r.top;
        c.top_tracks_count = r.count;
        c.similar = r.similar;
        out.emplace_back(r.name, c);
    }
    return out;
}

std::optional<float> parse_header_height(std::string_view text) {
    const auto v = panel_kit::parse_decimal(text);
    // NaN has to go before the clamp: its comparisons are all false, so std::clamp would hand it
    // back unchanged. A parsed 10 becomes 40 and 9000 becomes 4000.
    if (!v || std::isnan(*v)) return std::nullopt;
    return std::clamp(*v, kMinHeader, kMaxHeader);
}

float drawn_header_height(float stored) {
    // An infinite height also becomes 200 here rather than the nearest limit.
    if (!std::isfinite(stored)) return 200.0f;
    return std::clamp(stored, kMinHeader, kMaxHeader);
}

}  // namespace zyv::panels::biography
