#include "panels/art/art_config.h"

#include <cmath>

namespace zyv::panels::art {

namespace {

// A float that is not finite would be written as null, which no reader takes:
// leave the key out and the reader's default stands in.
core::Field<ArtConfig> finite_field(std::string_view key, float ArtConfig::*member) {
    return core::field(key, member, {.omit_if = [member](const ArtConfig& r) {
                           return !std::isfinite(r.*member);
                       }});
}

}  // namespace

const core::Fields<ArtConfig>& ArtConfig::fields() {
    using R = ArtConfig;
    using core::field;
    static const core::Fields<R> f = {
        field("query", &R::query),
        field("search", &R::search),
        field("query_source", &R::query_source),
        field("vertical", &R::vertical),
        field("fill", &R::fill),
        field("follow_playing", &R::follow_playing),
        field("resume_playing", &R::resume_playing),
        field("smooth_follow", &R::smooth_follow),
        field("dim_playing", &R::dim_playing),
        field("desaturate_playing", &R::desaturate_playing),
        field("dim_always", &R::dim_always),
        finite_field("dim", &R::dim),
        finite_field("rounding", &R::rounding),
        field("reflection", &R::reflection),
        field("shadow", &R::shadow),
        field("glow", &R::glow),
        field("disc_style", &R::disc_style),
        field("perspective", &R::perspective),
        finite_field("tilt", &R::tilt),
        finite_field("spacing", &R::spacing),
        finite_field("stride", &R::stride),
        field("visible", &R::visible),
        finite_field("recede", &R::recede),
        field("letters", &R::letters),
        field("letters_compact", &R::letters_compact),
        field("letters_side", &R::letters_side),
        field("label", &R::label),
        field("center", &R::center, {.omit = core::Omit::WhenEmpty}),
    };
    return f;
}

std::vector<std::pair<std::string, ArtConfig>> art_presets() {
    struct Row {
        const char* name;
        bool search, fill, follow, resume, smooth, dim_playing, desaturate;
        float rounding;
        bool shadow, glow;
        DiscStyle disc;
        bool perspective;
        float tilt, spacing, stride;
        std::uint8_t visible;
        float recede;
        bool letters;
        LabelPos label;
    };
    using D = DiscStyle;
    using L = LabelPos;
    static constexpr Row kRows[] = {
        {"art-preset-gallery",
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         6,
         true,
         false,
         D::off,
         false,
         55,
         105,
         90,
         3,
         100,
         false,
         L::center},
        {"art-preset-spotlight",
         false,
         true,
         true,
         true,
         true,
         false,
         false,
         0,
         false,
         true,
         D::off,
         true,
         55,
         90,
         30,
         1,
         0,
         false,
         L::center},
        {"art-preset-browse",
         true,
         false,
         false,
         false,
         false,
         false,
         false,
         0,
         false,
         false,
         D::off,
         true,
         75,
         40,
         8,
         12,
         10,
         true,
         L::top},
        {"art-preset-jukebox",
         false,
         false,
         true,
         false,
         true,
         true,
         true,
         0,
         true,
         false,
         D::vinyl,
         false,
         55,
         75,
         45,
         5,
         20,
         false,
         L::center},
    };
    std::vector<std::pair<std::string, ArtConfig>> out;
    for (const Row& r : kRows) {
        ArtConfig c = art_config_default();
        c.search = r.search;
        c.fill = r.fill;
        c.follow_playing = r.follow;
        c.resume_playing = r.resume;
        c.smooth_follow = r.smooth;
        c.dim_playing = r.dim_playing;
        c.desaturate_playing = r.desaturate;
        c.rounding = r.rounding;
        c.reflection = false;
        c.shadow = r.shadow;
        c.glow = r.glow;
        c.disc_style = r.disc;
        c.perspective = r.perspective;
        c.tilt = r.tilt;
        c.spacing = r.spacing;
        c.stride = r.stride;
        c.visible = r.visible;
        c.recede = r.recede;
        c.letters = r.letters;
        c.label = r.label;
        out.emplace_back(r.name, std::move(c));
    }
    return out;
}

}  // namespace zyv::panels::art
