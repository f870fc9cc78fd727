#include "panels/grid/genre/genre_grid_panel.h"

#include "library/genre/genre_folds.h"
#include "panel_api/options/option_submenu.h"
#include "panels/grid/wall_texts.h"

namespace zyv::panels::grid {

GenreGridPanel::GenreGridPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               GenreGridConfig config)
    : WallPanel(kind, std::move(context), std::move(config), false) {
    rebuild(false);
}

QUrl GenreGridPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml"));
}

std::shared_ptr<panel_api::PanelView> GenreGridPanel::duplicate() const {
    return std::make_shared<GenreGridPanel>(kind(), context_, config());
}

void GenreGridPanel::build(const Projection& p) {
    projection_ = context_.library->projection();
    covers_.clear();
    tiles_ = group_genres(p, *rows());
    letters_ = genre_letters(tiles_);
    set_picked({});
    if (config().pick_filters && context_.query && context_.query->filter())
        set_picked(genre_picks(p, tiles_, *context_.query->filter()));
}

std::optional<std::size_t> GenreGridPanel::find_playing(const Projection& p, TrackId id) const {
    return genre_playing_tile(p, tiles_, id);
}

std::vector<TrackId> GenreGridPanel::tile_tracks(std::size_t index) const {
    std::vector<TrackId> ids;
    if (index >= tiles_.size() || !projection_) return ids;
    for (const RowIndex r : tiles_[index].members) ids.push_back(projection_->ids[r]);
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

QImage GenreGridPanel::wall_cover(std::size_t index) {
    const GenreTile& t = tiles_[index];
    const bool covers = config().face == TileFace::mosaic || config().face == TileFace::tinted;
    if (!covers || t.members.empty()) return {};
    return covers_.cover(context_, projection_->ids[t.members.front()]);
}

void GenreGridPanel::drive_query(const std::vector<std::size_t>& positions) {
    if (!config().pick_filters || !context_.query) return;
    zyv::library::FilterSet f =
        context_.query->filter() ? *context_.query->filter() : zyv::library::FilterSet{};
    zyv::library::clear_filter_column(f, zyv::library::FilterField::Genre);
    zyv::library::FilterEntry entry{zyv::library::FilterField::Genre, {}};
    for (const std::size_t i : positions)
        if (i < tiles_.size()) entry.values.push_back(tiles_[i].name);
    if (!entry.values.empty()) f.fields.push_back(std::move(entry));
    context_.query->set_filter(std::move(f));
}

QVariantMap GenreGridPanel::look() const {
    const GenreGridConfig& c = config();
    return wall_look(c.tile, c.gap, c.rounding, c.labels, c.label_align, c.vertical, c.letters,
                     c.letters_compact, c.letters_side, c.dim_playing, c.desaturate_playing,
                     c.dim_always, c.dim);
}

}  // namespace zyv::panels::grid

namespace zyv::panels::grid {

void GenreGridPanel::tile_entries(panel_api::Menu& menu, std::size_t hovered,
                                  const std::vector<std::size_t>& targets) {
    const std::string target = hovered < tiles_.size() ? tiles_[hovered].name : std::string();
    if (target.empty() || !context_.library) return;
    std::vector<std::string> sources;
    for (const std::size_t t : targets)
        if (t != hovered && t < tiles_.size() && !tiles_[t].name.empty())
            sources.push_back(tiles_[t].name);
    std::vector<std::string> folded;
    if (auto* store = context_.library->store())
        if (auto members = zyv::library::genre_fold_members(*store, target))
            folded = std::move(*members);
    if (sources.empty() && folded.empty()) return;
    menu.separator();
    QPointer<services::Library> library = context_.library;
    if (!sources.empty()) {
        const std::string label =
            sources.size() == 1
                ? i18n::tr("genre-grid-merge-one", {{"source", sources[0]}, {"target", target}})
                : i18n::tr("genre-grid-merge-many",
                           {{"count", std::int64_t(sources.size())}, {"target", target}});
        menu.action("genre-grid-merge", label, "icons/tag.svg", [library, sources, target] {
            if (library) library->catalog_merge_genres(sources, target);
        });
    }
    if (!folded.empty())
        menu.action("genre-grid-unmerge",
                    i18n::tr("genre-grid-unmerge", {{"count", std::int64_t(folded.size())}}),
                    "icons/close.svg", [library, target] {
                        if (library) library->catalog_unmerge_genre(target);
                    });
}

void GenreGridPanel::display_entries(panel_api::Menu& menu, panel_api::WindowId) {
    QPointer<GenreGridPanel> self(this);
    panel_api::ChoiceBinding face{
        [self] { return self ? std::uint8_t(self->config().face) : std::uint8_t(0); },
        [self](std::uint8_t v) {
            if (!self) return;
            self->edit_config([v](GenreGridConfig& c) { c.face = TileFace(v); });
            self->redraw();
        }};
    panel_api::Menu faces;
    for (auto& e : panel_api::choice_items(panel_api::tile_face_choices(),
                                           QPointer<QObject>(self.data()), face))
        faces.add(std::move(e));
    menu.submenu("genre-grid-tile-face", i18n::tr("genre-grid-tile-face"), "", std::move(faces));
}

}  // namespace zyv::panels::grid
