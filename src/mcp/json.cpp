/*
 * Wraps the shared JSON reader and writer with this side's settings.
 */
#include "mcp/json.h"

namespace zyv::mcp {

base::Result<Json> parse_json(std::string_view text) {
    // With the limit at 128, the reader is told 127, the deepest nesting that still parses.
    return ipc::parse_json(text, ipc::JsonReadRules{kMaxNesting - 1, false});
}

std::string dump_pretty(const Json& value) {
    // Invalid UTF-8 is written as replacement characters instead of throwing.
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

// The pointer leads into `value` and is good only while that lives unchanged.
const Json* member(const Json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

}  // namespace zyv::mcp
