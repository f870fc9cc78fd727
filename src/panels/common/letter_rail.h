#pragma once
// The letter rail beside a wall or a shelf of covers: whether it shows, its
// compact form, and the side it stands on along the scrolling direction.
// The tile walls and the album shelf save these keys alike.

#include "core/json/codec.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels {

struct LetterRail {
    bool letters = false;
    bool letters_compact = false;
    core::LetterSide letters_side = core::LetterSide::end;
    bool operator==(const LetterRail&) const = default;
};

/// Its keys, in writing order, into the field table of record `R`.
template <class R>
void add_letter_rail(core::Fields<R>& f) {
    using core::inherited_field;
    f.push_back(inherited_field<R>("letters", &R::letters));
    f.push_back(inherited_field<R>("letters_compact", &R::letters_compact));
    f.push_back(inherited_field<R>("letters_side", &R::letters_side));
}

}  // namespace zyv::panels
