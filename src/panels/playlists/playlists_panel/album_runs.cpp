// The album runs' head and detail lines as the view draws them.
#include "panels/playlists/playlists_panel.h"

#include <algorithm>
#include <cmath>

#include "design/state/design_state.h"
#include "panel_api/group_head/head_values.h"
#include "panels/playlists/playlists_panel/panel_shared.h"

namespace zyv::panels::playlists {

namespace {

// The saved pieces and the head renderer's name the same pieces in one order.
std::vector<panel_api::HeadPiece> head_pieces(const std::vector<HeadPiece>& pieces) {
    std::vector<panel_api::HeadPiece> out;
    // The cast goes by number, so a piece added to one enum or moved within it needs the same
    // place in the other; otherwise heads show the wrong piece without any error.
    for (auto p : pieces) out.push_back(panel_api::HeadPiece(std::uint8_t(p)));
    return out;
}

}  // namespace

// Works out the sizes that both lines of an album head share. An expanded head spans two lines and
// a compact one a single line, and the gaps come out of that space. With row height 24, spacing 2,
// gaps 4 and 2 and head height 30, expanded gives (52 - 6) / 2 = 23 per line, compact 26 - 6 = 20.
panel_api::HeadLook PlaylistsPanel::head_look() const {
    const float scale = float(design::text_scale());
    const float k = config().headers == Headers::expanded ? 2.f : 1.f;
    const float pitch = looks_.row_height + looks_.row_spacing;
    float available = (k * pitch - looks_.header_gap_above - looks_.header_gap_below) / k;
    if (std::isnan(available)) available = looks_.head_height;
    // The set head height is only an upper limit. Gaps larger than the space give a height of 0,
    // not a negative one.
    const float line = std::max(0.f, std::min(looks_.head_height, available));
    float art = line * k;
    // The margin is taken off on both sides: 23 per line expanded makes 46, and a margin of 2
    // leaves art of 42.
    art = std::max(0.f, art - 2 * looks_.art_margin);
    panel_api::HeadLook look;
    look.art_size = art * scale;
    look.line_height = line * scale;
    look.art_offset = looks_.art_margin * scale;
    look.art_rounding = looks_.art_rounding;
    look.text_rem = looks_.head_text / 16;
    look.art_shown = config().header_art;
    look.art_right = config().art_side == ArtSide::right;
    return look;
}

panel_api::AlbumRowLayout PlaylistsPanel::album_row(std::size_t row) {
    // The row has to be a line that belongs to a run, since its run number indexes the runs
    // directly.
    const PlaylistLine& line = built_.lines[row];
    auto& summary = built_.runs[line.run];
    const PlaylistsConfig& c = config();
    const bool expanded = c.headers == Headers::expanded;
    const float scale = float(design::text_scale());
    const auto look = head_look();
    auto pieces = expanded ? taken_pieces(c.header_name_line, default_name_pieces())
                           : taken_pieces(c.header_compact, default_compact_pieces());
    auto head =
        panel_api::group_head_row(head_pieces(pieces), panel_api::head_data(summary), look, scale);
    // Every line is one pitch high, in expanded mode too. With pitch 26, a head of 23 and a gap
    // above of 4, the band can move down by only 3.
    head.row_height = (looks_.row_height + looks_.row_spacing) * scale;
    // The gap above pushes the band down inside the line, never out of it.
    head.band_top = std::clamp(looks_.header_gap_above * scale, 0.f,
                               std::max(0.f, head.row_height - look.line_height));
    head.no_background = c.header_flush;
    services::Library* library = context_.library.data();
    services::Thumbs* thumbs = context_.thumbs.data();
    if (line.kind == LineKind::run_heading)
        return panel_api::album_head_row(
            row, summary,
            expanded ? panel_api::HeaderMode::expanded : panel_api::HeaderMode::compact, head,
            library, thumbs);
    auto out = panel_api::album_meta_row(row, summary, head, library, thumbs);
    // The detail line shows the panel's own meta pieces.
    panel_api::HeadLayout layout;
    layout.text_rem = look.text_rem;
    layout.row_height = head.row_height;
    layout.art_radius = look.art_rounding;
    layout.gutter_tile = look.art_size;
    layout.gutter_offset = look.art_offset;
    layout.gutter_used = look.art_shown;
    layout.art_side = look.art_right ? panel_api::ArtSide::right : panel_api::ArtSide::left;
    out.content = panel_api::render_group_head(
        head_pieces(taken_pieces(c.header_meta_line, default_meta_pieces())), head.data, layout,
        true);
    // The gap above belongs to the heading line. Repeated here, it would push the detail line away
    // from the head it continues.
    out.band_top = 0;
    return out;
}

}  // namespace zyv::panels::playlists
