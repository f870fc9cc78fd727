#pragma once
// The head row above each group of a grouped track list (an album, an
// artist), built from the user's list of pieces, and the four faces of a
// group's art tile. The callers own the grouping and the sizes; this works
// out what each piece shows, and QML lays it out.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/color.h"

namespace zyv::panel_api {

enum class HeadPiece : std::uint8_t {
    artist,
    album,
    year,
    genre,
    quality,
    tracks,
    time,
    spacer,
    divider,
    art
};
/// The picker label id of a piece ("head-piece-artist").
const char* head_piece_label(HeadPiece piece);

std::vector<HeadPiece> default_artist_album_head_pieces();
std::vector<HeadPiece> default_album_head_pieces();
std::vector<HeadPiece> default_artist_head_pieces();

/// A span of a text that matched the search, in bytes.
struct Highlight {
    std::size_t start = 0, end = 0;
    friend bool operator==(const Highlight&, const Highlight&) = default;
};

struct GroupHeadData {
    std::string artist;
    std::vector<Highlight> artist_highlights;
    std::string album;
    std::vector<Highlight> album_highlights;
    std::optional<std::string> genre;
    std::optional<std::string> quality;
    std::uint32_t tracks = 0;
    std::uint64_t duration_ms = 0;
    std::uint16_t year = 0;  // 0: unknown
    enum class Art { None, Image, Placeholder } art = Art::None;
    bool tile_in_gutter = false;
};

enum class ArtSide : std::uint8_t { left, right };

struct HeadLayout {
    float text_rem = 1;
    float row_height = 0;
    float art_radius = 0;
    float gutter_tile = 0;
    float gutter_offset = 0;
    bool gutter_used = false;
    ArtSide art_side = ArtSide::left;
};

/// One element of the head row, left to right.
struct HeadItem {
    enum class Kind { Text, Spacer, Divider, Art } kind = Kind::Text;
    std::string text;
    std::vector<Highlight> highlights;
    std::string color;  // token name: "text_bright", "text_secondary", "text_faint"
    float size = 1;     // times the row's text size
    bool grows = false;
    bool shrinks = false;
    bool elide = false;  // one line, cut with an ellipsis
    bool min_width_zero = false;
    float art_size = 0;    // Art: the square's side
    float art_radius = 0;  // Art: the corner radius of its picture
};

struct HeadRow {
    std::vector<HeadItem> items;
    float padding_left = 8;
    float padding_right = 8;
};

HeadRow render_group_head(const std::vector<HeadPiece>& pieces, const GroupHeadData& data,
                          const HeadLayout& layout, bool prominent);

/// The track-count text ("1 track", "12 tracks").
std::string head_tracks_text(std::uint32_t tracks);
/// m:ss under an hour, h:mm:ss from one hour on.
std::string head_time_text(std::uint64_t ms);
/// Genre, quality, count and time as a head shows them side by side: one
/// text, joined by " | ".
std::string head_faint_run(const std::vector<std::string>& texts);

enum class TileFace : std::uint8_t { mosaic, tinted, gradient, color };
/// The translated label of a face.
std::string tile_face_label(TileFace face);

struct TileInput {
    TileFace face = TileFace::mosaic;
    /// Up to four covers; false for a cover that is missing.
    std::vector<bool> covers;
    std::uint32_t cover_count = 0;  // covers of the whole group
    std::string name;
    bool light = false;  // the light palette is in force
};

/// What a tile shows.
struct TileLook {
    enum class Kind { Placeholder, Cover, Mosaic, Card } kind = Kind::Placeholder;
    bool grayscale = false;
    /// Cover and Mosaic with the tinted face: a layer in `first` over them.
    bool tint = false;
    float tint_alpha = 115.0f / 255.0f;
    /// Card fill: a gradient from `first` to `second` at `angle`, or `first`.
    bool gradient = false;
    design::Color first;
    design::Color second;
    float angle = 0;
    std::uint64_t seed = 0;
    design::Color pattern;  // the readable text colour on `first`
};

TileLook render_tile_face(const TileInput& input);

}  // namespace zyv::panel_api
