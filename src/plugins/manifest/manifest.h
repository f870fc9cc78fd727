#pragma once
// The record of a plugin folder's "plugin.json". Only validate_manifest
// builds one; everything else reads it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/json/codec.h"

namespace zyv::plugins {

struct Script {
    std::string path;
    std::string interpreter;
    ZYV_RECORD(Script)
};

/// Ready-built programs: platform key ("linux-x86_64") to a path inside the
/// plugin folder, ordered by key.
using NativeBuilds = std::map<std::string, std::string>;

/// How the plugin's program is started: a script or native builds.
struct EntryPoint {
    std::variant<Script, NativeBuilds> how;
    bool operator==(const EntryPoint&) const = default;
};

struct Meta {
    std::string author;
    std::string description;
    std::string website;
    std::string version;
    std::string license;
    ZYV_RECORD(Meta)
};

struct ActionDecl {
    std::string id;
    std::string label;
    std::vector<std::string> on;
    core::Json params;  // null when the action takes none
    std::string icon;
    std::string when;
    ZYV_RECORD(ActionDecl)
};

struct FavouritesDecl {
    std::string add;
    std::string remove;
    ZYV_RECORD(FavouritesDecl)
};

struct SourceCap {
    std::string label;
    bool scrobble = false;
    std::string icon;
    bool radio = false;
    bool links = false;
    bool lyrics = false;
    std::vector<ActionDecl> actions;
    std::optional<FavouritesDecl> favourites;
    ZYV_RECORD(SourceCap)
};

struct DeclaredPanel {
    std::string name;
    core::Json preset;
    ZYV_RECORD(DeclaredPanel)
};

struct Capabilities {
    std::optional<SourceCap> source;
    std::vector<DeclaredPanel> panels;
    ZYV_RECORD(Capabilities)
};

struct Manifest {
    std::string id;
    std::string name;
    std::string version;
    std::uint32_t api = 0;
    EntryPoint entry;
    Meta meta;
    Capabilities capabilities;
    std::vector<std::string> programs;
    core::Json config_schema;  // null when absent
    ZYV_RECORD(Manifest)
};

/// Whether the action's `when` allows it for an item with these flags; no
/// list means the item's flags are unknown, which allows every action.
bool action_when_holds(const ActionDecl& action, const std::vector<std::string>* flags);
/// True when `on` holds `place` exactly ("track", "node", "source").
bool action_applies_to(const ActionDecl& action, std::string_view place);
/// The members of the schema's "properties" object, in file order; empty when
/// there is no such object.
std::vector<std::pair<std::string, core::Json>> config_schema_properties(const Manifest& manifest);
/// The same for any schema value, such as an action's `params`.
std::vector<std::pair<std::string, core::Json>> config_schema_properties(const core::Json& schema);
/// The preset's "panel_name" when it is a string.
std::optional<std::string_view> panel_name(const DeclaredPanel& panel);

/// Reads the text of a manifest by the record rules alone (no checks).
base::Result<Manifest> parse_manifest_text(std::string_view text);

}  // namespace zyv::plugins
