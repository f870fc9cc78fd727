/*
 * Thin wrappers over base::utf8; c_text tests for null first, because a string_view can't be built
 * from a null pointer.
 */
#include "milkdrop/text.h"

#include "base/utf8.h"

namespace zyv::milkdrop {

bool valid_utf8(std::string_view s) noexcept {
    return base::utf8::is_valid(s);
}

std::string utf8_lossy(std::string_view s) {
    return base::utf8::lossy(s);
}

std::string c_text(const char* s, std::string_view fallback) {
    if (!s) return std::string(fallback);
    return utf8_lossy(s);
}

}  // namespace zyv::milkdrop
