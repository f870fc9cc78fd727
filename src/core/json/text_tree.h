#pragma once
// A parsed JSON text that remembers what a value tree forgets: every key of an
// object, repeated ones included, and where each value stands in the text.
// Record readers use it to refuse repeated keys and to report positions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"

namespace zyv::core {

struct TextPos {
    std::uint32_t line = 1;
    std::uint32_t column = 0;
};

struct TextNode {
    enum class Kind : std::uint8_t { Null, Bool, Unsigned, Signed, Float, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double f = 0.0;
    std::string text;
    std::vector<TextNode> items;    // array elements, or object member values
    std::vector<std::string> keys;  // object member keys, parallel to items
    std::vector<TextPos> key_end;   // position of each key's closing quote
    TextPos begin;                  // first character of the value
    TextPos end;                    // last character of the value
};

/// Deepest nesting of arrays and objects a text may hold.
inline constexpr int kMaxJsonDepth = 127;

/// Parses one JSON value surrounded by optional whitespace. Errors end with
/// " at line L column C"; nesting past kMaxJsonDepth fails with
/// "recursion limit exceeded", text after the value with "trailing characters".
base::Result<TextNode> parse_text_tree(std::string_view text);

/// The value tree of a parsed text: a repeated key keeps its first position
/// and its later value.
Json to_json(const TextNode& node);

/// parse_text_tree followed by to_json.
base::Result<Json> parse_json(std::string_view text);

/// " at line L column C".
std::string position_suffix(TextPos pos);

}  // namespace zyv::core
