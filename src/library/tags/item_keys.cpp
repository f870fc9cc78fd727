/*
 * Translates between item kinds, the native keys of the tag formats, and tag fields. One constant
 * table has a row per item kind in enum order, so going from item to key is a plain index, and
 * compile-time checks hold that order. Going back from key to item uses sorted arrays that
 * format_index builds from the table on first use, with walk_rows deciding between items that
 * share a key. The two field functions at the end are separate switches that don't touch the
 * table.
 */
#include "library/tags/item_keys.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "library/tags/text_parse.h"

namespace zyv::library {
namespace {

// One item kind with its native key per format. A null column makes native_key return none for
// that format and adds nothing to the lookup arrays. Two rows may hold the same key: TrackNumber
// and TrackTotal both have TRCK.
struct KeyRow {
    ItemKey key;
    const char* name;
    // Holds four-character frame identifiers such as TALB but also longer names such as
    // "MusicBrainz Album Id", so a value from this column can't be taken for a frame identifier
    // unchecked.
    const char* id3v2;
    // merge_vorbis writes this exact spelling, while lookups ignore ASCII case, so "Artist" in a
    // file still finds ARTIST.
    const char* vorbis;
    const char* mp4;
    const char* ape;
    const char* riff;
};

using K = ItemKey;
// Stands for an empty column in the rows; column() hands it on as a null pointer.
constexpr const char* _ = nullptr;

// The one table of native keys. Order follows the item kinds; a null entry
// means the format has no place for the item.
constexpr KeyRow kRows[] = {
    {K::AlbumTitle, "AlbumTitle", "TALB", "ALBUM",
     "\xC2\xA9"
     "alb",
     "Album", "IPRD"},
    {K::SetSubtitle, "SetSubtitle", "TSST", "DISCSUBTITLE", _, "DiscSubtitle", _},
    {K::ShowName, "ShowName", _, _, "tvsh", _, _},
    {K::ContentGroup, "ContentGroup", "TIT1", "GROUPING",
     "\xC2\xA9"
     "grp",
     "Grouping", _},
    {K::TrackTitle, "TrackTitle", "TIT2", "TITLE",
     "\xC2\xA9"
     "nam",
     "Title", "INAM"},
    {K::TrackSubtitle, "TrackSubtitle", "TIT3", "SUBTITLE", _, "Subtitle", _},
    {K::OriginalAlbumTitle, "OriginalAlbumTitle", "TOAL", _, _, _, _},
    {K::OriginalArtist, "OriginalArtist", "TOPE", _, _, _, _},
    {K::OriginalLyricist, "OriginalLyricist", "TOLY", _, _, _, _},
    {K::AlbumTitleSortOrder, "AlbumTitleSortOrder", "TSOA", "ALBUMSORT", "soal", "ALBUMSORT", _},
    {K::AlbumArtistSortOrder, "AlbumArtistSortOrder", "TSO2", "ALBUMARTISTSORT", "soaa",
     "ALBUMARTISTSORT", _},
    {K::TrackTitleSortOrder, "TrackTitleSortOrder", "TSOT", "TITLESORT", "sonm", "TITLESORT", _},
    {K::TrackArtistSortOrder, "TrackArtistSortOrder", "TSOP", "ARTISTSORT", "soar", "ARTISTSORT",
     _},
    {K::ShowNameSortOrder, "ShowNameSortOrder", _, _, "sosn", _, _},
    {K::ComposerSortOrder, "ComposerSortOrder", "TSOC", "COMPOSERSORT", "soco", _, _},
    {K::AlbumArtist, "AlbumArtist", "TPE2", "ALBUMARTIST", "aART", "Album Artist", _},
    {K::TrackArtist, "TrackArtist", "TPE1", "ARTIST",
     "\xC2\xA9"
     "ART",
     "Artist", "IART"},
    {K::Arranger, "Arranger", _, "ARRANGER", _, "Arranger", _},
    {K::Writer, "Writer", "TEXT", "AUTHOR",
     "\xC2\xA9"
     "aut",
     "Writer", _},
    {K::Composer, "Composer", "TCOM", "COMPOSER",
     "\xC2\xA9"
     "wrt",
     "Composer", "IMUS"},
    {K::Conductor, "Conductor", "TPE3", "CONDUCTOR",
     "\xC2\xA9"
     "con",
     "Conductor", _},
    {K::Director, "Director", _, "DIRECTOR",
     "\xC2\xA9"
     "dir",
     _, _},
    {K::Engineer, "Engineer", _, "ENGINEER", _, "Engineer", _},
    {K::Lyricist, "Lyricist", "TEXT", "LYRICIST", _, "Lyricist", _},
    {K::MixDj, "MixDj", _, "DJMIXER", _, "DJMixer", _},
    {K::MixEngineer, "MixEngineer", _, "MIXER", _, "Mixer", _},
    {K::Performer, "Performer", _, "PERFORMER", _, "Performer", _},
    {K::Producer, "Producer", _, "PRODUCER",
     "\xC2\xA9"
     "prd",
     "Producer", _},
    {K::Publisher, "Publisher", "TPUB", "PUBLISHER", _, "Publisher", _},
    {K::Label, "Label", "TPUB", "LABEL", _, "Label", _},
    {K::InternetRadioStationName, "InternetRadioStationName", "TRSN", _, _, _, _},
    {K::InternetRadioStationOwner, "InternetRadioStationOwner", "TRSO", _, _, _, _},
    {K::Remixer, "Remixer", "TPE4", "REMIXER", _, "MixArtist", _},
    {K::DiscNumber, "DiscNumber", "TPOS", "DISCNUMBER", "disk", "Disc", _},
    {K::DiscTotal, "DiscTotal", "TPOS", "DISCTOTAL", "disk", "Disc", _},
    {K::TrackNumber, "TrackNumber", "TRCK", "TRACKNUMBER", "trkn", "Track", "IPRT"},
    {K::TrackTotal, "TrackTotal", "TRCK", "TRACKTOTAL", "trkn", "Track", "IFRM"},
    {K::Popularimeter, "Popularimeter", "POPM", "RATING", _, "Rating", _},
    {K::ParentalAdvisory, "ParentalAdvisory", _, "ITUNESADVISORY", "rtng", _, _},
    {K::RecordingDate, "RecordingDate", "TDRC", "DATE",
     "\xC2\xA9"
     "day",
     "Year", "ICRD"},
    {K::Year, "Year", _, "YEAR", _, _, _},
    {K::OriginalReleaseDate, "OriginalReleaseDate", "TDOR", "ORIGINALDATE", _, _, _},
    {K::Isrc, "Isrc", "TSRC", "ISRC", "----:com.apple.iTunes:ISRC", "ISRC", "ISRC"},
    {K::Barcode, "Barcode", "BARCODE", "BARCODE", "----:com.apple.iTunes:BARCODE", "Barcode", _},
    {K::CatalogNumber, "CatalogNumber", "CATALOGNUMBER", "CATALOGNUMBER",
     "----:com.apple.iTunes:CATALOGNUMBER", "CatalogNumber", _},
    {K::Work, "Work", _, "WORK",
     "\xC2\xA9"
     "wrk",
     _, _},
    {K::Movement, "Movement", "MVNM", "MOVEMENTNAME",
     "\xC2\xA9"
     "mvn",
     _, _},
    {K::MovementNumber, "MovementNumber", "MVIN", "MOVEMENT",
     "\xC2\xA9"
     "mvi",
     _, _},
    {K::MovementTotal, "MovementTotal", "MVIN", "MOVEMENTTOTAL",
     "\xC2\xA9"
     "mvc",
     _, _},
    {K::MusicBrainzRecordingId, "MusicBrainzRecordingId", "MusicBrainz Track Id",
     "MUSICBRAINZ_TRACKID", "----:com.apple.iTunes:MusicBrainz Track Id", "MUSICBRAINZ_TRACKID", _},
    {K::MusicBrainzTrackId, "MusicBrainzTrackId", "MusicBrainz Release Track Id",
     "MUSICBRAINZ_RELEASETRACKID", "----:com.apple.iTunes:MusicBrainz Release Track Id",
     "MUSICBRAINZ_RELEASETRACKID", _},
    {K::MusicBrainzReleaseId, "MusicBrainzReleaseId", "MusicBrainz Album Id", "MUSICBRAINZ_ALBUMID",
     "----:com.apple.iTunes:MusicBrainz Album Id", "MUSICBRAINZ_ALBUMID", _},
    {K::MusicBrainzReleaseGroupId, "MusicBrainzReleaseGroupId", "MusicBrainz Release Group Id",
     "MUSICBRAINZ_RELEASEGROUPID", "----:com.apple.iTunes:MusicBrainz Release Group Id",
     "MUSICBRAINZ_RELEASEGROUPID", _},
    {K::MusicBrainzArtistId, "MusicBrainzArtistId", "MusicBrainz Artist Id", "MUSICBRAINZ_ARTISTID",
     "----:com.apple.iTunes:MusicBrainz Artist Id", "MUSICBRAINZ_ARTISTID", _},
    {K::MusicBrainzReleaseArtistId, "MusicBrainzReleaseArtistId", "MusicBrainz Album Artist Id",
     "MUSICBRAINZ_ALBUMARTISTID", "----:com.apple.iTunes:MusicBrainz Album Artist Id",
     "MUSICBRAINZ_ALBUMARTISTID", _},
    {K::MusicBrainzWorkId, "MusicBrainzWorkId", "MusicBrainz Work Id", "MUSICBRAINZ_WORKID",
     "----:com.apple.iTunes:MusicBrainz Work Id", "MUSICBRAINZ_WORKID", _},
    {K::FlagCompilation, "FlagCompilation", "TCMP", "COMPILATION", "cpil", "Compilation", _},
    {K::FlagPodcast, "FlagPodcast", "PCST", _, "pcst", _, _},
    {K::FileType, "FileType", "TFLT", _, _, _, _},
    {K::FileOwner, "FileOwner", "TOWN", _, _, _, _},
    {K::TaggingTime, "TaggingTime", "TDTG", _, _, _, _},
    {K::Length, "Length", "TLEN", _, _, _, _},
    {K::OriginalFileName, "OriginalFileName", "TOFN", _, _, _, _},
    {K::OriginalMediaType, "OriginalMediaType", "TMED", "MEDIA", _, "Media", "IMED"},
    {K::EncodedBy, "EncodedBy", "TENC", "ENCODEDBY", _, "EncodedBy", "ITCH"},
    {K::EncoderSoftware, "EncoderSoftware", "TSSE", "ENCODER",
     "\xC2\xA9"
     "too",
     _, "ISFT"},
    {K::EncoderSettings, "EncoderSettings", "TSSE", "ENCODING", _, _, _},
    {K::EncodingTime, "EncodingTime", "TDEN", _, _, _, _},
    {K::ReplayGainAlbumGain, "ReplayGainAlbumGain", "REPLAYGAIN_ALBUM_GAIN",
     "REPLAYGAIN_ALBUM_GAIN", "----:com.apple.iTunes:REPLAYGAIN_ALBUM_GAIN",
     "REPLAYGAIN_ALBUM_GAIN", _},
    {K::ReplayGainAlbumPeak, "ReplayGainAlbumPeak", "REPLAYGAIN_ALBUM_PEAK",
     "REPLAYGAIN_ALBUM_PEAK", "----:com.apple.iTunes:REPLAYGAIN_ALBUM_PEAK",
     "REPLAYGAIN_ALBUM_PEAK", _},
    {K::ReplayGainTrackGain, "ReplayGainTrackGain", "REPLAYGAIN_TRACK_GAIN",
     "REPLAYGAIN_TRACK_GAIN", "----:com.apple.iTunes:REPLAYGAIN_TRACK_GAIN",
     "REPLAYGAIN_TRACK_GAIN", _},
    {K::ReplayGainTrackPeak, "ReplayGainTrackPeak", "REPLAYGAIN_TRACK_PEAK",
     "REPLAYGAIN_TRACK_PEAK", "----:com.apple.iTunes:REPLAYGAIN_TRACK_PEAK",
     "REPLAYGAIN_TRACK_PEAK", _},
    {K::AudioFileUrl, "AudioFileUrl", "WOAF", _, _, _, _},
    {K::AudioSourceUrl, "AudioSourceUrl", "WOAS", _, _, _, _},
    {K::CommercialInformationUrl, "CommercialInformationUrl", "WCOM", _, _, _, _},
    {K::CopyrightUrl, "CopyrightUrl", "WCOP", _, _, _, _},
    {K::TrackArtistUrl, "TrackArtistUrl", "WOAR", _, _, _, _},
    {K::RadioStationUrl, "RadioStationUrl", "WORS", _, _, _, _},
    {K::PaymentUrl, "PaymentUrl", "WPAY", _, _, _, _},
    {K::PublisherUrl, "PublisherUrl", "WPUB", _, _, _, _},
    {K::Genre, "Genre", "TCON", "GENRE",
     "\xC2\xA9"
     "gen",
     "Genre", "IGNR"},
    {K::InitialKey, "InitialKey", "TKEY", "INITIALKEY", _, _, _},
    {K::Color, "Color", _, "COLOR", _, _, _},
    {K::Mood, "Mood", "TMOO", "MOOD", "----:com.apple.iTunes:MOOD", "Mood", _},
    {K::Bpm, "Bpm", "BPM", "BPM", "----:com.apple.iTunes:BPM", "BPM", _},
    {K::IntegerBpm, "IntegerBpm", "TBPM", _, "tmpo", _, _},
    {K::CopyrightMessage, "CopyrightMessage", "TCOP", "COPYRIGHT", "cprt", "Copyright", "ICOP"},
    {K::License, "License", _, "LICENSE", _, _, _},
    {K::PodcastDescription, "PodcastDescription", "TDES", _, "ldes", _, _},
    {K::PodcastSeriesCategory, "PodcastSeriesCategory", "TCAT", _, "catg", _, _},
    {K::PodcastUrl, "PodcastUrl", "WFED", _, "purl", _, _},
    {K::PodcastReleaseDate, "PodcastReleaseDate", "TDRL", _, _, _, _},
    {K::PodcastGlobalUniqueId, "PodcastGlobalUniqueId", "TGID", _, "egid", _, _},
    {K::PodcastKeywords, "PodcastKeywords", "TKWD", _, "keyw", _, _},
    {K::Comment, "Comment", "COMM", "COMMENT",
     "\xC2\xA9"
     "cmt",
     "Comment", "ICMT"},
    {K::Description, "Description", _, "DESCRIPTION", "desc", _, _},
    {K::Language, "Language", "TLAN", "LANGUAGE", _, "Language", "ILNG"},
    {K::Script, "Script", _, "SCRIPT", _, _, _},
    {K::Lyrics, "Lyrics", _, "LYRICS",
     "\xC2\xA9"
     "lyr",
     "Lyrics", _},
    {K::UnsyncLyrics, "UnsyncLyrics", "USLT", "UNSYNCEDLYRICS",
     "\xC2\xA9"
     "lyr",
     _, _},
    {K::AppleXid, "AppleXid", _, _, "xid ", _, _},
    {K::AppleId3v2ContentType, "AppleId3v2ContentType", "GP1", _, _, _, _},
};

// Together with the order check below, this makes every kind before Count_ a valid row index. A
// new kind added without a row stops the build here.
static_assert(std::size(kRows) == static_cast<std::size_t>(ItemKey::Count_),
              "one row per item kind");

// Catches a row that is misplaced or repeated. item_name and native_key index by the enum value
// and never compare the row's own key, so two swapped rows would silently give each item the
// other's names.
constexpr bool rows_in_order() {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<std::size_t>(kRows[i].key) != i) return false;
    return true;
}
static_assert(rows_in_order(), "rows follow the item kinds");

// Gives null both for an empty column and for a format that has no column at all, so callers need
// a single test. There is no default label, which lets a compiler that checks switches point out a
// new TagFormat value.
const char* column(const KeyRow& row, TagFormat f) {
    switch (f) {
        case TagFormat::Id3v2: return row.id3v2;
        case TagFormat::Vorbis: return row.vorbis;
        case TagFormat::Mp4: return row.mp4;
        case TagFormat::Ape: return row.ape;
        case TagFormat::RiffInfo: return row.riff;
        case TagFormat::AiffText:
        case TagFormat::Id3v1: return nullptr;
    }
    return nullptr;
}

}  // namespace

// A value past the last row, such as Count_, gives an empty view instead of reading outside the
// table.
std::string_view item_name(ItemKey key) noexcept {
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kRows) ? kRows[i].name : "";
}

// The view points at a string literal and stays valid for the life of the program. The way back
// may lead to another item: TrackTotal gives TRCK for ID3v2, and item_for_key turns TRCK into
// TrackNumber.
std::optional<std::string_view> native_key(ItemKey key, TagFormat format) noexcept {
    const auto i = static_cast<std::size_t>(key);
    if (i >= std::size(kRows)) return std::nullopt;
    const char* k = column(kRows[i], format);
    if (!k) return std::nullopt;
    return std::string_view(k);
}

namespace {

// Reading a file looks up every key it carries, so the walk over the table
// is done once per format key and kept in sorted arrays.
constexpr std::size_t kFormats = static_cast<std::size_t>(TagFormat::Id3v1) + 1;

// The key views a literal in kRows, so entries can be copied and sorted without owning any text.
struct KeyEntry {
    std::string_view key;
    ItemKey item{};
};

// The lookup arrays of one format. A row adds at most one entry to one of them, so a capacity of
// one per row can't overflow. Only the entries below the matching count are real; the rest hold
// empty keys and would break the order if a sort or search took them in.
struct FormatIndex {
    std::array<KeyEntry, std::size(kRows)> folded{};  // compared without ASCII case
    std::array<KeyEntry, std::size(kRows)> exact{};   // short MP4 atom names, compared as bytes
    std::size_t folded_count = 0;
    std::size_t exact_count = 0;
};

// Changes only A to Z, by the fixed ASCII distance of 32 (A is 65, a is 97). Bytes of UTF-8
// sequences pass through, and the locale plays no part.
char fold(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Orders by length first, then by the ASCII-lowered bytes; 0 when the two are
// equal ignoring ASCII case.
int compare_folded(std::string_view a, std::string_view b) noexcept {
    // Different lengths are settled without looking at the bytes, so TIT2 comes before ALBUM. The
    // order isn't alphabetical, which does no harm as long as sort and search both use this
    // function.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Going through unsigned char puts bytes from 0x80 up after ASCII, whether or not plain
        // char is signed.
        const auto x = static_cast<unsigned char>(fold(a[i]));
        const auto y = static_cast<unsigned char>(fold(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Decides which item a native key stands for by scanning the whole table. It runs only while
// format_index fills its arrays, so the cost of one scan per key is paid once and not on each
// lookup.
std::optional<ItemKey> walk_rows(std::string_view native, TagFormat format) noexcept {
    // Shared native keys (TPUB, TRCK, disk, ©lyr …) resolve to the first row,
    // which is the item the readers fill.
    static constexpr ItemKey preferred[] = {K::Publisher,      K::TrackNumber, K::DiscNumber,
                                            K::MovementNumber, K::Writer,      K::EncoderSoftware,
                                            K::UnsyncLyrics};
    std::optional<ItemKey> hit;
    for (const KeyRow& row : kRows) {
        const char* k = column(row, format);
        if (!k) continue;
        const bool exact_only =
            format == TagFormat::Mp4 && native.size() <= 5 && std::string_view(k).size() <= 5;
        const bool same = exact_only ? native == k : base::ascii_iequals(native, k);
        if (!same) continue;
        // Remembers the first match but keeps looking, since a preferred row may come later. For
        // ©lyr the Lyrics row matches first, then the UnsyncLyrics row matches, is in the
        // preferred list and is returned.
        if (!hit) hit = row.key;
        for (ItemKey p : preferred)
            if (p == row.key) return p;
    }
    return hit;
}

// Every native key that matches a table key the walk's way gets the walk's
// answer for that table key, so each table key's answer stands for all of them.
const FormatIndex& format_index(std::size_t f) noexcept {
    // C++ runs the initialiser of a local static once, even when several threads arrive together,
    // and the arrays are only read afterwards. f isn't checked here; callers must keep it below
    // kFormats, as item_for_key does.
    static const std::array<FormatIndex, kFormats> all = [] {
        std::array<FormatIndex, kFormats> out{};
        for (std::size_t i = 0; i < kFormats; ++i) {
            const auto format = static_cast<TagFormat>(i);
            FormatIndex& ix = out[i];
            for (const KeyRow& row : kRows) {
                const char* k = column(row, format);
                if (!k) continue;
                const std::string_view key(k);
                // The row's own item isn't stored directly: both TRCK rows ask walk_rows and both
                // store TrackNumber. Duplicate keys therefore agree, and it makes no difference
                // which of them a search lands on.
                const auto item = walk_rows(key, format);
                if (!item) continue;
                // The same length limit appears in walk_rows and item_for_key. If one of them
                // changed alone, a key could be stored in one array and looked for in the other.
                if (format == TagFormat::Mp4 && key.size() <= 5)
                    ix.exact[ix.exact_count++] = {key, *item};
                else
                    ix.folded[ix.folded_count++] = {key, *item};
            }
            // Sorts just the filled part, in the plain byte order that item_for_key searches by.
            // Binary search works only while the two orders agree.
            std::sort(ix.exact.begin(),
                      ix.exact.begin() + static_cast<std::ptrdiff_t>(ix.exact_count),
                      [](const KeyEntry& a, const KeyEntry& b) { return a.key < b.key; });
            std::sort(ix.folded.begin(),
                      ix.folded.begin() + static_cast<std::ptrdiff_t>(ix.folded_count),
                      [](const KeyEntry& a, const KeyEntry& b) {
                          // Must stay the same comparison as in the folded search of item_for_key,
                          // for the same reason.
                          return compare_folded(a.key, b.key) < 0;
                      });
        }
        return out;
    }();
    return all[f];
}

}  // namespace

// Answers by binary search in the arrays of the format. A format without a column in the table has
// both counts at zero, so any key gives none without a special case.
std::optional<ItemKey> item_for_key(std::string_view native, TagFormat format) noexcept {
    const auto f = static_cast<std::size_t>(format);
    // A value from outside the known formats would otherwise index past the array in format_index.
    if (f >= kFormats) return std::nullopt;
    const FormatIndex& ix = format_index(f);
    // A short MP4 key is settled here with no second try below, because the folded array of MP4
    // holds only keys longer than five bytes.
    if (format == TagFormat::Mp4 && native.size() <= 5) {
        const auto end = ix.exact.begin() + static_cast<std::ptrdiff_t>(ix.exact_count);
        const auto it =
            std::lower_bound(ix.exact.begin(), end, native,
                             [](const KeyEntry& e, std::string_view k) { return e.key < k; });
        // lower_bound returns the first entry that isn't less than the key. For an unknown key
        // that is some other entry or the end, so both tests are needed before the item is read.
        if (it != end && it->key == native) return it->item;
        return std::nullopt;
    }
    const auto end = ix.folded.begin() + static_cast<std::ptrdiff_t>(ix.folded_count);
    const auto it = std::lower_bound(
        ix.folded.begin(), end, native,
        [](const KeyEntry& e, std::string_view k) { return compare_folded(e.key, k) < 0; });
    // Zero means equal apart from ASCII case: "trck" in an ID3v2 tag lands on TRCK and gives
    // TrackNumber.
    if (it != end && compare_folded(it->key, native) == 0) return it->item;
    return std::nullopt;
}

// Two items can feed one field: RecordingDate and Year both give Year, and Lyrics and UnsyncLyrics
// both give Lyrics. Items not listed, such as TrackTotal, give none.
std::optional<TagFieldKind> item_field(ItemKey key) noexcept {
    switch (key) {
        case K::TrackTitle: return TagFieldKind::Title;
        case K::TrackArtist: return TagFieldKind::Artist;
        case K::AlbumTitle: return TagFieldKind::Album;
        case K::AlbumArtist: return TagFieldKind::AlbumArtist;
        case K::Genre: return TagFieldKind::Genre;
        case K::RecordingDate:
        case K::Year: return TagFieldKind::Year;
        case K::TrackNumber: return TagFieldKind::TrackNo;
        case K::DiscNumber: return TagFieldKind::DiscNo;
        case K::Comment: return TagFieldKind::Comment;
        case K::Composer: return TagFieldKind::Composer;
        case K::TrackTitleSortOrder: return TagFieldKind::TitleSort;
        case K::TrackArtistSortOrder: return TagFieldKind::ArtistSort;
        case K::AlbumArtistSortOrder: return TagFieldKind::AlbumArtistSort;
        case K::AlbumTitleSortOrder: return TagFieldKind::AlbumSort;
        case K::Lyrics:
        case K::UnsyncLyrics: return TagFieldKind::Lyrics;
        default: return std::nullopt;
    }
}

// Picks a single item for each field, so it undoes item_field only in part. The item Year maps to
// the Year field, which leads back to RecordingDate; in Vorbis terms, a value found under YEAR
// belongs under DATE on the way out.
std::optional<ItemKey> field_item(const TagField& field) noexcept {
    switch (field.kind) {
        case TagFieldKind::Title: return K::TrackTitle;
        case TagFieldKind::Artist: return K::TrackArtist;
        case TagFieldKind::Album: return K::AlbumTitle;
        case TagFieldKind::AlbumArtist: return K::AlbumArtist;
        case TagFieldKind::Genre: return K::Genre;
        case TagFieldKind::Year: return K::RecordingDate;
        case TagFieldKind::TrackNo: return K::TrackNumber;
        case TagFieldKind::DiscNo: return K::DiscNumber;
        case TagFieldKind::Comment: return K::Comment;
        case TagFieldKind::Composer: return K::Composer;
        case TagFieldKind::TitleSort: return K::TrackTitleSortOrder;
        case TagFieldKind::ArtistSort: return K::TrackArtistSortOrder;
        case TagFieldKind::AlbumArtistSort: return K::AlbumArtistSortOrder;
        case TagFieldKind::AlbumSort: return K::AlbumTitleSortOrder;
        // Of the two lyrics items this is the one walk_rows prefers for ©lyr, so MP4 lyrics lead
        // to the same item in both directions.
        case TagFieldKind::Lyrics: return K::UnsyncLyrics;
        case TagFieldKind::ReplayGain:
            // The four gain values share one field kind, and field.gain tells them apart.
            // item_field has no case for these items, so this mapping runs one way.
            switch (field.gain) {
                case GainField::TrackDb: return K::ReplayGainTrackGain;
                case GainField::TrackPeak: return K::ReplayGainTrackPeak;
                case GainField::AlbumDb: return K::ReplayGainAlbumGain;
                case GainField::AlbumPeak: return K::ReplayGainAlbumPeak;
            }
            // Reached only when gain holds a value outside the four cases.
            return std::nullopt;
        // No item is offered for these kinds. That includes Rating, so Popularimeter and its
        // native keys can't be reached through this function.
        case TagFieldKind::Rating:
        case TagFieldKind::Custom:
        case TagFieldKind::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zyv::library
