// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/lyrics/lyrics_target.h"

#include "core/store/settings_store.h"
#include "library/projection/source_labels.h"
#include "library/sources/source_labels.h"
#include "services/catalogue/library.h"
#include "services/lyrics/lyrics_target.h"
#include "services/plugins/catalogue.h"

namespace zyv::lyrics {

namespace fs = std::filesystem;

namespace {

// Built on first use, with both functions empty until install_lyrics_listeners runs; the
// announcements test for that before calling.
LyricsListeners& listeners() {
    static LyricsListeners installed;
    return installed;
}

}  // namespace

bool same_lyrics_key(const library::LyricsKey& a, const library::LyricsKey& b) {
    if (a.kind != b.kind) return false;
    // Path equality is lexical and does not touch the disk: "/a//b" equals "/a/b", but "/a/./b"
    // does not, nor does a symbolic link equal its target.
    if (a.kind == library::LyricsKeyKind::File) return fs::path(a.text) == fs::path(b.text);
    return a.text == b.text;
}

library::LyricsLocation find_saved_lyrics(const library::LyricsKey& key, const fs::path& folder) {
    // Worked out before the kind is tested, since it answers both for keys that are not files and
    // for files under the store setting.
    const library::LyricsLocation store{library::LyricsLocationKind::Folder,
                                        folder / (library::lyrics_key_hash(key) + ".lrc")};
    if (key.kind != library::LyricsKeyKind::File) return store;
    switch (core::load_settings().accounts.providers.lyrics_save) {
        case core::LyricsSave::tag: return {library::LyricsLocationKind::Tag, {}};
        case core::LyricsSave::sidecar:
            return {library::LyricsLocationKind::Sidecar, library::sidecar_lrc_path(key.text)};
        case core::LyricsSave::store: break;
    }
    return store;
}

std::string lyrics_target_label(const LyricsTarget& target) {
    return target.artist.empty() ? target.title : target.title + " - " + target.artist;
}

std::optional<library::LyricsKey> playing_lyrics_key(
    const std::optional<services::NowPlaying>& now,
    const std::optional<services::LiveTitle>& live) {
    // An item with an empty path counts as nothing loaded.
    if (!now || now->item.path.empty()) return std::nullopt;
    return services::lyrics_identity(now->item, live);
}

std::optional<double> edited_track_position(const library::LyricsKey& key,
                                            const std::optional<services::NowPlaying>& now,
                                            const std::optional<services::LiveTitle>& live) {
    const auto playing = playing_lyrics_key(now, live);
    if (!playing || !same_lyrics_key(*playing, key)) return std::nullopt;
    // A negative position is reported as 0, so none keeps its one meaning: this track is not the
    // one playing.
    return std::max(0.0, now->position);
}

// Resolves the target to a location, then fills the result in layers whose order matters: key and
// plugin from the location, texts from the catalogue, the live title over those, and the file name
// only for a title still empty. With no location, as for a track id without a catalogue, the
// default target is returned.
LyricsTarget lyrics_target_of(services::Library* catalogue, const panel_api::LyricsTarget& target,
                              const std::optional<services::LiveTitle>& live) {
    LyricsTarget out;
    std::optional<library::TrackLocation> at;
    if (const auto* location = std::get_if<library::TrackLocation>(&target)) {
        at = *location;
    } else if (catalogue) {
        const auto id = std::get<services::TrackId>(target);
        // Several paths may come back for one id; the first stands for the track, as a local file
        // with sub 0.
        if (auto paths = catalogue->catalog_track_paths({id}); paths && !paths->empty())
            at = library::TrackLocation{library::local_source(), paths->front(), 0};
    }
    if (!at) return out;
    // An absent source stays empty for the plugin test but becomes "local" in the item key below.
    const std::string source = at->source ? *at->source : std::string();
    // Keyed as the lyrics panel reads the track, so what is saved here shows there.
    const services::ItemKey item{at->path, at->source ? source : std::string("local"), at->sub};
    // Without an identity the key keeps its default value, and the texts are still filled in.
    if (auto identity = services::lyrics_identity(item, live)) out.key = std::move(*identity);
    // A plugin's track is asked of its plugin first, under the plugin's label.
    if (auto plugin = services::plugins::plugin_id_of(source))
        out.plugin =
            PluginLyricsSource{std::string(*plugin), at->path, library::intern_name(source)};
    if (catalogue)
        if (auto track = catalogue->catalog_track(*at)) {
            out.artist = track->artist;
            out.title = track->title;
            out.album = track->album;
            // A stored duration of 0 is left as none rather than passed on as a length; 215000 ms
            // becomes 215.0 s.
            if (track->duration_ms != 0) out.duration = track->duration_ms / 1000.0;
        }
    // A station's song is the one its stream names now.
    if (live) {
        out.artist = live->first;
        out.title = live->second;
        // Album and duration came from the catalogue's entry for the station and do not describe
        // the song now streaming.
        out.album.clear();
        out.duration.reset();
    }
    // Runs last, so it never replaces a title from the catalogue or the stream. Only the last
    // extension is dropped: "/music/a.b.flac" gives "a.b".
    if (out.title.empty() && out.key.kind == library::LyricsKeyKind::File)
        out.title = fs::path(out.key.text).stem().string();
    return out;
}

void announce_lyrics_changed(const library::LyricsKey& key) {
    // The listener takes the place of the broadcast, so the two never both run for one change. The
    // broadcast carries no key and so cannot single out the track.
    if (listeners().changed)
        listeners().changed(key);
    else if (panel_api::app_callbacks_installed())
        panel_api::broadcast_lyrics_reload();
}

void announce_lyrics_preview(const library::LyricsKey& key,
                             const std::optional<std::string>& text) {
    // Previews have no broadcast to fall back on; without a listener the text is dropped.
    if (listeners().preview) listeners().preview(key, text);
}

void install_lyrics_listeners(LyricsListeners installed) {
    // Replaces both functions together: one left empty in `installed` is switched off, even if it
    // was set before.
    listeners() = std::move(installed);
}

}  // namespace zyv::lyrics
