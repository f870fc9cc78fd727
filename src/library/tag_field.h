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

enum class GainKind : std::uint8_t { TrackGain, TrackPeak, AlbumGain, AlbumPeak };

/// A field; `gain` is read only for ReplayGain, `key` only for Custom and Unknown.
struct TagField {
    TagFieldKind kind = TagFieldKind::Title;
    GainKind gain = GainKind::TrackGain;
    std::string key;
};

/// One change to a track: no value means the empty text.
struct FieldEdit {
    TagField field;
    std::optional<std::string> value;
};

}  // namespace zyv::library
