#pragma once
// What the lyrics windows are opened with: the track's lyrics key, its
// duration and texts, and the plugin it comes from; where its lyrics are
// saved; and the announcements open lyrics panels listen to.

#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "library/lyrics/lyrics_store.h"
#include "panel_api/openers/app_callbacks.h"
#include "services/lyrics/lyrics_target.h"
#include "services/player/player_types.h"

namespace zyv::services {
class Library;
}

namespace zyv::lyrics {

/// The plugin a track comes from, asked for its lyrics.
struct PluginLyricsSource {
    std::string plugin_id;
    std::string track_key;  // the track's key within the plugin
    std::string label;      // shown as the candidate's provider
};

struct LyricsTarget {
    library::LyricsKey key;
    std::optional<double> duration;  // seconds
    std::string artist, title, album;
    std::optional<PluginLyricsSource> plugin;
};

/// Same kind and, for files, equal as paths (component by component); key
/// texts byte for byte.
bool same_lyrics_key(const library::LyricsKey& a, const library::LyricsKey& b);

/// Where the track's lyrics belong: a key of another source in the lyrics
/// folder; a local file by the save-lyrics setting, read afresh.
library::LyricsLocation find_saved_lyrics(const library::LyricsKey& key,
                                          const std::filesystem::path& folder);

/// The title, then " - " and the artist when there is one.
std::string lyrics_target_label(const LyricsTarget& target);

/// The key of the track the player holds, as the lyrics panel keys it (a
/// station's by the song `live` names); none when nothing is loaded.
std::optional<library::LyricsKey> playing_lyrics_key(
    const std::optional<services::NowPlaying>& now,
    const std::optional<services::LiveTitle>& live = std::nullopt);
/// The position at which `key` is heard now; none while another track or
/// nothing plays.
std::optional<double> edited_track_position(
    const library::LyricsKey& key, const std::optional<services::NowPlaying>& now,
    const std::optional<services::LiveTitle>& live = std::nullopt);

/// The panels' target as the lyrics windows take it, keyed as the lyrics
/// panel keys the track, with the catalogue's texts and duration of the track
/// (empty when the catalogue does not know it); a station's stream title
/// `live` names its song.
LyricsTarget lyrics_target_of(services::Library* catalogue, const panel_api::LyricsTarget& target,
                              const std::optional<services::LiveTitle>& live = std::nullopt);

/// Every open lyrics panel of the track loads its lyrics again.
void announce_lyrics_changed(const library::LyricsKey& key);
/// Open lyrics panels of the track show `text` in place of their sheet; none
/// ends the preview.
void announce_lyrics_preview(const library::LyricsKey& key, const std::optional<std::string>& text);

/// Where the announcements go; the lyrics panels install theirs. Until then a
/// change reaches the panels through the framework's reload broadcast.
struct LyricsListeners {
    std::function<void(const library::LyricsKey&)> changed;
    std::function<void(const library::LyricsKey&, const std::optional<std::string>&)> preview;
};
void install_lyrics_listeners(LyricsListeners listeners);

}  // namespace zyv::lyrics
