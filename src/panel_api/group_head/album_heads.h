#pragma once
// Album group heads of the queue, history and playlist lists: the summary of
// a run of one album's tracks (names, count, total time, year and a quality
// line), the head pieces per heading style, the look the queue and history
// use, and how the head row, the meta row under it and the album art beside
// them are laid out. The panels decide where groups start; the rows are
// drawn from what this works out. UI thread.

#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/group_head/group_head.h"
#include "services/catalogue/library.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panel_api {

/// What the summary reads of one track of a group.
struct GroupTrackFacts {
    std::string album, album_artist, artist, genre, codec;
    services::TrackId track = 0;
    std::uint32_t sample_rate = 0;  // Hz, 0 = missing
    std::uint32_t duration_ms = 0;
    std::int16_t year = 0;
    std::uint16_t bitrate = 0;  // kbps, 0 = missing
    std::uint8_t bits = 0;      // 0 = missing
};

struct GroupSummary {
    std::string album;
    std::string artist;  // the album artist, else the artist
    std::string genre;
    std::string quality;
    /// Where the art comes from: not looked up yet, none, or a file path.
    enum class ArtState : std::uint8_t { NotLooked, None, Path } art = ArtState::NotLooked;
    std::string art_path;
    std::uint64_t total_ms = 0;
    services::TrackId first_track = 0;
    std::uint32_t count = 0;
    std::int16_t year = 0;
};

/// One pass over a group's tracks (at least one).
GroupSummary group_summary(const std::vector<GroupTrackFacts>& facts);
/// The non-empty parts of codec, sample format and bitrate range, spaced.
std::string quality_text(const std::optional<std::string>& codec, std::uint16_t lowest,
                         std::uint16_t highest, std::uint8_t bits, std::uint32_t rate);
/// "24/96 kHz", "44.1 kHz", "16 bit" or "".
std::string sample_format_text(std::uint8_t bits, std::uint32_t rate);

/// The heading styles of the lists' `headers` setting.
enum class HeaderMode : std::uint8_t { off = 0, compact = 1, expanded = 2 };

/// The look of a group head (logical px before the text scale where noted).
struct HeadLook {
    float art_size = 60;     // scaled
    float line_height = 30;  // scaled
    float art_offset = 0;
    float art_rounding = 0;
    float text_rem = 1;
    bool art_shown = true;
    bool extra_a = true, extra_b = true;  // passed on, not read by the renderer
    bool art_right = false;
};
/// The queue's and history's look, at the text scale `scale` (the design
/// state's text_scale in a panel, so bands and art follow the font size).
HeadLook default_head_look(float scale);

/// The group-head renderer's input of a summary (room for the art allowed).
GroupHeadData head_data(const GroupSummary& summary);
/// Expanded: artist, spacer, year; compact and off: artist, album, spacer,
/// year. The meta row always uses default_album_head_pieces.
std::vector<HeadPiece> head_pieces_for_mode(HeaderMode mode);

struct GroupHeadRow {
    std::vector<HeadPiece> pieces;
    GroupHeadData data;
    HeadLook look;
    float row_height = 30;  // scaled
    float band_top = 0;
    bool no_background = false;
};
/// The row at its default height, 30 px at the text scale `scale`.
GroupHeadRow group_head_row(std::vector<HeadPiece> pieces, GroupHeadData data, HeadLook look,
                            float scale);

/// The art beside an expanded group: a box at the art offset from its side,
/// holding a square shifted up by `shift` (the meta row draws the lower half
/// of the art the head row starts).
struct ArtBox {
    bool right = false;
    float offset = 0;
    float size = 0;
    float square_top = 0;  // offset - shift
    float rounding = 0;
    services::SharedPicture image;  // null: the music placeholder at 16 px
};

/// One head or meta row: its id, the band behind its pieces, and the art.
struct AlbumRowLayout {
    std::string id;  // "album-head-<row>" or "album-meta-<row>"
    float height = 0;
    HeadRow content;
    float band_top = 0;
    float band_height = 0;
    bool band_background = true;
    std::optional<ArtBox> art;
};

/// Looks the group's art path up once (kept in the summary) and asks the
/// thumbnails for it; the box shows the placeholder while none is ready.
ArtBox group_art(GroupSummary& summary, const HeadLook& look, float shift,
                 services::Library* library, services::Thumbs* thumbs);
/// The head row: art only in expanded mode while the look shows it.
AlbumRowLayout album_head_row(std::size_t row, GroupSummary& summary, HeaderMode mode,
                              const GroupHeadRow& head, services::Library* library,
                              services::Thumbs* thumbs);
/// The meta row under an expanded head: art shifted up by one line.
AlbumRowLayout album_meta_row(std::size_t row, GroupSummary& summary, const GroupHeadRow& head,
                              services::Library* library, services::Thumbs* thumbs);
/// The queue's and history's run row, its head (`heading`) or its meta row,
/// with the pieces of `mode` in the default look at the text scale `scale`.
AlbumRowLayout default_run_row(std::size_t row, GroupSummary& summary, bool heading,
                               HeaderMode mode, float scale, services::Library* library,
                               services::Thumbs* thumbs);

}  // namespace zyv::panel_api
