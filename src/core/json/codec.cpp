/*
 * Words the error for an over-long array form by the input's source and dialect.
 */
#include "core/json/codec.h"

namespace zyv::core {

base::Error too_long_error(JsonIn in, std::size_t field_count) {
    // Comes before the Panel test, so it wins for text; with 3 fields, index 3 is the first
    // surplus element.
    if (in.from_text() && in.dialect() != Dialect::Wire)
        return in.error_at_item_start(field_count, "trailing characters");
    if (in.dialect() == Dialect::Panel)
        return in.error(fmt::format("invalid length {}, expected {} elements in sequence",
                                    in.size(), field_count));
    return in.error(fmt::format("invalid length {}, expected fewer elements in array", in.size()));
}

}  // namespace zyv::core
