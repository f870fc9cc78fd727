#pragma once
// Parser of the Fluent syntax the message catalogue uses: comments, messages and
// terms with attributes, text over several lines, placeables holding string and
// number literals, variables, message and term references, and select
// expressions. A broken entry is reported with its position and skipped; every
// entry that parses is kept.

#include <string_view>

#include "i18n/fluent/ast.h"

namespace zyv::i18n::fluent {

/// Never fails as a whole; thread-safe (no shared state).
Resource parse(std::string_view source);

}  // namespace zyv::i18n::fluent
