/*
 * Keeps the shelf's album list and turns pointer, key, wheel, player, library and query events
 * into changes of the motion target, the selection or the configuration. Handlers do not draw;
 * they call request_render(), which queues a single frame() that moves the shelf and rebuilds the
 * scene. rebuild_albums() is the one place where the list is made, and albums are known elsewhere
 * by their index in it, so state that holds such an index is valid only until the next rebuild.
 */
#include "panels/art/art_panel.h"

#include <QUrl>

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "i18n/messages.h"
#include "library/projection/filter_set.h"
#include "library/projection/query_terms.h"
#include "library/projection/row_view.h"
#include "library/source_name.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/nav/lapse_refresh.h"
#include "panels/art/shelf_looks.h"
#include "panels/grid/album_needle.h"
#include "panels/grid/wall_panel.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::art {

namespace {

// Bounds both the ids gathered for one album and the list handed to the player.
constexpr std::size_t kAlbumTrackLimit = 1000;

}  // namespace

// The base reads context.tab_hosts before context_ takes the context by move, which the order of
// initialisation guarantees. resume_timer_ and gesture_ both dereference clock_, so it has to be
// set before them.
ArtPanel::ArtPanel(const dock::PanelKind& kind, panel_api::PanelContext context, ArtConfig config,
                   ArtDeps deps)
    : dock::KindPanel<ArtConfig>(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)),
      clock_(deps_.clock ? deps_.clock : &panel_kit::steady_clock()),
      rows_(std::make_shared<const std::vector<zyv::library::RowIndex>>()),
      resume_timer_(*clock_, deps_.wait ? *deps_.wait : panel_kit::ui_wait_timer()),
      gesture_(*clock_) {
    last_frame_ = clock_->now();
    // One callback serves both image caches; the prefix of the key tells a look from a disc. The
    // image is filed before the frame is queued, so that frame finds it.
    landing_ = std::make_shared<const discs::DiscLanding>(
        [this](const std::string& key, discs::SharedDisc image) {
            if (key.rfind(kLookPrefix, 0) == 0)
                looks_.finish(key, std::move(image));
            else
                discs_.finish(key, std::move(image));
            request_render();
        });
    if (context_.library)
        connect(
            context_.library, &services::Library::library_event, this,
            [this](services::LibraryEvent e) {
                if (e != services::LibraryEvent::Changed) return request_render();
                // A library change rebuilds the list, but the shelf moves only if the playing
                // album's index changed. Otherwise every change would pull the shelf back from
                // where the user has browsed to.
                const auto before = playing_album_;
                rebuild_albums();
                if (this->config().follow_playing && playing_album_ && playing_album_ != before)
                    move_to_playing();
            });
    if (context_.thumbs)
        connect(context_.thumbs, &services::Thumbs::changed, this, [this] { request_render(); });
    if (context_.query)
        connect(context_.query, &panel_api::query::SharedQuery::changed, this, [this] {
            if (this->config().query_source != QuerySource::global) return;
            query_dirty_ = true;
            rebuild_albums();
        });
    if (context_.selection) {
        selection_ids_ = context_.selection->ids();
        connect(context_.selection, &services::Selection::changed, this, [this] {
            if (this->config().query_source != QuerySource::selection) return;
            // select_album() publishes under this panel's id. Taking that in would narrow the
            // shelf to the very album just picked.
            if (context_.selection->origin() == panel_id()) return;  // published here
            selection_ids_ = context_.selection->ids();
            rebuild_albums();
        });
    }
    if (context_.player)
        connect(context_.player, &services::Player::changed, this, [this] { sync_with_player(); });
    // The caption's readings come and go with the setting.
    panel_api::follow_readings(this, [this] { request_render(); });
    // Position and target start equal, so the shelf opens without a glide. rebuild_albums() then
    // limits them to the list: a saved centre of 80 with 50 albums becomes 49. Without a
    // projection the value is kept until the library has one.
    const float start = this->config().follow_playing ? 0.0f : float(this->config().center);
    motion_ = {start, start, false, false};
    centred_ = std::size_t(start);
    rebuild_albums();
    // Has to follow the rebuild, since finding the playing album needs the rows and albums in
    // place.
    sync_with_player();
    panel_kit::on_language_change(this, [this] { Q_EMIT shelfChanged(); });
}

ArtPanel::~ArtPanel() = default;

QUrl ArtPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/ArtShelfPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> ArtPanel::duplicate() const {
    // A copy opens on the album this one heads for.
    ArtConfig copy = config();
    copy.center = std::uint64_t(std::max(round_index(motion_.target), 0L));
    return std::make_shared<ArtPanel>(kind(), context_, copy, deps_);
}

core::Json ArtPanel::dump() const {
    // Where the shelf stands now: a turn under way is told as it is.
    ArtConfig saved = config();
    // On the way from 5 to 12, at position 7.6, this saves 8, whereas duplicate() opens its copy
    // on 12.
    saved.center = std::uint64_t(std::max(round_index(motion_.position), 0L));
    auto json = dock::saved_config_json(saved, kind().name);
    if (json) return *json;
    return dock::KindPanel<ArtConfig>::dump();
}

// Many requests before the event loop turns give one frame. The flag is cleared before frame()
// runs, so a request made during the frame queues the next one and is not lost. Since `this` is
// the context object, Qt drops the queued call if the panel is destroyed first.
void ArtPanel::request_render() {
    if (render_queued_) return;
    render_queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            render_queued_ = false;
            frame();
        },
        Qt::QueuedConnection);
}

// ---- the album list

std::string ArtPanel::effective_query() const {
    const ArtConfig& c = config();
    if (c.query_source == QuerySource::global)
        return context_.query ? context_.query->text() : std::string();
    // The panel's own query counts only while its search box is shown. Hiding the box keeps the
    // text in the configuration but stops it narrowing the shelf.
    return c.search ? c.query : std::string();
}

zyv::library::FilterSet ArtPanel::effective_filter() const {
    zyv::library::FilterSet f;
    switch (config().query_source) {
        case QuerySource::local: break;
        case QuerySource::global:
            if (context_.query && context_.query->filter()) f = *context_.query->filter();
            break;
        case QuerySource::selection:
            // `ids` is set even when nothing is selected, so an empty selection differs from the
            // local source, which leaves it unset.
            f.ids.emplace(selection_ids_.begin(), selection_ids_.end());
            break;
    }
    return f;
}

// Rebuilds the list from the current query and filter. Whatever holds an album index is dropped
// first, because the same number may name another album afterwards. Cached art paths and light
// levels go with the old entries and are filled in again when next needed.
void ArtPanel::rebuild_albums() {
    albums_.clear();
    lit_.clear();
    marked_.clear();
    centred_.reset();
    hovered_.reset();
    clicked_album_.reset();
    letters_.clear();
    const auto p = context_.library ? context_.library->projection() : nullptr;
    if (!p) {
        rows_ = std::make_shared<const std::vector<zyv::library::RowIndex>>();
    } else {
        rows_ = grid::visible_rows(*p, context_.library->order(), effective_filter(),
                                   effective_query());
        // rows_ is dereferenced elsewhere without a check, so a null result becomes an empty list.
        if (!rows_) rows_ = std::make_shared<const std::vector<zyv::library::RowIndex>>();
        const auto tiles = grid::group_albums(*p, *rows_);
        albums_.reserve(tiles.size());
        // Art path and light start unset; `first` is an index into rows_, not a row of the
        // projection.
        for (const auto& t : tiles)
            albums_.push_back({std::nullopt, std::nullopt, t.first, t.track_count});
        letters_ = grid::album_letters(*p, *rows_, tiles, core::GridSort::artist);
        const float last = albums_.empty() ? 0.0f : float(albums_.size() - 1);
        // Keeps the shelf within the new list: position 40 with 12 albums becomes 11, and a value
        // that is not finite becomes 0.
        motion_.position =
            std::clamp(std::isfinite(motion_.position) ? motion_.position : 0.0f, 0.0f, last);
        motion_.target =
            std::clamp(std::isfinite(motion_.target) ? motion_.target : 0.0f, 0.0f, last);
    }
    // Has to come after rows_ and albums_ are filled, as the search runs over both.
    playing_album_ = playing_album_index();
    request_render();
}

// Finds the playing track's id in the visible rows, then the album whose run of rows holds it.
// Returns nothing when the query or filter hides the track.
std::optional<std::size_t> ArtPanel::playing_album_index() const {
    if (!now_playing_key_ || !context_.library) return std::nullopt;
    const auto p = context_.library->projection();
    if (!p) return std::nullopt;
    const auto id =
        context_.library->lookup_entry_facts({zyv::library::source_name(now_playing_key_->source),
                                              now_playing_key_->path, now_playing_key_->sub_track});
    if (!id) return std::nullopt;
    const auto& rows = *rows_;
    std::size_t at = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (p->ids[rows[i]] == *id) {
            at = i;
            break;
        }
    if (at == rows.size()) return std::nullopt;
    if (albums_.empty()) return 0;
    // The last album whose first row is not after the track's.
    auto it = std::upper_bound(albums_.begin(), albums_.end(), at,
                               [](std::size_t pos, const ShelfAlbum& a) { return pos < a.first; });
    // upper_bound gives the first album that starts after the track, so the one before it is
    // wanted. With albums starting at rows 0, 10 and 25, row 12 finds index 2 and returns 1.
    return std::size_t(std::max<long>(long(it - albums_.begin()) - 1, 0));
}

void ArtPanel::sync_with_player() {
    if (!context_.player) return;
    const bool playing = context_.player->is_playing();
    if (playing != playing_) {
        // Play and pause matter apart from the track, because the light rule used by frame()
        // depends on playing_.
        playing_ = playing;
        request_render();
    }
    const auto now = context_.player->now_playing();
    std::optional<services::ItemKey> key;
    if (now) key = now->item;
    // The player can signal a change while the track stays the same. Stopping here keeps such
    // signals from moving the shelf.
    if (key == now_playing_key_) return;
    now_playing_key_ = std::move(key);
    playing_album_ = playing_album_index();
    if (config().follow_playing && playing_album_)
        move_to_playing();
    else
        request_render();
}

std::vector<TrackId> ArtPanel::album_tracks(std::size_t album) const {
    std::vector<TrackId> ids;
    if (album >= albums_.size() || !context_.library) return ids;
    const auto p = context_.library->projection();
    if (!p) return ids;
    const auto& rows = *rows_;
    const ShelfAlbum& a = albums_[album];
    // An album is a run of rows from `first`. With first = 20, count = 12 and 25 rows in all, the
    // loop takes rows 20 to 24.
    const std::size_t end = std::min<std::size_t>(
        {rows.size(), std::size_t(a.first) + a.count, std::size_t(a.first) + kAlbumTrackLimit});
    for (std::size_t i = a.first; i < end; ++i) ids.push_back(p->ids[rows[i]]);
    return ids;
}

// Looks up the path of the album's first track once and keeps it until the next rebuild. An unset
// `art` means not asked yet; an empty string means asked and nothing found, which saves asking
// again on every frame.
std::optional<std::string> ArtPanel::album_art_path(std::size_t album) {
    if (album >= albums_.size()) return std::nullopt;
    ShelfAlbum& a = albums_[album];
    if (!a.art) {
        std::string path;
        if (context_.library && context_.library->projection() && a.first < rows_->size()) {
            const auto p = context_.library->projection();
            const TrackId id = p->ids[(*rows_)[a.first]];
            if (auto found = context_.library->catalog_track_paths({id});
                found && found->size() == 1)
                path = found->front();
        }
        a.art = std::move(path);
    }
    if (a.art->empty()) return std::nullopt;
    return a.art;
}

// ---- picks and plays

void ArtPanel::select_album(std::size_t album) {
    marked_ = {album};
    centred_ = album;
    std::vector<TrackId> ids;
    for (const std::size_t i : marked_) {
        auto more = album_tracks(i);
        ids.insert(ids.end(), more.begin(), more.end());
    }
    // The panel's id goes along as the origin, by which the handler in the constructor knows its
    // own selection.
    if (context_.selection) context_.selection->selection_set(std::move(ids), panel_id(), this);
    request_render();
}

void ArtPanel::play_tracks(const panel_api::TrackIds& tracks) {
    std::vector<TrackId> ids = tracks;
    // A longer list is cut to its first kAlbumTrackLimit tracks, and play starts at the first of
    // them.
    if (ids.size() > kAlbumTrackLimit) ids.resize(kAlbumTrackLimit);
    auto r = panel_api::play_track_list(context_, ids, 0);
    if (!r) {
        status_ = "library: " + r.error().message;
        base::log_warn("zyv::panels", "the album shelf could not play: {}", r.error().message);
    } else {
        status_.reset();
    }
    request_render();
}

void ArtPanel::play_album(std::size_t album) {
    if (album >= albums_.size()) return;
    play_tracks(album_tracks(album));
}

// Sets only where the shelf is heading; frame() does the moving. Pending snaps are dropped so they
// cannot replace this target. Callers check the range.
void ArtPanel::centre_album(std::size_t album) {
    motion_.target = float(album);
    motion_.snap_pending = false;
    motion_.settle_pending = true;
    request_render();
}

// Takes a signed index so that "no album" can be passed as -1, as the Home and End keys do on an
// empty shelf.
void ArtPanel::centre_and_select(long album) {
    if (album < 0 || std::size_t(album) >= albums_.size()) return;
    select_album(std::size_t(album));
    centre_album(std::size_t(album));
}

void ArtPanel::go_to_first_album() {
    centre_and_select(albums_.empty() ? -1 : 0);
}

// Unlike resume_playing_album(), this also selects the album, since the user asked for it.
void ArtPanel::jump_to_playing() {
    if (!playing_album_) return;
    select_album(*playing_album_);
    move_to_playing();
}

void ArtPanel::resume_playing_album() {
    if (!config().resume_playing || !playing_album_) return;
    move_to_playing();
}

// playing_album_ must hold a value; every caller checks that first.
void ArtPanel::move_to_playing() {
    motion_.target = float(*playing_album_);
    // A snap still pending from a press would undo the move.
    motion_.snap_pending = false;
    // Without smooth following the shelf is put there at once. centred_ is set along with it, so
    // it matches the new position.
    if (!config().smooth_follow) {
        motion_.position = motion_.target;
        centred_ = playing_album_;
    }
    request_render();
}

void ArtPanel::touch_resume() {
    if (!config().resume_playing) return;
    resume_timer_.hold_off_touch(this, [](QObject& o) {
        // The setting and the playing album may both have changed during the wait, so
        // resume_playing_album() checks them again.
        if (auto* p = qobject_cast<ArtPanel*>(&o)) p->resume_playing_album();
    });
}

// ---- keys

bool ArtPanel::album_matches(std::size_t album, const std::string& typed) const {
    if (album >= albums_.size() || albums_[album].first >= rows_->size() || !context_.library)
        return false;
    const auto p = context_.library->projection();
    if (!p) return false;
    const auto row = zyv::library::track_row(*p, (*rows_)[albums_[album].first]);
    return grid::album_needle_matches(grid::album_needle(typed), row.album, row.album_artist);
}

void ArtPanel::type_ahead_key(const std::string& text) {
    const auto now = clock_->now();
    const bool continued = panel_kit::type_ahead_push(type_ahead_, text, now);
    panel_kit::refresh_when_lapsed(this, now, [this] { request_render(); });
    request_render();
    const std::size_t n = albums_.size();
    if (n == 0 || !context_.library || !context_.library->projection()) return;
    const long c = std::max(round_index(motion_.target), 0L);
    // Text that continues a word tests the current album first, so a match still holding stays
    // put. New text starts one further on. With 10 albums and c = 4, the first case tries 4, 5 and
    // so on to 9, then 0 to 3; the second begins at 5.
    const std::size_t start = continued ? std::min<std::size_t>(std::size_t(c), n - 1)
                                        : std::min<std::size_t>(std::size_t(c) + 1, n - 1);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (start + k) % n;
        if (album_matches(i, type_ahead_.typed)) {
            select_album(i);
            centre_album(i);
            return;
        }
    }
}

void ArtPanel::focusLost() {
    if (panel_kit::type_ahead_clear(type_ahead_)) request_render();
}

bool ArtPanel::keyDown(const QString& qname, const QString& qtext, int modifiers) {
    // Key chords are left to others, and they return before touch_resume(), so they do not count
    // as use of the shelf.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    touch_resume();
    const std::string name = qname.toStdString();
    const long n = long(albums_.size());
    // Steps count from the target, not from the position on screen, so quick presses add up: three
    // presses of Right from 5 head for 8 even if the shelf has barely moved.
    const long c = round_index(motion_.target);
    // On an empty shelf this gives 0, which centre_and_select() then refuses.
    const auto clamp = [n](long k) { return std::clamp(k, 0L, std::max(n - 1, 0L)); };
    const long page = std::max(int(config().visible), 1);
    if (name == "left" || name == "up") return centre_and_select(clamp(c - 1)), true;
    if (name == "right" || name == "down") return centre_and_select(clamp(c + 1)), true;
    if (name == "pageup") return centre_and_select(clamp(c - page)), true;
    if (name == "pagedown") return centre_and_select(clamp(c + page)), true;
    if (name == "home") return go_to_first_album(), true;
    if (name == "end") return centre_and_select(n - 1), true;
    if (name == "enter") {
        if (std::max(c, 0L) < n) play_album(std::size_t(std::max(c, 0L)));
        return true;
    }
    if (name == "escape") {
        // With nothing typed the key is reported as not handled.
        if (type_ahead_.typed.empty()) return false;
        panel_kit::type_ahead_clear(type_ahead_);
        type_ahead_.last_key.reset();
        request_render();
        return true;
    }
    const std::string text = qtext.toStdString();
    if (!panel_kit::is_typed_text(text)) return false;
    // A space only extends live text.
    if (text == " " && !panel_kit::type_ahead_active(type_ahead_.last_key, clock_->now()))
        return false;
    type_ahead_key(text);
    return true;
}

void ArtPanel::cycle(bool backwards) {
    const std::size_t n = albums_.size();
    if (type_ahead_.typed.empty() || n == 0) return;
    request_render();
    const std::size_t c = std::size_t(std::max(round_index(motion_.target), 0L)) % n;
    for (std::size_t k = 0; k < n; ++k) {
        // Starts next to the current album and wraps, reaching the current one last. With n = 5
        // and c = 2 the order is 3, 4, 0, 1, 2 forwards and 1, 0, 4, 3, 2 backwards.
        const std::size_t i = backwards ? (c + n - 1 - k) % n : (c + 1 + k) % n;
        if (album_matches(i, type_ahead_.typed)) {
            select_album(i);
            centre_album(i);
            return;
        }
    }
}

// ---- the search field and the query source

void ArtPanel::setSearchText(const QString& qtext) {
    const std::string text = qtext.toStdString();
    // The shared text is not copied into the configuration, and the list is rebuilt by the handler
    // of the shared query's change signal. The panel's own text has no such signal, so that branch
    // rebuilds directly.
    if (config().query_source == QuerySource::global) {
        if (context_.query) context_.query->set_text(text);
    } else {
        edit_config([&](ArtConfig& c) { c.query = text; });
        rebuild_albums();
    }
    request_render();
}

void ArtPanel::searchFocusLost() {
    request_render();
}

QString ArtPanel::search_text() const {
    return QString::fromStdString(config().query_source == QuerySource::global
                                      ? (context_.query ? context_.query->text() : std::string())
                                      : config().query);
}

// Narrows the shelf to one value of a field, replacing the current query text. An empty value is
// ignored and leaves the query as it was.
void ArtPanel::search_field_value(const std::string& field, const std::string& value) {
    if (value.empty()) return;
    const std::string text = zyv::library::field_query(field, value);
    if (config().query_source == QuerySource::global) {
        // Without a search panel on the shared query, the shelf shows its own
        // box so the narrowing can be seen and undone.
        if (context_.query && context_.query->search_panels() == 0)
            edit_config([](ArtConfig& c) { c.search = true; });
        if (context_.query) context_.query->set_text(text);
    } else {
        edit_config([&](ArtConfig& c) {
            c.search = true;
            c.query = text;
        });
        rebuild_albums();
    }
    query_dirty_ = true;
    request_render();
}

void ArtPanel::filter_to_artist(const std::string& artist) {
    search_field_value("artist", artist);
}

void ArtPanel::set_query_source(QuerySource source) {
    if (config().query_source == source) return;
    edit_config([source](ArtConfig& c) { c.query_source = source; });
    // Selection changes are not recorded while another source is in use, so the ids are fetched
    // now, before the rebuild filters by them.
    if (source == QuerySource::selection && context_.selection)
        selection_ids_ = context_.selection->ids();
    query_dirty_ = true;
    rebuild_albums();
}

void ArtPanel::set_search_shown(bool on) {
    edit_config([on](ArtConfig& c) { c.search = on; });
    // Showing or hiding the box changes effective_query() for sources other than the global one,
    // so a redraw alone would not do.
    rebuild_albums();
}

void ArtPanel::set_follow_playing(bool on) {
    edit_config([on](ArtConfig& c) { c.follow_playing = on; });
    if (on && playing_album_) {
        motion_.target = float(*playing_album_);
        motion_.snap_pending = false;
        // With smooth following the position is left alone, and the frames glide it to the target.
        if (!config().smooth_follow) motion_.position = motion_.target;
    }
    request_render();
}

// Only redraws. A change that affects which albums are listed needs a rebuild as well, as in
// set_query_source().
void ArtPanel::set_option(const std::function<void(ArtConfig&)>& change) {
    edit_config(change);
    request_render();
}

void ArtPanel::pickLetter(int album) {
    if (album < 0) return;
    touch_resume();
    centre_and_select(album);
}

// ---- pointer

void ArtPanel::shelf_laid_out(float width, float height, QPointF origin) {
    // The origin is stored even when the size is unchanged, because pointer positions are measured
    // against it.
    shelf_origin_ = origin;
    if (width == shelf_width_ && height == shelf_height_) return;
    shelf_width_ = width;
    shelf_height_ = height;
    request_render();
}

void ArtPanel::press(QPointF at) {
    if (!type_ahead_.typed.empty()) {
        panel_kit::type_ahead_clear(type_ahead_);
        type_ahead_.last_key.reset();
    }
    // Only the coordinate along the shelf counts: y when vertical, x otherwise. drag_to() must use
    // the same one.
    gesture_.drag_begin(float(config().vertical ? at.y() : at.x()));
    motion_.snap_pending = motion_.settle_pending = true;
    touch_resume();
    request_render();
}

void ArtPanel::drag_to(QPointF at) {
    const float d = gesture_.drag_move(float(config().vertical ? at.y() : at.x()));
    if (d == 0) return;
    // The drag scale depends on the configuration and the size, so it is worked out afresh for
    // each move.
    const ShelfFrame f = shelf_frame(config(), shelf_width_, shelf_height_);
    motion_.position = pan_position(motion_.position, d, f.drag, albums_.size());
    request_render();
}

void ArtPanel::release(QPointF at, int clicks) {
    // Asked before drag_release() ends the gesture.
    const bool dragged = gesture_.drag_past_dead_zone().first;
    gesture_.drag_release();
    request_render();
    // Taking the value also clears it, so a remembered click serves one release at most, and a
    // drag forgets it.
    const auto first = std::exchange(clicked_album_, std::nullopt);
    if (dragged) return;
    // The first click starts the glide to the album it hit, so the second
    // lands on covers that have moved since: a double click keeps to the
    // album under the first.
    const auto hit = clicks >= 2 && first ? first
                                          : hit_album(hits_, float(at.x() - shelf_origin_.x()),
                                                      float(at.y() - shelf_origin_.y()));
    // The hits come from the last frame, and the list may have been rebuilt since, so the index is
    // checked against the present albums.
    if (!hit || *hit >= albums_.size()) return;
    if (clicks >= 2) {
        play_album(*hit);
    } else {
        clicked_album_ = hit;
        select_album(*hit);
    }
    centre_album(*hit);
}

void ArtPanel::hover(QPointF at) {
    // Hits are in the shelf's own coordinates: a pointer at x = 140 with the shelf starting at 20
    // tests 120.
    const auto hit =
        hit_album(hits_, float(at.x() - shelf_origin_.x()), float(at.y() - shelf_origin_.y()));
    // Pointer moves within one cover stop here and cost no frame.
    if (hit == hovered_) return;
    hovered_ = hit;
    request_render();
}

void ArtPanel::leave() {
    if (!hovered_) return;
    hovered_.reset();
    request_render();
}

void ArtPanel::wheel(float dx, float dy, bool in_lines) {
    touch_resume();
    // Works from the target, so turns of the wheel add up while the shelf is still moving.
    // wheel_rest_ is kept between calls and handed back in each time.
    const float t = wheel_target(motion_.target, wheel_rest_,
                                 wheel_travel(dx, dy, in_lines, config().vertical), albums_.size());
    if (t == motion_.target) return;
    motion_.target = t;
    motion_.snap_pending = false;
    motion_.settle_pending = true;
    request_render();
}

// ---- what the view reads

QString ArtPanel::empty_text() const {
    // Tells a shelf emptied by a query or filter from one with nothing to list, which get
    // different messages.
    const bool narrowed =
        !effective_query().empty() || !zyv::library::filter_is_empty(effective_filter());
    return QString::fromStdString(i18n::tr(narrowed ? "picker-no-matches" : "grid-library-empty"));
}

QVariantMap ArtPanel::look() const {
    const ArtConfig& c = config();
    const bool rail = c.letters && !letters_.empty();
    // True when the caption and the letter rail share an edge of a horizontal shelf: top with
    // start, or bottom with end. It takes at least two letters.
    const bool clash = c.letters && letters_.size() >= 2 && !c.vertical &&
                       ((c.label == LabelPos::top && c.letters_side == LetterSide::start) ||
                        (c.label == LabelPos::bottom && c.letters_side == LetterSide::end));
    // Indexed by the value of LabelPos, so the names must stay in the order of that enum.
    static const char* kLabels[] = {"top", "center", "bottom", "hidden"};
    return {{"vertical", c.vertical},
            {"label", kLabels[std::clamp(int(c.label), 0, 3)]},
            {"letters", rail},
            {"lettersCompact", c.letters_compact},
            {"lettersEnd", c.letters_side == LetterSide::end},
            {"railClash", clash}};
}

QVariantList ArtPanel::letters() const {
    return grid::letter_values(letters_);
}

// Gives the last letter whose first album is not after the centre, or -1 without letters. With
// tiles at 0, 4 and 9 and the centre at 6, the answer is 1. The loop relies on the tiles being in
// rising order.
int ArtPanel::current_letter() const {
    if (letters_.empty()) return -1;
    const long k = std::max(round_index(motion_.position), 0L);
    int at = 0;
    for (std::size_t i = 0; i < letters_.size() && letters_[i].tile <= std::size_t(k); ++i)
        at = int(i);
    return at;
}

// Judged against the clock at the time of the call, as the badge is, so the answer can change
// without any new key.
QString ArtPanel::key_context() const {
    return QString::fromStdString(panel_kit::panel_nav_key_context(type_ahead_, clock_->now()));
}

bool ArtPanel::badge_shown() const {
    return panel_kit::type_ahead_badge_shown(type_ahead_, clock_->now());
}

}  // namespace zyv::panels::art
