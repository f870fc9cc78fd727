/*
 * Parses JSON text into nodes that remember where their values begin and end, and converts such
 * nodes into library values. Parser descends recursively over one cursor: value() picks a method
 * by the next character, and array() and object() call value() again for their contents. The first
 * failure stores its message and position, and false then travels up to run(), which turns it into
 * an error result. The conversions differ on a repeated key: to_json lets the later value win,
 * while layout_to_json keeps both inside panel records.
 */
#include "core/json/text_tree.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/c_number.h"
#include "base/utf8.h"
#include "core/json/layout_value.h"

namespace zyv::core {

namespace {

// Reads through a view, so the text must outlive the parse, though the finished nodes own their
// strings. i_ is the next unread byte and pos_ belongs to the last character consumed; the two
// must move together, or later errors would point to the wrong place.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    base::Result<TextNode> run() {
        skip_ws();
        TextNode root;
        if (!value(root, 0)) return base::fail(error_);
        skip_ws();
        if (i_ < s_.size()) {
            advance();
            return base::fail("trailing characters" + position_suffix(pos_));
        }
        return root;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    TextPos pos_{1, 0};  // position of the last consumed character
    std::string error_;

    bool at_end() const { return i_ >= s_.size(); }
    char peek() const { return s_[i_]; }

    void advance() {
        if (s_[i_] == '\n') {
            ++pos_.line;
            pos_.column = 0;
        } else {
            ++pos_.column;
        }
        ++i_;
    }

    // Right only when the next character is not a newline, which holds because value() is entered
    // after whitespace has been skipped.
    TextPos next_pos() const { return {pos_.line, pos_.column + 1}; }

    // Reports at the last consumed character, which suits a text that ends too early. The constant
    // false lets a caller record the error and return in one statement.
    bool fail(std::string_view what) {
        error_ = std::string(what) + position_suffix(pos_);
        return false;
    }
    // Consumes the offending character first so that the position names it; at the end of the text
    // the position stays on the last character.
    bool fail_next(std::string_view what) {
        if (!at_end()) advance();
        return fail(what);
    }

    void skip_ws() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            advance();
    }

    // Does not look past the word: in `nullx` the x is left over, and the caller rejects it as a
    // stray character.
    bool literal(std::string_view word) {
        for (char c : word) {
            if (at_end()) return fail("EOF while parsing a value");
            if (peek() != c) return fail_next("expected ident");
            advance();
        }
        return true;
    }

    // Expects a fresh node, since `false` sets only the kind and leaves boolean at its default.
    // depth is the number of containers already open around this value.
    bool value(TextNode& out, int depth) {
        if (at_end()) return fail("EOF while parsing a value");
        out.begin = next_pos();
        bool ok = true;
        switch (peek()) {
            case 'n':
                out.kind = TextNode::Kind::Null;
                ok = literal("null");
                break;
            case 't':
                out.kind = TextNode::Kind::Bool;
                out.boolean = true;
                ok = literal("true");
                break;
            case 'f':
                out.kind = TextNode::Kind::Bool;
                ok = literal("false");
                break;
            case '"':
                out.kind = TextNode::Kind::String;
                ok = string(out.text);
                break;
            case '[': ok = array(out, depth + 1); break;
            case '{': ok = object(out, depth + 1); break;
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
                    ok = number(out);
                } else {
                    return fail_next("expected value");
                }
        }
        // Taken before trailing whitespace is skipped, so the end is the value's own last
        // character: 12 at the start of a line ends at column 2.
        out.end = pos_;
        return ok;
    }

    bool array(TextNode& out, int depth) {
        out.kind = TextNode::Kind::Array;
        // depth includes this container, so exactly kMaxJsonDepth levels pass. The check comes
        // before descending, which bounds the stack used here and in the recursive conversions of
        // the finished tree.
        if (depth > kMaxJsonDepth) return fail_next("recursion limit exceeded");
        advance();  // [
        skip_ws();
        if (at_end()) return fail("EOF while parsing a list");
        if (peek() == ']') {
            advance();
            return true;
        }
        for (;;) {
            // The element is filled in place. The reference stays valid during the call because
            // value() adds only to the element's own lists, not to this one.
            out.items.emplace_back();
            if (!value(out.items.back(), depth)) return false;
            skip_ws();
            if (at_end()) return fail("EOF while parsing a list");
            if (peek() == ']') {
                advance();
                return true;
            }
            if (peek() != ',') return fail_next("expected `,` or `]`");
            advance();
            skip_ws();
            // Without this check value() would meet the bracket and say "expected value". `[1,]`
            // is reported at column 4; a text ending after the comma is left to value().
            if (!at_end() && peek() == ']') return fail_next("trailing comma");
        }
    }

    bool object(TextNode& out, int depth) {
        out.kind = TextNode::Kind::Object;
        if (depth > kMaxJsonDepth) return fail_next("recursion limit exceeded");
        advance();  // {
        skip_ws();
        if (at_end()) return fail("EOF while parsing an object");
        if (peek() == '}') {
            advance();
            return true;
        }
        for (;;) {
            // Needed again inside the loop because the text can also end just after a comma.
            if (at_end()) return fail("EOF while parsing an object");
            if (peek() != '"') return fail_next("key must be a string");
            std::string key;
            if (!string(key)) return false;
            out.keys.push_back(std::move(key));
            // Recorded before whitespace is skipped, so it is the closing quote's position. keys,
            // key_end and items run in parallel, and one index must address the same member in all
            // three.
            out.key_end.push_back(pos_);
            skip_ws();
            if (at_end()) return fail("EOF while parsing an object");
            if (peek() != ':') return fail_next("expected `:`");
            advance();
            skip_ws();
            out.items.emplace_back();
            if (!value(out.items.back(), depth)) return false;
            skip_ws();
            if (at_end()) return fail("EOF while parsing an object");
            if (peek() == '}') {
                advance();
                return true;
            }
            if (peek() != ',') return fail_next("expected `,` or `}`");
            advance();
            skip_ws();
            if (!at_end() && peek() == '}') return fail_next("trailing comma");
        }
    }

    // Consumes each digit before judging it, so an error points at the bad character itself. Every
    // digit shifts the earlier ones up four bits: 00e9 grows through 0, 0 and 0xe to 0xe9.
    bool hex4(std::uint32_t& out) {
        out = 0;
        for (int k = 0; k < 4; ++k) {
            if (at_end()) return fail("EOF while parsing a string");
            char c = peek();
            advance();
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= std::uint32_t(c - 'A' + 10);
            else
                return fail("invalid escape");
        }
        return true;
    }

    // Checks one UTF-8 sequence starting at the current byte and copies it.
    bool utf8_char(std::string& out) {
        const base::utf8::Char c = base::utf8::decode(s_, i_);
        if (!c.valid) {
            // A sequence the text ends inside is a string cut off.
            if (i_ + c.size == s_.size() && (c.size > 1 || base::utf8::is_lead(s_[i_])))
                return fail("EOF while parsing a string");
            return fail_next("invalid unicode code point");
        }
        out.append(s_.substr(i_, c.size));
        // A multi-byte character counts as one column, which is why advance() is not used here: é
        // moves i_ by two bytes but the column by one.
        pos_.column += 1;
        i_ += c.size;
        return true;
    }

    // Must be entered on the opening quote, and appends to out, so out should start empty. Member
    // names and string values both come through here, with escapes already resolved in the result.
    bool string(std::string& out) {
        advance();  // opening quote
        for (;;) {
            if (at_end()) return fail("EOF while parsing a string");
            char c = peek();
            if (c == '"') {
                advance();
                return true;
            }
            // Raw control characters, line breaks and tabs included, are not allowed inside a JSON
            // string and must be written as escapes.
            if (static_cast<unsigned char>(c) < 0x20) {
                return fail_next(
                    "control character (\\u0000-\\u001F) found while parsing a string");
            }
            if (c == '\\') {
                advance();
                if (at_end()) return fail("EOF while parsing a string");
                char e = peek();
                advance();
                switch (e) {
                    case '"': out.push_back('"'); break;
                    case '\\': out.push_back('\\'); break;
                    case '/': out.push_back('/'); break;
                    case 'b': out.push_back('\b'); break;
                    case 'f': out.push_back('\f'); break;
                    case 'n': out.push_back('\n'); break;
                    case 'r': out.push_back('\r'); break;
                    case 't': out.push_back('\t'); break;
                    case 'u': {
                        std::uint32_t cp = 0;
                        if (!hex4(cp)) return false;
                        if (cp >= 0xD800 && cp <= 0xDBFF) {
                            // A value in this range is only the first half of a character, and its
                            // second half must follow at once as another four-digit escape. The
                            // length test ensures both bytes exist before they are read.
                            if (i_ + 1 >= s_.size() || s_[i_] != '\\' || s_[i_ + 1] != 'u')
                                return fail("unexpected end of hex escape");
                            advance();
                            advance();
                            std::uint32_t lo = 0;
                            if (!hex4(lo)) return false;
                            if (lo < 0xDC00 || lo > 0xDFFF)
                                return fail("lone leading surrogate in hex escape");
                            // Each half carries ten bits above its base: D83D and DE00 give
                            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                            return fail("lone leading surrogate in hex escape");
                        }
                        base::utf8::append(out, cp);
                        break;
                    }
                    default: return fail("invalid escape");
                }
                continue;
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                if (!utf8_char(out)) return false;
                continue;
            }
            out.push_back(c);
            advance();
        }
    }

    // Checks the JSON grammar by hand before converting, since from_chars alone would accept a
    // form such as 007. The scan stops at the first character that cannot continue the number and
    // leaves it to the caller.
    bool number(TextNode& out) {
        std::size_t start = i_;
        bool negative = peek() == '-';
        if (negative) advance();
        if (at_end()) return fail("EOF while parsing a value");
        if (peek() == '0') {
            advance();
            if (!at_end() && peek() >= '0' && peek() <= '9') return fail_next("invalid number");
        } else if (peek() >= '1' && peek() <= '9') {
            while (!at_end() && peek() >= '0' && peek() <= '9') advance();
        } else {
            return fail_next("invalid number");
        }
        // Cleared by a fraction or an exponent, whatever the value: 1.0 and 1e2 become Float
        // although both are whole.
        bool integral = true;
        if (!at_end() && peek() == '.') {
            integral = false;
            advance();
            if (at_end() || peek() < '0' || peek() > '9') return fail_next("invalid number");
            while (!at_end() && peek() >= '0' && peek() <= '9') advance();
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            integral = false;
            advance();
            if (!at_end() && (peek() == '+' || peek() == '-')) advance();
            if (at_end() || peek() < '0' || peek() > '9') return fail_next("invalid number");
            while (!at_end() && peek() >= '0' && peek() <= '9') advance();
        }
        std::string_view digits = s_.substr(start, i_ - start);
        const char* first = digits.data();
        const char* last = digits.data() + digits.size();
        if (integral && !negative) {
            std::uint64_t u = 0;
            auto r = std::from_chars(first, last, u);
            // 18446744073709551615 still fits and stays exact; one more fails the range test and
            // falls through to the double below.
            if (r.ec == std::errc() && r.ptr == last) {
                out.kind = TextNode::Kind::Unsigned;
                out.u = u;
                return true;
            }
        } else if (integral) {
            // Negative integers stay exact down to -9223372036854775808 and fall through to the
            // double beyond that.
            std::int64_t v = 0;
            auto r = std::from_chars(first, last, v);
            if (r.ec == std::errc() && r.ptr == last) {
                out.kind = TextNode::Kind::Signed;
                out.i = v;
                return true;
            }
        }
        // Fractions, exponents and integers too wide for 64 bits become doubles.
        // Underflow reads as zero; overflow has no double to stand for it.
        const auto parsed = base::parse_decimal<double>(digits);
        // 1e400 is refused here, with the error placed at its last digit.
        if (!parsed || !std::isfinite(*parsed)) return fail("number out of range");
        const double d = *parsed;
        out.kind = TextNode::Kind::Float;
        out.f = d;
        return true;
    }
};

}  // namespace

std::string position_suffix(TextPos pos) {
    return fmt::format(" at line {} column {}", pos.line, pos.column);
}

base::Result<TextNode> parse_text_tree(std::string_view text) {
    return Parser(text).run();
}

Json to_json(const TextNode& node) {
    switch (node.kind) {
        case TextNode::Kind::Null: return Json(nullptr);
        case TextNode::Kind::Bool: return Json(node.boolean);
        case TextNode::Kind::Unsigned: return Json(node.u);
        case TextNode::Kind::Signed: return Json(node.i);
        case TextNode::Kind::Float: return Json(node.f);
        case TextNode::Kind::String: return Json(node.text);
        case TextNode::Kind::Array: {
            Json out = Json::array();
            out.get_ref<Json::array_t&>().reserve(node.items.size());
            for (const auto& item : node.items) out.push_back(to_json(item));
            return out;
        }
        case TextNode::Kind::Object: {
            Json out = Json::object();
            // Room first: growing copies every entry made so far, and with it
            // everything below them (an entry's key cannot be moved).
            out.get_ref<Json::object_t&>().reserve(node.items.size());
            for (std::size_t k = 0; k < node.items.size(); ++k) {
                // Assigning by key finds an earlier member of that name, so a=1, b=2, a=3 becomes
                // a=3, b=2.
                out[node.keys[k]] = to_json(node.items[k]);  // a repeat keeps its first place
            }
            return out;
        }
    }
    return Json(nullptr);
}

namespace {

// Used from a panel record downwards. It calls itself for arrays and objects, so a key repeated
// deep inside the record survives as well.
Json to_json_keeping_repeats(const TextNode& node) {
    if (node.kind == TextNode::Kind::Array) {
        Json out = Json::array();
        out.get_ref<Json::array_t&>().reserve(node.items.size());
        for (const auto& item : node.items) out.push_back(to_json_keeping_repeats(item));
        return out;
    }
    // Scalars have no keys to repeat, so the plain conversion serves them.
    if (node.kind != TextNode::Kind::Object) return to_json(node);
    Json out = Json::object();
    out.get_ref<Json::object_t&>().reserve(node.items.size());
    for (std::size_t k = 0; k < node.items.size(); ++k)
        append_member(out, node.keys[k], to_json_keeping_repeats(node.items[k]));
    return out;
}

}  // namespace

// The ordered map's own insertion by key searches first and would lose the repeat; through its
// vector base the member is appended without a search. The value must already be an object,
// because get_ref throws for other types. Looking the key up afterwards finds the first of the
// two, so only a walk over the members sees both.
void append_member(Json& object, std::string key, Json value) {
    auto& members = object.get_ref<Json::object_t&>();
    static_cast<Json::object_t::Container&>(members).emplace_back(std::move(key),
                                                                  std::move(value));
}

Json layout_to_json(const TextNode& node) {
    // The size counts repeats too, so an object giving "panel" twice, or beside another key, is
    // not a leaf. It is converted like other objects, the later value winning, while its children
    // are still searched for leaves.
    if (node.kind == TextNode::Kind::Object && node.keys.size() == 1 && node.keys[0] == "panel") {
        Json out = Json::object();
        out["panel"] = to_json_keeping_repeats(node.items[0]);
        return out;
    }
    if (node.kind == TextNode::Kind::Array) {
        Json out = Json::array();
        // Reserved up front for the same reason as in to_json: growth would copy converted
        // subtrees.
        out.get_ref<Json::array_t&>().reserve(node.items.size());
        for (const auto& item : node.items) out.push_back(layout_to_json(item));
        return out;
    }
    if (node.kind != TextNode::Kind::Object) return to_json(node);
    Json out = Json::object();
    out.get_ref<Json::object_t&>().reserve(node.items.size());
    for (std::size_t k = 0; k < node.items.size(); ++k)
        out[node.keys[k]] = layout_to_json(node.items[k]);  // a repeat keeps its first place
    return out;
}

// Syntax errors carry a position, but the nodes are discarded after conversion, so errors raised
// later while reading the returned value cannot.
base::Result<Json> parse_json(std::string_view text) {
    auto tree = parse_text_tree(text);
    if (!tree) return base::fail(tree.error());
    return to_json(*tree);
}

}  // namespace zyv::core
