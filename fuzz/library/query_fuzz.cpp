// The search box takes any text: tokenizing must never crash, and what it
// yields must be consistent (an "empty field" term carries no text).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "library/projection/query_terms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& term : zyv::library::tokenize_query(text)) {
        if (term.mode == zyv::library::TermMode::Empty && !term.text.empty()) std::abort();
        if (term.comparison && !(term.field && zyv::library::is_numeric_field(*term.field))) std::abort();
    }
    (void)zyv::library::parse_number_condition(text);
    return 0;
}
