/*
 * Turns a list of head pieces into row items, and a tile's name and covers into the look of its
 * face. render_group_head walks the pieces in order, gathering genre, quality, track count and
 * time into one faint text until another piece or the end closes it. Colours of head items are
 * names such as "text_faint", while tile colours are computed from the name by the design helpers.
 * Nothing is kept between calls.
 */
#include "panel_api/group_head/group_head.h"

#include <fmt/format.h>

#include "design/name_color.h"
#include "design/palette.h"
#include "i18n/messages.h"

namespace zyv::panel_api {

namespace {

bool has_piece(const std::vector<HeadPiece>& pieces, HeadPiece p) {
    return std::find(pieces.begin(), pieces.end(), p) != pieces.end();
}

HeadItem text_item(std::string text, std::string color) {
    HeadItem item;
    item.text = std::move(text);
    item.color = std::move(color);
    return item;
}

}  // namespace

const char* head_piece_label(HeadPiece piece) {
    // Indexed by the enum's numeric value, so the labels must stay in enumerator order and a new
    // piece needs its entry here. The id is returned untranslated, unlike the text from
    // tile_face_label.
    static const char* const labels[] = {
        "head-piece-artist",  "head-piece-album",  "head-piece-year", "head-piece-genre",
        "head-piece-quality", "head-piece-tracks", "head-piece-time", "head-piece-spacer",
        "head-piece-divider", "head-piece-art"};
    return labels[std::size_t(piece)];
}

std::vector<HeadPiece> default_artist_album_head_pieces() {
    return {HeadPiece::artist, HeadPiece::album, HeadPiece::spacer, HeadPiece::year};
}
std::vector<HeadPiece> default_album_head_pieces() {
    return {HeadPiece::album,   HeadPiece::spacer, HeadPiece::genre,
            HeadPiece::quality, HeadPiece::tracks, HeadPiece::time};
}
std::vector<HeadPiece> default_artist_head_pieces() {
    return {HeadPiece::artist, HeadPiece::spacer, HeadPiece::year};
}

std::string head_tracks_text(std::uint32_t tracks) {
    return i18n::tr("settings-common-tracks-count", {{"count", double(tracks)}});
}

std::string head_time_text(std::uint64_t ms) {
    // Part seconds are cut off, not rounded: 65999 ms gives "1:05". The hour form starts at
    // exactly 3600000 ms, so 3599999 gives "59:59" and 3600000 gives "1:00:00".
    const std::uint64_t s = (ms / 1000) % 60;
    if (ms < 3600000) return fmt::format("{}:{:02}", ms / 60000, s);
    return fmt::format("{}:{:02}:{:02}", ms / 3600000, (ms / 60000) % 60, s);
}

std::string head_faint_run(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& t : texts) {
        if (!joined.empty()) joined += " | ";
        joined += t;
    }
    return joined;
}

HeadRow render_group_head(const std::vector<HeadPiece>& pieces, const GroupHeadData& data,
                          const HeadLayout& layout, bool prominent) {
    HeadRow row;
    if (data.tile_in_gutter && layout.gutter_used && prominent) {
        // Padding keeps the text clear of the art drawn beside the row: a 60 px tile at offset 0
        // reserves 68 px, on the art's side only.
        const float clear = layout.gutter_tile + layout.gutter_offset + 8;
        (layout.art_side == ArtSide::left ? row.padding_left : row.padding_right) = clear;
    }
    // Texts waiting to be joined into one faint item. Clearing them in flush keeps a later run
    // from repeating them.
    std::vector<std::string> pending;
    auto flush = [&] {
        if (pending.empty()) return;
        row.items.push_back(text_item(head_faint_run(pending), "text_faint"));
        pending.clear();
    };
    for (HeadPiece piece : pieces) {
        // The continue statements here go on to the next piece of the loop, skipping the flush
        // below, so neighbouring faint pieces share one item. Genre, tracks and time in a row
        // become a single text with " | " between them.
        switch (piece) {
            case HeadPiece::genre:
                if (data.genre) pending.push_back(*data.genre);
                continue;
            case HeadPiece::quality:
                if (data.quality) pending.push_back(*data.quality);
                continue;
            case HeadPiece::tracks: pending.push_back(head_tracks_text(data.tracks)); continue;
            case HeadPiece::time: pending.push_back(head_time_text(data.duration_ms)); continue;
            default: break;
        }
        // Must run before the piece is added, or the gathered text would land after it. It runs
        // even when the piece then adds nothing, so an album piece with no album name still splits
        // a faint run.
        flush();
        switch (piece) {
            case HeadPiece::artist: {
                if (!data.artist.empty()) {
                    HeadItem item = text_item(data.artist, "text_bright");
                    item.highlights = data.artist_highlights;
                    // Only a prominent artist may shrink and elide; otherwise the name keeps the
                    // item's default sizing.
                    if (prominent) {
                        item.min_width_zero = true;
                        item.elide = true;
                        item.shrinks = true;
                        item.size = 1.125f;
                    }
                    row.items.push_back(std::move(item));
                } else if (!(has_piece(pieces, HeadPiece::album) && !data.album.empty())) {
                    HeadItem item = text_item(i18n::tr("head-unknown"), "text_faint");
                    item.min_width_zero = true;
                    item.elide = true;
                    item.shrinks = true;
                    row.items.push_back(std::move(item));
                }
                break;
            }
            case HeadPiece::album:
                if (!data.album.empty()) {
                    HeadItem item = text_item(data.album, "text_secondary");
                    item.highlights = data.album_highlights;
                    item.min_width_zero = true;
                    item.elide = true;
                    item.shrinks = true;
                    row.items.push_back(std::move(item));
                }
                break;
            case HeadPiece::year:
                if (data.year != 0)
                    row.items.push_back(text_item(std::to_string(data.year),
                                                  prominent ? "text_secondary" : "text_faint"));
                break;
            case HeadPiece::spacer: {
                HeadItem item;
                // Spacers and dividers both grow, taking up the free width, so the pieces after
                // them are pushed towards the far end.
                item.kind = HeadItem::Kind::Spacer;
                item.grows = true;
                row.items.push_back(std::move(item));
                break;
            }
            case HeadPiece::divider: {
                HeadItem item;
                item.kind = HeadItem::Kind::Divider;
                item.grows = true;
                item.color = "border";
                row.items.push_back(std::move(item));
                break;
            }
            case HeadPiece::art:
                if (data.art != GroupHeadData::Art::None) {
                    HeadItem item;
                    item.kind = HeadItem::Kind::Art;
                    // Leaves 8 px of the row's height free: a 30 px row gets 22 px art.
                    item.art_size = layout.row_height - 8;
                    item.art_radius = layout.art_radius;
                    row.items.push_back(std::move(item));
                }
                break;
            default: break;
        }
    }
    // A list ending in faint pieces, as default_album_head_pieces does, has nothing after them to
    // trigger the flush, so without this call their text would be lost.
    flush();
    return row;
}

std::string tile_face_label(TileFace face) {
    static const char* const ids[] = {"tile-face-mosaic", "tile-face-tinted", "tile-face-gradient",
                                      "tile-face-color"};
    return i18n::tr(ids[std::size_t(face)]);
}

TileLook render_tile_face(const TileInput& in) {
    TileLook look;
    // Colours, seed and angle are set for every face before the kind is chosen, so a tile that
    // falls back from covers to a card already has them.
    const auto [first, second] = design::name_color(in.name, {}, in.light);
    look.first = first;
    look.second = second;
    look.seed = design::name_hash_or_zero(in.name, {});
    look.angle = float(design::name_gradient_angle(look.seed));
    look.pattern = design::readable_text_on(first);
    const bool covers = in.cover_count > 0;
    auto covers_look = [&] {
        // Four covers or more make a mosaic and one to three a single cover. Grey covers belong to
        // the tinted face, where look.tint is set as well.
        look.kind = in.cover_count >= 4 ? TileLook::Kind::Mosaic : TileLook::Kind::Cover;
        look.grayscale = in.face == TileFace::tinted;
    };
    switch (in.face) {
        case TileFace::mosaic:
            // Without covers the kind keeps TileLook's default, whether or not the tile has a
            // name.
            if (covers) covers_look();
            break;
        case TileFace::tinted:
            // Its covers only once the first of them shows: until then (or
            // when it has no picture) a named group is its card, not a wash
            // over empty cells.
            if (covers && ((!in.covers.empty() && in.covers[0]) || in.name.empty())) {
                covers_look();
                look.tint = true;
            } else if (!in.name.empty()) {
                look.kind = TileLook::Kind::Card;
            }
            break;
        case TileFace::gradient:
            look.kind = TileLook::Kind::Card;
            look.gradient = true;
            break;
        case TileFace::color: look.kind = TileLook::Kind::Card; break;
    }
    return look;
}

}  // namespace zyv::panel_api
