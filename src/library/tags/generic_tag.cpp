/*
 * Converts Vorbis comments and MP4 atoms to and from one neutral list of items and pictures. A
 * split walks the native tag in order, turns what item_for_key knows into items and copies what it
 * doesn't know into a remainder; the matching merge starts from that remainder and adds the items
 * back under the names native_key gives. The MP4 half also translates between atom identifiers and
 * the text keys of the item table. The GenericTag methods edit the item list in place and keep its
 * order.
 */
#include "library/tags/generic_tag.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/utf8.h"
#include "library/tags/text_parse.h"

namespace zyv::library {

// Of several items with the same key the earliest wins. The pointer aims into items and goes stale
// once push, set or remove changes the vector.
const GenericItem* GenericTag::first(ItemKey key) const {
    for (const auto& it : items)
        if (it.key == key) return &it;
    return nullptr;
}

std::optional<std::string> GenericTag::first_text(ItemKey key) const {
    const GenericItem* it = first(key);
    if (!it || it->kind != GenericItem::Text) return std::nullopt;
    return it->text;
}

void GenericTag::remove(ItemKey key) {
    std::erase_if(items, [key](const GenericItem& it) { return it.key == key; });
}

void GenericTag::set(ItemKey key, std::string text) {
    auto pos = std::find_if(items.begin(), items.end(),
                            [key](const GenericItem& it) { return it.key == key; });
    if (pos == items.end()) {
        push(key, std::move(text));
        return;
    }
    // The index is taken before remove runs because erasing invalidates pos. Nothing ahead of the
    // first match is erased, so it still fits: setting A in B, A, C, A gives index 1, remove
    // leaves B, C, and the insert yields B, A, C.
    const auto at = pos - items.begin();
    remove(key);
    GenericItem item;
    item.key = key;
    item.text = std::move(text);
    items.insert(items.begin() + at, std::move(item));
}

void GenericTag::push(ItemKey key, std::string text) {
    GenericItem item;
    item.key = key;
    item.text = std::move(text);
    items.push_back(std::move(item));
}

// remainder is emptied before comments is read, so the two must be different objects. Repeated
// keys yield repeated items in their original order.
GenericTag split_vorbis(const VorbisComments& comments, VorbisComments& remainder) {
    GenericTag tag;
    tag.format = TagFormat::Vorbis;
    remainder.clear();
    for (const auto& [key, value] : comments) {
        if (auto item = item_for_key(key, TagFormat::Vorbis)) {
            // "7/12" in a number comment holds the total as well.
            const auto slash = value.find('/');
            if ((*item == ItemKey::TrackNumber || *item == ItemKey::DiscNumber) &&
                slash != std::string::npos) {
                const ItemKey total =
                    *item == ItemKey::TrackNumber ? ItemKey::TrackTotal : ItemKey::DiscTotal;
                // An empty side of the slash is not pushed: "7/12" gives number 7 and total 12,
                // "/12" only a total and "7/" only a number.
                if (slash > 0) tag.push(*item, value.substr(0, slash));
                if (slash + 1 < value.size()) tag.push(total, value.substr(slash + 1));
                continue;
            }
            tag.push(*item, value);
        } else {
            remainder.emplace_back(key, value);
        }
    }
    return tag;
}

// Appends to its own copy of the remainder, so unmapped comments come first. Keys go out in the
// table's spelling whatever case they were read in, and a pair that split_vorbis took apart goes
// out as two comments.
VorbisComments merge_vorbis(const GenericTag& tag, VorbisComments remainder) {
    for (const auto& item : tag.items) {
        const auto key = native_key(item.key, TagFormat::Vorbis);
        if (!key || item.kind == GenericItem::Binary) continue;
        remainder.emplace_back(std::string(*key), item.text);
    }
    return remainder;
}

std::string latin1_to_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) base::utf8::append(out, c);
    return out;
}

std::optional<std::string> utf8_to_latin1(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const base::utf8::Char c = base::utf8::decode(text, i);
        if (!c.valid || c.cp > 0xFF) return std::nullopt;
        out += static_cast<char>(c.cp);
        i += c.size;
    }
    return out;
}

std::string mp4_atom_key(const Mp4Ident& ident) {
    if (!ident.freeform) return latin1_to_text(ident.code);
    if (ident.mean == "com.apple.iTunes") return ident.name;
    return ident.mean + ":" + ident.name;
}

std::string mp4_table_key(const Mp4Ident& ident) {
    if (!ident.freeform) return latin1_to_text(ident.code);
    return "----:" + ident.mean + ":" + ident.name;
}

Mp4Ident mp4_ident_from_table_key(std::string_view key) {
    Mp4Ident id;
    if (key.starts_with("----:")) {
        key.remove_prefix(5);
        // Only the first colon separates, so a name may hold further colons. Without one,
        // substr(0, npos) makes the whole rest the mean and the name stays empty.
        const auto colon = key.find(':');
        id.freeform = true;
        id.mean = std::string(key.substr(0, colon));
        id.name =
            colon == std::string_view::npos ? std::string() : std::string(key.substr(colon + 1));
        return id;
    }
    id.code = utf8_to_latin1(key).value_or(std::string(key));
    return id;
}

namespace {

bool is_pair_key(ItemKey k) {
    return k == ItemKey::TrackNumber || k == ItemKey::TrackTotal || k == ItemKey::DiscNumber ||
           k == ItemKey::DiscTotal;
}

}  // namespace

GenericTag split_mp4(const std::vector<Mp4Atom>& atoms, std::vector<Mp4Atom>& remainder) {
    GenericTag tag;
    tag.format = TagFormat::Mp4;
    remainder.clear();
    for (const auto& atom : atoms) {
        const std::string key = mp4_table_key(atom.ident);
        // Cover art is caught before the table lookup because the table has no "covr" row;
        // item_for_key would send it to the remainder.
        if (!atom.ident.freeform && atom.ident.code == "covr") {
            for (const auto& d : atom.data) {
                if (d.type != Mp4Data::Picture) continue;
                GenericPicture pic;
                pic.type = 3;
                pic.mime = d.number == 14   ? "image/png"
                           : d.number == 27 ? "image/bmp"
                           : d.number == 12 ? "image/gif"
                                            : "image/jpeg";
                pic.data = d.text;
                tag.pictures.push_back(std::move(pic));
            }
            continue;
        }
        auto item = item_for_key(key, TagFormat::Mp4);
        if (!item) {
            remainder.push_back(atom);
            continue;
        }
        // A number and its total share one atom, and item_for_key answers with the number, so
        // testing for the two number keys is enough.
        if (*item == ItemKey::TrackNumber || *item == ItemKey::DiscNumber) {
            const ItemKey total =
                *item == ItemKey::TrackNumber ? ItemKey::TrackTotal : ItemKey::DiscTotal;
            for (const auto& d : atom.data) {
                if (d.type != Mp4Data::Pair) continue;
                // The low 16 bits hold the number and the next 16 the total: 786439 is 12 * 65536
                // + 7, track 7 of 12. Zero counts as not given.
                const auto n = d.number & 0xffff, t = (d.number >> 16) & 0xffff;
                if (n > 0) tag.push(*item, std::to_string(n));
                if (t > 0) tag.push(total, std::to_string(t));
            }
            continue;
        }
        for (const auto& d : atom.data) {
            switch (d.type) {
                case Mp4Data::Utf8:
                case Mp4Data::Utf16: tag.push(*item, d.text); break;
                case Mp4Data::SignedInt:
                case Mp4Data::UnsignedInt:
                case Mp4Data::Bool: tag.push(*item, mp4_number_text(d)); break;
                default: break;
            }
        }
    }
    return tag;
}

std::vector<Mp4Atom> merge_mp4(const GenericTag& tag, std::vector<Mp4Atom> out) {
    // Finds or adds the atom, so several items under one key share it as successive data entries.
    // The reference points into out and is good only until the next call, which may grow the
    // vector.
    auto atom_for = [&out](const Mp4Ident& id) -> Mp4Atom& {
        for (auto& a : out)
            if (a.ident == id) return a;
        out.push_back(Mp4Atom{id, {}});
        return out.back();
    };
    // Number and total arrive as separate items but share one data entry, so they are collected
    // first. Index 0 is track, 1 is disc; the first storable value wins.
    std::optional<std::int64_t> number[2], total[2];
    for (const auto& item : tag.items) {
        if (item.kind == GenericItem::Binary) continue;
        if (is_pair_key(item.key)) {
            const int which =
                item.key == ItemKey::TrackNumber || item.key == ItemKey::TrackTotal ? 0 : 1;
            const auto v = parse_unsigned(trim_ascii(item.text), 0xffff);
            if (!v) continue;  // not storable; the read-back check reports it
            auto& slot = item.key == ItemKey::TrackNumber || item.key == ItemKey::DiscNumber
                             ? number[which]
                             : total[which];
            if (!slot) slot = static_cast<std::int64_t>(*v);
            continue;
        }
        const auto key = native_key(item.key, TagFormat::Mp4);
        if (!key) continue;
        // The atom exists before the value is parsed, so a tempo that fails to parse can leave it
        // without data; the erase_if at the end drops such atoms.
        Mp4Atom& atom = atom_for(mp4_ident_from_table_key(*key));
        Mp4Data d;
        if (item.key == ItemKey::IntegerBpm) {
            const auto v = parse_unsigned(trim_ascii(item.text), 0xffff);
            if (!v) continue;
            d.type = Mp4Data::SignedInt;
            d.number = static_cast<std::int64_t>(*v);
        } else if (item.key == ItemKey::FlagCompilation || item.key == ItemKey::FlagPodcast) {
            d.type = Mp4Data::Bool;
            d.number = trim_ascii(item.text) == "1" ? 1 : 0;
        } else {
            d.type = Mp4Data::Utf8;
            d.text = item.text;
        }
        atom.data.push_back(std::move(d));
    }
    const char* codes[2] = {"trkn", "disk"};
    for (int i = 0; i < 2; ++i) {
        if (!number[i] && !total[i]) continue;
        Mp4Ident id;
        id.code = codes[i];
        Mp4Data d;
        d.type = Mp4Data::Pair;
        // Undoes the split: 7 and 12 give 7 | (12 << 16) = 786439, and a missing half is written
        // as 0. A number above 0xffff would run into the total's bits.
        d.number = number[i].value_or(0) | (total[i].value_or(0) << 16);
        atom_for(id).data.assign(1, d);
    }
    if (!tag.pictures.empty()) {
        Mp4Ident id;
        id.code = "covr";
        Mp4Atom& covr = atom_for(id);
        // The tag's pictures replace earlier covers as a set. A tag without pictures never gets
        // here, and a covr atom from the remainder stays.
        covr.data.clear();
        for (const auto& p : tag.pictures) {
            Mp4Data d;
            d.type = Mp4Data::Picture;
            d.text = p.data;
            const std::string m = base::lower_ascii(p.mime);
            d.number = m == "image/png"                        ? 14
                       : m == "image/bmp"                      ? 27
                       : m == "image/gif"                      ? 12
                       : m == "image/jpeg" || m == "image/jpg" ? 13
                                                               : 0;
            covr.data.push_back(std::move(d));
        }
    }
    std::erase_if(out, [](const Mp4Atom& a) { return a.data.empty(); });
    return out;
}

}  // namespace zyv::library
