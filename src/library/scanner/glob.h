#pragma once
// A small glob matcher for the library's exclusion patterns: case-blind,
// anchored, '*' and '?' stay within one path component, '**' crosses them,
// '\' escapes, [...] classes (with '!' or '^' negation and ranges).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::library {

class Glob {
public:
    /// Compiles one pattern; the error text names the kind of mistake (an
    /// unclosed class, a reversed range, a dangling escape).
    static base::Result<Glob> compile(std::string_view pattern);

    /// Whether the whole of `text` (raw path bytes; invalid UTF-8 bytes match
    /// only '*', '**' and negated classes) matches. Pure, any thread.
    bool matches(std::string_view text) const;

    struct Range {
        char32_t lo, hi;
    };
    struct Token {
        enum class Kind : std::uint8_t {
            Literal,     // one code point (folded)
            AnyOne,      // '?': one unit except '/'
            Star,        // '*': any units except '/'
            Everything,  // a pattern of just '**': anything
            LeadDirs,    // '**/' at the start: "" or anything ending in '/'
            MidDirs,     // '/**/': "/" or "/…/"
            TailAll,     // '/**' at the end: "/" and anything
            Class,
        };
        Kind kind = Kind::Literal;
        char32_t ch = 0;
        bool negated = false;
        std::vector<Range> ranges;
    };

private:
    std::vector<Token> tokens_;
};

}  // namespace zyv::library
