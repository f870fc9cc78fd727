#include "panels/grid/grid_config.h"

#include <cmath>

namespace zyv::panels::grid {

namespace {

// A float that is not finite would be written as null, which no reader takes:
// leave the key out and the reader's default stands in.
template <class R>
core::Field<R> finite_field(std::string_view key, float R::*member) {
    return core::field(key, member,
                       {.omit_if = [member](const R& r) { return !std::isfinite(r.*member); }});
}

template <class R>
core::Field<R> scroll_field() {
    return core::field("scroll", &R::scroll, {.omit = core::Omit::WhenEmpty});
}

}  // namespace

const core::Fields<GridConfig>& GridConfig::fields() {
    using R = GridConfig;
    using core::field;
    static const core::Fields<R> f = {
        field("query", &R::query),
        field("search", &R::search),
        field("query_source", &R::query_source),
        field("vertical", &R::vertical),
        field("sort", &R::sort),
        field("letters", &R::letters),
        field("letters_compact", &R::letters_compact),
        field("letters_side", &R::letters_side),
        finite_field("tile", &R::tile),
        field("follow_playing", &R::follow_playing),
        field("resume_playing", &R::resume_playing),
        field("smooth_follow", &R::smooth_follow),
        field("dim_playing", &R::dim_playing),
        field("desaturate_playing", &R::desaturate_playing),
        field("dim_always", &R::dim_always),
        finite_field("dim", &R::dim),
        finite_field("rounding", &R::rounding),
        finite_field("gap", &R::gap),
        field("labels", &R::labels),
        field("label_align", &R::label_align),
        field("label_artist", &R::label_artist),
        field("label_genre", &R::label_genre),
        field("label_year", &R::label_year),
        field("label_added", &R::label_added),
        field("label_last_played", &R::label_last_played),
        field("label_duration", &R::label_duration),
        field("label_tracks", &R::label_tracks),
        scroll_field<R>(),
    };
    return f;
}

const core::Fields<ArtistGridConfig>& ArtistGridConfig::fields() {
    using R = ArtistGridConfig;
    using core::field;
    static const core::Fields<R> f = {
        field("query", &R::query),
        field("search", &R::search),
        field("query_source", &R::query_source),
        field("group", &R::group),
        field("vertical", &R::vertical),
        field("letters", &R::letters),
        field("letters_compact", &R::letters_compact),
        field("letters_side", &R::letters_side),
        finite_field("tile", &R::tile),
        field("pick_filters", &R::pick_filters),
        field("portraits", &R::portraits),
        field("follow_playing", &R::follow_playing),
        field("resume_playing", &R::resume_playing),
        field("smooth_follow", &R::smooth_follow),
        field("dim_playing", &R::dim_playing),
        field("desaturate_playing", &R::desaturate_playing),
        field("dim_always", &R::dim_always),
        finite_field("dim", &R::dim),
        finite_field("rounding", &R::rounding),
        finite_field("gap", &R::gap),
        field("labels", &R::labels),
        field("label_align", &R::label_align),
        field("counts", &R::counts),
        scroll_field<R>(),
    };
    return f;
}

const core::Fields<GenreGridConfig>& GenreGridConfig::fields() {
    using R = GenreGridConfig;
    using core::field;
    static const core::Fields<R> f = {
        field("query", &R::query),
        field("search", &R::search),
        field("query_source", &R::query_source),
        field("vertical", &R::vertical),
        field("letters", &R::letters),
        field("letters_compact", &R::letters_compact),
        field("letters_side", &R::letters_side),
        finite_field("tile", &R::tile),
        field("pick_filters", &R::pick_filters),
        field("follow_playing", &R::follow_playing),
        field("resume_playing", &R::resume_playing),
        field("smooth_follow", &R::smooth_follow),
        field("dim_playing", &R::dim_playing),
        field("desaturate_playing", &R::desaturate_playing),
        field("dim_always", &R::dim_always),
        finite_field("dim", &R::dim),
        field("face", &R::face),
        finite_field("rounding", &R::rounding),
        finite_field("gap", &R::gap),
        field("labels", &R::labels),
        field("label_align", &R::label_align),
        field("counts", &R::counts),
        scroll_field<R>(),
    };
    return f;
}

}  // namespace zyv::panels::grid
