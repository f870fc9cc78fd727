/*
 * Compiles a glob into a list of tokens and matches a whole text against it by recursion with a
 * memo. Pattern and text pass through the same decoding into units, so positions count code points
 * or stray bytes. Literals are folded when compiled and text units when compared, while class
 * ranges stay as written and are tested with several case forms. The slashes around a
 * component-wide '**' are absorbed into its token, which is how such a token can also stand for no
 * folder at all.
 */
#include "library/scanner/glob.h"

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace zyv::library {

namespace {

using Kind = Glob::Token::Kind;

// Bytes that are not UTF-8 become units above every code point, so that no
// literal of the pattern equals them.
constexpr char32_t kRawByte = 0x110000;

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const base::utf8::Char c = base::utf8::decode(s, i);
        if (c.valid) {
            out.push_back(c.cp);
        } else {
            for (std::size_t k = i; k < i + c.size; ++k)
                out.push_back(kRawByte + static_cast<unsigned char>(s[k]));
        }
        i += c.size;
    }
    return out;
}

Glob::Token token(Kind kind, char32_t ch = 0) {
    Glob::Token t;
    t.kind = kind;
    t.ch = ch;
    return t;
}

// Raw byte units lie outside Unicode and are returned unchanged. The folding is one unit to one
// unit, so a letter does not match a longer spelling such as "ss" for a sharp s.
char32_t fold(char32_t c) noexcept {
    if (c >= kRawByte) return c;
    return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

// Ranges are not folded, so the unit is tried in its own, folded, lower and upper forms: 'q' hits
// [A-Z] through 'Q'. A raw byte hits no range and therefore matches just negated classes.
bool in_class(const Glob::Token& t, char32_t c) {
    bool hit = false;
    if (c < kRawByte) {
        const char32_t forms[] = {c, fold(c),
                                  static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))),
                                  static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)))};
        for (const auto& r : t.ranges)
            for (char32_t f : forms) hit = hit || (f >= r.lo && f <= r.hi);
    }
    return hit != t.negated;
}

struct Matcher {
    const std::vector<Glob::Token>& tokens;
    const std::vector<char32_t>& text;
    std::vector<std::int8_t> memo;  // -1 unknown, 0 no, 1 yes

    // Whether the tokens from ti on match the text from pos to its end. The extra column is for
    // pos at the end: with 3 units, ti 2 and pos 1 give key 2 * 4 + 1 = 9. Without the memo,
    // patterns with several stars would try the same remainders over and over. Each recursive call
    // raises ti, so the depth is bounded by the token count.
    bool at(std::size_t ti, std::size_t pos) {
        const std::size_t key = ti * (text.size() + 1) + pos;
        if (memo[key] >= 0) return memo[key] != 0;
        const bool r = step(ti, pos);
        memo[key] = r ? 1 : 0;
        return r;
    }

    bool step(std::size_t ti, std::size_t pos) {
        const std::size_t n = text.size();
        if (ti == tokens.size()) return pos == n;
        const auto& t = tokens[ti];
        switch (t.kind) {
            case Kind::Literal: return pos < n && fold(text[pos]) == t.ch && at(ti + 1, pos + 1);
            case Kind::AnyOne: return pos < n && text[pos] != U'/' && at(ti + 1, pos + 1);
            case Kind::Class:
                return pos < n && text[pos] != U'/' && in_class(t, text[pos]) &&
                       at(ti + 1, pos + 1);
            case Kind::Star:
                // The rest is tried before the unit at p is examined, so the star can take nothing
                // and can stop in front of a '/'. The end test must precede the read of text[p].
                for (std::size_t p = pos;; ++p) {
                    if (at(ti + 1, p)) return true;
                    if (p == n || text[p] == U'/') return false;
                }
            case Kind::Everything:
                for (std::size_t p = pos; p <= n; ++p)
                    if (at(ti + 1, p)) return true;
                return false;
            case Kind::LeadDirs:
                if (at(ti + 1, pos)) return true;
                for (std::size_t p = pos; p < n; ++p)
                    if (text[p] == U'/' && at(ti + 1, p + 1)) return true;
                return false;
            case Kind::MidDirs:
                if (pos >= n || text[pos] != U'/') return false;
                for (std::size_t p = pos; p < n; ++p)
                    if (text[p] == U'/' && at(ti + 1, p + 1)) return true;
                return false;
            case Kind::TailAll: return pos < n && text[pos] == U'/' && ti + 1 == tokens.size();
        }
        return false;
    }
};

}  // namespace

base::Result<Glob> Glob::compile(std::string_view pattern) {
    const std::vector<char32_t> p = decode(pattern);
    Glob g;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n;) {
        const char32_t c = p[i];
        if (c == U'\\') {
            if (i + 1 >= n) return base::fail("dangling '\\'");
            g.tokens_.push_back(token(Kind::Literal, fold(p[i + 1])));
            i += 2;
        } else if (c == U'?') {
            g.tokens_.push_back(token(Kind::AnyOne));
            ++i;
        } else if (c == U'*') {
            std::size_t run = i;
            while (run < n && p[run] == U'*') ++run;
            const bool double_star = run - i >= 2;
            const bool starts_component = i == 0 || p[i - 1] == U'/';
            const bool ends_component = run == n || p[run] == U'/';
            // In any other place, as in "a**b", a run of stars acts as a single '*' and stays
            // within one component.
            if (double_star && starts_component && ends_component) {
                const bool leading = i == 0;
                const bool trailing = run == n;
                if (leading && trailing) {
                    g.tokens_.push_back(token(Kind::Everything));
                    i = run;
                } else if (leading) {
                    g.tokens_.push_back(token(Kind::LeadDirs));
                    i = run + 1;  // the '/' is part of the token
                } else {
                    // The '/' before it was pushed as a literal; the token takes it.
                    // After a leading "**/" there is no such literal: "**/**"
                    // already means anything.
                    const bool slash_literal = !g.tokens_.empty() &&
                                               g.tokens_.back().kind == Kind::Literal &&
                                               g.tokens_.back().ch == U'/';
                    if (slash_literal) {
                        g.tokens_.pop_back();
                        g.tokens_.push_back(token(trailing ? Kind::TailAll : Kind::MidDirs));
                    } else {
                        g.tokens_.push_back(token(trailing ? Kind::Everything : Kind::LeadDirs));
                    }
                    i = trailing ? run : run + 1;
                }
            } else {
                g.tokens_.push_back(token(Kind::Star));
                i = run;
            }
        } else if (c == U'[') {
            Token t = token(Kind::Class);
            std::size_t j = i + 1;
            if (j < n && (p[j] == U'!' || p[j] == U'^')) {
                t.negated = true;
                ++j;
            }
            bool first = true;
            bool closed = false;
            while (j < n) {
                // A ']' in first place is a member, so "[]a]" holds ']' and 'a', and "[]" alone is
                // unclosed.
                if (p[j] == U']' && !first) {
                    closed = true;
                    break;
                }
                char32_t lo = p[j];
                if (lo == U'\\' && j + 1 < n) lo = p[++j];
                ++j;
                char32_t hi = lo;
                // A '-' right before the closing ']' is a plain member: "[a-]" holds 'a' and '-'.
                if (j + 1 < n && p[j] == U'-' && p[j + 1] != U']') {
                    hi = p[j + 1];
                    // An escaped upper end moves j one further, so that the step of 2 below lands
                    // just past it.
                    if (hi == U'\\' && j + 2 < n) hi = p[++j + 1];
                    j += 2;
                    if (hi < lo) return base::fail("invalid character range");
                }
                t.ranges.push_back({lo, hi});
                first = false;
            }
            if (!closed) return base::fail("unclosed character class; missing ']'");
            g.tokens_.push_back(std::move(t));
            i = j + 1;
        } else {
            g.tokens_.push_back(token(Kind::Literal, fold(c)));
            ++i;
        }
    }
    return g;
}

bool Glob::matches(std::string_view text) const {
    const std::vector<char32_t> units = decode(text);
    // One memo row more than there are tokens, for the state in which all are used up; an empty
    // pattern thus matches just the empty text.
    Matcher m{tokens_, units,
              std::vector<std::int8_t>((tokens_.size() + 1) * (units.size() + 1), -1)};
    return m.at(0, 0);
}

}  // namespace zyv::library
