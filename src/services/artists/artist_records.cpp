/*
 * Ties the cached records to their JSON keys and copies the web clients' records into them. Each
 * fields() returns a table built once, on the first call, and the codec behind encode_entry and
 * decode_entry works from these tables in both directions. On a fetch, a client record passes
 * through its _of function, is put into an entry and is then encoded. The key texts are the file
 * format: renaming one makes the value in existing files an unknown key.
 */
#include "services/artists/artist_records.h"

namespace zyv::services::artists {

using core::field;

// The rows follow the order of the members. Entries may also be read in positional form, where a
// value has no key to go by, so reordering rows is a change of format.
const core::Fields<BioLink>& BioLink::fields() {
    static const core::Fields<BioLink> f = {
        field("start", &BioLink::start),
        field("end", &BioLink::end),
        field("url", &BioLink::url),
    };
    return f;
}

// Both counts are plain 64-bit numbers, so swapping their rows would raise no error when a
// positional entry is read.
const core::Fields<TopTrack>& TopTrack::fields() {
    static const core::Fields<TopTrack> f = {
        field("name", &TopTrack::name),
        field("playcount", &TopTrack::playcount),
        field("listeners", &TopTrack::listeners),
        field("url", &TopTrack::url),
    };
    return f;
}

// `links` and `top_tracks` are optional so that a list never obtained differs from an empty one;
// entry_current and fetch_artist_biography act on that difference.
const core::Fields<ArtistInfo>& ArtistInfo::fields() {
    static const core::Fields<ArtistInfo> f = {
        field("name", &ArtistInfo::name),
        field("url", &ArtistInfo::url),
        field("bio", &ArtistInfo::bio),
        field("links", &ArtistInfo::links),
        field("listeners", &ArtistInfo::listeners),
        field("playcount", &ArtistInfo::playcount),
        field("tags", &ArtistInfo::tags),
        field("similar", &ArtistInfo::similar),
        field("top_tracks", &ArtistInfo::top_tracks),
    };
    return f;
}

const core::Fields<ArtistProfile>& ArtistProfile::fields() {
    static const core::Fields<ArtistProfile> f = {
        field("banner", &ArtistProfile::banner),       field("fanart", &ArtistProfile::fanart),
        field("fanarts", &ArtistProfile::fanarts),     field("country", &ArtistProfile::country),
        field("formed", &ArtistProfile::formed),       field("ended", &ArtistProfile::ended),
        field("disbanded", &ArtistProfile::disbanded),
    };
    return f;
}

// The members belong to the base net::TrackStats, so a pointer such as &R::name has the base's
// type. inherited_field<R> names the derived record explicitly, which deduction from the pointer
// could not yield.
const core::Fields<TrackStats>& TrackStats::fields() {
    using R = TrackStats;
    using core::inherited_field;
    static const core::Fields<R> f = {
        inherited_field<R>("name", &R::name),
        inherited_field<R>("url", &R::url),
        inherited_field<R>("album", &R::album),
        inherited_field<R>("listeners", &R::listeners),
        inherited_field<R>("playcount", &R::playcount),
        inherited_field<R>("tags", &R::tags),
        inherited_field<R>("tags_scope", &R::tags_scope),
        inherited_field<R>("user_plays", &R::user_plays),
        inherited_field<R>("loved", &R::loved),
    };
    return f;
}

const core::Fields<ReleaseFacts>& ReleaseFacts::fields() {
    static const core::Fields<ReleaseFacts> f = {
        field("recording_mbid", &ReleaseFacts::recording_mbid),
        field("release_mbid", &ReleaseFacts::release_mbid),
        field("release_title", &ReleaseFacts::release_title),
        field("first_release_date", &ReleaseFacts::first_release_date),
        field("release_date", &ReleaseFacts::release_date),
        field("country", &ReleaseFacts::country),
        field("label", &ReleaseFacts::label),
        field("catalog_number", &ReleaseFacts::catalog_number),
        field("barcode", &ReleaseFacts::barcode),
        field("isrc", &ReleaseFacts::isrc),
    };
    return f;
}

// `fetched` is required because an entry without its time cannot be aged; `stats` may be none.
const core::Fields<TrackStatsEntry>& TrackStatsEntry::fields() {
    static const core::Fields<TrackStatsEntry> f = {
        field("fetched", &TrackStatsEntry::fetched, {.required = true}),
        field("stats", &TrackStatsEntry::stats, {.array_required = true}),
    };
    return f;
}

const core::Fields<ReleaseFactsEntry>& ReleaseFactsEntry::fields() {
    static const core::Fields<ReleaseFactsEntry> f = {
        field("fetched", &ReleaseFactsEntry::fetched, {.required = true}),
        field("facts", &ReleaseFactsEntry::facts, {.array_required = true}),
    };
    return f;
}

// `profile` carries no requirement mark: an entry without one is usable, and
// fetch_artist_biography takes it as a look-up still to be made.
const core::Fields<ArtistEntry>& ArtistEntry::fields() {
    static const core::Fields<ArtistEntry> f = {
        field("fetched", &ArtistEntry::fetched, {.required = true}),
        field("lang", &ArtistEntry::lang, {.array_required = true}),
        field("info", &ArtistEntry::info, {.array_required = true}),
        field("profile", &ArtistEntry::profile),
    };
    return f;
}

// `top_tracks` is left none on purpose, which makes fetch_artist_biography ask for them next.
ArtistInfo artist_info_of(const net::ArtistInfo& info) {
    ArtistInfo out;
    out.name = info.name;
    out.url = info.url;
    out.bio = info.bio;
    // The list must exist even when the biography has no links. Left none, it would make
    // entry_current reject the entry, and the artist would be requested again on every call.
    out.links.emplace();
    for (const auto& l : info.links) out.links->push_back(BioLink{l.start, l.end, l.url});
    out.listeners = info.listeners;
    out.playcount = info.playcount;
    out.tags = info.tags;
    out.similar = info.similar;
    return out;
}

std::vector<TopTrack> top_tracks_of(const std::vector<net::TopTrack>& tracks) {
    std::vector<TopTrack> out;
    out.reserve(tracks.size());
    // The braces fill members by position, playcount before listeners; exchanged, they would still
    // compile and store the wrong figures.
    for (const auto& t : tracks) out.push_back(TopTrack{t.name, t.playcount, t.listeners, t.url});
    return out;
}

// Several names change on the way: the client's `background` becomes `fanart`, its list `fanart`
// becomes `fanarts`, and `died_year` becomes `ended`.
ArtistProfile artist_profile_of(const net::AudioDbArtist& artist) {
    ArtistProfile out;
    out.banner = artist.banner;
    out.fanart = artist.background;
    out.fanarts = artist.fanart;
    out.country = artist.country;
    out.formed = artist.formed_year;
    out.ended = artist.died_year;
    out.disbanded = artist.disbanded;
    return out;
}

// Copies the whole base part at once. A member added to net::TrackStats is therefore carried along
// here, but reaches the file only with a row of its own in TrackStats::fields().
TrackStats track_stats_of(const net::TrackStats& s) {
    return TrackStats{s};
}

// Ten strings are matched by position alone, so this list must keep the declaration order of
// ReleaseFacts; the compiler cannot notice two of them exchanged.
ReleaseFacts release_facts_of(const net::ReleaseFacts& f) {
    return ReleaseFacts{f.recording_mbid, f.release_mbid, f.release_title, f.first_release_date,
                        f.release_date,   f.country,      f.label,         f.catalog_number,
                        f.barcode,        f.isrc};
}

}  // namespace zyv::services::artists
