/*
 * Holds the shared rules for Last.fm sessions, import marks, display names and workspace metadata.
 * Sessions sit in a map by API key, where an entry with an empty session key means signed out and
 * the "" entry serves keys that have no entry of their own. The lookup, sign-out and adoption
 * functions depend on that distinction. The functions work on records passed in and leave saving
 * to the caller.
 */
#include "core/store/record_helpers.h"

#include <algorithm>

#include "base/base64.h"

namespace zyv::core {

std::optional<LastfmSession> lastfm_session_for(const Lastfm& lastfm, std::string_view api_key) {
    if (api_key.empty()) return std::nullopt;
    // An entry for this key settles the answer even when its session is empty. Falling through to
    // "" here would sign the user back in after clear_lastfm_session.
    if (auto it = lastfm.sessions.find(std::string(api_key)); it != lastfm.sessions.end()) {
        if (it->second.key.empty()) return std::nullopt;
        return it->second;
    }
    if (auto it = lastfm.sessions.find(""); it != lastfm.sessions.end() && !it->second.key.empty())
        return it->second;
    return std::nullopt;
}

std::string lastfm_username_for(const Lastfm& lastfm, std::string_view api_key) {
    auto s = lastfm_session_for(lastfm, api_key);
    return s ? s->username : std::string();
}

void store_lastfm_session(Lastfm& lastfm, std::string_view api_key, std::string session_key,
                          std::string username) {
    lastfm.sessions.insert_or_assign(std::string(api_key),
                                     LastfmSession{std::move(session_key), std::move(username)});
}

void clear_lastfm_session(Lastfm& lastfm, std::string_view api_key) {
    if (api_key.empty()) return;
    // An empty session is stored rather than the entry erased, because a missing entry would let
    // the "" session answer for this key.
    lastfm.sessions.insert_or_assign(std::string(api_key), LastfmSession{});
}

bool has_other_lastfm_session(const Lastfm& lastfm, std::string_view api_key) {
    // The "" entry counts as another session when `api_key` is not empty.
    return std::any_of(lastfm.sessions.begin(), lastfm.sessions.end(),
                       [&](const auto& e) { return e.first != api_key && !e.second.key.empty(); });
}

// A signed-out entry also blocks the move, since `contains` looks at the key and not at the
// session. After a move the "" entry is gone, so other keys can no longer fall back to it.
bool adopt_legacy_lastfm_session(Lastfm& lastfm, std::string_view api_key) {
    if (api_key.empty() || lastfm.sessions.contains(std::string(api_key))) return false;
    auto node = lastfm.sessions.extract("");
    if (node.empty()) return false;
    lastfm.sessions.insert_or_assign(std::string(api_key), std::move(node.mapped()));
    return true;
}

std::optional<std::int64_t> imported_mark(const Lastfm& lastfm, std::string_view name) {
    auto it = lastfm.imported.find(std::string(name));
    if (it == lastfm.imported.end()) return std::nullopt;
    return it->second;
}

// A new name given -5 starts at 0; a mark of 10 given 7 stays 10, and given 12 becomes 12.
std::int64_t raise_imported_mark(Lastfm& lastfm, std::string_view name, std::int64_t value) {
    auto [it, inserted] =
        lastfm.imported.try_emplace(std::string(name), std::max<std::int64_t>(0, value));
    if (!inserted && value > it->second) it->second = value;
    return it->second;
}

std::string subsonic_display_name(const SubsonicAccount& account) {
    std::string_view name = trim_white(account.name);
    if (!name.empty()) return std::string(name);
    std::string_view url = trim_white(account.url);
    if (auto scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    // A port stays in the name, as the cut is at the first slash, question mark or hash. With none
    // of these, find_first_of gives npos and substr keeps the whole rest.
    return std::string(url.substr(0, url.find_first_of("/?#")));
}

std::optional<std::string> panel_name_of(const PanelPreset& preset) {
    if (!preset.panel.is_object()) return std::nullopt;
    auto it = preset.panel.find("panel_name");
    if (it == preset.panel.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

base::Result<std::vector<std::uint8_t>> decode_asset_data(const ShaderAsset& asset) {
    return base::base64_decode(asset.data);
}

void install_look_bundle(Settings& settings, WorkspaceBundle bundle) {
    settings.look.bundle = std::move(bundle);
    // Edits are keyed by layout name, so one left behind would attach to a layout of the same name
    // in the new bundle.
    settings.look.layout_edits.clear();
}

void fill_meta_from(WorkspaceMeta& meta, const WorkspaceMeta& other) {
    for (auto member :
         {&WorkspaceMeta::author, &WorkspaceMeta::description, &WorkspaceMeta::website,
          &WorkspaceMeta::version, &WorkspaceMeta::license}) {
        if ((meta.*member).empty()) meta.*member = other.*member;
    }
    // Unlike the texts above, a created date in `other` replaces one already in `meta`.
    if (!other.created.empty()) meta.created = other.created;
}

void stamp_meta_dates(WorkspaceMeta& meta, std::string_view date) {
    if (meta.created.empty()) meta.created = date;
    meta.updated = date;
}

}  // namespace zyv::core
