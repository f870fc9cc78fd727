#pragma once
// Small steps on plugin items and records: the go-to targets kept per
// track, saving items in the library, fresh titles of kept collections, a
// plugin's configuration values and its lyrics and scrobble switches.

#include <QPointer>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "core/settings/accounts.h"
#include "services/catalogue/library.h"
#include "services/plugins/go_to.h"
#include "services/plugins/page.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

/// Background: none for every failure.
std::optional<StoredGoTo> stored_go_to(const std::filesystem::path& library_path,
                                       const std::string& source_key, const std::string& item_key);
/// Background: the go-to targets of a listing, for the tracks the library
/// holds; a text already stored is not written again. Failures are logged.
void keep_go_to_from_listing(const std::filesystem::path& library_path,
                             const std::string& source_key,
                             const std::map<std::string, StoredGoTo>& targets);
/// UI thread: saves the items in the library (a second save keeps the first time).
Task<base::Result<std::uint64_t>> save_plugin_items(QPointer<Library> catalogue,
                                                    std::string source_key,
                                                    std::vector<TrackItem> items);
void refresh_synced_titles(std::string_view source_key,
                           const std::vector<core::SyncedCollection>& listing);
void set_plugin_config_value(std::string_view plugin_id, const std::string& member,
                             core::Json value);
void set_plugin_lyrics(std::string_view plugin_id, bool on);
void set_plugin_scrobble(std::string_view plugin_id, bool on);

}  // namespace zyv::services::plugins
