// Strict base64: whatever decodes must encode back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = zyv::base::base64_decode(text);
    if (decoded.has_value() && zyv::base::base64_encode(*decoded) != text) std::abort();
    return 0;
}
