/*
 * Turns WGSL shader text into a syntax tree in two passes. A lexer first reads the entire text
 * into a list of tokens with their text and position, closed by an End token; a recursive-descent
 * parser then walks that list by index and builds the module's declarations, statements and
 * expressions. Names and types aren't resolved here, so a tree can be well formed and still mean
 * nothing. The first error ends the work, since `fail_at` doesn't return. The token list stays as
 * the lexer left it but for one case, a closing `>` split off a longer operator, and two counters
 * put limits on nesting and on the length of operator chains.
 */
#include "viz/wgsl/parse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <cstring>

#include "base/utf8.h"
#include "viz/wgsl/diagnostic.h"

namespace zyv::viz::wgsl {

namespace {

// Keywords have no kind of their own: they come out as Ident and the parser tells them apart by
// their text. A lone `_` is a Punct.
enum class Tok { Ident, Int, Float, Punct, End };

struct Token {
    Tok kind = Tok::End;
    // The exact source text, so a literal keeps its suffix (`2u` stays `2u`). It is a copy, which
    // lets close_template() shorten it in place.
    std::string text;
    Span span;
};

// Lets every byte from 0x80 up pass as a first guess; name_bytes_at() then decodes the code point
// and decides. The argument has to be unsigned, because where `char` is signed such a byte would
// be negative and fail the test.
bool is_ident_start(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
bool is_ident_char(unsigned char c) {
    return is_ident_start(c) || (c >= '0' && c <= '9');
}
// The code point at the front of `text` (UTF-8) and its length in bytes;
// length 0 for a malformed sequence.
std::pair<std::uint32_t, std::size_t> code_point(std::string_view text) {
    const base::utf8::Char c = base::utf8::decode(text, 0);
    if (!c.valid) return {0, 0};
    return {c.cp, c.size};
}

// WGSL's blank space beyond ASCII: next line, the direction marks and the
// line and paragraph separators.
bool is_wide_blank(std::uint32_t cp) {
    return cp == 0x85 || cp == 0x200E || cp == 0x200F || cp == 0x2028 || cp == 0x2029;
}

// Code points past ASCII that can't be part of a name: spaces, signs and
// punctuation of Latin-1, general and CJK punctuation, the byte-order mark.
bool is_name_code_point(std::uint32_t cp) {
    // The four exceptions are the ordinal indicators, the micro sign and the middle dot, which
    // Unicode allows in identifiers; the rest of this range is refused.
    if (cp >= 0xA0 && cp <= 0xBF) return cp == 0xAA || cp == 0xB5 || cp == 0xB7 || cp == 0xBA;
    if (cp == 0xD7 || cp == 0xF7) return false;
    // The three kept are connector punctuation, the counterparts of `_`, and may stand in a name.
    if (cp >= 0x2000 && cp <= 0x206F) return cp == 0x203F || cp == 0x2040 || cp == 0x2054;
    if (cp >= 0x3000 && cp <= 0x3003) return false;
    return cp != 0xFEFF && !is_wide_blank(cp);
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_hex(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The first match wins, so an operator must come before its own prefixes: `>>=` stands ahead of
// `>>`, or `a >>= 1` would lex as `>>` and `=`.
constexpr std::array<const char*, 21> kLongPuncts = {
    ">>=", "<<=", "->", "&&", "||", "==", "!=", "<=", ">=", "<<", ">>",
    "++",  "--",  "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="};
// `_` is missing because run() handles it with the names. A character that fits neither list, nor
// a name, number or blank, stops the lexer, as `#` or a quote does.
constexpr std::string_view kShortPuncts = "()[]{},;:.@=<>+-*/%&|^~!";

// Good for one run: the position moves from the start of the text to its end, and a second run()
// would give nothing but the End token.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        for (;;) {
            skip_blank();
            Token t;
            // Taken after the blanks and before the token is read, so it marks the first
            // character; the length is filled in once the end is known.
            t.span = here();
            if (pos_ >= text_.size()) {
                // The End token is added even for an empty text. The parser relies on it: the list
                // is never empty and its last entry can be peeked at forever.
                out.push_back(t);
                return out;
            }
            const std::size_t start = pos_;
            const unsigned char c = static_cast<unsigned char>(text_[pos_]);
            // A dot opens a number only when a digit follows, so `.5` is a literal while the dot
            // in `a.x` falls through to the punctuation.
            if (is_digit(static_cast<char>(c)) ||
                (c == '.' && pos_ + 1 < text_.size() && is_digit(text_[pos_ + 1]))) {
                t.kind = number(t.span);
            } else if (is_ident_start(c) && name_bytes_at(pos_) > 0) {
                // Steps by whole code points, so a name never ends in the middle of a UTF-8
                // sequence. Digits are welcome here, after the first character.
                while (pos_ < text_.size() && name_bytes_at(pos_) > 0) {
                    for (std::size_t n = name_bytes_at(pos_); n > 0; --n) advance();
                }
                t.kind = Tok::Ident;
                // WGSL doesn't let `_` be a name. As punctuation it is refused wherever ident()
                // wants one, and only the `_ = value` statement looks for it.
                if (pos_ - start == 1 && c == '_') t.kind = Tok::Punct;
            } else {
                t.kind = Tok::Punct;
                bool matched = false;
                for (const char* p : kLongPuncts) {
                    const std::size_t n = std::strlen(p);
                    // `substr` cuts the length off at the end of the text, so a short rest
                    // compares unequal instead of being read past its end.
                    if (text_.substr(pos_, n) == p) {
                        for (std::size_t i = 0; i < n; ++i) advance();
                        matched = true;
                        break;
                    }
                }
                if (!matched) {
                    if (kShortPuncts.find(static_cast<char>(c)) == std::string_view::npos) {
                        Span s = t.span;
                        s.length = static_cast<std::uint32_t>(
                            std::max<std::size_t>(1, code_point(text_.substr(pos_)).second));
                        // A code point length of 0 means the bytes don't decode, which gets its
                        // own message; a valid character that has no place in WGSL is merely
                        // unexpected.
                        fail_at(s, c < 0x80 || code_point(text_.substr(pos_)).second
                                       ? "unexpected character"
                                       : "the text isn't valid UTF-8");
                    }
                    advance();
                }
            }
            t.text = std::string(text_.substr(start, pos_ - start));
            t.span.length = static_cast<std::uint32_t>(pos_ - start);
            if (t.kind == Tok::Ident && t.text.size() >= 2 && t.text[0] == '_' && t.text[1] == '_')
                fail_at(t.span, "identifiers can't start with `__`");
            out.push_back(std::move(t));
        }
    }

private:
    Span here() const {
        Span s;
        s.offset = static_cast<std::uint32_t>(pos_);
        s.line = line_;
        s.column = column_;
        return s;
    }

    void advance() {
        const unsigned char c = static_cast<unsigned char>(text_[pos_]);
        ++pos_;
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if (!base::utf8::is_trail(char(c))) {
            // A continuation byte belongs to the code point already counted.
            if (pos_ >= text_.size() || !base::utf8::is_trail(text_[pos_])) ++column_;
        }
    }

    // Bytes of the name character at `at`, 0 when none starts there.
    std::size_t name_bytes_at(std::size_t at) const {
        const unsigned char c = static_cast<unsigned char>(text_[at]);
        if (c < 0x80) return is_ident_char(c) ? 1 : 0;
        // A malformed sequence gives length 0 and so counts as no name character. It ends the
        // name, and run() reports it when it reaches the byte as the start of the next token.
        const auto [cp, n] = code_point(text_.substr(at));
        return n > 0 && is_name_code_point(cp) ? n : 0;
    }

    void skip_blank() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                advance();
            } else if (static_cast<unsigned char>(c) >= 0x80 &&
                       is_wide_blank(code_point(text_.substr(pos_)).first) &&
                       code_point(text_.substr(pos_)).second > 0) {
                for (std::size_t n = code_point(text_.substr(pos_)).second; n > 0; --n) advance();
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                while (pos_ < text_.size() && text_[pos_] != '\n') advance();
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
                // Kept so that an unterminated comment is reported where it opens, not at the end
                // of the text.
                Span open = here();
                open.length = 2;
                advance();
                advance();
                int depth = 1;
                while (depth > 0) {
                    if (pos_ >= text_.size()) fail_at(open, "unterminated block comment");
                    if (text_.substr(pos_, 2) == "/*") {
                        advance();
                        advance();
                        ++depth;
                    } else if (text_.substr(pos_, 2) == "*/") {
                        advance();
                        advance();
                        --depth;
                    } else {
                        advance();
                    }
                }
            } else {
                return;
            }
        }
    }

    // Consumes one numeric literal with its suffix and tells whether it is an integer or a float.
    // The value isn't computed and its range isn't checked; the text goes into the tree as
    // written.
    Tok number(Span at) {
        const std::size_t start = pos_;
        // Gives a NUL past the end. That is no digit, letter or dot, so the loops and tests below
        // stop there without a bounds check of their own.
        auto peek = [&](std::size_t k = 0) {
            return pos_ + k < text_.size() ? text_[pos_ + k] : '\0';
        };
        auto bad = [&](const char* why) {
            at.length = static_cast<std::uint32_t>(pos_ - start + 1);
            fail_at(at, why);
        };
        if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
            advance();
            advance();
            if (!is_hex(peek())) bad("a hexadecimal literal needs digits after `0x`");
            while (is_hex(peek())) advance();
            // `p` would start a binary exponent. `e` and `f` never get this far, as the loop above
            // takes them for hex digits: `0x1f` is the integer 31, not a float with a suffix.
            if (peek() == '.' || peek() == 'p' || peek() == 'P')
                bad("hexadecimal float literals aren't supported");
            if (peek() == 'i' || peek() == 'u') advance();
            if (is_ident_char(static_cast<unsigned char>(peek()))) bad("malformed number");
            return Tok::Int;
        }
        bool is_float = false;
        while (is_digit(peek())) advance();
        if (peek() == '.') {
            is_float = true;
            advance();
            while (is_digit(peek())) advance();
        }
        if (peek() == 'e' || peek() == 'E') {
            const std::size_t save = pos_;
            std::size_t k = 1;
            // Finds where the exponent's digits should begin: offset 1 for `1e5`, offset 2 for
            // `1e-5`. Nothing is consumed until a digit is seen there.
            if (peek(1) == '+' || peek(1) == '-') k = 2;
            if (is_digit(peek(k))) {
                is_float = true;
                for (std::size_t i = 0; i < k; ++i) advance();
                while (is_digit(peek())) advance();
            } else {
                (void)save;
                bad("an exponent needs digits");
            }
        }
        const std::string_view digits = text_.substr(start, pos_ - start);
        // Has to run before the suffix is read, while `is_float` reflects only a dot or an
        // exponent: `01` and `01f` are refused, `0` and `01.5` pass.
        if (!is_float && digits.size() > 1 && digits[0] == '0')
            bad("decimal integers can't have leading zeros");
        if (peek() == 'f' || peek() == 'h') {
            if (peek() == 'h') bad("f16 literals aren't supported");
            advance();
            // The suffix alone makes a float, so `1f` is one without a dot. The integer suffixes
            // below are taken only if no dot or exponent came before; in `1.5u` the `u` is left
            // over and the number is malformed.
            is_float = true;
        } else if (!is_float && (peek() == 'i' || peek() == 'u')) {
            advance();
        }
        if (is_ident_char(static_cast<unsigned char>(peek())) || peek() == '.')
            bad("malformed number");
        return is_float ? Tok::Float : Tok::Int;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::uint32_t line_ = 1;
    std::uint32_t column_ = 1;
};

// Names after which `<` in an expression opens a template list instead of a comparison. primary()
// needs the list because `vec2<f32>(x)` and `a < b` begin alike; type() doesn't, since there `<`
// can mean only one thing.
bool is_template_generator(const std::string& name) {
    static constexpr std::array<const char*, 20> kNames = {
        "vec2",   "vec3",       "vec4",       "mat2x2",       "mat2x3",
        "mat2x4", "mat3x2",     "mat3x3",     "mat3x4",       "mat4x2",
        "mat4x3", "mat4x4",     "array",      "bitcast",      "ptr",
        "atomic", "texture_2d", "texture_3d", "texture_cube", "texture_2d_array"};
    for (const char* n : kNames) {
        if (name == n) return true;
    }
    return false;
}

// Words of the language that are turned away with a message of their own. They are also in
// is_keyword(), so they can't serve as names either.
bool is_refused_keyword(const std::string& word) {
    return word == "override" || word == "enable" || word == "requires" || word == "diagnostic" ||
           word == "const_assert";
}

// One method per grammar rule, each starting at the current token and leaving the position just
// past what it read. A choice is made by looking at the next token, or at two where `break if` or
// a template call needs it, so nothing is ever read twice or undone.
class Parser {
public:
    // The lexer finishes before parsing begins, so a bad character near the end of the text is
    // reported ahead of a syntax error near its start.
    Parser(std::string_view text) : tokens_(Lexer(text).run()) {}

    Module module() {
        Module m;
        while (peek().kind != Tok::End) {
            if (accept(";")) continue;
            m.decls.push_back(declaration());
        }
        return m;
    }

private:
    const Token& peek(std::size_t k = 0) const {
        // Clamped to the End token, so looking ahead near the end of the list is harmless.
        const std::size_t at = std::min(pos_ + k, tokens_.size() - 1);
        return tokens_[at];
    }
    bool is(std::string_view punct) const {
        return peek().kind == Tok::Punct && peek().text == punct;
    }
    bool is_word(std::string_view word) const {
        return peek().kind == Tok::Ident && peek().text == word;
    }
    Token take() {
        Token t = peek();
        // Stays on the End token, so a loop that waits for a closing bracket must test for the end
        // or fail on it.
        if (pos_ < tokens_.size() - 1) ++pos_;
        return t;
    }
    bool accept(std::string_view punct) {
        if (!is(punct)) return false;
        take();
        return true;
    }
    bool accept_word(std::string_view word) {
        if (!is_word(word)) return false;
        take();
        return true;
    }
    // Reports at the current token, which must therefore not have been taken yet.
    [[noreturn]] void unexpected(std::string_view wanted) const {
        const Token& t = peek();
        Span s = t.span;
        if (t.kind == Tok::End) fail_at(s, "expected " + std::string(wanted) + ", found the end");
        fail_at(s, "expected " + std::string(wanted) + ", found `" + t.text + "`");
    }
    Token expect(std::string_view punct) {
        if (!is(punct)) unexpected("`" + std::string(punct) + "`");
        return take();
    }
    Token ident(std::string_view what = "a name") {
        // Keywords are lexed as Ident, so this test is what keeps `let` or `fn` from becoming a
        // name.
        if (peek().kind != Tok::Ident || is_keyword(peek().text)) unexpected(what);
        return take();
    }
    static bool is_keyword(const std::string& w) {
        static constexpr std::array<const char*, 26> kWords = {
            "alias",   "break",      "case",    "const", "const_assert", "continue", "continuing",
            "default", "diagnostic", "discard", "else",  "enable",       "false",    "fn",
            "for",     "if",         "let",     "loop",  "override",     "requires", "return",
            "struct",  "switch",     "true",    "var",   "while"};
        for (const char* k : kWords) {
            if (w == k) return true;
        }
        return false;
    }
    // The closing `>` of a template list, splitting `>>`, `>=` and `>>=`.
    void close_template() {
        // The lexer joins `>` with what follows, so the closer in `array<vec2<f32>>` arrives as
        // one `>>`. The inner list removes one character and leaves the position where it is; the
        // outer list then finds a plain `>`. In `let v: vec2<f32>= w` the token `>=` is cut to `=`
        // in the same way, ready for the initializer.
        Token& t = tokens_[pos_];
        if (t.kind == Tok::Punct && t.text.size() > 1 && t.text[0] == '>') {
            t.text.erase(0, 1);
            t.span.offset += 1;
            t.span.column += 1;
            t.span.length -= 1;
            return;
        }
        expect(">");
    }
    // Stretches `start` to the end of the last token taken, so call it after the final token of
    // the construct. With `x += 1` at offset 10, the `1` ends at 16 and the length is 6. If
    // nothing past `start` was taken, the old length stays.
    Span from(const Span& start) const {
        const Token& last = tokens_[pos_ == 0 ? 0 : pos_ - 1];
        Span s = start;
        const std::uint32_t end = last.span.offset + last.span.length;
        s.length = end > start.offset ? end - start.offset : start.length;
        return s;
    }
    // Counts one level for as long as it is in scope, early returns included. It stands in the
    // recursive rules for types, blocks, expressions, prefix operators and `else if`, so that deep
    // input meets an error before it uses up the stack.
    struct Nest {
        explicit Nest(Parser& p) : parser(p) {
            if (++parser.depth_ > kMaxNesting)
                fail_at(parser.peek().span,
                        "nesting is deeper than " + std::to_string(kMaxNesting) + " levels");
        }
        ~Nest() { --parser.depth_; }
        Parser& parser;
    };

    std::vector<Attribute> attributes() {
        std::vector<Attribute> out;
        while (is("@")) {
            Attribute a;
            const Span start = take().span;
            a.name = ident("an attribute name").text;
            if (accept("(")) {
                while (!is(")")) {
                    // Arguments are read as plain expressions, so the word in `@builtin(position)`
                    // becomes an Ident node. An empty list and a trailing comma are both accepted.
                    a.args.push_back(expression());
                    if (!accept(",")) break;
                }
                expect(")");
            }
            a.span = from(start);
            out.push_back(std::move(a));
        }
        return out;
    }

    TypeExpr type() {
        Nest nest(*this);
        TypeExpr t;
        const Token name = ident("a type");
        t.span = name.span;
        t.name = name.text;
        if (is("<")) {
            take();
            // `array` is the one template whose second argument is a value: `array<f32, 4>` puts
            // `f32` in `args` and the 4 in `count`. Without a size `count` isn't set.
            if (t.name == "array") {
                t.args.push_back(type());
                if (accept(",")) {
                    if (!is(">")) t.count = additive_expression();
                    accept(",");
                }
            } else if (t.name == "ptr") {
                fail_at(t.span, "pointers aren't supported");
            } else {
                // Tests for the joined forms as well, because after a trailing comma the closer
                // may still be glued to the next character.
                while (!is(">") && !is(">>") && !is(">=") && !is(">>=")) {
                    t.args.push_back(type());
                    if (!accept(",")) break;
                }
            }
            close_template();
            t.span = from(name.span);
        }
        return t;
    }

    // The declared name after a declaration's keyword.
    void declared_name(Decl& d, DeclKind kind) {
        d.kind = kind;
        const Token name = ident();
        d.name = name.text;
        // The span is the name alone, so an error about the declaration points there and not at
        // its keyword.
        d.span = name.span;
    }

    // `name: type` entries with their attributes up to `close`: struct
    // members and function parameters alike.
    void field_list(Decl& d, std::string_view close, std::string_view what) {
        // A trailing comma is fine: the loop sees `close` and stops. If a comma is missing the
        // loop ends too, and expect() reports what stands in its place.
        while (!is(close)) {
            Field f;
            f.attrs = attributes();
            const Token n = ident(what);
            f.name = n.text;
            f.span = n.span;
            expect(":");
            f.type = type();
            d.fields.push_back(std::move(f));
            if (!accept(",")) break;
        }
        expect(close);
    }

    Decl declaration() {
        Decl d;
        d.attrs = attributes();
        const Token& head = peek();
        // Tested ahead of the other branches, which would end in the vaguer message that a
        // declaration was expected.
        if (head.kind == Tok::Ident && is_refused_keyword(head.text))
            fail_at(head.span, "`" + head.text + "` isn't supported in these shaders");
        if (accept_word("struct")) {
            declared_name(d, DeclKind::Struct);
            expect("{");
            field_list(d, "}", "a member name");
            accept(";");
        } else if (accept_word("fn")) {
            declared_name(d, DeclKind::Fn);
            expect("(");
            field_list(d, ")", "a parameter name");
            if (accept("->")) {
                // Attributes after the arrow belong to the result and are stored apart from those
                // in front of `fn`.
                d.result_attrs = attributes();
                d.type = std::make_shared<TypeExpr>(type());
            }
            d.body = block();
        } else if (accept_word("var")) {
            if (accept("<")) {
                d.address_space = ident("an address space").text;
                // The access mode is read and dropped; the tree keeps the address space alone.
                if (accept(",")) ident("an access mode");
                close_template();
            }
            declared_name(d, DeclKind::Var);
            if (accept(":")) d.type = std::make_shared<TypeExpr>(type());
            if (accept("=")) d.value = expression();
            expect(";");
        } else if (accept_word("const")) {
            declared_name(d, DeclKind::Const);
            if (accept(":")) d.type = std::make_shared<TypeExpr>(type());
            expect("=");
            d.value = expression();
            expect(";");
        } else if (accept_word("alias")) {
            declared_name(d, DeclKind::Alias);
            expect("=");
            d.type = std::make_shared<TypeExpr>(type());
            expect(";");
        } else {
            unexpected("a declaration");
        }
        // Checked once the kind is known, as the attributes come before the keyword. Struct, const
        // and alias declarations take none; attributes on struct members are read by field_list()
        // and aren't affected.
        if (!d.attrs.empty() && d.kind != DeclKind::Fn && d.kind != DeclKind::Var)
            fail_at(d.attrs.front().span, "this declaration takes no attributes");
        return d;
    }

    StmtList block() {
        Nest nest(*this);
        expect("{");
        StmtList out;
        while (!is("}")) {
            // Names the missing brace. Without this test statement() would fail at the end of the
            // text by asking for an expression.
            if (peek().kind == Tok::End) unexpected("`}`");
            if (accept(";")) continue;
            out.push_back(statement());
        }
        take();
        return out;
    }

    std::shared_ptr<Stmt> make(StmtKind kind, const Span& at) {
        auto s = std::make_shared<Stmt>();
        s->kind = kind;
        s->span = at;
        return s;
    }

    // Chooses by the first word; what matches none of them is a declaration, assignment, increment
    // or call and goes to simple_statement(). That method leaves the `;` to its caller, because
    // the parts of a `for` header use it too.
    std::shared_ptr<Stmt> statement() {
        const Span start = peek().span;
        if (is("{")) {
            auto s = make(StmtKind::Block, start);
            s->body = block();
            return s;
        }
        if (peek().kind == Tok::Ident && is_refused_keyword(peek().text))
            fail_at(start, "`" + peek().text + "` isn't supported in these shaders");
        if (is_word("return")) {
            take();
            auto s = make(StmtKind::Return, start);
            if (!is(";")) s->value = expression();
            expect(";");
            s->span = from(start);
            return s;
        }
        if (is_word("if")) return if_statement();
        if (accept_word("for")) {
            auto s = make(StmtKind::For, start);
            expect("(");
            // Each of the three header parts may be absent, and a null pointer or an unset value
            // stands for that: `for (;;)` leaves all of them empty.
            if (!is(";")) s->init = simple_statement();
            expect(";");
            if (!is(";")) s->value = expression();
            expect(";");
            if (!is(")")) s->update = simple_statement();
            expect(")");
            s->body = block();
            return s;
        }
        if (accept_word("while")) {
            auto s = make(StmtKind::While, start);
            s->value = expression();
            s->body = block();
            return s;
        }
        if (accept_word("loop")) {
            auto s = make(StmtKind::Loop, start);
            attributes();
            // The braces are read here and not by block(), because a loop's body may end in a
            // `continuing` part that no other block has. Plain statements go to `body`, those of
            // the continuing part to `other`.
            expect("{");
            while (!is("}")) {
                if (peek().kind == Tok::End) unexpected("`}`");
                if (accept(";")) continue;
                if (is_word("continuing")) {
                    take();
                    expect("{");
                    while (!is("}")) {
                        if (peek().kind == Tok::End) unexpected("`}`");
                        if (accept(";")) continue;
                        // Needs two tokens to tell `break if` from a plain `break`. It is
                        // recognised only directly inside the continuing block, and the check
                        // below makes it the last statement there.
                        if (is_word("break") && peek(1).kind == Tok::Ident &&
                            peek(1).text == "if") {
                            const Span at = take().span;
                            take();
                            auto b = make(StmtKind::BreakIf, at);
                            b->value = expression();
                            expect(";");
                            b->span = from(at);
                            s->other.push_back(b);
                            if (!is("}")) unexpected("`}` after `break if`");
                            break;
                        }
                        s->other.push_back(statement());
                    }
                    expect("}");
                    // The continuing block closes the loop's body, so a statement after it is an
                    // error.
                    if (!is("}")) unexpected("`}` after the continuing block");
                    break;
                }
                s->body.push_back(statement());
            }
            expect("}");
            return s;
        }
        if (is_word("break")) {
            take();
            if (is_word("if"))
                fail_at(from(start), "`break if` goes only at the end of a continuing block");
            expect(";");
            return make(StmtKind::Break, from(start));
        }
        if (accept_word("continue")) {
            expect(";");
            return make(StmtKind::Continue, from(start));
        }
        if (accept_word("discard")) {
            expect(";");
            return make(StmtKind::Discard, from(start));
        }
        if (accept_word("switch")) return switch_statement(start);
        auto s = simple_statement();
        expect(";");
        return s;
    }

    std::shared_ptr<Stmt> if_statement() {
        const Span start = take().span;
        auto s = make(StmtKind::If, start);
        s->value = expression();
        s->body = block();
        if (accept_word("else")) {
            if (is_word("if")) {
                // Each `else if` calls if_statement() again inside the last one, so a long chain
                // nests as deep as it is long and has to count against the limit.
                Nest nest(*this);
                s->other.push_back(if_statement());
            } else {
                s->other = block();
            }
        }
        return s;
    }

    std::shared_ptr<Stmt> switch_statement(const Span& start) {
        auto s = make(StmtKind::Switch, start);
        s->value = expression();
        attributes();
        expect("{");
        while (!is("}")) {
            Case c;
            c.span = peek().span;
            if (accept_word("default")) {
                // A null selector stands for `default`, both as a clause of its own and inside a
                // list such as `case 1, default`. Code that walks the selectors must expect it.
                c.selectors.push_back(nullptr);
            } else if (accept_word("case")) {
                while (!is(":") && !is("{")) {
                    if (accept_word("default"))
                        c.selectors.push_back(nullptr);
                    else
                        c.selectors.push_back(expression());
                    if (!accept(",")) break;
                }
            } else {
                unexpected("`case` or `default`");
            }
            // The colon is optional, and the body always has braces.
            accept(":");
            c.body = block();
            s->cases.push_back(std::move(c));
        }
        take();
        return s;
    }

    // let, var, const, `_ =`, assignment, increment or call; without the `;`.
    std::shared_ptr<Stmt> simple_statement() {
        const Span start = peek().span;
        for (const auto& [word, kind] : {std::pair{"let", StmtKind::Let},
                                         {"var", StmtKind::Var},
                                         {"const", StmtKind::Const}}) {
            if (!is_word(word)) continue;
            take();
            auto s = make(kind, start);
            if (kind == StmtKind::Var && accept("<")) {
                const Token space = ident("an address space");
                // `function` is the only space accepted here, and since it says nothing new it
                // isn't stored.
                if (space.text != "function")
                    fail_at(space.span, "a variable in a function lives in `function` space");
                close_template();
            }
            const Token name = ident();
            s->name = name.text;
            s->span = name.span;
            if (accept(":")) s->type = std::make_shared<TypeExpr>(type());
            // `let` and `const` must have a value; `var` may go without, in which case `value` is
            // left unset.
            if (kind != StmtKind::Var || is("=")) {
                expect("=");
                s->value = expression();
            }
            return s;
        }
        if (is("_")) {
            take();
            auto s = make(StmtKind::Phony, start);
            expect("=");
            s->value = expression();
            s->span = from(start);
            return s;
        }
        // The left side is read as a full expression before it is known what follows. Assignment
        // operators aren't in binary_operator(), so expression() stops in front of them without
        // complaint. Whether the target can be assigned to isn't checked here.
        auto target = expression();
        if (is("++") || is("--")) {
            auto s = make(StmtKind::Increment, start);
            s->name = take().text;
            s->target = target;
            s->span = from(start);
            return s;
        }
        static constexpr std::array<const char*, 11> kAssign = {
            "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="};
        for (const char* op : kAssign) {
            if (!is(op)) continue;
            auto s = make(StmtKind::Assign, start);
            // The operator is kept in `name`, so `x = 1` and `x += 1` share a kind and differ by
            // that text.
            s->name = take().text;
            s->target = target;
            s->value = expression();
            s->span = from(start);
            return s;
        }
        // Only a call may stand alone, since the value of something like `a + b;` would go
        // nowhere.
        if (target->kind != ExprKind::Call)
            fail_at(target->span, "this expression isn't a statement");
        auto s = make(StmtKind::Call, start);
        s->value = target;
        return s;
    }

    std::shared_ptr<Expr> node(ExprKind kind, const Span& at, std::string text = {}) {
        auto e = std::make_shared<Expr>();
        e->kind = kind;
        e->span = at;
        e->text = std::move(text);
        return e;
    }

    // WGSL's expression grammar, which unlike C's has no single precedence
    // ladder: `&`, `|` and `^` chain only with themselves over unary
    // operands, `&&` and `||` neither mix with each other nor with them, a
    // comparison or a shift takes one operator, and a shift's operands are
    // unary. Anything else needs parentheses.
    std::shared_ptr<Expr> expression() {
        Nest nest(*this);
        // Remembered so that the operators of this expression stop counting once it is done. An
        // expression in parentheses or brackets starts from the count of the one around it, as its
        // tree hangs below that one.
        const int chain = chain_depth_;
        // One operand is read first and the next token picks the rule. That is why relational(),
        // shift(), additive() and multiplicative() take their first operand as an argument.
        auto e = unary();
        if (is("&") || is("|") || is("^")) {
            const std::string op = peek().text;
            while (is(op)) e = joined(e, [&] { return unary(); });
        } else {
            e = relational(e);
            if (is("&&") || is("||")) {
                const std::string op = peek().text;
                while (is(op)) e = joined(e, [&] { return relational(unary()); });
            }
        }
        // An operator left over here is a mix the grammar forbids. `a & b | c` stops after `a &
        // b`, and `|` can't follow `&`; `a < b < c` stops after one comparison; `a + b << c` stops
        // at the shift, whose left side must be unary.
        if (binary_operator(peek())) {
            const std::string before =
                e->kind == ExprKind::Binary ? e->text : std::string(peek().text);
            fail_at(peek().span, "`" + peek().text + "` can't follow `" + before +
                                     "` without parentheses");
        }
        chain_depth_ = chain;
        return e;
    }

    // An array size: an additive expression, so the template's `>` ends it.
    std::shared_ptr<Expr> additive_expression() {
        Nest nest(*this);
        const int chain = chain_depth_;
        // Skips shift() and relational(), which would take the closing `>` or `>>` for an
        // operator. In `array<f32, n + 1>` the sum ends at `>`, and a size that needs a comparison
        // has to be put in parentheses.
        auto e = additive(unary());
        chain_depth_ = chain;
        return e;
    }

    static bool binary_operator(const Token& t) {
        if (t.kind != Tok::Punct) return false;
        static constexpr std::array<const char*, 18> kOps = {
            "||", "&&", "|", "^", "&", "==", "!=", "<", ">", "<=", ">=", "<<", ">>", "+", "-",
            "*",  "/",  "%"};
        for (const char* o : kOps) {
            if (t.text == o) return true;
        }
        return false;
    }

    // Both sides may be sums or shifts, so `a + b < c * d` becomes `<` over `a + b` and `c * d`.
    std::shared_ptr<Expr> relational(std::shared_ptr<Expr> first) {
        auto e = shift(std::move(first));
        if (is("==") || is("!=") || is("<") || is(">") || is("<=") || is(">="))
            e = joined(e, [&] { return shift(unary()); });
        return e;
    }

    std::shared_ptr<Expr> shift(std::shared_ptr<Expr> first) {
        if (is("<<") || is(">>")) return joined(first, [&] { return unary(); });
        return additive(std::move(first));
    }

    std::shared_ptr<Expr> additive(std::shared_ptr<Expr> first) {
        // Each round makes the tree so far the left operand, so `a - b - c` is `(a - b) - c`.
        auto e = multiplicative(std::move(first));
        while (is("+") || is("-")) e = joined(e, [&] { return multiplicative(unary()); });
        return e;
    }

    std::shared_ptr<Expr> multiplicative(std::shared_ptr<Expr> e) {
        while (is("*") || is("/") || is("%")) e = joined(e, [&] { return unary(); });
        return e;
    }

    // `left`, the operator at hand and the operand `right` reads.
    template <typename Right>
    std::shared_ptr<Expr> joined(std::shared_ptr<Expr> left, Right right_operand) {
        // Taken before the right operand is read, since `right_operand` expects to start just past
        // the operator.
        const Token op = take();
        // A chain of operators builds a tree as deep as it is long; together with
        // the nesting around it that bounds the translator's recursion.
        if (++chain_depth_ + depth_ > 4 * kMaxNesting)
            fail_at(op.span, "an expression is more than " + std::to_string(4 * kMaxNesting) +
                                 " operators deep");
        auto right = right_operand();
        auto e = node(ExprKind::Binary, left->span, op.text);
        // The span runs from the start of the left operand to the end of the right one.
        const std::uint32_t end = right->span.offset + right->span.length;
        e->span.length = end - left->span.offset;
        e->kids = {std::move(left), std::move(right)};
        return e;
    }

    std::shared_ptr<Expr> unary() {
        const Token& t = peek();
        if (t.kind == Tok::Punct && (t.text == "-" || t.text == "!" || t.text == "~")) {
            // Prefix operators recurse without passing through expression(), so a run like `!!!!x`
            // needs its own level for each.
            Nest nest(*this);
            const Token op = take();
            auto operand = unary();
            auto e = node(ExprKind::Unary, op.span, op.text);
            e->kids = {operand};
            e->span = from(op.span);
            return e;
        }
        // Only a prefix `&` or `*` gets here; between two operands they are taken as binary
        // operators before this is called.
        if (t.kind == Tok::Punct && (t.text == "&" || t.text == "*"))
            fail_at(t.span, "pointers aren't supported");
        return postfix(primary());
    }

    // Reads a chain of `[i]` and `.name`, each wrapping what came before: `a.b[0]` is an Index
    // over a Member over `a`. Prefix operators are applied afterwards, so `-a.b` negates the
    // member.
    std::shared_ptr<Expr> postfix(std::shared_ptr<Expr> e) {
        int depth = 0;
        for (;;) {
            if (!is("[") && !is(".")) {
                // Gives back exactly the steps this chain added, so that the next operand doesn't
                // pay for them. Until then they count towards an index expression inside the chain
                // as well.
                chain_depth_ -= depth;
                return e;
            }
            ++depth;
            if (++chain_depth_ + depth_ > 4 * kMaxNesting)
                fail_at(peek().span, "an expression is more than " +
                                         std::to_string(4 * kMaxNesting) + " operators deep");
            if (accept("[")) {
                auto index = expression();
                expect("]");
                auto n = node(ExprKind::Index, e->span);
                n->kids = {e, index};
                n->span = from(e->span);
                e = n;
            } else if (accept(".")) {
                const Token m = ident("a member name");
                auto n = node(ExprKind::Member, e->span, m.text);
                n->kids = {e};
                n->span = from(e->span);
                // Errors about the member point at its name.
                auto name = node(ExprKind::Ident, m.span, m.text);
                // The second child is there for its position. It is the member's name and not a
                // variable, so it mustn't be looked up as one.
                n->kids.push_back(name);
                e = n;
            }
        }
    }

    void arguments(Expr& call) {
        expect("(");
        while (!is(")")) {
            call.kids.push_back(expression());
            if (!accept(",")) break;
        }
        expect(")");
    }

    std::shared_ptr<Expr> primary() {
        const Token& t = peek();
        const Span start = t.span;
        if (t.kind == Tok::Int) return node(ExprKind::Int, start, take().text);
        if (t.kind == Tok::Float) return node(ExprKind::Float, start, take().text);
        if (is_word("true") || is_word("false")) return node(ExprKind::Bool, start, take().text);
        if (accept("(")) {
            auto e = expression();
            expect(")");
            // Parentheses leave no node; the shape of the tree keeps the grouping. This is also
            // how `(a & b) | c` gets through where the bare form is refused.
            return e;
        }
        if (t.kind != Tok::Ident || is_keyword(t.text)) unexpected("an expression");
        // Such a name without `<` isn't special: `array(1, 2)` goes on below as an ordinary call,
        // and its node has no `callee_type`.
        if (is_template_generator(t.text) && peek(1).kind == Tok::Punct && peek(1).text == "<") {
            auto callee = std::make_shared<TypeExpr>();
            // Handled apart because it is a function and not a type, and it takes exactly one type
            // argument. Its name and `<` are taken by hand; the other names are read by type().
            if (t.text == "bitcast") {
                take();
                take();
                callee->name = "bitcast";
                callee->span = start;
                callee->args.push_back(type());
                close_template();
            } else {
                *callee = type();
            }
            auto e = node(ExprKind::Call, start, callee->name);
            e->callee_type = callee;
            arguments(*e);
            e->span = from(start);
            return e;
        }
        const Token name = take();
        if (is("(")) {
            auto e = node(ExprKind::Call, start, name.text);
            arguments(*e);
            e->span = from(start);
            return e;
        }
        return node(ExprKind::Ident, start, name.text);
    }

    std::vector<Token> tokens_;
    // Index of the next token to read, never past the End token.
    std::size_t pos_ = 0;
    // Levels open right now, kept by Nest.
    int depth_ = 0;
    // Binary operators and postfix steps on the way down to the current operand. joined() and
    // postfix() add to it, and expression() and additive_expression() put it back when they
    // finish.
    int chain_depth_ = 0;
};

}  // namespace

// The tokens copy their text, so the parser no longer reads `text` once the lexer is through. An
// empty text gives a module without declarations.
Module parse_module(std::string_view text) {
    return Parser(text).module();
}

}  // namespace zyv::viz::wgsl
