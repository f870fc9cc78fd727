#pragma once
// The JSON value of the control socket: objects keep their members in the order
// they were inserted or read, which is the order every answer is written in.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/result.h"

namespace zyv::ipc {

using Json = nlohmann::ordered_json;

/// How strictly `parse_json` reads one text.
struct JsonReadRules {
    /// Containers nested deeper than this fail ("depth limit exceeded").
    std::size_t max_depth = 128;
    /// A member repeated in the outermost object fails ("duplicate member").
    bool reject_top_duplicates = false;
};

/// Reads exactly one JSON value; only space, tab, CR and LF may surround it,
/// and a NUL byte anywhere or a leading byte-order mark fails. Strings must be valid
/// UTF-8; an escaped surrogate without its other half reads as U+FFFD. The
/// error text describes the fault.
base::Result<Json> parse_json(std::string_view text, JsonReadRules rules = {});

/// A value read with the text of each member of its outermost object (or of
/// each element of its outermost array, named "0", "1", ...), in the order read.
/// The texts are compact and written back as the JSON was given where the value
/// alone would lose it: integers keep their digits (also beyond 64 bits, and
/// "-0"); other numbers and escaped texts are in the writer's own notation.
struct JsonWithTexts {
    Json value;
    std::vector<std::pair<std::string, std::string>> member_texts;
};
base::Result<JsonWithTexts> parse_json_keeping_texts(std::string_view text,
                                                     JsonReadRules rules = {});

/// Compact text (no blanks, no line breaks); non-ASCII characters stay UTF-8.
std::string dump_compact(const Json& value);

}  // namespace zyv::ipc
