// The source browser's listing and strip: the slots the rows are cut into
// for the view (rows, shelves, tile lines), the tiles of a shelf or line,
// shelf scrolling, the fade of appended rows, and the Now Playing / Up Next
// strip with its chip back to the page playback began on. UI thread.
#include <QVariantMap>

#include <algorithm>

#include "i18n/messages.h"
#include "library/store/library_db.h"
#include "panel_kit/text/qt_text.h"
#include "panels/source_browser/source_browser_panel.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::source_browser {

namespace {

using panel_kit::qt_text;

// These names go out through both the slot role and, for shelves and tile lines, the kind role, so
// the view's delegates depend on the exact spelling.
const char* slot_name(SlotKind kind) {
    switch (kind) {
        case SlotKind::row: return "row";
        case SlotKind::shelf: return "shelf";
        case SlotKind::tile_line: return "line";
    }
    return "row";
}

}  // namespace

// ------------------------------------------------------------------ slots

QHash<int, QByteArray> SourceBrowserPanel::SlotRows::role_names() const {
    // The slot model extends the panel's own role names, so a slot holding a single row can be
    // drawn with the same roles as the row itself.
    auto names = panel_.role_names();
    names.insert(SlotRole, "slot");
    names.insert(FirstRole, "first");
    names.insert(EndRole, "end");
    names.insert(HeightRole, "slotHeight");
    return names;
}

// The row given here is an index into slots_, not into state_.rows. The slot's first and end are
// row indices with end excluded: first 3 and end 9 cover rows 3 to 8, six tiles.
QVariant SourceBrowserPanel::SlotRows::row_data(std::size_t row, int role) const {
    const auto& slot = panel_.slots_[row];
    switch (role) {
        case SlotRole: return QString::fromLatin1(slot_name(slot.kind));
        case FirstRole: return int(slot.first);
        case EndRole: return int(slot.end);
        case HeightRole: return slot_height(slot, panel_.geometry_);
        default: break;
    }
    // A plain row slot passes the other roles on to the panel under its real row index. The bounds
    // check covers a slot that points past the current rows.
    if (slot.kind == SlotKind::row && slot.first < panel_.state_.rows.size())
        return panel_.row_data(slot.first, role);
    // Shelves and tile lines stand for several rows, so they answer these roles with neutral
    // values of the right type. Their tiles come from tilesOf.
    if (role == KindRole) return QString::fromLatin1(slot_name(slot.kind));
    if (role == TitleRole) return QString();
    if (role == SelectedRole) return false;
    return {};
}

// Has to run whenever the rows or the column count change, since slots hold row indices. It does
// not tell the view; set_content_width, for one, resets the listing right after it.
void SourceBrowserPanel::relayout() {
    slots_ = layout_slots(state_.rows, geometry_.columns);
}

void SourceBrowserPanel::set_content_width(double width) {
    // A hidden listing measures 0: the tiles keep the last real width.
    if (!(width > 0) || width == content_width_) return;
    content_width_ = width;
    // A new column count changes which rows share a line, so the slots are cut again and the model
    // is reset. If just the line height differs, the slots still hold and a redraw is enough.
    const auto before = geometry_;
    geometry_ = tile_geometry(width);
    if (before.columns != geometry_.columns) {
        relayout();
        listing_->reset_rows();
    } else if (before.line_height != geometry_.line_height) {
        listing_->redraw_rows();
    }
    // Raised for every accepted width, even when the geometry came out the same, so that tiles
    // bound to the revision are read again.
    ++tiles_revision_;
    Q_EMIT tilesChanged();
    redraw();
}

// An index past the end means nothing was appended, and a fade already under way carries on.
void SourceBrowserPanel::fade_from(std::size_t first) {
    if (first >= state_.rows.size()) return;
    fade_ = Fade{first, std::chrono::steady_clock::now()};
}

// Seconds left of the fade, from kFadeSeconds down to 0: a fade begun 0.1 seconds ago has
// kFadeSeconds minus 0.1 to go. The steady clock keeps it right when the system time is changed.
double SourceBrowserPanel::fadeLeft() const {
    if (!fade_) return 0;
    const double gone =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - fade_->start).count();
    return std::max(0.0, kFadeSeconds - gone);
}

// Tiles share a slot, so the view scrolls to the line or shelf that holds the row. A row without a
// slot scrolls nowhere.
void SourceBrowserPanel::reveal_row(std::size_t row) {
    const auto slot = slot_of_row(slots_, row);
    if (slot < slots_.size()) Q_EMIT scrollTo(int(slot));
}

// Tracks play from their place in the page and other rows open the location they lead to. A row
// that leads nowhere does nothing.
void SourceBrowserPanel::activate_row(std::size_t row) {
    if (row >= state_.rows.size()) return;
    if (std::holds_alternative<TrackItem>(state_.rows[row])) {
        play_from_row(row);
    } else if (auto to = location_for_row(state_, row)) {
        open_location(std::move(*to));
    }
}

// Does not wait: until the picture is ready the answer is an empty value, and a later redraw has
// to ask again.
QVariant SourceBrowserPanel::art_of(const std::string& key) const {
    if (!context_.thumbs || key.empty()) return {};
    const auto look = context_.thumbs->remote_item_thumbnail(config().source, key);
    if (look.state == services::ThumbLookup::State::Ready && look.picture)
        return look.picture->image;
    return {};
}

// ------------------------------------------------------------------ tiles

QVariantList SourceBrowserPanel::tilesOf(int first, int end) const {
    QVariantList out;
    const auto n = int(state_.rows.size());
    // The range is clamped because the view may still hold old bounds: tilesOf(-2, 50) on 12 rows
    // covers rows 0 to 11.
    for (int k = std::max(first, 0); k < std::min(end, n); ++k) {
        const auto& r = state_.rows[std::size_t(k)];
        QVariantMap tile;
        // The tile carries its row index, which pressTile expects back. Counting tiles would not
        // do, since headings are skipped.
        tile["row"] = k;
        tile["selected"] = selection_.count(std::size_t(k)) > 0;
        if (const auto* node = std::get_if<NodeItem>(&r)) {
            const bool kept = std::any_of(kept_.begin(), kept_.end(),
                                          [&](const auto& c) { return c.id == node->id; });
            tile["kind"] = QStringLiteral("node");
            tile["title"] = qt_text(node->title);
            tile["subtitle"] = qt_text(node->subtitle);
            tile["icon"] = qt_text(std::string(node_icon(*node)));
            tile["picture"] = node->art.empty() ? QVariant() : art_of(node->art);
            tile["collection"] = node->collection;
            tile["kept"] = kept;
            tile["syncing"] = syncing_ids_.count(node->id) > 0;
            tile["busy"] = busy_keys_.count(node->id) > 0;
        } else if (const auto* t = std::get_if<TrackItem>(&r)) {
            tile["kind"] = QStringLiteral("track");
            tile["title"] = qt_text(t->title);
            tile["subtitle"] = qt_text(t->artist);
            tile["icon"] = QStringLiteral("icons/music.svg");
            tile["picture"] = art_of(t->key);
            // Tracks fill in the same keys as nodes, so a delegate finds each of them whichever
            // kind it draws.
            tile["collection"] = false;
            tile["kept"] = false;
            tile["syncing"] = false;
            tile["busy"] = busy_keys_.count(t->key) > 0;
        } else {
            continue;  // a heading has no tile
        }
        out.push_back(tile);
    }
    return out;
}

// Shift or ctrl on a node selects it instead of opening it, while a double click on a track plays
// it whatever keys are held. Other presses go to select_row.
void SourceBrowserPanel::pressTile(int row, bool shift, bool ctrl, int clicks) {
    if (row < 0 || std::size_t(row) >= state_.rows.size()) return;
    const auto k = std::size_t(row);
    const bool node = std::holds_alternative<NodeItem>(state_.rows[k]);
    // A node tile opens on one click, a track tile plays on two.
    if ((node && clicks >= 1 && !shift && !ctrl) || (!node && clicks >= 2)) {
        activate_row(k);
        return;
    }
    select_row(k, shift, ctrl);
}

// How far the shelf starting at row first can scroll. If no such shelf exists, end stays equal to
// first and the result is 0.
double SourceBrowserPanel::shelf_max_offset(std::size_t first) const {
    std::size_t end = first;
    for (const auto& s : slots_)
        if (s.kind == SlotKind::shelf && s.first == first) end = s.end;
    const double n = double(end - first);
    if (n <= 0) return 0;
    // There is one gap fewer than there are tiles: five tiles take five widths and four gaps, plus
    // the fixed 16.
    const double content = 16 + n * kShelfTile + (n - 1) * kTileGap;
    // Before the first real width arrives, room for about four tiles is assumed. Content of 900 in
    // a width of 600 gives a limit of 300; content that fits gives 0.
    const double shown = content_width_ > 0 ? content_width_ : 4 * kTileStep + 4;
    return std::max(0.0, content - shown);
}

// Looks the shelf up with find, so asking about one that has not been scrolled adds no entry.
double SourceBrowserPanel::shelf_offset_of(std::size_t first) const {
    auto it = shelf_offsets_.find(first);
    return it == shelf_offsets_.end() ? 0.0 : it->second;
}

void SourceBrowserPanel::shelf_scroll(std::size_t first, double step) {
    // The first scroll of a shelf creates its entry at 0. A step that changes nothing, as at
    // either end, skips the redraw.
    auto& offset = shelf_offsets_[first];
    const double moved = shelf_offset(offset, step, shelf_max_offset(first));
    if (moved == offset) return;
    offset = moved;
    redraw();
}

// Moves by as many tiles as there are columns. With 4 columns, direction 1 passes -4 * kTileStep;
// the minus sign fits the way shelf_offset reads a step.
void SourceBrowserPanel::shelf_step(std::size_t first, int direction) {
    shelf_scroll(first, -double(direction) * double(geometry_.columns) * kTileStep);
}

// A shelf starts on the row after its heading, so heading 6 looks for a shelf whose first is 7.
// Arrows show when it has more tiles than there are columns.
bool SourceBrowserPanel::shelfArrows(int heading) const {
    if (heading < 0) return false;
    for (const auto& s : slots_)
        if (s.kind == SlotKind::shelf && s.first == std::size_t(heading) + 1)
            return s.end - s.first > geometry_.columns;
    return false;
}

void SourceBrowserPanel::shelfArrow(int heading, int direction) {
    // A negative heading is turned away before the cast, which would make it a huge index.
    if (heading >= 0) shelf_step(std::size_t(heading) + 1, direction);
}

// Keys are the shelves' first rows as text, for example "7". A shelf that has not been scrolled
// has no entry and counts as 0.
QVariantMap SourceBrowserPanel::shelf_offsets() const {
    QVariantMap out;
    for (const auto& [first, offset] : shelf_offsets_) out[QString::number(first)] = offset;
    return out;
}

// ------------------------------------------------------------------ strip

QObject* SourceBrowserPanel::player_object() const {
    return context_.player.data();
}

// The strip belongs to the root page and needs something playing. It also shows when another
// source is playing but a track of this one waits in Up Next.
bool SourceBrowserPanel::strip_shown() const {
    if (!now_.now_item || !has_source() || !state_.location.is_root_page()) return false;
    const auto& source = config().source;
    if (now_.now_item->source == source) return true;
    return std::any_of(now_.up_next.begin(), now_.up_next.end(),
                       [&](const auto& e) { return e.second.source == source; });
}

std::string SourceBrowserPanel::back_chip_label() const {
    if (!playing_location_ || !now_.now_item || now_.now_item->source != config().source) return {};
    // A track of this source that was not among those last played from here gives no chip, since
    // the remembered page would not be where it came from.
    if (!playing_keys_.count(now_.now_item->path)) return {};
    const auto& l = *playing_location_;
    // A search can be the whole location or the last step of a path; both are labelled with their
    // query. The root gives no label, and so no chip.
    if (l.query) return i18n::tr("source-browser-results", {{"query", *l.query}});
    if (l.path.empty()) return {};
    const auto& last = l.path.back();
    return last.query ? i18n::tr("source-browser-results", {{"query", *last.query}}) : last.title;
}

QVariantMap SourceBrowserPanel::entry_map(const services::ItemKey& item,
                                          std::optional<std::uint64_t> id, bool playing) const {
    QVariantMap m;
    std::optional<services::TrackSummary> track;
    if (context_.library)
        track = context_.library->catalog_track(
            {zyv::library::source_name(item.source), item.path, item.sub_track});
    // The path stands in when the library does not know the track or has no title for it.
    m["title"] = qt_text(track && !track->title.empty() ? track->title : item.path);
    m["subtitle"] = qt_text(track ? track->artist : std::string());
    // art_of asks with the panel's own source, so a picture is fetched just for items of that
    // source.
    m["picture"] = item.source == config().source ? art_of(item.path) : QVariant();
    m["playing"] = playing;
    // The id travels as text because a script number is exact only up to 2^53; pressEntry turns it
    // back.
    m["entry"] = id ? QString::number(*id) : QString();
    // The check on id matters: with nothing selected, two empty values would compare equal and
    // mark the entry as picked.
    m["picked"] = id && now_.selected_entry == id;
    return m;
}

QVariantMap SourceBrowserPanel::now_entry() const {
    // strip_shown is true only with a current item, which makes the dereference below valid.
    if (!strip_shown()) return {};
    std::optional<std::uint64_t> id;
    if (context_.player) id = context_.player->now_playing_entry_key();
    return entry_map(*now_.now_item, id, now_.playing);
}

QVariantList SourceBrowserPanel::up_next_list() const {
    QVariantList out;
    if (!strip_shown()) return out;
    for (const auto& [id, item] : now_.up_next) out.push_back(entry_map(item, id, false));
    return out;
}

void SourceBrowserPanel::toggleUpNext() {
    up_next_open_ = !up_next_open_;
    redraw();
}

void SourceBrowserPanel::pressEntry(const QString& entry, int clicks) {
    bool ok = false;
    const auto id = entry.toULongLong(&ok);
    if (!ok || !context_.player) return;
    // The callback clears the listing's selection together with its anchor and cursor, so a later
    // shift click does not extend from a row that is no longer selected.
    services::up_next_row_pressed(now_, *context_.player, id, clicks, [this] {
        if (selection_.empty()) return;
        selection_.clear();
        anchor_row_.reset();
        cursor_row_.reset();
        publish_selection();
        redraw_rows();
    });
    redraw();
}

void SourceBrowserPanel::return_to_playing() {
    if (!playing_location_) return;
    // The flag is raised before the location opens, so it is already set while the page loads.
    returning_ = true;
    open_location(*playing_location_);
}

// Selects and scrolls to the first row with the playing track's key; a track listed twice on the
// page is found at its upper place.
void SourceBrowserPanel::reveal_playing_row() {
    if (!now_.now_item || now_.now_item->source != config().source) return;
    for (std::size_t k = 0; k < state_.rows.size(); ++k) {
        const auto* t = std::get_if<TrackItem>(&state_.rows[k]);
        if (!t || t->key != now_.now_item->path) continue;
        select_row(k, false, false);
        reveal_row(k);
        return;
    }
}

}  // namespace zyv::panels::source_browser
