#pragma once
// The track menu's questions about plugin links and places, answered by the
// running service; installed when the service starts.

#include <cstdint>
#include <memory>

#include "services/plugins/go_to.h"
#include "services/plugins/plugin_queries.h"

namespace zyv::services::plugins {

/// A go-to target's kind as the menu carries it: the node kind's code plus
/// one in the low byte (0: not given); in the high byte 1 for an artist and
/// 2 for a collection.
std::uint16_t go_to_kind_code(const Target& target, bool artist);

std::shared_ptr<PluginQueries> service_plugin_queries();

}  // namespace zyv::services::plugins
