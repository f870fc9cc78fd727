#include "panels/playlists/playlists_panel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "library/source_name.h"
#include "panel_api/group_head/head_values.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/panel_section.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/toast/toast.h"
#include "panel_kit/gestures/scroll.h"
#include "services/player/playlist_rows.h"
#include "services/plugin_hooks.h"
#include "services/thumbs/thumbs.h"
#include "services/unknown/unknown_plays.h"

namespace zyv::panels::playlists {

namespace lib = zyv::library;

namespace {

constexpr std::string_view kTarget = "zyv::panels::playlists";
// An existing message that fits a file that could not be read or written;
// its argument carries the file and the reason.
constexpr const char* kFileFailedMessage = "autoeq-read-failed";

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

std::unordered_set<std::int64_t> id_set(const std::vector<std::int64_t>& ids) {
    return {ids.begin(), ids.end()};
}

// The saved pieces and the head renderer's name the same pieces in one order.
std::vector<panel_api::HeadPiece> head_pieces(const std::vector<HeadPiece>& pieces) {
    std::vector<panel_api::HeadPiece> out;
    for (auto p : pieces) out.push_back(panel_api::HeadPiece(std::uint8_t(p)));
    return out;
}

}  // namespace

// ------------------------------------------------------------- model

PlaylistLinesModel::PlaylistLinesModel(PlaylistsPanel& panel)
    : QAbstractListModel(&panel), panel_(panel) {}

int PlaylistLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(panel_.lines().size());
}

QVariant PlaylistLinesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto row = std::size_t(index.row());
    const PlaylistLine& line = panel_.lines()[row];
    const LoadedPlaylist& pl = panel_.playlists()[line.playlist];
    const lib::PlaylistEntry* e = panel_.entry_at(row);
    switch (role) {
        case KindRole:
            switch (line.kind) {
                case LineKind::heading: return QStringLiteral("heading");
                case LineKind::run_heading: return QStringLiteral("run");
                case LineKind::run_detail: return QStringLiteral("detail");
                case LineKind::track: return QStringLiteral("track");
            }
            return {};
        case TextRole:
            if (e) return qs(e->title);
            if (line.kind == LineKind::heading) return qs(pl.summary.name);
            return qs(panel_.runs()[line.run].album);
        case DetailRole:
            if (e) return qs(e->artist);
            if (line.kind == LineKind::heading) return QString::number(pl.count);
            return qs(panel_.runs()[line.run].artist);
        case OpenRole: return line.open;
        case SmartRole: return pl.summary.smart;
        case ReversedRole: return line.reversed;
        case SelectedRole: return e && panel_.selected().contains(e->entry_id);
        case PlayingRole: return e && panel_.playing_track() == e->track_id;
        case PlaylistIdRole: return qlonglong(pl.summary.id);
        case PositionRole: return e ? int(panel_.position_at(row)) : 0;
        case FavouriteRole: return line.kind == LineKind::heading && pl.summary.favourite;
        case UnknownRole: return e && e->source == "unknown";
        case EntryKeyRole: return e ? qlonglong(e->entry_id) : qlonglong(0);
        case AlbumRole:
            if (line.kind != LineKind::run_heading && line.kind != LineKind::run_detail)
                return QVariant();
            return panel_api::album_row_value(panel_.album_row(row));
        case CellsRole: {
            QVariantList out;
            for (const auto& c : panel_.cells_at(row)) {
                QVariantMap m;
                if (c.kind == panel_api::CellLook::Kind::Cover && e && panel_.thumbs() &&
                    e->source != "unknown" && !e->path.empty())
                    if (auto got = panel_.thumbs()->thumbnail(e->path); got.picture)
                        m["image"] = got.picture->image;
                if (c.id == "source" && e)
                    if (auto it = panel_.source_icons().find(e->source);
                        it != panel_.source_icons().end())
                        m["icon"] = qs(it->second.icon.value_or(""));
                m["id"] = qs(c.id);
                m["kind"] = int(c.kind);
                m["text"] = qs(c.text);
                m["width"] = c.width;
                m["scaled"] = c.scaled;
                m["color"] = qs(c.color);
                m["rating"] = e ? int(e->rating) : 0;
                m["on"] = e && panel_.favourites().contains(e->track_id);
                out.push_back(m);
            }
            return out;
        }
        default: return {};
    }
}

QHash<int, QByteArray> PlaylistLinesModel::roleNames() const {
    return {{KindRole, "kind"},         {TextRole, "text"},       {DetailRole, "detail"},
            {OpenRole, "open"},         {SmartRole, "smart"},     {ReversedRole, "reversed"},
            {SelectedRole, "selected"}, {PlayingRole, "playing"}, {PlaylistIdRole, "playlistId"},
            {PositionRole, "position"}, {CellsRole, "cells"},     {FavouriteRole, "favourite"},
            {UnknownRole, "unknown"},   {AlbumRole, "album"},     {EntryKeyRole, "entryKey"}};
}

void PlaylistLinesModel::rebuilt() {
    beginResetModel();
    endResetModel();
}

void PlaylistLinesModel::restyled() {
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                           {SelectedRole, PlayingRole, DetailRole, CellsRole, AlbumRole});
}

// ------------------------------------------------------------- panel

PlaylistsPanel::PlaylistsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               PlaylistsConfig config, PlaylistsPanelDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)),
      idle_(deps_.clock ? *deps_.clock : panel_kit::steady_clock(),
            deps_.timer ? *deps_.timer : panel_kit::ui_wait_timer()) {
    if (!deps_.run_background)
        deps_.run_background = [](std::function<void()> job) {
            QThreadPool::globalInstance()->start(std::move(job));
        };
    origin_ = panel_id();
    model_ = new PlaylistLinesModel(*this);
    const PlaylistsConfig& c = this->config();
    expanded_set_ = id_set(c.expanded);
    looks_ = playlists_looks(c);
    stripes_ = c.stripes;
    if (c.scroll_row != 0) restore_row_ = std::size_t(c.scroll_row);
    if (context_.library)
        connect(context_.library, &services::Library::library_event, this,
                [this](services::LibraryEvent e) { library_event(e); });
    if (context_.player)
        connect(context_.player, &services::Player::changed, this,
                [this] { now_playing_refresh(); });
    if (context_.thumbs)
        connect(context_.thumbs, &services::Thumbs::changed, this, [this] {
            // Covers arrived: the lines draw again, nothing is reloaded.
            model_->restyled();
            redraw();
        });
    if (context_.query)
        connect(context_.query, &panel_api::query::SharedQuery::changed, this, [this] {
            if (this->config().query_source == QuerySource::global) reload();
        });
    if (context_.selection) {
        selection_snapshot_ = context_.selection->ids();
        connect(context_.selection, &services::Selection::changed, this, [this] {
            if (this->config().query_source != QuerySource::selection) return;
            if (context_.selection->origin() == origin_) return;  // our own publication
            selection_snapshot_ = context_.selection->ids();
            reload();
        });
    }
    reload();
    now_playing_refresh();
}

QUrl PlaylistsPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/PlaylistsPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> PlaylistsPanel::duplicate() const {
    auto snapshot = playlists_config_from_json(dump());
    return std::make_shared<PlaylistsPanel>(kind(), context_, snapshot ? *snapshot : config(),
                                            deps_);
}

core::Json PlaylistsPanel::dump() const {
    PlaylistsConfig out = config();
    out.row_height = looks_.row_height;
    out.head_height = looks_.head_height;
    out.row_spacing = looks_.row_spacing;
    out.head_text = looks_.head_text;
    out.art_rounding = looks_.art_rounding;
    out.art_margin = looks_.art_margin;
    out.header_gap_above = looks_.header_gap_above;
    out.header_gap_below = looks_.header_gap_below;
    out.stripes = stripes_;
    out.header_compact = taken_pieces(out.header_compact, {});
    out.header_name_line = taken_pieces(out.header_name_line, {});
    out.header_meta_line = taken_pieces(out.header_meta_line, {});
    // The first visible line by the track pitch alone, whatever headings lie above.
    double theme_scale = 1;
    if (const auto& fs = config().chrome.theme.font_scale; fs && std::isfinite(*fs))
        theme_scale = std::clamp(double(*fs), 0.75, 1.5);
    const double pitch = (double(looks_.row_height) + looks_.row_spacing) * theme_scale *
                         double(design::text_scale());
    out.scroll_row = 0;
    if (scroll_y_ > 0 && pitch > 0) {
        const double rows = std::floor(scroll_y_ / pitch);
        constexpr double kMax = double(std::numeric_limits<std::uint64_t>::max());
        out.scroll_row =
            rows >= kMax ? std::numeric_limits<std::uint64_t>::max() : std::uint64_t(rows);
    }
    auto json = core::config_to_json(out);
    if (json) return *json;
    base::log_warn(kTarget, "the playlists panel did not write its configuration: {}",
                   json.error().message);
    return core::Json::object();
}

// ---- loading

const LoadedPlaylist& PlaylistsPanel::entries_of(const lib::PlaylistSummary& s) {
    if (auto it = entry_cache_.find(s.id); it != entry_cache_.end()) return it->second;
    auto& cat = *context_.library;
    std::vector<lib::PlaylistEntry> entries;
    if (!s.smart) {
        entries = cat.catalog_playlist_entries(s.id);
    } else if (auto def = cat.catalog_playlist_definition(s.id)) {
        services::CatalogRows rows{cat.projection().get(), &cat.row_of(), cat.store(), cat.order()};
        for (auto& r : services::catalog_view_rows(rows, *def)) {
            lib::PlaylistEntry e;
            e.entry_id = smart_entry_key(s.id, r.id);
            e.track_id = r.id;
            e.title = r.row.title;
            e.artist = r.row.artist;
            e.album = r.row.album;
            e.album_artist = r.row.album_artist;
            e.year = r.row.year;
            e.genre = r.row.genre;
            e.duration_ms = r.row.duration_ms;
            e.codec = r.row.codec;
            e.bitrate = r.row.bitrate;
            e.sample_rate = r.row.sample_rate;
            e.bit_depth = r.row.bit_depth;
            e.rating = r.row.rating;
            e.path = std::move(r.path);
            e.source = r.row.source;
            entries.push_back(std::move(e));
        }
    }
    ++entry_loads_;
    LoadedPlaylist& cached = entry_cache_[s.id];
    cached.folded = fold_entries(entries);
    cached.entries = std::make_shared<const std::vector<lib::PlaylistEntry>>(std::move(entries));
    return cached;
}

void PlaylistsPanel::reload() {
    ++reloads_;
    const PlaylistsConfig& c = config();
    SearchInputs search;
    std::string text;
    if (c.query_source == QuerySource::global && context_.query)
        text = context_.query->text();
    else if (c.query_source != QuerySource::global && c.search)
        text = c.query;
    search.terms = lib::tokenize_query(text);
    if (c.query_source == QuerySource::global && context_.query && context_.query->filter())
        search.filter = *context_.query->filter();
    else if (c.query_source == QuerySource::selection)
        search.filter.ids =
            std::unordered_set<TrackId>(selection_snapshot_.begin(), selection_snapshot_.end());
    search.fold_case = core::fold_case();
    const bool narrowed = search.narrowed();
    narrowed_ = narrowed;

    std::vector<LoadedPlaylist> loaded;
    if (context_.library) {
        favourites_ = context_.library->catalog_playlist_members();
        for (auto& s : context_.library->catalog_playlists()) {
            LoadedPlaylist pl;
            const bool open = narrowed || expanded_set_.contains(s.id);
            if (open) {
                const LoadedPlaylist& cached = entries_of(s);
                pl.entries = cached.entries;
                pl.folded = cached.folded;
            }
            if (!s.smart) {
                pl.count = s.count;
            } else if (pl.entries) {
                pl.count = std::int64_t(pl.entries->size());
            } else if (auto def = context_.library->catalog_playlist_definition(s.id)) {
                pl.count = std::int64_t(context_.library->catalog_view_track_ids(*def).size());
            }
            pl.summary = std::move(s);
            loaded.push_back(std::move(pl));
        }
    }
    loaded_ = std::move(loaded);
    drawn_columns_ = panel_api::drawn_column_ids(panel_api::playlists_track_columns(), c.columns);
    built_ = build_lines(loaded_, search, expanded_set_, id_set(c.reversed), c.headers);
    source_icons_.clear();
    for (const auto& source : built_.sources)
        source_icons_.emplace(source, panel_api::source_badge(source));

    std::vector<TrackId> ids;
    for (const auto& l : built_.lines)
        if (l.kind == LineKind::track)
            ids.push_back((*loaded_[l.playlist].entries)[l.entry].track_id);
    plays_.clear();
    if (context_.library && !ids.empty()) {
        for (auto& [id, n] : context_.library->catalog_play_counts_of(ids)) plays_[id] = n;
    }

    std::set<std::int64_t> kept;
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r); e && selected_.contains(e->entry_id)) kept.insert(e->entry_id);
    selected_ = std::move(kept);
    if (anchor_ && !selected_.contains(*anchor_)) {
        bool listed = false;
        for (std::size_t r = 0; r < built_.lines.size() && !listed; ++r)
            if (auto* e = entry_at(r)) listed = e->entry_id == *anchor_;
        if (!listed) anchor_.reset();
    }
    menu_row_.reset();
    status_.reset();
    finder_.status.reset();
    if (picker_row_) close_picker();  // its line may be another one now
    if (smooth_target_ && *smooth_target_ >= built_.lines.size()) smooth_target_.reset();
    model_->rebuilt();
    if (restore_row_ && !built_.lines.empty()) {
        // Applied by the first reload that lists something, once.
        restore_pending_ = std::min(*restore_row_, built_.lines.size() - 1);
        restore_row_.reset();
    } else {
        restore_pending_.reset();
    }
    if (c.follow_playing && playing_track_) {
        const auto row = first_line_of(*playing_track_);
        if (!row)
            followed_row_.reset();
        else if (row != followed_row_)
            follow(*row);
    }
    redraw();
}

void PlaylistsPanel::library_event(services::LibraryEvent event) {
    using E = services::LibraryEvent;
    switch (event) {
        case E::Changed:
        case E::PlaylistsChanged:
            entry_cache_.clear();
            reload();
            break;
        case E::PlayCountsReloaded: reload(); break;
        case E::RatingChanged: ratings_refresh(); break;
        default: break;  // one play counted, bookmarks
    }
}

void PlaylistsPanel::ratings_refresh() {
    if (!context_.library) return;
    std::vector<TrackId> ids;
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r)) ids.push_back(e->track_id);
    if (ids.empty()) return;
    const auto ratings = context_.library->catalog_ratings_of(ids);
    // The cached entries are shared with nothing but this panel: rewrite them.
    for (auto& pl : loaded_) {
        if (!pl.entries) continue;
        auto copy = std::make_shared<std::vector<lib::PlaylistEntry>>(*pl.entries);
        for (auto& e : *copy)
            if (auto it = ratings.find(e.track_id); it != ratings.end()) e.rating = it->second;
        pl.entries = copy;
        entry_cache_[pl.summary.id].entries = copy;  // ratings are not searched: folds stay
    }
    model_->restyled();
    redraw();
}

void PlaylistsPanel::now_playing_refresh() {
    if (!context_.player) return;
    std::optional<services::ItemKey> now;
    if (auto np = context_.player->now_playing()) now = np->item;
    if (playing_known_ && now == playing_key_) return;
    playing_known_ = true;
    playing_key_ = now;
    std::optional<TrackId> track;
    if (now && context_.library)
        track = context_.library->lookup_entry_facts(
            lib::TrackLocation{lib::source_name(now->source), now->path, now->sub_track});
    if (track == playing_track_) return;
    playing_track_ = track;
    if (config().follow_playing) {
        const auto row = playing_track_ ? first_line_of(*playing_track_) : std::nullopt;
        if (row)
            follow(*row);
        else
            followed_row_.reset();
    }
    model_->restyled();
    redraw();
}

// ---- reading lines

const lib::PlaylistEntry* PlaylistsPanel::entry_at(std::size_t row) const {
    if (row >= built_.lines.size()) return nullptr;
    const PlaylistLine& l = built_.lines[row];
    if (l.kind != LineKind::track) return nullptr;
    return &(*loaded_[l.playlist].entries)[l.entry];
}

std::int64_t PlaylistsPanel::playlist_id_at(std::size_t row) const {
    if (row >= built_.lines.size()) return 0;
    return loaded_[built_.lines[row].playlist].summary.id;
}

std::uint32_t PlaylistsPanel::plays_at(std::size_t row) const {
    const auto* e = entry_at(row);
    if (!e) return 0;
    auto it = plays_.find(e->track_id);
    return it == plays_.end() ? 0 : it->second;
}

std::uint32_t PlaylistsPanel::position_at(std::size_t row) const {
    return entry_at(row) ? built_.lines[row].entry + 1 : 0;
}

std::vector<panel_api::CellLook> PlaylistsPanel::cells_at(std::size_t row) const {
    const auto* e = entry_at(row);
    if (!e) return {};
    panel_api::TrackCells cells;
    cells.title = e->title;
    cells.artist = e->artist;
    cells.album = e->album;
    cells.genre = e->genre;
    cells.track = e->track_id;
    cells.number = position_at(row);
    cells.duration_ms = e->duration_ms;
    cells.plays = plays_at(row);
    cells.year = std::int16_t(e->year);
    cells.favourite = favourites_.contains(e->track_id);
    cells.current = playing_track_ == e->track_id;
    cells.rating = e->rating;
    std::vector<panel_api::CellLook> out;
    for (const auto& id : drawn_columns_) {
        if (auto c = panel_api::track_cell(id, cells, config().compact_plays, looks_.row_height)) {
            out.push_back(std::move(*c));
        } else if (id == "source") {
            // The source's name (its plugin's icon goes with it in the view).
            panel_api::CellLook c;
            c.kind = panel_api::CellLook::Kind::Fixed;
            c.id = "source";
            if (auto it = source_icons_.find(e->source); it != source_icons_.end())
                c.text = it->second.label;
            c.color = "text_muted";
            c.width = 140;
            c.scaled = true;
            out.push_back(std::move(c));
        }
    }
    return out;
}

std::int64_t PlaylistsPanel::key_at(std::size_t row) const {
    const auto* e = entry_at(row);
    return e ? e->entry_id : 0;
}

std::optional<std::size_t> PlaylistsPanel::first_line_of(TrackId track) const {
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r); e && e->track_id == track) return r;
    return std::nullopt;
}

const LoadedPlaylist* PlaylistsPanel::loaded(std::int64_t playlist) const {
    for (const auto& pl : loaded_)
        if (pl.summary.id == playlist) return &pl;
    return nullptr;
}

// ---- selection

void PlaylistsPanel::select_row(std::size_t row, Modifiers mods) {
    const auto* e = entry_at(row);
    if (!e) return;
    const std::int64_t key = e->entry_id;
    if (mods.shift) {
        std::size_t start = row;
        if (anchor_) {
            for (std::size_t r = 0; r < built_.lines.size(); ++r)
                if (key_at(r) == *anchor_ && entry_at(r)) {
                    start = r;
                    break;
                }
        }
        std::set<std::int64_t> range;
        for (std::size_t r = std::min(start, row); r <= std::max(start, row); ++r)
            if (entry_at(r)) range.insert(key_at(r));
        if (mods.ctrl)
            selected_.insert(range.begin(), range.end());
        else
            selected_ = std::move(range);
        if (!anchor_) anchor_ = key;
    } else if (mods.ctrl) {
        if (!selected_.erase(key)) selected_.insert(key);
        anchor_ = key;
    } else {
        selected_ = {key};
        anchor_ = key;
    }
    ++selection_generation_;
    publish_selection();
    model_->restyled();
    redraw();
}

void PlaylistsPanel::publish_selection() {
    if (!context_.selection) return;
    std::vector<TrackId> ids;
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r); e && selected_.contains(e->entry_id)) ids.push_back(e->track_id);
    if (!ids.empty()) context_.selection->selection_set(std::move(ids), origin_);
}

void PlaylistsPanel::press_row(std::size_t row, int clicks, Modifiers mods) {
    const auto* e = entry_at(row);
    if (!e) return;
    if (clicks >= 2) {
        if (e->source == "unknown") {
            // A line the library lost plays only through a plugin's search.
            play_from_plugin(row, std::nullopt, std::nullopt);
            return;
        }
        play_playlist(playlist_id_at(row), e->track_id);
        return;
    }
    if (!mods.shift && !mods.ctrl && !selected_.empty() && selected_.contains(e->entry_id))
        return;  // a drag may take the whole selection
    select_row(row, mods);
}

void PlaylistsPanel::release_row(std::size_t row, int clicks, Modifiers mods) {
    const auto* e = entry_at(row);
    if (!e || clicks != 1 || mods.shift || mods.ctrl) return;
    if (selected_.contains(e->entry_id) && selected_.size() > 1) select_row(row, {});
}

void PlaylistsPanel::right_press_row(std::size_t row) {
    if (row >= built_.lines.size()) return;
    menu_row_ = row;
    if (auto* e = entry_at(row); e && !selected_.contains(e->entry_id)) select_row(row, {});
    redraw();
}

void PlaylistsPanel::key_press(std::string_view key, bool ctrl) {
    touched();
    if (key == "a" && ctrl) {
        std::set<std::int64_t> all;
        std::optional<std::int64_t> first;
        for (std::size_t r = 0; r < built_.lines.size(); ++r)
            if (auto* e = entry_at(r)) {
                all.insert(e->entry_id);
                if (!first) first = e->entry_id;
            }
        if (!first) return;
        selected_ = std::move(all);
        anchor_ = first;
        ++selection_generation_;
        publish_selection();
    } else if (key == "escape") {
        if (selected_.empty()) return;
        selected_.clear();
        anchor_.reset();
        ++selection_generation_;
        if (context_.selection) context_.selection->selection_set({}, origin_);
    } else if (key == "delete" || key == "backspace") {
        std::vector<std::int64_t> keys;
        for (std::size_t r = 0; r < built_.lines.size(); ++r)
            if (auto* e = entry_at(r); e && selected_.contains(e->entry_id))
                keys.push_back(e->entry_id);
        if (!keys.empty()) remove_entries(keys);
        return;
    } else {
        return;
    }
    model_->restyled();
    redraw();
}

// ---- actions

std::vector<TrackId> PlaylistsPanel::ordered_ids(std::int64_t playlist) const {
    if (!context_.library) return {};
    auto ids = context_.library->catalog_playlist_track_ids(playlist);
    const auto& rev = config().reversed;
    if (std::find(rev.begin(), rev.end(), playlist) != rev.end())
        std::reverse(ids.begin(), ids.end());
    return ids;
}

void PlaylistsPanel::play_playlist(std::int64_t playlist, std::optional<TrackId> start) {
    if (!context_.library || !context_.player) return;
    const auto ids = ordered_ids(playlist);
    auto located = context_.library->catalog_track_locations(ids);
    if (!located || located->empty()) return;
    // Ids without a location drop out, so the start is counted among the
    // ones before it that resolve.
    std::size_t start_index = 0;
    if (start) {
        auto at = std::find(ids.begin(), ids.end(), *start);
        if (at != ids.end()) {
            const std::vector<TrackId> before(ids.begin(), at);
            auto ahead = context_.library->catalog_track_locations(before);
            start_index = ahead ? std::min(ahead->size(), located->size() - 1) : 0;
        }
    }
    std::vector<services::ItemKey> items;
    for (const auto& l : *located)
        items.push_back({l.path, l.source ? *l.source : std::string("local"), l.sub});
    context_.player->play_items(std::move(items), start_index);
    // The source the queue's unknown entries are looked up with.
    std::optional<std::string> source;
    const auto choice = unknown_play::unknown_play_source(std::nullopt);
    if (auto* chosen = std::get_if<unknown_play::UnknownSource>(&choice)) source = chosen->id;
    context_.player->set_lookup_plugin(std::move(source));
}

void PlaylistsPanel::queue_playlist(std::int64_t playlist, bool next) {
    const auto ids = ordered_ids(playlist);
    if (!ids.empty()) panel_api::queue_tracks(context_, ids, next);
}

void PlaylistsPanel::delete_playlist(std::int64_t playlist) {
    if (context_.library) context_.library->catalog_delete_playlist(playlist);
}

void PlaylistsPanel::remove_entries(const std::vector<std::int64_t>& keys) {
    std::vector<std::int64_t> members;
    bool smart = false;
    for (auto k : keys) (k > 0 ? members.push_back(k) : void(smart = true));
    if (smart) {
        status_ = "playlists-refuse-edit-query";
        redraw();
    }
    if (!members.empty() && context_.library)
        context_.library->catalog_remove_playlist_entries(members);
}

void PlaylistsPanel::drop_entries(std::size_t row, const std::vector<std::int64_t>& keys) {
    if (auto* e = entry_at(row);
        e && std::find(keys.begin(), keys.end(), e->entry_id) != keys.end())
        return;
    auto target = drop_target(loaded_, built_.lines, row, keys);
    if (!target) return;
    const LoadedPlaylist* pl = loaded(target->playlist);
    if (pl && pl->summary.smart) {
        status_ = "playlists-refuse-smart-source";
        redraw();
        return;
    }
    if (std::any_of(keys.begin(), keys.end(), [](std::int64_t k) { return k < 0; })) {
        status_ = "playlists-refuse-drag-out";
        redraw();
        return;
    }
    std::vector<std::int64_t> moving = keys;
    const auto& rev = config().reversed;
    if (std::find(rev.begin(), rev.end(), target->playlist) != rev.end())
        std::reverse(moving.begin(), moving.end());
    if (context_.library)
        context_.library->catalog_move_playlist_entries(target->playlist, moving, target->anchor);
}

void PlaylistsPanel::drop_tracks(std::size_t row, std::vector<TrackId> ids) {
    auto target = drop_target(loaded_, built_.lines, row, {});
    if (!target) return;
    const LoadedPlaylist* pl = loaded(target->playlist);
    if (pl && pl->summary.smart) {
        status_ = "playlists-refuse-smart-source";
        redraw();
        return;
    }
    if (ids.empty() || !context_.library) return;
    const auto& rev = config().reversed;
    if (std::find(rev.begin(), rev.end(), target->playlist) != rev.end())
        std::reverse(ids.begin(), ids.end());
    context_.library->catalog_insert_into_playlist(target->playlist, ids, target->anchor);
}

void PlaylistsPanel::drop_tracks(std::size_t row, const panel_api::PlayDragPreview& drag) {
    if (drag.id_count() > 0 || !drag.items || !context_.library) {
        drop_tracks(row, drag.track_ids ? *drag.track_ids : std::vector<TrackId>{});
        return;
    }
    // A drag that names only playable items (another window's, say): the
    // library's tracks at those locations; items it does not hold drop out.
    std::vector<TrackId> ids;
    for (const auto& item : *drag.items)
        if (auto id = context_.library->lookup_entry_facts(
                {zyv::library::source_name(item.source), item.path, item.sub_track}))
            ids.push_back(*id);
    drop_tracks(row, std::move(ids));
}

void PlaylistsPanel::toggle_reversed(std::int64_t playlist) {
    edit_config([&](PlaylistsConfig& c) {
        auto& r = c.reversed;
        if (std::find(r.begin(), r.end(), playlist) != r.end())
            std::erase(r, playlist);
        else
            r.push_back(playlist);
    });
    edited();
    reload();
}

void PlaylistsPanel::toggle_expanded(std::int64_t playlist) {
    if (!expanded_set_.erase(playlist)) expanded_set_.insert(playlist);
    edit_config([&](PlaylistsConfig& c) {
        // Kept in the order the playlists were opened, as far as the set allows.
        std::vector<std::int64_t> out;
        for (auto id : c.expanded)
            if (expanded_set_.contains(id) && std::find(out.begin(), out.end(), id) == out.end())
                out.push_back(id);
        if (expanded_set_.contains(playlist) &&
            std::find(out.begin(), out.end(), playlist) == out.end())
            out.push_back(playlist);
        c.expanded = std::move(out);
    });
    edited();
    reload();
}

void PlaylistsPanel::dropTrackData(int row, const QString& text) {
    if (row < 0) return;
    if (auto drag = panel_api::decode_track_drag(text.toStdString()))
        drop_tracks(std::size_t(row), *drag);
}

void PlaylistsPanel::toggleLine(int row) {
    if (row < 0 || std::size_t(row) >= built_.lines.size()) return;
    if (built_.lines[std::size_t(row)].kind == LineKind::heading)
        toggle_expanded(playlist_id_at(std::size_t(row)));
}

void PlaylistsPanel::set_headers(Headers headers) {
    if (config().headers == headers) return;
    edit_config([&](PlaylistsConfig& c) { c.headers = headers; });
    edited();
    reload();
}

void PlaylistsPanel::set_search(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.search = on; });
    edited();
    reload();
}

void PlaylistsPanel::set_search_text(const std::string& text) {
    if (config().query_source == QuerySource::global) {
        if (context_.query) context_.query->set_text(text);  // reloads through its signal
    } else {
        edit_config([&](PlaylistsConfig& c) { c.query = text; });
        reload();
    }
    edited();
}

void PlaylistsPanel::set_query_source(QuerySource source) {
    if (config().query_source == source) return;
    edit_config([&](PlaylistsConfig& c) { c.query_source = source; });
    if (source == QuerySource::selection && context_.selection)
        selection_snapshot_ = context_.selection->ids();
    reload();
    edited();
}

void PlaylistsPanel::set_size(Size size, float value) {
    if (!std::isfinite(value)) return;  // a value the layout cannot save is ignored
    switch (size) {
        case Size::head_height: looks_.head_height = std::clamp(value, 18.f, 234.f); break;
        case Size::head_text: looks_.head_text = std::clamp(value, 8.f, 104.f); break;
        case Size::gap_above: looks_.header_gap_above = std::clamp(value, 0.f, 96.f); break;
        case Size::gap_below: looks_.header_gap_below = std::clamp(value, 0.f, 96.f); break;
        case Size::art_rounding: looks_.art_rounding = value; break;
        case Size::art_margin: looks_.art_margin = std::clamp(value, 0.f, 64.f); break;
    }
    edited();
    redraw();
}

void PlaylistsPanel::set_header_flush(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.header_flush = on; });
    redraw();
}

void PlaylistsPanel::set_header_art(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.header_art = on; });
    redraw();
}

void PlaylistsPanel::set_art_side(ArtSide side) {
    edit_config([&](PlaylistsConfig& c) { c.art_side = side; });
    redraw();
}

void PlaylistsPanel::set_pieces(Pieces which, std::vector<HeadPiece> pieces) {
    edit_config([&](PlaylistsConfig& c) {
        auto& target = which == Pieces::compact     ? c.header_compact
                       : which == Pieces::name_line ? c.header_name_line
                                                    : c.header_meta_line;
        target = taken_pieces(pieces, {});
    });
    redraw();
}

void PlaylistsPanel::set_follow_playing(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.follow_playing = on; });
    const auto row = on && playing_track_ ? first_line_of(*playing_track_) : std::nullopt;
    if (row)
        follow(*row);
    else
        followed_row_.reset();
    edited();
    redraw();
}

void PlaylistsPanel::edited() {
    // The open settings window, when there is one, reads the panel again on
    // its next draw; the owner stores the layout.
    Q_EMIT changed();
}

void PlaylistsPanel::redraw() {
    Q_EMIT drawn();
}

QString PlaylistsPanel::qml_status() const {
    if (status_) return qs(i18n::tr(*status_));
    return finder_.status ? qs(*finder_.status) : QString();
}

QString PlaylistsPanel::qml_search_text() const {
    if (config().query_source == QuerySource::global && context_.query)
        return qs(context_.query->text());
    return qs(config().query);
}

// ---- files

void PlaylistsPanel::report_failure(const std::string& what, const std::filesystem::path& path,
                                    const std::string& reason) {
    base::log_warn(kTarget, "{} {} failed: {}", what, path.string(), reason);
    const std::string text =
        i18n::tr(kFileFailedMessage, {{"reason", path.filename().string() + ": " + reason}});
    last_error_ = text;
    panel_api::Toast t;
    t.kind = panel_api::ToastKind::Error;
    t.message = text;
    panel_api::show_toast_anywhere(std::move(t));
}

void PlaylistsPanel::export_playlist_to(std::int64_t playlist, const std::filesystem::path& path,
                                        ExportFormat chosen) {
    if (!context_.library) return;
    auto& cat = *context_.library;
    services::CatalogRows rows{cat.projection().get(), &cat.row_of(), cat.store(), cat.order()};
    QPointer<services::Library> lib_ptr(&cat);
    auto records =
        services::catalog_playlist_export_rows(rows, playlist, [lib_ptr](std::int64_t p) {
            return lib_ptr ? lib_ptr->catalog_playlist_track_ids(p) : std::vector<TrackId>{};
        });
    if (records.empty()) return;  // nothing exportable: no file
    QPointer<PlaylistsPanel> self(this);
    deps_.run_background([self, path, chosen, records = std::move(records)] {
        auto written = write_export(path, chosen, records);
        if (written) return;
        const std::string reason = written.error().message;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, reason] {
                if (self) self->report_failure("export to", path, reason);
            },
            Qt::AutoConnection);
    });
}

void PlaylistsPanel::import_playlist_from(const std::filesystem::path& path) {
    QPointer<PlaylistsPanel> self(this);
    const std::string fallback = i18n::tr("playlists-imported-fallback");
    deps_.run_background([self, path, fallback] {
        auto plan = read_import(path, fallback);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, plan = std::move(plan)] {
                if (!self) return;
                if (!plan) {
                    self->report_failure("import of", path, plan.error().message);
                    return;
                }
                if (plan->entries.empty() || !self->context_.library) return;
                self->context_.library->catalog_import_playlist(plan->name, plan->base,
                                                                plan->entries);
            },
            Qt::AutoConnection);
    });
}

// ---- menu

std::optional<std::filesystem::path> export_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return std::filesystem::path(pw->pw_dir);
    return std::nullopt;
}

void PlaylistsPanel::export_playlist(std::int64_t playlist, const std::string& name,
                                     ExportFormat format) {
    if (!context_.library) return;
    auto& cat = *context_.library;
    services::CatalogRows rows{cat.projection().get(), &cat.row_of(), cat.store(), cat.order()};
    QPointer<services::Library> lib_ptr(&cat);
    const bool any =
        !services::catalog_playlist_export_rows(rows, playlist, [lib_ptr](std::int64_t p) {
             return lib_ptr ? lib_ptr->catalog_playlist_track_ids(p) : std::vector<TrackId>{};
         }).empty();
    if (!any) return;
    if (!deps_.pick_export) {
        base::log_warn(kTarget, "the playlist save dialog was called before the app installed it");
        return;
    }
    QPointer<PlaylistsPanel> self(this);
    deps_.pick_export(export_folder(), suggested_export_name(name, format),
                      [self, playlist, format](std::optional<std::filesystem::path> path) {
                          if (self && path) self->export_playlist_to(playlist, *path, format);
                      });
}

void PlaylistsPanel::exportLine(int row, int format) {
    if (row < 0 || std::size_t(row) >= built_.lines.size() || format < 0 || format > 2) return;
    const auto& pl = loaded_[built_.lines[std::size_t(row)].playlist];
    export_playlist(pl.summary.id, pl.summary.name, ExportFormat(format));
}

int PlaylistsPanel::scroll_target() const {
    if (restore_pending_) return int(*restore_pending_);
    return followed_row_ ? int(*followed_row_) : -1;
}

void PlaylistsPanel::import_playlist() {
    if (!deps_.pick_import) {
        base::log_warn(kTarget, "the playlist file dialog was called before the app installed it");
        return;
    }
    QPointer<PlaylistsPanel> self(this);
    deps_.pick_import([self](std::optional<std::filesystem::path> path) {
        if (self && path) self->import_playlist_from(*path);
    });
}

void PlaylistsPanel::heading_entries(panel_api::Menu& menu, std::size_t row) {
    QPointer<PlaylistsPanel> self(this);
    const LoadedPlaylist& pl = loaded_[built_.lines[row].playlist];
    const std::int64_t id = pl.summary.id;
    menu.action("library-play", i18n::tr("library-play"), "icons/play.svg", [self, id] {
        if (self) self->play_playlist(id, std::nullopt);
    });
    menu.action("panel-play-next", i18n::tr("panel-play-next"), "icons/skip-forward.svg",
                [self, id] {
                    if (self) self->queue_playlist(id, true);
                });
    menu.action("panel-add-to-queue", i18n::tr("panel-add-to-queue"), "icons/list-music.svg",
                [self, id] {
                    if (self) self->queue_playlist(id, false);
                });
    if (pl.summary.smart)
        menu.action("playlists-edit-query", i18n::tr("playlists-edit-query"), "icons/funnel.svg",
                    [self, id] {
                        if (self) panel_api::open_smart_playlist_editor(self->context_, id);
                    });
    if (!pl.summary.favourite) {
        const std::string name = pl.summary.name;
        menu.action("playlists-rename", i18n::tr("playlists-rename"), "icons/pencil.svg",
                    [self, id, name] {
                        if (self) panel_api::open_playlist_rename_prompt(self->context_, id, name);
                    });
        menu.action("playlists-delete", i18n::tr("playlists-delete"), "icons/trash-2.svg",
                    [self, id] {
                        if (self) self->delete_playlist(id);
                    });
    }
    menu.separator();
}

void PlaylistsPanel::track_entries(panel_api::Menu& menu, std::size_t row) {
    QPointer<PlaylistsPanel> self(this);
    const lib::PlaylistEntry& e = *entry_at(row);
    std::vector<std::int64_t> keys;
    std::vector<TrackId> tracks;
    if (selected_.contains(e.entry_id)) {
        for (std::size_t r = 0; r < built_.lines.size(); ++r)
            if (auto* s = entry_at(r); s && selected_.contains(s->entry_id)) {
                keys.push_back(s->entry_id);
                tracks.push_back(s->track_id);
            }
    } else {
        keys = {e.entry_id};
        tracks = {e.track_id};
    }
    if (e.source != "unknown") {
        const std::int64_t playlist = playlist_id_at(row);
        const TrackId start = e.track_id;
        menu.action("library-play", i18n::tr("library-play"), "icons/play.svg",
                    [self, playlist, start] {
                        if (self) self->play_playlist(playlist, start);
                    });
        for (bool next : {true, false})
            menu.action(next ? "panel-play-next" : "panel-add-to-queue",
                        i18n::tr(next ? "panel-play-next" : "panel-add-to-queue"),
                        next ? "icons/skip-forward.svg" : "icons/list-music.svg",
                        [self, tracks, next] {
                            if (self) panel_api::queue_tracks(self->context_, tracks, next);
                        });
    } else {
        // Playing a line the library lost takes a plugin source; one picked
        // here is remembered for the next lines.
        const auto offered = services::lookup_plugins();
        if (offered.empty()) {
            panel_api::MenuEntry none;
            none.id = "history-no-plugins";
            none.label = i18n::tr("history-no-plugins");
            none.enabled = false;
            menu.add(std::move(none));
        } else {
            panel_api::Menu sources;
            for (const auto& [id, name] : offered)
                sources.add(panel_api::source_item(
                    {id, name}, self.data(), unknown_play::remember_unknown_play_source,
                    [self, row](const std::string& chosen) {
                        if (self) self->play_from_plugin(row, chosen, std::nullopt);
                    }));
            menu.submenu("history-play-from", i18n::tr("history-play-from"), "icons/play.svg",
                         std::move(sources));
        }
    }
    menu.action("playlists-remove",
                i18n::tr("playlists-remove", {{"count", std::int64_t(keys.size())}}),
                "icons/close.svg", [self, keys] {
                    if (self) self->remove_entries(keys);
                });
    menu.separator();
}

void PlaylistsPanel::panel_entries(panel_api::Menu& menu, panel_api::WindowId window) {
    QPointer<PlaylistsPanel> self(this);
    menu.action("playlists-new", i18n::tr("playlists-new"), "icons/plus.svg", [self] {
        if (self) panel_api::open_new_playlist_prompt(self->context_, {});
    });
    menu.action("playlists-new-smart", i18n::tr("playlists-new-smart"), "icons/funnel.svg", [self] {
        if (self) panel_api::open_smart_playlist_editor(self->context_, std::nullopt);
    });
    menu.action("playlists-import", i18n::tr("playlists-import"), "icons/download.svg", [self] {
        if (self) self->import_playlist();
    });
    menu.separator();

    auto shown = [self](const std::string& key) {
        if (!self) return false;
        const auto& cols = self->config().columns;
        return std::find(cols.begin(), cols.end(), key) != cols.end();
    };
    auto flip = [self, shown](const std::string& key) {
        if (self) self->set_column(key, !shown(key));
    };
    panel_api::ChoiceBinding headings{
        [self] { return self ? std::uint8_t(self->config().headers) : std::uint8_t(0); },
        [self](std::uint8_t v) {
            if (self) self->set_headers(Headers(v));
        }};
    panel_api::Menu display;
    display.add(panel_api::columns_submenu(panel_api::playlists_track_columns(), self.data(), shown, flip));
    display.add(panel_api::option_submenu(
        "panel-headings", self.data(),
        panel_api::choice_items(panel_api::heading_choices(), self.data(), headings)));
    menu.submenu("panel-menu-display", i18n::tr("panel-menu-display"), "", std::move(display));

    auto binding = panel_api::query::config_query_binding(self, [](PlaylistsPanel& p, bool on) {
        if (p.config().search != on) p.set_search(on);
    });
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));

    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    menu = panel_api::panel_menu_section(std::move(menu), weak, window);
    menu = panel_api::panel_settings_entry(std::move(menu), weak);
    menu = panel_api::menu_item_duplicate(std::move(menu), weak, host());
    menu = panel_api::menu_window_items(std::move(menu), weak.lock(), host(), context_, window);
}

panel_api::Menu PlaylistsPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    if (menu_row_ && *menu_row_ < built_.lines.size()) {
        const LineKind k = built_.lines[*menu_row_].kind;
        if (k == LineKind::heading) heading_entries(menu, *menu_row_);
        if (k == LineKind::track) track_entries(menu, *menu_row_);
    }
    panel_entries(menu, window);
    return menu;
}

panel_api::Menu PlaylistsPanel::export_menu(std::size_t row) {
    panel_api::Menu menu;
    if (row >= built_.lines.size() || built_.lines[row].kind != LineKind::heading) return menu;
    const auto& summary = loaded_[built_.lines[row].playlist].summary;
    QPointer<PlaylistsPanel> self(this);
    const std::int64_t id = summary.id;
    const std::string name = summary.name;
    // The format names are the same in every language.
    for (auto [entry, label, format] :
         {std::tuple{"playlist-export-m3u", "M3U", ExportFormat::m3u},
          std::tuple{"playlist-export-pls", "PLS", ExportFormat::pls},
          std::tuple{"playlist-export-xspf", "XSPF", ExportFormat::xspf}})
        menu.action(entry, label, "", [self, id, name, format = format] {
            if (self) self->export_playlist(id, name, format);
        });
    return menu;
}

std::optional<std::vector<panel_api::MenuEntry>> PlaylistsPanel::toolbar_buttons() const {
    QPointer<PlaylistsPanel> self(const_cast<PlaylistsPanel*>(this));
    panel_api::MenuEntry import;
    import.id = "import-playlist";
    import.icon = "icons/download.svg";
    import.tooltip = i18n::tr("playlists-import-tooltip");
    import.action = [self] { if (self) self->import_playlist();
};
return std::vector<panel_api::MenuEntry>{std::move(import)};
}  // namespace zyv::panels::playlists

QObject* PlaylistsPanel::popupMenu(int row) {
    if (row < 0)
        menu_row_.reset();
    else
        right_press_row(std::size_t(row));
    return new panel_api::MenuModel(popup_menu({}, 0), this);
}

QObject* PlaylistsPanel::exportMenu(int row) {
    if (row < 0) return nullptr;
    return new panel_api::MenuModel(export_menu(std::size_t(row)), this);
}

void PlaylistsPanel::reverseLine(int row) {
    if (row < 0 || std::size_t(row) >= built_.lines.size()) return;
    if (built_.lines[std::size_t(row)].kind == LineKind::heading)
        toggle_reversed(playlist_id_at(std::size_t(row)));
}

bool PlaylistsPanel::keyDown(const QString& key, bool ctrl) {
    const std::string name = key.toStdString();
    key_press(name, ctrl);
    return (name == "a" && ctrl) || name == "escape" || name == "delete" || name == "backspace";
}

QVariantList PlaylistsPanel::dragKeys(int row) {
    QVariantList out;
    const auto* e = row >= 0 ? entry_at(std::size_t(row)) : nullptr;
    if (!e) return out;
    if (selected_.contains(e->entry_id) && selected_.size() >= 2) {
        // Built once per selection, not per dragged line.
        if (drag_generation_ != selection_generation_ || !drag_keys_) {
            std::vector<std::int64_t> keys;
            for (std::size_t r = 0; r < built_.lines.size(); ++r)
                if (auto* s = entry_at(r); s && selected_.contains(s->entry_id))
                    keys.push_back(s->entry_id);
            drag_keys_ = std::make_shared<const std::vector<std::int64_t>>(std::move(keys));
            drag_generation_ = selection_generation_;
        }
        for (auto k : *drag_keys_) out.push_back(qlonglong(k));
        return out;
    }
    out.push_back(qlonglong(e->entry_id));
    return out;
}

QString PlaylistsPanel::dragText(int row) {
    const auto* e = row >= 0 ? entry_at(std::size_t(row)) : nullptr;
    if (!e) return {};
    const auto count = std::uint32_t(dragKeys(row).size());
    panel_api::PlayDragPreview preview;
    preview.label = e->title;
    preview.extra = count > 0 ? count - 1 : 0;
    return qs(preview.text());
}

void PlaylistsPanel::dropKeys(int row, const QVariantList& keys) {
    if (row < 0) return;
    std::vector<std::int64_t> out;
    for (const auto& k : keys) out.push_back(k.toLongLong());
    drop_entries(std::size_t(row), out);
}

void PlaylistsPanel::dropTrackIds(int row, const QVariantList& ids) {
    if (row < 0) return;
    std::vector<TrackId> out;
    for (const auto& k : ids) out.push_back(TrackId(k.toLongLong()));
    drop_tracks(std::size_t(row), std::move(out));
}

// ---- display handlers

void PlaylistsPanel::set_smooth_follow(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.smooth_follow = on; });
    if (!on) smooth_target_.reset();
    edited();
    redraw();
}

void PlaylistsPanel::set_resume_playing(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.resume_playing = on; });
    edited();
    redraw();
}

void PlaylistsPanel::set_stripes(bool on) {
    stripes_ = on;
    edited();
    redraw();
}

void PlaylistsPanel::set_row_borders(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.row_borders = on; });
    redraw();
}

void PlaylistsPanel::set_compact_plays(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.compact_plays = on; });
    model_->restyled();
    redraw();
}

void PlaylistsPanel::set_column(const std::string& key, bool on) {
    edit_config([&](PlaylistsConfig& c) { panel_api::set_column(c.columns, key, on); });
    edited();
    reload();
}

// ---- following the playing line

void PlaylistsPanel::follow(std::size_t row) {
    followed_row_ = row;
    if (config().smooth_follow) {
        smooth_target_ = row;
    } else {
        smooth_target_.reset();
        ++follow_serial_;
    }
}

void PlaylistsPanel::touched() {
    if (!config().resume_playing) return;
    idle_.hold_off_touch(QPointer<QObject>(this),
                         [](QObject& panel) { static_cast<PlaylistsPanel&>(panel).idle_return(); });
}

void PlaylistsPanel::idle_return() {
    if (!config().resume_playing) return;
    const auto row = playing_track_ ? first_line_of(*playing_track_) : std::nullopt;
    if (!row) {
        followed_row_.reset();
        return;
    }
    follow(*row);
    redraw();
}

std::optional<double> PlaylistsPanel::smooth_frame(double offset, double viewport, double content,
                                                   double dt) {
    if (!smooth_target_) return std::nullopt;
    if (*smooth_target_ >= built_.lines.size()) {
        smooth_target_.reset();
        redraw();
        return std::nullopt;
    }
    const double pitch =
        (double(looks_.row_height) + looks_.row_spacing) * double(design::text_scale());
    panel_kit::ScrollExtent handle;
    handle.offset_y = float(-offset);
    handle.viewport_height = float(viewport);
    handle.max_y = float(std::max(0.0, content - viewport));
    const auto centre = panel_kit::centre_offset_for_span(
        handle, false, float(pitch * double(*smooth_target_)), float(pitch));
    if (!centre) return offset;  // not laid out yet: the next frame tries again
    // A stalled frame moves no further than 50 ms would.
    const auto step =
        panel_kit::smooth_scroll_step(float(offset), *centre, float(std::clamp(dt, 0.0, 0.05)));
    if (!step.still_moving) {
        smooth_target_.reset();
        redraw();
        return double(*centre);
    }
    return double(step.position);
}

// ---- album runs

panel_api::HeadLook PlaylistsPanel::head_look() const {
    const float scale = float(design::text_scale());
    const float k = config().headers == Headers::expanded ? 2.f : 1.f;
    const float pitch = looks_.row_height + looks_.row_spacing;
    float available = (k * pitch - looks_.header_gap_above - looks_.header_gap_below) / k;
    if (std::isnan(available)) available = looks_.head_height;
    const float line = std::max(0.f, std::min(looks_.head_height, available));
    float art = line * k;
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
    out.band_top = 0;
    return out;
}

// ---- lines the library no longer holds

void PlaylistsPanel::play_from_plugin(std::size_t row, std::optional<std::string> remembered,
                                      std::optional<QPointF> anchor) {
    const auto* e = entry_at(row);
    if (!e) return;
    const std::int64_t playlist = playlist_id_at(row);
    const auto ids = ordered_ids(playlist);
    const std::size_t position = position_at(row);
    const auto& rev = config().reversed;
    const bool reversed = std::find(rev.begin(), rev.end(), playlist) != rev.end();
    std::size_t index = reversed ? ids.size() - position : position - 1;
    if (position > ids.size() || index >= ids.size() || ids[index] != e->track_id) {
        auto it = std::find(ids.begin(), ids.end(), e->track_id);
        if (it == ids.end()) return;
        index = std::size_t(it - ids.begin());
    }
    unknown_play::RowList list;
    list.rows.assign(ids.begin(), ids.end());
    list.index = index;
    list.stub = e->track_id;
    const std::string title = e->title;
    const std::string artist = e->artist;
    QPointer<PlaylistsPanel> self(this);
    status_.reset();  // the finder's text replaces the last refusal
    const auto choice = unknown_play::unknown_play_source(remembered);
    finder_.start(
        choice, title, anchor,
        [&](const unknown_play::UnknownSource& source, std::uint64_t generation) {
            auto done = [self, generation, list, source,
                         title](const unknown_play::SearchResult& result) {
                if (!self) return;
                if (self->finder_.complete(generation, unknown_play::finder_env(self->context_),
                                           result, list, source, title))
                    self->redraw();
            };
            const auto hooks = services::plugin_hooks();
            if (!hooks.plugin_search) return done(unknown_play::NotFound{});
            hooks.plugin_search(source.id, artist, title,
                                [done](base::Result<std::optional<services::ItemKey>> found) {
                                    if (!found)
                                        return done(unknown_play::Failed{found.error().message});
                                    if (!*found) return done(unknown_play::NotFound{});
                                    done(unknown_play::Found{**found});
                                });
        });
    picker_row_ = finder_.overlay ? std::optional(row) : std::nullopt;
    redraw();
}

void PlaylistsPanel::pick_source(const std::string& id) {
    const auto row = picker_row_;
    close_picker();
    if (row) play_from_plugin(*row, id, std::nullopt);
}

void PlaylistsPanel::close_picker() {
    finder_.overlay.reset();
    picker_row_.reset();
    redraw();
}

QObject* PlaylistsPanel::pickerMenu() {
    panel_api::Menu menu;
    QPointer<PlaylistsPanel> self(this);
    for (const auto& [id, name] : services::lookup_plugins())
        menu.action("play-from:" + id, name, "", [self, id = id] {
            if (self) self->pick_source(id);
        });
    return new panel_api::MenuModel(std::move(menu), this);
}

}  // namespace zyv::panels::playlists
