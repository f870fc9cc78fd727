#include "panels/history/history_panel.h"

#include <QPointer>

#include <algorithm>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "library/projection/search.h"
#include "library/store/track_queries.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"

namespace zyv::panels::history {

namespace lib = zyv::library;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

bool passes(const lib::HistoryRow& r, const lib::ListenSearch& s) {
    const lib::EntryFields f{
        .title = r.title,
        .artist = r.artist,
        .album_artist = r.album_artist,
        .album = r.album,
        .genre = r.genre,
        .codec = r.codec,
        .source = r.source,
        .path = r.path,
        .year = r.year,
        .track_id = r.track_id > 0 ? std::optional<TrackId>(r.track_id) : std::nullopt};
    return lib::entry_matches_query(s.terms, f) &&
           lib::entry_matches_filter(s.filter, f, s.fold_case);
}

}  // namespace

// ------------------------------------------------------------- model

HistoryRowsModel::HistoryRowsModel(HistoryPanel& panel)
    : QAbstractListModel(&panel), panel_(panel) {}

int HistoryRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(panel_.lines().size());
}

QVariant HistoryRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistoryLine& line = panel_.lines()[std::size_t(index.row())];
    using K = HistoryLine::Kind;
    if (line.kind != K::entry) {
        const auto& run = panel_.runs()[line.run];
        switch (role) {
            case KindRole:
                return line.kind == K::heading ? QStringLiteral("heading")
                                               : QStringLiteral("detail");
            case TitleRole: return qs(run.album);
            case ArtistRole: return qs(run.artist);
            case PlaysRole: return qlonglong(run.count);
            case PlayedAtRole: return qlonglong(0);
            case SelectedRole:
            case PlayingRole:
            case UnknownRole: return false;
            default: return {};
        }
    }
    const auto& e = panel_.entries()[line.entry];
    switch (role) {
        case KindRole: return QStringLiteral("entry");
        case TitleRole: return qs(e.title);
        case ArtistRole: return qs(e.artist);
        case PlaysRole: return qlonglong(e.plays);
        case PlayedAtRole: return qlonglong(e.last_played_at);
        case SelectedRole: return panel_.selected().contains(line.entry);
        case PlayingRole: return panel_.playing_track() == TrackId(e.track_id);
        case UnknownRole: return e.source == "unknown";
        default: return {};
    }
}

QHash<int, QByteArray> HistoryRowsModel::roleNames() const {
    return {{KindRole, "kind"},       {TitleRole, "title"},       {ArtistRole, "artist"},
            {PlaysRole, "plays"},     {PlayedAtRole, "playedAt"}, {SelectedRole, "selected"},
            {PlayingRole, "playing"}, {UnknownRole, "unknown"}};
}

void HistoryRowsModel::rebuilt() {
    beginResetModel();
    endResetModel();
}

void HistoryRowsModel::appended(int first, int count, const std::function<void()>& add) {
    beginInsertRows({}, first, first + count - 1);
    add();
    endInsertRows();
}

void HistoryRowsModel::restyled() {
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {SelectedRole, PlayingRole});
}

// ------------------------------------------------------------- panel

HistoryPanel::HistoryPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                           HistoryConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    origin_ = panel_id();
    model_ = new HistoryRowsModel(*this);
    if (context_.library)
        connect(context_.library, &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    using E = services::LibraryEvent;
                    if (e == E::Changed || e == E::PlayCountsReloaded || e == E::PlaylistsChanged)
                        reload();
                    else if (e == E::RatingChanged)
                        ratings_refresh();
                });
    if (context_.history)
        connect(context_.history, &services::History::listen_recorded, this, [this] { reload(); });
    if (context_.player)
        connect(context_.player, &services::Player::changed, this,
                [this] { now_playing_refresh(); });
    if (context_.query)
        connect(context_.query, &panel_api::query::SharedQuery::changed, this, [this] {
            if (this->config().query_source == QuerySource::global) search_changed();
        });
    reload();
    now_playing_refresh();
}

QUrl HistoryPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/HistoryPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> HistoryPanel::duplicate() const {
    return std::make_shared<HistoryPanel>(kind(), context_, config());
}

lib::ListenSearch HistoryPanel::search() const {
    const HistoryConfig& c = config();
    lib::ListenSearch s;
    std::string text;
    if (c.query_source == QuerySource::global && context_.query) {
        text = context_.query->text();
        if (context_.query->filter()) s.filter = *context_.query->filter();
    } else if (c.search) {
        text = c.query;
    }
    if (c.query_source == QuerySource::selection && context_.selection) {
        const auto& ids = context_.selection->ids();
        s.filter.ids = std::unordered_set<TrackId>(ids.begin(), ids.end());
    }
    s.terms = lib::tokenize_query(text);
    s.fold_case = core::fold_case();
    return s;
}

void HistoryPanel::reload() {
    ++reloads_;
    // The recent list reads at least as many listens as it held.
    const std::size_t limit = std::max(entries_.size(), kHistoryPage);
    entries_.clear();
    cursor_ = {};
    more_ = false;
    const auto s = search();
    auto* store = context_.library ? context_.library->store() : nullptr;
    switch (config().view) {
        case HistoryView::recent:
            if (store) {
                if (auto page = lib::recent_listens(*store, cursor_, limit, s)) {
                    entries_ = std::move(page->entries);
                    cursor_ = page->cursor;
                    more_ = page->more;
                }
            }
            break;
        case HistoryView::most:
            if (store)
                if (auto top = lib::top_tracks(*store, std::int64_t(kHistoryPage)))
                    entries_ = std::move(*top);
            break;
        case HistoryView::never:
            if (context_.library)
                entries_ = context_.library->catalog_never_played(std::uint8_t(config().never_sort),
                                                                  config().never_desc,
                                                                  std::int64_t(kHistoryPage));
            break;
    }
    if (config().view != HistoryView::recent)
        std::erase_if(entries_, [&](const lib::HistoryRow& r) { return !passes(r, s); });
    selected_.clear();
    anchor_.reset();
    status_.reset();
    rebuild_rows();
    model_->rebuilt();
    redraw();
}

void HistoryPanel::rebuild_rows() {
    lines_.clear();
    runs_.clear();
    const bool cut = config().view == HistoryView::recent && config().headers != Headers::off;
    for (std::uint32_t i = 0; i < entries_.size();) {
        if (!cut) {
            lines_.push_back({HistoryLine::Kind::entry, i, 0});
            ++i;
            continue;
        }
        const auto& first = entries_[i];
        std::uint32_t end = i + 1;
        while (end < entries_.size() && entries_[end].album == first.album &&
               entries_[end].album_artist == first.album_artist)
            ++end;
        std::vector<panel_api::GroupTrackFacts> facts;
        for (std::uint32_t j = i; j < end; ++j) {
            const auto& e = entries_[j];
            facts.push_back({e.album, e.album_artist, e.artist, e.genre, e.codec,
                             TrackId(e.track_id), e.sample_rate, e.duration_ms,
                             std::int16_t(e.year), e.bitrate, e.bit_depth});
        }
        const auto run = std::uint32_t(runs_.size());
        runs_.push_back(panel_api::group_summary(facts));
        lines_.push_back({HistoryLine::Kind::heading, 0, run});
        if (config().headers == Headers::expanded)
            lines_.push_back({HistoryLine::Kind::detail, 0, run});
        for (std::uint32_t j = i; j < end; ++j)
            lines_.push_back({HistoryLine::Kind::entry, j, run});
        i = end;
    }
}

void HistoryPanel::load_more() {
    if (config().view != HistoryView::recent || !more_ || !context_.library) return;
    auto* store = context_.library->store();
    if (!store) return;
    auto page = lib::recent_listens(*store, cursor_, kHistoryPage, search());
    if (!page) return;
    if (page->entries.empty()) {
        more_ = page->more;
        cursor_ = page->cursor;
        return;
    }
    more_ = page->more;
    cursor_ = page->cursor;
    for (auto& e : page->entries) entries_.push_back(std::move(e));
    // A run may go on across the page boundary, so the lines are cut again.
    rebuild_rows();
    model_->rebuilt();
    redraw();
}

void HistoryPanel::ratings_refresh() {
    if (!context_.library || entries_.empty()) return;
    std::vector<TrackId> ids;
    for (const auto& e : entries_) ids.push_back(TrackId(e.track_id));
    const auto ratings = context_.library->catalog_ratings_of(ids);
    for (auto& e : entries_)
        if (auto it = ratings.find(TrackId(e.track_id)); it != ratings.end()) e.rating = it->second;
    model_->restyled();
    redraw();
}

void HistoryPanel::now_playing_refresh() {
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
    model_->restyled();
    redraw();
}

void HistoryPanel::set_view(HistoryView view) {
    if (config().view == view) return;
    edit_config([&](HistoryConfig& c) { c.view = view; });
    entries_.clear();
    reload();
}

void HistoryPanel::set_headers(Headers headers) {
    if (config().headers == headers) return;
    edit_config([&](HistoryConfig& c) { c.headers = headers; });
    rebuild_rows();  // the entries stay
    model_->rebuilt();
    redraw();
}

void HistoryPanel::set_never_sort(NeverSort sort) {
    edit_config([&](HistoryConfig& c) { c.never_sort = sort; });
    reload();
}

void HistoryPanel::set_never_desc(bool on) {
    edit_config([&](HistoryConfig& c) { c.never_desc = on; });
    reload();
}

void HistoryPanel::set_search_text(const std::string& text) {
    if (config().query_source == QuerySource::global) {
        if (context_.query) context_.query->set_text(text);
        return;
    }
    edit_config([&](HistoryConfig& c) { c.query = text; });
    search_changed();
}

void HistoryPanel::search_changed() {
    entries_.clear();  // a new search starts from one page again
    reload();
}

void HistoryPanel::toggle_stripes() {
    edit_config([&](HistoryConfig& c) { c.stripes = !c.stripes; });
    redraw();
}

void HistoryPanel::select_row(std::size_t row, bool shift, bool ctrl) {
    if (row >= entries_.size()) return;
    if (shift && anchor_) {
        std::set<std::size_t> range;
        for (std::size_t r = std::min(*anchor_, row); r <= std::max(*anchor_, row); ++r)
            range.insert(r);
        if (ctrl)
            selected_.insert(range.begin(), range.end());
        else
            selected_ = std::move(range);
    } else if (ctrl) {
        if (!selected_.erase(row)) selected_.insert(row);
        anchor_ = row;
    } else {
        selected_ = {row};
        anchor_ = row;
    }
    publish_selection();
    model_->restyled();
    redraw();
}

void HistoryPanel::publish_selection() {
    if (!context_.selection) return;
    std::vector<TrackId> ids;
    for (std::size_t r : selected_)
        if (entries_[r].track_id > 0 && entries_[r].source != "unknown")
            ids.push_back(TrackId(entries_[r].track_id));
    if (!ids.empty()) context_.selection->selection_set(std::move(ids), origin_);
}

void HistoryPanel::play_entry(std::size_t row) {
    if (row >= entries_.size() || !context_.library || !context_.player) return;
    if (entries_[row].source == "unknown") {
        // Finding a play the library lost needs a plugin source.
        status_ = "history-no-plugins";
        redraw();
        return;
    }
    const std::size_t n = entries_.size();
    const std::size_t start = std::min(n > 1000 ? n - 1000 : 0, row > 500 ? row - 500 : 0);
    const std::size_t end = std::min(n, start + 1000);
    std::vector<TrackId> before, after;
    for (std::size_t i = start; i < end; ++i)
        (i < row ? before : after).push_back(TrackId(entries_[i].track_id));
    if (after.empty()) return;
    const TrackId played = after.front();
    after.erase(after.begin());
    auto item = context_.library->catalog_track_locations({played});
    if (!item || item->empty()) return;
    auto ahead = context_.library->catalog_track_locations(before);
    auto behind = context_.library->catalog_track_locations(after);
    std::vector<services::ItemKey> items;
    const auto push = [&](const lib::TrackLocation& l) {
        items.push_back({l.path, l.source ? *l.source : std::string("local"), l.sub});
    };
    if (ahead)
        for (const auto& l : *ahead) push(l);
    const std::size_t at = items.size();
    push(item->front());
    if (behind)
        for (const auto& l : *behind) push(l);
    context_.player->play_items(std::move(items), at);
}

std::optional<std::size_t> HistoryPanel::playing_line() const {
    if (!playing_track_) return std::nullopt;
    for (std::size_t r = 0; r < lines_.size(); ++r)
        if (lines_[r].kind == HistoryLine::Kind::entry &&
            TrackId(entries_[lines_[r].entry].track_id) == *playing_track_)
            return r;
    return std::nullopt;
}

void HistoryPanel::jump_to_playing() {
    scroll_target_ = playing_line();
    redraw();
}

void HistoryPanel::pressRow(int row, int clicks, bool shift, bool ctrl) {
    if (row < 0 || std::size_t(row) >= lines_.size()) return;
    const HistoryLine& line = lines_[std::size_t(row)];
    if (line.kind != HistoryLine::Kind::entry) return;
    if (clicks >= 2)
        play_entry(line.entry);
    else
        select_row(line.entry, shift, ctrl);
}

void HistoryPanel::redraw() {
    Q_EMIT drawn();
}

QString HistoryPanel::qml_status() const {
    return status_ ? qs(i18n::tr(*status_)) : QString();
}

QString HistoryPanel::qml_empty_text() const {
    const auto s = search();
    if (!s.terms.empty() || !lib::filter_is_empty(s.filter))
        return qs(i18n::tr("picker-no-matches"));
    return qs(i18n::tr(config().view == HistoryView::never ? "history-empty-never"
                                                           : "history-empty-recent"));
}

panel_api::Menu HistoryPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    QPointer<HistoryPanel> self(this);
    if (playing_line())
        menu.action("panel-jump-to-playing", i18n::tr("panel-jump-to-playing"), "icons/disc-3.svg",
                    [self] {
                        if (self) self->jump_to_playing();
                    });
    panel_api::Menu views;
    for (auto [id, value] : {std::pair{"history-view-recent", HistoryView::recent},
                             std::pair{"history-view-most", HistoryView::most},
                             std::pair{"history-view-never", HistoryView::never}}) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.action = [self, value] {
            if (self) self->set_view(value);
        };
        e.checked = [self, value] { return self && self->config().view == value; };
        views.add(std::move(e));
    }
    panel_api::Menu display;
    display.submenu("panel-page-view", i18n::tr("panel-page-view"), "", std::move(views));
    panel_api::Menu columns;
    for (const auto& column : panel_api::history_track_columns()) {
        panel_api::MenuEntry e;
        e.id = "column:" + column.id;
        e.label = column.label;
        const std::string id = column.id;
        e.action = [self, id] {
            if (!self) return;
            const auto& cols = self->config().columns;
            const bool on = std::find(cols.begin(), cols.end(), id) == cols.end();
            self->edit_config([&](HistoryConfig& c) { panel_api::set_column(c.columns, id, on); });
            self->redraw();
        };
        e.checked = [self, id] {
            if (!self) return false;
            const auto& cols = self->config().columns;
            return std::find(cols.begin(), cols.end(), id) != cols.end();
        };
        columns.add(std::move(e));
    }
    display.submenu("library-columns", i18n::tr("library-columns"), "", std::move(columns));
    if (config().view == HistoryView::recent) {
        panel_api::Menu headings;
        for (auto [id, value] : {std::pair{"headers-off", Headers::off},
                                 std::pair{"headers-compact", Headers::compact},
                                 std::pair{"headers-expanded", Headers::expanded}}) {
            panel_api::MenuEntry e;
            e.id = id;
            e.label = i18n::tr(id);
            e.action = [self, value] {
                if (self) self->set_headers(value);
            };
            e.checked = [self, value] { return self && self->config().headers == value; };
            headings.add(std::move(e));
        }
        display.submenu("panel-headings", i18n::tr("panel-headings"), "", std::move(headings));
    }
    if (config().view == HistoryView::never) {
        panel_api::Menu sorts;
        const std::pair<const char*, NeverSort> table[] = {
            {"history-sort-browse", NeverSort::browse},
            {"info-item-title", NeverSort::title},
            {"head-piece-artist", NeverSort::artist},
            {"head-piece-album", NeverSort::album},
            {"head-piece-year", NeverSort::year},
            {"info-item-duration", NeverSort::duration},
            {"info-item-rating", NeverSort::rating},
            {"history-sort-date-added", NeverSort::added}};
        for (auto [id, value] : table) {
            panel_api::MenuEntry e;
            e.id = std::string("history-sort:") + std::string(core::enum_text(value));
            e.label = i18n::tr(id);
            e.action = [self, value] {
                if (self) self->set_never_sort(value);
            };
            e.checked = [self, value] { return self && self->config().never_sort == value; };
            sorts.add(std::move(e));
        }
        sorts.separator();
        panel_api::MenuEntry desc;
        desc.id = "history-descending";
        desc.label = i18n::tr("history-descending");
        desc.action = [self] {
            if (self) self->set_never_desc(!self->config().never_desc);
        };
        desc.checked = [self] { return self && self->config().never_desc; };
        sorts.add(std::move(desc));
        display.submenu("history-sort-menu", i18n::tr("history-sort-menu"), "", std::move(sorts));
    }
    menu.submenu("panel-menu-display", i18n::tr("panel-menu-display"), "", std::move(display));
    return menu;
}

}  // namespace zyv::panels::history
