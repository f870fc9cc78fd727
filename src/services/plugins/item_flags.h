#pragma once
// The flags plugins report for their items (from listings, actions, jobs and
// "source.flags"), kept per source key for the run. Views poll the overrides
// revision and re-read a source's map only when its entry revision moved.
// Every merge of a non-empty map raises both revisions, whoever merges.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/host/host_types.h"
#include "plugins/wire/content.h"

namespace zyv::services::plugins {

/// Merges one answer's flags under the source key: the entry's revision and
/// the overrides revision each grow by one; an empty map changes nothing.
void merge_flag_overrides(std::string_view source_key, const zyv::plugins::FlagMap& flags);
/// A copy of the source's map; empty when there is none.
zyv::plugins::FlagMap flag_overrides(std::string_view source_key);
/// None when there is no entry or its revision is `known`.
std::optional<std::pair<std::uint64_t, zyv::plugins::FlagMap>> flag_overrides_since(
    std::string_view source_key, std::uint64_t known);
std::optional<std::vector<std::string>> flag_override(std::string_view source_key,
                                                      std::string_view item_key);
std::uint64_t flag_overrides_revision();
/// Tells views every item's flags may read differently (plugin favourites
/// switched on or off).
void bump_flag_overrides_revision();

/// Body of the "plugin-row-flags" job: after `delay`, asks the plugin for
/// one item's flags and merges them; failures are logged at Debug. A stop
/// raised during the delay (the program quitting) ends it without asking.
void refresh_item_flags(const std::string& source_key, const std::string& item_key,
                        std::chrono::seconds delay,
                        const std::shared_ptr<zyv::plugins::PluginHost>& host,
                        std::stop_token stop = {});
/// Whether one of the plugin's source actions has a `when`: only then do
/// its items' flags decide anything.
bool declares_when(const zyv::plugins::Manifest& manifest);
/// Starts that thread when one of the plugin's actions has a `when`.
void request_item_flags(const std::string& source_key, const std::string& item_key,
                        const std::shared_ptr<zyv::plugins::PluginHost>& host,
                        std::chrono::seconds delay);

}  // namespace zyv::services::plugins
