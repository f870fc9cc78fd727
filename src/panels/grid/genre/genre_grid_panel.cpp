/*
 * Builds the genre wall's tiles and makes the picture for a tile according to the chosen face: a
 * gradient card, nothing for the flat color, or covers, as one image or a 2 x 2 mosaic. Tiles hold
 * their own member rows, and two caches run alongside them by index, the cover samples and the
 * gradient cards; a finished build resets both with the tiles. Callers can take a ready picture
 * from wall_cover or ask for single covers through wall_cover_at. The menu code adds merging and
 * unmerging of genres and the choice of face.
 */
#include "panels/grid/genre/genre_grid_panel.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/name_color.h"
#include "library/genre/genre_folds.h"
#include "panel_api/options/option_submenu.h"
#include "panel_kit/theme/theme.h"
#include "panels/grid/wall_texts.h"

namespace zyv::panels::grid {

GenreGridPanel::GenreGridPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               GenreGridConfig config)
    : WallPanel(kind, std::move(context), std::move(config), false) {
    rebuild(false);
}

void GenreGridPanel::start_build(TileRequest request, bool follow) {
    run_build<GenreBuild>(
        std::move(request), follow, [](const TileRequest& r) { return build_genre_wall(r); },
        [this](GenreBuild& built) {
            covers_.clear();
            tiles_ = std::move(built.tiles);
            // Both caches are indexed by tile, so they must go when the tiles change. samples_
            // gets one unset slot per tile at once; cards_ is only cleared, and gradient_card
            // sizes it on first use.
            samples_.assign(tiles_.size(), std::nullopt);
            cards_.clear();
            set_picked(std::move(built.picks));
        });
}

std::optional<std::size_t> GenreGridPanel::find_playing(const Projection& p, TrackId id) const {
    return genre_playing_tile(p, tiles_, id);
}

std::vector<TrackId> GenreGridPanel::tile_tracks(std::size_t index) const {
    std::vector<TrackId> ids;
    if (index >= tiles_.size() || !projection_) return ids;
    const auto& members = tiles_[index].members;
    for (std::size_t i = 0; i < std::min(members.size(), kTileTracks); ++i)
        ids.push_back(projection_->ids[members[i]]);
    return ids;
}

QVariantMap GenreGridPanel::wall_tile(std::size_t index) {
    const GenreTile& t = tiles_[index];
    QStringList lines;
    if (config().counts) lines << wall_tally("genre-grid-tally", t.album_count, t.members.size());
    return {{"name", wall_name(t.name)},           {"lines", lines},
            {"face", int(config().face)},          {"key", wall_text(t.name)},
            {"picked", picked().count(index) > 0}, {"playing", playing_tile() == index}};
}

// The sample is worked out on first request and kept until the next build. An unset slot means not
// yet worked out, while an empty vector means the genre has no row on a named album. The returned
// reference points into samples_, so it must not be held across a build.
const std::vector<TrackId>& GenreGridPanel::cover_sample(std::size_t index) {
    static const std::vector<TrackId> none;
    if (index >= tiles_.size() || !projection_) return none;
    auto& sample = samples_[index];
    if (!sample) {
        const Projection& p = *projection_;
        std::vector<TrackId> ids;
        std::vector<PoolId> albums;
        for (const RowIndex r : tiles_[index].members) {
            if (pool_name(p.album_pool, p.album[r]).empty()) continue;
            // Rows on album A, album A, no album and album B give the tracks of the first and
            // fourth rows. The linear search stays cheap because at most three albums are on the
            // list when it runs.
            if (std::find(albums.begin(), albums.end(), p.album[r]) != albums.end()) continue;
            albums.push_back(p.album[r]);
            ids.push_back(p.ids[r]);
            if (ids.size() == 4) break;
        }
        sample = std::move(ids);
    }
    return *sample;
}

namespace {

/// `image` scaled to cover `box` and cropped to it.
void draw_covering(QPainter& painter, const QRectF& box, const QImage& image) {
    const QSizeF source = image.size();
    // The larger ratio fills the box in both directions. A 300 x 200 image in a 128 x 128 box has
    // ratios 0.43 and 0.64; with 0.64 the part drawn is 200 x 200, taken 50 px in from the left.
    // The image must not be null, as its size is a divisor.
    const qreal scale = std::max(box.width() / source.width(), box.height() / source.height());
    const QSizeF part(box.width() / scale, box.height() / scale);
    painter.drawImage(box, image,
                      QRectF((source.width() - part.width()) / 2,
                             (source.height() - part.height()) / 2, part.width(), part.height()));
}

constexpr int kFace = 256;  // px of the pictures made here; the view scales them

}  // namespace

QImage GenreGridPanel::wall_cover(std::size_t index) {
    if (index >= tiles_.size()) return {};
    if (config().face == TileFace::gradient) return gradient_card(index);
    if (config().face == TileFace::color) return {};  // the view draws the flat card
    const auto& sample = cover_sample(index);
    const QImage first = wall_cover_at(index, 0);
    // With one to three albums a single cover stands for the genre; with none, first is already a
    // null image.
    if (sample.size() < 4) return first;
    // A tinted genre whose first cover does not show is its name's card
    // (drawn by the view), not a wash over empty cells.
    if (first.isNull() && config().face == TileFace::tinted && !tiles_[index].name.empty())
        return {};
    // Four albums: a 2 x 2 mosaic, whichever covers are in yet; a cell whose
    // cover is not made yet (the first one too) stays clear, so the tile's
    // own ground shows there.
    QImage mosaic(kFace, kFace, QImage::Format_ARGB32_Premultiplied);
    mosaic.fill(Qt::transparent);
    QPainter painter(&mosaic);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal half = kFace / 2.0;
    for (int k = 0; k < 4; ++k) {
        // k counts cells row by row: k = 2 is column 0, row 1, so its corner is at (0, 128). The
        // first cover was fetched above and is reused.
        const QImage cover = k == 0 ? first : wall_cover_at(index, k);
        if (!cover.isNull())
            draw_covering(painter, QRectF((k % 2) * half, (k / 2) * half, half, half), cover);
    }
    return mosaic;
}

QImage GenreGridPanel::gradient_card(std::size_t index) {
    const bool light = model_->light();
    // A build leaves cards_ empty, so the size test catches new tiles; the flag catches a change
    // of theme, which goes into the colours.
    if (cards_.size() != tiles_.size() || cards_light_ != light) {
        cards_.assign(tiles_.size(), QImage());
        cards_light_ = light;
    }
    QImage& card = cards_[index];
    if (!card.isNull()) return card;
    const std::string& name = tiles_[index].name;
    const auto [base, accent] = design::name_color(name, {}, light);
    // The angle comes from the name, 0 degrees towards the top, turning
    // clockwise; the line spans the square's projection on it.
    const double degrees = design::name_gradient_angle(design::name_hash_or_zero(name, {}));
    const double a = degrees * std::numbers::pi / 180.0;
    const QPointF dir(std::sin(a), -std::cos(a));
    const double length = kFace * (std::abs(std::sin(a)) + std::abs(std::cos(a)));
    const QPointF centre(kFace / 2.0, kFace / 2.0);
    // At 0 degrees the line runs from (128, 256) up to (128, 0), length 256. At 45 degrees the
    // length is about 362 and the line goes from the bottom left corner to the top right one, so
    // the two end colours land in the corners.
    QLinearGradient gradient(centre - dir * (length / 2), centre + dir * (length / 2));
    gradient.setColorAt(0, panel_kit::to_qcolor(base));
    gradient.setColorAt(1, panel_kit::to_qcolor(accent));
    // card is a reference into cards_, so this assignment also stores the picture for the next
    // request.
    card = QImage(kFace, kFace, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&card);
    painter.fillRect(card.rect(), gradient);
    return card;
}

QImage GenreGridPanel::wall_cover_at(std::size_t index, int k) {
    const bool covers = config().face == TileFace::mosaic || config().face == TileFace::tinted;
    if (!covers || k < 0) return {};
    const auto& sample = cover_sample(index);
    if (std::size_t(k) >= sample.size()) return {};
    // The mosaic's other cells come next: their paths with this one's.
    return covers_.cover(context_, sample[std::size_t(k)], [&](std::vector<TrackId>& ids) {
        ids.insert(ids.end(), sample.begin(), sample.end());
    });
}

int GenreGridPanel::wall_cover_count(std::size_t index) {
    return int(cover_sample(index).size());
}

}  // namespace zyv::panels::grid

namespace zyv::panels::grid {

void GenreGridPanel::tile_entries(panel_api::Menu& menu, std::size_t hovered,
                                  const std::vector<std::size_t>& targets) {
    // The hovered genre is the merge target, so an unnamed or out-of-range tile ends here with no
    // entries.
    const std::string target = hovered < tiles_.size() ? tiles_[hovered].name : std::string();
    if (target.empty() || !context_.library) return;
    std::vector<std::string> sources;
    // With Rock hovered and Rock, Pop and an unnamed tile as targets, sources holds Pop alone.
    for (const std::size_t t : targets)
        if (t != hovered && t < tiles_.size() && !tiles_[t].name.empty())
            sources.push_back(tiles_[t].name);
    std::vector<std::string> folded;
    // With no store or no answer from the lookup, folded stays empty and the unmerge entry is left
    // out.
    if (auto* store = context_.library->store())
        if (auto members = zyv::library::genre_fold_members(*store, target))
            folded = std::move(*members);
    if (sources.empty() && folded.empty()) return;
    menu.separator();
    QPointer<services::Library> library = context_.library;
    if (!sources.empty()) {
        // Arguments built one by one: GCC 12 takes the braced list's
        // variants for uninitialised.
        i18n::MessageArgs args;
        if (sources.size() == 1)
            args.emplace_back(base::MessageArg{"source", sources[0]});
        else
            args.emplace_back(base::MessageArg{"count", std::int64_t(sources.size())});
        args.emplace_back(base::MessageArg{"target", target});
        const std::string label =
            i18n::tr(sources.size() == 1 ? "genre-grid-merge-one" : "genre-grid-merge-many", args);
        // The actions copy names rather than tile indices, since a build can replace the tiles
        // before they run, and they check the guarded library pointer at that time.
        menu.action("genre-grid-merge", label, "icons/tag.svg", [library, sources, target] {
            if (library) library->catalog_merge_genres(sources, target);
        });
    }
    if (!folded.empty()) {
        i18n::MessageArgs count;
        count.emplace_back(base::MessageArg{"count", std::int64_t(folded.size())});
        menu.action("genre-grid-unmerge", i18n::tr("genre-grid-unmerge", count), "icons/close.svg",
                    [library, target] {
                        if (library) library->catalog_unmerge_genre(target);
                    });
    }
}

void GenreGridPanel::display_entries(panel_api::Menu& menu, panel_api::WindowId) {
    QPointer<GenreGridPanel> self(this);
    // These callbacks can run after the panel is gone; the getter then gives 0 and the setter
    // returns.
    panel_api::ChoiceBinding face{
        [self] { return self ? std::uint8_t(self->config().face) : std::uint8_t(0); },
        [self](std::uint8_t v) {
            if (!self) return;
            self->edit_config([v](GenreGridConfig& c) { c.face = TileFace(v); });
            // Tiles, samples and cards do not depend on the face, so a redraw is enough.
            self->redraw();
        }};
    panel_api::Menu faces;
    for (auto& e : panel_api::choice_items(panel_api::tile_face_choices(),
                                           QPointer<QObject>(self.data()), face))
        faces.add(std::move(e));
    menu.submenu("genre-grid-tile-face", i18n::tr("genre-grid-tile-face"), "", std::move(faces));
}

}  // namespace zyv::panels::grid
