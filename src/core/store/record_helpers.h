#pragma once
// Small operations on parts of the Settings record that other subsystems
// share, so the rules of those parts live in one place. None touches the
// files: callers that change a record do so inside update_settings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/settings/settings.h"

#include "core/settings/white_space.h"

namespace zyv::core {


// ---- Last.fm sessions (one per API key; "" holds the older single session)

/// None for an empty API key; the entry under the key when there is one (and
/// its session key is not empty), else the "" entry when it holds a session.
std::optional<LastfmSession> lastfm_session_for(const Lastfm& lastfm, std::string_view api_key);
/// The user name of that session; empty text when there is none.
std::string lastfm_username_for(const Lastfm& lastfm, std::string_view api_key);
void store_lastfm_session(Lastfm& lastfm, std::string_view api_key, std::string session_key,
                          std::string username);
/// Signs out for one API key (an empty session under it, so "" no longer
/// answers for it); nothing for an empty key.
void clear_lastfm_session(Lastfm& lastfm, std::string_view api_key);
/// Whether some entry under another name than `api_key` holds a session.
bool has_other_lastfm_session(const Lastfm& lastfm, std::string_view api_key);
/// Moves the "" entry under `api_key` when `api_key` is not empty and has no
/// entry yet; returns whether an entry moved.
bool adopt_legacy_lastfm_session(Lastfm& lastfm, std::string_view api_key);

std::optional<std::int64_t> imported_mark(const Lastfm& lastfm, std::string_view name);
/// A new entry starts at max(0, value); an existing one only grows. Returns
/// the stored mark.
std::int64_t raise_imported_mark(Lastfm& lastfm, std::string_view name, std::int64_t value);

// ---- other records

/// The trimmed name, else the host part of the url, else empty text.
std::string subsonic_display_name(const SubsonicAccount& account);
/// The preset panel's `panel_name` when it is a string.
std::optional<std::string> panel_name_of(const PanelPreset& preset);
/// The asset's `data` as strict base64 (padding required).
base::Result<std::vector<std::uint8_t>> decode_asset_data(const ShaderAsset& asset);

// ---- the live look and workspace packages

/// The live bundle as a package named `name`: the live dock layout stored as
/// a named layout, the window shader of the preferences, shader files read
/// inline, local paths removed, required plugins collected, dates stamped.
WorkspaceBundle snapshot_look_bundle(const Settings& settings, std::string_view name);
/// Makes `bundle` the live one; the edits of the previous bundle's layouts
/// are discarded.
void install_look_bundle(Settings& settings, WorkspaceBundle bundle);
/// Fills the empty author texts and the created date from `other`.
void fill_meta_from(WorkspaceMeta& meta, const WorkspaceMeta& other);
/// `created` when empty, and always `updated`, become `date`.
void stamp_meta_dates(WorkspaceMeta& meta, std::string_view date);

/// Parts of the snapshot, exposed for the workspace window's export.
void inline_window_shader_sources(WorkspaceBundle& bundle);
/// Drops every local shader path: pool entries, window and backdrop shaders,
/// and the panel shaders of the layouts and panel presets.
void strip_local_paths(WorkspaceBundle& bundle);
/// Plugin ids of every `owner` "plugin:<id>" in the layouts and presets,
/// once each, ascending.
std::vector<std::string> collect_requires(const WorkspaceBundle& bundle);

}  // namespace zyv::core
