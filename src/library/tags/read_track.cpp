/*
 * Reads one audio file into a track row. The type sniffed from the content selects a parser in
 * read_file, which collects generic tags, stream properties, ratings and R128 gains in a ReadFile.
 * read_opened_track then starts from the row made of the file name and lays the stream values, the
 * fields of one chosen tag and the merged gains over it. That order matters, since the title and
 * codec taken from the name stay wherever the file supplies nothing better. Parse failures and
 * exceptions end as an empty result.
 */
#include "library/tags/read_track.h"

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/flacfile.h>
#include <taglib/mp4file.h>
#include <taglib/mpcfile.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/speexfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>

#include <algorithm>
#include <cmath>

#include "base/ascii.h"
#include "library/projection/text_helpers.h"
#include "library/scanner/mp4_fragments.h"
#include "library/sqlite/statement.h"
#include "library/tags/file_type.h"
#include "library/tags/ratings.h"
#include "library/tags/read_values.h"
#include "library/tags/stream_extras.h"
#include "library/tags/taglib_bridge.h"
#include "library/tags/text_parse.h"
#include "library/text_trim.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

// Zero stands for a value the stream or its parser did not supply.
struct Props {
    std::uint32_t duration_ms = 0, sample_rate = 0, bitrate = 0;
    std::uint8_t bit_depth = 0;
};

// What one file yields before it becomes a row.
struct ReadFile {
    std::vector<GenericTag> tags;  // in the file's order
    // An index rather than a pointer, because the vector may reallocate as tags are added. It
    // stays -1 when the file lacks its primary kind, even if other tags were found.
    int primary = -1;              // index of the tag of the type's primary kind
    Props props;
    std::optional<std::uint8_t> rating;
    // Already converted to the ReplayGain scale; only the Opus branch fills these.
    std::optional<float> r128_track, r128_album;
};

Props props_of(const TagLib::AudioProperties* p, int bits) {
    Props out;
    if (!p) return out;
    // Negative values are raised to 0 before the cast, as -1 would otherwise become 4294967295.
    out.duration_ms = static_cast<std::uint32_t>(std::max(0, p->lengthInMilliseconds()));
    out.sample_rate = static_cast<std::uint32_t>(std::max(0, p->sampleRate()));
    out.bitrate = static_cast<std::uint32_t>(std::max(0, p->bitrate()));
    out.bit_depth = static_cast<std::uint8_t>(std::clamp(bits, 0, 255));
    return out;
}

void add(ReadFile& r, GenericTag tag, bool primary) {
    // The size before the push is the index the new tag is about to get.
    if (primary) r.primary = static_cast<int>(r.tags.size());
    r.tags.push_back(std::move(tag));
}

// Only ID3v2 is primary for MPEG and ADTS files. With just APE and ID3v1 present, primary stays -1
// and read_opened_track falls back to the first tag added, so the order here makes APE win.
void mpeg_tags(ReadFile& r, TagLib::MPEG::File& f) {
    if (f.hasID3v2Tag()) add(r, tl::split_id3v2(*f.ID3v2Tag(), false), true);
    if (f.hasAPETag()) add(r, tl::ape_generic(*f.APETag()), false);
    if (f.hasID3v1Tag()) add(r, tl::id3v1_generic(*f.ID3v1Tag()), false);
}

GenericTag xiph_generic(const VorbisComments& comments) {
    // Comments without a generic counterpart land here and are dropped, as the row has no use for
    // them.
    VorbisComments rest;
    return split_vorbis(comments, rest);
}

// The stream's properties, with its bit depth where the format reports one.
template <class P>
Props file_props(const P* p) {
    // Decided at compile time, so property classes without bitsPerSample still compile and report
    // a depth of 0.
    if constexpr (requires { p->bitsPerSample(); })
        return props_of(p, p ? p->bitsPerSample() : 0);
    else
        return props_of(p, 0);
}

// Ogg formats whose only tag is the comment block (Vorbis, Speex).
template <class F>
std::optional<ReadFile> read_xiph_file(TagLib::IOStream& s) {
    F f(&s, true, TagLib::AudioProperties::Average);
    if (!f.isValid()) return std::nullopt;
    ReadFile r;
    r.props = file_props(f.audioProperties());
    if (auto* x = f.tag()) add(r, xiph_generic(tl::xiph_comments(*x)), true);
    return r;
}

// Formats tagged with APE first and ID3v1 after (APE, Musepack, WavPack).
template <class F>
std::optional<ReadFile> read_ape_file(TagLib::IOStream& s) {
    // The File object lives only inside this function, so everything needed from it is copied into
    // the ReadFile before returning. The same holds for each branch of read_file.
    F f(&s, true, TagLib::AudioProperties::Average);
    if (!f.isValid()) return std::nullopt;
    ReadFile r;
    r.props = file_props(f.audioProperties());
    if (f.hasAPETag()) add(r, tl::ape_generic(*f.APETag()), true);
    if (f.hasID3v1Tag()) add(r, tl::id3v1_generic(*f.ID3v1Tag()), false);
    return r;
}

// None means the parser rejected the stream. Ratings are taken from the native comments, frames or
// atoms, not from the generic tag. Several branches read the same stream again with our own
// walkers while the parser's File object is still open on it.
std::optional<ReadFile> read_file(FileType type, TagLib::IOStream& s) {
    constexpr auto style = TagLib::AudioProperties::Average;
    auto* factory = TagLib::ID3v2::FrameFactory::instance();
    ReadFile r;
    switch (type) {
        case FileType::Flac: {
            TagLib::FLAC::File f(&s, factory, true, style);
            if (!f.isValid()) return std::nullopt;
            const auto* p = f.audioProperties();
            r.props = props_of(p, p ? p->bitsPerSample() : 0);
            if (f.hasXiphComment()) {
                // Our own walk keeps the comments' stored order for the rating rule.
                auto own = tl::read_flac_comments(s);
                // If our walk fails, the parser's comments stand in, so the tag is still read and
                // only the stored order may be lost.
                const VorbisComments comments =
                    own ? own->comments : tl::xiph_comments(*f.xiphComment());
                r.rating = comment_rating(comments);
                add(r, xiph_generic(comments), true);
            }
            if (f.hasID3v2Tag()) add(r, tl::split_id3v2(*f.ID3v2Tag(), false), false);
            if (f.hasID3v1Tag()) add(r, tl::id3v1_generic(*f.ID3v1Tag()), false);
            return r;
        }
        case FileType::Mpeg: {
            TagLib::MPEG::File f(&s, factory, true, style);
            if (!f.isValid()) return std::nullopt;
            r.props = props_of(f.audioProperties(), 0);
            // The rating needs the frames themselves, so it is taken before mpeg_tags turns them
            // into a generic tag.
            if (f.hasID3v2Tag()) r.rating = id3v2_rating(tl::id3v2_frame_views(*f.ID3v2Tag()));
            mpeg_tags(r, f);
            return r;
        }
        case FileType::Aac: {
            // The parser has no ADTS reader: its MPEG file finds the tags,
            // our frame walk the stream's properties.
            TagLib::MPEG::File f(&s, factory, false);
            const auto adts = adts_properties(s);
            // The MPEG file object is not asked whether it is valid; finding ADTS properties is
            // what decides that this is readable AAC.
            if (!adts) return std::nullopt;
            r.props.duration_ms = adts->duration_ms;
            r.props.sample_rate = adts->sample_rate;
            r.props.bitrate = adts->bitrate;
            mpeg_tags(r, f);
            return r;
        }
        case FileType::Mp4: {
            TagLib::MP4::File f(&s, true, style);
            if (!f.isValid()) return std::nullopt;
            const auto* p = f.audioProperties();
            r.props = props_of(p, p ? p->bitsPerSample() : 0);
            if (f.hasMP4Tag()) {
                // Stored order decides only between several FMPS ratings;
                // the item walk is spared otherwise.
                auto atoms = tl::mp4_atoms(*f.tag());
                const auto fmps = std::count_if(atoms.begin(), atoms.end(), [](const Mp4Atom& a) {
                    return a.ident.freeform && base::ascii_iequals(a.ident.name, "fmps_rating");
                });
                // The ordered list replaces the first one entirely, so the rating and the tag
                // below come from the same atoms.
                if (fmps > 1) atoms = tl::mp4_atoms(*f.tag(), &s);
                r.rating = mp4_rating(atoms);
                std::vector<Mp4Atom> rest;
                add(r, split_mp4(atoms, rest), true);
            }
            return r;
        }
        case FileType::Opus: {
            TagLib::Ogg::Opus::File f(&s, true, style);
            if (!f.isValid()) return std::nullopt;
            r.props = props_of(f.audioProperties(), 0);
            if (auto* x = f.tag()) {
                // Our own read keeps the stored order the rating rule depends on.
                auto own = opus_comments(s);
                // As for FLAC, the parser's comments are used when our own read yields nothing.
                const VorbisComments comments = own ? std::move(*own) : tl::xiph_comments(*x);
                r.rating = comment_rating(comments);
                for (const auto& [k, v] : comments) {
                    // The first value that converts is kept. One that does not leaves the field
                    // empty, so a later comment with the same key gets a chance.
                    if (!r.r128_track && base::ascii_iequals(k, "R128_TRACK_GAIN"))
                        r.r128_track = r128_to_replaygain(v);
                    if (!r.r128_album && base::ascii_iequals(k, "R128_ALBUM_GAIN"))
                        r.r128_album = r128_to_replaygain(v);
                }
                add(r, xiph_generic(comments), true);
            }
            return r;
        }
        case FileType::Vorbis: return read_xiph_file<TagLib::Ogg::Vorbis::File>(s);
        case FileType::Speex: return read_xiph_file<TagLib::Ogg::Speex::File>(s);
        case FileType::Wav: {
            TagLib::RIFF::WAV::File f(&s, true, style);
            if (!f.isValid()) return std::nullopt;
            const auto* p = f.audioProperties();
            r.props = props_of(p, p ? p->bitsPerSample() : 0);
            if (f.hasID3v2Tag()) add(r, tl::split_id3v2(*f.ID3v2Tag(), false), true);
            // INFO fields come second: they supply the row's text only when there is no ID3v2 tag,
            // though gains_from still looks at them.
            if (f.hasInfoTag()) add(r, tl::riff_info_generic(*f.InfoTag()), false);
            return r;
        }
        case FileType::Aiff: {
            TagLib::RIFF::AIFF::File f(&s, true, style);
            if (!f.isValid()) return std::nullopt;
            const auto* p = f.audioProperties();
            r.props = props_of(p, p ? p->bitsPerSample() : 0);
            if (f.hasID3v2Tag()) add(r, tl::split_id3v2(*f.tag(), false), true);
            if (auto text = aiff_text_chunks(s)) add(r, std::move(*text), false);
            return r;
        }
        case FileType::Ape: return read_ape_file<TagLib::APE::File>(s);
        case FileType::Mpc: return read_ape_file<TagLib::MPC::File>(s);
        case FileType::WavPack: return read_ape_file<TagLib::WavPack::File>(s);
    }
    return std::nullopt;
}

// Null leaves the codec as file_name_row set it, from the extension. That covers MP4, Speex, APE,
// Musepack and WavPack.
const char* codec_name(FileType t) {
    switch (t) {
        case FileType::Aac: return "aac";
        case FileType::Aiff: return "aiff";
        case FileType::Flac: return "flac";
        case FileType::Mpeg: return "mp3";
        case FileType::Opus: return "opus";
        case FileType::Vorbis: return "vorbis";
        case FileType::Wav: return "wav";
        default: return nullptr;
    }
}

// Missing or unparsable text gives 0, and so does a number above 4294967295. Of the rest only the
// low 16 bits are kept, so 65537 becomes 1.
std::uint16_t number_item(const GenericTag& tag, ItemKey key) {
    const auto t = tag.first_text(key);
    if (!t) return 0;
    const auto n = parse_unsigned(*t, 0xffffffffULL);
    return n ? static_cast<std::uint16_t>(*n & 0xffff) : 0;
}

void fields_from(ScannedTrack& row, const GenericTag& tag) {
    // An empty title is ignored so that the file stem already in the row survives.
    if (auto t = tag.first_text(ItemKey::TrackTitle); t && !t->empty()) row.title = *t;
    row.artist = tag.first_text(ItemKey::TrackArtist).value_or("");
    auto aa = tag.first_text(ItemKey::AlbumArtist);
    // The album artist falls back to the track artist, so it is empty only when both are.
    row.album_artist = aa && !aa->empty() ? *aa : row.artist;
    row.album = tag.first_text(ItemKey::AlbumTitle).value_or("");
    row.title_sort = tag.first_text(ItemKey::TrackTitleSortOrder).value_or("");
    row.artist_sort = tag.first_text(ItemKey::TrackArtistSortOrder).value_or("");
    row.album_artist_sort = tag.first_text(ItemKey::AlbumArtistSortOrder).value_or("");
    // The artist's sort name is borrowed only when both names are equal, which includes the
    // fallback above. For a different album artist it would sort the album under the wrong name.
    if (row.album_artist_sort.empty() && row.album_artist == row.artist)
        row.album_artist_sort = row.artist_sort;
    row.album_sort = tag.first_text(ItemKey::AlbumTitleSortOrder).value_or("");
    row.genre = tag_genre_text(tag);
    for (const auto& it : tag.items) {
        // Comments with a description are passed over. The first plain one ends the search, even
        // if nothing is left of it after trimming.
        if (it.key == ItemKey::Comment && it.description.empty() && it.kind == GenericItem::Text) {
            row.comment = std::string(trim_unicode(it.text));
            break;
        }
    }
    const GenericItem* date = tag.first(ItemKey::RecordingDate);
    // Year is consulted only when there is no recording date in text form. A recording date that
    // is present but malformed gives year 0.
    if (!date || date->kind != GenericItem::Text) date = tag.first(ItemKey::Year);
    if (date && date->kind == GenericItem::Text) row.year = date_year(date->text).value_or(0);
    row.disc_no = number_item(tag, ItemKey::DiscNumber);
    row.track_no = number_item(tag, ItemKey::TrackNumber);
    row.bpm = bpm_from_tag(tag);
}

// Fills each gain and peak separately from the first tag that has it, so one row may combine
// several tags. The pointers refer into r.tags, which must not change meanwhile.
void gains_from(ScannedTrack& row, const ReadFile& r) {
    std::vector<const GenericTag*> order;
    if (r.primary >= 0) order.push_back(&r.tags[static_cast<std::size_t>(r.primary)]);
    // The primary tag appears a second time here, which is harmless because only fields still
    // empty are filled.
    for (const auto& t : r.tags) order.push_back(&t);
    for (const GenericTag* t : order) {
        const TagGains g = replaygain_from_tag(*t);
        if (!row.rg_track_gain) row.rg_track_gain = g.track_gain;
        if (!row.rg_track_peak) row.rg_track_peak = g.track_peak;
        if (!row.rg_album_gain) row.rg_album_gain = g.album_gain;
        if (!row.rg_album_peak) row.rg_album_peak = g.album_peak;
        if (row.rg_track_gain && row.rg_track_peak && row.rg_album_gain && row.rg_album_peak) break;
    }
    // R128 gains count only when no tag gave a ReplayGain gain. Peaks are cleared then, so that no
    // peak from another source stays beside an R128 gain.
    if ((r.r128_track || r.r128_album) && !row.rg_track_gain && !row.rg_album_gain) {
        row.rg_track_gain = r.r128_track;
        row.rg_album_gain = r.r128_album;
        row.rg_track_peak.reset();
        row.rg_album_peak.reset();
    }
}

}  // namespace

// For "a.b.FLAC" the title is "a.b" and the codec "flac". A bare trailing dot or an extension that
// is not valid UTF-8 leaves the codec empty.
ScannedTrack file_name_row(const std::filesystem::path& path) {
    ScannedTrack row;
    row.title = lossy_utf8(path.stem().native());
    const std::string ext = path.extension().native();
    if (ext.size() > 1 && sqlite::valid_utf8(ext))
        row.codec = lower_full(std::string_view(ext).substr(1));
    return row;
}

std::optional<ScannedTrack> read_track_tags(const std::filesystem::path& path) {
    OpenedFile file;
    return read_opened_track(path, file);
}

std::optional<ScannedTrack> read_opened_track(const std::filesystem::path& path,
                                              OpenedFile& opened) {
    // Cleared first so that a reused object never shows the status of an earlier file.
    opened = OpenedFile{};
    try {
        auto source = open_tag_source(path);
        if (!source) return std::nullopt;
        // Recorded before sniffing and parsing, so the caller learns the status even when the read
        // then returns none.
        if (source->stat_known) opened = {true, source->size, source->mtime};
        const SniffResult sniff = sniff_source(*source);
        if (sniff.io_error || !sniff.type) return std::nullopt;
        auto stream = tl::open_stream(*source);
        if (!stream) return std::nullopt;
        auto file = read_file(*sniff.type, *stream);
        if (!file) return std::nullopt;

        ScannedTrack row = file_name_row(path);
        row.duration_ms = file->props.duration_ms;
        // A length of 0 is what a fragmented MP4 can show, its durations being held in the
        // fragments, so those are tried next.
        if (row.duration_ms == 0) {
            if (const auto secs = mp4_fragment_duration(path)) {
                const double ms = std::round(*secs * 1000.0);
                // The bounds come before the cast because converting an out-of-range double to an
                // integer is undefined. 12.3456 seconds become 12346 ms, and huge values stop at
                // the 32-bit maximum.
                row.duration_ms = ms <= 0              ? 0
                                  : ms >= 4294967295.0 ? 4294967295u
                                                       : static_cast<std::uint32_t>(ms);
            }
        }
        // The content overrules the name: FLAC data in a file called x.mp3 gets the codec "flac".
        if (const char* codec = codec_name(*sniff.type)) row.codec = codec;
        row.bitrate = static_cast<std::uint16_t>(file->props.bitrate & 0xffff);
        row.sample_rate = file->props.sample_rate;
        row.bit_depth = file->props.bit_depth;
        // The text fields come from a single tag: the primary one, else the first found. With no
        // tag at all the row keeps its file-name title.
        const GenericTag* tag = file->primary >= 0
                                    ? &file->tags[static_cast<std::size_t>(file->primary)]
                                : file->tags.empty() ? nullptr
                                                     : &file->tags.front();
        if (tag) fields_from(row, *tag);
        gains_from(row, *file);
        // In the row, no rating and a rating of 0 look the same.
        row.rating = file->rating.value_or(0);
        return row;
    } catch (...) {
        // The parser is not trusted not to throw on broken files.
        return std::nullopt;
    }
}

}  // namespace zyv::library
