#pragma once
// What the album, artist and genre walls share: the rows in force under the
// query the wall follows, the rebuild on catalogue, query and selection
// changes, the playing tile, picks, play and the saved scroll position. A
// kind supplies its grouping and its tiles' faces. The tiles are built at
// once on each change (the build spreads over the shared pool and joins), so
// what is shown is always the query in force. UI thread.

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "i18n/messages.h"
#include "library/projection/filter_set.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/nav/grid_geometry.h"
#include "panel_kit/nav/lapse_refresh.h"
#include "panels/common/facet_claim.h"
#include "panels/common/playing_track.h"
#include "panels/grid/grid_nav.h"
#include "panels/grid/scroll_menu.h"
#include "panels/grid/tiles.h"
#include "panels/grid/wall_model.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::grid {

/// How many tiles on either side of one whose path is not known yet have
/// theirs looked up with it: the lines the view is about to show.
inline constexpr std::size_t kCoverReach = 64;

/// Tiles' covers through the thumbnail service, by the path of a track of
/// the tile, each path looked up once per rebuild.
class CoverPaths {
public:
    /// Adds to its list the art tracks of the tiles around the one asked for.
    using Nearby = std::function<void(std::vector<TrackId>&)>;
    /// The picture of the tile whose art track is `id`. A track whose path
    /// is not known yet has it looked up with those `nearby` gives, in one
    /// query by id (an id the catalogue does not hold has no picture).
    QImage cover(const panel_api::PanelContext& context, TrackId id, const Nearby& nearby = {});
    void clear() { paths_.clear(); }

private:
    void resolve(const panel_api::PanelContext& context, std::vector<TrackId> ids);
    std::unordered_map<TrackId, std::string> paths_;
};
/// Calls `add` with each tile index within `kCoverReach` of `index`, below
/// `count`.
template <class F>
void near_tiles(std::size_t index, std::size_t count, F&& add) {
    const std::size_t from = index > kCoverReach ? index - kCoverReach : 0;
    for (std::size_t i = from; i < std::min(count, index + kCoverReach + 1); ++i) add(i);
}
QVariantMap wall_look(float tile, float gap, float rounding, bool labels, core::TitleAlign align,
                      bool vertical, bool letters, bool letters_compact, core::LetterSide side,
                      bool dim_others, bool desaturate, bool dim_always, float dim);
QVariantList letter_values(const std::vector<LetterMark>& marks);
/// `wall_look` of a wall's configuration.
template <class Config>
QVariantMap wall_look(const Config& c) {
    return wall_look(c.tile, c.gap, c.rounding, c.labels, c.label_align, c.vertical, c.letters,
                     c.letters_compact, c.letters_side, c.dim_playing, c.desaturate_playing,
                     c.dim_always, c.dim);
}
/// The look the artist and genre walls add: a caption block of one height
/// whether or not the tally shows, the picked tiles' names in the accent.
inline QVariantMap names_look(QVariantMap look) {
    look["captionBase"] = 40;
    look["accentPicked"] = true;
    return look;
}

class GridPanel;
class ArtistGridPanel;
class GenreGridPanel;

// The walls' sections of the panel settings window, built in
// grid_settings.cpp; the base below hands each kind's out.
std::vector<panel_api::SettingSection> wall_appearance_sections(
    GridPanel& panel, const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> wall_appearance_sections(
    ArtistGridPanel& panel, const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> wall_appearance_sections(
    GenreGridPanel& panel, const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> wall_behavior_sections(
    GridPanel& panel, const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> wall_behavior_sections(
    ArtistGridPanel& panel, const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> wall_behavior_sections(
    GenreGridPanel& panel, const panel_kit::SettingsSearch& search);
/// "Layout": the Vertical Layout row; any other name gives nothing.
std::vector<panel_api::SettingSection> wall_kind_page(GridPanel& panel, std::string_view name,
                                                      const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> wall_kind_page(ArtistGridPanel& panel, std::string_view name,
                                                      const panel_kit::SettingsSearch& search);
std::vector<panel_api::SettingSection> wall_kind_page(GenreGridPanel& panel, std::string_view name,
                                                      const panel_kit::SettingsSearch& search);

/// The base of the wall kinds: `Tile` is what one tile of the kind holds,
/// `Panel` the kind's class (copied over the same context and
/// configuration). A kind states its grouping, its tiles' faces and its pages.
template <core::PanelConfig Config, class Tile, class Panel>
class WallPanel : public dock::KindPanel<Config>, public WallHooks, public GridHost {
public:
    using ConfigType = Config;
    // What its settings window shows of the kind (the settings pages), from
    // the kind's own builders.
    std::vector<panel_api::SettingSection> appearance_sections(
        const panel_kit::SettingsSearch& search) override {
        return wall_appearance_sections(static_cast<Panel&>(*this), search);
    }
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override {
        return wall_behavior_sections(static_cast<Panel&>(*this), search);
    }
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override {
        return wall_kind_page(static_cast<Panel&>(*this), name, search);
    }
    /// `select_all`: Ctrl+A picks every tile (the album wall).
    WallPanel(const dock::PanelKind& kind, panel_api::PanelContext context, Config config,
              bool select_all)
        : dock::KindPanel<Config>(kind, std::move(config), context.tab_hosts),
          context_(std::move(context)),
          model_(new WallModel(*this, this)),
          nav_(*this, select_all) {
        origin_ = this->panel_id();
        // Restored panels start where they were left, unless they follow
        // the playing tile.
        if (this->config().scroll != 0 && !this->config().follow_playing)
            model_->set_restore(int(this->config().scroll));
        if (context_.selection) selected_ids_ = context_.selection->ids();
        if (context_.library)
            QObject::connect(context_.library, &services::Library::library_event, this,
                             [this](services::LibraryEvent e) {
                                 using E = services::LibraryEvent;
                                 playing_lookup_.forget();
                                 if (e == E::Changed) {
                                     library_changed();
                                     rebuild(true);
                                 } else if (e == E::PlayCountBumped) {
                                     play_counted();
                                 } else if (e == E::PlayCountsReloaded) {
                                     play_counts_reloaded();
                                 } else {
                                     redraw();
                                 }
                             });
        // Pictures land in bursts (many fetches run at once): the view reads
        // its tiles' pictures again, and only those, at most once a frame.
        pictures_.setSingleShot(true);
        pictures_.setInterval(16);
        QObject::connect(&pictures_, &QTimer::timeout, this, [this] { model_->pictures_landed(); });
        if (context_.thumbs)
            QObject::connect(context_.thumbs, &services::Thumbs::changed, this,
                             [this] { picture_landed(); });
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
        panel_api::follow_readings(this, [this] { redraw(); });
        panel_kit::on_language_change(this, [this] { redraw(); });
    }

    ~WallPanel() override {
        if (!context_.query) return;
        // Told first: the query's announcement must not reach this half-gone
        // panel, whose kind has already gone.
        QObject::disconnect(context_.query, nullptr, this, nullptr);
        facet_claim_.release(context_.query);
    }

    QUrl view_source() const override {
        return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml"));
    }
    std::shared_ptr<panel_api::PanelView> duplicate() const override {
        return std::make_shared<Panel>(this->kind(), context_, this->config());
    }

    QObject* wall() { return model_; }
    const std::vector<Tile>& tiles() const { return tiles_; }
    std::size_t wall_count() const override { return tiles_.size(); }
    const panel_api::PanelContext& context() const { return context_; }
    const RowList& rows() const { return rows_; }
    /// The projection the shown tiles were built from.
    const std::shared_ptr<const Projection>& projection() const { return projection_; }
    /// A build was asked for and has not landed yet (only while one runs).
    bool building() const { return installed_ != builds_; }
    const std::set<std::size_t>& picked() const { return nav_.selection(); }
    GridNav& wall_nav() override { return nav_; }
    std::optional<std::size_t> playing_tile() const { return playing_tile_; }
    std::optional<std::size_t> first_visible() const { return first_visible_; }

    // GridHost
    GridLayout layout() const override {
        const Config& c = this->config();
        GridLayout l;
        l.extent = float(model_->extent());
        l.tile = std::max(1.0f, c.tile);
        l.gap = std::max(0.0f, c.gap);
        l.rows_flow = c.vertical;
        l.titles = c.labels;
        // The keys step by the lanes the view draws: its caption block, and
        // the kind's lanes before the first layout.
        if (model_->caption() > 0) l.title_height = float(model_->caption());
        l.fallback_per_line = lanes_before_layout();
        return l;
    }
    std::size_t tile_count() const override { return wall_count(); }
    void scroll_to_line(std::size_t line) override {
        model_->set_scroll_line(int(line));
        redraw();
    }
    void play_tiles(const std::vector<std::size_t>& positions) override {
        const std::vector<TrackId> ids = tracks_of(positions, kPlayTracks);
        // A failure stays in the status strip until a play goes through;
        // the player is left as it was.
        auto r = ids.empty() ? base::Result<>{} : panel_api::play_track_list(context_, ids, 0);
        std::optional<std::string> error;
        if (!r) {
            error = "library: " + r.error().message;
            base::log_warn("zyv::panels", "a wall could not play: {}", r.error().message);
        }
        if (error != play_error_) {
            play_error_ = std::move(error);
            redraw();
        }
    }
    void publish_selection(const std::vector<TrackId>& ids) override {
        if (context_.selection) context_.selection->selection_set(ids, origin_, this);
    }
    /// With the picks following the query, they become the shared
    /// filter's values of the wall's facet.
    void drive_query(const std::vector<std::size_t>& positions) override {
        const auto facet = own_facet();
        if (!facet || !picks_follow_query() || !context_.query) return;
        zyv::library::FilterSet f =
            context_.query->filter() ? *context_.query->filter() : zyv::library::FilterSet{};
        zyv::library::clear_filter_column(f, *facet);
        zyv::library::FilterEntry entry{*facet, {}};
        for (const std::size_t i : positions)
            if (i < tiles_.size()) entry.values.push_back(tile_name(i));
        facet_claim_.note(*facet, entry.values);
        if (!entry.values.empty()) f.fields.push_back(std::move(entry));
        context_.query->set_filter(std::move(f));
    }
    void refresh() override { redraw(); }
    void start_lapse_refresh() override {
        if (const auto& at = nav_.type_ahead().last_key)
            panel_kit::refresh_when_lapsed(this, *at, [this] { redraw(); });
    }

    core::Json dump() const override {
        Config saved = this->config();
        // The saved position is the live view's; 0 leaves the key out. A
        // wall not laid out yet (a hidden tab) keeps the place it is to
        // open at.
        const std::uint64_t last = wall_count() ? wall_count() - 1 : 0;
        if (first_visible_)
            saved.scroll = std::min<std::uint64_t>(*first_visible_, last);
        else
            saved.scroll = model_->restore() > 0 ? std::uint64_t(model_->restore()) : 0;
        auto json = dock::saved_config_json(saved, this->kind().name);
        if (json) return *json;
        return dock::KindPanel<Config>::dump();
    }

    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override {
        QPointer<panel_api::PanelView> self(this);
        const auto run = [self](std::function<void(WallPanel&)> fn) {
            return [self, fn] {
                if (auto* p = dynamic_cast<WallPanel*>(self.data())) fn(*p);
            };
        };
        if (own_facet()) {
            panel_api::MenuEntry clear;
            clear.id = clear_picked_id();
            clear.label = i18n::tr(clear.id);
            clear.icon = "icons/close.svg";
            clear.enabled = !nav_.selection().empty();
            clear.action = run([](WallPanel& p) { p.clear_picked(); });
            menu.add(std::move(clear));
            menu.separator();
        }
        menu.action("grid-jump-to-playing", i18n::tr("grid-jump-to-playing"), "icons/disc-3.svg",
                    run([](WallPanel& p) { p.pick_playing_tile(); }));
        panel_api::MenuEntry follow;
        follow.id = "tracking-follow";
        follow.label = i18n::tr("tracking-follow");
        follow.icon = "icons/locate-fixed.svg";
        follow.action = run([](WallPanel& p) { p.set_follow_playing(!p.config().follow_playing); });
        follow.checked = [on = this->config().follow_playing] { return on; };
        menu.add(std::move(follow));
        menu.separator();
        panel_api::MenuEntry display;
        display.id = "library-menu-display";
        display.label = i18n::tr("library-menu-display");
        display.enabled = false;
        menu.add(std::move(display));
        add_scroll_submenu(
            menu,
            [self]() -> std::optional<bool> {
                auto* p = dynamic_cast<WallPanel*>(self.data());
                if (!p) return std::nullopt;
                return p->config().vertical;
            },
            [self](bool vertical) {
                if (auto* p = dynamic_cast<WallPanel*>(self.data())) p->set_vertical(vertical);
            });
        display_entries(menu, window);
        QPointer<WallPanel> typed(this);
        auto binding = panel_api::query::config_query_binding(typed, [](WallPanel& p, bool on) {
            if (p.config().search != on) p.set_search_shown(on);
        });
        menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
        return menu;
    }

    /// A toggle entry over one flag of the configuration.
    panel_api::MenuEntry flag_entry(const char* id, const char* icon, bool Config::*flag) {
        QPointer<panel_api::PanelView> self(this);
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.icon = icon;
        e.action = [self, flag] {
            if (auto* p = dynamic_cast<WallPanel*>(self.data())) {
                p->edit_config([flag](Config& c) { c.*flag = !(c.*flag); });
                p->flags_changed();
                p->redraw();
            }
        };
        e.checked = [self, flag] {
            auto* p = dynamic_cast<WallPanel*>(self.data());
            return p && p->config().*flag;
        };
        return e;
    }

    /// A settings row's change: the key written, the wall drawn again.
    void set_option(const std::function<void(Config&)>& change) {
        this->edit_config(change);
        flags_changed();
        redraw();
    }
    /// On: the picks go to the shared query; off: the wall's facet leaves
    /// it. The tiles are built again either way.
    void set_pick_filters(bool on) requires requires(Config c) { c.pick_filters; }
    {
        if (this->config().pick_filters == on) return;
        this->edit_config([on](Config& c) { c.pick_filters = on; });
        if (on)
            drive_query(std::vector<std::size_t>(nav_.selection().begin(), nav_.selection().end()));
        else
            drop_own_facet();
        rebuild(false);
    }
    void set_vertical(bool on) {
        if (this->config().vertical == on) return;
        this->edit_config([on](Config& c) { c.vertical = on; });
        model_->set_restore(-1);
        redraw();
    }
    void set_follow_playing(bool on) {
        this->edit_config([on](Config& c) { c.follow_playing = on; });
        if (on) scroll_to_playing();
        redraw();
    }
    void set_query_source(core::QuerySource source) {
        if (this->config().query_source == source) return;
        this->edit_config([source](Config& c) { c.query_source = source; });
        if (source == core::QuerySource::selection && context_.selection)
            selected_ids_ = context_.selection->ids();
        rebuild(false);
    }
    void set_search_shown(bool on) {
        this->edit_config([on](Config& c) { c.search = on; });
        rebuild(false);
    }
    /// Picks the playing tile alone and brings it into view.
    void pick_playing_tile() {
        if (!playing_tile_) return;
        nav_.move_to(*playing_tile_, false);
        scroll_to_playing();
    }
    /// Asks the view to centre the playing tile's line, gliding there with
    /// `smooth_follow`; nothing without a playing tile.
    void scroll_to_playing() {
        if (!playing_tile_) return;
        model_->set_follow(int(*playing_tile_), this->config().smooth_follow);
        redraw();
    }
    /// The view was left alone for the idle time after browsing.
    void resume_idle() {
        if (this->config().resume_playing) scroll_to_playing();
    }
    /// Empties the picks and takes the wall's facet out of the shared filter.
    void clear_picked() {
        nav_.set_selection({});
        nav_.forget_places();
        if (context_.selection) context_.selection->selection_set({}, origin_);
        drop_own_facet();
        redraw();
    }
    /// Takes the wall's facet out of the shared filter.
    void drop_own_facet() {
        facet_claim_.forget();
        const auto facet = own_facet();
        if (facet && context_.query && context_.query->filter()) {
            zyv::library::FilterSet f = *context_.query->filter();
            zyv::library::clear_filter_column(f, *facet);
            context_.query->set_filter(std::move(f));
        }
    }

    /// Builds the rows and tiles again from the catalogue's projection and
    /// the query in force, before it returns. `follow`: a new playing tile is
    /// brought into view.
    void rebuild(bool follow) {
        const std::uint64_t build = ++builds_;
        const auto p = context_.library ? context_.library->projection() : nullptr;
        if (!p) {
            installed_ = build;
            projection_.reset();
            rows_ = std::make_shared<const std::vector<RowIndex>>();
            letters_.clear();
            playing_tile_.reset();
            tiles_.clear();
            nav_.set_selection({});
            model_->tiles_rebuilt();
            show_built(
                !text_in_force().empty() || !zyv::library::filter_is_empty(filter_in_force()),
                false);
            redraw();
            return;
        }
        TileRequest r;
        r.projection = p;
        r.order = context_.library->order();
        r.projection_generation = context_.library->generation();
        r.filter = filter_in_force();
        r.text = text_in_force();
        r.playing = playing_track_id(context_);
        if (picks_follow_query() && context_.query) r.picks_from = context_.query->filter();
        start_build(std::move(r), follow);
    }

    // WallHooks
    void wall_press(std::size_t index, bool shift, bool ctrl) override {
        // The artist and genre walls unpick their only pick on a plain press.
        nav_.pick(index, ctrl, shift, own_facet().has_value());
    }
    // A double click plays the tile clicked, even one of several picked.
    void wall_activate(std::size_t index) override { play_tiles({index}); }
    QObject* wall_menu(int index, QObject* parent) override {
        return new panel_api::MenuModel(tile_menu(index, panel_api::shown_window(*this)), parent);
    }
    /// The right-click menu: over a tile its entries (on the picks when it
    /// is among them, else on it alone, picked), then the panel menu.
    panel_api::Menu tile_menu(int index, panel_api::WindowId window) {
        panel_api::Menu menu;
        if (index >= 0 && std::size_t(index) < wall_count()) {
            const std::size_t h = std::size_t(index);
            if (!nav_.selection().count(h)) nav_.pick(h, false, false, false);
            const std::vector<std::size_t> targets(nav_.selection().begin(),
                                                   nav_.selection().end());
            const std::vector<TrackId> tracks = tracks_of(targets, menu_track_cap());
            const std::string label =
                targets.size() <= 1
                    ? i18n::tr("library-play")
                    : i18n::tr(play_many_id(), {{"count", std::int64_t(targets.size())}});
            QPointer<panel_api::PanelView> self(this);
            panel_api::PlayAction play{this, [self, targets] {
                                           if (auto* p = dynamic_cast<WallPanel*>(self.data()))
                                               p->play_tiles(targets);
                                       }};
            menu = panel_api::track_context_menu(std::move(menu), context_, tracks, label, {},
                                                 window, play);
            tile_entries(menu, h, targets);
            menu.separator();
        }
        return panel_api::panel_menu(*this, std::move(menu), window);
    }

    void wall_first_visible(std::size_t index) override { first_visible_ = index; }
    void wall_resume() override { resume_idle(); }
    void wall_set_search_text(const std::string& text) override {
        if (this->config().query_source == core::QuerySource::global) {
            // The shared query's change rebuilds every wall that follows it.
            if (context_.query) context_.query->set_text(text);
            return;
        }
        if (this->config().query == text) return;
        this->edit_config([&text](Config& c) { c.query = text; });
        rebuild(false);
    }
    void wall_pick_root() override {
        if (!context_.library) return;
        QPointer<WallModel> model(model_);
        context_.library->catalog_pick_root([model](auto answer) {
            if (model)
                model->ask_folder(std::move(answer));
            else
                answer(std::nullopt);
        });
    }

protected:
    /// What the picks last put into the shared filter, which goes with the
    /// wall; a kind that clears its facet itself forgets it.
    FacetClaim facet_claim_;
    /// The most rows one tile gives when its tracks are taken.
    static constexpr std::size_t kTileTracks = 1000;
    /// The most tracks a play hands the player.
    static constexpr std::size_t kPlayTracks = 1000;
    /// The tracks of `positions` in order, at most `cap` in all (none: no
    /// limit beyond each tile's own).
    std::vector<TrackId> tracks_of(const std::vector<std::size_t>& positions,
                                   std::optional<std::size_t> cap) const {
        std::vector<TrackId> ids;
        for (const std::size_t i : positions) {
            if (cap && ids.size() >= *cap) break;
            auto more = tile_tracks(i);
            if (cap && more.size() > *cap - ids.size()) more.resize(*cap - ids.size());
            ids.insert(ids.end(), more.begin(), more.end());
        }
        return ids;
    }
    /// The most tracks a tile menu's track entries act on; none: each
    /// tile's own limit only.
    virtual std::optional<std::size_t> menu_track_cap() const { return std::nullopt; }
    /// Tiles a line holds before the view has measured the wall.
    virtual std::size_t lanes_before_layout() const { return 5; }
    /// Starts the kind's build of `request` through `run_build`.
    virtual void start_build(TileRequest request, bool follow) = 0;
    virtual std::optional<std::size_t> find_playing(const Projection& p, TrackId id) const = 0;
    /// The facet this wall picks and ignores in its own rows; none for albums.
    virtual std::optional<zyv::library::FilterField> own_facet() const { return std::nullopt; }
    /// Whether the picks go to the shared query (walls that have the
    /// switch).
    virtual bool picks_follow_query() const {
        if constexpr (requires(const Config& c) { c.pick_filters; })
            return this->config().pick_filters;
        else
            return false;
    }
    virtual std::string clear_picked_id() const { return {}; }
    /// "Play { $count } …" of the kind.
    virtual const char* play_many_id() const = 0;
    /// The kind's own entries of a tile menu, after the track entries.
    virtual void tile_entries(panel_api::Menu&, std::size_t, const std::vector<std::size_t>&) {}
    /// The kind's entries of the Display part of its menu.
    virtual void display_entries(panel_api::Menu& menu, panel_api::WindowId window) = 0;
    /// The catalogue holds a new projection; its tiles are built next.
    virtual void library_changed() {}
    /// One play was counted; the tiles keep their places.
    virtual void play_counted() { redraw(); }
    /// Every play count was read again from the listening history.
    virtual void play_counts_reloaded() { redraw(); }
    /// A flag of the configuration was switched from the menu.
    virtual void flags_changed() {}
    /// The wall's look, set on each redraw.
    virtual QVariantMap look() const = 0;

    /// Runs `build` (pure; it spreads its work over the shared pool and
    /// joins it) over the request, and installs what it built at once: the
    /// rows, rail and playing tile are the build's and `install` takes the
    /// kind's tiles from it. The tiles shown are always those of the
    /// catalogue's projection when the call was made.
    template <class Built, class Build, class Install>
    void run_build(TileRequest request, bool follow, Build build, Install install) {
        static_assert(std::is_base_of_v<WallBuild, Built>);
        const std::uint64_t stamp = builds_;
        Built built = build(std::as_const(request));
        land(stamp, request, built, follow, [&] { install(built); });
    }

    /// The tiles were sorted again without a rebuild: the picks, cursor,
    /// anchor and the playing tile follow their tiles to `new_index[old]`.
    void tiles_reordered(const std::vector<std::size_t>& new_index) {
        nav_.reorder(new_index);
        if (playing_tile_)
            playing_tile_ = *playing_tile_ < new_index.size()
                                ? std::optional(new_index[*playing_tile_])
                                : std::nullopt;
    }
    /// A picture the wall may show arrived: drawn with the others of its frame.
    void picture_landed() {
        if (!pictures_.isActive()) pictures_.start();
    }
    /// The picks a rebuild restores; cursor and anchor stay while they fit.
    void set_picked(std::set<std::size_t> picked) { nav_.set_selection(std::move(picked)); }
    std::optional<TrackId> playing_track() const { return playing_track_; }

    void redraw() {
        QVariantMap l = look();
        // The element names of the kind: "album-grid" and "grid-empty" for
        // albums, "artist-grid" and "artist-grid-empty" for artists, …
        std::string list = this->panel_name();
        std::replace(list.begin(), list.end(), ' ', '-');
        l["listId"] = QString::fromStdString(list);
        l["emptyId"] = QString::fromStdString(list == "album-grid" ? std::string("grid-empty")
                                                                   : list + "-empty");
        // What a tile without a picture shows.
        l["placeholder"] = list == "album-grid"    ? "icons/music.svg"
                           : list == "artist-grid" ? "icons/user-round.svg"
                                                   : "icons/tag.svg";
        l["resume"] = this->config().resume_playing;
        // The search row holds the text of the query in force: the shared
        // one's with a global source, else the wall's own.
        model_->set_search(
            this->config().search,
            QString::fromStdString(this->config().query_source == core::QuerySource::global
                                       ? (context_.query ? context_.query->text() : std::string())
                                       : this->config().query));
        model_->set_play_error(QString::fromStdString(play_error_.value_or(std::string())));
        l["glide"] = this->config().smooth_follow;
        model_->set_look(std::move(l));
        model_->set_letters(letter_values(letters_));
        model_->set_playing(playing_tile_ ? int(*playing_tile_) : -1);
        model_->announce();
        Q_EMIT this->changed();
    }

    /// The shared query's text with `global`; the own query while its box
    /// shows; else none.
    std::string text_in_force() const {
        const Config& c = this->config();
        if (c.query_source == core::QuerySource::global)
            return context_.query ? context_.query->text() : std::string();
        return c.search ? c.query : std::string();
    }
    zyv::library::FilterSet filter_in_force() const {
        zyv::library::FilterSet f;
        switch (this->config().query_source) {
            case core::QuerySource::local: break;
            case core::QuerySource::global:
                if (context_.query && context_.query->filter()) f = *context_.query->filter();
                break;
            case core::QuerySource::selection:
                f.ids.emplace(selected_ids_.begin(), selected_ids_.end());
                break;
        }
        if (auto facet = own_facet()) zyv::library::clear_filter_column(f, *facet);
        return f;
    }

    void player_changed() {
        // Paused or stopped, the other tiles come back to full view.
        const bool playing = context_.player && context_.player->is_playing();
        const bool flipped = playing != model_->is_playing();
        model_->set_is_playing(playing);
        const auto now = playing_lookup_.of(context_);
        if (now == playing_track_) {
            if (flipped) redraw();
            return;
        }
        playing_track_ = now;
        // The tiles shown are the installed projection's, whatever the
        // catalogue holds by now.
        playing_tile_ = projection_ && now ? find_playing(*projection_, *now) : std::nullopt;
        if (this->config().follow_playing) scroll_to_playing();
        redraw();
    }

    panel_api::PanelContext context_;
    WallModel* model_ = nullptr;
    GridNav nav_;
    std::shared_ptr<const Projection> projection_;  // the shown tiles'
    std::vector<Tile> tiles_;
    CoverPaths covers_;

private:
    void land(std::uint64_t stamp, const TileRequest& r, WallBuild& built, bool follow,
              const std::function<void()>& install) {
        if (stamp != builds_) return;  // a newer request was built meanwhile
        // The catalogue swapped its projection while this one was built.
        const std::uint64_t now = context_.library ? context_.library->generation() : 0;
        if (r.projection_generation != now || !context_.library) {
            rebuild(follow);
            return;
        }
        installed_ = stamp;
        const auto before = playing_tile_;
        projection_ = r.projection;
        rows_ = std::move(built.rows);
        letters_ = std::move(built.letters);
        install();
        model_->tiles_rebuilt();
        playing_track_ = playing_track_id(context_);
        playing_tile_ = playing_track_ == r.playing ? built.playing
                        : playing_track_            ? find_playing(*projection_, *playing_track_)
                                                    : std::nullopt;
        const bool narrowed = !r.text.empty() || !zyv::library::filter_is_empty(r.filter);
        show_built(narrowed, r.projection->row_count() == 0 && context_.library->idle());
        if (follow && this->config().follow_playing && playing_tile_ && playing_tile_ != before)
            scroll_to_playing();
        redraw();
    }
    /// The empty state of what was built: a query that leaves nothing, or a
    /// library with nothing (yet) to show.
    void show_built(bool narrowed, bool library_empty) {
        model_->set_library_empty(library_empty);
        model_->set_empty_text(QString::fromStdString(
            i18n::tr(narrowed ? "picker-no-matches" : "grid-library-empty")));
    }

    std::uint64_t builds_ = 0, installed_ = 0;
    std::vector<LetterMark> letters_;
    QTimer pictures_;
    std::uint64_t origin_ = 0;
    RowList rows_ = std::make_shared<const std::vector<RowIndex>>();
    std::vector<TrackId> selected_ids_;
    std::optional<TrackId> playing_track_;
    std::optional<std::size_t> playing_tile_;
    std::optional<std::size_t> first_visible_;
    std::optional<std::string> play_error_;
    PlayingTrackLookup playing_lookup_;
};

}  // namespace zyv::panels::grid
