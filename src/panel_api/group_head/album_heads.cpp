/*
 * Turns the facts of a group's tracks into a summary, and the summary into laid-out head and meta
 * rows. group_summary makes the names, totals and quality line; head_data and group_head_row wrap
 * them for render_group_head, and row_layout adds the band around the result. The summary is
 * passed on by non-const reference because group_art stores the outcome of its path lookup there.
 * Keep the same summary between layouts, or the library is asked again.
 */
#include "panel_api/group_head/album_heads.h"

#include "i18n/format.h"

namespace zyv::panel_api {

GroupSummary group_summary(const std::vector<GroupTrackFacts>& facts) {
    GroupSummary s;
    // An empty group returns the defaults; its count of 0 also keeps group_art from looking up a
    // track.
    if (facts.empty()) return s;
    const GroupTrackFacts& first = facts.front();
    bool same_codec = true, same_bits = true, same_rate = true;
    std::uint16_t lowest = 0, highest = 0;
    for (const auto& f : facts) {
        same_codec = same_codec && f.codec == first.codec;
        same_bits = same_bits && f.bits == first.bits;
        same_rate = same_rate && f.sample_rate == first.sample_rate;
        // Missing bitrates (0) are left out of the minimum, so 0, 320 and 192 give lowest 192 and
        // highest 320. lowest stays 0 only when no track has a bitrate.
        if (f.bitrate != 0 && (lowest == 0 || f.bitrate < lowest)) lowest = f.bitrate;
        highest = std::max(highest, f.bitrate);
        s.total_ms += f.duration_ms;
    }
    std::optional<std::string> codec;
    if (same_codec && !first.codec.empty()) codec = first.codec;
    s.count = std::uint32_t(facts.size());
    s.album = first.album;
    s.artist = first.album_artist.empty() ? first.artist : first.album_artist;
    s.genre = first.genre;
    s.year = first.year;
    s.first_track = first.track;
    // A value the tracks do not share is passed as missing, which drops it from the line. One
    // track with unknown bits among 16-bit ones counts as a difference too.
    s.quality = quality_text(codec, lowest, highest, same_bits ? first.bits : 0,
                             same_rate ? first.sample_rate : 0);
    return s;
}

std::string sample_format_text(std::uint8_t bits, std::uint32_t rate) {
    const std::string bit_text = bits != 0 ? std::to_string(bits) + " bit" : std::string();
    if (rate == 0) return bit_text;
    // Adding 5 rounds to the nearest 10 Hz, in 64 bits so that a rate near the 32-bit limit cannot
    // wrap. 44100 gives 4410 and one decimal, "44.1"; 96000 gives 9600 and none, "96"; 22050 gives
    // 2205 and two, "22.05".
    const std::uint64_t c = (std::uint64_t(rate) + 5) / 10;  // hundredths of a kHz
    const std::uint8_t decimals = c % 100 == 0 ? 0 : c % 10 == 0 ? 1 : 2;
    const std::string khz = i18n::format_decimal(decimals, double(c) / 100.0);
    if (khz.empty()) return bit_text;
    if (bits == 0) return khz + " kHz";
    return std::to_string(bits) + "/" + khz + " kHz";
}

std::string quality_text(const std::optional<std::string>& codec, std::uint16_t lowest,
                         std::uint16_t highest, std::uint8_t bits, std::uint32_t rate) {
    std::string bitrate;
    if (lowest != 0)
        bitrate = lowest == highest
                      ? std::to_string(lowest) + " kbps"
                      : std::to_string(lowest) + "-" + std::to_string(highest) + " kbps";
    std::string out;
    // Codec "FLAC", 16 bits, 44100 Hz and bitrates 800 to 1000 give "FLAC 16/44.1 kHz 800-1000
    // kbps"; an empty part leaves no double space.
    for (const std::string& part : {codec.value_or(""), sample_format_text(bits, rate), bitrate}) {
        if (part.empty()) continue;
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

HeadLook default_head_look(float scale) {
    HeadLook look;
    look.art_size = 60 * scale;
    look.line_height = 30 * scale;
    return look;
}

GroupHeadData head_data(const GroupSummary& s) {
    GroupHeadData d;
    d.artist = s.artist;
    d.album = s.album;
    d.genre = s.genre;
    d.quality = s.quality;
    d.duration_ms = s.total_ms;
    d.tracks = s.count;
    // A negative year would wrap to a large unsigned number; as 0 it makes the renderer leave the
    // year out.
    d.year = std::uint16_t(std::max<std::int16_t>(s.year, 0));
    d.tile_in_gutter = true;
    return d;
}

std::vector<HeadPiece> head_pieces_for_mode(HeaderMode mode) {
    // Expanded leaves the album out because the meta row's own pieces begin with it.
    if (mode == HeaderMode::expanded)
        return {HeadPiece::artist, HeadPiece::spacer, HeadPiece::year};
    return {HeadPiece::artist, HeadPiece::album, HeadPiece::spacer, HeadPiece::year};
}

GroupHeadRow group_head_row(std::vector<HeadPiece> pieces, GroupHeadData data, HeadLook look,
                            float scale) {
    GroupHeadRow row;
    row.pieces = std::move(pieces);
    row.data = std::move(data);
    row.look = look;
    row.row_height = 30 * scale;
    return row;
}

ArtBox group_art(GroupSummary& summary, const HeadLook& look, float shift,
                 services::Library* library, services::Thumbs* thumbs) {
    // Asked at most once per summary: a failed or empty answer is stored as None and not retried.
    // Without a library the state stays NotLooked, so a later call that has one can still look.
    if (summary.art == GroupSummary::ArtState::NotLooked && summary.count > 0 && library) {
        auto paths = library->catalog_track_paths({summary.first_track});
        if (paths && !paths->empty()) {
            summary.art = GroupSummary::ArtState::Path;
            summary.art_path = paths->front();
        } else {
            summary.art = GroupSummary::ArtState::None;
        }
    }
    ArtBox box;
    box.right = look.art_right;
    box.offset = look.art_offset;
    box.size = look.art_size;
    // With the default look at scale 1 the head row has shift 0 and top 0, and the meta row has
    // shift 30 and top -30. The 60 px square then shows its upper 30 px in one row and its lower
    // 30 px in the other.
    box.square_top = look.art_offset - shift;
    box.rounding = look.art_rounding;
    // The thumbnail is requested on every call, not kept in the summary, so a picture that becomes
    // ready later appears at the next layout.
    if (summary.art == GroupSummary::ArtState::Path && thumbs)
        box.image = thumbs->thumbnail(summary.art_path).picture;
    return box;
}

namespace {

HeadLayout layout_of(const HeadLook& look, float row_height) {
    HeadLayout l;
    l.text_rem = look.text_rem;
    l.row_height = row_height;
    l.art_radius = look.art_rounding;
    l.gutter_tile = look.art_size;
    l.gutter_offset = look.art_offset;
    l.gutter_used = look.art_shown;
    l.art_side = look.art_right ? ArtSide::right : ArtSide::left;
    return l;
}

// art_room reaches render_group_head as its prominent flag, which reserves the gutter beside the
// art and enlarges the artist.
AlbumRowLayout row_layout(std::string id, const GroupHeadRow& head,
                          const std::vector<HeadPiece>& pieces, bool art_room) {
    AlbumRowLayout out;
    out.id = std::move(id);
    out.height = head.row_height;
    out.content =
        render_group_head(pieces, head.data, layout_of(head.look, head.row_height), art_room);
    out.band_top = head.band_top;
    out.band_height = head.look.line_height;
    out.band_background = !head.no_background;
    return out;
}

}  // namespace

AlbumRowLayout album_head_row(std::size_t row, GroupSummary& summary, HeaderMode mode,
                              const GroupHeadRow& head, services::Library* library,
                              services::Thumbs* thumbs) {
    const bool expanded = mode == HeaderMode::expanded;
    AlbumRowLayout out =
        row_layout("album-head-" + std::to_string(row), head, head.pieces, expanded);
    if (expanded && head.look.art_shown)
        out.art = group_art(summary, head.look, 0, library, thumbs);
    return out;
}

AlbumRowLayout album_meta_row(std::size_t row, GroupSummary& summary, const GroupHeadRow& head,
                              services::Library* library, services::Thumbs* thumbs) {
    // Takes its pieces from default_album_head_pieces, not from head.pieces, and always asks for
    // art room so its text lines up with that of an expanded head.
    AlbumRowLayout out =
        row_layout("album-meta-" + std::to_string(row), head, default_album_head_pieces(), true);
    if (head.look.art_shown)
        out.art = group_art(summary, head.look, head.look.line_height, library, thumbs);
    return out;
}

AlbumRowLayout default_run_row(std::size_t row, GroupSummary& summary, bool heading,
                               HeaderMode mode, float scale, services::Library* library,
                               services::Thumbs* thumbs) {
    // Data, look and row are rebuilt on each call; only the art lookup in the summary carries
    // over.
    const auto head = group_head_row(head_pieces_for_mode(mode), head_data(summary),
                                     default_head_look(scale), scale);
    return heading ? album_head_row(row, summary, mode, head, library, thumbs)
                   : album_meta_row(row, summary, head, library, thumbs);
}

}  // namespace zyv::panel_api
