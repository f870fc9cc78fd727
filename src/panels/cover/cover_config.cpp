/*
 * Lists what a cover configuration saves and offers four ready-made ones. The field table ties
 * each key to its member, and the two float members go through a helper that leaves them out when
 * they hold no real number. The presets start from the default configuration and replace every
 * member except the chrome.
 */
#include "panels/cover/cover_config.h"

#include <cmath>

namespace zyv::panels::cover {

namespace {

// JSON has no notation for NaN or infinity, so such a value is omitted rather than written.
core::Field<CoverConfig> finite_field(std::string_view key, float CoverConfig::*member) {
    return core::field(key, member, {.omit_if = [member](const CoverConfig& r) {
                           return !std::isfinite(r.*member);
                       }});
}

}  // namespace

const core::Fields<CoverConfig>& CoverConfig::fields() {
    using R = CoverConfig;
    using core::field;
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // rest of the program.
    static const core::Fields<R> f = {
        field("source", &R::source),
        field("art", &R::art),
        field("align", &R::align),
        field("stretch", &R::stretch),
        field("spin", &R::spin),
        finite_field("spin_rpm", &R::spin_rpm),
        finite_field("spin_ramp", &R::spin_ramp),
        field("disc_style", &R::disc_style),
    };
    return f;
}

std::vector<std::pair<std::string, CoverConfig>> cover_presets() {
    struct Row {
        const char* name;
        TrackSource source;
        ArtPick art;
        bool spin;
        float rpm, ramp;
        DiscStyle disc;
    };
    static constexpr Row kRows[] = {
        {"cover-preset-turntable", TrackSource::playing, ArtPick::front, true, 33, 3,
         DiscStyle::vinyl},
        {"cover-preset-cd-player", TrackSource::playing, ArtPick::front, true, 45, 0.5f,
         DiscStyle::cd},
        {"cover-preset-disc-scan", TrackSource::playing, ArtPick::disc, true, 20, 2,
         DiscStyle::off},
        {"cover-preset-preview", TrackSource::selected, ArtPick::front, false, 10, 2,
         DiscStyle::off},
    };
    std::vector<std::pair<std::string, CoverConfig>> out;
    for (const Row& r : kRows) {
        CoverConfig c = cover_config_default();
        c.source = r.source;
        c.art = r.art;
        // Alignment and stretch are the same for all presets, so they have no column in the table.
        c.align = Align::center;
        c.stretch = false;
        c.spin = r.spin;
        c.spin_rpm = r.rpm;
        c.spin_ramp = r.ramp;
        c.disc_style = r.disc;
        out.emplace_back(r.name, std::move(c));
    }
    return out;
}

}  // namespace zyv::panels::cover
