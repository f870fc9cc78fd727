/*
 * Turns an item key into a lyrics identity, a look-up request and a place to save, without doing
 * the look-up or the writing. lyrics_identity decides what the lyrics hang on, and its file or
 * text kind later decides which save places are open. The label, the request and the save target
 * each come as a pair: one function works from its arguments, the other fetches settings,
 * catalogue or plugins and calls the first. Nothing is kept between calls.
 */
#include "services/lyrics/lyrics_target.h"

#include <algorithm>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "library/projection/text_helpers.h"
#include "library/scanner/source_values.h"
#include "services/player/player.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/registry.h"

namespace zyv::services {
namespace {

library::TrackLocation location_of(const ItemKey& key) {
    return library::TrackLocation{library::source_name(key.source), key.path, key.sub_track};
}

}  // namespace

std::optional<LyricsIdentity> lyrics_identity(const ItemKey& key,
                                              const std::optional<LiveTitle>& live) {
    // Local identities ignore the sub-track: a cue file's songs share the file's lyrics.
    if (key.source == "local") return LyricsIdentity{library::LyricsKeyKind::File, key.path};
    // A station's key stays the same while its songs change, so the id is made from the live
    // artist and title instead.
    if (library::source_kind(key.source) == library::SourceKind::Radio) {
        if (!live) return std::nullopt;
        auto song = library::lyrics_song_key(live->first, live->second);
        if (!song) return std::nullopt;
        return LyricsIdentity{library::LyricsKeyKind::Text, std::move(*song)};
    }
    // Other sources are identified by the item itself; a live title plays no part here.
    return LyricsIdentity{library::LyricsKeyKind::Text,
                          library::lyrics_track_key(track_key_text(key))};
}

std::optional<LyricsIdentity> now_playing_lyrics_identity(const Player& player) {
    const auto np = player.now_playing();
    if (!np) return std::nullopt;
    std::optional<LiveTitle> live;
    // The tags are those of the entry audible at the output clock. Each step may yield nothing,
    // which leaves live empty: a station then has no identity, while other sources still get one.
    if (np->live)
        if (auto shared = player.engine_shared())
            if (auto at = shared->audible_at_clock(player.output_rate()))
                live = shared->entry_live_tags(at->first);
    return lyrics_identity(np->item, live);
}

LyricsFacts lyrics_facts_of(const std::optional<std::pair<TrackId, TrackSummary>>& row,
                            const library::Projection* projection) {
    LyricsFacts facts;
    if (!row) return facts;
    const auto& [id, track] = *row;
    facts.artist = track.artist;
    facts.title = track.title;
    facts.album = track.album;
    // Without a projection the texts still stand and just the duration is missing.
    if (!projection) return facts;
    for (std::size_t i = 0; i < projection->ids.size(); ++i) {
        if (projection->ids[i] != id) continue;
        // A row past the end of removed counts as present. After a removed row the search goes on,
        // in case the id is listed again.
        if (i < projection->removed.size() && projection->removed[i]) continue;
        // 0 leaves the duration unset; 215500 ms gives 215.5 seconds.
        if (const auto ms = projection->duration_ms.at(i); ms != 0)
            facts.duration = double(ms) / 1000.0;
        break;
    }
    return facts;
}

LyricsFacts lyrics_query_facts(Library& catalogue, const ItemKey& key) {
    // Kept in a local so that the projection outlives the raw pointer passed on below.
    const auto projection = catalogue.projection();
    return lyrics_facts_of(catalogue.catalog_read_track(location_of(key)), projection.get());
}

// For plugin:abc the id is abc. The settings are consulted first, so cap_of is called just for a
// plugin that is recorded and enabled.
std::optional<std::string> plugin_lyrics_label(std::string_view source,
                                               const core::AccountsState& accounts,
                                               const SourceCapOf& cap_of) {
    constexpr std::string_view prefix = "plugin:";
    if (!source.starts_with(prefix)) return std::nullopt;
    const std::string_view id = source.substr(prefix.size());
    const auto record = std::find_if(accounts.plugins.begin(), accounts.plugins.end(),
                                     [&](const core::PluginRecord& r) { return r.id == id; });
    if (record == accounts.plugins.end() || !record->enabled) return std::nullopt;
    const auto cap = cap_of(id);
    if (!cap || !cap->lyrics) return std::nullopt;
    return cap->label;
}

std::optional<std::string> plugin_lyrics_label(std::string_view source) {
    return plugin_lyrics_label(source, core::load_settings().accounts,
                               [](std::string_view id) -> std::optional<zyv::plugins::SourceCap> {
                                   // A plugin enabled in the settings may still not be loaded, or
                                   // may have no source; both count as no capability. The result
                                   // is a copy, so it does not depend on the plugin handle, which
                                   // ends with this call.
                                   auto plugin = plugins::plugin_by_id(plugins::source_key_of(id));
                                   if (!plugin || !plugin->source()) return std::nullopt;
                                   return *plugin->source();
                               });
}

std::optional<LyricsRequest> lyrics_request(
    const ItemKey& key, const std::optional<LiveTitle>& live, LyricsFacts facts,
    const std::function<std::optional<std::string>(std::string_view)>& label) {
    // The catalogue's album and duration describe the stored entry, not the song on air, and would
    // mislead a look-up made with the live artist and title.
    if (live) {
        facts.artist = live->first;
        facts.title = live->second;
        facts.album.clear();
        facts.duration.reset();
    }
    auto identity = lyrics_identity(key, live);
    if (!identity) return std::nullopt;
    LyricsRequest request{std::move(*identity), std::move(facts), std::nullopt};
    // label is called for plugin sources alone. If it has no answer, the request is still
    // returned, with its plugin left empty.
    if (library::source_kind(key.source) == library::SourceKind::Plugin)
        if (auto name = label(key.source))
            request.plugin =
                LyricsPlugin{key.source, library::lossy_utf8(key.path), std::move(*name)};
    return request;
}

std::optional<LyricsRequest> lyrics_request(Library& catalogue, const ItemKey& key,
                                            const std::optional<LiveTitle>& live) {
    return lyrics_request(key, live, lyrics_query_facts(catalogue, key),
                          [](std::string_view source) { return plugin_lyrics_label(source); });
}

library::LyricsLocation lyrics_save_target(const LyricsIdentity& identity, core::LyricsSave save,
                                           const std::filesystem::path& lyrics_folder) {
    using Kind = library::LyricsLocationKind;
    // The file is named by a hash of the identity, so titles and paths with characters unfit for a
    // file name do no harm.
    const auto in_store = [&] {
        return library::LyricsLocation{
            Kind::Folder, lyrics_folder / (library::lyrics_key_hash(identity) + ".lrc")};
    };
    // A text id has no file to write into.
    if (identity.kind == library::LyricsKeyKind::Text) return in_store();
    switch (save) {
        case core::LyricsSave::tag: return library::LyricsLocation{Kind::Tag, {}};
        case core::LyricsSave::sidecar:
            // The text of a file identity is its path: /music/song.flac gives /music/song.lrc
            // beside it.
            return library::LyricsLocation{
                Kind::Sidecar, std::filesystem::path(identity.text).replace_extension("lrc")};
        case core::LyricsSave::store: break;
    }
    return in_store();
}

library::LyricsLocation lyrics_save_target(const LyricsIdentity& identity) {
    // A text id is settled before the settings are loaded, since the stored choice has no effect
    // on it; the store value passed here just fills the parameter.
    if (identity.kind == library::LyricsKeyKind::Text)
        return lyrics_save_target(identity, core::LyricsSave::store, core::lyrics_dir());
    return lyrics_save_target(identity, core::load_settings().accounts.providers.lyrics_save,
                              core::lyrics_dir());
}

}  // namespace zyv::services
