/*
 * Reads the player and the catalogue into JSON for status answers and events, and reads the player
 * into a PlayerSnapshot for spotting changes. Both JSON builders get the track from track_object,
 * whose tags come from track_record. They dereference s.player unchecked, so callers must make
 * sure the player exists. The snapshot holds no position, so progress within a track does not
 * alter it.
 */
#include "app/control/status_objects.h"

#include "library/projection/text_helpers.h"
#include "library/source_name.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::control {
namespace {

using ipc::Json;

Json seconds(double s) { return Json(static_cast<double>(s)); }

Json optional_seconds(const std::optional<double>& s) { return s ? seconds(*s) : Json(nullptr); }

// "b" is there only while the loop runs: armed at 12.5 gives {"a": 12.5}, and off gives null.
Json ab_object(const services::AbLoopState& ab) {
    using Kind = services::AbLoopState::Kind;
    if (ab.kind == Kind::Off) return nullptr;
    Json o = Json::object();
    o["a"] = seconds(ab.a);
    if (ab.kind == Kind::Running) o["b"] = seconds(ab.b);
    return o;
}

Json shift_object(const services::NowPlaying& np) {
    if (!np.live || !np.live_timing) return nullptr;
    const auto& t = *np.live_timing;
    Json o = Json::object();
    o["behind_secs"] = seconds(t.behind_secs);
    o["window_secs"] = seconds(t.window_secs);
    o["cap_secs"] = seconds(t.cap_secs);
    // Any delay counts: 0 seconds behind gives false, 0.5 gives true.
    o["timeshifted"] = t.behind_secs > 0;
    return o;
}

// The catalogue's record of the entry with a station's in-band title laid
// over it, by the player's own rule.
std::optional<services::TrackSummary> track_record(const AppServices& s, const services::NowPlaying& np) {
    std::optional<services::TrackSummary> record;
    if (s.library) {
        library::TrackLocation at{library::source_name(np.item.source), np.item.path, np.item.sub_track};
        record = s.library->catalog_track(at);
    }
    // Stays empty without a catalogue record, but the player is still asked, since the stream may
    // bring tags of its own.
    std::optional<services::PlayerTrack> as_player;
    if (record) as_player = services::PlayerTrack{std::nullopt, record->title, record->artist, record->album, record->genre};
    auto overlaid = s.player->apply_live_tags(std::move(as_player));
    if (!overlaid) return record;
    // The four fields below come from the overlay. The others, such as year and codec, keep the
    // catalogue's values, or their defaults when it had no record.
    services::TrackSummary out = record.value_or(services::TrackSummary{});
    out.title = overlaid->title;
    out.artist = overlaid->artist;
    out.album = overlaid->album;
    out.genre = overlaid->genre;
    return out;
}

Json track_object(const AppServices& s, const services::NowPlaying& np) {
    Json o = Json::object();
    // JSON text must be UTF-8 and a file path need not be, so the path sent can differ from the
    // real one.
    o["path"] = library::lossy_utf8(np.item.path);
    o["sub"] = np.item.sub_track;
    const auto record = track_record(s, np);
    if (!record) {
        // The keys are sent as null so that the object keeps its shape. A field added below
        // belongs in this list too.
        for (const char* key : {"title", "artist", "album", "album_artist", "genre", "year", "track_no",
                                "duration_ms", "codec", "rating"})
            o[key] = nullptr;
        return o;
    }
    o["title"] = record->title;
    o["artist"] = record->artist;
    o["album"] = record->album;
    o["album_artist"] = record->album_artist;
    o["genre"] = record->genre;
    o["year"] = record->year;
    o["track_no"] = record->track_no;
    o["duration_ms"] = record->duration_ms;
    o["codec"] = record->codec;
    o["rating"] = record->rating;
    return o;
}

}  // namespace

Json transport_status(const AppServices& s) {
    const services::Player& p = *s.player;
    const auto np = p.now_playing();
    const auto snap = p.transport_snapshot();
    Json o = Json::object();
    o["playing"] = p.is_playing();
    o["active"] = p.engine_running();
    // With nothing loaded "live" is false, while position, duration, shift and track are null.
    o["live"] = np ? np->live : false;
    o["position_secs"] = np ? seconds(np->position) : Json(nullptr);
    o["duration_secs"] = np ? optional_seconds(np->duration) : Json(nullptr);
    o["volume"] = static_cast<double>(snap.volume);
    o["muted"] = snap.muted;
    const auto rev = p.queue_revision();
    o["queue_rev"] = rev ? Json(*rev) : Json(nullptr);
    o["ab"] = ab_object(p.ab_loop_state());
    o["shift"] = np ? shift_object(*np) : Json(nullptr);
    o["track"] = np ? track_object(s, *np) : Json(nullptr);
    return o;
}

Json now_playing_status(const AppServices& s) {
    const auto np = s.player->now_playing();
    // The whole answer is null here, not an object with null fields.
    if (!np) return nullptr;
    Json o = track_object(s, *np);
    o["position_secs"] = seconds(np->position);
    o["duration_secs"] = optional_seconds(np->duration);
    o["live"] = np->live;
    o["shift"] = shift_object(*np);
    return o;
}

ipc::PlayerSnapshot player_snapshot(const services::Player& p) {
    ipc::PlayerSnapshot snap;
    snap.queue_rev = p.queue_revision();
    const auto ab = p.ab_loop_state();
    using Kind = services::AbLoopState::Kind;
    // An armed loop has a start but no end yet; when it is off, neither line applies and ab_loop
    // stays as constructed.
    if (ab.kind == Kind::ArmedAt) snap.ab_loop = ipc::AbLoop{ab.a, std::nullopt};
    if (ab.kind == Kind::Running) snap.ab_loop = ipc::AbLoop{ab.a, ab.b};
    // The source text sits behind a shared pointer, so copying a snapshot, as the event observer
    // does after each change, doesn't copy that string.
    if (const auto np = p.now_playing())
        snap.track = ipc::TrackIdentity{np->item.path, std::make_shared<const std::string>(np->item.source),
                                        np->item.sub_track};
    const auto t = p.transport_snapshot();
    snap.volume = t.volume;
    snap.playing = p.is_playing();
    snap.engine = p.engine_running();
    snap.muted = t.muted;
    return snap;
}

}  // namespace zyv::control
