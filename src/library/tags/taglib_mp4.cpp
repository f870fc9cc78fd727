/*
 * Turns the parser's MP4 item map into a list of atoms and writes an edited list back into the
 * tag. Both directions pick the value's kind from the atom's code through one classifier, so
 * reading and writing agree on how a number, pair, picture or text is held. When a stream is
 * given, reading also walks the file's own boxes to recover the stored order, which the key-sorted
 * map has lost. Writing empties the tag, then puts back the old item where an atom is unchanged
 * and builds a new one where it differs.
 */
#include "library/tags/taglib_bridge.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "library/tags/box_walk.h"

// MP4 ilst atoms to and from the parser's items, each kept as it is stored.
namespace zyv::library::tl {

namespace {

// Selects both the accessor atom_of reads an item with and the constructor item_from builds one
// with, so a new value needs a case in each switch.
enum class Mp4Class { Text, Pair, Bool, Int, UInt, LongLong, Byte, Cover };

// Expects the code as Latin-1 bytes: "\xA9mvi" matches only while the sign is the single byte A9,
// and a UTF-8 key would fall through to Text.
Mp4Class mp4_class(const std::string& key) {
    static const char* bools[] = {"cpil", "pgap", "pcst", "hdvd", "shwm"};
    static const char* ints[] = {"tmpo", "\xA9mvi", "\xA9mvc", "hdvd"};
    static const char* uints[] = {"tvsn", "tves", "cnID", "sfID", "atID", "geID", "cmID"};
    static const char* byte_keys[] = {"stik", "rtng", "akID"};
    if (key == "trkn" || key == "disk") return Mp4Class::Pair;
    if (key == "covr") return Mp4Class::Cover;
    if (key == "plID") return Mp4Class::LongLong;
    for (const char* k : bools)
        if (key == k) return Mp4Class::Bool;
    for (const char* k : ints)
        if (key == k) return Mp4Class::Int;
    for (const char* k : uints)
        if (key == k) return Mp4Class::UInt;
    for (const char* k : byte_keys)
        if (key == k) return Mp4Class::Byte;
    // Codes not listed are treated as text; atom_of falls back to raw bytes when such an item has
    // no strings.
    return Mp4Class::Text;
}

// Splits a map key into its parts; key_of joins them again, and set_mp4_atoms relies on that round
// trip to find the old item.
Mp4Ident ident_of(const TagLib::String& key) {
    // One byte per character is right for four-character codes but loses characters beyond
    // Latin-1, so for a freeform key this form only serves the prefix test.
    const std::string k = key.to8Bit(false);  // Latin-1 bytes
    Mp4Ident id;
    if (k.starts_with("----:")) {
        // Freeform mean and name are UTF-8 in the file and in the key.
        id.freeform = true;
        const std::string u = utf8(key);
        // The search starts after the five characters of "----:". For "----:a.b:MOOD" the colon is
        // at 8, giving mean "a.b" and name "MOOD"; any later colon stays in the name.
        const auto colon = u.find(':', 5);
        id.mean = u.substr(5, colon == std::string::npos ? std::string::npos : colon - 5);
        id.name = colon == std::string::npos ? std::string() : u.substr(colon + 1);
        return id;
    }
    id.code = k;
    return id;
}

TagLib::String key_of(const Mp4Ident& id) {
    if (id.freeform) return string("----:" + id.mean + ":" + id.name);
    return TagLib::String(id.code, TagLib::String::Latin1);
}

// MP4 text of type 2: UTF-16, big-endian unless a byte-order mark says
// otherwise.
TagLib::String utf16_text(const TagLib::ByteVector& b) {
    // The size test must come first, as shorter data has no second byte to look at. The parser's
    // UTF16 type takes the byte order from the mark, so unmarked data has to be passed as UTF16BE.
    const bool marked =
        b.size() >= 2 && ((b[0] == '\xFE' && b[1] == '\xFF') || (b[0] == '\xFF' && b[1] == '\xFE'));
    return TagLib::String(b, marked ? TagLib::String::UTF16 : TagLib::String::UTF16BE);
}

Mp4Atom atom_of(const TagLib::String& key, const TagLib::MP4::Item& item) {
    Mp4Atom a;
    a.ident = ident_of(key);
    const Mp4Class cls = a.ident.freeform ? Mp4Class::Text : mp4_class(a.ident.code);
    auto push_num = [&a](Mp4Data::Type t, std::int64_t n) {
        Mp4Data d;
        d.type = t;
        d.number = n;
        a.data.push_back(d);
    };
    switch (cls) {
        case Mp4Class::Pair: {
            const auto p = item.toIntPair();
            // Both halves share one number, the first in the low 16 bits: 3 of 12 becomes 3 + 12 *
            // 65536 = 786435. item_from unpacks it the same way.
            push_num(Mp4Data::Pair,
                     (std::int64_t{p.first} & 0xffff) | ((std::int64_t{p.second} & 0xffff) << 16));
            break;
        }
        case Mp4Class::Bool: push_num(Mp4Data::Bool, item.toBool() ? 1 : 0); break;
        case Mp4Class::Int: push_num(Mp4Data::SignedInt, item.toInt()); break;
        case Mp4Class::UInt: push_num(Mp4Data::UnsignedInt, item.toUInt()); break;
        case Mp4Class::LongLong: push_num(Mp4Data::SignedInt, item.toLongLong()); break;
        case Mp4Class::Byte: push_num(Mp4Data::UnsignedInt, item.toByte()); break;
        case Mp4Class::Cover:
            for (const auto& c : item.toCoverArtList()) {
                Mp4Data d;
                d.type = Mp4Data::Picture;
                d.text = bytes(c.data());
                // The picture's format travels in the number field, where item_from looks for it.
                d.number = static_cast<int>(c.format());
                a.data.push_back(std::move(d));
            }
            break;
        case Mp4Class::Text: {
            const auto list = item.toStringList();
            if (!list.isEmpty()) {
                for (const auto& s : list) {
                    Mp4Data d;
                    d.type = item.atomDataType() == TagLib::MP4::TypeUTF16 ? Mp4Data::Utf16
                                                                           : Mp4Data::Utf8;
                    d.text = utf8(s);
                    a.data.push_back(std::move(d));
                }
            } else {
                // TagLib reads a free-form atom as text only when it is
                // UTF-8; a UTF-16 one (big-endian, as MP4 stores it) comes as
                // bytes and is text all the same.
                // Integers (21 signed, 22 unsigned) are big-endian in 1, 2, 3,
                // 4 or 8 bytes; their bytes are kept as read beside the number.
                const int type = item.atomDataType();
                const bool utf16 = type == TagLib::MP4::TypeUTF16;
                for (const auto& b : item.toByteVectorList()) {
                    Mp4Data d;
                    d.type = utf16 ? Mp4Data::Utf16 : Mp4Data::Other;
                    d.text = utf16 ? utf8(utf16_text(b)) : bytes(b);
                    const std::size_t n = b.size();
                    // Other lengths, such as 0 or 5 bytes, stay as Other with only their bytes.
                    if ((type == 21 || type == 22) && n >= 1 && (n <= 4 || n == 8)) {
                        std::uint64_t v = 0;
                        for (std::size_t i = 0; i < n; ++i)
                            v = (v << 8) | static_cast<unsigned char>(b[static_cast<unsigned>(i)]);
                        // Extends the sign of a short value: the single byte FE gives 254, its top
                        // bit is set, and filling the bits above makes it -2. Eight bytes already
                        // fill the number, and a shift by 64 would be undefined.
                        if (type == 21 && n < 8 && (v >> (8 * n - 1)) != 0) v |= ~0ull << (8 * n);
                        d.type = type == 21 ? Mp4Data::SignedInt : Mp4Data::UnsignedInt;
                        d.number = static_cast<std::int64_t>(v);
                    }
                    a.data.push_back(std::move(d));
                }
            }
            break;
        }
    }
    return a;
}

// Compares the data only, not the ident; the caller has already matched the key. Order counts, so
// the same values rearranged are a change.
bool same_data(const Mp4Atom& a, const Mp4Atom& b) {
    if (a.data.size() != b.data.size()) return false;
    for (std::size_t i = 0; i < a.data.size(); ++i)
        if (a.data[i].type != b.data[i].type || a.data[i].text != b.data[i].text ||
            a.data[i].number != b.data[i].number)
            return false;
    return true;
}

// Yields nothing when the atom has no usable data, and set_mp4_atoms then sets no item for it.
// Pair, number and flag classes use the first value only, while covers and text take the whole
// list.
std::optional<TagLib::MP4::Item> item_from(const Mp4Atom& a) {
    const Mp4Class cls = a.ident.freeform ? Mp4Class::Text : mp4_class(a.ident.code);
    if (a.data.empty()) return std::nullopt;
    const Mp4Data& d0 = a.data.front();
    switch (cls) {
        case Mp4Class::Pair:
            return TagLib::MP4::Item(static_cast<int>(d0.number & 0xffff),
                                     static_cast<int>((d0.number >> 16) & 0xffff));
        case Mp4Class::Bool: return TagLib::MP4::Item(d0.number != 0);
        case Mp4Class::Int: return TagLib::MP4::Item(static_cast<int>(d0.number));
        case Mp4Class::UInt: return TagLib::MP4::Item(static_cast<unsigned int>(d0.number));
        case Mp4Class::LongLong: return TagLib::MP4::Item(static_cast<long long>(d0.number));
        case Mp4Class::Byte: return TagLib::MP4::Item(static_cast<unsigned char>(d0.number));
        case Mp4Class::Cover: {
            TagLib::MP4::CoverArtList list;
            for (const auto& d : a.data) {
                const int f = d.number;
                // Only these four numbers are cast to the enum; any other, such as 0, becomes
                // Unknown.
                const auto fmt = f == 13 || f == 14 || f == 12 || f == 27
                                     ? static_cast<TagLib::MP4::CoverArt::Format>(f)
                                     : TagLib::MP4::CoverArt::Unknown;
                list.append(TagLib::MP4::CoverArt(fmt, byte_vector(d.text)));
            }
            return TagLib::MP4::Item(list);
        }
        case Mp4Class::Text: {
            TagLib::StringList list;
            TagLib::ByteVectorList raw;
            for (const auto& d : a.data) {
                if (d.type == Mp4Data::Utf8 || d.type == Mp4Data::Utf16)
                    list.append(string(d.text));
                else if (d.type == Mp4Data::SignedInt || d.type == Mp4Data::UnsignedInt ||
                         d.type == Mp4Data::Bool)
                    list.append(string(std::to_string(d.number)));
                else
                    raw.append(byte_vector(d.text));
            }
            // An item holds one kind of list, so raw values are used only when there is no text at
            // all.
            if (!list.isEmpty()) return TagLib::MP4::Item(list);
            if (!raw.isEmpty()) return TagLib::MP4::Item(raw);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

namespace {

// The keys of moov/udta/meta/ilst's children as the file stores them.
std::vector<std::string> stored_ilst_keys(TagLib::IOStream& s) {
    // A short read counts as failure, so a truncated file never leaves the output partly filled.
    const ReadAt read = [&s](std::uint64_t off, void* out, std::size_t n) {
        s.seek(static_cast<long>(off));
        const TagLib::ByteVector v = s.readBlock(static_cast<unsigned long>(n));
        if (v.size() != n) return false;
        std::memcpy(out, v.data(), n);
        return true;
    };
    s.seek(0, TagLib::IOStream::End);
    const auto len = static_cast<std::uint64_t>(s.length());
    auto child = [&](std::uint64_t from, std::uint64_t to,
                     const char* type) -> std::optional<BoxHeader> {
        for (auto& b : walk_boxes(read, from, to))
            if (b.type == type) return b;
        return std::nullopt;
    };
    std::vector<std::string> keys;
    const auto moov = child(0, len, "moov");
    const auto udta = moov ? child(moov->body_start, moov->end, "udta") : std::nullopt;
    const auto meta = udta ? child(udta->body_start, udta->end, "meta") : std::nullopt;
    // The body of meta opens with four bytes of version and flags; its child boxes start after
    // them.
    const auto ilst = meta ? child(meta->body_start + 4, meta->end, "ilst") : std::nullopt;
    if (!ilst) return keys;
    for (const auto& b : walk_boxes(read, ilst->body_start, ilst->end)) {
        if (b.type != "----") {
            // Keys must have the form mp4_table_key returns, since mp4_atoms compares the two as
            // strings.
            keys.push_back(latin1_to_text(b.type));
            continue;
        }
        std::string mean, name;
        for (const auto& c : walk_boxes(read, b.body_start, b.end)) {
            // The length includes four bytes of version and flags ahead of the text, so a 20-byte
            // body holds 16 bytes of text. The upper limit bounds what a damaged size can make us
            // allocate; a skipped box leaves its part of the key empty.
            if ((c.type != "mean" && c.type != "name") || c.end - c.body_start < 4 ||
                c.end - c.body_start > 4096)
                continue;
            std::string text(static_cast<std::size_t>(c.end - c.body_start - 4), '\0');
            if (!text.empty() && !read(c.body_start + 4, text.data(), text.size())) continue;
            (c.type == "mean" ? mean : name) = text;
        }
        keys.push_back("----:" + mean + ":" + name);
    }
    return keys;
}

}  // namespace

std::vector<Mp4Atom> mp4_atoms(const TagLib::MP4::Tag& tag, TagLib::IOStream* stream) {
    std::vector<Mp4Atom> out;
    for (const auto& [key, item] : tag.itemMap()) out.push_back(atom_of(key, item));
    if (!stream) return out;
    const std::vector<std::string> order = stored_ilst_keys(*stream);
    // An atom whose key was not found ranks after all stored ones, and the stable sort keeps such
    // atoms in the parser's order. If no ilst was found, every rank is 0 and nothing moves.
    auto rank = [&order](const Mp4Atom& a) {
        const auto it = std::find(order.begin(), order.end(), mp4_table_key(a.ident));
        return static_cast<std::size_t>(it - order.begin());
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const Mp4Atom& a, const Mp4Atom& b) { return rank(a) < rank(b); });
    return out;
}

void set_mp4_atoms(TagLib::MP4::Tag& tag, const std::vector<Mp4Atom>& atoms) {
    // Has to be a copy: the removals below empty the tag's own map, and the old items are still
    // needed for comparison and reuse.
    const TagLib::MP4::ItemMap before = tag.itemMap();
    std::vector<TagLib::String> gone;
    for (const auto& [key, item] : before) gone.push_back(key);
    for (const auto& k : gone) tag.removeItem(k);
    for (const Mp4Atom& a : atoms) {
        const TagLib::String key = key_of(a.ident);
        const auto old = before.find(key);
        // The old item goes through atom_of so that both sides are in the same form. Reusing it
        // keeps what an atom cannot carry back through item_from, such as an integer's stored
        // width under a text key.
        if (old != before.end() && same_data(atom_of(key, old->second), a)) {
            tag.setItem(key, old->second);
            continue;
        }
        if (auto item = item_from(a)) tag.setItem(key, *item);
    }
}

}  // namespace zyv::library::tl
