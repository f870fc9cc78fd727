#pragma once
// The tag fields that edits name, shared by the store and the tag writer.

#include <cstdint>
#include <optional>
#include <string>

namespace zyv::library {

enum class TagFieldKind : std::uint8_t {
    Title, Artist, Album, AlbumArtist, Genre, Year, TrackNo, DiscNo, Comment, Composer,
    TitleSort, ArtistSort, AlbumArtistSort, AlbumSort, Lyrics, Rating, ReplayGain, Custom, Unknown,
};

enum class GainField : std::uint8_t { TrackDb, TrackPeak, AlbumDb, AlbumPeak };

/// A field; `gain` is read only for ReplayGain, `key` only for Custom and Unknown.
struct TagField {
    TagFieldKind kind = TagFieldKind::Title;
    GainField gain = GainField::TrackDb;
    std::string key;
};

/// One change to a track: no value means the empty text.
struct FieldEdit {
    TagField field;
    std::optional<std::string> value;
};

}  // namespace zyv::library
