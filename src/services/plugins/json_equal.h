#pragma once
// The one JSON equality of the plugin service, used for configurations,
// manifests and action parameter enums. Unlike the JSON library's own
// comparison it never takes an integer for a float (1 is not 1.0), while a
// signed and an unsigned integer of the same value are equal, and objects
// compare by their members whatever their order.

#include "core/json/json.h"

namespace zyv::services::plugins {

bool json_equal(const core::Json& a, const core::Json& b);

}  // namespace zyv::services::plugins
