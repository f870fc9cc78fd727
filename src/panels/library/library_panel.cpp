// The library panel's construction, saved state, the view's events and the
// table host's hooks. Loading, editing, placing, menus and drags are in
// library_panel/.
#include "panels/library/library_panel.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/nav/lapse_refresh.h"
#include "panel_kit/text/qt_text.h"
#include "panels/common/background.h"
#include "panels/library/library_panel/panel_shared.h"
#include "panels/unknown_play/play_around.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::library {

using columns::Headers;
using columns::SortMark;
using columns::SortState;
using panel_kit::qt_text;
using K = ViewEntry::Kind;

// ------------------------------------------------------------- model

TrackRowsModel::TrackRowsModel(const TrackTable& table, CellSource cells, QObject* parent)
    : QAbstractTableModel(parent), table_(table), cells_(std::move(cells)) {}

// The model keeps no rows of its own, it reads `table_` on demand. The empty begin and end pair
// therefore only tells the views to drop what they hold and ask again, so call it once the table
// has its new rows.
void TrackRowsModel::reset_rows() {
    beginResetModel();
    endResetModel();
}

// A full reset as well: a changed column list alters the column count and the meaning of each
// column index, which a plain data change would not convey.
void TrackRowsModel::columns_changed() {
    beginResetModel();
    endResetModel();
}

// A valid parent has no children, as the model is a flat table and not a tree.
int TrackRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(table_.entries().size());
}

int TrackRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(table_.columns.size());
}

// The bounds are checked against the table as it is now, since an index taken before the rows
// shrank may point past the end. Text and colour are computed per cell through `cells_`; kind,
// line and value belong to the entry, so they are the same in each column of a row.
QVariant TrackRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto& e = table_.entries()[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return qt_text(cells_(std::size_t(index.row()), std::size_t(index.column())).text);
        case ColorRole:
            return qt_text(cells_(std::size_t(index.row()), std::size_t(index.column())).color);
        case KindRole: return int(e.kind);
        case LineRole: return int(e.line);
        case ValueRole: return qulonglong(e.value);
        default: return {};
    }
}

// Rows have no header text, and a section outside the current columns gives an empty value instead
// of reading past the list.
QVariant TrackRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return qt_text(table_.columns[std::size_t(section)].label);
}

// QML delegates reach the roles by these names, so renaming one here means changing the delegates
// that read it.
QHash<int, QByteArray> TrackRowsModel::roleNames() const {
    return {{Qt::DisplayRole, "display"},
            {KindRole, "kind"},
            {LineRole, "line"},
            {ValueRole, "value"},
            {ColorRole, "color"}};
}

// ------------------------------------------------------------- panel

LibraryPanel::LibraryPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                           LibraryConfig config, LibraryPanelDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)),
      nav_(*this) {
    // Callers may leave the background runner empty; it is filled in before the `reload` below.
    // `duplicate` passes on the filled `deps_`, so a copy runs its work the same way.
    if (!deps_.run_background) deps_.run_background = run_on_pool;
    // Marks the selections this panel publishes: `publish_selection` sends it along with the ids.
    origin_ = panel_id();
    slot_model_ = new SlotModel(this);
    model_ = new TrackRowsModel(
        table_, [this](std::size_t e, std::size_t c) { return cell(e, c); }, this);
    const LibraryConfig& c = this->config();
    if (context_.library) {
        // Two signals with separate jobs: `changed` leads to `library_event`, where a new
        // projection is picked up, while the typed notices go to `catalogue_notice`, which mostly
        // redraws.
        connect(context_.library, &services::Library::changed, this, [this] { library_event(); });
        connect(context_.library, &services::Library::library_event, this,
                [this](services::LibraryEvent e) { catalogue_notice(e); });
    }
    // Kept as the layout the heads are drawn with. `state` later compares against it to learn
    // whether the older header switches had a part in it.
    head_ = columns::effective_head_layout(c);
    head_line_count_ = columns::header_line_count(head_.lines);
    looks_ = columns::resolve_looks(c);
    // A saved key that is not a sortable column is dropped here, so the panel opens without that
    // sort and its next saved state no longer names it.
    if (c.sort_key && columns::column_sortable(*c.sort_key))
        table_.sort = SortState{*c.sort_key, c.sort_desc};
    // The labels and the sort have to be in the table before `header_columns` runs below, because
    // it takes both to build the columns.
    for (const auto& spec : c.column_layout)
        if (spec.label) table_.labels[spec.key] = *spec.label;
    table_.label_locale = std::string(i18n::current_locale_code());
    table_.columns = columns::header_columns(c.column_layout, table_.sort, table_.labels);
    // An empty layout means the default columns, whose widths nobody chose, so they count as
    // fitted even when the saved mark is false.
    fit_columns_ = c.column_layout.empty() || c.fit_columns;
    table_.collapsed = c.collapsed;
    if (context_.library) {
        table_.projection_generation = context_.library->generation();
        table_.favourites = context_.library->catalog_playlist_members();
    }
    rebuild_heights();
    // The text is filled in before `box_event` is connected, so a change signalled while it is set
    // does not reach `search_edited` and start a search during construction.
    search_box_.set_initial_text(c.query_source == columns::QuerySource::global && context_.query
                                     ? context_.query->text()
                                     : c.query);
    connect(&search_box_, &panel_api::query::SearchBox::box_event, this, [this](int kind) {
        if (kind == int(panel_api::query::SearchBoxEvent::Changed))
            search_edited(search_box_.text());
    });
    if (context_.query)
        connect(context_.query, &panel_api::query::SharedQuery::changed, this,
                [this] { shared_query_changed(); });
    // The current ids are copied first, as the signal only reports later changes; a panel opened
    // while tracks are selected would otherwise start without them.
    if (context_.selection) {
        selection_ids_ = context_.selection->ids();
        connect(context_.selection, &services::Selection::changed, this,
                [this] { selection_changed(); });
    }
    if (context_.player)
        connect(context_.player, &services::Player::changed, this, [this] { player_changed(); });
    if (context_.thumbs)
        connect(context_.thumbs, &services::Thumbs::changed, this, [this] { place_rows(); });
    // The row cannot be scrolled to until rows have been placed, so it waits here. Row 0 is the
    // top anyway and leaves nothing pending.
    if (c.scroll_row > 0) pending_scroll_ = std::size_t(c.scroll_row);
    // Single shot with a 12 second wait: `keyDown` restarts it when `resume_playing` is on, so
    // `follow_step` runs only after 12 seconds without another key.
    idle_timer_.setSingleShot(true);
    idle_timer_.setInterval(12000);
    connect(&idle_timer_, &QTimer::timeout, this, [this] { follow_step(); });
    // The first load comes after the sort, labels, collapsed groups and search text are set, since
    // it builds the rows from them.
    reload(false, false);
    rebuild_columns();
    player_changed();
    panel_kit::on_language_change(this, [this] { follow_language(); });
    // The rows on screen are placed again, their names read with the setting.
    panel_api::follow_readings(this, [this] { place_rows(); });
}

LibraryPanel::~LibraryPanel() = default;

QUrl LibraryPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml"));
}

// With two or more tabs the search box and caption go into the tab bar through this view. Alone,
// the panel gives an empty address and `band_shown` lets it draw them itself, so they do not
// appear twice.
QUrl LibraryPanel::title_suffix_source() const {
    // The view draws nothing while neither the search box nor a caption
    // shows, so it need not come and go with them.
    if (sits_alone()) return {};
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/LibraryTabBar.qml"));
}

// True without a host, with a host that is already gone, and with a group holding one panel. The
// host is held weakly, so it must be locked before its panels are counted.
bool LibraryPanel::sits_alone() const {
    const auto& group = host();
    if (!group) return true;
    const auto live = group->lock();
    return !live || live->panel_ids().size() < 2;
}

bool LibraryPanel::band_shown() const {
    return sits_alone() && (search_shown() || !caption().isEmpty());
}

// The base class goes first because `watch_host` reads `host()` and should see the new group, not
// the one before. `on_removed` keeps the same order.
void LibraryPanel::on_added_to(std::weak_ptr<panel_api::TabHost> host) {
    KindPanel::on_added_to(std::move(host));
    watch_host();
}

void LibraryPanel::on_removed() {
    KindPanel::on_removed();
    watch_host();
}

// Drops the connection to the previous group before looking at the present one; otherwise a group
// the panel has left would go on triggering updates. Disconnecting an empty connection does
// nothing, so the first call needs no check.
void LibraryPanel::watch_host() {
    QObject::disconnect(host_watch_);
    host_watch_ = {};
    if (const auto& group = host())
        if (auto live = group->lock())
            if (auto* view = dynamic_cast<panel_api::PanelView*>(live.get()))
                host_watch_ = connect(view, &panel_api::PanelView::changed, this, [this] {
                    // The group reports many changes, but only a switch between alone and not
                    // alone matters. Going from one tab to two flips `alone_` and redraws; going
                    // from two to three returns here.
                    if (sits_alone() == alone_) return;
                    alone_ = !alone_;
                    Q_EMIT look_changed();
                });
    // Taken afresh and announced without a comparison, since a move to another host can change the
    // look even if the flag stays the same.
    alone_ = sits_alone();
    Q_EMIT look_changed();
}

// ---- state

LibraryConfig LibraryPanel::state() const {
    // Starts from the configuration and overlays what has changed in the live table: looks,
    // collapsed groups, columns, sort and scroll. Fields not touched below are saved as the
    // configuration holds them.
    LibraryConfig out = config();
    store_table_looks(out, looks_);
    // These resets must come before the layout comparison below. Only with the older switches
    // cleared does `effective_head_layout(out)` show what a reader of this record would draw.
    out.density.reset();
    out.header_year.reset();
    out.header_details.reset();
    // The older switches are not written; when they shaped the heads drawn
    // (no year, no genre and quality), the layout they made is, so the
    // choice outlives the next save.
    if (columns::effective_head_layout(out) != head_) {
        out.header_compact = head_.compact;
        out.header_lines = head_.lines;
    }
    out.collapsed = table_.collapsed;
    // Fitted widths are saved with the mark that they were fitted, so the
    // next start fits them to its own width instead of keeping these.
    out.fit_columns = fit_columns_;
    out.column_layout.clear();
    for (const auto& col : table_.columns) {
        // A width that is not finite is saved as 0, which keeps infinities and NaN out of the
        // JSON. A label is written only for a column with an entry in `table_.labels`; the others
        // save none and so get no override when the record is read.
        columns::ColumnSpec spec{col.key, std::isfinite(col.width) ? col.width : 0.f, std::nullopt};
        auto label = table_.labels.find(col.key);
        if (label != table_.labels.end()) spec.label = label->second;
        out.column_layout.push_back(std::move(spec));
    }
    // Without a sort both fields are cleared together, so no stale direction stays behind a
    // missing key.
    out.sort_key = table_.sort ? std::optional(table_.sort->key) : std::nullopt;
    out.sort_desc = table_.sort && table_.sort->descending;
    // The first entry whose bottom lies below the offset.
    if (pending_scroll_) {
        // A saved position not yet applied wins over the offset. If the panel is saved before its
        // rows are placed, the offset would still say the top and the old position would be lost.
        out.scroll_row = *pending_scroll_;
    } else {
        // The cast is needed because `row_geometry` is not const. With rows 26 high and no
        // spacing, the bottoms lie at 26, 52 and 78, so an offset of 60 saves row 2. An offset of
        // 0 or an empty table saves row 0.
        const auto& g = const_cast<TrackTable&>(table_).row_geometry();
        out.scroll_row = offset_ <= 0 || g.size() == 0 ? 0 : g.first_below(offset_);
    }
    return out;
}

// A state that cannot be written yields an empty object and a log line, so a failure here does not
// stop the caller that is saving.
core::Json LibraryPanel::dump() const {
    auto json = dock::saved_config_json(state(), kind().name);
    if (json) return *json;
    base::log_warn("zyv::panels", "library panel did not write its state: {}",
                   json.error().message);
    return core::Json::object();
}

// Goes through `state()` and not `config()`, so the copy opens with the present sort, widths,
// collapsed groups and scroll row, not those the panel started with.
std::shared_ptr<panel_api::PanelView> LibraryPanel::duplicate() const {
    return std::make_shared<LibraryPanel>(kind(), context_, state(), deps_);
}

// Addresses that are not local files are ignored, as the catalogue takes a path on disk as its
// root.
void LibraryPanel::openFolder(const QUrl& folder) {
    if (!context_.library || !folder.isLocalFile()) return;
    context_.library->catalog_add_root(folder.toLocalFile().toStdString());
}

// ---- QML events

QVariantList LibraryPanel::qml_columns() const {
    // The list is rebuilt only when the columns or the click-to-sort setting differ from those it
    // was made of. Anything else that comes to shape the entries must join this test, or the view
    // would keep showing the old list.
    if (columns_value_ && columns_value_click_sort_ == config().sort_on_click &&
        columns_value_of_ == table_.columns)
        return *columns_value_;
    QVariantList out;
    double x = 0;
    for (const auto& c : table_.columns) {
        QVariantMap m;
        m["key"] = qt_text(c.key);
        m["label"] = qt_text(c.label);
        m["width"] = c.width;
        // Each column's left edge is the sum of the widths before it: widths of 40, 200 and 80
        // give 0, 40 and 240.
        m["x"] = x;
        m["alignEnd"] = c.align_end;
        // A column that cannot be sorted has no mark and reports -1; the two sort flags below are
        // then both false.
        m["mark"] = c.mark ? int(*c.mark) : -1;
        // In click-to-sort mode the whole cell of a sortable column sorts;
        // otherwise only its sort control does, and a drag of the cell moves it.
        m["clickSort"] = config().sort_on_click && c.mark.has_value();
        m["sortControl"] = !config().sort_on_click && c.mark.has_value();
        x += c.width;
        out.push_back(m);
    }
    columns_value_ = out;
    columns_value_of_ = table_.columns;
    columns_value_click_sort_ = config().sort_on_click;
    return out;
}

// Press and release are passed on separately, so `nav_` can tell a click from the start of a drag.
// The modifiers matter only at the press. A negative entry means no row.
void LibraryPanel::pressRow(int entry, bool control, bool shift) {
    if (entry < 0) return;
    nav_.press(std::size_t(entry), {control, shift});
    place_rows();
}

void LibraryPanel::clickRow(int entry) {
    if (entry < 0) return;
    nav_.release(std::size_t(entry));
    place_rows();
}

void LibraryPanel::activateRow(int entry) {
    if (entry < 0) return;
    nav_.activate_row(std::size_t(entry));
    place_rows();
}

bool LibraryPanel::keyDown(const QString& key, const QString& text, bool shift, bool control) {
    panel_kit::NavKey k;
    k.name = key.toStdString();
    k.text = text.toStdString();
    k.mods.shift = shift;
    k.mods.control = control;
    // The key's result is kept until the end, because the redraws below are needed even for a key
    // that was not taken. It tells the view whether to let the key travel on.
    const bool taken = nav_.key_down(k, panel_kit::NavClock::now());
    if (config().resume_playing) idle_timer_.start();
    // The badge and the key context both depend on the typed text, which this key may have
    // changed.
    Q_EMIT look_changed();
    place_rows();
    return taken;
}

void LibraryPanel::sortBy(int column) {
    if (column < 0 || std::size_t(column) >= table_.columns.size()) return;
    const auto& mark = table_.columns[std::size_t(column)].mark;
    if (!mark) return;
    // Unsorted, then descending, then ascending, then unsorted again.
    const SortMark next = *mark == SortMark::unsorted     ? SortMark::descending
                          : *mark == SortMark::descending ? SortMark::ascending
                                                          : SortMark::unsorted;
    sort_column(std::size_t(column), next);
}

void LibraryPanel::setColumnWidth(int column, double width) {
    // Non-finite widths are turned away first, since clamping does not remove a NaN. What is left
    // is held to 24 to 2000: a drag to 10 gives 24, one to 5000 gives 2000.
    if (column < 0 || std::size_t(column) >= table_.columns.size() || !std::isfinite(width)) return;
    table_.columns[std::size_t(column)].width = float(std::clamp(width, 24.0, 2000.0));
    fit_columns_ = false;  // the user's widths from now on
    Q_EMIT columns_changed();
    // Narrower columns can leave the sideways scroll past the new right edge, so it is clamped
    // after the width is set.
    clamp_scroll_x();
    config_changed();
}

void LibraryPanel::moveColumn(int from, int to) {
    const int n = int(table_.columns.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to) return;
    // Reordering counts as the user's own layout too, so the widths are no longer fitted at the
    // next start.
    fit_columns_ = false;
    auto c = table_.columns[std::size_t(from)];
    // `to` is the index the column has afterwards, as the insert follows the removal: moving 0 to
    // 2 in a, b, c, d gives b, c, a, d. The bounds check above keeps the insert position valid
    // after the list has shrunk by one.
    table_.columns.erase(table_.columns.begin() + from);
    table_.columns.insert(table_.columns.begin() + to, std::move(c));
    rebuild_columns();
    config_changed();
}

// A position on a boundary belongs to the column to its right: with widths 40 and 200, x 40 gives
// column 1. Anything left of the table gives column 0 and anything past the end the last one, so
// -1 comes back only when there are no columns.
int LibraryPanel::columnAt(double x) const {
    const auto& columns = table_.columns;
    if (columns.empty()) return -1;
    double right = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        right += columns[i].width;
        if (x < right) return int(i);
    }
    return int(columns.size()) - 1;
}

void LibraryPanel::toggleGroup(int entry) {
    if (entry < 0 || std::size_t(entry) >= table_.entries().size()) return;
    const auto& e = table_.entries()[std::size_t(entry)];
    if (e.kind == K::Header) toggle_group(e.value);
}

// A status from `nav_`, such as the text of a failed play, hides the usual caption until it is
// cleared.
QString LibraryPanel::caption() const {
    if (const auto& s = nav_.status()) return qt_text(*s);
    return caption_ ? qt_text(*caption_) : QString();
}

void LibraryPanel::sync_search_box() {
    search_box_.replace_text(search_text().toStdString());
}

// With the global source the text belongs to the shared query and the panel's own `query` is not
// consulted; without a shared query it is empty.
QString LibraryPanel::search_text() const {
    if (config().query_source == columns::QuerySource::global)
        return context_.query ? qt_text(context_.query->text()) : QString();
    return qt_text(config().query);
}

QString LibraryPanel::badge() const {
    // The cast is there because `type_ahead` is not const; the badge only reads the state.
    const auto& state = const_cast<TableNav&>(nav_).type_ahead();
    if (!panel_kit::type_ahead_badge_shown(state, panel_kit::NavClock::now())) return {};
    const auto& typed = state.typed;
    const auto colon = typed.find(':');
    // A known prefix is replaced by the column's label: typing "AlbumArtist:bo" looks up
    // `album_artist` and shows its label in brackets, then "bo". An unknown prefix falls through
    // and the text is shown as typed.
    if (colon != std::string::npos) {
        static const std::pair<std::string_view, std::string_view> keys[] = {
            {"title", "title"},   {"artist", "artist"},  {"albumartist", "album_artist"},
            {"album", "album"},   {"genre", "genre"},    {"codec", "codec"},
            {"source", "source"}, {"comment", "comment"}};
        std::string prefix = typed.substr(0, colon);
        // The unsigned char parameter matters: `std::tolower` is undefined for negative values,
        // which bytes of non-ASCII text can be where char is signed.
        std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        for (const auto& [name, key] : keys)
            if (name == prefix)
                if (const auto* col = columns::find_library_column(key))
                    return qt_text("(" + col->label + ") " + typed.substr(colon + 1));
    }
    return qt_text(typed);
}

QString LibraryPanel::key_context() const {
    auto k = const_cast<TableNav&>(nav_).key_context(panel_kit::NavClock::now());
    return k ? qt_text(*k) : QString();
}

bool LibraryPanel::show_empty_state() const {
    // While the library is still busy the answer is no, so the empty state does not flash up
    // before the tracks have loaded.
    if (!context_.library || !context_.library->idle()) return false;
    auto p = context_.library->projection();
    // Kept stations alone are no library: the empty state still offers a folder.
    return p && !zyv::library::any_visible_row(*p);
}

void LibraryPanel::catalogue_notice(services::LibraryEvent e) {
    using E = services::LibraryEvent;
    switch (e) {
        // Ratings and play counts are written into the projection in place:
        // the rows draw again, and an order by plays is built anew.
        case E::RatingChanged:
        case E::PlayCountBumped: place_rows(); break;
        case E::PlayCountsReloaded:
            // Fresh counts can change the order only when the table is sorted by plays. A single
            // bump above just redraws, so a row does not jump away while it is being used.
            if (table_.sort && table_.sort->key == "plays")
                reload(false, false);
            else
                place_rows();
            break;
        case E::PlaylistsChanged:
            // The table holds its own favourites, so they are fetched again before the rows are
            // placed; the other way round would draw the old marks.
            if (context_.library) table_.favourites = context_.library->catalog_playlist_members();
            place_rows();
            break;
        default:
            // The library changed: a failed play's text is stale. The rows
            // reload when a new projection lands (library_event); a reload
            // here for bookmarks would only drop the selection.
            if (nav_.clear_status()) Q_EMIT look_changed();
            break;
    }
}

// ---- TableHost

void LibraryPanel::config_changed() {
    // Columns, widths, sorts and names live in the table, not the config an
    // edit_config goes through: the holder is told here, so the layout is
    // saved soon after and not only at quit.
    Q_EMIT changed();
    note_config_edited();
}

void LibraryPanel::publish_selection(const std::vector<TrackId>& ids) {
    // Ids picked from rows that no longer match the library are not published, so other panels do
    // not receive a selection made on an outdated list.
    if (!projection_current() || !context_.selection) return;
    context_.selection->selection_set(ids, origin_, this);
}

bool LibraryPanel::projection_current() const {
    // Both the generation and the projection itself must match what the table was built from.
    // Before the first projection arrives, or without a library, the answer is no.
    return context_.library && table_.projection &&
           context_.library->generation() == table_.projection_generation &&
           context_.library->projection() == table_.projection;
}

bool LibraryPanel::shuffle() const {
    return context_.player && context_.player->settings().session.shuffle;
}

void LibraryPanel::set_shuffle(bool on) {
    if (context_.player) context_.player->set_shuffle(on);
}

base::Result<> LibraryPanel::play(const std::vector<TrackId>& ids, std::size_t start,
                                  std::vector<TrackId> view) {
    // `ids` and `start` say what plays, while `view` is moved into the origin object that travels
    // with the list.
    return panel_api::play_track_list(context_, ids, start,
                                      std::make_shared<unknown_play::ListOrigin>(std::move(view)));
}

void LibraryPanel::start_lapse_refresh() {
    // The badge and the key context lapse with time and no event marks that moment, so a redraw is
    // arranged from the last key; otherwise the badge would stay on screen until something else
    // changed. Without a last key there is nothing to lapse.
    if (const auto& at = nav_.type_ahead().last_key)
        panel_kit::refresh_when_lapsed(this, *at, [this] { Q_EMIT look_changed(); });
}

}  // namespace zyv::panels::library
