/*
 * Reads a written copy back and compares it with what the edits asked for, so that a lost or
 * altered value becomes an error. read_back opens the copy in its format, takes the Custom values
 * from the raw entries and splits the tags into the generic form. verify_written_tags then walks
 * the edits in order and stops at the first mismatch, fetching Unknown fields by a second read of
 * the file. Pictures are checked apart from the text, by their bytes alone.
 */
#include "library/tags/verify.h"

#include <taglib/textidentificationframe.h>

#include <algorithm>

#include "base/ascii.h"
#include "library/tags/field_mapping.h"
#include "library/tags/listings.h"
#include "library/tags/pictures.h"
#include "library/tags/ratings.h"
#include "library/tags/read_values.h"
#include "library/tags/tag_files.h"
#include "library/tags/text_parse.h"

namespace zyv::library {
namespace {

using Opt = std::optional<std::string>;

// Holds all that the comparison takes from the first read; the parsed file itself ends with
// read_back.
struct ReadBack {
    GenericTag tag;
    std::vector<std::pair<std::string, Opt>> custom;  // per Custom edit, in edit order
    std::vector<Mp4Atom> mp4_atoms;                    // MP4 only: the copy's item list
};

// The range a Vorbis comment name may use: 0x20 to 0x7D without "=", which ends the name. An empty
// key passes, as all_of is true for an empty range.
bool plain_comment_key(std::string_view k) {
    return std::all_of(k.begin(), k.end(), [](char c) { return c >= ' ' && c <= '}' && c != '='; });
}

base::Result<ReadBack> read_back(const std::filesystem::path& copy, WritableFormat format,
                                 std::span<const TagEdit> edits) {
    ReadBack out;
    switch (format) {
        case WritableFormat::Flac: {
            auto f = open_flac_for_tags(copy);
            if (!f) return base::fail(f.error());
            VorbisComments comments;
            if (f->file->hasXiphComment()) {
                // The comments read straight from the stream come first; TagLib's parsed ones
                // stand in when that read yields nothing.
                auto own = tl::read_flac_comments(*f->stream);
                comments = own ? own->comments : tl::xiph_comments(*f->file->xiphComment());
            }
            for (const TagEdit& e : edits) {
                if (e.field.kind != TagFieldKind::Custom) continue;
                Opt v;
                // A key that cannot be a comment name reads back as none: an edit that removes it
                // passes, one that sets a value fails.
                if (plain_comment_key(e.field.key))
                    for (const auto& [k, val] : comments)
                        if (base::ascii_iequals(k, e.field.key)) {
                            v = val;
                            break;
                        }
                // Filed under the edit's own spelling and also when nothing was found, because
                // verify_written_tags looks it up byte for byte.
                out.custom.emplace_back(e.field.key, v);
            }
            VorbisComments rest;
            out.tag = split_vorbis(comments, rest);
            break;
        }
        case WritableFormat::Mpeg: {
            auto f = open_mpeg_for_tags(copy);
            if (!f) return base::fail(f.error());
            TagLib::ID3v2::Tag empty;
            // A missing tag is replaced by an empty one, so the code below needs no null case and
            // the edits' values read back as none.
            TagLib::ID3v2::Tag* tag = f->file->hasID3v2Tag() ? f->file->ID3v2Tag() : &empty;
            const auto views = tl::id3v2_frame_views(*tag);
            for (const TagEdit& e : edits) {
                if (e.field.kind != TagFieldKind::Custom) continue;
                Opt v;
                // The first user text frame with this exact description counts; unlike the FLAC
                // names, case matters here.
                for (const auto& fv : views)
                    if (fv.kind == Id3v2FrameView::UserText && fv.description == e.field.key) {
                        v = fv.value;
                        break;
                    }
                out.custom.emplace_back(e.field.key, v);
            }
            out.tag = tl::split_id3v2(*tag, false);
            break;
        }
        case WritableFormat::Mp4: {
            auto f = open_mp4_for_tags(copy);
            if (!f) return base::fail(f.error());
            const std::vector<Mp4Atom> atoms = f->file->hasMP4Tag()
                                                   ? tl::mp4_atoms(*f->file->tag(), f->stream.get())
                                                   : std::vector<Mp4Atom>{};
            for (const TagEdit& e : edits) {
                if (e.field.kind != TagFieldKind::Custom) continue;
                // The key is resolved against the atoms present, since differently written keys
                // can name the same atom.
                const Mp4Ident id = mp4_atom_ident(atoms, e.field.key);
                Opt v;
                // The first atom with that identity decides. Its first UTF-8 or UTF-16 value is
                // taken, and if it holds other data alone the field reads back as none, even when
                // a later atom of the same identity has text.
                for (const auto& a : atoms) {
                    if (!(a.ident == id)) continue;
                    for (const auto& d : a.data)
                        if (d.type == Mp4Data::Utf8 || d.type == Mp4Data::Utf16) {
                            v = d.text;
                            break;
                        }
                    break;
                }
                out.custom.emplace_back(e.field.key, v);
            }
            std::vector<Mp4Atom> rest;
            out.tag = split_mp4(atoms, rest);
            // Kept for same_key, which needs this list to tell whether two Custom keys name one
            // atom.
            out.mp4_atoms = atoms;
            break;
        }
    }
    return out;
}

// The same Some(...) or None form that debug_text gives to strings, but without quotes: 4 becomes
// Some(4).
std::string stars_text(std::optional<int> s) {
    return s ? "Some(" + std::to_string(*s) + ")" : "None";
}

base::Result<> mismatch(const TagField& field, const Opt& got, const Opt& want) {
    return base::fail("verify: " + field_debug_name(field) + " read back " + debug_text(got) +
                      ", expected " + debug_text(want));
}

}  // namespace

base::Result<> verify_written_tags(const std::filesystem::path& copy, WritableFormat format,
                                   std::span<const TagEdit> edits) {
    auto back = read_back(copy, format, edits);
    if (!back) return base::fail(back.error());
    NamedFields named;
    // Unknown fields are not in the generic tag, so they cost another read of the copy, made just
    // when an edit asks for one.
    if (std::any_of(edits.begin(), edits.end(),
                    [](const TagEdit& e) { return e.field.kind == TagFieldKind::Unknown; })) {
        auto n = read_named_fields(copy);
        if (!n) return base::fail(n.error());
        named = std::move(*n);
    }
    const GenericTag& tag = back->tag;
    // A later edit of the same field replaces an earlier one's text: only the
    // last is what the file must hold. Keys name one field where the format's
    // writer takes them for one: a Vorbis comment ignoring ASCII case, a custom
    // MP4 key by the atom it names, anything else byte for byte.
    auto same_key = [&](const TagField& a, const TagField& b) {
        if (a.key == b.key) return true;
        if (format == WritableFormat::Flac) return base::ascii_iequals(a.key, b.key);
        if (format == WritableFormat::Mp4 && a.kind == TagFieldKind::Custom)
            return mp4_atom_ident(back->mp4_atoms, a.key) ==
                   mp4_atom_ident(back->mp4_atoms, b.key);
        return false;
    };
    // For most kinds the kind alone is the field. ReplayGain covers several values and is told
    // apart by its gain, and Custom and Unknown by their key.
    auto same_field = [&](const TagField& a, const TagField& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == TagFieldKind::ReplayGain) return a.gain == b.gain;
        if (a.kind == TagFieldKind::Custom || a.kind == TagFieldKind::Unknown)
            return same_key(a, b);
        return true;
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const TagEdit& e = edits[i];
        // The search starts behind edit i, so the last edit of a field finds no successor and is
        // the one checked. With Genre set to "Rock" and then to "Jazz", the first is skipped and
        // the copy must hold "Jazz".
        if (std::any_of(edits.begin() + static_cast<std::ptrdiff_t>(i) + 1, edits.end(),
                        [&](const TagEdit& later) { return same_field(later.field, e.field); }))
            continue;
        switch (e.field.kind) {
            case TagFieldKind::Genre: {
                Opt want = e.value ? Opt(join_genres(*e.value)) : std::nullopt;
                // Empty text and no genre count as the same on both sides, so an edit that joins
                // to nothing matches a copy without a genre.
                if (want && want->empty()) want.reset();
                Opt got = tag_genre_text(tag);
                if (got->empty()) got.reset();
                if (got != want) return mismatch(e.field, got, want);
                break;
            }
            case TagFieldKind::Lyrics: {
                Opt got = tag.first_text(ItemKey::UnsyncLyrics);
                // The second item is asked only when the first is absent; an empty unsynchronised
                // text still counts as the value read.
                if (!got) got = tag.first_text(ItemKey::Lyrics);
                if (got != e.value) return mismatch(e.field, got, e.value);
                break;
            }
            case TagFieldKind::Rating: {
                // Ratings are not compared for MP4; such an edit passes whatever the copy holds.
                if (format == WritableFormat::Mp4) break;
                std::optional<int> want, got;
                if (e.value)
                    if (auto r = rating_from_ten_scale(*e.value))
                        want = std::clamp((int{*r} + 10) / 20, 1, 5);
                if (auto t = tag.first_text(ItemKey::Popularimeter))
                    if (auto r = parse_rating_value(*t); r && *r != 0)
                        got = std::clamp((int{*r} + 10) / 20, 1, 5);
                if (got != want)
                    return base::fail("verify: rating read back " + stars_text(got) +
                                      " stars, expected " + stars_text(want));
                break;
            }
            case TagFieldKind::Custom: {
                Opt got;
                // Two edits with the same key have two entries here, but both were read from the
                // same file and agree, so taking the first is enough.
                for (const auto& [k, v] : back->custom)
                    if (k == e.field.key) {
                        got = v;
                        break;
                    }
                if (got != e.value) return mismatch(e.field, got, e.value);
                break;
            }
            case TagFieldKind::Unknown: {
                Opt got;
                for (const auto& [k, v] : named)
                    if (k == e.field.key) {
                        got = v;
                        break;
                    }
                if (got != e.value) return mismatch(e.field, got, e.value);
                break;
            }
            default: {
                // The item is dereferenced unchecked: a kind for which field_item gives none needs
                // its own case above.
                const Opt got = tag.first_text(*field_item(e.field));
                if (got != e.value) return mismatch(e.field, got, e.value);
            }
        }
    }
    return {};
}

// Takes the expected pictures by value because it sorts them. Types and descriptions are not
// compared, and a failed read is returned as it is.
base::Result<> verify_pictures(const std::filesystem::path& copy, WritableFormat format,
                               std::vector<std::string> expected) {
    auto pics = read_pictures(copy, format);
    if (!pics) return base::fail(pics.error());
    std::vector<std::string> found;
    for (auto& p : *pics) found.push_back(std::move(p.data));
    // Sorting both lists makes the order irrelevant while duplicates still count: A, B matches B,
    // A, but A, A does not match A. The error names the two counts, which can be equal when the
    // bytes differ.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    if (found != expected)
        return base::fail("pictures changed across the write: " + std::to_string(expected.size()) +
                          " in, " + std::to_string(found.size()) + " out");
    return {};
}

}  // namespace zyv::library
