#pragma once
// One read-only view over either a value tree or a parsed text, so each record
// reader is written once. Errors raised through a text view carry the
// position of the value; errors raised through a tree view carry none.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/utf8.h"
#include "core/json/json.h"
#include "core/json/text_tree.h"

namespace zyv::core {

/// The two families of error wording. State files word a JSON null as "null"
/// and an over-long array as "fewer elements in array"; panel configurations
/// and dock records (always read from value trees) word them "unit value" and
/// "N elements in sequence".
/// Plugin wire records word as state files do, except that an over-long array
/// read straight from a line is "fewer elements in array" too, not "trailing
/// characters", and an array short of a required member names its own length
/// rather than that member's position.
enum class Dialect : std::uint8_t { State, Panel, Wire };

class JsonIn {
public:
    using Kind = TextNode::Kind;

    JsonIn(const Json& value, Dialect dialect = Dialect::State)
        : json_(&value), dialect_(dialect) {}
    JsonIn(const TextNode& node, Dialect dialect = Dialect::State)
        : node_(&node), dialect_(dialect) {}

    Kind kind() const;
    bool from_text() const { return node_ != nullptr; }
    /// The parsed text behind a text view, or null.
    const TextNode* text_node() const { return node_; }
    Dialect dialect() const { return dialect_; }
    JsonIn with_dialect(Dialect d) const {
        JsonIn copy = *this;
        copy.dialect_ = d;
        return copy;
    }

    bool as_bool() const;
    std::uint64_t as_unsigned() const;  // Kind::Unsigned
    std::int64_t as_signed() const;     // Kind::Signed (always negative)
    double as_double() const;           // any number kind
    const std::string& as_string() const;

    /// Elements of an array or members of an object.
    std::size_t size() const;
    JsonIn item(std::size_t index) const;
    const std::string& key(std::size_t index) const;

    /// A copy of the value as a tree (a repeated key keeps its later value).
    Json to_json() const;

    /// How an error names this value: "null" (or "unit value"), "boolean `true`",
    /// "integer `5`", "floating point `2.5`", "string \"x\"", "sequence", "map".
    std::string found() const;

    /// `text` plus, through a text view, " at line L column C" of this value's
    /// last character.
    base::Error error(std::string text) const;
    /// The same at the closing quote of member `index`'s key.
    base::Error error_at_key(std::size_t index, std::string text) const;
    /// The same at the first character of element `index`.
    base::Error error_at_item_start(std::size_t index, std::string text) const;

    /// "invalid type: {found}, expected {expected}".
    base::Error invalid_type(std::string_view expected) const;
    /// "invalid value: {found}, expected {expected}".
    base::Error invalid_value(std::string_view expected) const;

private:
    const Json* json_ = nullptr;
    const TextNode* node_ = nullptr;
    Dialect dialect_ = Dialect::State;
};

/// The shortest decimal that reads back as `value`, always with a fraction or
/// an exponent ("30.0", "0.35", "1e300"), as error texts quote numbers.
std::string shortest_f64_text(double value);

/// The 64-bit number a text sink writes for a 32-bit float: the double nearest
/// to its shortest decimal, so the dumped text is that decimal.
double f32_text_value(float value);

/// Whether `text` is valid UTF-8.
inline bool is_valid_utf8(std::string_view text) {
    return base::utf8::is_valid(text);
}

}  // namespace zyv::core
