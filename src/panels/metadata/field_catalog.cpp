/*
 * Holds a constant table of display fields and turns it into the lists callers ask for. Key search
 * and the plain span hand out the static entries themselves, while the two label-building
 * functions translate message ids at the moment of the call and return fresh vectors. A list
 * therefore keeps the wording of the language it was built in and has to be requested again after
 * a language change. Nothing here is mutable, so the calls may come in any order.
 */
#include "panels/metadata/field_catalog.h"

#include <algorithm>

#include "i18n/messages.h"

namespace zyv::panels::metadata {

namespace {

using L = Lookup;

// Row order is significant: it is the order of the spans and lists built from this table, and of
// the default selection taken from the flagged rows. An omitted third value means not shown by
// default, an omitted fourth means no look-up, so naming a look-up requires spelling out the flag
// as well.
constexpr FieldKey kFields[] = {
    {"title_sort", "metadata-field-title-sort", true},
    {"artist_sort", "metadata-field-artist-sort", true},
    {"album", "head-piece-album", true},
    {"album_sort", "metadata-field-album-sort", true},
    {"album_artist", "filter-field-album-artist", true},
    {"album_artist_sort", "metadata-field-album-artist-sort", true},
    {"disc", "metadata-field-disc", true},
    {"track", "metadata-field-track", true},
    {"genre", "head-piece-genre", true},
    {"year", "head-piece-year", true},
    {"duration", "info-item-duration", true},
    {"bpm", "columns-bpm", true},
    {"codec", "metadata-field-codec", true},
    {"bitrate", "metadata-field-bitrate", true},
    {"sample_rate", "metadata-field-sample-rate"},
    {"bit_depth", "metadata-field-bit-depth"},
    {"gain_track", "metadata-field-gain-track"},
    {"gain_album", "metadata-field-gain-album"},
    {"file", "metadata-field-file"},
    {"plays", "status-item-plays"},
    {"rating", "info-item-rating"},
    {"last_played", "metadata-field-last-played"},
    {"first_played", "metadata-field-first-played"},
    {"recent_plays", "metadata-field-recent-plays"},
    {"rank", "metadata-field-rank"},
    {"bookmarks", "metadata-field-bookmarks"},
    {"size", "metadata-field-size", false, L::file},
    {"folder", "metadata-field-folder", false, L::file},
    {"cover", "metadata-field-cover", false, L::file},
    {"lyrics", "metadata-field-lyrics", false, L::file},
    {"copies", "metadata-field-copies"},
    {"similar", "metadata-field-similar", false, L::file},
    {"missing", "metadata-field-missing", false, L::file},
    {"mb_label", "metadata-field-mb-label", false, L::musicbrainz},
    {"mb_country", "metadata-field-mb-country", false, L::musicbrainz},
    {"mb_date", "metadata-field-mb-date", false, L::musicbrainz},
    {"mb_first_release", "metadata-field-mb-first-release", false, L::musicbrainz},
    {"mb_isrc", "metadata-field-mb-isrc", false, L::musicbrainz},
    {"lastfm_listeners", "metadata-field-lastfm-listeners", false, L::lastfm},
    {"lastfm_plays", "metadata-field-lastfm-plays", false, L::lastfm},
    {"lastfm_user_plays", "metadata-field-lastfm-user-plays", false, L::lastfm},
    {"lastfm_loved", "metadata-field-lastfm-loved", false, L::lastfm},
    {"lastfm_tags", "metadata-field-lastfm-tags", false, L::lastfm},
    {"added", "columns-scanned"},
};

}  // namespace

std::span<const FieldKey> field_keys() {
    return kFields;
}

// Scans linearly and compares whole strings, so "Album" or "album " finds nothing while "album"
// does. The returned pointer refers to the static table and stays valid for the life of the
// program.
const FieldKey* find_field(std::string_view key) {
    const auto* end = std::end(kFields);
    const auto* it =
        std::find_if(std::begin(kFields), end, [&](const FieldKey& f) { return f.key == key; });
    return it == end ? nullptr : it;
}

std::vector<MetadataField> metadata_field_catalog() {
    std::vector<MetadataField> out;
    out.reserve(std::size(kFields));
    // Only the label is an owned string; the key remains a view of a literal in the table, so it
    // can outlive the vector.
    for (const auto& f : kFields) out.push_back({i18n::tr(f.label_id), f.key, f.default_on});
    return out;
}

std::vector<EditField> metadata_edit_fields() {
    using K = zyv::library::TagFieldKind;
    // A local row carries just the tag kind and the message id, because the translated label
    // cannot be part of a constexpr table.
    struct Row {
        K kind;
        std::string_view label_id;
    };
    static constexpr Row kRows[] = {
        {K::Title, "info-item-title"},
        {K::TitleSort, "metadata-field-title-sort"},
        {K::Artist, "head-piece-artist"},
        {K::ArtistSort, "metadata-field-artist-sort"},
        {K::Album, "head-piece-album"},
        {K::AlbumSort, "metadata-field-album-sort"},
        {K::AlbumArtist, "filter-field-album-artist"},
        {K::AlbumArtistSort, "metadata-field-album-artist-sort"},
        {K::DiscNo, "metadata-field-disc"},
        {K::TrackNo, "metadata-field-track"},
        {K::Genre, "head-piece-genre"},
        {K::Year, "head-piece-year"},
        {K::Comment, "metadata-field-comment"},
    };
    std::vector<EditField> out;
    for (const auto& r : kRows) {
        // Only the kind is set; whatever else a TagField holds keeps its default.
        zyv::library::TagField field;
        field.kind = r.kind;
        out.push_back({std::move(field), r.label_id, i18n::tr(r.label_id)});
    }
    return out;
}

}  // namespace zyv::panels::metadata
