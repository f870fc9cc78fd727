#pragma once
// The JSON value tree every state-file codec reads and writes. Objects keep
// their keys in insertion (document) order.

#include <nlohmann/json.hpp>

namespace zyv::core {

using Json = nlohmann::ordered_json;

/// Where a writer's output goes. Text sinks carry a 32-bit float as its
/// shortest decimal (0.35 stays 0.35); a value tree carries the float's exact
/// 64-bit widening (0.35 becomes 0.3499999940395355).
enum class Sink { Text, Tree };

}  // namespace zyv::core
