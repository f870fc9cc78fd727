#pragma once
// The engine's plugin stream opener over plugin hosts: each open becomes a
// PluginStream read by byte ranges.

#include <functional>
#include <memory>
#include <string>

#include "playback/decode/open_entry.h"
#include "plugins/host/host_types.h"

namespace zyv::plugins {

/// The host of a loaded plugin by its id; null when none is loaded.
using HostLookup = std::function<std::shared_ptr<PluginHost>(const std::string& plugin_id)>;

/// Read-ahead and request size the player reads with.
inline constexpr std::size_t kPlayerReadAhead = 1;
inline constexpr std::uint32_t kPlayerRequestSize = 262144;

class HostStreamOpener final : public playback::PluginOpener {
public:
    explicit HostStreamOpener(HostLookup lookup) : lookup_(std::move(lookup)) {}
    /// Blocks the engine's thread while the plugin starts and answers.
    base::Result<playback::PluginOpenAnswer> stream_open(const std::string& plugin_id,
                                                         const std::string& item_id,
                                                         std::uint8_t flag) override;

private:
    HostLookup lookup_;
};

}  // namespace zyv::plugins
