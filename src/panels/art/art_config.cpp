/*
 * Describes the shelf's settings to the code that writes and reads them, and supplies a set of
 * ready-made settings. The field list ties each key to a member of `ArtConfig` and is built once,
 * then shared by reference. The presets go another way: a constant table of differences is laid
 * over a fresh default config, row by row, and returned by value. A setting that presets should
 * vary therefore needs a field, a table column and a copy line.
 */
#include "panels/art/art_config.h"

#include <cmath>

namespace zyv::panels::art {

namespace {

// A float that is not finite would be written as null, which no reader takes:
// leave the key out and the reader's default stands in.
core::Field<ArtConfig> finite_field(std::string_view key, float ArtConfig::*member) {
    // The test runs on the value being written: NaN and both infinities drop the key, while 0 and
    // negative numbers are kept.
    return core::field(key, member, {.omit_if = [member](const ArtConfig& r) {
                           return !std::isfinite(r.*member);
                       }});
}

}  // namespace

const core::Fields<ArtConfig>& ArtConfig::fields() {
    using R = ArtConfig;
    using core::field;
    // The lambda runs on the first call only; later calls return the same list, so the reference
    // stays valid.
    static const core::Fields<R> f = [] {
        core::Fields<R> f = {
            field("query", &R::query),
            field("search", &R::search),
            field("query_source", &R::query_source),
            field("vertical", &R::vertical),
            field("fill", &R::fill),
        };
        add_playing_focus(f);
        const core::Fields<R> look = {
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
        };
        f.insert(f.end(), look.begin(), look.end());
        add_letter_rail(f);
        f.push_back(field("label", &R::label));
        // An empty `center` leaves no key behind.
        f.push_back(field("center", &R::center, {.omit = core::Omit::WhenEmpty}));
        return f;
    }();
    return f;
}

std::vector<std::pair<std::string, ArtConfig>> art_presets() {
    // A preset names only what it sets apart from these.
    struct Row {
        const char* name;
        bool search = false, fill = false;
        bool follow = false, resume = false, smooth = false, dim_playing = false,
             desaturate = false;
        float rounding = 0;
        bool shadow = false, glow = false;
        DiscStyle disc = DiscStyle::off;
        bool perspective = false;
        // A row that leaves out `tilt` gets 55, not 0: the browse row sets 75, the other three
        // keep 55.
        float tilt = 55, spacing = 0, stride = 0;
        std::uint8_t visible = 0;
        float recede = 0;
        bool letters = false;
        LabelPos label = LabelPos::center;
    };
    // Designated initializers must follow the order in which `Row` declares its members, so a new
    // column has to be named in the same place in each row.
    static constexpr Row kRows[] = {
        {.name = "art-preset-gallery",
         .rounding = 6,
         .shadow = true,
         .spacing = 105,
         .stride = 90,
         .visible = 3,
         .recede = 100},
        {.name = "art-preset-spotlight",
         .fill = true,
         .follow = true,
         .resume = true,
         .smooth = true,
         .glow = true,
         .perspective = true,
         .spacing = 90,
         .stride = 30,
         .visible = 1},
        {.name = "art-preset-browse",
         .search = true,
         .perspective = true,
         .tilt = 75,
         .spacing = 40,
         .stride = 8,
         .visible = 12,
         .recede = 10,
         .letters = true,
         .label = LabelPos::top},
        {.name = "art-preset-jukebox",
         .follow = true,
         .smooth = true,
         .dim_playing = true,
         .desaturate = true,
         .shadow = true,
         .disc = DiscStyle::vinyl,
         .spacing = 75,
         .stride = 45,
         .visible = 5,
         .recede = 20},
    };
    std::vector<std::pair<std::string, ArtConfig>> out;
    for (const Row& r : kRows) {
        // Members with no line below, such as `query`, `query_source`, `vertical` and `center`,
        // keep the default config's values.
        ArtConfig c = art_config_default();
        c.search = r.search;
        c.fill = r.fill;
        c.follow_playing = r.follow;
        c.resume_playing = r.resume;
        c.smooth_follow = r.smooth;
        c.dim_playing = r.dim_playing;
        c.desaturate_playing = r.desaturate;
        c.rounding = r.rounding;
        // No column exists for this one: it is off in every preset, whatever the default says.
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
