// The library panel's rows: the view request from the query it follows, the
// build off the UI thread, installing a finished view with the marks and
// scroll position carried over, and the services' events that start one.
#include "panels/library/library_panel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <set>

#include "library/source_name.h"
#include "panel_api/query/shared_query.h"
#include "panels/library/library_panel/panel_shared.h"
#include "panels/library/similarity.h"
#include "services/acoustic/acoustic_model.h"
#include "services/selection/selection.h"

namespace zyv::panels::library {

using columns::Headers;
using detail::lines_for;
using K = ViewEntry::Kind;

// A local or selection panel uses its own query, and only while search is on: switching search off
// keeps the stored text but stops it from filtering.
std::string LibraryPanel::view_query_text() const {
    if (config().query_source == columns::QuerySource::global)
        return context_.query ? context_.query->text() : std::string();
    return config().search ? config().query : std::string();
}

// A null result means no filter. The selection case builds a new set on each call, so a running
// build keeps the ids it was given when selection_ids_ changes.
std::shared_ptr<const zyv::library::FilterSet> LibraryPanel::view_filter() const {
    switch (config().query_source) {
        case columns::QuerySource::local: return nullptr;
        case columns::QuerySource::global:
            return context_.query ? context_.query->filter() : nullptr;
        case columns::QuerySource::selection: {
            auto f = std::make_shared<zyv::library::FilterSet>();
            // With nothing selected this still sets ids, to an empty set, which is not the same as
            // leaving ids unset.
            f->ids.emplace(selection_ids_.begin(), selection_ids_.end());
            return f;
        }
    }
    return nullptr;
}

// Gathers on the UI thread what run_view_build() needs, since the background job gets the request
// and reads nothing from the panel. Without a library or a projection there is nothing to build.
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
    r.header_lines = lines_for(config().headers, drawn_line_count());
    r.group_by = config().group_by;
    r.group_search_results = config().group_search_results;
    // Folds are kept per grouping, so going from album to genre and back finds the album folds
    // again.
    auto it = table_.collapsed.find(config().group_by);
    if (it != table_.collapsed.end()) r.collapse = it->second;
    return r;
}

// Starts a new view. The request is taken now, not when the timer fires, so a later change of
// query, sort or grouping needs its own reload().
void LibraryPanel::reload(bool debounce, bool keep_position) {
    // Raised before anything else, so that a request still waiting is dropped. If reload 7 is
    // waiting when reload 8 comes, its timer finds 8 in build_generation and returns.
    const std::uint64_t g = ++table_.build_generation;
    auto request = build_request();
    if (!request) {
        // Nothing to build from, so an empty view goes in at once, on this thread, with no
        // projection and no marks carried.
        install(g, context_.library ? context_.library->generation() : 0, nullptr, empty_view(),
                false);
        return;
    }
    if (!debounce) {
        start_build(std::move(*request), g, keep_position);
        return;
    }
    // The panel is the timer's context object, so Qt drops the call if the panel is destroyed
    // first.
    QTimer::singleShot(deps_.debounce, this, [this, g, keep_position, r = std::move(*request)] {
        if (table_.build_generation != g) return;  // superseded while waiting
        start_build(r, g, keep_position);
    });
}

// Runs the build in the background and hands the view back through the event loop. The job touches
// only the shared request; the panel is reached again in the queued call.
void LibraryPanel::start_build(ViewRequest request, std::uint64_t build, bool keep_position) {
    ++builds_started_;
    QPointer<LibraryPanel> self(this);
    auto shared = std::make_shared<ViewRequest>(std::move(request));
    deps_.run_background([self, shared, build, keep_position] {
        auto view = std::make_shared<LibraryView>(run_view_build(*shared));
        // Posted to the application object rather than to the panel, which may be gone by then.
        // The QPointer is tested inside the queued call, on the thread where the panel lives.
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

// Swaps in a finished view. The order matters: marks and the top row are read from the old table
// as keys, apply_view() replaces the table, and only then are the keys looked up among the new
// entries, because entry indexes do not survive the swap.
void LibraryPanel::install(std::uint64_t build, std::uint64_t generation,
                           std::shared_ptr<const zyv::library::Projection> projection,
                           LibraryView view, bool keep_position) {
    const std::uint64_t current = context_.library ? context_.library->generation() : 0;
    // A null projection never counts as the same library, so the empty view clears the marks.
    const bool same_library =
        projection && generation == table_.projection_generation && table_.projection == projection;
    // Marks carry over only within one projection; after a library change they are dropped even if
    // keep_position was asked for.
    const bool carry = keep_position && same_library;
    // What the old list showed, to find again in the new one.
    std::set<TrackId> selected;
    std::optional<std::pair<TrackTable::KeyKind, std::uint64_t>> cursor_key, anchor_key, top_key;
    // Turns an entry index into something that outlasts the view: the track id for a track, the
    // group key for any line of a header. Disc lines and indexes out of range have no key.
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
    bool dropped_picks = false;
    if (carry) {
        for (auto id : nav_.selected_track_ids()) selected.insert(id);
        cursor_key = key_of(nav_.cursor());
        anchor_key = key_of(nav_.anchor());
        const auto& geo = table_.row_geometry();
        if (geo.size() > 0) {
            const std::size_t first = geo.first_below(offset_);
            // Looks at the topmost entry and the one after it. If entry 40 is a disc line and 41 a
            // track, the track becomes the top row to find again.
            for (std::size_t p = first; p < std::min(first + 2, geo.size()) && !top_key; ++p) {
                if (table_.entries()[p].kind == K::Disc) continue;
                top_key = key_of(p);
                top_at = p;
            }
        }
    }
    // A refused view ends here, before the covers, the marks or the scroll offset have been
    // touched.
    if (!table_.apply_view(build, generation, current, projection, std::move(view))) return;
    group_covers_.clear();
    // nav_ gets a bare pointer to the projection the table now holds, so this must follow
    // apply_view().
    nav_.set_view(table_.projection.get(), table_.view);
    if (carry) {
        std::set<std::size_t> sel;
        const auto& list = table_.entries();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].kind == K::Track) {
                if (selected.count(*table_.entry_track(i))) sel.insert(i);
            } else if (list[i].kind == K::Header && list[i].line == 0 &&
                       list[i].value < table_.view.groups.size()) {
                // The tracks of a folded group have no rows, so the first header line carries
                // their mark, and only when all of them were picked. With three tracks in the
                // group and two picked, the header stays unmarked.
                const auto& g = table_.view.groups[list[i].value];
                if (!g.collapsed) continue;
                // Starts false for an empty group, which would otherwise count as fully picked.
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
        // Scrolls only when the top row has moved to another index, so an unchanged list keeps its
        // exact offset, even part way through a row.
        if (auto at = find(top_key); at && top_at && *at != *top_at) scroll_row_to_top(*at);
    } else {
        nav_.restore_marks({}, std::nullopt, std::nullopt);
        // The rows that were picked are gone from the table, so the window's
        // selection that they made goes too: the status line and the menus
        // must not go on counting and acting on tracks no row shows picked.
        dropped_picks = context_.selection && context_.selection->origin() == origin_ &&
                        !context_.selection->ids().empty();
        // A new query, sort or grouping of the same library shows its rows
        // from the top; a changed library keeps the offset (within the new
        // rows, see place_rows).
        if (same_library) offset_ = 0;
    }
    // From here on the display catches up with the table: cached rows and heights are renewed
    // before refresh_view() may scroll, rows are placed after that, and the empty selection is
    // published once the panel itself is settled.
    ++table_.selection_generation;
    pool_.reset();
    model_->reset_rows();
    rebuild_heights();
    refresh_view();
    Q_EMIT rows_changed();
    place_rows();
    if (dropped_picks) publish_selection({});
    Q_EMIT view_installed();
}

// Runs after each installed view, updates the fold summary and carries out steps that were put off
// until rows existed. Each pending mark is cleared before its step runs, so the step happens once.
void LibraryPanel::refresh_view() {
    // The pair says whether some groups are folded and whether all are. One folded and one open
    // group give true and false; no value means there is nothing to fold.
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
    // The wanted row waits until a view has entries, then is held within them: row 500 in a list
    // of 120 becomes 119.
    if (!table_.entries().empty() && pending_scroll_) {
        const std::size_t row = std::min(table_.entries().size() - 1, *pending_scroll_);
        pending_scroll_.reset();
        scroll_row_to_top(row);
    }
    if (pending_follow_) {
        pending_follow_ = false;
        follow_step();
    }
    // A jump is used up even when the playing track has no row in this view.
    if (pending_jump_) {
        pending_jump_ = false;
        if (table_.playing_row) nav_.move_to(*table_.playing_row, false);
    }
    if (refollow_) {
        refollow_ = false;
        // The playing track moved, or it now sits in a folded group.
        const auto& groups = table_.view.groups;
        const bool folded = table_.playing_group && *table_.playing_group < groups.size() &&
                            groups[*table_.playing_group].collapsed;
        // After a library change the list moves only if the playing row differs from the one last
        // followed or its group is folded, so an unrelated change does not scroll it.
        if (config().follow_playing && (folded || table_.playing_row != last_followed_))
            follow_step();
    }
}

void LibraryPanel::shared_query_changed() {
    if (config().query_source != columns::QuerySource::global) return;
    sync_search_box();
    reload(true, false);
}

// Picks made in this panel are ignored, or it would narrow its own list to the rows just clicked.
void LibraryPanel::selection_changed() {
    if (config().query_source != columns::QuerySource::selection || !context_.selection) return;
    if (context_.selection->origin() == origin_) return;  // made here
    selection_ids_ = context_.selection->ids();
    reload(true, false);
}

// Events that leave both the generation and the projection as the table has them are dropped.
// refollow_ is set before reload(), since reload() can install an empty view before it returns.
void LibraryPanel::library_event() {
    if (!context_.library) return;
    if (context_.library->generation() == table_.projection_generation &&
        context_.library->projection() == table_.projection)
        return;
    refollow_ = true;
    reload(false, false);
}

// Tracks the playing item and the one due next. A change of the next item alone only updates the
// marks; following and similarity react to a new playing item.
void LibraryPanel::player_changed() {
    if (!context_.player) return;
    std::optional<services::ItemKey> now;
    if (auto np = context_.player->now_playing()) now = np->item;
    auto next = context_.player->playing_item_key();
    auto same = [](const std::optional<services::ItemKey>& a,
                   const std::optional<services::ItemKey>& b) { return services::same_item(a, b); };
    if (same(now, playing_key_) && same(next, pending_key_)) return;
    // Must be worked out before playing_key_ is overwritten below.
    const bool changed = !same(now, playing_key_);
    playing_key_ = now;
    pending_key_ = next;
    // Maps a player item to its library track. The result is empty when there is no item or no
    // library.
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

// Fetches similarity scores for the playing track, and only while the "similar" column is shown.
// Without a playing track the scores, their seed and their model are cleared together.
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
    // Scores for this seed and model are already in place. A different model needs new ones even
    // for the same track.
    if (table_.similarity_seed == seed && table_.similarity_model == model) return;
    if (!context_.library) return;
    ++similarity_fetches_;
    // The request carries the database path, model and seed by value, so the job does not read the
    // panel.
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

// Puts a new const object in place rather than editing the old one, so a holder of the old pointer
// keeps unchanged scores.
void LibraryPanel::set_similarity(Scores scores, TrackId seed, std::string model) {
    table_.similarity = std::make_shared<const Scores>(std::move(scores));
    table_.similarity_seed = seed;
    table_.similarity_model = std::move(model);
    // Scores decide the row order only under this sort, which needs a rebuild; otherwise new cell
    // values in the present rows are enough.
    if (table_.sort && table_.sort->key == "similar")
        reload(false, false);
    else
        place_rows();
}

}  // namespace zyv::panels::library
