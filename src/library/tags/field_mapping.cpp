/*
 * Applies one list of edits to Vorbis comments, ID3v2 frames or MP4 atoms held in memory. Each
 * format's function first handles Custom and Unknown edits on the native entries, then splits
 * these into a GenericTag, applies the named fields there and merges the result back. The native
 * step has to come before the split, since entries it adds may themselves map to generic items.
 * Entries without a generic item travel around the FLAC and MP4 split in a separate rest list.
 */
#include "library/tags/field_mapping.h"

#include <taglib/textidentificationframe.h>

#include <algorithm>

#include "base/ascii.h"
#include "library/genre/genre_split.h"
#include "library/tags/ratings.h"
#include "library/tags/taglib_bridge.h"
#include "library/tags/text_parse.h"

namespace zyv::library {

void apply_field_edits(GenericTag& tag, std::span<const TagEdit> edits) {
    for (const TagEdit& e : edits) {
        switch (e.field.kind) {
            // Not handled here: ratings have apply_rating_edits, and Custom and Unknown belong to
            // the per-format functions. The continue goes to the next edit, past the common set
            // and remove below.
            case TagFieldKind::Rating:
            case TagFieldKind::Custom:
            case TagFieldKind::Unknown: continue;
            case TagFieldKind::Genre: {
                // The old genres go first because push adds to what is there. "Rock; Pop" may thus
                // end up as several items, one for each name the splitter returns.
                tag.remove(ItemKey::Genre);
                if (!e.value) continue;
                GenreSplit split = split_genres(*e.value);
                while (auto name = next_genre(split)) tag.push(ItemKey::Genre, std::string(*name));
                continue;
            }
            // Unlike the genre case this breaks out of the switch, so the common code below still
            // stores the new text.
            case TagFieldKind::Lyrics: tag.remove(ItemKey::Lyrics); break;
            default: break;
        }
        const auto item = field_item(e.field);
        if (!item) continue;
        if (e.value)
            tag.set(*item, *e.value);
        else
            tag.remove(*item);
    }
}

void apply_rating_edits(GenericTag& tag, std::span<const TagEdit> edits) {
    for (const TagEdit& e : edits) {
        if (e.field.kind != TagFieldKind::Rating) continue;
        const auto r = e.value ? rating_from_ten_scale(*e.value) : std::nullopt;
        // A missing, unreadable or zero rating removes the item; passed on to rating_stars_text,
        // zero would come out as one star.
        if (!r || *r == 0)
            tag.remove(ItemKey::Popularimeter);
        else
            tag.set(ItemKey::Popularimeter, rating_stars_text(*r));
    }
}

// The mean is ignored and the name compared without case, so the rating atom is found under
// whichever namespace it was stored.
bool is_fmps_rating_atom(const Mp4Atom& atom) {
    return atom.ident.freeform && base::ascii_iequals(atom.ident.name, "fmps_rating");
}

bool mp4_atom_matches(const Mp4Atom& atom, std::string_view key) {
    if (mp4_atom_key(atom.ident) == key) return true;
    return base::ascii_iequals(key, "fmps_rating") && is_fmps_rating_atom(atom);
}

Mp4Ident mp4_atom_ident(std::span<const Mp4Atom> atoms, std::string_view key) {
    // An atom already present lends its own identifier, so an edit keeps its exact spelling and
    // namespace instead of creating a near duplicate.
    for (const auto& a : atoms)
        if (mp4_atom_matches(a, key)) return a.ident;
    Mp4Ident id;
    // Split at the first colon only: "a:b:c" gives mean "a" and name "b:c".
    if (const auto colon = key.find(':'); colon != std::string_view::npos) {
        id.freeform = true;
        id.mean = std::string(key.substr(0, colon));
        id.name = std::string(key.substr(colon + 1));
        return id;
    }
    if (key.find("\xC2\xA9") != std::string_view::npos) {
        if (auto latin = utf8_to_latin1(key); latin && latin->size() == 4) {
            id.code = *latin;
            return id;
        }
    }
    id.freeform = true;
    id.mean = "com.apple.iTunes";
    id.name = std::string(key);
    return id;
}

// Tries the key as a plain atom code, then as a freeform name under the iTunes mean, then as a
// complete "mean:name" pair.
std::optional<ItemKey> mp4_item_key(std::string_view key) {
    if (auto k = item_for_key(key, TagFormat::Mp4)) return k;
    if (auto k = item_for_key("----:com.apple.iTunes:" + std::string(key), TagFormat::Mp4))
        return k;
    return item_for_key("----:" + std::string(key), TagFormat::Mp4);
}

VorbisComments flac_apply(const VorbisComments& in, std::span<const TagEdit> edits) {
    VorbisComments comments = in;
    for (const TagEdit& e : edits) {
        if (e.field.kind != TagFieldKind::Custom && e.field.kind != TagFieldKind::Unknown) continue;
        // Vorbis field names ignore case, so each spelling and each repeat is erased before the
        // single new entry is added.
        std::erase_if(comments,
                      [&](const auto& c) { return base::ascii_iequals(c.first, e.field.key); });
        if (e.value) comments.emplace_back(e.field.key, *e.value);
    }
    VorbisComments rest;
    GenericTag tag = split_vorbis(comments, rest);
    const bool rating_edit = std::any_of(edits.begin(), edits.end(), [](const TagEdit& e) {
        return e.field.kind == TagFieldKind::Rating;
    });
    if (!rating_edit) {
        // A rating another program stored as a plain number is rewritten in star form.
        if (auto t = tag.first_text(ItemKey::Popularimeter);
            t && t->find('|') == std::string::npos) {
            // A number that cannot be parsed, or is zero, stays as it was stored.
            if (auto r = parse_rating_value(*t); r && *r != 0)
                tag.set(ItemKey::Popularimeter, rating_stars_text(*r));
        }
    }
    apply_field_edits(tag, edits);
    apply_rating_edits(tag, edits);
    return merge_vorbis(tag, std::move(rest));
}

void mpeg_apply(TagLib::ID3v2::Tag& tag, std::span<const TagEdit> edits,
                std::span<const PictureEdit> pictures,
                const std::optional<std::pair<std::string, std::string>>& cover) {
    using TagLib::ID3v2::UserTextIdentificationFrame;
    // Custom and Unknown edits work directly on the frames; the rest of the edits wait for the
    // generic tag below.
    for (const TagEdit& e : edits) {
        if (e.field.kind == TagFieldKind::Custom) {
            UserTextIdentificationFrame* found = nullptr;
            for (auto* f : tag.frameList("TXXX")) {
                auto* u = dynamic_cast<UserTextIdentificationFrame*>(f);
                // The description must match exactly, case included, and the first matching frame
                // is taken.
                if (u && tl::utf8(u->description()) == e.field.key) {
                    found = u;
                    break;
                }
            }
            if (!e.value) {
                // The true argument makes TagLib delete the frame, so the pointer is dead after
                // this call.
                if (found) tag.removeFrame(found, true);
            } else if (found) {
                found->setTextEncoding(TagLib::String::UTF8);
                found->setText(tl::string(*e.value));
            } else {
                auto* u = new UserTextIdentificationFrame(TagLib::String::UTF8);
                u->setDescription(tl::string(e.field.key));
                u->setText(tl::string(*e.value));
                // The tag takes ownership of the new frame, which is why nothing here deletes it.
                tag.addFrame(u);
            }
        } else if (e.field.kind == TagFieldKind::Unknown) {
            // Matches are collected first, as removing frames while walking the tag's own list
            // would invalidate the iteration.
            std::vector<TagLib::ID3v2::Frame*> gone;
            for (auto* f : tag.frameList())
                if (tl::id3v2_frame_key(*f) == e.field.key) gone.push_back(f);
            for (auto* f : gone) tag.removeFrame(f, true);
            // Only keys the ID3v2 table does not know become TXXX frames; the others are set by
            // apply_unknown_edits after the split.
            if (e.value && !item_for_key(e.field.key, TagFormat::Id3v2)) {
                auto* u = new UserTextIdentificationFrame(TagLib::String::UTF8);
                u->setDescription(tl::string(e.field.key));
                u->setText(tl::string(*e.value));
                tag.addFrame(u);
            }
        }
    }
    GenericTag g = tl::split_id3v2(tag, true);
    apply_unknown_edits(g, edits);
    apply_field_edits(g, edits);
    apply_rating_edits(g, edits);
    // The cover must be restored before the picture edits run, so that an edit can still replace
    // or remove it.
    if (cover) restore_mp3_front_cover(g, cover->first, cover->second);
    apply_picture_edits(g, pictures);
    tl::merge_id3v2(g, tag);
}

std::vector<Mp4Atom> mp4_apply(const std::vector<Mp4Atom>& in, std::span<const TagEdit> edits,
                               std::span<const PictureEdit> pictures) {
    std::vector<Mp4Atom> atoms = in;
    auto text_atom = [](Mp4Ident id, const std::string& v) {
        Mp4Data d;
        d.type = Mp4Data::Utf8;
        d.text = v;
        return Mp4Atom{std::move(id), {d}};
    };
    for (const TagEdit& e : edits) {
        if (e.field.kind == TagFieldKind::Custom) {
            // The identifier is looked up before the erase because it may be taken from the very
            // atom about to go.
            const Mp4Ident id = mp4_atom_ident(atoms, e.field.key);
            std::erase_if(atoms, [&](const Mp4Atom& a) { return a.ident == id; });
            if (e.value) atoms.push_back(text_atom(id, *e.value));
        } else if (e.field.kind == TagFieldKind::Unknown) {
            // Erasing by match rather than by identifier also clears differently spelled or
            // namespaced fmps_rating atoms. A value whose key has a generic item is not added here
            // but set after the split.
            const Mp4Ident id = mp4_atom_ident(atoms, e.field.key);
            std::erase_if(atoms,
                          [&](const Mp4Atom& a) { return mp4_atom_matches(a, e.field.key); });
            if (e.value && !mp4_item_key(e.field.key)) atoms.push_back(text_atom(id, *e.value));
        }
    }
    std::vector<Mp4Atom> rest;
    GenericTag tag = split_mp4(atoms, rest);
    for (const TagEdit& e : edits) {
        if (e.field.kind != TagFieldKind::Unknown || !e.value) continue;
        if (auto item = mp4_item_key(e.field.key)) tag.set(*item, *e.value);
    }
    apply_field_edits(tag, edits);
    apply_picture_edits(tag, pictures);
    // An emptied picture list must clear the stored covers as well.
    if (tag.pictures.empty())
        std::erase_if(rest,
                      [](const Mp4Atom& a) { return !a.ident.freeform && a.ident.code == "covr"; });
    return merge_mp4(tag, std::move(rest));
}

}  // namespace zyv::library
