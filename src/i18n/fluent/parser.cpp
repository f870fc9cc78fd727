#include "i18n/fluent/parser.h"

#include "base/c_number.h"
#include "i18n/text_util.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include <fmt/format.h>

namespace zyv::i18n::fluent {

std::string ParseError::describe() const {
    return fmt::format("line {}, column {}: {}", line, column, message);
}

namespace {

// Deeper nesting than this is refused, so hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 64;

bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_id_char(char c) {
    return is_alpha(c) || is_digit(c) || c == '_' || c == '-';
}

struct Failure {
    std::size_t offset;
    std::string message;
};

// One piece of a pattern before indentation is settled.
struct RawElement {
    enum class Kind { Text, Indent, Placeable } kind;
    std::string text;       // Text; for Indent the newlines and blanks
    std::size_t width = 0;  // Indent: blanks after the last newline
    std::unique_ptr<Expression> expr;
};

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    Resource run() {
        Resource res;
        while (pos_ < s_.size()) {
            std::size_t start = pos_;
            char c = s_[pos_];
            if (c == ' ') {
                skip_blank_inline();
                if (at_end() || at_newline()) continue;
                res.errors.push_back(
                    error_at(pos_, "an entry must start at the beginning of a line"));
                skip_to_next_line();
                continue;
            }
            if (at_newline()) {
                skip_newline();
                continue;
            }
            if (c == '#') {
                skip_to_next_line();
                continue;
            }
            try_entry(res, start);
        }
        return res;
    }

private:
    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0';
    }
    bool at_end() const { return pos_ >= s_.size(); }
    bool at_newline() const { return peek() == '\n' || (peek() == '\r' && peek(1) == '\n'); }
    void skip_newline() { pos_ += peek() == '\r' ? 2 : 1; }

    void skip_to_next_line() {
        while (!at_end() && s_[pos_] != '\n') ++pos_;
        if (!at_end()) ++pos_;
    }
    void skip_blank_inline() {
        while (peek() == ' ') ++pos_;
    }
    // Blanks and newlines.
    void skip_blank() {
        while (peek() == ' ' || at_newline()) {
            if (peek() == ' ')
                ++pos_;
            else
                skip_newline();
        }
    }

    [[noreturn]] void fail(std::string message) const { throw Failure{pos_, std::move(message)}; }
    [[noreturn]] void fail_at(std::size_t at, std::string message) const {
        throw Failure{at, std::move(message)};
    }
    void expect(char c) {
        if (peek() != c) {
            if (at_end()) fail(fmt::format("expected \"{}\", found the end of the text", c));
            fail(fmt::format("expected \"{}\"", c));
        }
        ++pos_;
    }

    void try_entry(Resource& res, std::size_t start) {
        try {
            Message m = entry();
            res.entries.push_back(std::move(m));
        } catch (const Failure& f) {
            res.errors.push_back(error_at(f.offset, f.message));
            // Resume at the next line that can start an entry or a comment.
            pos_ = std::max(pos_, start + 1);
            if (pos_ > 0 && pos_ <= s_.size() && s_[pos_ - 1] != '\n') skip_to_next_line();
            while (!at_end()) {
                char c = s_[pos_];
                if (is_alpha(c) || c == '-' || c == '#') break;
                skip_to_next_line();
            }
        }
    }

    ParseError error_at(std::size_t offset, std::string message) {
        if (line_starts_.empty()) {
            // Built on the first error only; a clean resource never pays for it.
            line_starts_.push_back(0);
            for (std::size_t i = 0; i < s_.size(); ++i)
                if (s_[i] == '\n') line_starts_.push_back(i + 1);
        }
        ParseError e;
        e.offset = std::min(offset, s_.size());
        e.message = std::move(message);
        auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), e.offset);
        std::size_t line = std::size_t(it - line_starts_.begin());
        e.line = line;
        e.column = e.offset - line_starts_[line - 1] + 1;
        return e;
    }

    std::string identifier() {
        if (!is_alpha(peek()))
            fail("expected an identifier (a letter, then letters, digits, \"-\" or \"_\")");
        std::size_t start = pos_;
        while (is_id_char(peek())) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }

    Message entry() {
        Message m;
        if (peek() == '-') {
            ++pos_;
            m.is_term = true;
        }
        m.id = identifier();
        skip_blank_inline();
        expect('=');
        skip_blank_inline();
        m.value = pattern(0);
        attributes(m);
        if (m.is_term && !m.value) fail(fmt::format("the term -{} has no value", m.id));
        if (!m.value && m.attributes.empty())
            fail(fmt::format("the message {} has neither a value nor an attribute", m.id));
        // The entry must end at a line end.
        if (!at_end() && !at_newline()) fail("expected the end of the line");
        return m;
    }

    void attributes(Message& m) {
        while (true) {
            std::size_t save = pos_;
            skip_blank();
            if (peek() != '.') {
                pos_ = save;
                return;
            }
            // An attribute must be indented on a line of its own.
            if (save == pos_ || s_[pos_ - 1] != ' ') {
                pos_ = save;
                return;
            }
            ++pos_;
            Attribute a;
            a.id = identifier();
            skip_blank_inline();
            expect('=');
            skip_blank_inline();
            std::size_t at = pos_;
            auto value = pattern(0);
            if (!value) fail_at(at, fmt::format("the attribute .{} has no value", a.id));
            a.value = std::move(*value);
            m.attributes.push_back(std::move(a));
        }
    }

    // Blanks and newlines that continue a pattern on the next line, or nothing
    // (with the position unchanged) when the pattern ends here.
    bool indent(std::vector<RawElement>& out) {
        std::size_t start = pos_;
        skip_blank();
        char c = peek();
        bool continues = false;
        if (!at_end() && c != '.' && c != '[' && c != '*' && c != '}') {
            continues = c == '{' || (pos_ > start && s_[pos_ - 1] == ' ');
        }
        if (!continues || pos_ == start) {
            pos_ = start;
            return false;
        }
        RawElement e{RawElement::Kind::Indent, {}, 0, nullptr};
        std::string_view blank = s_.substr(start, pos_ - start);
        // Blank lines collapse to their newlines; the last line's blanks are the indent.
        std::size_t width = 0;
        for (char b : blank) {
            if (b == '\n') {
                e.text += '\n';
                width = 0;
            } else if (b == ' ') {
                ++width;
            }
        }
        e.text.append(width, ' ');
        e.width = width;
        out.push_back(std::move(e));
        return true;
    }

    void text_run(std::vector<RawElement>& out) {
        std::size_t start = pos_;
        while (!at_end()) {
            char c = s_[pos_];
            if (c == '{' || c == '}' || c == '\n' || (c == '\r' && peek(1) == '\n')) break;
            ++pos_;
        }
        if (pos_ > start)
            out.push_back(
                {RawElement::Kind::Text, std::string(s_.substr(start, pos_ - start)), 0, nullptr});
    }

    std::optional<Pattern> pattern(int depth) {
        std::vector<RawElement> raw;
        std::size_t common = SIZE_MAX;
        bool block_start = false;
        text_run(raw);
        if (raw.empty() && peek() != '{') {
            if (!indent(raw)) return std::nullopt;
            block_start = true;
            common = raw.back().width;
        }
        while (true) {
            char c = peek();
            if (c == '{') {
                RawElement e{RawElement::Kind::Placeable, {}, 0, placeable(depth + 1)};
                raw.push_back(std::move(e));
                continue;
            }
            if (c == '}') fail("unbalanced closing brace \"}\" in text");
            if (at_end()) break;
            if (at_newline()) {
                if (!indent(raw)) break;
                common = std::min(common, raw.back().width);
                continue;
            }
            text_run(raw);
        }
        return settle(std::move(raw), common == SIZE_MAX ? 0 : common, block_start);
    }

    static Pattern settle(std::vector<RawElement> raw, std::size_t common, bool block_start) {
        if (block_start && !raw.empty()) {
            // A pattern that starts on the next line does not start with a newline.
            auto& first = raw.front().text;
            first.erase(0, first.find_first_not_of('\n'));
        }
        if (!raw.empty() && raw.back().kind != RawElement::Kind::Placeable) {
            auto& last = raw.back().text;
            while (!last.empty() &&
                   (last.back() == ' ' || last.back() == '\n' || last.back() == '\r'))
                last.pop_back();
        }
        Pattern p;
        for (auto& e : raw) {
            if (e.kind == RawElement::Kind::Placeable) {
                p.elements.push_back({{}, std::move(e.expr)});
                continue;
            }
            std::string text = std::move(e.text);
            if (e.kind == RawElement::Kind::Indent)
                text.resize(text.size() - std::min(common, e.width));
            if (text.empty()) continue;
            if (!p.elements.empty() && !p.elements.back().expr)
                p.elements.back().text += text;
            else
                p.elements.push_back({std::move(text), nullptr});
        }
        return p;
    }

    std::unique_ptr<Expression> placeable(int depth) {
        if (depth > kMaxDepth) fail("placeables are nested too deeply");
        expect('{');
        skip_blank();
        auto expr = inline_expression(depth);
        skip_blank();
        if (peek() == '-' && peek(1) == '>') {
            pos_ += 2;
            if (expr->kind == Expression::Kind::MessageRef)
                fail("a message reference cannot be a selector");
            auto sel = std::make_unique<Expression>();
            sel->kind = Expression::Kind::Select;
            sel->selector = std::move(expr);
            variants(*sel, depth);
            expr = std::move(sel);
            skip_blank();
        }
        expect('}');
        return expr;
    }

    void variants(Expression& sel, int depth) {
        skip_blank_inline();
        if (!at_newline()) fail("expected the variants of a select expression on the next lines");
        bool has_default = false;
        while (true) {
            skip_blank();
            bool is_default = false;
            if (peek() == '*') {
                ++pos_;
                is_default = true;
            }
            if (peek() != '[') {
                if (is_default) fail("expected \"[\" after \"*\"");
                break;
            }
            if (is_default && has_default)
                fail("a select expression has more than one default variant");
            has_default |= is_default;
            ++pos_;
            skip_blank();
            Variant v;
            v.is_default = is_default;
            if (is_digit(peek()) || peek() == '-') {
                auto num = number_literal();
                v.numeric = true;
                v.key = num->name;
                v.number = num->number;
            } else {
                v.key = identifier();
            }
            skip_blank();
            expect(']');
            skip_blank_inline();
            std::size_t at = pos_;
            auto value = pattern(depth);
            if (!value) fail_at(at, "a variant has no value");
            v.value = std::move(*value);
            sel.variants.push_back(std::move(v));
        }
        if (sel.variants.empty()) fail("a select expression has no variants");
        if (!has_default) fail("a select expression has no default variant (marked with \"*\")");
    }

    std::unique_ptr<Expression> number_literal() {
        std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (!is_digit(peek())) fail("expected a digit");
        while (is_digit(peek())) ++pos_;
        if (peek() == '.') {
            ++pos_;
            if (!is_digit(peek())) fail("expected a digit after the decimal point");
            while (is_digit(peek())) ++pos_;
        }
        auto e = std::make_unique<Expression>();
        e->kind = Expression::Kind::Number;
        e->name = std::string(s_.substr(start, pos_ - start));
        // Not strtod: the catalogue writes its point whatever LC_NUMERIC says.
        e->number = base::read_c_number(e->name).value;
        return e;
    }

    std::unique_ptr<Expression> string_literal() {
        ++pos_;
        auto e = std::make_unique<Expression>();
        e->kind = Expression::Kind::String;
        while (true) {
            if (at_end() || at_newline()) fail("unterminated string literal");
            char c = s_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                e->name += c;
                continue;
            }
            char k = peek();
            if (k == '"' || k == '\\') {
                e->name += k;
                ++pos_;
            } else if (k == 'u' || k == 'U') {
                ++pos_;
                unicode_escape(e->name, k == 'u' ? 4 : 6);
            } else {
                fail("unknown escape sequence in a string literal");
            }
        }
        return e;
    }

    void unicode_escape(std::string& out, int digits) {
        unsigned value = 0;
        for (int i = 0; i < digits; ++i) {
            char c = peek();
            unsigned d;
            if (is_digit(c))
                d = unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = unsigned(c - 'A' + 10);
            else
                fail("invalid unicode escape sequence");
            value = value * 16 + d;
            ++pos_;
        }
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = 0xFFFD;
        text::append_utf8(out, char32_t(value));
    }

    std::unique_ptr<Expression> inline_expression(int depth) {
        char c = peek();
        if (c == '"') return string_literal();
        if (is_digit(c) || (c == '-' && is_digit(peek(1)))) return number_literal();
        if (c == '{') {
            // A nested placeable stands for its expression.
            return placeable(depth + 1);
        }
        auto e = std::make_unique<Expression>();
        if (c == '$') {
            ++pos_;
            e->kind = Expression::Kind::Variable;
            e->name = identifier();
            return e;
        }
        if (c == '-') {
            ++pos_;
            e->kind = Expression::Kind::TermRef;
        } else if (is_alpha(c)) {
            e->kind = Expression::Kind::MessageRef;
        } else if (at_end()) {
            fail("expected an expression, found the end of the text");
        } else {
            fail("expected an expression (a literal, $variable or message reference)");
        }
        e->name = identifier();
        if (peek() == '.') {
            ++pos_;
            e->attribute = identifier();
        }
        skip_blank_inline();
        if (peek() == '(') fail("function calls and term arguments are not supported");
        return e;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::vector<std::size_t> line_starts_;
};

}  // namespace

Resource parse(std::string_view source) {
    return Parser(source).run();
}

}  // namespace zyv::i18n::fluent
