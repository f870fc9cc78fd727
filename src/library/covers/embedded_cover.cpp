/*
 * Finds the picture of a wanted kind inside an audio file. embedded_cover asks the direct ID3v2.4
 * reader first and turns to TagLib when that yields nothing. all_pictures then opens the file,
 * works out its format and has the from_* helpers gather the pictures of its tags into one list of
 * TagPicture, which outlives the open file. Oversized entries are dropped, choose picks one by
 * picture_rank, and the MIME comes from the bytes or, failing that, from the declared text.
 */
#include "library/covers/embedded_cover.h"

#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/asfpicture.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/tfilestream.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/rifffile.h>
#include <taglib/aifffile.h>
#include <taglib/wavfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

#include <array>

#include "library/covers/id3_pictures.h"
#include "library/covers/image_sniff.h"
#include "library/covers/oversize_log.h"

namespace zyv::library {
namespace {

// The common form for all tag formats. type holds the ID3v2 number that picture_rank expects.
// declared stays empty for APE and MP4, so those pictures count only if their bytes are
// recognised.
struct TagPicture {
    int type = 0;
    std::string declared;
    TagLib::ByteVector data;
};

// A file without an ID3v2 tag passes null and adds nothing. The cast leaves out APIC frames that
// TagLib did not parse as pictures.
void from_id3(TagLib::ID3v2::Tag* tag, std::vector<TagPicture>& out) {
    if (!tag) return;
    for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC")) {
        if (auto* pic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame)) {
            out.push_back({static_cast<int>(pic->type()), pic->mimeType().to8Bit(true), pic->picture()});
        }
    }
}

// FLAC numbers its picture types as ID3v2 does, so the type passes through unchanged. Xiph
// comments hand out the same picture class, so Ogg files use this too.
void from_flac_list(const TagLib::List<TagLib::FLAC::Picture*>& list, std::vector<TagPicture>& out) {
    for (const TagLib::FLAC::Picture* pic : list) {
        out.push_back({static_cast<int>(pic->type()), pic->mimeType().to8Bit(true), pic->data()});
    }
}

void from_ape(TagLib::APE::Tag* tag, std::vector<TagPicture>& out) {
    if (!tag) return;
    // APE names its cover items; the data is a file name, a 00 byte, the image.
    static const std::array<std::pair<const char*, int>, 5> items = {
        {{"COVER ART (FRONT)", 3}, {"COVER ART (BACK)", 4}, {"COVER ART (MEDIA)", 6},
         {"COVER ART (ARTIST)", 8}, {"COVER ART (LEAD ARTIST)", 7}}};
    // TagLib keeps the keys of this map in upper case, so the names in the table must be upper
    // case to match.
    const auto& map = tag->itemListMap();
    for (const auto& [key, type] : items) {
        const auto it = map.find(key);
        if (it == map.end() || it->second.type() != TagLib::APE::Item::Binary) continue;
        const TagLib::ByteVector value = it->second.binaryData();
        // The image starts just past the first 00: after "a.jpg" nul is 5 and the data begins at
        // byte 6. An item without a 00 is skipped.
        const int nul = value.find('\0');
        if (nul < 0) continue;
        out.push_back({type, {}, value.mid(static_cast<unsigned>(nul) + 1)});
    }
}

// Pictures are listed in the order the tags are read, and that order settles ties in choose. A
// file that cannot be opened or recognised gives an empty list.
std::vector<TagPicture> all_pictures(const std::filesystem::path& path) {
    std::vector<TagPicture> out;
    // Read-only: a file opened for writing, even unchanged, tells every folder
    // watcher (ours included) that it was written when it closes.
    TagLib::FileStream stream(path.c_str(), true);
    if (!stream.isOpen()) return out;
    // stream is declared before ref and so outlives it, as the file object reads through it. Audio
    // properties play no part here, so false skips reading them.
    TagLib::FileRef ref(&stream, false, TagLib::AudioProperties::Fast);
    TagLib::File* file = ref.file();
    if (!file || !file->isValid()) return out;
    // ID3v2 goes in before APE and so wins at equal rank. Passing false keeps TagLib from creating
    // a missing tag; the helpers take the null that comes back instead.
    if (auto* f = dynamic_cast<TagLib::MPEG::File*>(file)) {
        from_id3(f->ID3v2Tag(false), out);
        from_ape(f->APETag(false), out);
    } else if (auto* f = dynamic_cast<TagLib::FLAC::File*>(file)) {
        from_flac_list(f->pictureList(), out);
        from_id3(f->ID3v2Tag(false), out);
        if (f->xiphComment(false)) from_flac_list(f->xiphComment(false)->pictureList(), out);
    } else if (auto* f = dynamic_cast<TagLib::MP4::File*>(file)) {
        // MP4 cover art carries no picture type, so each entry counts as a front cover (3).
        if (f->tag() && f->tag()->contains("covr")) {
            for (const auto& art : f->tag()->item("covr").toCoverArtList()) out.push_back({3, {}, art.data()});
        }
    } else if (auto* f = dynamic_cast<TagLib::Ogg::XiphComment*>(file->tag())) {
        // This branch tests the tag rather than the file class, so one branch serves the Ogg
        // formats that share the Xiph comment.
        from_flac_list(f->pictureList(), out);
    } else if (auto* f = dynamic_cast<TagLib::RIFF::WAV::File*>(file)) {
        from_id3(f->ID3v2Tag(), out);
    } else if (auto* f = dynamic_cast<TagLib::RIFF::AIFF::File*>(file)) {
        from_id3(f->tag(), out);
    } else if (auto* f = dynamic_cast<TagLib::APE::File*>(file)) {
        from_ape(f->APETag(false), out);
    } else if (auto* f = dynamic_cast<TagLib::WavPack::File*>(file)) {
        from_ape(f->APETag(false), out);
    } else if (auto* f = dynamic_cast<TagLib::ASF::File*>(file)) {
        if (f->tag() && f->tag()->contains("WM/Picture")) {
            for (const auto& attr : f->tag()->attribute("WM/Picture")) {
                const TagLib::ASF::Picture pic = attr.toPicture();
                if (pic.isValid()) out.push_back({static_cast<int>(pic.type()), pic.mimeType().to8Bit(true), pic.picture()});
            }
        }
    }
    return out;
}

// The lowest rank wins. For Artist, types 3 and 7 rank 2 and 1, so the 7 is taken; a lone 3 is
// still returned, as a non-empty list always gives a picture. The result points at the caller's
// picture, not a copy.
const TagPicture* choose(const std::vector<const TagPicture*>& pics, CoverKind kind) {
    if (pics.empty()) return nullptr;
    const TagPicture* best = nullptr;
    int best_rank = 0;
    for (const TagPicture* p : pics) {
        const int rank = picture_rank(kind, p->type);
        if (!best || rank < best_rank) {
            best = p;
            best_rank = rank;
        }
    }
    return best;  // ties keep the first listed
}

}  // namespace

// Only ASCII case is folded and the whole text must match: "IMAGE/JPG" gives "image/jpeg", but a
// trailing space gives none.
std::optional<std::string> known_declared_mime(std::string_view declared) {
    std::string d(declared);
    for (char& c : d) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    if (d == "image/png") return "image/png";
    if (d == "image/jpeg" || d == "image/jpg") return "image/jpeg";
    if (d == "image/tiff") return "image/tiff";
    if (d == "image/bmp") return "image/bmp";
    if (d == "image/gif") return "image/gif";
    return std::nullopt;
}

std::optional<CoverImage> embedded_cover(const std::filesystem::path& path, CoverKind kind) {
    // A direct hit is final even if it is a second choice, such as a front cover when Back was
    // asked for; the other tags are then not read.
    if (auto direct = read_embedded_art(path, kind)) {
        return CoverImage{std::move(direct->bytes), std::move(direct->mime)};
    }
    try {
        const std::vector<TagPicture> pictures = all_pictures(path);
        // These pointers stay valid because pictures is const and lives as long as usable.
        std::vector<const TagPicture*> usable;
        for (const TagPicture& p : pictures) {
            // Dropping oversized pictures before the choice lets a smaller one of worse rank take
            // their place. Exactly 32 MiB still passes.
            if (p.data.size() > kMaxCoverBytes) {
                log_oversize_once(path, p.data.size());
                continue;
            }
            usable.push_back(&p);
        }
        const TagPicture* chosen = choose(usable, kind);
        if (!chosen) return std::nullopt;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(chosen->data.data());
        std::span<const std::uint8_t> data(bytes, chosen->data.size());
        // What the bytes show outranks what the tag claims. If neither gives a known image kind
        // the result is none, and no other picture is tried.
        auto mime = sniff_image_mime(data);
        if (!mime) mime = known_declared_mime(chosen->declared);
        if (!mime) return std::nullopt;
        return CoverImage{{data.begin(), data.end()}, std::move(*mime)};
    } catch (...) {
        return std::nullopt;  // the tag reader is outside code; nothing crosses this call
    }
}

}  // namespace zyv::library
