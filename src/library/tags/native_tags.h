#pragma once
// Our plain views of the native tags of the three written formats, free of
// parser types: ordered Vorbis comments, ID3v2 frames as the rating and
// listing rules need them, and MP4 atoms with their typed data.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyv::library {

/// (key, value) in block order.
using VorbisComments = std::vector<std::pair<std::string, std::string>>;

struct Id3v2FrameView {
    enum Kind { UserText, Popularimeter, Other };
    Kind kind = Other;
    std::string id;           // four characters
    std::string description;  // user text frames
    std::string value;        // user text frames: the first text after the description
    std::uint8_t rating = 0;  // popularimeter byte
};

/// An MP4 atom identifier: four bytes, or freeform (mean, name).
struct Mp4Ident {
    bool freeform = false;
    std::string code;  // four raw bytes when not freeform
    std::string mean, name;
    friend bool operator==(const Mp4Ident&, const Mp4Ident&) = default;
};

struct Mp4Data {
    enum Type { Utf8, Utf16, SignedInt, UnsignedInt, Bool, Picture, Pair, Other };
    Type type = Other;
    std::string text;  // text types: UTF-8
    std::int64_t number =
        0;  // integers, booleans; a pair as low | high << 16; a picture's format code
};

/// The decimal text of an integer or boolean value.
inline std::string mp4_number_text(const Mp4Data& d) {
    return d.type == Mp4Data::UnsignedInt ? std::to_string(static_cast<std::uint64_t>(d.number))
                                          : std::to_string(d.number);
}

struct Mp4Atom {
    Mp4Ident ident;
    std::vector<Mp4Data> data;
};

}  // namespace zyv::library
