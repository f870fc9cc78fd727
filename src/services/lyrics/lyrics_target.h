#pragma once
// Which song lyrics belong to, what the lyrics panel's look-up starts from,
// and where lyrics for a song are saved: a local file by its path, anything
// else by a text id ("song:" for a station's current song, "track:" for a
// track of another source). UI thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/settings/settings.h"
#include "library/lyrics/lyrics_store.h"
#include "library/projection/projection.h"
#include "plugins/manifest/manifest.h"
#include "services/catalogue/library.h"
#include "services/player/player_types.h"

namespace zyv::services {

class Player;

/// A local file's path (`File`), or the text id of any other song (`Text`).
using LyricsIdentity = library::LyricsKey;
using LiveTitle = std::pair<std::string, std::string>;  // artist, title

/// What an online look-up needs.
struct LyricsFacts {
    std::string artist, title, album;
    std::optional<double> duration;  // seconds
    bool operator==(const LyricsFacts&) const = default;
};

/// The plugin source that can supply lyrics for the entry.
struct LyricsPlugin {
    std::string source, path, label;
    bool operator==(const LyricsPlugin&) const = default;
};

struct LyricsRequest {
    LyricsIdentity identity;
    LyricsFacts facts;
    std::optional<LyricsPlugin> plugin;
};

/// None for a station without a live title, or whose artist or title is blank.
std::optional<LyricsIdentity> lyrics_identity(const ItemKey& key,
                                              const std::optional<LiveTitle>& live);
/// The identity of what the player makes audible now.
std::optional<LyricsIdentity> now_playing_lyrics_identity(const Player& player);

/// The row's texts, and its duration from the projection when it lists the row.
LyricsFacts lyrics_facts_of(const std::optional<std::pair<TrackId, TrackSummary>>& row,
                            const library::Projection* projection);
LyricsFacts lyrics_query_facts(Library& catalogue, const ItemKey& key);

/// A loaded plugin's source capability, by plugin id.
using SourceCapOf =
    std::function<std::optional<zyv::plugins::SourceCap>(std::string_view plugin_id)>;
/// The label of a switched-on, loaded plugin whose source offers lyrics.
std::optional<std::string> plugin_lyrics_label(std::string_view source,
                                               const core::AccountsState& accounts,
                                               const SourceCapOf& cap_of);
/// The same from the stored settings and the loaded plugins.
std::optional<std::string> plugin_lyrics_label(std::string_view source);

/// Live tags replace the catalogue's artist and title and drop album and duration.
std::optional<LyricsRequest> lyrics_request(
    const ItemKey& key, const std::optional<LiveTitle>& live, LyricsFacts facts,
    const std::function<std::optional<std::string>(std::string_view)>& label);
std::optional<LyricsRequest> lyrics_request(Library& catalogue, const ItemKey& key,
                                            const std::optional<LiveTitle>& live);

/// Where lyrics of `identity` are written under the `lyrics_save` choice;
/// a text id always goes to the lyrics folder.
library::LyricsLocation lyrics_save_target(const LyricsIdentity& identity, core::LyricsSave save,
                                           const std::filesystem::path& lyrics_folder);
/// The same with the stored choice and the data folder's lyrics folder.
library::LyricsLocation lyrics_save_target(const LyricsIdentity& identity);

}  // namespace zyv::services
