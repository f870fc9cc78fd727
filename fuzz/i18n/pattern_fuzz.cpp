// Parses arbitrary bytes as a name pattern in each context and renders what parses.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "i18n/pattern.h"

// Traps when a rendered path has a component that is empty, "." or "..", while patterns that fail
// to parse or render are skipped. The values are fixed, so only text and context vary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zyv::i18n;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Slashes in two values and an empty title make rendering cope with separators and a missing
    // name.
    PatternValues values{{PatternField::Artist, "A/B"},
                         {PatternField::TrackNumber, "3/12"},
                         {PatternField::Title, ""}};
    auto stem = [](std::string_view v, std::string_view fallback) {
        return v.empty() ? std::string(fallback) : std::string(v);
    };
    for (auto c : {PatternContext::TagEditor, PatternContext::Capture, PatternContext::Presence}) {
        auto parsed = parse_pattern(text, c);
        if (!parsed) continue;
        auto r = render_pattern(*parsed, values, c, stem);
        // The context is tested first because std::get throws if the result holds another
        // alternative.
        if (r && is_path_context(c)) {
            for (const auto& part : std::get<std::filesystem::path>(*r))
                if (part == ".." || part == "." || part.empty()) __builtin_trap();
        }
    }
    return 0;
}
