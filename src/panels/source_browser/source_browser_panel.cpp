#include "panels/source_browser/source_browser_panel.h"

#include <QThreadPool>
#include <QTimer>

#include <algorithm>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/panel_settings/settings_page_request.h"
#include "panel_api/suggest/completions.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/plugin_service.h"
#include "services/plugins/radio.h"
#include "services/plugins/service_queries.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::source_browser {

namespace {

constexpr std::string_view kTarget = "zyv_panels::source_browser";
constexpr std::size_t kSortLimit = 1000;

namespace sp = services::plugins;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

std::string plugin_id_of(const std::string& source) {
    constexpr std::string_view prefix = "plugin:";
    if (source.compare(0, prefix.size(), prefix) != 0) return {};
    return source.substr(prefix.size());
}

std::vector<core::SyncedCollection> kept_in_settings(const std::string& plugin_id) {
    for (const auto& p : core::load_settings().accounts.plugins)
        if (p.id == plugin_id) return p.synced;
    return {};
}

/// The Library page or a kept collection's copy, read from library.db.
struct LibraryPage {
    sp::PluginPage page;
};

/// The live panels, in the order they were made: Go to finds its window's.
std::vector<QPointer<SourceBrowserPanel>>& live_panels() {
    static std::vector<QPointer<SourceBrowserPanel>> panels;
    return panels;
}

}  // namespace

bool go_to_in_window(const panel_api::TabHosts* window, const std::string& source,
                     const NodeRef& node) {
    auto& panels = live_panels();
    std::erase_if(panels, [](const QPointer<SourceBrowserPanel>& p) { return p.isNull(); });
    SourceBrowserPanel* first = nullptr;
    for (const auto& p : panels) {
        if (p->window_hosts() != window) continue;
        if (p->config().source == source) {
            p->go_to(node);
            return true;
        }
        if (!first) first = p.data();
    }
    if (!first) return false;
    first->switch_source(source);
    first->go_to(node);
    return true;
}

NodeRef go_to_node(const panel_api::GoToTarget& target) {
    NodeRef node{target.name, target.display, false, std::nullopt};
    const int low = target.kind & 0xff;
    if (low >= 1 && low <= 4) node.kind = NodeKind(low - 1);
    // Albums and playlists are what a source keeps as collections.
    node.collection = node.kind == NodeKind::album || node.kind == NodeKind::playlist;
    return node;
}

std::string problem_text(sp::PluginStatus status, const std::string& source_label) {
    const i18n::MessageArgs args{{"source", source_label}};
    switch (status) {
        case sp::PluginStatus::SwitchedOff: return i18n::tr("source-browser-switched-off", args);
        case sp::PluginStatus::NeedsApproval: return i18n::tr("source-browser-changed", args);
        case sp::PluginStatus::NotFound: return i18n::tr("source-browser-missing", args);
        case sp::PluginStatus::Broken: return i18n::tr("source-browser-cant-load", args);
        case sp::PluginStatus::Crashed: return i18n::tr("source-browser-stopped", args);
        case sp::PluginStatus::PluginsOff: break;
    }
    return i18n::tr("source-browser-plugins-off");
}

SourceBrowserPanel::SourceBrowserPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                       SourceBrowserConfig config, Deps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)) {
    origin_ = panel_id();
    if (!deps_.library_db) {
        QPointer<services::Library> library = context_.library;
        deps_.library_db = [library] {
            return library ? library->db_path() : std::filesystem::path();
        };
    }
    if (!deps_.kept) deps_.kept = kept_in_settings;
    model_ = new queue::QueueRowsModel(*this, this);
    listing_ = new queue::QueueRowsModel(slot_rows_, this);
    search_box_.set_placeholder(QString::fromStdString(i18n::tr("source-browser-search")));
    search_box_.set_size(1);
    search_box_.set_search_icon(true);
    search_box_.set_completion_provider(panel_api::suggest::query_completions_for(context_.library));
    connect(&search_box_, &panel_api::query::SearchBox::box_event, this, [this](int kind) {
        using E = panel_api::query::SearchBoxEvent;
        if (kind == int(E::Submitted)) search(search_box_.text());
        if (kind == int(E::Changed)) search_edited(search_box_.text());
    });
    if (context_.thumbs)
        connect(context_.thumbs.data(), &services::Thumbs::changed, this,
                [this] { redraw_rows(); });
    live_panels().push_back(this);
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (e != services::LibraryEvent::Changed) return;
                    // A fresh provider keeps the suggested values current.
                    search_box_.set_completion_provider(
                        panel_api::suggest::query_completions_for(context_.library));
                    catalogue_changed();
                });
    if (context_.player) {
        services::source_browser_observe_player(now_, *context_.player);
        connect(context_.player.data(), &services::Player::changed, this,
                &SourceBrowserPanel::player_changed);
    }
    if (context_.selection)
        connect(context_.selection.data(), &services::Selection::changed, this, [this] {
            if (context_.selection->origin() == origin_ || selection_.empty()) return;
            selection_.clear();
            anchor_row_.reset();
            cursor_row_.reset();
            redraw_rows();
        });
    if (context_.plugins) {
        // Plugins load, stop and come back without touching the catalogue
        // (a restart knows the source set already): their revision is asked
        // once a second, so the picker and a stopped source's message follow.
        plugins_seen_ = context_.plugins->revision();
        auto* poll = new QTimer(this);
        poll->setInterval(1000);
        connect(poll, &QTimer::timeout, this, &SourceBrowserPanel::plugins_moved);
        poll->start();
    }
    if (has_source()) {
        reload_membership();
        open_location({});
    }
}

SourceBrowserPanel::~SourceBrowserPanel() = default;

void SourceBrowserPanel::plugins_moved() {
    const auto revision = context_.plugins->revision();
    if (revision == plugins_seen_) return;
    plugins_seen_ = revision;
    // A source restored before its plugin ran is named by its key until then.
    if (has_source()) update_source_label();
    if (!recover_source()) redraw();
}

QUrl SourceBrowserPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SourceBrowserView.qml"));
}

std::shared_ptr<panel_api::PanelView> SourceBrowserPanel::duplicate() const {
    return std::make_shared<SourceBrowserPanel>(kind(), context_, config(), deps_);
}

std::optional<std::string> SourceBrowserPanel::custom_title() const {
    if (config().chrome.title) return config().chrome.title;
    if (!source_label_.empty()) return source_label_;
    return std::nullopt;
}

std::string SourceBrowserPanel::panel_title() const {
    return custom_title().value_or(KindPanel::panel_title());
}

// ------------------------------------------------------------- navigation

void SourceBrowserPanel::open_location(Location location) {
    if (!has_source()) return;
    location = library_checked(std::move(location), kept_);
    const bool library_page = location.library && !location.query && location.path.empty();
    const bool kept_copy = kept_at(location, kept_) != nullptr;
    const auto serial = begin_request(state_, location);
    if (library_page || kept_copy) {
        build_library_page(serial, std::move(location));
    } else {
        request_page(serial, location);
    }
    redraw();
}

void SourceBrowserPanel::request_page(std::uint64_t serial, const Location& location) {
    if (!context_.plugins) {
        apply_page(serial, base::fail("no plugin host"), location.is_root_page());
        return;
    }
    ++requests_;
    sp::Task<sp::PageResult> task;
    if (location.query) {
        task = context_.plugins->search(config().source, *location.query, location.view, {});
    } else {
        std::optional<std::string> node;
        if (!location.path.empty() && !location.path.back().query)
            node = location.path.back().node_id;
        task = context_.plugins->browse(config().source, node, location.view, {});
    }
    QPointer<SourceBrowserPanel> self(this);
    const bool root = location.is_root_page();
    const auto generation = generation_;
    task.then([self, serial, root, generation](sp::PageResult answer) {
        if (!self || generation != self->generation_) return;
        self->apply_page(serial, std::move(answer), root);
    });
}

void SourceBrowserPanel::build_library_page(std::uint64_t serial, Location location) {
    const auto db = deps_.library_db();
    const std::string source = config().source;
    const auto* kept = kept_at(location, kept_);
    std::optional<std::string> collection;
    if (kept && !(location.library && location.path.empty())) collection = kept->id;
    auto kept_rows = collection ? std::vector<PageRow>{} : kept_collection_rows(kept_);
    const std::string empty_text =
        i18n::tr("source-browser-library-empty", {{"source", source_label_}});
    const std::string kept_title = i18n::tr("source-browser-library-kept");
    const std::string added_title = i18n::tr("source-browser-library-added");
    QPointer<SourceBrowserPanel> self(this);
    const auto generation = generation_;
    // library.db may be held by a scan: the read leaves the UI thread.
    QThreadPool::globalInstance()->start([=, kept_rows = std::move(kept_rows)]() mutable {
        sp::PluginPage page;
        std::vector<TrackItem> tracks;
        if (auto conn = zyv::library::open_library_connection(db); conn && !db.empty()) {
            auto items = collection ? zyv::library::collection_items(*conn, source, *collection)
                                    : zyv::library::saved_items(*conn, source);
            if (items)
                for (const auto& at : *items)
                    if (auto t = zyv::library::plugin_track_details(*conn, source, at.path);
                        t && *t)
                        tracks.push_back(std::move(**t));
            std::vector<std::string> paths;
            for (const auto& t : tracks) paths.push_back(t.key);
            if (auto links = zyv::library::go_to_targets(*conn, source, paths))
                for (const auto& [path, text] : *links)
                    if (auto target = sp::parse_go_to(text)) page.go_tos[path] = *target;
        }
        if (!collection && !kept_rows.empty()) {
            page.items.push_back(SectionItem{kept_title, zyv::plugins::Layout::rows});
            for (auto& r : kept_rows) page.items.push_back(std::move(r));
        }
        if (!collection && !tracks.empty())
            page.items.push_back(SectionItem{added_title, zyv::plugins::Layout::rows});
        for (auto& t : tracks) page.items.push_back(std::move(t));
        if (!collection && page.items.empty()) {
            zyv::plugins::Notice notice;
            notice.text = empty_text;
            page.notice = std::move(notice);
        }
        page.item_values.resize(page.items.size());
        QMetaObject::invokeMethod(
            self.data(),
            [self, serial, generation, page = std::move(page)]() mutable {
                if (!self || generation != self->generation_) return;
                self->apply_page(serial, std::move(page), false);
            },
            Qt::QueuedConnection);
    });
}

void SourceBrowserPanel::apply_page(std::uint64_t serial, sp::PageResult answer, bool root) {
    const bool failed = !answer;
    const std::size_t before = state_.rows.size();
    PageOutcome outcome;
    if (root && failed) {
        sp::PluginPage fallback;
        fallback.items = kept_collection_rows(kept_);
        const std::string error = answer.error().message;
        outcome = merge_page(state_, serial, std::move(fallback));
        if (outcome != PageOutcome::stale) state_.load_error = error;
    } else {
        outcome = merge_page(state_, serial, std::move(answer));
    }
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
    if (outcome == PageOutcome::appended && state_.sort) {
        source_browser::apply_sort(state_);
        if (state_.rows.size() < kSortLimit) load_more();
    }
    if (outcome == PageOutcome::moved) {
        selection_.clear();
        anchor_row_.reset();
        cursor_row_.reset();
        Q_EMIT scrollTo(0);
    }
    refresh_saved_keys();
    if (returning_ && (outcome == PageOutcome::same || outcome == PageOutcome::moved)) {
        returning_ = false;
        reveal_playing_row();
    }
    if (!failed && !state_.location.library && context_.plugins) {
        std::map<std::string, sp::StoredGoTo> keep;
        for (const auto& [key, target] : state_.go_to)
            if (saved_keys_.count(key)) keep[key] = target;
        if (!keep.empty()) context_.plugins->keep_go_to(config().source, std::move(keep));
    }
    rows_changed();
}

void SourceBrowserPanel::switch_source(const std::string& key) {
    edit_config([&](SourceBrowserConfig& c) { c.source = key; });
    ++generation_;
    state_ = {};
    problem_.reset();
    error_notice_.reset();
    selection_.clear();
    anchor_row_.reset();
    cursor_row_.reset();
    search_base_.reset();
    playing_location_.reset();
    busy_keys_.clear();
    syncing_ids_.clear();
    saved_keys_.clear();
    action_memory_.clear();
    action_memory_revision_ = 0;
    reload_membership();
    open_location({});
    rows_changed();
}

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
    trimmed.erase(trimmed.find_last_not_of(" \t\n") + 1);
    if (trimmed.empty() || !has_source()) return;
    const Location& base = state_.opening() ? *state_.opening() : state_.location;
    if (!base.query) search_base_ = base;
    Location to;
    to.query = trimmed;
    open_location(std::move(to));
}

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
    selection_.clear();
    anchor_row_.reset();
    cursor_row_.reset();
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

// ------------------------------------------------------------------- jobs

std::vector<services::ItemKey> SourceBrowserPanel::play_items(
    const std::vector<TrackItem>& rows) const {
    std::vector<services::ItemKey> items;
    items.reserve(rows.size());
    for (const auto& r : rows) items.push_back({r.key, config().source, 0});
    return items;
}

std::optional<services::TrackId> SourceBrowserPanel::library_id(const std::string& key) const {
    if (!context_.library) return std::nullopt;
    return context_.library->lookup_entry_facts(
        {zyv::library::source_name(config().source), key, 0});
}

void SourceBrowserPanel::refresh_saved_keys() {
    saved_keys_.clear();
    for (const auto& row : state_.rows)
        if (const auto* t = std::get_if<TrackItem>(&row))
            if (auto id = library_id(t->key)) saved_keys_[t->key] = *id;
    saved_alone_.clear();
    kept_keys_.clear();
    if (saved_keys_.empty() || !context_.plugins) return;
    std::vector<std::int64_t> ids;
    for (const auto& [key, id] : saved_keys_) ids.push_back(std::int64_t(id));
    const auto holders = context_.plugins->rows_holders(ids);
    for (const auto& s : holders.first)
        if (s.source_key == config().source) saved_alone_.insert(s.path);
    // A track made ready to play is in the library as a pick only: neither
    // saved nor kept. Only a kept collection holding it makes it "kept".
    kept_keys_.clear();
    if (holders.second.empty()) return;
    for (const auto& [key, id] : saved_keys_)
        if (!saved_alone_.count(key) &&
            !context_.plugins->rows_holders({std::int64_t(id)}).second.empty())
            kept_keys_.insert(key);
}

std::string SourceBrowserPanel::saved_state(const std::string& key) const {
    if (saved_alone_.count(key)) return "saved";
    return kept_keys_.count(key) ? "kept" : "";
}

void SourceBrowserPanel::prepare(std::vector<TrackItem> rows, std::vector<std::string> busy,
                                 std::function<void()> hand_over) {
    std::vector<TrackItem> unprepared;
    for (auto& r : rows)
        if (!saved_keys_.count(r.key)) unprepared.push_back(r);
    if (unprepared.empty()) {
        hand_over();
        return;
    }
    if (!context_.plugins) return;
    auto started = context_.plugins->store_picks(config().source, std::move(unprepared));
    error_notice_.reset();
    if (!started) {
        error_notice_ =
            ErrorNotice{i18n::tr("source-browser-pick-failed"), started.error().message};
        rows_changed();
        return;
    }
    for (const auto& k : busy) busy_keys_.insert(k);
    rows_changed();
    QPointer<SourceBrowserPanel> self(this);
    started->then(
        [self, busy, hand_over](base::Result<std::vector<zyv::library::TrackLocation>> done) {
            if (!self) return;
            for (const auto& k : busy) self->busy_keys_.erase(k);
            if (!done) {
                self->error_notice_ =
                    ErrorNotice{i18n::tr("source-browser-pick-failed"), done.error().message};
            } else {
                self->refresh_saved_keys();
                hand_over();
            }
            self->rows_changed();
        });
}

void SourceBrowserPanel::play_rows(std::vector<TrackItem> rows, std::size_t start,
                                   Location origin) {
    playing_location_ = std::move(origin);
    playing_keys_.clear();
    for (const auto& r : rows) playing_keys_.insert(r.key);
    std::vector<std::string> busy;
    if (start < rows.size()) {
        busy.push_back(rows[start].key);
    } else {
        for (const auto& r : rows)
            if (!saved_keys_.count(r.key)) busy.push_back(r.key);
    }
    auto items = play_items(rows);
    QPointer<services::Player> player = context_.player;
    auto plugins = context_.plugins;
    const std::string source = config().source;
    const auto db = deps_.library_db();
    prepare(std::move(rows), std::move(busy), [player, plugins, source, items, start, db] {
        if (!player) return;
        player->play_items(items, start);
        // The source's radio carries on once the played tracks run out.
        if (plugins && plugins->has_radio(source) && !items.empty()) {
            auto radio = std::make_shared<sp::RadioState>();
            radio->source = source;
            radio->library_path = db;
            radio->seed = items[std::min(start, items.size() - 1)].path;
            radio->skip = radio->seed;
            player->set_queue_continuation(sp::radio_continuation(std::move(radio)));
        }
    });
}

void SourceBrowserPanel::enqueue_rows(std::vector<TrackItem> rows, bool next) {
    std::vector<std::string> busy;
    for (const auto& r : rows)
        if (!saved_keys_.count(r.key)) busy.push_back(r.key);
    auto items = play_items(rows);
    QPointer<services::Player> player = context_.player;
    prepare(std::move(rows), std::move(busy), [player, items, next] {
        if (!player) return;
        if (next) {
            player->enqueue_next(items);
        } else {
            player->enqueue_end(items);
        }
    });
}

void SourceBrowserPanel::play_from_row(std::size_t row) {
    auto window = play_window(state_.rows, row);
    if (!window) return;
    play_rows(track_rows(window->rows), window->start, state_.location);
}

std::vector<TrackItem> SourceBrowserPanel::track_rows(const std::vector<std::size_t>& rows) const {
    std::vector<TrackItem> out;
    for (auto k : rows)
        if (k < state_.rows.size())
            if (const auto* t = std::get_if<TrackItem>(&state_.rows[k])) out.push_back(*t);
    return out;
}

bool SourceBrowserPanel::node_actions() const {
    const auto& l = state_.location;
    if (l.query || l.path.empty() || l.path.back().query) return false;
    return std::any_of(state_.rows.begin(), state_.rows.end(),
                       [](const PageRow& r) { return std::holds_alternative<TrackItem>(r); });
}

void SourceBrowserPanel::play_page(PlayMode mode) {
    const auto& l = state_.location;
    if (l.query || l.path.empty() || l.path.back().query) return;
    if (state_.cursor) {
        play_node(l.path.back().node_id, mode);
        return;
    }
    std::vector<TrackItem> tracks;
    for (const auto& r : state_.rows)
        if (const auto* t = std::get_if<TrackItem>(&r)) tracks.push_back(*t);
    if (mode == PlayMode::play) {
        play_rows(std::move(tracks), 0, l);
    } else {
        enqueue_rows(std::move(tracks), mode == PlayMode::next);
    }
}

void SourceBrowserPanel::play_node(const std::string& node_id, PlayMode mode) {
    if (!context_.plugins) return;
    error_notice_.reset();
    busy_keys_.insert(node_id);
    rows_changed();
    Location origin = state_.location;
    const auto& l = state_.location;
    const bool own =
        !l.query && !l.path.empty() && !l.path.back().query && l.path.back().node_id == node_id;
    if (!own)
        for (std::size_t k = 0; k < state_.rows.size(); ++k)
            if (const auto* n = std::get_if<NodeItem>(&state_.rows[k]); n && n->id == node_id) {
                if (auto to = location_for_row(state_, k)) origin = *to;
                break;
            }
    QPointer<SourceBrowserPanel> self(this);
    context_.plugins->node_tracks(config().source, node_id)
        .then([self, node_id, mode, origin](base::Result<std::vector<TrackItem>> tracks) {
            if (!self) return;
            self->busy_keys_.erase(node_id);
            if (!tracks) {
                self->error_notice_ =
                    ErrorNotice{i18n::tr("source-browser-pick-failed"), tracks.error().message};
            } else if (tracks->empty()) {
                self->error_notice_ = ErrorNotice{i18n::tr("source-browser-pick-failed"),
                                                  i18n::tr("source-browser-node-empty")};
            } else if (mode == PlayMode::play) {
                self->play_rows(std::move(*tracks), 0, origin);
            } else {
                self->enqueue_rows(std::move(*tracks), mode == PlayMode::next);
            }
            self->rows_changed();
        });
}

void SourceBrowserPanel::save_rows(std::vector<TrackItem> rows) {
    if (!context_.plugins || rows.empty()) return;
    error_notice_.reset();
    QPointer<SourceBrowserPanel> self(this);
    context_.plugins->save_items(config().source, std::move(rows))
        .then([self](base::Result<std::uint64_t> done) {
            if (!self) return;
            if (!done) {
                self->error_notice_ =
                    ErrorNotice{i18n::tr("source-browser-save-failed"), done.error().message};
            } else {
                self->refresh_saved_keys();
            }
            self->rows_changed();
        });
    redraw();
}

void SourceBrowserPanel::unsave_rows(std::vector<TrackItem> rows) {
    if (!context_.plugins || rows.empty()) return;
    error_notice_.reset();
    sp::UnsaveGroup group;
    group.source_key = config().source;
    for (const auto& r : rows) group.keys.push_back(r.key);
    QPointer<SourceBrowserPanel> self(this);
    context_.plugins->unsave_items({std::move(group)})
        .then([self](base::Result<std::uint64_t> done) {
            if (!self) return;
            if (!done) {
                self->error_notice_ =
                    ErrorNotice{i18n::tr("source-browser-unsave-failed"), done.error().message};
            } else {
                self->refresh_saved_keys();
            }
            self->rows_changed();
        });
    redraw();
}

void SourceBrowserPanel::set_kept(core::SyncedCollection collection, bool keep) {
    if (!context_.plugins || syncing_ids_.count(collection.id)) return;
    auto started = context_.plugins->switch_collection_sync(config().source, collection, keep);
    error_notice_.reset();
    if (!started) {
        error_notice_ =
            ErrorNotice{i18n::tr("source-browser-sync-failed", {{"title", collection.title}}),
                        started.error().message};
        rows_changed();
        return;
    }
    reload_membership();
    syncing_ids_.insert(collection.id);
    rows_changed();
    QPointer<SourceBrowserPanel> self(this);
    const std::string id = collection.id, title = collection.title;
    started->then([self, id, title](base::Result<std::uint64_t> done) {
        if (!self) return;
        self->syncing_ids_.erase(id);
        if (!done)
            self->error_notice_ = ErrorNotice{
                i18n::tr("source-browser-sync-failed", {{"title", title}}), done.error().message};
        self->reload_membership();
        const auto& l = self->state_.location;
        if (!l.query && !l.path.empty() && !l.path.back().query && l.path.back().node_id == id) {
            self->open_location(l);
            return;
        }
        self->rows_changed();
    });
}

void SourceBrowserPanel::update_source_label() {
    source_label_ = config().source;
    if (context_.plugins)
        for (const auto& s : context_.plugins->sources())
            if (s.key == config().source) source_label_ = s.label;
}

void SourceBrowserPanel::reload_membership() {
    const auto id = plugin_id_of(config().source);
    kept_ = id.empty() ? std::vector<core::SyncedCollection>{} : deps_.kept(id);
    update_source_label();
    member_counts_.clear();
    if (kept_.empty()) return;
    const auto db = deps_.library_db();
    const std::string source = config().source;
    QPointer<SourceBrowserPanel> self(this);
    const auto generation = generation_;
    QThreadPool::globalInstance()->start([self, db, source, generation] {
        std::unordered_map<std::string, std::int64_t> counts;
        if (auto conn = zyv::library::open_library_connection(db); conn && !db.empty())
            if (auto rows = zyv::library::collection_counts(*conn, source))
                for (const auto& [collection, n] : *rows) counts[collection] = n;
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, counts = std::move(counts)]() mutable {
                if (!self || generation != self->generation_) return;
                self->member_counts_ = std::move(counts);
                self->redraw_rows();
            },
            Qt::QueuedConnection);
    });
}

void SourceBrowserPanel::catalogue_changed() {
    // Plugins loading or going away change the catalogue too: the picker
    // lists the sources running now.
    if (!has_source()) return redraw();
    reload_membership();
    refresh_saved_keys();
    const bool asked = recover_source();
    if (!asked && state_.idle() && (state_.location.library || kept_at(state_.location, kept_))) {
        open_location(state_.location);
        return;
    }
    redraw_rows();
    redraw();
}

bool SourceBrowserPanel::recover_source() {
    if (!problem_ || !state_.idle() || !context_.plugins) return false;
    if (context_.plugins->source_status(config().source)) return false;
    open_location(state_.location);
    return true;
}

// -------------------------------------------------------------- selection

void SourceBrowserPanel::select_row(std::size_t row, bool shift, bool ctrl) {
    if (row >= state_.rows.size()) return;
    if (shift && anchor_row_) {
        if (!ctrl) selection_.clear();
        const auto [lo, hi] = std::minmax(*anchor_row_, row);
        for (auto k = lo; k <= hi; ++k)
            if (!std::holds_alternative<SectionItem>(state_.rows[k])) selection_.insert(k);
    } else if (ctrl) {
        if (!selection_.erase(row)) selection_.insert(row);
        anchor_row_ = row;
    } else {
        selection_ = {row};
        anchor_row_ = row;
    }
    cursor_row_ = row;
    // A listing row picked: the strip's pick goes.
    now_.selected_entry.reset();
    publish_selection();
    redraw_rows();
}

void SourceBrowserPanel::publish_selection() {
    if (!context_.selection) return;
    std::vector<services::TrackId> ids;
    for (auto k : selection_)
        if (const auto* t = std::get_if<TrackItem>(&state_.rows[k]))
            if (auto it = saved_keys_.find(t->key); it != saved_keys_.end())
                ids.push_back(it->second);
    context_.selection->selection_set(std::move(ids), origin_);
}

bool SourceBrowserPanel::handle_key(const std::string& name, bool shift, bool ctrl) {
    // Keys the search box lets through (Up and Down with no suggestions
    // open) are not the listing's.
    if (search_box_.focused()) return false;
    const std::size_t n = state_.rows.size();
    if (name == "down" || name == "up") {
        const auto heading = [&](std::size_t k) {
            return std::holds_alternative<SectionItem>(state_.rows[k]);
        };
        std::optional<std::size_t> to;
        if (!cursor_row_ || *cursor_row_ >= n) {
            // No cursor yet: the first row that is not a heading.
            for (std::size_t k = 0; k < n && !to; ++k)
                if (!heading(k)) to = k;
        } else {
            // Headings are stepped over; at either end the cursor stays.
            to = *cursor_row_;
            for (std::size_t k = *cursor_row_; name == "down" ? k + 1 < n : k > 0;) {
                k = name == "down" ? k + 1 : k - 1;
                if (!heading(k)) {
                    to = k;
                    break;
                }
            }
        }
        if (!to) return true;
        select_row(*to, shift, false);
        reveal_row(*to);
        return true;
    }
    if (name == "enter") return activate_selection();
    if (name == "escape") {
        if (selection_.empty()) return false;
        selection_.clear();
        anchor_row_.reset();
        cursor_row_.reset();
        publish_selection();
        redraw_rows();
        return true;
    }
    if (name == "a" && ctrl) {
        for (std::size_t k = 0; k < n; ++k)
            if (!std::holds_alternative<SectionItem>(state_.rows[k])) selection_.insert(k);
        anchor_row_ = 0;
        cursor_row_ = 0;
        publish_selection();
        redraw_rows();
        return true;
    }
    return false;
}

bool SourceBrowserPanel::activate_selection() {
    std::vector<std::size_t> picked;
    for (auto k : selection_)
        if (k < state_.rows.size()) picked.push_back(k);
    if (picked.empty()) return false;
    if (picked.size() == 1) {
        // One row opens or plays from itself, as a double click does.
        pressRow(int(picked.front()), false, false, 2);
        return true;
    }
    // Several: the picked tracks alone, from the first of them.
    auto tracks = track_rows(picked);
    if (tracks.empty()) return false;
    play_rows(std::move(tracks), 0, state_.location);
    return true;
}

void SourceBrowserPanel::pressRow(int row, bool shift, bool ctrl, int clicks) {
    if (row < 0 || std::size_t(row) >= state_.rows.size()) return;
    const auto k = std::size_t(row);
    if (clicks >= 2) {
        if (std::holds_alternative<TrackItem>(state_.rows[k])) {
            play_from_row(k);
        } else if (auto to = location_for_row(state_, k)) {
            open_location(std::move(*to));
        }
        return;
    }
    select_row(k, shift, ctrl);
}

std::vector<std::size_t> SourceBrowserPanel::picked_rows(std::size_t row) const {
    if (selection_.count(row)) return {selection_.begin(), selection_.end()};
    return {row};
}

void SourceBrowserPanel::keepNode() {
    const auto& l = state_.location;
    if (l.path.empty() || !l.path.back().collection) return;
    const auto& step = l.path.back();
    core::SyncedCollection c{step.node_id, step.title, "", std::string(kind_name(step.kind)),
                             "",           ""};
    if (const auto* kept = kept_at(l, kept_)) {
        set_kept(*kept, false);
    } else {
        set_kept(c, true);
    }
}

void SourceBrowserPanel::keepRow(int row) {
    if (row < 0 || std::size_t(row) >= state_.rows.size()) return;
    const auto* n = std::get_if<NodeItem>(&state_.rows[std::size_t(row)]);
    if (!n || !n->collection) return;
    const bool kept =
        std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.id == n->id; });
    set_kept({n->id, n->title, n->subtitle, std::string(kind_name(n->kind)), n->art, ""}, !kept);
}

void SourceBrowserPanel::saveMark(int row) {
    if (row < 0 || std::size_t(row) >= state_.rows.size()) return;
    const auto* t = std::get_if<TrackItem>(&state_.rows[std::size_t(row)]);
    if (!t) return;
    const auto state = saved_state(t->key);
    if (state.empty()) save_rows({*t});
    if (state == "saved") unsave_rows({*t});
}

void SourceBrowserPanel::sortBy(const QString& field) {
    if (field.isEmpty() || state_.sort == field.toStdString()) {
        set_sort(std::nullopt);
    } else {
        set_sort(field.toStdString());
    }
}

void SourceBrowserPanel::openPlugins() {
    panel_api::open_settings_page("settings-page-plugins", 0);
}

void SourceBrowserPanel::openNoticeLink() {
    if (!state_.notice || !state_.notice->link) return;
    const auto& url = state_.notice->link->url;
    if (!panel_api::is_web_link(url)) {
        base::log_info(kTarget, "source browser: not opening a notice link that is no web page");
        return;
    }
    if (const auto& open = panel_api::desktop_ops().open_url) open(url);
}

// ------------------------------------------------------------------ player

void SourceBrowserPanel::player_changed() {
    if (!context_.player) return;
    if (!services::source_browser_observe_player(now_, *context_.player)) return;
    redraw_rows();
    redraw();
}

// -------------------------------------------------------------------- view

void SourceBrowserPanel::redraw() {
    Q_EMIT drawn();
    Q_EMIT changed();
}

void SourceBrowserPanel::redraw_rows() {
    model_->redraw_rows();
    listing_->redraw_rows();
    ++tiles_revision_;
    Q_EMIT tilesChanged();
}

void SourceBrowserPanel::rows_changed() {
    relayout();
    model_->reset_rows();
    listing_->reset_rows();
    ++tiles_revision_;
    Q_EMIT tilesChanged();
    redraw();
}

QVariantList SourceBrowserPanel::source_list() const {
    QVariantList out;
    if (!context_.plugins) return out;
    for (const auto& s : context_.plugins->sources())
        out.push_back(QVariantMap{{"key", qs(s.key)}, {"label", qs(s.label)}});
    return out;
}

QVariantList SourceBrowserPanel::crumb_list() const {
    QVariantList out;
    for (const auto& c : crumbs(state_.location))
        out.push_back(
            QVariantMap{{"target", c.target ? int(*c.target) : -1}, {"label", qs(c.label)}});
    return out;
}

QVariantList SourceBrowserPanel::view_list() const {
    QVariantList out;
    for (const auto& v : state_.views)
        out.push_back(
            QVariantMap{{"id", qs(v.id)}, {"label", qs(v.label)}, {"chosen", state_.view == v.id}});
    return out;
}

QVariantList SourceBrowserPanel::field_list() const {
    QVariantList out;
    for (const auto& f : state_.fields)
        out.push_back(
            QVariantMap{{"id", qs(f.id)}, {"label", qs(f.label)}, {"chosen", state_.sort == f.id}});
    return out;
}

QString SourceBrowserPanel::source_icon() const {
    if (!context_.plugins) return {};
    auto icon = context_.plugins->owner_icon(config().source);
    return icon ? qs(*icon) : QString();
}

QString SourceBrowserPanel::problem_message() const {
    return problem_ ? qs(problem_text(*problem_, source_label_)) : QString();
}

QString SourceBrowserPanel::load_error_text() const {
    return !problem_ && state_.load_error ? qs(*state_.load_error) : QString();
}

QString SourceBrowserPanel::error_title() const {
    return error_notice_ ? qs(error_notice_->title) : QString();
}

QString SourceBrowserPanel::error_detail() const {
    return error_notice_ ? qs(error_notice_->detail) : QString();
}

QString SourceBrowserPanel::notice_text() const {
    return state_.notice ? qs(state_.notice->text) : QString();
}

bool SourceBrowserPanel::notice_setup() const {
    return state_.notice && state_.notice->kind == zyv::plugins::NoticeKind::setup;
}

QString SourceBrowserPanel::notice_link_label() const {
    if (!state_.notice || !state_.notice->link) return {};
    auto label = state_.notice->link->label;
    if (label.find_first_not_of(" \t\n") == std::string::npos)
        label = i18n::tr("source-browser-open-link");
    return qs(label);
}

bool SourceBrowserPanel::node_busy() const {
    const auto& l = state_.location;
    return !l.path.empty() && busy_keys_.count(l.path.back().node_id);
}

QString SourceBrowserPanel::keep_label() const {
    const auto& l = state_.location;
    if (!node_actions() || !l.path.back().collection) return {};
    return qs(i18n::tr(kept_at(l, kept_) ? "source-browser-remove-from-library"
                                         : "source-browser-add-to-library"));
}

bool SourceBrowserPanel::keep_busy() const {
    const auto& l = state_.location;
    return !l.path.empty() && syncing_ids_.count(l.path.back().node_id);
}

QString SourceBrowserPanel::sorted_note() const {
    if (!state_.sort || !has_more_rows(state_) || state_.rows.size() < kSortLimit) return {};
    return qs(i18n::tr("source-browser-sorted-first", {{"count", double(kSortLimit)}}));
}

QString SourceBrowserPanel::now_playing_text() const {
    if (!now_.now_item || !context_.library) return {};
    const auto& item = *now_.now_item;
    auto track = context_.library->catalog_track(
        {zyv::library::source_name(item.source), item.path, item.sub_track});
    if (!track) return {};
    return qs(track->artist.empty() ? track->title : track->title + " · " + track->artist);
}

QHash<int, QByteArray> SourceBrowserPanel::role_names() const {
    return {{KindRole, "kind"},         {TitleRole, "title"},
            {SubtitleRole, "subtitle"}, {IconRole, "icon"},
            {SelectedRole, "selected"}, {PlayingRole, "playing"},
            {BusyRole, "busy"},         {SavedRole, "saved"},
            {KeptRole, "kept"},         {CollectionRole, "collection"},
            {CellsRole, "cells"},       {DurationRole, "duration"},
            {NumberRole, "number"},     {PictureRole, "picture"},
            {SyncingRole, "syncing"}};
}

QVariant SourceBrowserPanel::row_data(std::size_t row, int role) const {
    const auto& r = state_.rows[row];
    if (role == SelectedRole) return selection_.count(row) > 0;
    if (role == CellsRole) {
        QStringList cells;
        const auto& values = state_.row_values[row];
        for (const auto& f : state_.fields) {
            const auto* v = value_of(values, f.id);
            cells.push_back(v ? qs(value_text(f.kind, *v)) : QString());
        }
        return cells;
    }
    if (const auto* n = std::get_if<NodeItem>(&r)) {
        const bool kept =
            std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.id == n->id; });
        switch (role) {
            case KindRole: return QStringLiteral("node");
            case TitleRole: return qs(n->title);
            case SubtitleRole: {
                auto it = member_counts_.find(n->id);
                if (!kept || it == member_counts_.end() || syncing_ids_.count(n->id))
                    return qs(n->subtitle);
                auto count = i18n::tr("source-browser-members", {{"count", double(it->second)}});
                return qs(n->subtitle.empty() ? count : n->subtitle + ", " + count);
            }
            case IconRole: return qs(std::string(node_icon(*n)));
            // A keep in flight spins in the keep mark, not before the title.
            case BusyRole: return busy_keys_.count(n->id) > 0;
            case SyncingRole: return syncing_ids_.count(n->id) > 0;
            case KeptRole: return kept;
            case CollectionRole: return n->collection;
            case PictureRole: return n->art.empty() ? QVariant() : art_of(n->art);
            default: return {};
        }
    }
    if (const auto* t = std::get_if<TrackItem>(&r)) {
        const bool playing = now_.now_item && now_.now_item->sub_track == 0 &&
                             now_.now_item->source == config().source &&
                             now_.now_item->path == t->key;
        switch (role) {
            case KindRole: return QStringLiteral("track");
            case TitleRole: return qs(t->title);
            case SubtitleRole: return qs(t->artist);
            case IconRole: return QStringLiteral("icons/music.svg");
            case PlayingRole: return playing;
            case BusyRole: {
                const bool pending = now_.pending_item &&
                                     now_.pending_item->source == config().source &&
                                     now_.pending_item->path == t->key && !playing;
                return busy_keys_.count(t->key) > 0 || pending;
            }
            case SavedRole: return qs(saved_state(t->key));
            case PictureRole: return art_of(t->key);
            case DurationRole:
                return t->duration_ms ? qs(i18n::format_clock(t->duration_ms / 1000.0)) : QString();
            case NumberRole: {
                const auto& l = state_.location;
                const bool album = !l.query && !l.path.empty() && !l.path.back().query &&
                                   l.path.back().kind == NodeKind::album;
                if (!album) return QVariant();
                return t->track_no ? QString::number(t->track_no) : QString();
            }
            default: return {};
        }
    }
    const auto& s = std::get<SectionItem>(r);
    switch (role) {
        case KindRole: return QStringLiteral("section");
        case TitleRole: return qs(s.title);
        default: return {};
    }
}

}  // namespace zyv::panels::source_browser
