// The playlists panel's construction, saved state, its lines model and the
// reads of its lines. Loading, selection, editing, drags, files, menus,
// following, album runs and lost lines are in playlists_panel/.
#include "panels/playlists/playlists_panel.h"
#include "panel_kit/text/qt_text.h"
#include "panels/common/background.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "design/state/design_state.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/group_head/head_values.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/i18n/i18n.h"
#include "panels/playlists/playlists_panel/panel_shared.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::playlists {

namespace lib = zyv::library;
using detail::id_set;
using detail::kTarget;
using panel_kit::qt_text;

// ------------------------------------------------------------- model

PlaylistLinesModel::PlaylistLinesModel(PlaylistsPanel& panel)
    : QAbstractListModel(&panel), panel_(panel) {}

// A flat list: Qt asks for the children of a row through a valid parent, and there are none. The
// model holds no rows itself and counts the panel's current lines.
int PlaylistLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(panel_.lines().size());
}

QVariant PlaylistLinesModel::data(const QModelIndex& index, int role) const {
    // Rejects an index outside the present row count, so the unchecked lookups below stay in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto row = std::size_t(index.row());
    const PlaylistLine& line = panel_.lines()[row];
    const LoadedPlaylist& pl = panel_.playlists()[line.playlist];
    // Null on headings and run lines; the roles below use it to tell a track line from the rest.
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
            if (e) return qt_text(e->title);
            if (line.kind == LineKind::heading) return qt_text(pl.summary.name);
            // Neither a track nor a heading is left here, so the line is a run line and its run
            // index is valid.
            return qt_text(panel_.runs()[line.run].album);
        case DetailRole:
            if (e) return qt_text(e->artist);
            // In the interface language's digit grouping, as every count is.
            if (line.kind == LineKind::heading) return qt_text(i18n::format_integer(pl.count));
            return qt_text(panel_.runs()[line.run].artist);
        case OpenRole: return line.open;
        case SmartRole: return pl.summary.smart;
        case ReversedRole: return line.reversed;
        case SelectedRole: return e && panel_.selected().contains(e->entry_id);
        // With nothing playing the optional is empty and equals no track id.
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
            // cells_at gives no cells for a line without an entry, so the body runs for track
            // lines only.
            for (const auto& c : panel_.cells_at(row)) {
                QVariantMap m;
                // The cover is left out while no picture is at hand. When the thumbnails report a
                // change, the constructor's handler restyles the rows and this role is read again.
                if (c.kind == panel_api::CellLook::Kind::Cover && e && panel_.thumbs() &&
                    e->source != "unknown" && !e->path.empty())
                    if (auto got = panel_.thumbs()->thumbnail(e->path); got.picture)
                        m["image"] = got.picture->image;
                if (c.id == "source" && e)
                    if (auto it = panel_.source_icons().find(e->source);
                        it != panel_.source_icons().end())
                        m["icon"] = qt_text(it->second.icon.value_or(""));
                m["id"] = qt_text(c.id);
                m["kind"] = int(c.kind);
                m["text"] = qt_text(c.text);
                m["width"] = c.width;
                m["scaled"] = c.scaled;
                m["color"] = qt_text(c.color);
                m["rating"] = e ? int(e->rating) : 0;
                m["track"] = e ? qlonglong(e->track_id) : qlonglong(-1);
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

// No roles are named, which Qt takes as all of them. An empty list emits nothing, since it has no
// first or last index to give.
void PlaylistLinesModel::relabelled() {
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

// Only the roles named here are announced. Another role whose value comes to change without a
// rebuild has to be added, or the view keeps showing the old one.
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
        deps_.run_background = run_on_pool;
    // Marks the selections this panel publishes, so that the handler below can tell them from
    // those of others.
    origin_ = panel_id();
    model_ = new PlaylistLinesModel(*this);
    // Through this, because the parameter of the same name hides the accessor and has already been
    // moved from.
    const PlaylistsConfig& c = this->config();
    expanded_set_ = id_set(c.expanded);
    looks_ = playlists_looks(c);
    stripes_ = c.stripes;
    // Row 0 is the top, where the list starts anyway, so it asks for no restoring. Set before the
    // first reload below.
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
            // The source is checked at each signal, so switching it needs no connecting or
            // disconnecting. The request goes through the refresh that holds back while the panel
            // is not shown.
            if (this->config().query_source == QuerySource::global) query_refresh_.request();
        });
    if (context_.selection) {
        selection_snapshot_ = context_.selection->ids();
        connect(context_.selection, &services::Selection::changed, this, [this] {
            if (this->config().query_source != QuerySource::selection) return;
            // Without this, selecting a line here would narrow the panel to that very selection.
            if (context_.selection->origin() == origin_) return;  // our own publication
            selection_snapshot_ = context_.selection->ids();
            reload();
        });
    }
    reload();
    now_playing_refresh();
    // A change of language or of readings alters how lines read, not which lines there are, so
    // nothing is loaded again.
    const auto relabel = [this] {
        model_->relabelled();
        redraw();
    };
    panel_kit::on_language_change(this, relabel);
    panel_api::follow_readings(this, relabel);
}

QUrl PlaylistsPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/PlaylistsPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> PlaylistsPanel::duplicate() const {
    // Goes through the saved form because the sizes, the stripes and the scroll position are held
    // outside the configuration; config() alone, the fallback, can lack their latest values.
    auto snapshot = playlists_config_from_json(dump());
    return std::make_shared<PlaylistsPanel>(kind(), context_, snapshot ? *snapshot : config(),
                                            deps_);
}

// Starts from the stored configuration and lays over it what the panel keeps apart: the effective
// sizes, the stripes and the first visible row, worked out from the pixel offset.
core::Json PlaylistsPanel::dump() const {
    PlaylistsConfig out = config();
    store_table_looks(out, looks_);
    out.stripes = stripes_;
    // With an empty fallback an unset list is saved empty, so it goes on standing for the built-in
    // row instead of freezing a copy of it.
    out.header_compact = taken_pieces(out.header_compact, {});
    out.header_name_line = taken_pieces(out.header_name_line, {});
    out.header_meta_line = taken_pieces(out.header_meta_line, {});
    // The first visible line by the track pitch alone, whatever headings lie above.
    double theme_scale = 1;
    // A theme scale that is not finite counts as 1, others are held to 0.75 to 1.5. Rows 24 high
    // without spacing at text scale 1 have a pitch of 24, so an offset of 250 saves row 10; a
    // theme scale of 2 counts as 1.5, the pitch is 36 and row 6 is saved.
    if (const auto& fs = config().chrome.theme.font_scale; fs && std::isfinite(*fs))
        theme_scale = std::clamp(double(*fs), 0.75, 1.5);
    const double pitch = (double(looks_.row_height) + looks_.row_spacing) * theme_scale *
                         double(design::text_scale());
    out.scroll_row = 0;
    if (scroll_y_ > 0 && pitch > 0) {
        const double rows = std::floor(scroll_y_ / pitch);
        // The largest 64-bit value rounds up to 2^64 as a double, and converting that or more back
        // to an integer is undefined, hence the test with >= before the cast.
        constexpr double kMax = double(std::numeric_limits<std::uint64_t>::max());
        out.scroll_row =
            rows >= kMax ? std::numeric_limits<std::uint64_t>::max() : std::uint64_t(rows);
    }
    auto json = dock::saved_config_json(out, kind().name);
    if (json) return *json;
    base::log_warn(kTarget, "the playlists panel did not write its configuration: {}",
                   json.error().message);
    // A failed write is logged and gives an empty object, so the caller always gets JSON.
    return core::Json::object();
}

// ---- reading lines

const lib::PlaylistEntry* PlaylistsPanel::entry_at(std::size_t row) const {
    if (row >= built_.lines.size()) return nullptr;
    const PlaylistLine& l = built_.lines[row];
    if (l.kind != LineKind::track) return nullptr;
    // The indices are not checked again: built_ must always come from the present loaded_. The
    // pointer leads into that playlist's entries, so do not hold it across a reload.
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
    // Counted in the playlist's own order, not by the rows shown: three reversed entries read 3,
    // 2, 1, and a search that leaves the second and fifth shows 2 and 5.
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
    // The size of the whole playlist, not of the rows a search leaves, so it holds still while the
    // user types.
    if (const auto& listed = loaded_[built_.lines[row].playlist].entries)
        cells.widest_number = std::uint32_t(listed->size());
    cells.duration_ms = e->duration_ms;
    cells.plays = plays_at(row);
    cells.year = std::int16_t(e->year);
    cells.favourite = favourites_.contains(e->track_id);
    cells.current = playing_track_ == e->track_id;
    cells.rating = e->rating;
    std::vector<panel_api::CellLook> out;
    for (const auto& id : drawn_columns_) {
        // Columns track_cell gives nothing for are dropped, except the source, which the panel
        // builds itself from its badges.
        if (auto c = panel_api::track_cell(id, cells, config().compact_plays, looks_.row_height)) {
            out.push_back(std::move(*c));
        } else if (id == "source") {
            // The source's name (its plugin's icon goes with it in the view).
            panel_api::CellLook c;
            c.kind = panel_api::CellLook::Kind::Fixed;
            c.id = "source";
            // A source without a badge still gets its cell, with empty text, so the columns after
            // it keep their places.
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
    // 0 means no entry; the derived keys of smart playlists are odd and so never 0.
    return e ? e->entry_id : 0;
}

std::optional<std::size_t> PlaylistsPanel::first_line_of(TrackId track) const {
    // A track may stand in several playlists; the topmost line wins. Tracks of closed playlists
    // have no line and are not found.
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r); e && e->track_id == track) return r;
    return std::nullopt;
}

// The pointer leads into loaded_ and is good only until that list changes.
const LoadedPlaylist* PlaylistsPanel::loaded(std::int64_t playlist) const {
    for (const auto& pl : loaded_)
        if (pl.summary.id == playlist) return &pl;
    return nullptr;
}

void PlaylistsPanel::edited() {
    // The open settings window, when there is one, reads the panel again on
    // its next draw; the owner stores the layout.
    Q_EMIT changed();
}

void PlaylistsPanel::redraw() {
    // The notify signal of the view's changing properties, so one emission makes QML read them all
    // again.
    Q_EMIT drawn();
}

QString PlaylistsPanel::qml_status() const {
    // The panel's own status is a message id, translated at each read so that it follows the
    // language; it goes before the finder's, which is shown as it stands.
    if (status_) return qt_text(i18n::tr(*status_));
    return finder_.status ? qt_text(*finder_.status) : QString();
}

QString PlaylistsPanel::qml_search_text() const {
    if (config().query_source == QuerySource::global && context_.query)
        return qt_text(context_.query->text());
    return qt_text(config().query);
}

int PlaylistsPanel::scroll_target() const {
    // A pending restore goes before the followed line.
    if (restore_pending_) return int(*restore_pending_);
    return followed_row_ ? int(*followed_row_) : -1;
}

bool PlaylistsPanel::keyDown(const QString& key, bool ctrl) {
    const std::string name = key.toStdString();
    key_press(name, ctrl);
    // Tells the view whether the key is one the panel takes, not whether it changed anything: "a"
    // without ctrl gives false, escape gives true even with nothing selected.
    return (name == "a" && ctrl) || name == "escape" || name == "delete" || name == "backspace";
}

}  // namespace zyv::panels::playlists
