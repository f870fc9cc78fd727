/*
 * Turns rows of the store and catalogue into the list that QML draws, in three layers: entries
 * hold the rows read, lines name entries or album runs by index, and the model answers each role
 * from a line. A reload replaces the entries; a new search over the ranked lists, or other
 * headings, only cuts the lines again. Lines have to be ready before the model is told, and the
 * drawn signal comes last. Selection, anchor and menu entry are entry indices, so they outlive new
 * lines and appended pages but not a reload.
 */
#include "panels/history/history_panel.h"

#include <QPointer>

#include <algorithm>
#include <unordered_set>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/projection/search.h"
#include "library/store/track_queries.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "panels/common/list_picks.h"
#include "panels/queue/queue_panel.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::history {

namespace lib = zyv::library;

namespace {

using panel_kit::qt_text;

// Tests one loaded row in memory; the terms and the filter must both accept it. A track id of 0 or
// below is passed on as no id.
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

HistoryRowsModel::HistoryRowsModel(HistoryPanel& panel) : ShownRowsModel(&panel), panel_(panel) {}

QVariant HistoryRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The panel changes its lines before it tells the model, so a row the model still counts may
    // already lie past their end.
    if (std::size_t(index.row()) >= panel_.lines().size()) return {};
    const HistoryLine& line = panel_.lines()[std::size_t(index.row())];
    using K = HistoryLine::Kind;
    // Heading and detail lines are answered from the run's summary and return inside this block;
    // what follows can rely on having an entry line.
    if (line.kind != K::entry) {
        const auto& run = panel_.runs()[line.run];
        switch (role) {
            case KindRole:
                return line.kind == K::heading ? QStringLiteral("heading")
                                               : QStringLiteral("detail");
            case TitleRole: return qt_text(run.album);
            case ArtistRole: return qt_text(run.artist);
            case PlaysRole: return qlonglong(run.count);
            case PlayedAtRole: return qlonglong(0);
            case EntryRole: return -1;
            case SelectedRole:
            case PlayingRole:
            case LiveRole:
            case UnknownRole: return false;
            case CellsRole: return QVariantList();
            case TooltipRole: return QString();
            case HeadRowRole: return panel_.run_row_value(std::size_t(index.row()));
            case CoverRole: {
                // The details line shows the cover of the run's first track.
                const auto& first = panel_.entries()[std::size_t(line.entry)];
                if (line.kind != K::detail) return {};
                // Only a finished picture is returned. Until then the role is empty, and the
                // thumbnail service's change signal has the rows drawn again.
                const auto cover = panel_.cover_of_path(first.path);
                if (cover.state == services::ThumbLookup::State::Ready && cover.picture)
                    return cover.picture->image;
                return {};
            }
            default: return {};
        }
    }
    const auto& e = panel_.entries()[line.entry];
    switch (role) {
        case KindRole: return QStringLiteral("entry");
        case TitleRole: return qt_text(e.title);
        case ArtistRole: return qt_text(e.artist);
        case PlaysRole: return qlonglong(e.plays);
        case PlayedAtRole: return qlonglong(e.last_played_at);
        case SelectedRole: return panel_.selected().contains(line.entry);
        case PlayingRole: return panel_.playing_track() == TrackId(e.track_id);
        case UnknownRole: return e.source == "unknown";
        case LiveRole: return e.remote_live;
        // The index that selection and play calls take; it differs from the row number once
        // headings or a search shift the lines.
        case EntryRole: return int(line.entry);
        case TooltipRole: return qt_text(panel_.entry_tooltip(line.entry));
        case CellsRole: {
            const auto cells = panel_.entry_cells(line.entry, unix_now_seconds());
            const TrackId id = TrackId(e.track_id);
            QVariantList out =
                queue::cell_variants(cells, panel_.entry_cover(line.entry),
                                     {id, e.rating, panel_.favourites().count(id) > 0});
            // Only the cell with the id "source" changes: it gains the entry's raw source as its
            // key. toMap() gives a copy, so the edited map must be stored back.
            for (auto& v : out) {
                auto m = v.toMap();
                if (m.value("id").toString() != "source") continue;
                m["key"] = qt_text(e.source);
                v = m;
            }
            return out;
        }
        case CoverRole: return {};
        default: return {};
    }
}

// A role is usable from QML only with both a name here and a case in data().
QHash<int, QByteArray> HistoryRowsModel::roleNames() const {
    return {{KindRole, "kind"},       {TitleRole, "title"},       {ArtistRole, "artist"},
            {PlaysRole, "plays"},     {PlayedAtRole, "playedAt"}, {SelectedRole, "selected"},
            {PlayingRole, "playing"}, {UnknownRole, "unknown"},   {CellsRole, "cells"},
            {TooltipRole, "tooltip"}, {LiveRole, "live"},         {EntryRole, "entry"},
            {CoverRole, "cover"},     {HeadRowRole, "headRow"}};
}

// Reads the new count from the panel, so rebuild_rows() must have run first.
void HistoryRowsModel::rebuilt() {
    show_rows(panel_.lines().size());
}

void HistoryRowsModel::appended(int, int count, const std::function<void()>& add) {
    append_rows(std::size_t(count), add);
}

// For changes that leave the number and order of the lines alone; anything that cuts the lines
// again needs rebuilt().
void HistoryRowsModel::restyled() {
    redraw_shown();
}

// ------------------------------------------------------------- panel

HistoryPanel::HistoryPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                           HistoryConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    // Marks the selections this panel publishes, so that the selection handler below can tell them
    // from those of others.
    origin_ = panel_id();
    model_ = new HistoryRowsModel(*this);
    // Every connection here names the panel as its context object, so Qt drops it with the panel
    // and the captured pointer is not used afterwards.
    if (context_.history)
        connect(context_.history, &services::History::listen_recorded, this, [this] { reload(); });
    if (context_.thumbs)
        connect(context_.thumbs, &services::Thumbs::changed, this, [this] {
            model_->restyled();
            redraw();
        });
    if (context_.library)
        connect(context_.library, &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    using E = services::LibraryEvent;
                    // Ratings are patched into the entries instead, because a reload would drop
                    // the selection and close an open source picker.
                    if (e == E::Changed || e == E::PlayCountsReloaded || e == E::PlaylistsChanged)
                        reload();
                    else if (e == E::RatingChanged)
                        ratings_refresh();
                });
    if (context_.player)
        connect(context_.player, &services::Player::changed, this,
                [this] { now_playing_refresh(); });
    if (context_.query)
        connect(context_.query, &panel_api::query::SharedQuery::changed, this, [this] {
            // The request goes through the refresher rather than straight to search_changed(), so
            // a panel that is not on screen can owe the work.
            if (this->config().query_source == QuerySource::global) query_refresh_.request();
        });
    if (context_.selection) {
        // Copied once by hand, since the signal reports only later changes.
        selection_ids_ = context_.selection->ids();
        connect(context_.selection, &services::Selection::changed, this, [this] {
            if (this->config().query_source != QuerySource::selection) return;
            // Without this check a press on a row would narrow the list to the pressed track and,
            // through the reload, clear the selection just made.
            if (context_.selection->origin() == origin_) return;  // made here
            selection_ids_ = context_.selection->ids();
            search_changed();
        });
    }
    // The model has to exist by now, as reload() ends by telling it to rebuild.
    reload();
    now_playing_refresh();
    // Entries and lines stay as they are; only the drawn texts can differ.
    const auto relabel = [this] {
        model_->restyled();
        redraw();
    };
    panel_kit::on_language_change(this, relabel);
    panel_api::follow_readings(this, relabel);
}

QUrl HistoryPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/HistoryPanel.qml"));
}

// The copy shares the context and starts from the present configuration, but reads its own
// entries; selection and scroll target are not carried over.
std::shared_ptr<panel_api::PanelView> HistoryPanel::duplicate() const {
    return std::make_shared<HistoryPanel>(kind(), context_, config());
}

// Builds the search from one text: the shared query, with its filter, when the panel follows it,
// otherwise the panel's own text while its box is open. A closed box therefore searches for
// nothing although its text stays saved. With the selection as the source, the selected ids become
// the filter and the box's text still applies on top.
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
    if (c.query_source == QuerySource::selection)
        s.filter.ids = std::unordered_set<TrackId>(selection_ids_.begin(), selection_ids_.end());
    s.terms = lib::tokenize_query(text);
    s.fold_case = core::fold_case();
    return s;
}

// Reads the current view from its start. Indices into the old entries are dropped with them, since
// the same number may now name another row. Without a library, or when a read fails, the list ends
// up empty.
void HistoryPanel::reload() {
    ++reloads_;
    // The recent list reads at least as many listens as it held.
    const std::size_t limit = std::max(entries_.size(), kHistoryPage);
    // The limit had to be taken before this clear: with 1,500 listens held it is max(1500, 500) =
    // 1500, so a newly recorded listen does not shrink a list the user has scrolled through; with
    // none held it is 500.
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
        // No search is passed here or for the never-played view. rebuild_rows() applies it to the
        // rows read, so it covers at most these 500.
        case HistoryView::most:
            if (store)
                if (auto top = lib::top_tracks(*store, std::int64_t(kHistoryPage)))
                    entries_ = std::move(*top);
            break;
        case HistoryView::never:
            // The sort is handed over as its number, so reordering the names of NeverSort would
            // change which order is asked for.
            if (context_.library)
                entries_ = context_.library->catalog_never_played(std::uint8_t(config().never_sort),
                                                                  config().never_desc,
                                                                  std::int64_t(kHistoryPage));
            break;
    }
    // Read anew each time, which is why a playlist change has to end in a reload.
    favourites_ =
        context_.library ? context_.library->catalog_playlist_members() : std::set<TrackId>{};
    // The source and reading maps skip keys they already hold, so they are emptied for changed
    // names to be read again.
    live_matches_.clear();
    sources_.clear();
    readings_.clear();
    note_new_entries(0);
    selected_.clear();
    anchor_.reset();
    menu_entry_.reset();
    // A picker open for a line of the old list has no line to play any more.
    finder_.overlay.reset();
    picker_entry_.reset();
    rebuild_rows();
    model_->rebuilt();
    redraw();
}

// Gathers what the entries from `first` on need beside their own row. Afterwards live_matches_ is
// exactly as long as entries_, index for index.
void HistoryPanel::note_new_entries(std::size_t first) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (std::size_t i = first; i < entries_.size(); ++i) {
        const auto& e = entries_[i];
        // An entry that is no live play still gets a key, of two empty strings, so that answers
        // and entries line up by index.
        keys.emplace_back(e.remote_live ? e.artist : std::string(),
                          e.remote_live ? e.title : std::string());
        if (!e.source.empty() && !sources_.count(e.source))
            sources_.emplace(e.source, panel_api::source_badge(e.source));
        const TrackId id = TrackId(e.track_id);
        // Ids of 0 or below are no library tracks. A track whose three names are all empty is not
        // stored.
        if (context_.library && id > 0 && !readings_.count(id)) {
            auto names = context_.library->catalog_sort_names(id);
            const auto& [t, a, b] = names;
            if (!t.empty() || !a.empty() || !b.empty()) readings_.emplace(id, std::move(names));
        }
    }
    // Starts with an empty answer per key, so the loop below also works when the catalogue is not
    // asked.
    std::vector<std::optional<std::pair<std::string, TrackId>>> found(keys.size());
    const bool any_live =
        std::any_of(keys.begin(), keys.end(), [](const auto& k) { return !k.first.empty(); });
    if (any_live && context_.library) found = context_.library->catalog_match_artist_titles(keys);
    // With 500 entries known and 200 just read, `first` is 500: the old 500 matches stay and the
    // loop adds 200, which makes 700.
    live_matches_.resize(first);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An answer shorter than the keys leaves the remaining entries without a match.
        if (i < found.size() && found[i])
            live_matches_.push_back(LiveMatch{found[i]->first, found[i]->second});
        else
            live_matches_.push_back(std::nullopt);
    }
}

// Line numbers change here while entry indices do not, so callers that keep a place in the list
// should keep the entry.
void HistoryPanel::rebuild_rows() {
    lines_.clear();
    runs_.clear();
    const bool cut = config().view == HistoryView::recent && config().headers != Headers::off;
    if (!cut) {
        // The recent list passed the search while it was read; the ranked and
        // never-played lists are searched here, in memory.
        const bool recent = config().view == HistoryView::recent;
        const auto s = recent ? lib::ListenSearch{} : search();
        // With neither terms nor filter, the test of each row is skipped.
        const bool all = recent || (s.terms.empty() && lib::filter_is_empty(s.filter));
        for (std::uint32_t i = 0; i < entries_.size(); ++i)
            if (all || passes(entries_[i], s)) lines_.push_back({HistoryLine::Kind::entry, i, 0});
        return;
    }
    // Only neighbours join a run. Albums A, A, B, A under one album artist give three runs,
    // starting at entries 0, 2 and 3. The loop steps by setting `i` to `end`, which is at least `i
    // + 1`.
    for (std::uint32_t i = 0; i < entries_.size();) {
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
        // Taken before the push, so it is the index the new summary will have.
        const auto run = std::uint32_t(runs_.size());
        runs_.push_back(panel_api::group_summary(facts));
        // Run lines name the run's first entry, whose cover the details show.
        lines_.push_back({HistoryLine::Kind::heading, i, run});
        // With details on, albums A, A, B become seven lines: heading, detail, entry 0, entry 1,
        // heading, detail, entry 2.
        if (config().headers == Headers::expanded)
            lines_.push_back({HistoryLine::Kind::detail, i, run});
        for (std::uint32_t j = i; j < end; ++j)
            lines_.push_back({HistoryLine::Kind::entry, j, run});
        i = end;
    }
}

// The read is queued, so the rows do not change while the view is still inside the call that asked
// for them.
void HistoryPanel::reachedEnd() {
    if (!more_ || loading_more_) return;
    loading_more_ = true;
    QPointer<HistoryPanel> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self) self->load_more();
        },
        Qt::QueuedConnection);
}

void HistoryPanel::load_more() {
    // Cleared first, so that no early return below blocks later requests.
    loading_more_ = false;
    // The view or the search may have changed between the request and this queued call, so the
    // conditions are tested again.
    if (config().view != HistoryView::recent || !more_ || !context_.library) return;
    auto* store = context_.library->store();
    if (!store) {
        more_ = false;
        return;
    }
    auto page = lib::recent_listens(*store, cursor_, kHistoryPage, search());
    // A failed read ends the paging, which keeps further scrolling from repeating it; the next
    // reload may turn it on again.
    if (!page) {
        more_ = false;
        return;
    }
    // Kept even when the page is empty, so that another request goes on from there instead of
    // reading the same stretch twice.
    more_ = page->more;
    cursor_ = page->cursor;
    if (page->entries.empty()) return;
    // The old size is the index of the first new entry. Appending leaves earlier indices valid,
    // which is why the selection is kept here.
    const std::size_t first = entries_.size();
    for (auto& e : page->entries) entries_.push_back(std::move(e));
    note_new_entries(first);
    // A run may go on across the page boundary, so the lines are cut again.
    rebuild_rows();
    model_->rebuilt();
    redraw();
}

// Asks for all ratings in one call. An entry whose track is absent from the answer keeps the
// rating it had.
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
    const auto track = playing_lookup_.of(context_);
    // Player changes that leave the track the same stop here, without a redraw.
    if (track == playing_track_) return;
    playing_track_ = track;
    model_->restyled();
    redraw();
}

void HistoryPanel::set_view(HistoryView view) {
    if (config().view == view) return;
    edit_config([&](HistoryConfig& c) { c.view = view; });
    // Emptied so that the reload does not take its limit from the length of the view just left.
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

// The catalogue sorts before it cuts to 500, so another order can bring in other tracks; sorting
// the held entries would not be enough.
void HistoryPanel::set_never_sort(NeverSort sort) {
    if (config().never_sort == sort) return;
    edit_config([&](HistoryConfig& c) { c.never_sort = sort; });
    reload();
}

// Reversing the held entries would show the wrong end of a list longer than 500, so this reads
// again too.
void HistoryPanel::set_never_desc(bool on) {
    if (config().never_desc == on) return;
    edit_config([&](HistoryConfig& c) { c.never_desc = on; });
    reload();
}

void HistoryPanel::set_query_source(QuerySource source) {
    if (config().query_source == source) return;
    edit_config([&](HistoryConfig& c) { c.query_source = source; });
    // Selection changes are ignored while another source is set, so the held ids may be old by
    // now.
    if (source == QuerySource::selection && context_.selection)
        selection_ids_ = context_.selection->ids();
    search_changed();
}

// Closing the box takes its text out of the search without erasing it; opening it again brings the
// same search back.
void HistoryPanel::toggle_search_box() {
    edit_config([](HistoryConfig& c) { c.search = !c.search; });
    search_changed();
}

void HistoryPanel::set_search_text(const std::string& text) {
    // The text belongs to the shared query then and is not saved with this panel; the list follows
    // through the connection made in the constructor.
    if (config().query_source == QuerySource::global) {
        if (context_.query) context_.query->set_text(text);
        return;
    }
    edit_config([&](HistoryConfig& c) { c.query = text; });
    search_changed();
}

// The recent list has to be read again because its search runs during the read, and that also
// clears the selection.
void HistoryPanel::search_changed() {
    if (config().view == HistoryView::recent) {
        entries_.clear();  // a new search starts from one page again
        reload();
        return;
    }
    // The ranked and never-played entries stay; only the lines change.
    rebuild_rows();
    model_->rebuilt();
    redraw();
}

void HistoryPanel::toggle_stripes() {
    edit_config([&](HistoryConfig& c) { c.stripes = !c.stripes; });
    model_->restyled();
    redraw();
}

void HistoryPanel::set_column(const std::string& key, bool on) {
    const auto& cols = config().columns;
    if ((std::find(cols.begin(), cols.end(), key) != cols.end()) == on) return;
    edit_config([&](HistoryConfig& c) { panel_api::set_column(c.columns, key, on); });
    // The drawn lines take their new cells; the rows stay.
    model_->restyled();
    redraw();
}

// A range is worked out over lines, not entry indices, so it holds what is listed between the two
// presses; headings in between and entries hidden by the search are left out.
void HistoryPanel::select_row(std::size_t entry, bool shift, bool ctrl) {
    if (entry >= entries_.size()) return;
    const auto at = line_of_entry(entry);
    if (!at) return;
    if (shift) {
        std::size_t from = *at;
        // An anchor hidden by the search has no line and counts as none, which shrinks the range
        // to the pressed line.
        if (anchor_)
            if (auto a = line_of_entry(*anchor_)) from = *a;
        std::set<std::size_t> range;
        for (std::size_t r = std::min(from, *at); r <= std::max(from, *at); ++r)
            if (lines_[r].kind == HistoryLine::Kind::entry) range.insert(lines_[r].entry);
        if (ctrl)
            selected_.insert(range.begin(), range.end());
        else
            selected_ = std::move(range);
        if (!anchor_) anchor_ = entry;
    } else if (ctrl) {
        // erase() returns 0 when the entry was not selected, and only then is it added.
        if (!selected_.erase(entry)) selected_.insert(entry);
        anchor_ = entry;
    } else {
        selected_ = {entry};
        anchor_ = entry;
    }
    publish_selection();
    model_->restyled();
    redraw();
}

void HistoryPanel::row_menu_pressed(std::size_t entry) {
    if (entry >= entries_.size()) return;
    menu_entry_ = entry;
    // A press inside the selection leaves it whole, so several entries can stay selected while the
    // menu is open.
    if (!selected_.count(entry)) select_row(entry, false, false);
}

bool HistoryPanel::handle_key(const std::string& name, bool ctrl) {
    if (name == "a" && ctrl) {
        std::set<std::size_t> all;
        std::optional<std::size_t> first;
        for (const auto& l : lines_)
            if (l.kind == HistoryLine::Kind::entry) {
                if (!first) first = l.entry;
                all.insert(l.entry);
            }
        // With no entry listed the key counts as unused and the selection stays untouched.
        if (all.empty()) return false;
        selected_ = std::move(all);
        anchor_ = first;
        publish_selection();
        model_->restyled();
        redraw();
        return true;
    }
    if (name == "escape") {
        // When there was nothing to drop, the key is reported as unused.
        if (!drop_picks(selected_, anchor_, context_, origin_)) return false;
        model_->restyled();
        redraw();
        return true;
    }
    return false;
}

// Walks the lines rather than the selected set, so a selected entry that the search hides is left
// out, and a track picked at three of its listens appears once, at the first.
std::vector<TrackId> HistoryPanel::selected_track_ids() const {
    std::vector<TrackId> ids;
    std::unordered_set<TrackId> seen;
    for (const auto& l : lines_) {
        if (l.kind != HistoryLine::Kind::entry || !selected_.count(l.entry)) continue;
        const auto& e = entries_[l.entry];
        const TrackId id = TrackId(e.track_id);
        if (id > 0 && seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

void HistoryPanel::publish_selection() {
    if (!context_.selection) return;
    // Unknown plays are no library tracks: they are not handed on.
    std::vector<TrackId> ids;
    for (TrackId id : selected_track_ids()) {
        // One selected unknown entry with this id is enough to hold the id back.
        const bool unknown = std::any_of(selected_.begin(), selected_.end(), [&](std::size_t k) {
            return TrackId(entries_[k].track_id) == id && entries_[k].source == "unknown";
        });
        if (!unknown) ids.push_back(id);
    }
    // When no id is left, the shared selection keeps its former content instead of being emptied.
    if (!ids.empty()) context_.selection->selection_set(std::move(ids), origin_, this);
}

// Run lines carry the index of their first entry as well, so without the test of the kind a
// heading would be found in place of the entry.
std::optional<std::size_t> HistoryPanel::line_of_entry(std::size_t entry) const {
    for (std::size_t r = 0; r < lines_.size(); ++r)
        if (lines_[r].kind == HistoryLine::Kind::entry && lines_[r].entry == entry) return r;
    return std::nullopt;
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
    const auto line = playing_line();
    if (!line) return;
    // This already redraws, but before the scroll target is set, so the redraw at the end is
    // needed to announce the target.
    select_row(lines_[*line].entry, false, false);
    scroll_target_ = line;
    redraw();
}

// All properties that are not constant name this signal, so one emission has QML read them again.
// Changed row contents go through the model instead.
void HistoryPanel::redraw() {
    Q_EMIT drawn();
}

QString HistoryPanel::qml_status() const {
    return finder_.status ? qt_text(*finder_.status) : QString();
}

// The panel's own text is returned even while its box is closed, unlike in search().
QString HistoryPanel::qml_search_text() const {
    if (config().query_source == QuerySource::global && context_.query)
        return qt_text(context_.query->text());
    return qt_text(config().query);
}

QString HistoryPanel::qml_empty_text() const {
    const bool never = config().view == HistoryView::never;
    if (config().view != HistoryView::recent) {
        // Loaded entries that no line shows were hidden by the search.
        if (!entries_.empty()) return qt_text(i18n::tr("picker-no-matches"));
        return qt_text(i18n::tr(never ? "history-empty-never" : "history-empty-recent"));
    }
    // The recent entries were searched while being read, so an empty list alone does not tell
    // whether the record is empty or nothing matched; the search itself decides the message.
    const auto s = search();
    if (!entries_.empty() || !s.terms.empty() || !lib::filter_is_empty(s.filter))
        return qt_text(i18n::tr("picker-no-matches"));
    return qt_text(i18n::tr("history-empty-recent"));
}

// Each value is the view's number, which chooseView() takes back.
QVariantList HistoryPanel::view_choices() const {
    QVariantList out;
    for (auto [id, value] : {std::pair{"history-view-recent-short", HistoryView::recent},
                             std::pair{"history-view-most", HistoryView::most},
                             std::pair{"history-view-never", HistoryView::never}})
        out.push_back(QVariantMap{{"label", qt_text(i18n::tr(id))}, {"value", int(value)}});
    return out;
}

void HistoryPanel::chooseView(int view) {
    // The number comes from QML, so it is checked before the cast; a further view would need this
    // bound raised.
    if (view < 0 || view > 2) return;
    set_view(HistoryView(view));
}

}  // namespace zyv::panels::history
