#pragma once
// The values a plugin action's form last sent, kept per source key for the
// run, so the form opens with them the next time. Views poll a source's
// revision and copy its map only when it moved. Any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/json/json.h"

namespace zyv::services::plugins {

/// Action id -> the parameters object its form last sent.
using ActionMemory = std::map<std::string, core::Json>;

/// Keeps `values` for the action under the source key ("plugin:<id>"); the
/// source's revision grows by one when they differ from the values kept.
void remember_action_values(std::string_view source_key, const std::string& action_id,
                            const core::Json& values);
/// None when nothing is kept for the source or its revision is `known`;
/// else the revision and a copy of the source's values.
std::optional<std::pair<std::uint64_t, ActionMemory>> action_memory_since(
    std::string_view source_key, std::uint64_t known);

}  // namespace zyv::services::plugins
