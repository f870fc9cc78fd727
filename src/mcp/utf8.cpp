/*
 * Forwards each check to the shared helpers in base, so no UTF-8 logic is kept here.
 */
#include "mcp/utf8.h"

#include "base/utf8.h"
#include "base/white_space.h"

namespace zyv::mcp {

bool is_valid_utf8(std::string_view s) {
    return base::utf8::is_valid(s);
}

std::string lossy_utf8(std::string_view s) {
    return base::utf8::lossy(s);
}

bool is_unicode_blank(std::string_view s) {
    return base::is_blank(s);
}

}  // namespace zyv::mcp
