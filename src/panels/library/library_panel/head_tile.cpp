// The art tile of an expanded group header block: where each line draws its
// slice of the block's one square, and what the square shows (an album's
// cover, an artist's portrait or cover, a genre's face).
#include "panels/library/library_panel.h"

#include <set>

#include "design/state/design_state.h"
#include "library/projection/row_view.h"
#include "panel_api/group_head/group_head.h"
#include "panel_kit/text/qt_text.h"
#include "panel_kit/theme/theme.h"
#include "panels/library/library_panel/panel_shared.h"
#include "services/portraits/portraits.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::library {

using columns::GroupBy;
using columns::Headers;
using panel_kit::qt_text;

namespace {

/// What the tile view draws for a look (HeadTile.qml).
QString tile_kind_name(panel_api::TileLook::Kind kind) {
    // Placeholder leaves the switch by break and shares the final return, so a value outside the
    // listed kinds is drawn as a placeholder too.
    switch (kind) {
        case panel_api::TileLook::Kind::Cover: return QStringLiteral("cover");
        case panel_api::TileLook::Kind::Mosaic: return QStringLiteral("mosaic");
        case panel_api::TileLook::Kind::Card: return QStringLiteral("card");
        case panel_api::TileLook::Kind::Placeholder: break;
    }
    return QStringLiteral("placeholder");
}

}  // namespace

// Year groups have no tile even with header_art on; group_cover_paths() and group_art() likewise
// have nothing to give for them.
bool LibraryPanel::head_tile_shown() const {
    return config().headers == Headers::expanded && config().group_by != GroupBy::year &&
           config().header_art;
}

// Indent of the header text, in scaled units: at a scale of 1.5 a collapsible view without the
// tile gives 36. A view that cannot be folded needs no indent and gives 0.
double LibraryPanel::head_content_left() const {
    // With the tile, the head row's own padding keeps the text clear of it.
    return !head_tile_shown() && table_.view.collapsible ? 24 * table_.heights.scale : 0;
}

// The paths are looked up once per group index and kept in group_covers_. The returned reference
// points into that cache, so it must not be held across install(), which clears it when the
// indexes come to mean other groups.
const std::vector<std::string>& LibraryPanel::group_cover_paths(std::size_t group) const {
    auto found = group_covers_.find(group);
    if (found != group_covers_.end()) return found->second;
    // The entry is made before the checks below, so an early return or a failed lookup leaves an
    // empty list behind, and that list answers later calls until the next install().
    std::vector<std::string>& out = group_covers_[group];
    if (!projection_current() || group >= table_.view.groups.size()) return out;
    const auto& p = *table_.projection;
    const auto& g = table_.view.groups[group];
    // The group's first track stands for the whole group. An album or artist group takes its cover
    // from that one track, and gets none when the track's album or album artist is empty.
    const auto first = zyv::library::track_row(p, g.first_row);
    std::vector<TrackId> picked;
    switch (config().group_by) {
        case GroupBy::album:
            if (!first.album.empty()) picked.push_back(p.ids[g.first_row]);
            break;
        case GroupBy::artist:
            if (!first.album_artist.empty()) picked.push_back(p.ids[g.first_row]);
            break;
        case GroupBy::genre: {
            if (first.genre.empty() || !table_.view.rows) break;
            // One cover per distinct album, in group order, four at most.
            std::set<zyv::library::PoolId> albums;
            const auto& rows = *table_.view.rows;
            // Positions run over the view's rows, and rows[pos] gives the row in the projection.
            // Tracks from albums A, A, B, C pick the first, third and fourth: insert() reports
            // true only for an album not met before.
            for (auto pos = g.start; pos < g.end && pos < rows.size() && picked.size() < 4; ++pos) {
                const auto row = rows[pos];
                // Tracks without an album would otherwise take one of the four places under a
                // shared empty album.
                if (zyv::library::track_row(p, row).album.empty()) continue;
                if (albums.insert(p.album[row]).second) picked.push_back(p.ids[row]);
            }
            break;
        }
        case GroupBy::year: break;
    }
    if (picked.empty() || !context_.library) return out;
    if (auto paths = context_.library->catalog_track_paths(picked)) out = std::move(*paths);
    return out;
}

// Called for one line of one header block. The size, top and inset come from head_tile() for that
// line, while the picture is chosen per group, so the lines of a block agree on what they show. An
// invalid QVariant means no tile.
QVariant LibraryPanel::head_tile_value(std::size_t group, std::uint8_t line) const {
    if (!head_tile_shown()) return {};
    const auto t = head_tile(table_.heights, line, looks_.art_margin);
    const bool artist = config().group_by == GroupBy::artist;
    QVariantMap m;
    m[QStringLiteral("size")] = t.size;
    m[QStringLiteral("top")] = t.top;
    m[QStringLiteral("inset")] = t.inset;
    m[QStringLiteral("right")] = config().art_side == columns::ArtSide::right;
    // Half the size turns the square into a circle: a 96 unit tile gets a radius of 48. Only
    // artist groups follow portrait_circle.
    m[QStringLiteral("radius")] =
        artist && config().portrait_circle ? t.size * 0.5 : double(looks_.art_rounding);
    QVariantList images;
    // The view may lag behind the library, so the group is read only while the projection is
    // current and the index is in range. Otherwise a genre tile is rendered with an empty name.
    const bool known = projection_current() && group < table_.view.groups.size();
    if (config().group_by == GroupBy::genre) {
        const auto face = panel_api::TileFace(config().genre_face);
        panel_api::TileInput in;
        in.face = face;
        if (known) {
            const auto& g = table_.view.groups[group];
            in.name = std::string(zyv::library::track_row(*table_.projection, g.first_row).genre);
        }
        in.light = design::palette_is_light();
        // The group's covers count whether or not their thumbnails are in
        // yet: one still loading is a missing cell, not a smaller mosaic.
        // A group none of whose tracks has a cover has no covers at all, and
        // shows the face's look without them rather than empty cells.
        std::vector<QImage> pictures;
        // Only these two faces use covers, so the others skip the lookups.
        if ((face == panel_api::TileFace::mosaic || face == panel_api::TileFace::tinted) &&
            context_.thumbs) {
            const auto& paths = group_cover_paths(group);
            bool any = false;
            for (std::size_t k = 0; k < paths.size(); ++k) {
                const auto look = context_.thumbs->thumbnail(paths[k]);
                // A thumbnail still loading is not Missing, so it is enough to keep the covers in
                // play.
                any = any || look.state != services::ThumbLookup::State::Missing;
                if (k >= 4) continue;
                // A cover with no picture yet adds a null image, which keeps pictures and
                // in.covers the same length and in the same order. With the second of three still
                // loading, covers is true, false, true and cover_count is 3.
                pictures.push_back(look.picture ? look.picture->image : QImage());
                in.covers.push_back(!pictures.back().isNull());
            }
            if (any) {
                in.cover_count = std::uint32_t(paths.size());
            } else {
                pictures.clear();
                in.covers.clear();
            }
        }
        const auto look = panel_api::render_tile_face(in);
        m[QStringLiteral("kind")] = tile_kind_name(look.kind);
        m[QStringLiteral("grey")] = look.grayscale;
        m[QStringLiteral("tint")] = look.tint;
        m[QStringLiteral("tintAlpha")] = look.tint_alpha;
        m[QStringLiteral("first")] = panel_kit::to_qcolor(look.first);
        m[QStringLiteral("second")] = panel_kit::to_qcolor(look.second);
        m[QStringLiteral("gradient")] = look.gradient;
        m[QStringLiteral("angle")] = look.angle;
        m[QStringLiteral("name")] = qt_text(in.name);
        // The number of pictures the chosen look can use. A card or a placeholder sends none, even
        // when thumbnails were fetched.
        const std::size_t shown = look.kind == panel_api::TileLook::Kind::Mosaic  ? 4
                                  : look.kind == panel_api::TileLook::Kind::Cover ? 1
                                                                                  : 0;
        // The second bound matters when a mosaic has fewer than four covers: three pictures give
        // three images, null ones included.
        for (std::size_t k = 0; k < shown && k < pictures.size(); ++k)
            images.push_back(pictures[k]);
    } else if (const auto art = group_art(group); !art.isNull()) {
        // Album and artist groups show a single picture as a cover; a null image from group_art()
        // means the placeholder.
        m[QStringLiteral("kind")] = QStringLiteral("cover");
        images.push_back(art);
    } else {
        m[QStringLiteral("kind")] = QStringLiteral("placeholder");
    }
    m[QStringLiteral("images")] = images;
    return m;
}

// Returns a null image when there is nothing to show yet, which head_tile_value() turns into a
// placeholder.
QImage LibraryPanel::group_art(std::size_t group) const {
    if (!projection_current() || group >= table_.view.groups.size() ||
        config().group_by == GroupBy::year)
        return {};
    // An artist's portrait when there is one, else the group's cover.
    if (config().group_by == GroupBy::artist && context_.portraits) {
        const auto r =
            zyv::library::track_row(*table_.projection, table_.view.groups[group].first_row);
        // The album artist names the portrait, with the track's artist as the fallback. That
        // fallback serves portraits only: group_cover_paths() picks nothing for an artist group
        // without an album artist.
        const std::string name(r.album_artist.empty() ? r.artist : r.album_artist);
        if (auto picture = context_.portraits->portrait(name)) return picture->image;
    }
    const auto& paths = group_cover_paths(group);
    if (paths.empty() || !context_.thumbs) return {};
    // Only the first path is asked for, and a thumbnail without a picture falls through to the
    // null image.
    if (auto look = context_.thumbs->thumbnail(paths.front()); look.picture)
        return look.picture->image;
    return {};
}

}  // namespace zyv::panels::library
