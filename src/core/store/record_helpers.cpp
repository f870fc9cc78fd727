#include "core/store/record_helpers.h"

#include <algorithm>

#include "base/base64.h"

namespace zyv::core {

namespace {

bool is_white(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Code point and length of the UTF-8 sequence at `i`; a stray byte is one
// character that is not white space.
std::size_t decode_at(std::string_view s, std::size_t i, char32_t& cp) {
    auto b0 = static_cast<unsigned char>(s[i]);
    int extra = b0 < 0x80 ? 0 : b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + std::size_t(extra) >= s.size()) {
        cp = extra == 0 ? b0 : 0xFFFD;
        return 1;
    }
    cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
    return std::size_t(extra) + 1;
}

}  // namespace

std::string_view trim_white(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        char32_t cp = 0;
        std::size_t len = decode_at(s, begin, cp);
        if (!is_white(cp)) break;
        begin += len;
    }
    std::size_t end = begin;
    for (std::size_t i = begin; i < s.size();) {
        char32_t cp = 0;
        i += decode_at(s, i, cp);
        if (!is_white(cp)) end = i;
    }
    return s.substr(begin, end - begin);
}

std::optional<LastfmSession> lastfm_session_for(const Lastfm& lastfm, std::string_view api_key) {
    if (api_key.empty()) return std::nullopt;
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
    lastfm.sessions.insert_or_assign(std::string(api_key), LastfmSession{});
}

bool has_other_lastfm_session(const Lastfm& lastfm, std::string_view api_key) {
    return std::any_of(lastfm.sessions.begin(), lastfm.sessions.end(),
                       [&](const auto& e) { return e.first != api_key && !e.second.key.empty(); });
}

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
    settings.look.layout_edits.clear();
}

void fill_meta_from(WorkspaceMeta& meta, const WorkspaceMeta& other) {
    for (auto member :
         {&WorkspaceMeta::author, &WorkspaceMeta::description, &WorkspaceMeta::website,
          &WorkspaceMeta::version, &WorkspaceMeta::license}) {
        if ((meta.*member).empty()) meta.*member = other.*member;
    }
    if (!other.created.empty()) meta.created = other.created;
}

void stamp_meta_dates(WorkspaceMeta& meta, std::string_view date) {
    if (meta.created.empty()) meta.created = date;
    meta.updated = date;
}

}  // namespace zyv::core
