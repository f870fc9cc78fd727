/*
 * Gathers the fields of the playing track in two layers: a stored record from the catalogue or the
 * player, and over it the titles a live stream announces. The reader keeps the first layer for as
 * long as the item stays the same and lays the second on a copy at each call, so a live title
 * never sticks in the stored record.
 */
#include "services/discord_presence/track_fields.h"

#include <QString>

#include <filesystem>

#include "library/source_name.h"
#include "library/store/track_queries.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::services {
namespace {

// What the catalogue (else the player's own reading) says of the item.
PresenceTrack stored_fields(const Player& player, Library* catalogue, const NowPlaying& np) {
    PresenceTrack t;
    std::optional<TrackSummary> summary;
    if (catalogue)
        summary = catalogue->catalog_track(library::TrackLocation{
            library::source_name(np.item.source), np.item.path, np.item.sub_track});
    // One source fills the record; the player's tags do not patch gaps in a catalogue entry.
    if (summary) {
        t.title = summary->title;
        t.artist = summary->artist;
        t.album = summary->album;
        t.album_artist = summary->album_artist;
        t.genre = summary->genre;
        // Zero counts as unknown and leaves the field empty, not "0".
        if (summary->year) t.year = std::to_string(summary->year);
        if (summary->track_no) t.track = std::to_string(summary->track_no);
        t.codec = QString::fromStdString(summary->codec).toUpper().toStdString();
        t.bitrate = summary->bitrate;
    } else if (auto track = player.now_playing_track()) {
        t.title = track->title;
        t.artist = track->artist;
        t.album = track->album;
        t.genre = track->genre;
    }
    // An untitled /music/Blue.flac reads "Blue"; a live stream's path is not used as a title.
    if (t.title.empty() && !np.live) t.title = std::filesystem::path(np.item.path).stem().string();
    t.source = np.item.source;
    return t;
}

PresenceTrack with_live_title(const Player& player, PresenceTrack t) {
    // A station's in-band title names what plays now.
    if (auto live = player.apply_live_tags(std::nullopt)) {
        if (!live->artist.empty()) t.artist = live->artist;
        if (!live->title.empty()) t.title = live->title;
    }
    // Comes after the live tags, so the placeholder appears only when neither layer names an
    // artist.
    if (t.artist.empty()) t.artist = "Unknown Artist";
    return t;
}

}  // namespace

std::optional<PresenceTrack> track_pattern_fields(const Player& player, Library* catalogue) {
    const auto np = player.now_playing();
    if (!np) return std::nullopt;
    return with_live_title(player, stored_fields(player, catalogue, *np));
}

std::optional<PresenceTrack> TrackFieldReader::read(const Player& player, Library* catalogue) {
    const auto np = player.now_playing();
    if (!np) {
        // Loading the same item again later then reads the catalogue afresh.
        item_.reset();
        return std::nullopt;
    }
    if (item_ != np->item) {
        stored_ = stored_fields(player, catalogue, *np);
        // Set after the read, so an exception there leaves the old key and the next call tries
        // again.
        item_ = np->item;
    }
    return with_live_title(player, stored_);
}

}  // namespace zyv::services
