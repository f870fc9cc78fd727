#pragma once
// The format-neutral tag: ordered items keyed by item kind, and pictures.
// Splitting a native tag yields one of these and a remainder (what has no
// item kind); merging puts it back. The Vorbis and MP4 splits are pure and
// live here; the ID3v2 split works on the parser's frames (taglib_bridge.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/tags/item_keys.h"
#include "library/tags/native_tags.h"

namespace zyv::library {

struct GenericItem {
    enum Value : std::uint8_t { Text, Locator, Binary };
    ItemKey key{};
    std::string description;  // comments and lyrics; empty for most items
    Value kind = Text;
    std::string text;  // the text, the locator, or the raw bytes
};

struct GenericPicture {
    std::uint8_t type = 3;  // ID3v2 / FLAC picture type; 3 front cover
    std::string mime;       // as declared
    std::string description;
    std::string data;
};

struct GenericTag {
    TagFormat format = TagFormat::Id3v2;
    std::vector<GenericItem> items;
    std::vector<GenericPicture> pictures;

    /// The first item of the key, when it holds text; none when the first one
    /// holds something else (a later one is not tried).
    const GenericItem* first(ItemKey key) const;
    std::optional<std::string> first_text(ItemKey key) const;
    void remove(ItemKey key);
    /// Replaces every item of the key by one text item (at the first one's place).
    void set(ItemKey key, std::string text);
    void push(ItemKey key, std::string text);
};

/// Vorbis comments: mapped keys become items, the rest stays in the remainder.
GenericTag split_vorbis(const VorbisComments& comments, VorbisComments& remainder);
VorbisComments merge_vorbis(const GenericTag& tag, VorbisComments remainder);

/// The key text of an MP4 atom: four bytes as Latin-1 characters; freeform
/// "name" when the mean is "com.apple.iTunes", else "mean:name".
std::string mp4_atom_key(const Mp4Ident& ident);
/// The key the item tables use: four characters, or "----:mean:name".
std::string mp4_table_key(const Mp4Ident& ident);
/// The identifier a table key names.
Mp4Ident mp4_ident_from_table_key(std::string_view key);

GenericTag split_mp4(const std::vector<Mp4Atom>& atoms, std::vector<Mp4Atom>& remainder);
std::vector<Mp4Atom> merge_mp4(const GenericTag& tag, std::vector<Mp4Atom> remainder);

/// Latin-1 bytes as UTF-8.
std::string latin1_to_text(std::string_view bytes);
/// UTF-8 as Latin-1 bytes; none when a character is above U+00FF.
std::optional<std::string> utf8_to_latin1(std::string_view text);

}  // namespace zyv::library
