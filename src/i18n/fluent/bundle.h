#pragma once
// A message bundle of one locale: the messages of its resources and the
// resolver that turns a pattern and named arguments into text. Arguments are
// inserted without bidirectional isolation marks.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "i18n/fluent/ast.h"

namespace zyv::i18n::fluent {

/// A Fluent value: text, integer or decimal number.
using Value = decltype(base::MessageArg::value);
using Args = std::vector<base::MessageArg>;

/// Writes a number placed into a message; nothing leaves the default writing.
using NumberFormatter = std::function<std::optional<std::string>(const Value&)>;
/// The plural category ("zero", "one", "two", "few", "many", "other") of a number.
using PluralSelector = std::function<std::string(double)>;

class Bundle {
public:
    Bundle() = default;
    Bundle(NumberFormatter numbers, PluralSelector plurals)
        : numbers_(std::move(numbers)), plurals_(std::move(plurals)) {}

    /// Adds the entries of a resource. Returns one text per entry that was not
    /// added because its id is already defined (the first definition stays).
    std::vector<std::string> add_resource(Resource resource);

    const Message* message(std::string_view id) const;
    const Message* term(std::string_view id) const;

    /// Resolves a pattern of this bundle. Never fails: each problem is appended
    /// to `errors` and a placeholder ("{$name}", "{id}", "{???}") stands in.
    /// Thread-safe (the bundle is read only).
    std::string format(const Pattern& pattern, const Args* args,
                       std::vector<std::string>& errors) const;

private:
    friend class Resolver;
    NumberFormatter numbers_;
    PluralSelector plurals_;
    // Transparent hashing: a lookup by string_view allocates nothing.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Map = std::unordered_map<std::string, Message, Hash, std::equal_to<>>;
    Map messages_;
    Map terms_;
};

/// The pattern of a message (no attribute) or of one of its attributes, or null.
const Pattern* find_pattern(const Message& m, std::string_view attribute);

}  // namespace zyv::i18n::fluent
