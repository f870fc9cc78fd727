// Romanisation of arbitrary tag text: never crashes, and a reading, when
// there is one, is valid UTF-8 without white space at either end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "romanize/romanize.h"

namespace {

// Walks the text one sequence at a time: the lead byte gives the length, and the bytes after it
// must be continuations.
bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // For example, 0xE3 shifted right by 4 is 14, so three bytes; a stray continuation byte
        // such as 0x80 matches no case and gives 0.
        std::size_t n = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        // Must come before the loop below, which reads up to s[i + n - 1].
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no option to read, and size - 1 would wrap.
    if (size == 0) return 0;
    const bool han_as_japanese = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    zyv::romanize::ScriptFlags flags;
    zyv::romanize::script_flags(text, flags);
    (void)zyv::romanize::needs_dictionary(text, han_as_japanese);
    const auto reading = zyv::romanize::romanize(text, nullptr, han_as_japanese);
    if (reading) {
        if (reading->empty() || !valid_utf8(*reading)) std::abort();
        if (reading->front() == ' ' || reading->back() == ' ') std::abort();
        // A reading needs kana, hangul or han in the text, so plain Latin input must give none.
        if (!flags.kana && !flags.hangul && !flags.han) std::abort();
    }
    std::string out;
    (void)zyv::romanize::romanize_kana(text, out);
    return 0;
}
