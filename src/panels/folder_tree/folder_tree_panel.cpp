/*
 * Shows the library as a tree of folders, cue files and tracks, and turns mouse, keyboard and
 * player events into browsing, selection and playback. Data flows one way: rebuild_tree takes the
 * library's projection and builds folders and an index, refresh_matches applies search and filter,
 * and rebuild_rows flattens the result into rows_, which the Qt model reads. A change enters at
 * the earliest stage it affects and runs through the later ones. Cursor, anchor and context row
 * are plain indexes into rows_, so they mean something only until the next rebuild, while
 * selection and open folders are kept by track id and path.
 */
#include "panels/folder_tree/folder_tree_panel.h"

#include <QPointer>

#include <algorithm>

#include "base/log.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/projection/filter_set.h"
#include "library/projection/search.h"
#include "library/projection/text_helpers.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"
#include "services/unknown_resolver/unknown_resolver.h"

namespace zyv::panels::folder_tree {

namespace {

using panel_kit::qt_text;

// Twelve seconds without keys or scrolling count as the end of browsing.
constexpr std::string_view kTarget = "zyv_panels::folder_tree";
// Used with a single-shot timer that each key or scroll restarts, so 12,000 ms must pass after the
// last activity before it fires.
constexpr int kIdleMs = 12'000;
// Upper bound on how many tracks play_tracks resolves and sends to the player in one go.
constexpr std::size_t kPlayLimit = 1000;

}  // namespace

// The base class is built before context_, so context.tab_hosts is read while context is still
// intact. The config parameter is moved from here, which is why the body goes through
// this->config() to reach the stored settings.
FolderTreePanel::FolderTreePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                 FolderTreeConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    // The panel's own id tags the selections it publishes, so the selection handler below can
    // recognise and ignore them.
    origin_ = panel_id();
    // Parented to the panel, so Qt deletes the model along with it.
    model_ = new queue::QueueRowsModel(*this, this);
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMs);
    connect(&idle_, &QTimer::timeout, this, [this] {
        // The setting is read when the timer fires, so switching it off during the countdown still
        // cancels the jump.
        if (this->config().resume_playing) resume_to_playing();
    });
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    // Only Changed alters the rows; a full rebuild is needed because row numbers
                    // belong to one projection and cannot be carried to the next.
                    if (e == services::LibraryEvent::Changed) rebuild_tree();
                });
    if (context_.query)
        connect(context_.query.data(), &panel_api::query::SharedQuery::changed, this, [this] {
            // A panel that searches locally or follows the selection takes nothing from the shared
            // query, so its rows need no work.
            if (this->config().query_source != QuerySource::global) return;
            refresh_matches();
            Q_EMIT changed();
        });
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this,
                &FolderTreePanel::on_player_changed);
    if (context_.selection) {
        // A copy is kept rather than reading the service live, so that selecting tracks inside
        // this panel does not shrink the tree to those tracks.
        selection_snapshot_ = context_.selection->ids();
        connect(context_.selection.data(), &services::Selection::changed, this, [this] {
            if (this->config().query_source != QuerySource::selection) return;
            if (context_.selection->origin() == origin_) return;  // made here
            selection_snapshot_ = context_.selection->ids();
            refresh_matches();
            Q_EMIT changed();
        });
    }
    if (context_.thumbs)
        connect(context_.thumbs.data(), &services::Thumbs::changed, this, [this] {
            if (this->config().cover == TreeCover::none) return;
            // Arriving thumbnails change only what a row paints, so the rows are repainted without
            // rebuilding the tree.
            model_->redraw_rows();
        });
    // From here on the live sets hold what is open; the config's own lists are brought up to date
    // only in the copies made by duplicate and dump.
    expanded_ = {this->config().expanded.begin(), this->config().expanded.end()};
    expanded_files_ = {this->config().expanded_cues.begin(), this->config().expanded_cues.end()};
    // Saved open folders count as a finished first build, which stops rebuild_tree from replacing
    // them with the top-level folders.
    first_build_done_ = !this->config().expanded.empty();
    // The rows must exist before the player is read, because on_player_changed may search them for
    // the playing track and scroll to it.
    rebuild_tree();
    on_player_changed();
    panel_kit::on_language_change(this, [this] {
        // Row texts such as counts and durations are formatted when the model asks for them, so a
        // repaint is enough to bring in the new language.
        model_->redraw_rows();
        redraw();
    });
}

FolderTreePanel::~FolderTreePanel() {
    if (!context_.query) return;
    // Told first: the query's announcement must not reach this half-gone panel.
    disconnect(context_.query, nullptr, this, nullptr);
    scope_claim_.release(context_.query);
}

QUrl FolderTreePanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/FolderTreeView.qml"));
}

// The open folders and cue sheets are copied from the live sets into the config, so the copy opens
// with the same branches showing. Selection, cursor and typed text are not passed on.
std::shared_ptr<panel_api::PanelView> FolderTreePanel::duplicate() const {
    auto copy = config();
    copy.expanded = {expanded_.begin(), expanded_.end()};
    copy.expanded_cues = {expanded_files_.begin(), expanded_files_.end()};
    return std::make_shared<FolderTreePanel>(kind(), context_, std::move(copy));
}

// Serialises the config with the current open state. If the first write fails, paths that are not
// valid UTF-8 are dropped and the write is tried once more; a second failure yields an empty
// object.
core::Json FolderTreePanel::dump() const {
    auto c = config();
    // std::set keeps byte order, the order the record is written in.
    c.expanded = {expanded_.begin(), expanded_.end()};
    c.expanded_cues = {expanded_files_.begin(), expanded_files_.end()};
    auto json = dock::saved_config_json(c, kind().name);
    // The message is copied out before json is assigned again, because both log calls below quote
    // it.
    if (!json) {
        // Only a folder's or a cue sheet's path can fail the write now; saving
        // the panel without it keeps every other setting, and the log says
        // which.
        const std::string why = json.error().message;
        std::erase_if(c.expanded, [&why](const std::string& folder) {
            if (core::is_valid_utf8(folder)) return false;
            base::log_warn(kTarget, "folder tree: not saving the open folder {}: {}",
                           library::lossy_utf8(folder), why);
            return true;
        });
        std::erase_if(c.expanded_cues, [&why](const std::filesystem::path& cue) {
            if (core::is_valid_utf8(cue.native())) return false;
            base::log_warn(kTarget, "folder tree: not saving the open cue sheet {}: {}",
                           library::lossy_utf8(cue.native()), why);
            return true;
        });
        json = dock::saved_config_json(c, kind().name);
    }
    return json ? *json : core::Json::object();
}

// ------------------------------------------------------------------ model

void FolderTreePanel::rebuild_tree() {
    // The projection is kept as a member so that row numbers in the index, matches and rows all
    // refer to the same snapshot.
    projection_ = context_.library ? context_.library->projection() : nullptr;
    roots_.clear();
    if (projection_) roots_ = library::build_folder_tree(projection_->folder_pool.names);
    index_ = projection_ ? index_folders(*projection_, roots_) : FolderIndex{};
    // Opens the top-level folders once, on the first build that finds any. An empty library leaves
    // the flag unset, so the opening waits until folders appear; later rebuilds keep whatever the
    // user has open.
    if (!first_build_done_ && !roots_.empty()) {
        expanded_.clear();
        for (const auto& r : roots_) expanded_.insert(r.path);
        first_build_done_ = true;
    }
    // Cached file locations may be out of date after a library change; they are looked up again as
    // folders need them.
    entries_.clear();
    refresh_matches();
}

// The text that really narrows the tree. A selection-driven panel still applies its local text on
// top of the selected ids, and a hidden search box contributes nothing even though its text stays
// in the config.
std::string FolderTreePanel::effective_text() const {
    if (config().query_source == QuerySource::global)
        return context_.query ? context_.query->text() : std::string();
    return config().search ? config().query : std::string();
}

library::FilterSet FolderTreePanel::effective_filter() const {
    library::FilterSet filter;
    switch (config().query_source) {
        case QuerySource::local: break;
        case QuerySource::global:
            if (context_.query && context_.query->filter()) filter = *context_.query->filter();
            break;
        case QuerySource::selection:
            // Selected ids are matched as a set, so their order and repeats have no effect on
            // which tracks pass.
            filter.ids =
                std::unordered_set<TrackId>(selection_snapshot_.begin(), selection_snapshot_.end());
            break;
    }
    return filter;
}

// Recomputes matches and counts against the current tree, then the rows. Call it when text, filter
// or a non-match setting changes; open and closed state alone needs only rebuild_rows.
void FolderTreePanel::refresh_matches() {
    matches_ = {};
    if (projection_) {
        const std::string text = effective_text();
        // An unset value means no search is active, while an empty list means a search that found
        // nothing; the two must stay distinct.
        std::optional<std::vector<RowIndex>> hits;
        if (!text.empty()) hits = library::search_rows(*projection_, text);
        const auto pass = library::apply_filter(*projection_, effective_filter());
        matches_ = match_folders(*projection_, index_, std::move(hits), pass, config().songs);
        // Counts are written into the nodes of roots_, so this has to come after matching and
        // before the rows are built from those nodes.
        fill_counts(roots_, index_, matches_);
    }
    rebuild_rows();
}

// Fills entries_ for the given rows, asking the catalogue only about ids not yet cached. An id
// without a location is stored as nullopt, so it is not asked about again until rebuild_tree
// clears the cache.
void FolderTreePanel::resolve_entries(const std::vector<RowIndex>& rows) {
    if (!context_.library || !projection_) return;
    std::vector<TrackId> missing;
    for (RowIndex r : rows) {
        const TrackId id = projection_->ids[r];
        if (!entries_.count(id)) missing.push_back(id);
    }
    if (missing.empty()) return;
    ++entry_calls_;
    // One batched call covers the normal case. With 40 missing ids and 39 answers there is no
    // telling which id was left out, so the code falls through to 40 single calls.
    auto found = context_.library->catalog_track_locations(missing);
    // The catalogue leaves out ids it cannot place, so only a full answer
    // lines up with the ids; otherwise each is asked on its own.
    if (found && found->size() == missing.size()) {
        for (std::size_t i = 0; i < missing.size(); ++i) {
            const auto& at = (*found)[i];
            // A location without a source is recorded as "local".
            entries_[missing[i]] = FileEntry{at.source ? *at.source : "local", at.path, at.sub};
        }
        return;
    }
    for (TrackId id : missing) {
        auto one = context_.library->catalog_track_locations({id});
        if (one && !one->empty())
            entries_[id] = FileEntry{one->back().source ? *one->back().source : "local",
                                     one->back().path, one->back().sub};
        else
            entries_[id] = std::nullopt;
    }
}

// Returns the cached location or looks it up on the spot. An id that the library has no row for
// gives nullopt and is not cached.
std::optional<FileEntry> FolderTreePanel::entry_of(TrackId id) {
    if (auto it = entries_.find(id); it != entries_.end()) return it->second;
    if (!projection_ || !context_.library) return std::nullopt;
    if (auto row = context_.library->row_of().find(id); row != context_.library->row_of().end()) {
        resolve_entries({row->second});
        return entries_[id];
    }
    return std::nullopt;
}

// Rebuilds the flat row list from the open sets and current matches, then resets the model.
// References into rows_ and remembered row numbers do not survive this call, so callers copy a row
// first if they need it afterwards.
void FolderTreePanel::rebuild_rows() {
    if (!projection_) {
        rows_.clear();
    } else {
        const auto& p = *projection_;
        auto id_of = [&p](RowIndex r) { return p.ids[r]; };
        auto title_of = [&p](RowIndex r) { return std::string(library::arena_str(p.titles, r)); };
        auto files_of = [this, &p](const std::string&, const std::vector<RowIndex>& list) {
            // Locations are resolved for a folder's whole list before it is grouped into files, so
            // a folder costs one catalogue call when the answer is complete.
            resolve_entries(list);
            std::vector<ListedTrack> tracks;
            tracks.reserve(list.size());
            for (RowIndex r : list) {
                auto it = entries_.find(p.ids[r]);
                tracks.push_back({std::string(library::arena_str(p.titles, r)),
                                  it != entries_.end() ? it->second : std::nullopt});
            }
            auto files = folder_files(tracks);
            // Member rows are named by number and title.
            return files;
        };
        const RowInputs in{roots_, config().folders, expanded_, expanded_files_, index_};
        rows_ = build_tree_rows(in, matches_, files_of, id_of, title_of);
        for (auto& row : rows_) {
            // Nested tracks with a sub-track number above zero are relabelled from number and
            // title; top-level tracks keep the text they were built with.
            if (row.kind != RowKind::track || row.depth == 0) continue;
            const auto it = entries_.find(row.track);
            if (it != entries_.end() && it->second && it->second->sub > 0)
                row.text = member_name(it->second->sub,
                                       std::string(library::arena_str(p.titles, row.row)));
        }
    }
    // Marks the row list as changed; publish_selection bumps the same counter for selection
    // changes.
    ++generation_;
    // A shorter list can leave the index past its end. With 10 rows left, a cursor at 12 is
    // dropped while one at 9 stays, even if row 9 now shows something else.
    if (cursor_ && *cursor_ >= rows_.size()) cursor_.reset();
    if (anchor_ && *anchor_ >= rows_.size()) anchor_.reset();
    model_->reset_rows();
    redraw();
}

void FolderTreePanel::toggle_row(std::size_t row) {
    if (row >= rows_.size()) return;
    const auto& r = rows_[row];
    if (r.kind == RowKind::folder) {
        // erase returns how many entries it removed, so zero means the folder was closed and must
        // be opened. The row reference is not used after rebuild_rows, which replaces rows_.
        if (!expanded_.erase(r.path())) expanded_.insert(r.path());
    } else if (r.kind == RowKind::file) {
        if (!expanded_files_.erase(r.path())) expanded_files_.insert(r.path());
    } else {
        return;
    }
    rebuild_rows();
    Q_EMIT changed();
}

// Opens or closes a folder with its subfolders as one. The state of the folder itself decides the
// direction, so a mixed branch ends up uniform: if the top is open, everything under it closes.
void FolderTreePanel::toggle_branch(const std::string& path) {
    const auto* node = library::find_folder_node(roots_, path);
    if (!node) return;
    const auto paths = branch_paths(*node);
    // Read before the loop, because the loop changes the very set this looks at.
    const bool open = expanded_.count(node->path) > 0;
    for (const auto& p : paths) {
        if (open)
            expanded_.erase(p);
        else
            expanded_.insert(p);
    }
    // The glide target is a row number, which no longer points at the same row once the branch
    // changes size.
    glide_.reset();
    rebuild_rows();
    Q_EMIT changed();
}

void FolderTreePanel::collapse_all() {
    expanded_.clear();
    expanded_files_.clear();
    glide_.reset();
    rebuild_rows();
    Q_EMIT changed();
}

// Finds the row of the playing track and, as a side effect, opens the folders and the cue sheet
// that hide it. Nothing is opened when the track is filtered out or has no folder name. The
// returned index holds only until the next rebuild.
std::optional<std::size_t> FolderTreePanel::locate_playing() {
    if (!playing_track_ || !projection_) return std::nullopt;
    const TrackId id = *playing_track_;
    const auto& p = *projection_;
    const std::string* folder = nullptr;
    // Stops at the first row with this id that is shown and has a folder; the size check guards a
    // folder column shorter than the id column.
    for (RowIndex r = 0; r < p.ids.size() && !folder; ++r)
        if (p.ids[r] == id && matches_.shown(index_, r) && r < p.folder.size() &&
            !p.folder_pool.names[p.folder[r]].empty())
            folder = &p.folder_pool.names[p.folder[r]];
    if (!folder) return std::nullopt;
    open_chain(roots_, *folder, expanded_);
    // A sub-track sits below its file row, so opening the folders alone would not bring it into
    // rows_.
    if (auto entry = entry_of(id); entry && entry->sub > 0) expanded_files_.insert(entry->path);
    rebuild_rows();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].kind == RowKind::track && rows_[i].track == id) return i;
    return std::nullopt;
}

void FolderTreePanel::set_query_source(QuerySource source) {
    if (config().query_source == source) return;
    edit_config([&](FolderTreeConfig& c) { c.query_source = source; });
    // The snapshot is not updated while another source is active, so it is refreshed at the moment
    // of switching, before matching uses it.
    if (source == QuerySource::selection && context_.selection)
        selection_snapshot_ = context_.selection->ids();
    refresh_matches();
}

void FolderTreePanel::toggle_search_box() {
    edit_config([](FolderTreeConfig& c) { c.search = !c.search; });
    refresh_matches();
}

void FolderTreePanel::set_search_text(const std::string& text) {
    if (config().query_source == QuerySource::global) {
        // The shared query announces the change back to every follower.
        if (context_.query) context_.query->set_text(text);
        return;
    }
    edit_config([&](FolderTreeConfig& c) { c.query = text; });
    refresh_matches();
}

void FolderTreePanel::set_nonmatch_folders(NonMatch value) {
    if (config().folders == value) return;
    edit_config([&](FolderTreeConfig& c) { c.folders = value; });
    refresh_matches();
}

void FolderTreePanel::set_nonmatch_songs(NonMatch value) {
    if (config().songs == value) return;
    edit_config([&](FolderTreeConfig& c) { c.songs = value; });
    refresh_matches();
}

void FolderTreePanel::set_cover(TreeCover value) {
    edit_config([&](FolderTreeConfig& c) { c.cover = value; });
    // The cover setting affects only what the rows paint, so matches and rows stay as they are.
    model_->redraw_rows();
    redraw();
}

// Takes a pointer to member so that one method serves any boolean setting whose effect is purely
// visual. Settings that change which rows exist need refresh_matches instead.
void FolderTreePanel::toggle_flag(bool FolderTreeConfig::*flag) {
    edit_config([&](FolderTreeConfig& c) { c.*flag = !(c.*flag); });
    model_->redraw_rows();
    redraw();
}

void FolderTreePanel::toggle_follow() {
    edit_config([](FolderTreeConfig& c) { c.follow_playing = !c.follow_playing; });
    // Turning the option on scrolls straight away rather than at the next track change; with
    // nothing to locate, reveal does nothing.
    if (config().follow_playing) reveal(locate_playing(), config().smooth_follow);
    redraw();
}

std::vector<std::string> FolderTreePanel::scope_values() const {
    if (!context_.query || !context_.query->filter()) return {};
    return library::filter_values_for(*context_.query->filter(), library::FilterField::Folder);
}

// Makes this folder the only folder in the shared filter, or removes the folder filter if it
// already was. With A and B in scope, toggling A leaves A alone; toggling A again clears the
// column. Other filter columns are kept because the filter is copied first.
void FolderTreePanel::toggle_folder_scope(const std::string& path) {
    if (!context_.query) return;
    library::FilterSet filter;
    if (context_.query->filter()) filter = *context_.query->filter();
    const auto values = scope_values();
    const bool scoped = values.size() == 1 && values.front() == path;
    library::clear_filter_column(filter, library::FilterField::Folder);
    if (!scoped) library::toggle_filter_value(filter, library::FilterField::Folder, path);
    scope_claim_.note(library::FilterField::Folder,
                      library::filter_values_for(filter, library::FilterField::Folder));
    context_.query->set_filter(std::move(filter));
}

// ---------------------------------------------------------------- playing

std::vector<TrackId> FolderTreePanel::ids_of(const std::vector<RowIndex>& rows) const {
    std::vector<TrackId> ids;
    if (!projection_) return ids;
    ids.reserve(rows.size());
    for (RowIndex r : rows) ids.push_back(projection_->ids[r]);
    return ids;
}

// Turns track ids into player items. An empty result covers no library, no ids and a failed lookup
// alike, so callers just check for empty before playing.
std::vector<services::ItemKey> FolderTreePanel::items_of(const std::vector<TrackId>& ids) {
    std::vector<services::ItemKey> out;
    if (!context_.library || ids.empty()) return out;
    auto found = context_.library->resolve_queue_items(ids);
    if (!found) return out;
    for (const auto& at : *found) out.push_back(services::item_of(at));
    return out;
}

// Plays the part of a list that play_window picks around the position, so a huge folder need not
// be resolved in full.
void FolderTreePanel::play_list(const std::vector<RowIndex>& rows, std::size_t position) {
    if (!projection_ || !context_.player) return;
    const auto w = play_window(rows.size(), position);
    if (w.end <= w.start) return;
    const std::vector<RowIndex> part(rows.begin() + std::ptrdiff_t(w.start),
                                     rows.begin() + std::ptrdiff_t(w.end));
    auto items = items_of(ids_of(part));
    if (items.empty()) return;
    // The position is counted from the start of the window: position 250 in a window starting at
    // 200 becomes 50. The upper limit keeps it valid if fewer items came back than rows went in,
    // and items is known not to be empty here.
    const std::size_t at = std::min(position - w.start, items.size() - 1);
    context_.player->play_items(std::move(items), at);
}

void FolderTreePanel::play_from_track(const std::string& folder, std::size_t position) {
    const auto list = folder_play_list(folder);
    if (position >= list.size()) return;
    play_list(list, position);
}

void FolderTreePanel::play_folder(const std::string& path) {
    const auto* node = library::find_folder_node(roots_, path);
    if (!node) return;
    // Gathers the tracks folder by folder through folder_play_list and starts with the first one.
    play_list(branch_rows(*node, [this](const std::string& p) { return folder_play_list(p); }), 0);
}

void FolderTreePanel::play_tracks(const std::vector<TrackId>& ids) {
    if (!context_.player || ids.empty()) return;
    // Cut to the limit before resolving, so 2,500 ids cost a lookup of 1,000.
    const std::vector<TrackId> head(ids.begin(),
                                    ids.begin() + std::ptrdiff_t(std::min(ids.size(), kPlayLimit)));
    auto items = items_of(head);
    if (!items.empty()) context_.player->play_items(std::move(items), 0);
}

// Reacts only when the playing item differs from the last one seen. Other player changes stop at
// the early return, so they neither repaint the rows nor pull the view back while the user
// browses.
void FolderTreePanel::on_player_changed() {
    if (!context_.player) return;
    std::optional<services::ItemKey> now;
    if (auto np = context_.player->now_playing()) now = np->item;
    // Without playing_read_ the first call would look unchanged when nothing plays, since both
    // values are empty.
    if (playing_read_ && now == playing_entry_) return;
    playing_read_ = true;
    playing_entry_ = now;
    // Cleared first, so an item the library cannot match leaves no earlier track marked as
    // playing.
    playing_track_.reset();
    if (now && context_.library)
        playing_track_ = context_.library->lookup_entry_facts(
            library::TrackLocation{library::source_name(now->source), now->path, now->sub_track});
    if (config().follow_playing)
        if (auto row = locate_playing()) reveal(row, config().smooth_follow);
    model_->redraw_rows();
    redraw();
}

void FolderTreePanel::reveal(std::optional<std::size_t> row, bool glide) {
    if (!row) return;
    // The target is remembered only for an animated scroll; a direct jump leaves glide_ alone.
    if (glide) glide_ = row;
    Q_EMIT scrollTo(int(*row), glide);
}

void FolderTreePanel::jump_to_playing() {
    reveal(locate_playing(), false);
}

void FolderTreePanel::resume_to_playing() {
    reveal(locate_playing(), config().smooth_follow);
}

void FolderTreePanel::browsed() {
    // Starting a running timer restarts it, so continued scrolling keeps pushing the return to the
    // playing track further away.
    if (config().resume_playing) idle_.start();
}

// ------------------------------------------------------------------ input

std::vector<TrackId> FolderTreePanel::selected_in_row_order() const {
    std::vector<TrackId> ids;
    for (const auto& r : rows_)
        if (r.kind == RowKind::track && selected_.count(r.track) &&
            std::find(ids.begin(), ids.end(), r.track) == ids.end())
            ids.push_back(r.track);
    return ids;
}

void FolderTreePanel::publish_selection() {
    ++generation_;
    // Sent with the panel's origin, so this panel's own handler ignores the announcement that
    // follows.
    if (context_.selection)
        context_.selection->selection_set(selected_in_row_order(), origin_, this);
    model_->redraw_rows();
    redraw();
}

// Changes the selection the way file lists do: plain replaces, ctrl toggles one, shift takes the
// range from the anchor, and both together add that range. Folder and file rows are ignored, also
// inside a range.
void FolderTreePanel::select(std::size_t row, Press how) {
    if (row >= rows_.size() || rows_[row].kind != RowKind::track) return;
    if (how.shift) {
        const std::size_t from = anchor_.value_or(row);
        std::set<TrackId> range;
        // The range works in both directions: anchor 7 and row 3 cover rows 3 to 7. The anchor is
        // not moved, so a further shift press stretches from the same row.
        for (std::size_t i = std::min(from, row); i <= std::max(from, row); ++i)
            if (rows_[i].kind == RowKind::track) range.insert(rows_[i].track);
        if (how.ctrl)
            selected_.insert(range.begin(), range.end());
        else
            selected_ = std::move(range);
        if (!anchor_) anchor_ = row;
    } else if (how.ctrl) {
        if (!selected_.erase(rows_[row].track)) selected_.insert(rows_[row].track);
        anchor_ = row;
    } else {
        selected_ = {rows_[row].track};
        anchor_ = row;
    }
    publish_selection();
}

// Handles the button going down; click handles the completed click. Folders open in click so that
// a double click can play them here, while file rows toggle here on the first press.
void FolderTreePanel::press(std::size_t row, Press how) {
    if (row >= rows_.size()) return;
    panel_kit::type_ahead_clear(type_ahead_);
    cursor_ = row;
    context_row_ = row;
    // Copied rather than referenced, because toggle_row rebuilds rows_.
    const auto r = rows_[row];
    switch (r.kind) {
        case RowKind::track:
            if (how.clicks >= 2) {
                play_from_track(r.path(), r.position);
                break;
            }
            // A plain press on a selected track keeps the whole selection; click reduces it to
            // this track afterwards.
            if (!how.shift && !how.ctrl && selected_.count(r.track)) break;
            select(row, how);
            break;
        case RowKind::folder:
            if (how.clicks >= 2) play_folder(r.path());
            break;
        case RowKind::file:
            if (how.clicks >= 2)
                play_tracks(r.members());
            else
                toggle_row(row);
            break;
    }
    model_->redraw_rows();
    redraw();
}

void FolderTreePanel::click(std::size_t row, Press how) {
    // The second click of a double click is ignored, otherwise a folder that press has just
    // started playing would also toggle back.
    if (row >= rows_.size() || how.clicks != 1) return;
    const auto r = rows_[row];
    if (r.kind == RowKind::folder) {
        if (how.shift || how.alt)
            toggle_branch(r.path());
        else
            toggle_row(row);
        return;
    }
    // Completes the press that left a multiple selection alone: a plain click on one of its tracks
    // narrows it to that track.
    if (r.kind == RowKind::track && !how.shift && !how.ctrl && selected_.size() > 1 &&
        selected_.count(r.track)) {
        selected_ = {r.track};
        anchor_ = row;
        publish_selection();
    }
}

void FolderTreePanel::right_press(std::size_t row) {
    if (row >= rows_.size()) return;
    context_row_ = row;
    cursor_ = row;
    // An unselected track becomes the selection, while a right press on a selected one keeps the
    // group, so the menu can apply to several tracks.
    if (rows_[row].kind == RowKind::track && !selected_.count(rows_[row].track)) select(row, {});
    model_->redraw_rows();
    redraw();
}

// Does no range check of its own, so the row must already be a valid index into rows_.
void FolderTreePanel::move_cursor(std::size_t row) {
    cursor_ = row;
    Q_EMIT scrollTo(int(row), false);
    model_->redraw_rows();
    redraw();
}

// Returns true when the key was used and false to let it pass on. Ctrl+A is tested before other
// ctrl and alt combinations are turned away, and typed text comes last so named keys are not taken
// as search letters.
bool FolderTreePanel::key_down(const std::string& name, const std::string& text, bool shift,
                               bool ctrl, bool alt, panel_kit::NavInstant now) {
    if (ctrl && !alt && name == "a") {
        selected_.clear();
        // The anchor moves to the first track row, so a later shift press extends from the top.
        anchor_.reset();
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].kind == RowKind::track) {
                if (!anchor_) anchor_ = i;
                selected_.insert(rows_[i].track);
            }
        publish_selection();
        return true;
    }
    if (ctrl || alt) return false;
    if (config().resume_playing) idle_.start();
    const std::size_t n = rows_.size();
    if (name == "up" || name == "down") {
        if (n == 0) return true;
        // Without a cursor, up enters the list at the last row and down at the first; after that
        // the cursor stops at either end instead of wrapping.
        if (!cursor_)
            move_cursor(name == "up" ? n - 1 : 0);
        else
            move_cursor(name == "up" ? (*cursor_ > 0 ? *cursor_ - 1 : 0)
                                     : std::min(*cursor_ + 1, n - 1));
        return true;
    }
    if (name == "home" || name == "end") {
        if (n > 0) move_cursor(name == "home" ? 0 : n - 1);
        return true;
    }
    if (name == "left" || name == "right") {
        if (!cursor_ || *cursor_ >= n) return true;
        const auto r = rows_[*cursor_];
        const bool open = name == "right";
        // Acts only if the state would change, so right on an open folder does nothing. The key is
        // still reported as used.
        if (r.kind == RowKind::folder && r.expanded != open) {
            if (shift)
                toggle_branch(r.path());
            else
                toggle_row(*cursor_);
        } else if (r.kind == RowKind::file && r.expanded != open) {
            toggle_row(*cursor_);
        }
        return true;
    }
    if (name == "enter") {
        if (!cursor_ || *cursor_ >= n) return true;
        const auto r = rows_[*cursor_];
        if (r.kind == RowKind::track)
            play_from_track(r.path(), r.position);
        else
            toggle_row(*cursor_);
        return true;
    }
    if (name == "escape") {
        if (!panel_kit::type_ahead_clear(type_ahead_)) return false;
        redraw();
        return true;
    }
    if (!panel_kit::is_typed_text(text)) return false;
    const bool live = panel_kit::type_ahead_active(type_ahead_.last_key, now);
    // A space extends a phrase in progress but never starts one, which leaves it free for other
    // uses.
    if (text == " " && !live) return false;
    const bool continued = panel_kit::type_ahead_push(type_ahead_, text, now);
    // The badge goes once the phrase lapses.
    QTimer::singleShot(1100, this, [this] { redraw(); });
    std::size_t start = 0;
    // A growing phrase may stay on the current row, while a new one starts just after it: cursor 4
    // of 5 rows gives (4 + 1) % 5 = 0. The max avoids a modulo by zero when there are no rows.
    if (cursor_) start = continued ? *cursor_ : (*cursor_ + 1) % std::max<std::size_t>(n, 1);
    if (auto hit = type_ahead_row(rows_, start, type_ahead_.typed))
        move_cursor(*hit);
    else
        redraw();
    return true;
}

bool FolderTreePanel::cycle_type_ahead(bool backward) {
    const std::size_t n = rows_.size();
    if (type_ahead_.typed.empty() || n == 0) return false;
    std::size_t start = backward ? n - 1 : 0;
    // Steps past the current row and wraps. Adding n before subtracting keeps the unsigned value
    // from going below zero: row 0 of 5 going backward gives (0 + 5 - 1) % 5 = 4.
    if (cursor_) start = backward ? (*cursor_ + n - 1) % n : (*cursor_ + 1) % n;
    const auto hit = type_ahead_row(rows_, start, type_ahead_.typed, backward);
    if (hit) move_cursor(*hit);
    return hit.has_value();
}

// ------------------------------------------------------------------- view

void FolderTreePanel::redraw() {
    Q_EMIT drawn();
}

QString FolderTreePanel::empty_text() const {
    // Tells an empty library from one where search or filter hides everything, so the message fits
    // the cause.
    const bool narrowed =
        !effective_text().empty() || !library::filter_is_empty(effective_filter());
    return qt_text(i18n::tr(narrowed ? "picker-no-matches" : "folder-tree-empty"));
}

QString FolderTreePanel::search_text() const {
    if (config().query_source == QuerySource::global && context_.query)
        return qt_text(context_.query->text());
    return qt_text(config().query);
}

QString FolderTreePanel::typed_text() const {
    return panel_kit::type_ahead_badge_shown(type_ahead_, panel_kit::NavClock::now())
               ? qt_text(type_ahead_.typed)
               : QString();
}

// Looks in the folder itself first and then depth-first through its children, so a folder holding
// only subfolders still gets a track for its cover.
std::optional<RowIndex> FolderTreePanel::first_shown_under(const FolderNode& node) const {
    if (auto first = matches_.first_shown(index_, index_.folder_of(node.path))) return first;
    for (const auto& child : node.children)
        if (auto r = first_shown_under(child)) return r;
    return std::nullopt;
}

services::ThumbLookup FolderTreePanel::cover_of(std::size_t row) const {
    const auto& r = rows_[row];
    const auto cover = config().cover;
    if (!context_.thumbs || !projection_) return services::ThumbLookup::missing();
    std::optional<TrackId> track;
    if (r.kind == RowKind::folder && (cover == TreeCover::folders || cover == TreeCover::both)) {
        if (const auto* node = library::find_folder_node(roots_, r.path()))
            if (auto first = first_shown_under(*node)) track = projection_->ids[*first];
    } else if (r.kind == RowKind::track &&
               (cover == TreeCover::songs || cover == TreeCover::both)) {
        track = r.track;
    }
    if (!track) return services::ThumbLookup::missing();
    // entry_of may fill the location cache, which this const method cannot do directly. The change
    // concerns cached lookups, not what the panel shows.
    auto* self = const_cast<FolderTreePanel*>(this);
    const auto entry = self->entry_of(*track);
    if (!entry) return services::ThumbLookup::missing();
    return context_.thumbs->thumbnail(entry->path);
}

QHash<int, QByteArray> FolderTreePanel::role_names() const {
    using R = queue::QueueRowsModel::Role;
    return {
        {R::SelectedRole, "selected"},  {RowKindRole, "rowKind"},   {NameRole, "name"},
        {DepthRole, "depth"},           {DimRole, "dim"},           {ExpandableRole, "expandable"},
        {ExpandedRole, "expanded"},     {CountRole, "count"},       {CursorRole, "cursor"},
        {PlayingRole, "playing"},       {DurationRole, "duration"}, {CoverRole, "cover"},
        {CoverShownRole, "coverShown"}, {ScopedRole, "scoped"}};
}

// Called by the model for one row and one role; row must be a valid index into rows_, since
// nothing here checks it.
QVariant FolderTreePanel::row_data(std::size_t row, int role) const {
    const auto& r = rows_[row];
    using R = queue::QueueRowsModel::Role;
    const bool playing = r.kind == RowKind::track && playing_track_ && *playing_track_ == r.track;
    const auto cover = config().cover;
    switch (role) {
        case R::SelectedRole: return r.kind == RowKind::track && selected_.count(r.track) > 0;
        case RowKindRole: return int(r.kind);
        case NameRole: return qt_text(r.name());
        case DepthRole: return int(r.depth);
        case DimRole: return r.dim;
        case ExpandableRole: return r.kind == RowKind::file || r.expandable;
        case ExpandedRole: return r.expanded;
        case CountRole:
            if (r.kind == RowKind::folder) return qt_text(i18n::format_integer(r.matched));
            if (r.kind == RowKind::file) return qt_text(i18n::format_integer(r.members().size()));
            return QString();
        case CursorRole: return cursor_ && *cursor_ == row;
        case PlayingRole: return playing;
        case DurationRole:
            if (r.kind != RowKind::track || !projection_ ||
                r.row >= projection_->duration_ms.size())
                return QString();
            return qt_text(i18n::format_clock_ms(projection_->duration_ms[r.row]));
        case CoverShownRole:
            return (r.kind == RowKind::folder &&
                    (cover == TreeCover::folders || cover == TreeCover::both)) ||
                   (r.kind == RowKind::track &&
                    (cover == TreeCover::songs || cover == TreeCover::both));
        case CoverRole: {
            const auto look = cover_of(row);
            // A picture that is not ready yields an empty value; the repaint on the thumbnail
            // service's change signal asks again.
            if (look.state == services::ThumbLookup::State::Ready && look.picture)
                return look.picture->image;
            return {};
        }
        case ScopedRole: {
            if (r.kind != RowKind::folder) return false;
            const auto values = scope_values();
            return std::find(values.begin(), values.end(), r.path()) != values.end();
        }
        default: return {};
    }
}

void FolderTreePanel::pressRow(int row, bool shift, bool ctrl, bool alt, int clicks) {
    // A negative row means no row was hit; it must be caught before the cast, which would turn it
    // into a huge index.
    if (row >= 0) press(std::size_t(row), {shift, ctrl, alt, clicks});
}

void FolderTreePanel::clickRow(int row, bool shift, bool ctrl, bool alt, int clicks) {
    if (row >= 0) click(std::size_t(row), {shift, ctrl, alt, clicks});
}

QObject* FolderTreePanel::rowMenu(int row) {
    // Below the rows (or with none): the panel's standard entries alone.
    if (row < 0)
        context_row_.reset();
    else
        right_press(std::size_t(row));
    return new panel_api::MenuModel(row_menu(panel_api::shown_window(*this)), this);
}

}  // namespace zyv::panels::folder_tree
