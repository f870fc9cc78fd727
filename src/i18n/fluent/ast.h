#pragma once
// The parsed form of a Fluent resource: only what the resolver needs.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyv::i18n::fluent {

struct Expression;

/// A run of text or one placeable.
struct PatternElement {
    std::string text;                  // used when `expr` is null
    std::unique_ptr<Expression> expr;  // a placeable
};

struct Pattern {
    std::vector<PatternElement> elements;
};

struct Variant {
    std::string key;  // an identifier, or the text of a number literal
    bool numeric = false;
    double number = 0.0;
    bool is_default = false;
    Pattern value;
};

struct Expression {
    enum class Kind { String, Number, Variable, MessageRef, TermRef, Select };
    Kind kind = Kind::String;
    std::string name;  // string value, number text, variable, message or term id
    std::string attribute;
    double number = 0.0;
    std::unique_ptr<Expression> selector;  // Select only
    std::vector<Variant> variants;         // Select only
};

struct Attribute {
    std::string id;
    Pattern value;
};

/// A message or, with `is_term`, a term ("-id" in the source, stored without the dash).
struct Message {
    std::string id;
    bool is_term = false;
    std::optional<Pattern> value;
    std::vector<Attribute> attributes;
};

/// A syntax error with its place in the source (1-based line and column in bytes).
struct ParseError {
    std::size_t offset = 0;
    std::size_t line = 1;
    std::size_t column = 1;
    std::string message;

    /// "line L, column C: message".
    std::string describe() const;
};

struct Resource {
    std::vector<Message> entries;  // in source order, only those that parsed
    std::vector<ParseError> errors;
};

}  // namespace zyv::i18n::fluent
