#include "core/json/codec.h"

namespace zyv::core {

base::Error too_long_error(JsonIn in, std::size_t field_count) {
    if (in.from_text()) return in.error_at_item_start(field_count, "trailing characters");
    if (in.dialect() == Dialect::Panel)
        return in.error(fmt::format("invalid length {}, expected {} elements in sequence",
                                    in.size(), field_count));
    return in.error(fmt::format("invalid length {}, expected fewer elements in array", in.size()));
}

std::string dump_pretty(const Json& value) {
    try {
        return value.dump(2, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return {};
    }
}

std::string dump_compact(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace zyv::core
