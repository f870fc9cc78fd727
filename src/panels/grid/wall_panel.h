#pragma once
// What the album, artist and genre walls share: the rows in force under the
// query the wall follows, the rebuild on catalogue, query and selection
// changes, the playing tile, picks, play and the saved scroll position. A
// kind supplies its grouping and its tiles' faces. UI thread.

#include <QImage>

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "i18n/messages.h"
#include "library/projection/filter_set.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/nav/grid_geometry.h"
#include "panels/grid/tiles.h"
#include "panels/grid/wall_model.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::grid {

/// The playing track's id under the player's current entry, when the
/// library holds it.
std::optional<TrackId> playing_track_id(const panel_api::PanelContext& context);
/// Tiles' covers through the thumbnail service, by the path of a track of
/// the tile, each path looked up once per rebuild.
class CoverPaths {
public:
    QImage cover(const panel_api::PanelContext& context, TrackId id);
    void clear() { paths_.clear(); }

private:
    std::unordered_map<TrackId, std::string> paths_;
};
QVariantMap wall_look(float tile, float gap, float rounding, bool labels, core::TitleAlign align,
                      bool vertical, bool letters, bool letters_compact, core::LetterSide side,
                      bool dim_others, bool desaturate, float dim);
QVariantList letter_values(const std::vector<LetterMark>& marks);

template <core::PanelConfig Config>
class WallPanel : public dock::KindPanel<Config>, public WallHooks {
public:
    WallPanel(const dock::PanelKind& kind, panel_api::PanelContext context, Config config)
        : dock::KindPanel<Config>(kind, std::move(config), context.tab_hosts),
          context_(std::move(context)),
          model_(new WallModel(*this, this)) {
        origin_ = this->panel_id();
        // Restored panels start where they were left, unless they follow
        // the playing tile.
        if (this->config().scroll != 0 && !this->config().follow_playing)
            model_->set_restore(int(this->config().scroll));
        if (context_.selection) selected_ids_ = context_.selection->ids();
        if (context_.library)
            QObject::connect(context_.library, &services::Library::library_event, this,
                             [this](services::LibraryEvent e) {
                                 if (e == services::LibraryEvent::Changed ||
                                     e == services::LibraryEvent::PlayCountsReloaded)
                                     rebuild(true);
                                 else
                                     redraw();
                             });
        if (context_.thumbs)
            QObject::connect(context_.thumbs, &services::Thumbs::changed, this,
                             [this] { redraw(); });
        if (context_.query)
            QObject::connect(context_.query, &panel_api::query::SharedQuery::changed, this, [this] {
                if (this->config().query_source == core::QuerySource::global ||
                    picks_follow_query())
                    rebuild(false);
            });
        if (context_.selection)
            QObject::connect(context_.selection, &services::Selection::changed, this, [this] {
                if (this->config().query_source != core::QuerySource::selection) return;
                if (context_.selection->origin() == origin_) return;  // made here
                selected_ids_ = context_.selection->ids();
                rebuild(false);
            });
        if (context_.player)
            QObject::connect(context_.player, &services::Player::changed, this,
                             [this] { player_changed(); });
    }

    QObject* wall() { return model_; }
    const panel_api::PanelContext& context() const { return context_; }
    const RowList& rows() const { return rows_; }
    const std::set<std::size_t>& picked() const { return picked_; }
    std::optional<std::size_t> playing_tile() const { return playing_tile_; }
    std::optional<std::size_t> first_visible() const { return first_visible_; }

    /// The tracks of a tile, in rows order.
    virtual std::vector<TrackId> tile_tracks(std::size_t index) const = 0;

    core::Json dump() const override {
        Config saved = this->config();
        // The saved position is the live view's; 0 leaves the key out.
        saved.scroll = first_visible_ ? std::min<std::uint64_t>(*first_visible_,
                                                                wall_count() ? wall_count() - 1 : 0)
                                      : 0;
        auto json = core::config_to_json(saved);
        if (json) return *json;
        return dock::KindPanel<Config>::dump();
    }

    /// Recomputes the rows and tiles from the catalogue's projection.
    void rebuild(bool follow) {
        const auto before = playing_tile_;
        const auto p = context_.library ? context_.library->projection() : nullptr;
        if (!p) {
            rows_ = std::make_shared<const std::vector<RowIndex>>();
            picked_.clear();
            playing_tile_.reset();
            clear_tiles();
        } else {
            rows_ = visible_rows(*p, context_.library->order(), filter_in_force(), text_in_force());
            picked_.clear();
            build(*p);
            playing_track_ = playing_track_id(context_);
            playing_tile_ = playing_track_ ? find_playing(*p, *playing_track_) : std::nullopt;
        }
        model_->set_empty_text(p && p->row_count() == 0
                                   ? QString::fromStdString(i18n::tr("grid-library-empty"))
                                   : QString());
        if (follow && this->config().follow_playing && playing_tile_ && playing_tile_ != before)
            model_->set_restore(int(*playing_tile_));
        redraw();
    }

    // WallHooks
    void wall_press(std::size_t index, bool shift, bool ctrl) override {
        if (shift && anchor_) {
            picked_.clear();
            for (std::size_t i = std::min(*anchor_, index); i <= std::max(*anchor_, index); ++i)
                picked_.insert(i);
        } else if (ctrl) {
            if (!picked_.erase(index)) picked_.insert(index);
            anchor_ = index;
        } else {
            picked_ = {index};
            anchor_ = index;
        }
        picks_changed();
        redraw();
    }
    void wall_activate(std::size_t index) override {
        std::vector<TrackId> ids;
        if (picked_.count(index) && picked_.size() > 1) {
            for (const std::size_t i : picked_) {
                auto more = tile_tracks(i);
                ids.insert(ids.end(), more.begin(), more.end());
            }
        } else {
            ids = tile_tracks(index);
        }
        if (ids.empty()) return;
        auto r = panel_api::play_track_list(context_, ids, 0);
        if (!r) base::log_warn("zyv::panels", "a wall could not play: {}", r.error().message);
    }
    void wall_first_visible(std::size_t index) override { first_visible_ = index; }

protected:
    /// Groups `rows()` into the kind's tiles, orders them, and sets the
    /// picks restored from the shared query.
    virtual void build(const Projection& p) = 0;
    virtual void clear_tiles() = 0;
    virtual std::optional<std::size_t> find_playing(const Projection& p, TrackId id) const = 0;
    /// The facet this wall picks and ignores in its own rows; none for albums.
    virtual std::optional<library::FilterField> own_facet() const { return std::nullopt; }
    /// The picks changed by a press: albums publish the selection, the
    /// others may narrow the shared query.
    virtual void picks_changed() { publish_selection(); }
    virtual bool picks_follow_query() const { return false; }
    /// The wall's look, set on each redraw.
    virtual QVariantMap look() const = 0;
    virtual std::vector<LetterMark> letter_marks() const = 0;

    void set_picked(std::set<std::size_t> picked) { picked_ = std::move(picked); }
    std::optional<TrackId> playing_track() const { return playing_track_; }

    void redraw() {
        model_->set_look(look());
        model_->set_letters(letter_values(letter_marks()));
        model_->set_playing(playing_tile_ ? int(*playing_tile_) : -1);
        model_->announce();
        Q_EMIT this->changed();
    }

    void publish_selection() {
        if (!context_.selection) return;
        std::vector<TrackId> ids;
        for (const std::size_t i : picked_) {
            auto more = tile_tracks(i);
            ids.insert(ids.end(), more.begin(), more.end());
            if (ids.size() >= 1000) break;
        }
        if (ids.size() > 1000) ids.resize(1000);
        context_.selection->selection_set(std::move(ids), origin_);
    }

    /// The shared query's text with `global`; the own query while its box
    /// shows; else none.
    std::string text_in_force() const {
        const Config& c = this->config();
        if (c.query_source == core::QuerySource::global)
            return context_.query ? context_.query->text() : std::string();
        return c.search ? c.query : std::string();
    }
    library::FilterSet filter_in_force() const {
        library::FilterSet f;
        switch (this->config().query_source) {
            case core::QuerySource::local: break;
            case core::QuerySource::global:
                if (context_.query && context_.query->filter()) f = *context_.query->filter();
                break;
            case core::QuerySource::selection:
                f.ids.emplace(selected_ids_.begin(), selected_ids_.end());
                break;
        }
        if (auto facet = own_facet()) library::clear_filter_column(f, *facet);
        return f;
    }

    void player_changed() {
        const auto now = playing_track_id(context_);
        if (now == playing_track_) return;
        playing_track_ = now;
        const auto p = context_.library ? context_.library->projection() : nullptr;
        playing_tile_ = p && now ? find_playing(*p, *now) : std::nullopt;
        if (this->config().follow_playing && playing_tile_)
            model_->set_restore(int(*playing_tile_));
        redraw();
    }

    panel_api::PanelContext context_;
    WallModel* model_ = nullptr;

private:
    std::uint64_t origin_ = 0;
    RowList rows_ = std::make_shared<const std::vector<RowIndex>>();
    std::vector<TrackId> selected_ids_;
    std::set<std::size_t> picked_;
    std::optional<std::size_t> anchor_;
    std::optional<TrackId> playing_track_;
    std::optional<std::size_t> playing_tile_;
    std::optional<std::size_t> first_visible_;
};

}  // namespace zyv::panels::grid
