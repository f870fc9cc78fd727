// The source browser's paging: opening a location (a plugin page asked of
// the source, or the Library page and kept copies read from library.db off
// the UI thread), merging each answer, the next rows on demand, search,
// sort (over the first thousand rows), views, crumbs and switching source.
#include <QPointer>
#include <QThreadPool>

#include "i18n/messages.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "panel_kit/text/qt_text.h"
#include "panels/source_browser/source_browser_panel.h"
#include "services/plugins/go_to.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/plugin_service.h"
#include "services/plugins/service_queries.h"

namespace zyv::panels::source_browser {

namespace {

// Checked against the rows held before each further fetch, so the last answer may carry a sorted
// list past 1000.
constexpr std::size_t kSortLimit = 1000;

namespace sp = services::plugins;

using panel_kit::qt_text;

}  // namespace

void SourceBrowserPanel::open_location(Location location) {
    if (!has_source()) return;
    // Checked first, because the two tests below, the request and the page shown must all work on
    // the same corrected location.
    location = library_checked(std::move(location), kept_);
    const bool library_page = location.library && !location.query && location.path.empty();
    const bool kept_copy = kept_at(location, kept_) != nullptr;
    // Taken before either path starts: without a plugin host, request_page calls apply_page at
    // once, and the serial must already be current then.
    const auto serial = begin_request(state_, location);
    if (library_page || kept_copy) {
        build_library_page(serial, std::move(location));
    } else {
        request_page(serial, location);
    }
    redraw();
}

// Asks the plugin for the first page of a location, with an empty cursor; load_more asks for the
// later ones. The answer comes back through apply_page under the given serial.
void SourceBrowserPanel::request_page(std::uint64_t serial, const Location& location) {
    if (!context_.plugins) {
        // The failure takes the same road as a real answer, so the opening is settled at once, and
        // a root page still gets its kept collections.
        apply_page(serial, base::fail("no plugin host"), location.is_root_page());
        return;
    }
    ++requests_;
    sp::Task<sp::PageResult> task;
    if (location.query) {
        task = context_.plugins->search(config().source, *location.query, location.view, {});
    } else {
        // Stays empty at the root, and also when the last crumb is a search, which gives no node
        // to browse.
        std::optional<std::string> node;
        if (!location.path.empty() && !location.path.back().query)
            node = location.path.back().node_id;
        task = context_.plugins->browse(config().source, node, location.view, {});
    }
    QPointer<SourceBrowserPanel> self(this);
    const bool root = location.is_root_page();
    // The serial is judged against state_, which switch_source replaces, so the generation is what
    // tells an answer meant for the former source apart.
    const auto generation = generation_;
    task.then([self, serial, root, generation](sp::PageResult answer) {
        // The panel may be gone when the answer comes, so the pointer is tested before generation_
        // is read through it.
        if (!self || generation != self->generation_) return;
        self->apply_page(serial, std::move(answer), root);
    });
}

// Builds either the whole Library page or the page of one kept collection. Everything needed from
// the panel is copied into locals first, since the worker must not read members that the UI thread
// may change meanwhile.
void SourceBrowserPanel::build_library_page(std::uint64_t serial, Location location) {
    const auto db = deps_.library_db();
    const std::string source = config().source;
    const auto* kept = kept_at(location, kept_);
    std::optional<std::string> collection;
    // Set for one kept collection and left empty for the Library page; every later choice between
    // the two tests this. The id is copied, so the worker holds no pointer into kept_.
    if (kept && !(location.library && location.path.empty())) collection = kept->id;
    auto kept_rows = collection ? std::vector<PageRow>{} : kept_collection_rows(kept_);
    // The headings and the empty notice are worded again when drawn (see
    // notice_text and the rows' TitleRole), so a language switch reaches them.
    const std::string empty_text =
        i18n::tr("source-browser-library-empty", {{"source", source_label_}});
    QPointer<SourceBrowserPanel> self(this);
    const auto generation = generation_;
    // library.db may be held by a scan: the read leaves the UI thread.
    QThreadPool::globalInstance()->start([=, kept_rows = std::move(kept_rows)]() mutable {
        sp::PluginPage page;
        std::vector<TrackItem> tracks;
        // Without a connection the track list stays empty, and the page is still built and posted,
        // so the opening does not hang.
        if (auto conn = zyv::library::open_library_connection(db); conn && !db.empty()) {
            auto items = collection ? zyv::library::collection_items(*conn, source, *collection)
                                    : zyv::library::saved_items(*conn, source);
            // An item whose details cannot be read is skipped, so the page may have fewer rows
            // than the collection has items.
            if (items)
                for (const auto& at : *items)
                    if (auto t = zyv::library::plugin_track_details(*conn, source, at.path);
                        t && *t)
                        tracks.push_back(std::move(**t));
            std::vector<std::string> paths;
            for (const auto& t : tracks) paths.push_back(t.key);
            // Targets are looked up by track key in one query for the whole page; a stored text
            // that does not parse is left out.
            if (auto links = zyv::library::go_to_targets(*conn, source, paths))
                for (const auto& [path, text] : *links)
                    if (auto target = sp::parse_go_to(text)) page.go_tos[path] = *target;
        }
        // Headings belong to the Library page alone, and a group without rows gets none. A kept
        // collection's page is just its tracks.
        if (!collection && !kept_rows.empty()) {
            page.items.push_back(SectionItem{i18n::tr("source-browser-library-kept"),
                                             zyv::plugins::Layout::rows,
                                             "source-browser-library-kept"});
            for (auto& r : kept_rows) page.items.push_back(std::move(r));
        }
        if (!collection && !tracks.empty())
            page.items.push_back(SectionItem{i18n::tr("source-browser-library-added"),
                                             zyv::plugins::Layout::rows,
                                             "source-browser-library-added"});
        for (auto& t : tracks) page.items.push_back(std::move(t));
        // Only the Library page gets the notice; an empty kept collection gives a page with
        // neither rows nor notice.
        if (!collection && page.items.empty()) {
            zyv::plugins::Notice notice;
            notice.text = empty_text;
            page.notice = std::move(notice);
        }
        // Sized after the last push, so that there is one entry for each item, headings included.
        page.item_values.resize(page.items.size());
        QMetaObject::invokeMethod(
            self.data(),
            [self, serial, generation, page = std::move(page)]() mutable {
                if (!self || generation != self->generation_) return;
                // Not passed as a root page, so apply_page neither takes a home node from it nor
                // swaps in the kept collections.
                self->apply_page(serial, std::move(page), false);
            },
            Qt::QueuedConnection);
    });
}

// Every answer ends here: a plugin's page, a page built from library.db, more rows, or a failure.
// merge_page decides what it means for the listing, and the steps below follow that outcome. Steps
// that use row numbers or saved keys must come after the merge.
void SourceBrowserPanel::apply_page(std::uint64_t serial, sp::PageResult answer, bool root) {
    const bool failed = !answer;
    // Where appended rows will begin; after the merge the old count is gone.
    const std::size_t before = state_.rows.size();
    PageOutcome outcome;
    // When the source's root cannot be had, the kept collections stand in for it. merge_page then
    // sees a success, so the error is written to load_error afterwards, and not for a stale
    // answer, which must leave the page alone.
    if (root && failed) {
        sp::PluginPage fallback;
        fallback.items = kept_collection_rows(kept_);
        const std::string error = answer.error().message;
        outcome = merge_page(state_, serial, std::move(fallback));
        if (outcome != PageOutcome::stale) state_.load_error = error;
    } else {
        outcome = merge_page(state_, serial, std::move(answer));
    }
    // A stale answer is counted and changes nothing else, not even problem_, which belongs to the
    // current request.
    if (outcome == PageOutcome::stale) {
        ++dropped_;
        return;
    }
    if (root && !failed && (outcome == PageOutcome::same || outcome == PageOutcome::moved))
        take_home_node(state_, config().home);
    if (outcome == PageOutcome::appended) fade_from(before);
    if (failed) {
        problem_.reset();
        if (context_.plugins) {
            problem_ = context_.plugins->source_status(config().source);
        } else {
            problem_ = sp::PluginStatus::PluginsOff;
        }
    } else {
        problem_.reset();
    }
    // New rows come in the source's order, so the whole list is sorted again. Each answer then
    // asks for the next: with pages of 200, the answers that bring 400, 600 and 800 rows each
    // fetch once more, and the one that reaches 1000 stops.
    if (outcome == PageOutcome::appended && state_.sort) {
        source_browser::apply_sort(state_);
        if (state_.rows.size() < kSortLimit) load_more();
    }
    if (outcome == PageOutcome::same) {
        // The same page come back shorter: picks past its end name no row,
        // and would name other rows once more rows are appended. The cursor
        // stays; a key brings it back onto the page.
        const auto held = selection_.size();
        // Picks are ordered row numbers: with 50 rows left, {3, 49, 50, 70} becomes {3, 49}.
        selection_.erase(selection_.lower_bound(state_.rows.size()), selection_.end());
        if (selection_.size() != held) publish_selection();
        if (anchor_row_ && *anchor_row_ >= state_.rows.size()) anchor_row_.reset();
    }
    if (outcome == PageOutcome::moved) {
        // Picks are row numbers, which would name unrelated rows on another page.
        drop_selection();
        // Another page: it fades in from its top, its shelves at their starts.
        shelf_offsets_.clear();
        fade_from(0);
        Q_EMIT scrollTo(0);
    }
    refresh_saved_keys();
    // A kept collection renamed or re-covered on the source is stored anew,
    // so the Library page and crumbs name it as the source does.
    if (!failed && context_.plugins) {
        auto changed = refresh_kept_collections(kept_, state_.rows);
        if (!changed.empty()) context_.plugins->refresh_synced_titles(config().source, changed);
    }
    // Works once: the flag is cleared before the reveal, and appended rows do not use it up.
    if (returning_ && (outcome == PageOutcome::same || outcome == PageOutcome::moved)) {
        returning_ = false;
        reveal_playing_row();
    }
    // Stores go-to targets for saved tracks only, so saved_keys_ must already be refreshed for
    // these rows. Library pages are left out because their targets were read from library.db.
    if (!failed && !state_.location.library && context_.plugins) {
        std::map<std::string, sp::StoredGoTo> keep;
        for (const auto& [key, target] : state_.go_to)
            if (saved_keys_.count(key)) keep[key] = target;
        if (!keep.empty()) context_.plugins->keep_go_to(config().source, std::move(keep));
    }
    rows_changed();
}

// The config is changed first because the calls below read the source from it. Raising generation_
// drops answers still on their way, and all that belongs to the former source is cleared before
// the new root is opened.
void SourceBrowserPanel::switch_source(const std::string& key) {
    edit_config([&](SourceBrowserConfig& c) { c.source = key; });
    ++generation_;
    state_ = {};
    problem_.reset();
    error_notice_.reset();
    drop_selection();
    search_base_.reset();
    playing_location_.reset();
    busy_keys_.clear();
    syncing_ids_.clear();
    saved_keys_.clear();
    action_memory_.clear();
    // Goes back together with the emptied map; a revision kept from the former source would make
    // the next refresh skip older entries.
    action_memory_revision_ = 0;
    reload_membership();
    open_location({});
    rows_changed();
}

// Fetches only what changed since the last revision seen. An action in the answer has its values
// replaced whole, the others keep theirs, and a failed fetch leaves the revision as it was, so the
// same span is asked for again.
void SourceBrowserPanel::refresh_action_memory() {
    auto service = services::plugins::plugin_service();
    if (!service || !has_source()) return;
    auto got = service->action_memory_since(config().source, action_memory_revision_);
    if (!got) return;
    action_memory_revision_ = got->first;
    for (auto& [action, values] : got->second)
        action_memory_.insert_or_assign(action, std::move(values));
}

void SourceBrowserPanel::openRoot() {
    open_location({});
}

void SourceBrowserPanel::toggleLibrary() {
    // Starts from an empty location, so the path, search and view are not carried across.
    Location to;
    to.library = !state_.location.library;
    open_location(std::move(to));
}

void SourceBrowserPanel::return_to_crumb(std::size_t position) {
    open_location(source_browser::return_to_crumb(state_.location, position));
}

void SourceBrowserPanel::search(const std::string& text) {
    auto trimmed = text;
    trimmed.erase(0, trimmed.find_first_not_of(" \t\n"));
    // For text of blanks only, the first erase empties the string and npos + 1 wraps to 0 here, so
    // this erase is still valid.
    trimmed.erase(trimmed.find_last_not_of(" \t\n") + 1);
    if (trimmed.empty() || !has_source()) return;
    // A location still being opened counts as the current one, so a quick second search builds on
    // what was asked for last.
    const Location& base = state_.opening() ? *state_.opening() : state_.location;
    // A search made from search results keeps the older base: from an album, searching "a", then
    // "ab", then clearing the box leads back to the album.
    if (!base.query) search_base_ = base;
    Location to;
    to.query = trimmed;
    open_location(std::move(to));
}

// Reacts only when the box has become blank while a search is shown or opening. The base is taken
// out as it is used, and without one the root opens.
void SourceBrowserPanel::search_edited(const std::string& text) {
    if (text.find_first_not_of(" \t\n") != std::string::npos) return;
    const Location& shown = state_.opening() ? *state_.opening() : state_.location;
    if (!shown.query) return;
    auto base = std::exchange(search_base_, std::nullopt);
    open_location(base ? std::move(*base) : Location{});
}

void SourceBrowserPanel::load_more() {
    if (!context_.plugins) return;
    auto next = next_rows_request(state_);
    if (!next) return;
    const auto serial = begin_request(state_, More{});
    state_.home_first = next->home_first;
    ++requests_;
    sp::Task<sp::PageResult> task;
    if (next->query) {
        task = context_.plugins->search(config().source, *next->query, next->view, next->cursor);
    } else {
        task = context_.plugins->browse(config().source, next->node, next->view, next->cursor);
    }
    QPointer<SourceBrowserPanel> self(this);
    const auto generation = generation_;
    task.then([self, serial, generation](sp::PageResult answer) {
        if (!self || generation != self->generation_) return;
        // Not a root page, so a failure here does not replace the rows already listed with the
        // kept collections.
        self->apply_page(serial, std::move(answer), false);
    });
    redraw();
}

void SourceBrowserPanel::set_sort(std::optional<std::string> field) {
    state_.sort = std::move(field);
    if (!state_.sort) {
        // The plugin's own order again: the page is fetched afresh.
        open_location(state_.location);
        return;
    }
    source_browser::apply_sort(state_);
    // Sorting moves the rows, so the picked row numbers would now name others.
    drop_selection();
    Q_EMIT scrollTo(0);
    // A sort covers the first thousand rows: fetch up to them.
    if (state_.rows.size() < kSortLimit) load_more();
    rows_changed();
}

void SourceBrowserPanel::switch_view(const std::string& view) {
    Location to = state_.location;
    to.view = view;
    open_location(std::move(to));
}

void SourceBrowserPanel::go_to(const NodeRef& node) {
    open_location(location_for_node(state_.location, node));
}

// Empty unless the sort is partial for good: while the first thousand rows are still being
// fetched, or when no more rows exist, there is nothing to note.
QString SourceBrowserPanel::sorted_note() const {
    if (!state_.sort || !has_more_rows(state_) || state_.rows.size() < kSortLimit) return {};
    return qt_text(i18n::tr("source-browser-sorted-first", {{"count", double(kSortLimit)}}));
}

}  // namespace zyv::panels::source_browser
