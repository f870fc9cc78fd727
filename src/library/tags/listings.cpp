/*
 * Turns the tag of a FLAC, MPEG or MP4 file into two lists: the fields an editor shows, and the
 * other named values. Both readers probe the format first, then give read_file_tag one handler per
 * format, which splits the native tag into generic items and a remainder. Items that have an
 * editable field go into the first list; the others pass through collect_named_items and
 * merge_named_value into the second. The rating comes from a separate pass that opens the file
 * again, and reserved keys leave the second list only at its end.
 */
#include "library/tags/listings.h"

#include <taglib/textidentificationframe.h>
#include <taglib/uniquefileidentifierframe.h>
#include <taglib/unknownframe.h>
#include <taglib/urllinkframe.h>

#include "base/ascii.h"
#include "library/genre/genre_split.h"
#include "library/tags/edit_values.h"
#include "library/tags/ratings.h"
#include "library/tags/tag_files.h"
#include "library/tags/text_parse.h"

namespace zyv::library {
namespace {

// Comments and vendor come from the same source: our own reader of the stream if it succeeds, else
// TagLib's parsed block. Without a Xiph comment the result is empty and the vendor string stays
// untouched; callers that don't need the vendor pass null.
VorbisComments flac_comments(ParsedFile<TagLib::FLAC::File>& f, std::string* vendor) {
    if (!f->hasXiphComment()) return {};
    if (auto own = tl::read_flac_comments(*f.stream)) {
        if (vendor) *vendor = own->vendor;
        return own->comments;
    }
    if (vendor) *vendor = tl::utf8(f->xiphComment()->vendorID());
    return tl::xiph_comments(*f->xiphComment());
}

TagField field_of(TagFieldKind kind) {
    TagField f;
    f.kind = kind;
    return f;
}

// Appends one field per text item that has an editable field, in item order. Genre is the
// exception: the first genre item gathers the names of all of them, so items "Rock" and "Jazz"
// give a single field "Rock; Jazz" at the first one's place.
void standard_fields(const GenericTag& tag, FieldListing& out) {
    bool genre_done = false;
    for (const auto& it : tag.items) {
        if (it.kind == GenericItem::Binary) continue;
        const auto field = item_field(it.key);
        if (!field) continue;
        if (*field == TagFieldKind::Genre) {
            // Later genre items were already folded in by the inner loop; listing them again would
            // repeat their names.
            if (genre_done) continue;
            genre_done = true;
            std::string joined;
            for (const auto& g : tag.items) {
                if (g.key != ItemKey::Genre || g.kind == GenericItem::Binary) continue;
                GenreSplit split = split_genres(g.text);
                while (auto name = next_genre(split)) {
                    if (!joined.empty()) joined += "; ";
                    joined += *name;
                }
            }
            out.emplace_back(field_of(TagFieldKind::Genre), joined);
            continue;
        }
        out.emplace_back(field_of(*field), it.text);
    }
}

TagField custom(std::string key) {
    TagField f;
    f.kind = TagFieldKind::Custom;
    f.key = std::move(key);
    return f;
}

base::Result<FieldListing> listing(const std::filesystem::path& path) {
    const auto format = probe_writable(path);
    if (!format) return base::fail(format.error());
    FieldListing out;
    auto read = read_file_tag(
        path, *format,
        [&](ParsedFile<TagLib::FLAC::File>& f) {
            const VorbisComments comments = flac_comments(f, nullptr);
            VorbisComments rest;
            standard_fields(split_vorbis(comments, rest), out);
            for (const auto& [k, v] : comments) {
                // The loop runs over all comments, not the remainder, so keys that map to a
                // generic item must be skipped here or they would be listed a second time as
                // custom fields. Rating and acoustic keys are kept out as well.
                if (base::ascii_iequals(k, "fmps_rating") || istarts_with_ascii(k, "rating:") ||
                    is_acoustic_key(k) || item_for_key(k, TagFormat::Vorbis))
                    continue;
                out.emplace_back(custom(k), v);
            }
        },
        [&](TagLib::ID3v2::Tag& tag) {
            standard_fields(tl::split_id3v2(tag, false), out);
            for (const auto& v : tl::id3v2_frame_views(tag)) {
                if (v.kind != Id3v2FrameView::UserText) continue;
                if (base::ascii_iequals(v.description, "fmps_rating") ||
                    is_acoustic_key(v.description))
                    continue;
                out.emplace_back(custom(v.description), v.value);
            }
        },
        [&](const std::vector<Mp4Atom>& atoms) {
            std::vector<Mp4Atom> rest;
            standard_fields(split_mp4(atoms, rest), out);
            for (const auto& a : rest) {
                const std::string key = mp4_atom_key(a.ident);
                if ((a.ident.freeform && base::ascii_iequals(a.ident.name, "fmps_rating")) ||
                    is_acoustic_key(key))
                    continue;
                // Only text data becomes a custom field, one per value, so an atom with two texts
                // is listed twice under the same key. Numbers and pictures are passed over.
                for (const auto& d : a.data)
                    if (d.type == Mp4Data::Utf8 || d.type == Mp4Data::Utf16)
                        out.emplace_back(custom(key), d.text);
            }
        });
    if (!read) return base::fail(read.error());
    // A rating that is missing, unreadable or zero adds no field and does not fail the listing.
    if (auto r = read_rating(path, *format); r && *r != 0)
        out.emplace_back(field_of(TagFieldKind::Rating), tenths_to_string(*r));
    return out;
}

// Cuts the freeform prefix, and the usual mean too: "----:com.apple.iTunes:MOOD" becomes "MOOD".
// With another mean only the first five characters go, so the mean stays in the key;
// four-character atom names pass unchanged.
std::string shorten_mp4_key(std::string key) {
    if (key.starts_with("----:")) {
        key.erase(0, 5);
        if (key.starts_with("com.apple.iTunes:")) key.erase(0, 17);
    }
    return key;
}

}  // namespace

base::Result<FieldListing> read_tag_fields(const std::filesystem::path& path) {
    try {
        return listing(path);
    } catch (...) {
        // Anything thrown while parsing ends here as an ordinary failure, so callers have one
        // error path.
        return base::fail("tag parser panicked on " + path.string());
    }
}

// Opens the file itself, independent of any listing in progress. A failed open, a missing tag and
// a thrown exception all give none, so a caller cannot tell an unrated file from an unreadable
// one.
std::optional<std::uint8_t> read_rating(const std::filesystem::path& path, WritableFormat format) {
    try {
        switch (format) {
            case WritableFormat::Flac: {
                auto f = open_flac_for_tags(path);
                if (!f || !f->file->hasXiphComment()) return std::nullopt;
                return comment_rating(flac_comments(*f, nullptr));
            }
            case WritableFormat::Mpeg: {
                auto f = open_mpeg_for_tags(path);
                if (!f || !f->file->hasID3v2Tag()) return std::nullopt;
                return id3v2_rating(tl::id3v2_frame_views(*f->file->ID3v2Tag()));
            }
            case WritableFormat::Mp4: {
                auto f = open_mp4_for_tags(path);
                if (!f || !f->file->hasMP4Tag()) return std::nullopt;
                return mp4_rating(tl::mp4_atoms(*f->file->tag(), f->stream.get()));
            }
        }
    } catch (...) {
    }
    return std::nullopt;
}

// Text joins the first entry that has the same key and a text value: "A" then "B" gives "A; B".
// Keys compare exactly, case included. An entry without a value is never joined to, and a missing
// value is always appended as its own entry.
void merge_named_value(NamedFields& list, std::string key, std::optional<std::string> value) {
    if (value) {
        for (auto& [k, v] : list) {
            if (k == key && v) {
                *v += "; " + *value;
                return;
            }
        }
    }
    list.emplace_back(std::move(key), std::move(value));
}

bool is_reserved_key(std::string_view key) {
    const auto colon = key.rfind(':');
    // Tests the part after the last colon, so a freeform MP4 key ending in ":fmps_rating" is
    // caught as well as the bare name. The other tests look at the whole key.
    const std::string_view last = colon == std::string_view::npos ? key : key.substr(colon + 1);
    return base::ascii_iequals(last, "fmps_rating") || is_acoustic_key(key) ||
           istarts_with_ascii(key, "rating:") || istarts_with_ascii(key, "replaygain_");
}

void collect_named_items(const std::vector<GenericItem>& items, TagFormat format,
                         const std::optional<std::string>& vendor, NamedFields& list) {
    for (const auto& it : items) {
        // Items with an editable field belong to read_tag_fields.
        if (item_field(it.key)) continue;
        if (it.key == ItemKey::ReplayGainAlbumGain || it.key == ItemKey::ReplayGainAlbumPeak ||
            it.key == ItemKey::ReplayGainTrackGain || it.key == ItemKey::ReplayGainTrackPeak ||
            it.key == ItemKey::Popularimeter)
            continue;
        std::optional<std::string> value;
        if (it.kind != GenericItem::Binary) value = it.text;
        // An encoder item that merely repeats the vendor string adds nothing. A binary item has no
        // value here and so never equals it.
        if (format == TagFormat::Vorbis && it.key == ItemKey::EncoderSoftware && vendor &&
            value == *vendor)
            continue;
        const auto native = native_key(it.key, format);
        // A total kept in the number's own frame or atom (TRCK, trkn, TPOS,
        // disk) is part of that field: listed apart, removing or replacing it
        // would rewrite the track or disc number with it.
        if (native) {
            const auto owner = item_for_key(*native, format);
            // For example, a track total whose native key is TRCK leads back to the track number,
            // a different item with a field of its own, and is skipped. An item whose key leads
            // back to itself stays.
            if (owner && *owner != it.key && item_field(*owner)) continue;
        }
        // An item the format has no key for is listed under its own generic name.
        std::string key(native.value_or(item_name(it.key)));
        if (format == TagFormat::Mp4) key = shorten_mp4_key(std::move(key));
        merge_named_value(list, std::move(key), std::move(value));
    }
}

base::Result<NamedFields> read_named_fields(const std::filesystem::path& path) {
    const auto format = probe_writable(path);
    if (!format) return base::fail(format.error());
    NamedFields list;
    try {
        auto read = read_file_tag(
            path, *format,
            [&](ParsedFile<TagLib::FLAC::File>& f) {
                std::string vendor;
                const VorbisComments comments = flac_comments(f, &vendor);
                VorbisComments rest;
                const GenericTag g = split_vorbis(comments, rest);
                collect_named_items(g.items, TagFormat::Vorbis, vendor, list);
                for (auto& [k, v] : rest) merge_named_value(list, k, v);
            },
            [&](TagLib::ID3v2::Tag& tag) {
                const GenericTag g = tl::split_id3v2(tag, true);  // the tag is now the remainder
                collect_named_items(g.items, TagFormat::Id3v2, std::nullopt, list);
                using namespace TagLib::ID3v2;
                for (const Frame* fr : tag.frameList()) {
                    const std::string id = tl::bytes(fr->frameID());
                    // The order of these casts matters: the user text and user URL frames derive
                    // from the plain text and URL frames, so testing a base class first would list
                    // them by frame id instead of description.
                    if (const auto* u = dynamic_cast<const UserTextIdentificationFrame*>(fr)) {
                        const auto fields = u->fieldList();
                        merge_named_value(list, tl::utf8(u->description()),
                                          fields.size() > 1 ? tl::utf8(fields[1]) : std::string());
                    } else if (const auto* w = dynamic_cast<const UserUrlLinkFrame*>(fr)) {
                        merge_named_value(list, tl::utf8(w->description()), tl::utf8(w->url()));
                    } else if (const auto* t = dynamic_cast<const TextIdentificationFrame*>(fr)) {
                        // These frames hold pairs of role and name, not one plain text.
                        if (id == "TIPL" || id == "TMCL" || id == "IPLS") continue;
                        merge_named_value(list, id, tl::utf8(t->toString()));
                    } else if (const auto* l = dynamic_cast<const UrlLinkFrame*>(fr)) {
                        merge_named_value(list, id, tl::utf8(l->url()));
                    } else if (id == "UFID" || id == "PRIV") {
                        // Binary content is listed by key alone, with no value.
                        merge_named_value(list, tl::id3v2_frame_key(*fr), std::nullopt);
                    } else if (dynamic_cast<const UnknownFrame*>(fr)) {
                        merge_named_value(list, id, std::nullopt);
                    }
                }
            },
            [&](const std::vector<Mp4Atom>& atoms) {
                std::vector<Mp4Atom> rest;
                const GenericTag g = split_mp4(atoms, rest);
                collect_named_items(g.items, TagFormat::Mp4, std::nullopt, list);
                for (const auto& a : rest) {
                    const std::string key = mp4_atom_key(a.ident);
                    for (const auto& d : a.data) {
                        switch (d.type) {
                            case Mp4Data::Utf8:
                            case Mp4Data::Utf16: merge_named_value(list, key, d.text); break;
                            case Mp4Data::SignedInt:
                            case Mp4Data::UnsignedInt:
                            case Mp4Data::Bool:
                                merge_named_value(list, key, mp4_number_text(d));
                                break;
                            case Mp4Data::Picture: break;
                            // Pairs and other untyped data still show that the key exists, but
                            // without a value.
                            default: merge_named_value(list, key, std::nullopt); break;
                        }
                    }
                }
            });
        if (!read) return base::fail(read.error());
    } catch (...) {
        return base::fail("tag parser panicked on " + path.string());
    }
    // Runs after all handlers so that one filter covers keys from generic items and from the
    // remainder alike.
    std::erase_if(list, [](const auto& e) { return is_reserved_key(e.first); });
    return list;
}

}  // namespace zyv::library
