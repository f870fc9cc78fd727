/*
 * Turns the player's current entry into the window's title text. next_window_title() compares the
 * entry and the tags revision with the memory kept in the workspace, and only on a difference
 * gathers the catalogue record and live tags for build_window_title(), which does the formatting
 * alone. An empty result tells the caller to leave the title as it is.
 */
#include "app/workspace/window_title.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/workspace/workspace.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::workspace {

std::string build_window_title(bool audible, const std::optional<TitleRecord>& record,
                               const std::string& path, bool live) {
    if (!audible) return "zyv";
    std::string name;
    if (record && !record->title.empty()) {
        name = record->title;
    } else {
        // "/music/01 Intro.flac" gives "01 Intro"; a path ending in a slash has no file name and
        // is used whole.
        const std::filesystem::path p(path);
        name = p.has_filename() ? p.stem().string() : path;
    }
    // A live "Song" with album artist "Station" gives "Song - Station - zyv"; a file by "Band"
    // gives "Band - Song - zyv". A live entry without an album artist shows the name alone, even
    // if an artist is known.
    if (record && live && !record->album_artist.empty())
        return fmt::format("{} - {} - zyv", name, record->album_artist);
    if (record && !live && !record->artist.empty())
        return fmt::format("{} - {} - zyv", record->artist, name);
    return fmt::format("{} - zyv", name);
}

std::optional<std::string> next_window_title(Workspace& workspace) {
    auto player = workspace.context().player;
    if (!player) return std::nullopt;
    const auto np = player->now_playing();
    std::optional<std::string> key;
    if (np) key = np->item.source + "|" + np->item.path + "#" + std::to_string(np->item.sub_track);
    const auto revision = player->tags_revision();
    auto& memory = workspace.title_memory();
    // With nothing playing the key is empty, and two empty keys compare equal, so `set` is what
    // lets the first call through.
    if (memory.set && memory.key == key && memory.revision == revision) return std::nullopt;
    memory = {key, revision, true};
    if (!np) return build_window_title(false, std::nullopt, {}, false);

    std::optional<TitleRecord> record;
    if (auto library = workspace.context().library) {
        library::TrackLocation at{library::source_name(np->item.source), np->item.path,
                                  np->item.sub_track};
        if (auto summary = library->catalog_track(at))
            record = TitleRecord{summary->title, summary->artist, summary->album_artist};
    }
    if (np->live) {
        if (auto tags = player->now_playing_live_tags()) {
            // Starting from the catalogue record keeps its album artist, which the live tags do
            // not carry.
            TitleRecord r = record.value_or(TitleRecord{});
            r.artist = tags->first;
            r.title = tags->second;
            record = std::move(r);
        }
    }
    return build_window_title(true, record, np->item.path, np->live);
}

}  // namespace zyv::workspace
