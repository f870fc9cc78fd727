#pragma once
// How a wall or a shelf of covers keeps to the playing track: it scrolls to
// it, glides back to it after the user looked elsewhere, and dims or drains
// the covers that do not play. Shared by the tile walls and the album shelf,
// which save these keys alike.

#include <cmath>

#include "core/json/codec.h"

namespace zyv::panels {

struct PlayingFocus {
    bool follow_playing = false;
    bool resume_playing = false;
    bool smooth_follow = false;
    bool dim_playing = false;
    bool desaturate_playing = false;
    bool dim_always = false;
    float dim = 60.0f;  // percent
    bool operator==(const PlayingFocus&) const = default;
};

/// Its keys, in writing order, into the field table of record `R`; a `dim`
/// that is not finite is left out (it would be written as null, which no
/// reader takes).
template <class R>
void add_playing_focus(core::Fields<R>& f) {
    using core::inherited_field;
    f.push_back(inherited_field<R>("follow_playing", &R::follow_playing));
    f.push_back(inherited_field<R>("resume_playing", &R::resume_playing));
    f.push_back(inherited_field<R>("smooth_follow", &R::smooth_follow));
    f.push_back(inherited_field<R>("dim_playing", &R::dim_playing));
    f.push_back(inherited_field<R>("desaturate_playing", &R::desaturate_playing));
    f.push_back(inherited_field<R>("dim_always", &R::dim_always));
    f.push_back(inherited_field<R>("dim", &R::dim,
                                   {.omit_if = [](const R& r) { return !std::isfinite(r.dim); }}));
}

}  // namespace zyv::panels
