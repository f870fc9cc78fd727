#pragma once
// Find and replace over tag values: the find text literal or an expression
// (RE2), "$1" in the replacement standing for the first group. Any thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace re2 {
class RE2;
}

namespace zyv::tags::editor {

struct CompiledReplace {
    std::shared_ptr<const re2::RE2> expression;
    std::string rewrite;  // in the engine's own "\1" form
};

/// None when `find` is empty; else the compiled replacement or the engine's message.
std::optional<base::Result<CompiledReplace>> compile_replace(std::string_view find,
                                                             std::string_view replacement,
                                                             bool regex, bool ignore_case);
/// Every match replaced, the result trimmed; none when that gives the value back.
std::optional<std::string> replace_value(const CompiledReplace& compiled, std::string_view value);

}  // namespace zyv::tags::editor
