#pragma once
// The generic item kinds of our tag layer and, in one frozen table, the
// native key each one has in every tag format. The writer and the readers
// rely on this mapping staying the same in both directions.

#include <cstdint>
#include <optional>
#include <string_view>

#include "library/tag_field.h"

namespace zyv::library {

enum class ItemKey : std::uint8_t {
    AlbumTitle,
    SetSubtitle,
    ShowName,
    ContentGroup,
    TrackTitle,
    TrackSubtitle,
    OriginalAlbumTitle,
    OriginalArtist,
    OriginalLyricist,
    AlbumTitleSortOrder,
    AlbumArtistSortOrder,
    TrackTitleSortOrder,
    TrackArtistSortOrder,
    ShowNameSortOrder,
    ComposerSortOrder,
    AlbumArtist,
    TrackArtist,
    Arranger,
    Writer,
    Composer,
    Conductor,
    Director,
    Engineer,
    Lyricist,
    MixDj,
    MixEngineer,
    Performer,
    Producer,
    Publisher,
    Label,
    InternetRadioStationName,
    InternetRadioStationOwner,
    Remixer,
    DiscNumber,
    DiscTotal,
    TrackNumber,
    TrackTotal,
    Popularimeter,
    ParentalAdvisory,
    RecordingDate,
    Year,
    OriginalReleaseDate,
    Isrc,
    Barcode,
    CatalogNumber,
    Work,
    Movement,
    MovementNumber,
    MovementTotal,
    MusicBrainzRecordingId,
    MusicBrainzTrackId,
    MusicBrainzReleaseId,
    MusicBrainzReleaseGroupId,
    MusicBrainzArtistId,
    MusicBrainzReleaseArtistId,
    MusicBrainzWorkId,
    FlagCompilation,
    FlagPodcast,
    FileType,
    FileOwner,
    TaggingTime,
    Length,
    OriginalFileName,
    OriginalMediaType,
    EncodedBy,
    EncoderSoftware,
    EncoderSettings,
    EncodingTime,
    ReplayGainAlbumGain,
    ReplayGainAlbumPeak,
    ReplayGainTrackGain,
    ReplayGainTrackPeak,
    AudioFileUrl,
    AudioSourceUrl,
    CommercialInformationUrl,
    CopyrightUrl,
    TrackArtistUrl,
    RadioStationUrl,
    PaymentUrl,
    PublisherUrl,
    Genre,
    InitialKey,
    Color,
    Mood,
    Bpm,
    IntegerBpm,
    CopyrightMessage,
    License,
    PodcastDescription,
    PodcastSeriesCategory,
    PodcastUrl,
    PodcastReleaseDate,
    PodcastGlobalUniqueId,
    PodcastKeywords,
    Comment,
    Description,
    Language,
    Script,
    Lyrics,
    UnsyncLyrics,
    AppleXid,
    AppleId3v2ContentType,
    Count_  // not an item
};

enum class TagFormat : std::uint8_t { Id3v2, Vorbis, Mp4, Ape, RiffInfo, AiffText, Id3v1 };

/// The item's own name (such as "Mood"), used where a format has no key.
std::string_view item_name(ItemKey key) noexcept;

/// The item's native key in a format, none when the format cannot hold it.
/// ID3v2 keys are frame identifiers or, for items kept in user text frames,
/// the frame's description; MP4 keys are four-character atom names (© as
/// the Latin-1 byte 0xA9, written here as UTF-8 "©") or "----:mean:name".
std::optional<std::string_view> native_key(ItemKey key, TagFormat format) noexcept;

/// The item a native key stands for (ASCII case ignored for every format
/// but the four-character MP4 names, which compare exactly).
std::optional<ItemKey> item_for_key(std::string_view native, TagFormat format) noexcept;

/// The editable field an item is shown as, none for the rest.
std::optional<TagFieldKind> item_field(ItemKey key) noexcept;

/// The generic item a field edit writes, none for Rating, Custom, Unknown
/// (Lyrics writes UnsyncLyrics; ReplayGain by its gain kind).
std::optional<ItemKey> field_item(const TagField& field) noexcept;

}  // namespace zyv::library
