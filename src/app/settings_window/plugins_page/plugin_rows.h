#pragma once
// What the Plugins page decides about one plugin without drawing it: where
// it stands, its name, the approval card's lines, the kind of control each
// option of its schema gets, how an option's value reads and how a typed
// text becomes a value, and the page's state between two renders. Pure;
// any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json.h"
#include "core/settings/accounts.h"
#include "plugins/host/host.h"
#include "plugins/loader/scan.h"
#include "services/plugins/approval.h"

namespace zyv::settings_window {

/// Where a plugin stands, one word or line on its entry.
struct PluginStanding {
    enum class Kind { Missing, Failed, Changed, Stopped, Needs, On, Off };
    Kind kind = Kind::Off;
    /// Failed: the failure (may be empty); Stopped: the host's stop message.
    std::string text;
    /// Needs: the programs not found on the PATH, in the entry's order.
    std::vector<std::string> programs;
    bool operator==(const PluginStanding&) const = default;
};

/// The standing of a plugin from its scanned folder (null: none), its
/// record (null: none), whether its current digest is approved and its
/// host's state (none: not loaded).
PluginStanding plugin_standing(const zyv::plugins::ScannedPlugin* entry,
                               const core::PluginRecord* record, bool approved,
                               const std::optional<zyv::plugins::HostStatus>& host);
/// The standing's label in the language in force.
std::string standing_label(const PluginStanding& standing);

/// A record that is switched on, over a folder with a manifest and no failure.
bool plugin_foldable(const zyv::plugins::ScannedPlugin* entry, const core::PluginRecord* record);
/// The manifest's name, else the record's label, else the id.
std::string plugin_display_name(const std::string& id, const zyv::plugins::ScannedPlugin* entry,
                                const core::PluginRecord* record);
/// The ids the page lists: the scanned folders in scan order, then the
/// records no folder has, in the records' order.
std::vector<std::string> listed_plugin_ids(const std::vector<zyv::plugins::ScannedPlugin>& entries,
                                           const std::vector<core::PluginRecord>& records);

/// What one property of an option schema asks for.
struct PropertyKind {
    enum class Kind { Choice, Text, Number, Toggle, Unsupported };
    Kind kind = Kind::Unsupported;
    std::vector<core::Json> choices;  // Choice: the allowed values, in order
    bool password = false;            // Text
    bool integer = false;             // Number
};

PropertyKind property_field_kind(const core::Json& schema);
/// Empty for null, a string as itself, anything else as compact JSON.
std::string value_display(const core::Json& value);
/// The value a typed text stores: a text option the text as typed; a number
/// option the number the trimmed text reads as, null when it is empty, none
/// (the text stays as typed, nothing is stored) when it is no number of the
/// option's kind.
std::optional<core::Json> parse_property_input(const PropertyKind& kind, std::string_view text);

/// The approval card of a plugin about to be switched on.
struct PluginCard {
    std::string name;
    zyv::plugins::ScannedPlugin entry;
    std::vector<std::string> header;
    std::vector<std::string> body;
};

/// One change's line in the language in force.
std::string change_text(const services::plugins::ManifestChange& change);
/// The card of a folder with a manifest and the plugin's record (null: none).
PluginCard plugin_card(const zyv::plugins::ScannedPlugin& entry, const core::PluginRecord* record);

/// One option input of the page: its text as typed and its kind.
struct PluginInput {
    std::string text;
    PropertyKind kind;
};

/// The Plugins page's state, kept by the settings window across renders.
struct PluginsPageState {
    /// The plugins revision and the catalogue's generation at the last reload.
    std::optional<std::uint64_t> seen_revision, seen_catalogue;
    std::vector<zyv::plugins::ScannedPlugin> entries;
    std::vector<core::PluginRecord> records;
    /// By plugin id: (collection id, member rows), ascending by collection.
    std::map<std::string, std::vector<std::pair<std::string, std::int64_t>>> collection_counts;
    /// By plugin id: (tracks in the library, of those saved one at a time).
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> library_counts;
    /// By (plugin id, property key).
    std::map<std::pair<std::string, std::string>, PluginInput> inputs;
    std::set<std::string> syncing;
    std::map<std::string, std::string> sync_errors;
    std::set<std::string> expanded;
    bool config_edited = false;
    /// The window's copies of the two plugin-wide switches, read at each render.
    std::optional<bool> enabled, favourites;
};

}  // namespace zyv::settings_window
