#include "panels/library/library_panel.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "library/source_name.h"
#include "panel_api/group_head/album_heads.h"
#include "panel_api/group_head/group_head.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_cells.h"
#include "panel_api/windows/panel_window_host.h"

#include <QQuickWindow>
#include "panels/library/column_rename.h"
#include "panels/library/similarity.h"
#include "services/acoustic/acoustic_model.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::library {

using columns::GroupBy;
using columns::HeaderColumn;
using columns::Headers;
using columns::SortMark;
using columns::SortState;
using K = ViewEntry::Kind;

namespace {

std::uint8_t lines_for(Headers headers, const columns::HeadLayout& h) {
    if (headers == Headers::compact) return 1;
    return columns::header_line_count(h.lines);
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// ------------------------------------------------------------- model

TrackRowsModel::TrackRowsModel(const TrackTable& table, CellSource cells, QObject* parent)
    : QAbstractTableModel(parent), table_(table), cells_(std::move(cells)) {}

void TrackRowsModel::reset_rows() {
    beginResetModel();
    endResetModel();
}

void TrackRowsModel::columns_changed() {
    beginResetModel();
    endResetModel();
}

int TrackRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(table_.entries().size());
}

int TrackRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(table_.columns.size());
}

QVariant TrackRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto& e = table_.entries()[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return qs(cells_(std::size_t(index.row()), std::size_t(index.column())).text);
        case ColorRole:
            return qs(cells_(std::size_t(index.row()), std::size_t(index.column())).color);
        case KindRole: return int(e.kind);
        case LineRole: return int(e.line);
        case ValueRole: return qulonglong(e.value);
        default: return {};
    }
}

QVariant TrackRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return qs(table_.columns[std::size_t(section)].label);
}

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
    if (!deps_.run_background)
        deps_.run_background = [](std::function<void()> job) {
            QThreadPool::globalInstance()->start(std::move(job));
        };
    origin_ = panel_id();
    model_ = new TrackRowsModel(
        table_, [this](std::size_t e, std::size_t c) { return cell(e, c); }, this);
    const LibraryConfig& c = this->config();
    if (context_.library)
        connect(context_.library, &services::Library::changed, this, [this] { library_event(); });
    head_ = columns::effective_head_layout(c);
    looks_ = columns::resolve_looks(c);
    if (c.sort_key && columns::column_sortable(*c.sort_key))
        table_.sort = SortState{*c.sort_key, c.sort_desc};
    for (const auto& spec : c.column_layout)
        if (spec.label) table_.labels[spec.key] = *spec.label;
    table_.label_locale = std::string(i18n::current_locale_code());
    table_.columns = columns::header_columns(c.column_layout, table_.sort, table_.labels);
    table_.collapsed = c.collapsed;
    if (context_.library) {
        table_.projection_generation = context_.library->generation();
        table_.favourites = context_.library->catalog_playlist_members();
    }
    rebuild_heights();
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
    if (context_.selection) {
        selection_ids_ = context_.selection->ids();
        connect(context_.selection, &services::Selection::changed, this,
                [this] { selection_changed(); });
    }
    if (context_.player)
        connect(context_.player, &services::Player::changed, this, [this] { player_changed(); });
    if (context_.thumbs)
        connect(context_.thumbs, &services::Thumbs::changed, this, [this] { place_rows(); });
    if (c.scroll_row > 0) pending_scroll_ = std::size_t(c.scroll_row);
    idle_timer_.setSingleShot(true);
    idle_timer_.setInterval(12000);
    connect(&idle_timer_, &QTimer::timeout, this, [this] { follow_step(); });
    reload(false, false);
    rebuild_columns();
    player_changed();
}

LibraryPanel::~LibraryPanel() = default;

QUrl LibraryPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml"));
}

// ---- state

LibraryConfig LibraryPanel::state() const {
    LibraryConfig out = config();
    out.row_height = looks_.row_height;
    out.head_height = looks_.head_height;
    out.row_spacing = looks_.row_spacing;
    out.head_text = looks_.head_text;
    out.art_rounding = looks_.art_rounding;
    out.art_margin = looks_.art_margin;
    out.header_gap_above = looks_.header_gap_above;
    out.header_gap_below = looks_.header_gap_below;
    out.density.reset();
    out.header_year.reset();
    out.header_details.reset();
    out.collapsed = table_.collapsed;
    out.column_layout.clear();
    for (const auto& col : table_.columns) {
        columns::ColumnSpec spec{col.key, std::isfinite(col.width) ? col.width : 0.f, std::nullopt};
        auto label = table_.labels.find(col.key);
        if (label != table_.labels.end()) spec.label = label->second;
        out.column_layout.push_back(std::move(spec));
    }
    out.sort_key = table_.sort ? std::optional(table_.sort->key) : std::nullopt;
    out.sort_desc = table_.sort && table_.sort->descending;
    // The first entry whose bottom lies below the offset.
    if (pending_scroll_) {
        out.scroll_row = *pending_scroll_;
    } else {
        const auto& g = const_cast<TrackTable&>(table_).row_geometry();
        out.scroll_row = offset_ <= 0 || g.size() == 0 ? 0 : g.first_below(offset_);
    }
    return out;
}

core::Json LibraryPanel::dump() const {
    auto json = core::config_to_json(state());
    if (json) return *json;
    base::log_warn("zyv::panels", "library panel did not write its state: {}",
                   json.error().message);
    return core::Json::object();
}

std::shared_ptr<panel_api::PanelView> LibraryPanel::duplicate() const {
    return std::make_shared<LibraryPanel>(kind(), context_, state(), deps_);
}

// ---- reload

std::string LibraryPanel::view_query_text() const {
    if (config().query_source == columns::QuerySource::global)
        return context_.query ? context_.query->text() : std::string();
    return config().search ? config().query : std::string();
}

std::shared_ptr<const zyv::library::FilterSet> LibraryPanel::view_filter() const {
    switch (config().query_source) {
        case columns::QuerySource::local: return nullptr;
        case columns::QuerySource::global:
            return context_.query ? context_.query->filter() : nullptr;
        case columns::QuerySource::selection: {
            auto f = std::make_shared<zyv::library::FilterSet>();
            f->ids.emplace(selection_ids_.begin(), selection_ids_.end());
            return f;
        }
    }
    return nullptr;
}

std::optional<ViewRequest> LibraryPanel::build_request() const {
    if (!context_.library || !context_.library->projection()) return std::nullopt;
    ViewRequest r;
    r.projection = context_.library->projection();
    r.base = context_.library->order();
    r.projection_generation = context_.library->generation();
    r.text = view_query_text();
    r.filter = view_filter();
    set_request_order(r, table_.sort ? std::optional(table_.sort->key) : std::nullopt,
                      table_.sort && table_.sort->descending, table_.similarity);
    r.grouping = config().headers != Headers::off;
    r.header_lines = lines_for(config().headers, head_);
    r.group_by = config().group_by;
    r.group_search_results = config().group_search_results;
    auto it = table_.collapsed.find(config().group_by);
    if (it != table_.collapsed.end()) r.collapse = it->second;
    return r;
}

void LibraryPanel::reload(bool debounce, bool keep_position) {
    const std::uint64_t g = ++table_.build_generation;
    auto request = build_request();
    if (!request) {
        install(g, context_.library ? context_.library->generation() : 0, nullptr, empty_view(),
                false);
        return;
    }
    if (!debounce) {
        start_build(std::move(*request), g, keep_position);
        return;
    }
    QTimer::singleShot(deps_.debounce, this, [this, g, keep_position, r = std::move(*request)] {
        if (table_.build_generation != g) return;  // superseded while waiting
        start_build(r, g, keep_position);
    });
}

void LibraryPanel::start_build(ViewRequest request, std::uint64_t build, bool keep_position) {
    ++builds_started_;
    QPointer<LibraryPanel> self(this);
    auto shared = std::make_shared<ViewRequest>(std::move(request));
    deps_.run_background([self, shared, build, keep_position] {
        auto view = std::make_shared<LibraryView>(run_view_build(*shared));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, shared, view, build, keep_position] {
                if (!self) return;  // the panel closed meanwhile
                self->install(build, shared->projection_generation, shared->projection,
                              std::move(*view), keep_position);
            },
            Qt::QueuedConnection);
    });
}

void LibraryPanel::install(std::uint64_t build, std::uint64_t generation,
                           std::shared_ptr<const zyv::library::Projection> projection,
                           LibraryView view, bool keep_position) {
    const std::uint64_t current = context_.library ? context_.library->generation() : 0;
    const bool carry = keep_position && projection && generation == table_.projection_generation &&
                       table_.projection == projection;
    // What the old list showed, to find again in the new one.
    std::set<TrackId> selected;
    std::optional<std::pair<TrackTable::KeyKind, std::uint64_t>> cursor_key, anchor_key, top_key;
    auto key_of = [&](std::optional<std::size_t> at)
        -> std::optional<std::pair<TrackTable::KeyKind, std::uint64_t>> {
        if (!at || *at >= table_.entries().size()) return std::nullopt;
        const auto& e = table_.entries()[*at];
        if (e.kind == K::Track)
            return std::pair{TrackTable::KeyKind::track, std::uint64_t(*table_.entry_track(*at))};
        if (e.kind == K::Header && e.value < table_.view.groups.size())
            return std::pair{TrackTable::KeyKind::group, table_.view.groups[e.value].key};
        return std::nullopt;
    };
    std::optional<std::size_t> top_at;
    if (carry) {
        for (auto id : nav_.selected_track_ids()) selected.insert(id);
        cursor_key = key_of(nav_.cursor());
        anchor_key = key_of(nav_.anchor());
        const auto& geo = table_.row_geometry();
        if (geo.size() > 0) {
            const std::size_t first = geo.first_below(offset_);
            for (std::size_t p = first; p < std::min(first + 2, geo.size()) && !top_key; ++p) {
                if (table_.entries()[p].kind == K::Disc) continue;
                top_key = key_of(p);
                top_at = p;
            }
        }
    }
    if (!table_.apply_view(build, generation, current, projection, std::move(view))) return;
    nav_.set_view(table_.projection.get(), table_.view);
    if (carry) {
        std::set<std::size_t> sel;
        const auto& list = table_.entries();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].kind == K::Track) {
                if (selected.count(*table_.entry_track(i))) sel.insert(i);
            } else if (list[i].kind == K::Header && list[i].line == 0 &&
                       list[i].value < table_.view.groups.size()) {
                const auto& g = table_.view.groups[list[i].value];
                if (!g.collapsed) continue;
                bool all = g.end > g.start;
                for (auto pos = g.start; pos < g.end && all; ++pos)
                    all = selected.count(projection->ids[(*table_.view.rows)[pos]]) > 0;
                if (all) sel.insert(i);
            }
        }
        auto find = [&](const auto& key) -> std::optional<std::size_t> {
            if (!key) return std::nullopt;
            return table_.entry_for_key(key->first, key->second);
        };
        nav_.restore_marks(std::move(sel), find(cursor_key), find(anchor_key));
        if (auto at = find(top_key); at && top_at && *at != *top_at) scroll_row_to_top(*at);
    } else {
        nav_.restore_marks({}, std::nullopt, std::nullopt);
    }
    ++table_.selection_generation;
    pool_.reset();
    model_->reset_rows();
    rebuild_heights();
    refresh_view();
    Q_EMIT rows_changed();
    place_rows();
    Q_EMIT view_installed();
}

void LibraryPanel::refresh_view() {
    std::optional<std::pair<bool, bool>> summary;
    if (table_.view.collapsible && !table_.view.groups.empty()) {
        bool some = false, all = true;
        for (const auto& g : table_.view.groups) {
            some |= g.collapsed;
            all &= g.collapsed;
        }
        summary = std::pair{some, all};
    }
    if (summary != collapse_summary_) {
        collapse_summary_ = summary;
        Q_EMIT look_changed();
    }
    if (!table_.entries().empty() && pending_scroll_) {
        const std::size_t row = std::min(table_.entries().size() - 1, *pending_scroll_);
        pending_scroll_.reset();
        scroll_row_to_top(row);
    }
    if (pending_follow_) {
        pending_follow_ = false;
        follow_step();
    }
    if (pending_jump_) {
        pending_jump_ = false;
        if (table_.playing_row) nav_.move_to(*table_.playing_row, false);
    }
    if (refollow_) {
        refollow_ = false;
        if (config().follow_playing && table_.playing_row != last_followed_) follow_step();
    }
}

void LibraryPanel::sort_column(std::size_t index, SortMark mark) {
    if (index >= table_.columns.size()) return;
    columns::set_column_sort_marks(table_.columns, index, mark);
    if (mark == SortMark::unsorted)
        table_.sort.reset();
    else
        table_.sort = SortState{table_.columns[index].key, mark == SortMark::descending};
    reload(false, false);
    Q_EMIT columns_changed();
    config_changed();
}

void LibraryPanel::search_edited(const std::string& text) {
    if (config().query_source == columns::QuerySource::global) {
        if (context_.query) context_.query->set_text(text);
        return;
    }
    if (text == config().query) return;
    edit_config([&](LibraryConfig& c) { c.query = text; });
    reload(true, false);
}

void LibraryPanel::set_query_source(columns::QuerySource source) {
    if (source == config().query_source) return;
    edit_config([&](LibraryConfig& c) { c.query_source = source; });
    if (source == columns::QuerySource::selection && context_.selection)
        selection_ids_ = context_.selection->ids();
    Q_EMIT search_text_changed();
    reload(true, false);
    config_changed();
}

void LibraryPanel::shared_query_changed() {
    if (config().query_source != columns::QuerySource::global) return;
    Q_EMIT search_text_changed();
    reload(true, false);
}

void LibraryPanel::selection_changed() {
    if (config().query_source != columns::QuerySource::selection || !context_.selection) return;
    if (context_.selection->origin() == origin_) return;  // made here
    selection_ids_ = context_.selection->ids();
    reload(true, false);
}

void LibraryPanel::library_event() {
    if (!context_.library) return;
    if (context_.library->generation() == table_.projection_generation &&
        context_.library->projection() == table_.projection)
        return;
    refollow_ = true;
    reload(false, false);
}

void LibraryPanel::player_changed() {
    if (!context_.player) return;
    std::optional<services::ItemKey> now;
    if (auto np = context_.player->now_playing()) now = np->item;
    auto next = context_.player->playing_item_key();
    auto same = [](const std::optional<services::ItemKey>& a,
                   const std::optional<services::ItemKey>& b) { return services::same_item(a, b); };
    if (same(now, playing_key_) && same(next, pending_key_)) return;
    const bool changed = !same(now, playing_key_);
    playing_key_ = now;
    pending_key_ = next;
    auto resolve = [this](const std::optional<services::ItemKey>& key) -> std::optional<TrackId> {
        if (!key || !context_.library) return std::nullopt;
        return context_.library->lookup_entry_facts(
            {zyv::library::source_name(key->source), key->path, key->sub_track});
    };
    table_.set_playing_tracks(resolve(now), resolve(next));
    if (changed && config().follow_playing) follow_step();
    if (changed) similarity_refresh();
    place_rows();
}

// The playing track's group, when it is collapsed, is opened first; true
// when that started a reload.
static bool open_playing_group(LibraryPanel& panel, const TrackTable& table) {
    if (!table.playing_group || *table.playing_group >= table.view.groups.size()) return false;
    const auto& g = table.view.groups[*table.playing_group];
    if (!panel.set_group_collapsed(g.key, false)) return false;
    panel.rerun_query();
    panel.config_changed();
    return true;
}

void LibraryPanel::similarity_refresh() {
    if (!shown_columns_.count("similar")) return;
    const auto seed = table_.playing_track;
    const std::string model = services::active_acoustic_model().id();
    if (!seed) {
        table_.similarity.reset();
        table_.similarity_seed.reset();
        table_.similarity_model.clear();
        place_rows();
        return;
    }
    if (table_.similarity_seed == seed && table_.similarity_model == model) return;
    if (!context_.library) return;
    ++similarity_fetches_;
    SimilarityRequest request{context_.library->db_path(), model, *seed};
    QPointer<LibraryPanel> self(this);
    deps_.run_background([self, request] {
        auto scores = load_similarity_scores(request);
        if (!scores) return;  // no scores, no message
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, request, scores = std::move(*scores)]() mutable {
                if (self) self->set_similarity(std::move(scores), request.seed, request.model);
            },
            Qt::QueuedConnection);
    });
}

void LibraryPanel::set_similarity(Scores scores, TrackId seed, std::string model) {
    table_.similarity = std::make_shared<const Scores>(std::move(scores));
    table_.similarity_seed = seed;
    table_.similarity_model = std::move(model);
    if (table_.sort && table_.sort->key == "similar")
        reload(false, false);
    else
        place_rows();
}

void LibraryPanel::follow_step() {
    if (open_playing_group(*this, table_)) {
        pending_follow_ = true;
        return;
    }
    last_followed_ = table_.playing_row;
    if (!table_.playing_row) return;
    if (config().smooth_follow)
        glide_to(*table_.playing_row);
    else
        scroll_row_to_centre(*table_.playing_row);
}

void LibraryPanel::glide_to(std::size_t row) {
    glide_target_ = row;
    Q_EMIT glide_changed();
}

void LibraryPanel::glideFrame(double dt) {
    if (!glide_target_) return;
    const auto& g = table_.row_geometry();
    if (*glide_target_ >= g.size() || viewport_ <= 0) {
        // The row has gone, or there is no view to glide in.
        if (*glide_target_ >= g.size()) {
            glide_target_.reset();
            Q_EMIT glide_changed();
        }
        return;
    }
    const double wanted = scroll_offset_to_centre(g.top(*glide_target_), g.height(*glide_target_),
                                                  viewport_, g.total() - viewport_);
    auto [next, going] = smooth_scroll_step(offset_, wanted, dt);
    offset_ = next;
    if (!going) {
        glide_target_.reset();
        Q_EMIT glide_changed();
    }
    place_rows();
}

void LibraryPanel::jump_to_playing() {
    if (open_playing_group(*this, table_)) {
        pending_jump_ = true;
        return;
    }
    if (table_.playing_row) {
        nav_.move_to(*table_.playing_row, false);
        place_rows();
    }
}

void LibraryPanel::set_follow_playing(bool on) {
    if (on == config().follow_playing) return;
    edit_config([&](LibraryConfig& c) { c.follow_playing = on; });
    if (on) follow_step();
    config_changed();
}

void LibraryPanel::set_column_headers(bool on) {
    if (on == config().column_headers) return;
    edit_config([&](LibraryConfig& c) { c.column_headers = on; });
    Q_EMIT look_changed();
    config_changed();
}

panel_api::Menu LibraryPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    using panel_api::MenuEntry;
    QPointer<LibraryPanel> self(this);
    auto run = [self](auto f) {
        return [self, f] {
            if (self) f(*self);
        };
    };
    menu.action("library-jump-to-playing", i18n::tr("library-jump-to-playing"), "icons/disc-3.svg",
                run([](LibraryPanel& p) { p.jump_to_playing(); }));
    {
        MenuEntry follow;
        follow.id = "tracking-follow";
        follow.label = i18n::tr("tracking-follow");
        follow.icon = "icons/locate-fixed.svg";
        follow.action =
            run([](LibraryPanel& p) { p.set_follow_playing(!p.config().follow_playing); });
        follow.checked = [self] { return self && self->config().follow_playing; };
        menu.add(std::move(follow));
    }
    menu.separator();
    {
        MenuEntry label;
        label.id = "library-menu-display";
        label.label = i18n::tr("library-menu-display");
        label.enabled = false;
        menu.add(std::move(label));
    }
    panel_api::Menu cols;
    const bool tempo = core::tempo_analysis(), acoustic = core::acoustic_analysis();
    for (const auto& c : columns::library_column_catalog()) {
        if ((c.key == "bpm" && !tempo) || (c.key == "similar" && !acoustic)) continue;
        MenuEntry e;
        e.id = "column:" + std::string(c.key);
        e.label = c.label;
        const std::string key(c.key);
        e.action = run([key](LibraryPanel& p) { p.toggle_library_column(key); });
        e.checked = [self, key] { return self && self->shown_columns().count(key) > 0; };
        cols.add(std::move(e));
    }
    menu.submenu("library-columns", i18n::tr("library-columns"), "", std::move(cols));
    {
        MenuEntry e;
        e.id = "library-column-headers";
        e.label = i18n::tr("library-column-headers");
        e.action = run([](LibraryPanel& p) { p.set_column_headers(!p.config().column_headers); });
        e.checked = [self] { return self && self->config().column_headers; };
        menu.add(std::move(e));
    }
    panel_api::Menu headers;
    for (auto [id, mode] :
         {std::pair{"headers-off", Headers::off}, std::pair{"headers-compact", Headers::compact},
          std::pair{"headers-expanded", Headers::expanded}}) {
        MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.action = run([mode = mode](LibraryPanel& p) { p.set_headers(mode); });
        e.checked = [self, mode = mode] { return self && self->config().headers == mode; };
        headers.add(std::move(e));
    }
    menu.submenu("library-headers", i18n::tr("library-headers"), "", std::move(headers));
    if (config().headers != Headers::off) {
        panel_api::Menu groups;
        for (auto [id, g] : {std::pair{"head-piece-album", GroupBy::album},
                             std::pair{"head-piece-artist", GroupBy::artist},
                             std::pair{"head-piece-genre", GroupBy::genre},
                             std::pair{"head-piece-year", GroupBy::year}}) {
            MenuEntry e;
            e.id = id;
            e.label = i18n::tr(id);
            e.action = run([g = g](LibraryPanel& p) { p.set_group_by(g); });
            e.checked = [self, g = g] { return self && self->config().group_by == g; };
            groups.add(std::move(e));
        }
        menu.submenu("library-group-by", i18n::tr("library-group-by"), "", std::move(groups));
    }
    if (collapse_summary_) {
        MenuEntry collapse;
        collapse.id = "library-collapse-all";
        collapse.label = i18n::tr("library-collapse-all");
        collapse.icon = "icons/minimize-2.svg";
        collapse.enabled = !collapse_summary_->second;
        collapse.action = run([](LibraryPanel& p) { p.collapse_all(true); });
        menu.add(std::move(collapse));
        MenuEntry expand;
        expand.id = "library-expand-all";
        expand.label = i18n::tr("library-expand-all");
        expand.icon = "icons/maximize-2.svg";
        expand.enabled = collapse_summary_->first;
        expand.action = run([](LibraryPanel& p) { p.collapse_all(false); });
        menu.add(std::move(expand));
    }
    auto binding = panel_api::query::config_query_binding(
        self, [](LibraryPanel& p, bool on) { p.set_search_shown(on); });
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
    return menu;
}

// ---- column and row operations

void LibraryPanel::rebuild_columns() {
    shown_columns_.clear();
    for (const auto& c : table_.columns) shown_columns_.insert(c.key);
    model_->columns_changed();
    Q_EMIT columns_changed();
    place_rows();
}

void LibraryPanel::toggle_library_column(const std::string& key) {
    const auto* entry = columns::find_library_column(key);
    if (!entry) return;
    auto it = std::find_if(table_.columns.begin(), table_.columns.end(),
                           [&](const HeaderColumn& c) { return c.key == key; });
    bool sort_cleared = false;
    if (it != table_.columns.end()) {
        if (table_.columns.size() > 1) {
            table_.columns.erase(it);
            if (table_.sort && table_.sort->key == key) {
                table_.sort.reset();
                sort_cleared = true;
            }
        }
    } else {
        HeaderColumn c;
        c.key = key;
        auto label = table_.labels.find(key);
        c.label = label != table_.labels.end() ? label->second : entry->label;
        c.width = entry->width;
        c.align_end = entry->right_aligned;
        if (columns::column_sortable(key)) c.mark = SortMark::unsorted;
        table_.columns.push_back(std::move(c));
    }
    if (sort_cleared) reload(false, false);
    rebuild_columns();
    similarity_refresh();
    config_changed();
}

void LibraryPanel::reset_library_columns() {
    table_.columns = columns::header_columns({}, table_.sort, table_.labels);
    rebuild_columns();
    config_changed();
}

void LibraryPanel::apply_column_rename(const std::string& key, std::optional<std::string> label) {
    if (label)
        table_.labels[key] = *label;
    else
        table_.labels.erase(key);
    for (auto& c : table_.columns) {
        if (c.key != key) continue;
        if (label) {
            c.label = *label;
        } else {
            const auto* entry = columns::find_library_column(key);
            c.label = entry ? entry->label : std::string();
        }
    }
    rebuild_columns();
    config_changed();
}

void LibraryPanel::set_compact_header(std::vector<columns::HeadPiece> pieces) {
    edit_config([&](LibraryConfig& c) { c.header_compact = pieces; });
    head_.compact = std::move(pieces);
    rebuild_heights();
    reload(false, false);
}

void LibraryPanel::set_group_by(GroupBy group) {
    if (group == config().group_by) return;
    edit_config([&](LibraryConfig& c) { c.group_by = group; });
    reload(false, false);
    config_changed();
}

void LibraryPanel::set_headers(Headers headers) {
    if (headers == config().headers) return;
    edit_config([&](LibraryConfig& c) { c.headers = headers; });
    rebuild_heights();
    reload(false, false);
    config_changed();
}

void LibraryPanel::set_search_shown(bool on) {
    if (on == config().search) return;
    edit_config([&](LibraryConfig& c) { c.search = on; });
    Q_EMIT look_changed();
    reload(false, false);
    config_changed();
}

void LibraryPanel::collapse_all(bool collapse) {
    if (collapse)
        table_.collapsed[config().group_by] = columns::CollapseState{true, {}};
    else
        table_.collapsed.erase(config().group_by);
    reload(false, true);
    config_changed();
}

bool LibraryPanel::set_group_collapsed(std::uint64_t group_key, bool collapse) {
    if (!projection_current()) return false;
    const auto& groups = table_.view.groups;
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const auto& grp) { return grp.key == group_key; });
    if (g == groups.end() || g->collapsed == collapse) return false;
    static constexpr zyv::library::GroupKind kinds[] = {
        zyv::library::GroupKind::Album, zyv::library::GroupKind::AlbumArtist,
        zyv::library::GroupKind::Genre, zyv::library::GroupKind::Year};
    const auto kind = kinds[std::size_t(config().group_by)];
    auto name = zyv::library::group_name(kind, *table_.projection, g->first_row);
    auto& state = table_.collapsed[config().group_by];
    zyv::library::toggle_group_name(state.except, name);
    if (!state.all && state.except.empty()) table_.collapsed.erase(config().group_by);
    return true;
}

void LibraryPanel::toggle_group(std::size_t group) {
    if (group >= table_.view.groups.size()) return;
    const auto& g = table_.view.groups[group];
    nav_.set_group_collapsed(g.key, !g.collapsed);
}

bool LibraryPanel::cycle_type_ahead(bool backwards) {
    if (nav_.type_ahead().typed.empty()) return false;
    return nav_.cycle(backwards);
}

void LibraryPanel::set_row_height(float px) {
    if (!std::isfinite(px)) return;
    edit_config([&](LibraryConfig& c) { c.row_height = px; });
    looks_ = columns::resolve_looks(config());
    rebuild_heights();
    Q_EMIT look_changed();
    config_changed();
}

void LibraryPanel::set_art_rounding(float px) {
    if (!std::isfinite(px)) return;
    edit_config([&](LibraryConfig& c) { c.art_rounding = px; });
    looks_ = columns::resolve_looks(config());
    config_changed();
}

void LibraryPanel::edit_settings(const std::function<void(LibraryConfig&)>& edit,
                                 bool rebuild_rows) {
    edit_config(edit);
    looks_ = columns::resolve_looks(config());
    rebuild_heights();
    Q_EMIT look_changed();
    if (rebuild_rows)
        reload(false, false);
    else
        place_rows();
    config_changed();
}

void LibraryPanel::set_header_lines(std::vector<std::vector<columns::HeadPiece>> lines) {
    edit_config([&](LibraryConfig& c) { c.header_lines = lines; });
    head_ = columns::effective_head_layout(config());
    rebuild_heights();
    reload(false, false);
    config_changed();
}

// ---- cells and drags

CellText LibraryPanel::cell(std::size_t entry, std::size_t column) const {
    if (column >= table_.columns.size() || !projection_current()) return {};
    const auto& list = table_.entries();
    if (entry >= list.size() || list[entry].kind != K::Track) return {};
    CellInputs in;
    in.playing = table_.playing_row == entry;
    in.compact_plays = config().compact_plays;
    in.show_readings = core::show_readings();
    in.album_gain = core::live_replaygain_mode() == core::GainModeSetting::album;
    in.clock = const_cast<TableClock&>(clock_).read(
        std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count());
    in.similarity = table_.similarity.get();
    return track_cell_text(*table_.projection, list[entry].value, table_.columns[column].key, in);
}

std::vector<services::ItemKey> LibraryPanel::items_for(const std::vector<TrackId>& ids) const {
    std::vector<services::ItemKey> out;
    for (TrackId id : ids) {
        auto found = queue_items_.find(id);
        if (found == queue_items_.end()) {
            std::optional<services::ItemKey> item;
            if (auto located = context_.library->resolve_queue_items({id});
                located && !located->empty()) {
                const auto& at = located->back();
                item = services::ItemKey{at.path, at.source ? *at.source : std::string(), at.sub};
            }
            found = queue_items_.emplace(id, std::move(item)).first;
        }
        if (found->second) out.push_back(*found->second);
    }
    return out;
}

panel_api::PlayDragPreview LibraryPanel::drag_payload(std::size_t entry) const {
    panel_api::PlayDragPreview out;
    if (!projection_current() || !context_.library) return out;
    if (table_.entry_track(entry))
        out.label = std::string(
            zyv::library::track_row(*table_.projection, table_.entries()[entry].value).title);
    const auto& sel = nav_.selection();
    if (sel.size() > 1 && sel.count(entry)) {
        if (!drag_cache_ || drag_cache_->selection != sel ||
            drag_cache_->build != table_.build_generation ||
            drag_cache_->projection != table_.projection_generation) {
            auto ids = nav_.drag_track_ids();
            auto items = items_for(ids);
            drag_cache_ =
                DragCache{sel, table_.build_generation, table_.projection_generation,
                          std::make_shared<const std::vector<services::ItemKey>>(std::move(items)),
                          std::make_shared<const std::vector<TrackId>>(std::move(ids))};
        }
        out.items = drag_cache_->items;
        out.track_ids = drag_cache_->ids;
    } else if (auto id = table_.entry_track(entry)) {
        out.track_ids = std::make_shared<const std::vector<TrackId>>(std::vector<TrackId>{*id});
        out.items = std::make_shared<const std::vector<services::ItemKey>>(items_for({*id}));
    }
    if (out.item_count() == 0) return {};  // nothing playable: no drag
    out.extra = std::uint32_t(out.item_count() - 1);
    return out;
}

std::vector<services::ItemKey> LibraryPanel::drag_items(std::size_t entry) const {
    const auto drag = drag_payload(entry);
    return drag.items ? *drag.items : std::vector<services::ItemKey>{};
}

QString LibraryPanel::dragText(int entry) const {
    if (entry < 0) return {};
    const auto drag = drag_payload(std::size_t(entry));
    if (drag.item_count() == 0) return {};
    return qs(drag.text());
}

QVariantMap LibraryPanel::dragData(int entry) const {
    if (entry < 0) return {};
    return panel_api::track_drag_mime_data(drag_payload(std::size_t(entry)));
}

// ---- geometry and placing

void LibraryPanel::rebuild_heights() {
    RowHeights h;
    h.track = looks_.row_height + looks_.row_spacing;
    h.head = looks_.head_height;
    h.gap_above = looks_.header_gap_above;
    h.gap_below = looks_.header_gap_below;
    h.lines = lines_for(config().headers, head_);
    float scale = config().chrome.theme.font_scale.value_or(1.f);
    if (!std::isfinite(scale)) scale = 1;
    h.scale = std::clamp(scale, 0.75f, 1.5f);
    table_.heights = h;
}

double LibraryPanel::content_height() const {
    return const_cast<TrackTable&>(table_).row_geometry().total();
}

void LibraryPanel::setViewport(double offset, double height) {
    const double max = std::max(0.0, content_height() - height);
    offset_ = std::clamp(std::isfinite(offset) ? offset : 0.0, 0.0, max);
    viewport_ = height;
    place_rows();
}

void LibraryPanel::scrollBy(double delta) {
    setViewport(offset_ + delta, viewport_);
    if (config().resume_playing) idle_timer_.start();
}

void LibraryPanel::scroll_to_row(std::size_t row) {
    // Into view with the least movement: a row already shown stays put.
    const auto& g = table_.row_geometry();
    if (row >= g.size()) return;
    const double top = g.top(row);
    const double bottom = top + g.height(row);
    if (top < offset_)
        offset_ = top;
    else if (viewport_ > 0 && bottom > offset_ + viewport_)
        offset_ = bottom - viewport_;
    else
        return;
    place_rows();
}

void LibraryPanel::scroll_row_to_top(std::size_t row) {
    const auto& g = table_.row_geometry();
    if (row >= g.size()) return;
    offset_ = g.top(row);
    if (viewport_ > 0) offset_ = std::min(offset_, std::max(0.0, g.total() - viewport_));
    place_rows();
}

void LibraryPanel::scroll_row_to_centre(std::size_t row) {
    const auto& g = table_.row_geometry();
    if (row >= g.size()) return;
    const double wanted = g.top(row) - (viewport_ - g.height(row)) / 2;
    offset_ = std::clamp(wanted, 0.0, std::max(0.0, g.total() - viewport_));
    place_rows();
}

void LibraryPanel::place_rows() {
    const auto& g = table_.row_geometry();
    auto placed = pool_.place(g, offset_, viewport_);
    const auto& list = table_.entries();
    // One path lookup for the page's covers, only when a cover column shows.
    if (shown_columns_.count("cover") && context_.library && projection_current()) {
        std::vector<TrackId> page;
        for (const auto& p : placed)
            if (auto id = table_.entry_track(p.entry)) page.push_back(*id);
        QPointer<services::Library> lib = context_.library;
        table_.cover_paths.fill_page(page, [lib](const std::vector<TrackId>& ids) {
            std::vector<std::optional<std::string>> out(ids.size());
            if (!lib) return out;
            auto paths = lib->catalog_track_paths(ids);
            if (!paths) return out;
            for (std::size_t k = 0; k < ids.size() && k < paths->size(); ++k)
                if (!(*paths)[k].empty()) out[k] = (*paths)[k];
            return out;
        });
    }
    QVariantList slots;
    slots.reserve(int(pool_.slots()));
    for (std::size_t s = 0; s < pool_.slots(); ++s) slots.push_back(QVariant());
    const auto& sel = nav_.selection();
    for (const auto& p : placed) {
        const auto& e = list[p.entry];
        QVariantMap row;
        row["entry"] = int(p.entry);
        row["y"] = p.y;
        row["height"] = p.height;
        row["kind"] = int(e.kind);
        row["line"] = int(e.line);
        row["selected"] = sel.count(p.entry) > 0;
        row["playing"] = table_.playing_row == p.entry;
        row["stripe"] = (p.entry % 2) == 1;
        if (e.kind == K::Track) {
            QVariantList cells;
            for (std::size_t c = 0; c < table_.columns.size(); ++c) {
                auto text = cell(p.entry, c);
                QVariantMap m;
                m["text"] =
                    qs(text.reading.empty() ? text.text : text.text + " (" + text.reading + ")");
                m["color"] = qs(text.color);
                cells.push_back(m);
            }
            row["cells"] = cells;
        } else if (e.kind == K::Disc) {
            row["text"] = qs(i18n::tr("library-disc", {{"number", std::int64_t(e.value)}}));
        } else if (e.value < table_.view.groups.size()) {
            const auto& g = table_.view.groups[e.value];
            row["selected"] = sel.count(p.entry - e.line) > 0;
            row["collapsed"] = g.collapsed;
            row["group"] = int(e.value);
            row["first"] = e.line == 0;
            const auto parts = header_line(g, e.line);
            row["text"] = qs(parts.first);
            row["right"] = qs(parts.second);
        }
        slots[int(p.slot)] = row;
    }
    slots_ = std::move(slots);
    Q_EMIT slots_changed();
}

std::pair<std::string, std::string> LibraryPanel::header_line(const zyv::library::ViewGroup& g,
                                                              std::uint8_t line) const {
    const auto& pieces = config().headers == Headers::compact
                             ? head_.compact
                             : (line < head_.lines.size() ? head_.lines[line] : head_.compact);
    if (!projection_current() ||
        (config().headers != Headers::compact && line >= head_.lines.size()))
        return {};
    const auto r = zyv::library::track_row(*table_.projection, g.first_row);
    const std::string name(r.album_artist.empty() ? r.artist : r.album_artist);
    const bool album = config().group_by == GroupBy::album;
    auto piece_text = [&](columns::HeadPiece p) -> std::string {
        using P = columns::HeadPiece;
        switch (p) {
            case P::artist:
                switch (config().group_by) {
                    case GroupBy::album:
                    case GroupBy::artist: return name;
                    case GroupBy::genre: return std::string(r.genre);
                    case GroupBy::year: return r.year ? std::to_string(r.year) : std::string();
                }
                return name;
            case P::album: return album ? std::string(r.album) : std::string();
            case P::year: return album && r.year ? std::to_string(r.year) : std::string();
            case P::genre: return album ? std::string(r.genre) : std::string();
            case P::quality: {
                if (!album) return {};
                std::optional<std::string> codec;
                if (g.codec && *g.codec < table_.projection->codec_pool.names.size())
                    codec = table_.projection->codec_pool.names[*g.codec];
                return panel_api::quality_text(codec, g.bitrate_min, g.bitrate_max,
                                               g.bit_depth.value_or(0), g.sample_rate.value_or(0));
            }
            case P::tracks: return panel_api::head_tracks_text(g.count);
            case P::time: return panel_api::head_time_text(g.total_ms);
            default: return {};
        }
    };
    // Pieces before the first spacer or divider go left, the others right.
    std::string left, right;
    bool past = false;
    for (auto p : pieces) {
        if (p == columns::HeadPiece::spacer || p == columns::HeadPiece::divider) {
            past = true;
            continue;
        }
        std::string t = piece_text(p);
        if (t.empty()) continue;
        std::string& side = past ? right : left;
        if (!side.empty()) side += "  ·  ";
        side += t;
    }
    return {left, right};
}

// ---- row menu

panel_api::Menu LibraryPanel::row_menu(std::size_t entry, panel_api::WindowId window) {
    const auto& list = table_.entries();
    if (entry >= list.size() || list[entry].kind == K::Disc) return popup_menu({}, window);
    const auto& e = list[entry];
    const bool header = e.kind == K::Header;
    if (header) {
        // A header stands for its block when collapsed, else for its tracks.
        std::set<std::size_t> members;
        const std::size_t first = entry - e.line;
        if (e.value < table_.view.groups.size() && table_.view.groups[e.value].collapsed) {
            members.insert(first);
        } else {
            for (std::size_t i = first; i < list.size(); ++i) {
                if (list[i].kind == K::Header && list[i].value != e.value) break;
                if (list[i].kind == K::Track) members.insert(i);
            }
        }
        std::optional<std::size_t> anchor =
            members.empty() ? std::nullopt : std::optional(*members.begin());
        nav_.restore_marks(std::move(members), first, anchor);
        publish_selection(nav_.selected_track_ids());
    } else if (!nav_.selection().count(entry)) {
        nav_.restore_marks({entry}, entry, entry);
        publish_selection(nav_.selected_track_ids());
    }
    ++table_.selection_generation;
    place_rows();

    const std::vector<TrackId> tracks =
        projection_current() ? nav_.selected_track_ids() : std::vector<TrackId>{};
    std::string label;
    if (header)
        label = i18n::tr(config().group_by == GroupBy::album ? "library-play-album"
                                                             : "library-play-group");
    else if (tracks.size() < 2)
        label = i18n::tr("library-play");
    else
        label = i18n::tr("library-play-tracks", {{"count", std::int64_t(tracks.size())}});

    QPointer<LibraryPanel> self(this);
    const bool single = !header && nav_.selection().size() < 2;
    panel_api::PlayAction play{this, [self, single, entry, tracks] {
                                   if (!self) return;
                                   if (single)
                                       self->nav_.play_from_row(entry);
                                   else
                                       self->nav_.play_tracks(tracks, 0);
                               }};
    panel_api::TrackMenuExtras extras;
    std::optional<TrackId> id = header ? std::nullopt : table_.entry_track(entry);
    if (single && id && projection_current() && context_.library && core::similarity_available() &&
        context_.library->catalog_track_has_vector(*id, services::active_acoustic_model().id())) {
        panel_api::MenuEntry similar;
        similar.id = "library-play-similar";
        similar.label = i18n::tr("library-play-similar");
        similar.icon = "icons/radio.svg";
        QPointer<services::Player> player = context_.player;
        const TrackId seed = *id;
        similar.action = [player, seed] {
            if (player) player->play_similar_to(seed);
        };
        extras.after_play_next = std::move(similar);
    }
    panel_api::Menu menu =
        panel_api::track_context_menu({}, context_, tracks, label, std::move(extras), window, play);
    if (!header && nav_.selection().size() == 1 && id && projection_current()) {
        const auto r = zyv::library::track_row(*table_.projection, list[entry].value);
        const std::string album(r.album), artist(r.artist);
        if (!album.empty() || !artist.empty()) {
            menu.separator();
            if (!album.empty())
                menu.action("library-filter-by-album", i18n::tr("library-filter-by-album"),
                            "icons/disc-3.svg", [self, album] {
                                if (self) self->filter_by("album", album);
                            });
            if (!artist.empty())
                menu.action("library-filter-by-artist", i18n::tr("library-filter-by-artist"),
                            "icons/mic.svg", [self, artist] {
                                if (self) self->filter_by("artist", artist);
                            });
        }
    }
    menu.separator();
    return popup_menu(std::move(menu), window);
}

void LibraryPanel::filter_by(std::string_view field, const std::string& value) {
    if (value.empty()) return;
    const std::string phrase = std::string(field) + ":\"" + value + "\"";
    if (config().query_source == columns::QuerySource::global) {
        if (context_.query && context_.query->search_panels() == 0) set_search_shown(true);
        if (context_.query) context_.query->set_text(phrase);
    } else {
        edit_config([&](LibraryConfig& c) {
            c.search = true;
            c.query = phrase;
        });
        reload(true, false);
    }
    Q_EMIT search_text_changed();
    Q_EMIT look_changed();
}

panel_api::Menu LibraryPanel::column_header_menu(std::size_t column) {
    panel_api::Menu menu;
    if (column >= table_.columns.size()) return menu;
    const std::string key = table_.columns[column].key;
    QPointer<LibraryPanel> self(this);
    menu.action("library-column-rename", i18n::tr("library-column-rename"), "icons/pencil.svg",
                [self, key] {
                    if (self) self->open_column_rename_window(key);
                });
    if (table_.labels.count(key))
        menu.action("library-column-rename-reset", i18n::tr("library-column-rename-reset"),
                    "icons/refresh-cw.svg", [self, key] {
                        if (self) self->apply_column_rename(key, std::nullopt);
                    });
    menu.separator();
    const bool tempo = core::tempo_analysis(), acoustic = core::acoustic_analysis();
    for (const auto& c : columns::library_column_catalog()) {
        if ((c.key == "bpm" && !tempo) || (c.key == "similar" && !acoustic)) continue;
        panel_api::MenuEntry e;
        e.id = "column:" + std::string(c.key);
        e.label = c.label;
        const std::string k(c.key);
        e.action = [self, k] {
            if (self) self->toggle_library_column(k);
        };
        e.checked = [self, k] { return self && self->shown_columns().count(k) > 0; };
        menu.add(std::move(e));
    }
    return menu;
}

void LibraryPanel::open_column_rename_window(const std::string& key) {
    if (rename_window_) {
        auto& [open_key, window] = *rename_window_;
        if (window && window->isVisible()) {
            if (open_key == key) {
                window->raise();
                window->requestActivate();
                return;
            }
            window->close();
        }
        rename_window_.reset();
    }
    if (!columns::find_library_column(key)) return;
    auto label = table_.labels.find(key);
    auto* rename =
        new ColumnRenameWindow(this, key, label != table_.labels.end() ? label->second : "", this);
    panel_api::ChildWindowRequest request;
    request.title = rename->title().toStdString();
    request.size = QSizeF(380, 205);
    request.resizable = false;
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/ColumnRenameView.qml"));
    request.properties = {{"rename", QVariant::fromValue(static_cast<QObject*>(rename))}};
    QQuickWindow* window = panel_api::open_child_window(request);
    if (!window) {
        rename->deleteLater();
        return;
    }
    QObject::connect(window, &QObject::destroyed, rename, &QObject::deleteLater);
    rename_window_ = std::pair{key, QPointer<QWindow>(window)};
}

void LibraryPanel::openFolder(const QUrl& folder) {
    if (!context_.library || !folder.isLocalFile()) return;
    context_.library->catalog_add_root(folder.toLocalFile().toStdString());
}

QObject* LibraryPanel::headerMenu(int column) {
    if (column < 0) return nullptr;
    return new panel_api::MenuModel(column_header_menu(std::size_t(column)), this);
}

QObject* LibraryPanel::rowMenu(int entry) {
    if (entry < 0) return nullptr;
    return new panel_api::MenuModel(row_menu(std::size_t(entry), 0), this);
}

// ---- QML events

QVariantList LibraryPanel::qml_columns() const {
    QVariantList out;
    double x = 0;
    for (const auto& c : table_.columns) {
        QVariantMap m;
        m["key"] = qs(c.key);
        m["label"] = qs(c.label);
        m["width"] = c.width;
        m["x"] = x;
        m["alignEnd"] = c.align_end;
        m["mark"] = c.mark ? int(*c.mark) : -1;
        x += c.width;
        out.push_back(m);
    }
    return out;
}

void LibraryPanel::pressRow(int entry, bool control, bool shift) {
    if (entry < 0) return;
    nav_.click(std::size_t(entry), {control, shift});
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
    const bool taken = nav_.key_down(k, panel_kit::NavClock::now());
    if (config().resume_playing) idle_timer_.start();
    Q_EMIT look_changed();
    place_rows();
    return taken;
}

void LibraryPanel::sortBy(int column) {
    if (column < 0 || std::size_t(column) >= table_.columns.size()) return;
    const auto& mark = table_.columns[std::size_t(column)].mark;
    if (!mark) return;
    // Unsorted, then ascending, then descending, then unsorted again.
    const SortMark next = *mark == SortMark::unsorted    ? SortMark::ascending
                          : *mark == SortMark::ascending ? SortMark::descending
                                                         : SortMark::unsorted;
    sort_column(std::size_t(column), next);
}

void LibraryPanel::setColumnWidth(int column, double width) {
    if (column < 0 || std::size_t(column) >= table_.columns.size() || !std::isfinite(width)) return;
    table_.columns[std::size_t(column)].width = float(std::clamp(width, 24.0, 2000.0));
    Q_EMIT columns_changed();
    config_changed();
}

void LibraryPanel::moveColumn(int from, int to) {
    const int n = int(table_.columns.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to) return;
    auto c = table_.columns[std::size_t(from)];
    table_.columns.erase(table_.columns.begin() + from);
    table_.columns.insert(table_.columns.begin() + to, std::move(c));
    rebuild_columns();
    config_changed();
}

void LibraryPanel::toggleGroup(int entry) {
    if (entry < 0 || std::size_t(entry) >= table_.entries().size()) return;
    const auto& e = table_.entries()[std::size_t(entry)];
    if (e.kind == K::Header) toggle_group(e.value);
}

void LibraryPanel::editSearch(const QString& text) {
    search_box_.edited(text, int(text.size()));
}

QString LibraryPanel::caption() const {
    if (const auto& s = nav_.status()) return qs(*s);
    return caption_ ? qs(*caption_) : QString();
}

QString LibraryPanel::search_text() const {
    if (config().query_source == columns::QuerySource::global)
        return context_.query ? qs(context_.query->text()) : QString();
    return qs(config().query);
}

QString LibraryPanel::badge() const {
    const auto& typed = const_cast<TableNav&>(nav_).type_ahead().typed;
    if (typed.empty()) return {};
    const auto colon = typed.find(':');
    if (colon != std::string::npos) {
        static const std::pair<std::string_view, std::string_view> keys[] = {
            {"title", "title"},   {"artist", "artist"},  {"albumartist", "album_artist"},
            {"album", "album"},   {"genre", "genre"},    {"codec", "codec"},
            {"source", "source"}, {"comment", "comment"}};
        std::string prefix = typed.substr(0, colon);
        std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        for (const auto& [name, key] : keys)
            if (name == prefix)
                if (const auto* col = columns::find_library_column(key))
                    return qs("(" + col->label + ") " + typed.substr(colon + 1));
    }
    return qs(typed);
}

QString LibraryPanel::key_context() const {
    auto k = const_cast<TableNav&>(nav_).key_context(panel_kit::NavClock::now());
    return k ? qs(*k) : QString();
}

bool LibraryPanel::show_empty_state() const {
    if (!context_.library || !context_.library->idle()) return false;
    auto p = context_.library->projection();
    return p && p->row_count() == 0;
}

// ---- TableHost

void LibraryPanel::config_changed() {
    // The workspace saves the dock state when a panel reports a change.
    Q_EMIT changed();
}

void LibraryPanel::publish_selection(const std::vector<TrackId>& ids) {
    if (!projection_current() || !context_.selection) return;
    context_.selection->selection_set(ids, origin_);
}

bool LibraryPanel::projection_current() const {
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

base::Result<> LibraryPanel::play(const std::vector<TrackId>& ids, std::size_t start) {
    return panel_api::play_track_list(context_, ids, start);
}

void LibraryPanel::start_lapse_refresh() {
    QTimer::singleShot(1000, this, [this] { Q_EMIT look_changed(); });
}

}  // namespace zyv::panels::library
