/*
 * Turns per-slot picture edits into changes of a tag's picture list, reads stored pictures back,
 * and works out which picture bytes a written file must hold. slot_removes and slot_new_type are
 * the one table behind both apply_picture_edits and expected_pictures, so the prediction follows
 * the same rules as the edit. MP3 front covers take a second route: mp3_front_cover gets the bytes
 * from the direct reader, and the functions that use a cover put it over the first type 3 picture.
 */
#include "library/tags/pictures.h"

#include <algorithm>

#include "library/covers/embedded_cover.h"
#include "library/covers/id3_pictures.h"
#include "library/covers/image_sniff.h"
#include "library/tags/tag_files.h"

namespace zyv::library {
namespace {

// Types 3 and 0 both belong to the front slot, matching the switch in read_slot_pictures, so a new
// front cover also clears an "other" picture that would be read back into the same slot.
constexpr std::uint8_t kFront[] = {3, 0};
constexpr std::uint8_t kBack[] = {4};
constexpr std::uint8_t kMedia[] = {6};
constexpr std::uint8_t kArtist[] = {8};

bool removes(ArtSlot slot, std::uint8_t type) {
    const auto r = slot_removes(slot);
    return std::find(r.begin(), r.end(), type) != r.end();
}

// What the bytes show wins over the declared type, so PNG data declared as JPEG is reported as
// PNG. The declared text counts only when nothing is sniffed, and an unknown one becomes empty.
std::string entry_mime(const std::string& data, const std::string& declared) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    if (auto sniffed = sniff_image_mime(std::span<const std::uint8_t>(p, data.size())))
        return *sniffed;
    return known_declared_mime(declared).value_or("");
}

GenericPicture picture(std::uint8_t type, const std::string& mime, const std::string& data) {
    GenericPicture p;
    p.type = type;
    p.mime = stored_mime(mime);
    p.data = data;
    return p;
}

}  // namespace

std::string stored_mime(const std::string& given) {
    return known_declared_mime(given).value_or(given);
}

// The spans point at constants with static storage, so callers may keep them for as long as they
// like.
std::span<const std::uint8_t> slot_removes(ArtSlot slot) noexcept {
    switch (slot) {
        case ArtSlot::Front: return kFront;
        case ArtSlot::Back: return kBack;
        case ArtSlot::Media: return kMedia;
        case ArtSlot::Artist: return kArtist;
    }
    return {};
}

std::uint8_t slot_new_type(ArtSlot slot) noexcept {
    switch (slot) {
        case ArtSlot::Front: return 3;
        case ArtSlot::Back: return 4;
        case ArtSlot::Media: return 6;
        case ArtSlot::Artist: return 8;
    }
    return 3;
}

// Edits run in order, each removing before it appends, so of two edits to one slot the later
// decides. With types 0, 3, 4 stored, a front edit with data leaves 4, 3: the new picture goes to
// the end.
void apply_picture_edits(GenericTag& tag, std::span<const PictureEdit> edits) {
    for (const PictureEdit& e : edits) {
        std::erase_if(tag.pictures,
                      [&](const GenericPicture& p) { return removes(e.slot, p.type); });
        if (e.data) tag.pictures.push_back(picture(slot_new_type(e.slot), e.mime, *e.data));
    }
}

// Only the first type 3 picture is replaced, and it keeps its position; without one the cover is
// appended.
void restore_mp3_front_cover(GenericTag& tag, const std::string& cover, const std::string& mime) {
    for (auto& p : tag.pictures) {
        if (p.type == 3) {
            // The bytes are what the facility misreads; the description it
            // read stays, as a write not asked to change the cover keeps it.
            std::string description = std::move(p.description);
            // picture() builds a fresh object, so the description has to be moved out before this
            // assignment and put back after it.
            p = picture(3, mime, cover);
            p.description = std::move(description);
            return;
        }
    }
    tag.pictures.push_back(picture(3, mime, cover));
}

base::Result<std::vector<PictureEntry>> read_pictures(const std::filesystem::path& path,
                                                      WritableFormat format) {
    std::vector<PictureEntry> out;
    auto add = [&out](std::string data, std::uint8_t type, const std::string& declared) {
        PictureEntry e;
        // Sniffing reads the bytes, so it must come before they are moved into the entry.
        e.mime = entry_mime(data, declared);
        e.data = std::move(data);
        e.type = type;
        out.push_back(std::move(e));
    };
    auto read = read_file_tag(
        path, format,
        [&](ParsedFile<TagLib::FLAC::File>& f) {
            for (const auto* pic : f->pictureList())
                add(tl::bytes(pic->data()), static_cast<std::uint8_t>(pic->type()),
                    tl::utf8(pic->mimeType()));
        },
        [&](TagLib::ID3v2::Tag& tag) {
            for (auto& p : tl::split_id3v2(tag, false).pictures)
                add(std::move(p.data), p.type, p.mime);
        },
        [&](const std::vector<Mp4Atom>& atoms) {
            // split_mp4 needs somewhere to put the atoms it does not convert; only the pictures
            // are of interest here.
            std::vector<Mp4Atom> rest;
            for (auto& p : split_mp4(atoms, rest).pictures) add(std::move(p.data), p.type, p.mime);
        });
    if (!read) return base::fail(read.error());
    return out;
}

std::optional<std::pair<std::string, std::string>> mp3_front_cover(
    const std::filesystem::path& path) {
    // Only the direct reader: every other tag the facility reads right. And
    // only a picture stored as a front cover, since the reader's stand-in of
    // another type would come back as a front cover the file never held.
    auto c = read_embedded_art(path, CoverKind::Front);
    if (!c || c->picture_type != 3) return std::nullopt;
    return std::pair{std::string(c->bytes.begin(), c->bytes.end()), c->mime};
}

base::Result<std::vector<SlotPicture>> read_slot_pictures(const std::filesystem::path& path) {
    const auto format = probe_writable(path);
    if (!format) return base::fail(format.error());
    auto entries = read_pictures(path, *format);
    if (!entries) return base::fail(entries.error());
    std::vector<SlotPicture> out;
    std::optional<std::size_t> first_front_cover;
    for (auto& e : *entries) {
        // The index is taken before the push below. It is valid because type 3 always gets a slot:
        // for types 0, 7, 3 the 7 is dropped, so the front cover has index 1, not 2.
        if (e.type == 3 && !first_front_cover) first_front_cover = out.size();
        std::optional<ArtSlot> slot;
        switch (e.type) {
            case 0:
            case 3: slot = ArtSlot::Front; break;
            case 4: slot = ArtSlot::Back; break;
            case 6: slot = ArtSlot::Media; break;
            case 8: slot = ArtSlot::Artist; break;
            default: break;
        }
        // Pictures of types without a slot are left out of the result.
        if (slot) out.push_back(SlotPicture{std::move(e.data), *slot, std::move(e.mime)});
    }
    // The cover is the first front cover of the tag, so it goes there and not
    // to an "other" picture ahead of it.
    if (*format == WritableFormat::Mpeg && first_front_cover) {
        if (auto cover = mp3_front_cover(path)) {
            out[*first_front_cover].data = std::move(cover->first);
            out[*first_front_cover].mime = std::move(cover->second);
        }
    }
    return out;
}

// An absent list means there is nothing to check, while a present but empty list means the file
// must hold no pictures at all.
base::Result<std::optional<std::vector<std::string>>> expected_pictures(
    const std::filesystem::path& path, WritableFormat format,
    const std::optional<std::pair<std::string, std::string>>& cover,
    std::span<const PictureEdit> edits) {
    if (format != WritableFormat::Mpeg && edits.empty())
        return std::optional<std::vector<std::string>>{};
    auto entries = read_pictures(path, format);
    if (!entries) return base::fail(entries.error());
    std::vector<std::pair<std::uint8_t, std::string>> list;
    for (auto& e : *entries) list.emplace_back(e.type, std::move(e.data));
    // The cover goes in before the edits, at the place restore_mp3_front_cover would choose. A
    // front edit therefore removes it again, while with 3 and 4 stored and a back removal the list
    // ends as just the cover.
    if (cover) {
        auto front =
            std::find_if(list.begin(), list.end(), [](const auto& p) { return p.first == 3; });
        if (front != list.end())
            front->second = cover->first;
        else
            list.emplace_back(3, cover->first);
    }
    for (const PictureEdit& e : edits) {
        std::erase_if(list, [&](const auto& p) { return removes(e.slot, p.first); });
        if (e.data) list.emplace_back(slot_new_type(e.slot), *e.data);
    }
    std::vector<std::string> out;
    // Types served only to apply the edits; the result keeps the bytes alone, in list order.
    for (auto& p : list) out.push_back(std::move(p.second));
    return std::optional<std::vector<std::string>>(std::move(out));
}

}  // namespace zyv::library
