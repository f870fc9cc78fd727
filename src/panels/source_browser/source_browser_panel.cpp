/*
 * Drives a panel that browses one source: it holds the listing in state_, the picked rows by
 * index, and the playing and pending items in now_. User input arrives through handle_key() and
 * the QML calls, which change the selection, open a location, or start playing, saving or keeping.
 * Signals from the library, player, selection, thumbnails and a plugin poll bring in outside
 * changes. Two row models read the result back through row_data(), so a change to the row set
 * needs rows_changed(), a change to how rows look needs redraw_rows(), and the rest of the view
 * needs redraw().
 */
#include "panels/source_browser/source_browser_panel.h"

#include <QTimer>

#include <algorithm>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/source_name.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/settings_page_request.h"
#include "panel_api/suggest/completions.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/service_queries.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::source_browser {

namespace {

constexpr std::string_view kTarget = "zyv_panels::source_browser";

namespace sp = services::plugins;

using panel_kit::qt_text;

// Reads the settings anew at each call. A plugin with no entry there has nothing kept.
std::vector<core::SyncedCollection> kept_in_settings(const std::string& plugin_id) {
    for (const auto& p : core::load_settings().accounts.plugins)
        if (p.id == plugin_id) return p.synced;
    return {};
}

/// The live panels, in the order they were made: Go to finds its window's.
std::vector<QPointer<SourceBrowserPanel>>& live_panels() {
    // Panels are added by the constructor and not removed by the destructor: a QPointer turns null
    // when its object dies, and go_to_in_window() sweeps the null ones out.
    static std::vector<QPointer<SourceBrowserPanel>> panels;
    return panels;
}

}  // namespace

// A panel already showing the source wins over an earlier one that does not. With panels on x and
// y, a link into y uses the second, while a link into z switches the first. False means that the
// window has no source browser.
bool go_to_in_window(const panel_api::TabHosts* window, const std::string& source,
                     const NodeRef& node) {
    auto& panels = live_panels();
    // Swept first, because the loop below dereferences each entry.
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
    // The source is switched first, since the node belongs to the new source.
    first->switch_source(source);
    first->go_to(node);
    return true;
}

NodeRef go_to_node(const panel_api::GoToTarget& target) {
    NodeRef node{target.name, target.display, false, std::nullopt};
    // Only the low byte holds the kind, counted from 1: 0x102 gives 2 and so NodeKind(1). A low
    // byte outside 1 to 4 leaves the kind as it was built above.
    const int low = target.kind & 0xff;
    if (low >= 1 && low <= 4) node.kind = NodeKind(low - 1);
    // Albums and playlists are what a source keeps as collections; a link may say so itself.
    node.collection =
        target.is_collection() || node.kind == NodeKind::album || node.kind == NodeKind::playlist;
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
        // This message names no source, so it is made after the switch, which also gives a value
        // outside the enumerators a text.
        case sp::PluginStatus::PluginsOff: break;
    }
    return i18n::tr("source-browser-plugins-off");
}

// The base is initialised before context_, so context.tab_hosts is read before the context is
// moved from.
SourceBrowserPanel::SourceBrowserPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                       SourceBrowserConfig config, Deps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)) {
    origin_ = panel_id();
    if (!deps_.library_db) {
        // The reader captures the library and not this, because duplicate() copies deps_ into a
        // panel that may outlive this one. Once the library is gone it gives an empty path.
        QPointer<services::Library> library = context_.library;
        deps_.library_db = [library] {
            return library ? library->db_path() : std::filesystem::path();
        };
    }
    if (!deps_.kept) deps_.kept = kept_in_settings;
    // Both models have this panel as their QObject parent, which deletes them. One reads the
    // panel's own rows, the other reads through slot_rows_.
    model_ = new queue::QueueRowsModel(*this, this);
    listing_ = new queue::QueueRowsModel(slot_rows_, this);
    search_box_.set_placeholder_id("source-browser-search");
    search_box_.set_size(1);
    search_box_.set_search_icon(true);
    // The text goes to the source's plugin as criteria: its field words,
    // not the library's query fields and values.
    search_box_.set_completion_provider(panel_api::suggest::criteria_completions());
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
                    catalogue_changed();
                });
    if (context_.player) {
        // Observed once before connecting, so that now_ already holds the current track when the
        // panel is first drawn.
        services::source_browser_observe_player(now_, *context_.player);
        connect(context_.player.data(), &services::Player::changed, this,
                &SourceBrowserPanel::player_changed);
    }
    if (context_.selection)
        connect(context_.selection.data(), &services::Selection::changed, this, [this] {
            // Publishing this panel's own selection also changes the shared one; the origin test
            // keeps it from clearing what it has just published.
            if (context_.selection->origin() == origin_ || selection_.empty()) return;
            // Cleared by hand, because drop_selection() would publish an empty set over the
            // selection another panel has just made.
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
    // A panel without a source opens no location. One with a source, restored or duplicated,
    // begins at the default location.
    if (has_source()) {
        reload_membership();
        open_location({});
    }
    // Row and header texts are translated when they are read, so a redraw is enough and nothing
    // has to be loaded again.
    panel_kit::on_language_change(this, [this] {
        redraw_rows();
        redraw();
    });
}

SourceBrowserPanel::~SourceBrowserPanel() = default;

void SourceBrowserPanel::plugins_moved() {
    const auto revision = context_.plugins->revision();
    // Most of the work is skipped on an unchanged revision, which keeps a poll each second cheap.
    if (revision == plugins_seen_) return;
    plugins_seen_ = revision;
    // A source restored before its plugin ran is named by its key until then.
    if (has_source()) update_source_label();
    if (!recover_source()) redraw();
}

QUrl SourceBrowserPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SourceBrowserView.qml"));
}

// The copy shares the context, configuration and deps, but not the open location or the selection.
std::shared_ptr<panel_api::PanelView> SourceBrowserPanel::duplicate() const {
    return std::make_shared<SourceBrowserPanel>(kind(), context_, config(), deps_);
}

// A title in the configuration comes first, then the source's label; with neither, panel_title()
// falls back to the base class.
std::optional<std::string> SourceBrowserPanel::custom_title() const {
    if (config().chrome.title) return config().chrome.title;
    if (!source_label_.empty()) return source_label_;
    return std::nullopt;
}

std::string SourceBrowserPanel::panel_title() const {
    return custom_title().value_or(KindPanel::panel_title());
}

// -------------------------------------------------------------- selection

void SourceBrowserPanel::select_row(std::size_t row, bool shift, bool ctrl) {
    if (row >= state_.rows.size()) return;
    if (shift) {
        // Every row of the range counts, headings too: what the menus and
        // Enter then act on is sorted out by kind where it matters.
        const auto from = anchor_row_.value_or(row);
        if (!ctrl) selection_.clear();
        // std::minmax returns references here, so both arguments have to be variables that outlive
        // the loop, not temporaries.
        const auto [lo, hi] = std::minmax(from, row);
        for (auto k = lo; k <= hi; ++k) selection_.insert(k);
        if (!anchor_row_) anchor_row_ = row;
    } else if (ctrl) {
        // erase() returns how many were removed, so zero means that the row was not picked and is
        // added.
        if (!selection_.erase(row)) selection_.insert(row);
        anchor_row_ = row;
    } else {
        selection_ = {row};
        anchor_row_ = row;
    }
    cursor_row_ = row;
    // A listing row picked: the strip's pick goes, and the strip is told.
    const bool strip_pick = now_.selected_entry.has_value();
    now_.selected_entry.reset();
    publish_selection();
    redraw_rows();
    if (strip_pick) Q_EMIT drawn();
}

// Publishes only if something was picked; otherwise a panel with no selection would overwrite the
// one another panel has published.
void SourceBrowserPanel::drop_selection() {
    const bool held = !selection_.empty();
    selection_.clear();
    anchor_row_.reset();
    cursor_row_.reset();
    if (held) publish_selection();
}

// Only tracks found in saved_keys_ have a library id to publish. A heading, a saved track and an
// unsaved track picked together publish one id. Each index in selection_ must lie within
// state_.rows here.
void SourceBrowserPanel::publish_selection() {
    if (!context_.selection) return;
    std::vector<services::TrackId> ids;
    for (auto k : selection_)
        if (const auto* t = std::get_if<TrackItem>(&state_.rows[k]))
            if (auto it = saved_keys_.find(t->key); it != saved_keys_.end())
                ids.push_back(it->second);
    context_.selection->selection_set(std::move(ids), origin_, this);
}

// The result tells whether the key was used. Up and Down count as used even in an empty listing,
// while Escape with nothing picked is passed on.
bool SourceBrowserPanel::handle_key(const std::string& name, bool shift, bool ctrl) {
    // Keys the search box lets through (Up and Down with no suggestions
    // open) are not the listing's.
    if (search_box_.focused()) return false;
    const std::size_t n = state_.rows.size();
    if (name == "down" || name == "up") {
        if (n == 0) return true;
        // One row a press, whatever the row is; no cursor starts at the top,
        // and a cursor left past the rows by a shorter reload comes back to
        // the last one.
        std::size_t to = 0;
        if (cursor_row_) {
            // With five rows, Down on 4 stays at 4 and Up on 0 stays at 0. A cursor left at 9 goes
            // to 4 either way. n is at least 1 here, so n - 1 cannot wrap round.
            const auto at = *cursor_row_;
            to = name == "down" ? (at >= n - 1 ? n - 1 : at + 1)
                                : (at == 0 ? 0 : std::min(at - 1, n - 1));
        }
        select_row(to, shift, false);
        reveal_row(to);
        return true;
    }
    if (name == "enter") return activate_selection();
    if (name == "escape") {
        if (selection_.empty()) return false;
        selection_.clear();
        anchor_row_.reset();
        cursor_row_.reset();
        // The empty set is published too, so whatever follows the shared selection lets go of
        // these tracks.
        publish_selection();
        redraw_rows();
        return true;
    }
    if (name == "a" && ctrl) {
        // Headings are picked as well. The cursor goes to the top, so the next Down lands on row 1
        // and picks it alone.
        for (std::size_t k = 0; k < n; ++k) selection_.insert(k);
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
    // A selection without tracks, such as several folders, leaves Enter unused.
    if (tracks.empty()) return false;
    play_rows(std::move(tracks), 0, state_.location);
    return true;
}

void SourceBrowserPanel::pressRow(int row, bool shift, bool ctrl, int clicks) {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (row < 0 || std::size_t(row) >= state_.rows.size()) return;
    const auto k = std::size_t(row);
    // A double click opens or plays and leaves the selection alone. A track plays from its row;
    // other rows open a location only if they have one.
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

// A row inside the selection stands for the whole selection, a row outside it only for itself. The
// selection is not changed either way.
std::vector<std::size_t> SourceBrowserPanel::picked_rows(std::size_t row) const {
    if (selection_.count(row)) return {selection_.begin(), selection_.end()};
    return {row};
}

void SourceBrowserPanel::keepNode() {
    const auto& l = state_.location;
    if (l.path.empty() || !l.path.back().collection) return;
    const auto& step = l.path.back();
    // The path step supplies only an id, a title and a kind, so the subtitle and picture stay
    // empty; keepRow() can fill them from its row.
    core::SyncedCollection c{step.node_id, step.title, "", std::string(kind_name(step.kind)),
                             "",           ""};
    if (const auto* kept = kept_at(l, kept_)) {
        // Removal passes the record found in kept_, not the sparse one built above.
        set_kept(*kept, false);
    } else {
        set_kept(c, true);
    }
}

void SourceBrowserPanel::keepRow(int row) {
    if (row < 0 || std::size_t(row) >= state_.rows.size()) return;
    const auto* n = std::get_if<NodeItem>(&state_.rows[std::size_t(row)]);
    if (!n || !n->collection) return;
    // Kept collections are matched by id, so a changed title or subtitle still finds the same one.
    const bool kept =
        std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.id == n->id; });
    set_kept({n->id, n->title, n->subtitle, std::string(kind_name(n->kind)), n->art, ""}, !kept);
}

void SourceBrowserPanel::saveMark(int row) {
    if (row < 0 || std::size_t(row) >= state_.rows.size()) return;
    const auto* t = std::get_if<TrackItem>(&state_.rows[std::size_t(row)]);
    if (!t) return;
    // Read once, so a save that changes the state straight away is not undone by the second test.
    // Any state other than empty or "saved" makes the click do nothing.
    const auto state = saved_state(t->key);
    if (state.empty()) save_rows({*t});
    if (state == "saved") unsave_rows({*t});
}

// Choosing the field already sorted by clears the sort, as an empty name does: "title" twice sorts
// and then returns to no sort.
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
    // The address comes with the source's notice, so only a web link is handed to the desktop.
    if (!panel_api::is_web_link(url)) {
        base::log_info(kTarget, "source browser: not opening a notice link that is no web page");
        return;
    }
    // open_url may be unset, in which case the click has no effect.
    if (const auto& open = panel_api::desktop_ops().open_url) open(url);
}

// ------------------------------------------------------------------ player

void SourceBrowserPanel::player_changed() {
    if (!context_.player) return;
    // The call updates now_ and returns false when nothing in it changed, so other player changes
    // cost no redraw.
    if (!services::source_browser_observe_player(now_, *context_.player)) return;
    redraw_rows();
    redraw();
}

// -------------------------------------------------------------------- view

void SourceBrowserPanel::redraw() {
    Q_EMIT drawn();
    Q_EMIT changed();
}

// For rows that are the same but look different. Raising tiles_revision_ together with
// tilesChanged makes the tiles follow the models.
void SourceBrowserPanel::redraw_rows() {
    model_->redraw_rows();
    listing_->redraw_rows();
    ++tiles_revision_;
    Q_EMIT tilesChanged();
}

// For a new row set. relayout() comes first, so that the models are reset over the new layout and
// not the old one.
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
        out.push_back(QVariantMap{{"key", qt_text(s.key)}, {"label", qt_text(s.label)}});
    return out;
}

// A crumb without a target gets -1, which no valid index can equal.
QVariantList SourceBrowserPanel::crumb_list() const {
    QVariantList out;
    for (const auto& c : crumbs(state_.location))
        out.push_back(
            QVariantMap{{"target", c.target ? int(*c.target) : -1}, {"label", qt_text(c.label)}});
    return out;
}

QVariantList SourceBrowserPanel::view_list() const {
    QVariantList out;
    for (const auto& v : state_.views)
        out.push_back(QVariantMap{
            {"id", qt_text(v.id)}, {"label", qt_text(v.label)}, {"chosen", state_.view == v.id}});
    return out;
}

QVariantList SourceBrowserPanel::field_list() const {
    QVariantList out;
    for (const auto& f : state_.fields)
        out.push_back(QVariantMap{
            {"id", qt_text(f.id)}, {"label", qt_text(f.label)}, {"chosen", state_.sort == f.id}});
    return out;
}

QString SourceBrowserPanel::source_icon() const {
    if (!context_.plugins) return {};
    auto icon = context_.plugins->owner_icon(config().source);
    return icon ? qt_text(*icon) : QString();
}

// A plugin problem hides a load error: load_error_text() is empty while problem_ is set, so the
// two messages do not show together.
QString SourceBrowserPanel::problem_message() const {
    return problem_ ? qt_text(problem_text(*problem_, source_label_)) : QString();
}

QString SourceBrowserPanel::load_error_text() const {
    return !problem_ && state_.load_error ? qt_text(*state_.load_error) : QString();
}

QString SourceBrowserPanel::error_title() const {
    if (!error_notice_) return {};
    const auto& e = *error_notice_;
    return qt_text(e.title_arg.empty() ? i18n::tr(e.title)
                                       : i18n::tr(e.title, {{"title", e.title_arg}}));
}

// The title is a message id in all cases, but the detail may be ready-made text; detail_id tells
// which.
QString SourceBrowserPanel::error_detail() const {
    if (!error_notice_) return {};
    const auto& e = *error_notice_;
    return qt_text(e.detail_id ? i18n::tr(e.detail) : e.detail);
}

QString SourceBrowserPanel::notice_text() const {
    if (!state_.notice) return {};
    // The Library page is read from library.db, never from the source: its
    // only notice is our own, worded now so it follows the language.
    const auto& l = state_.location;
    if (l.library && !l.query && l.path.empty())
        return qt_text(i18n::tr("source-browser-library-empty", {{"source", source_label_}}));
    return qt_text(state_.notice->text);
}

bool SourceBrowserPanel::notice_setup() const {
    return state_.notice && state_.notice->kind == zyv::plugins::NoticeKind::setup;
}

QString SourceBrowserPanel::notice_link_label() const {
    if (!state_.notice || !state_.notice->link) return {};
    auto label = state_.notice->link->label;
    // A label that is empty or only blanks would give a link with nothing to click, so it gets the
    // general wording.
    if (label.find_first_not_of(" \t\n") == std::string::npos)
        label = i18n::tr("source-browser-open-link");
    return qt_text(label);
}

// The path is tested first, because back() on an empty one is undefined.
bool SourceBrowserPanel::node_busy() const {
    const auto& l = state_.location;
    return !l.path.empty() && busy_keys_.count(l.path.back().node_id);
}

QString SourceBrowserPanel::keep_label() const {
    const auto& l = state_.location;
    // node_actions() must be false for an empty path, since back() follows it directly.
    if (!node_actions() || !l.path.back().collection) return {};
    return qt_text(i18n::tr(kept_at(l, kept_) ? "source-browser-remove-from-library"
                                              : "source-browser-add-to-library"));
}

bool SourceBrowserPanel::keep_busy() const {
    const auto& l = state_.location;
    return !l.path.empty() && syncing_ids_.count(l.path.back().node_id);
}

// Empty when nothing plays or the track is not in the catalogue. The separator is added only when
// there is an artist, so a lone title stands without a trailing dot.
QString SourceBrowserPanel::now_playing_text() const {
    if (!now_.now_item || !context_.library) return {};
    const auto& item = *now_.now_item;
    auto track = context_.library->catalog_track(
        {zyv::library::source_name(item.source), item.path, item.sub_track});
    if (!track) return {};
    return qt_text(track->artist.empty() ? track->title : track->title + " · " + track->artist);
}

// The QML delegates reach the row values by these names, so a renamed role must be renamed there
// too.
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

// The row must be within state_.rows, and state_.row_values must have an entry at the same index.
// Selection and cells are answered before the split by row type, because they apply to headings
// too.
QVariant SourceBrowserPanel::row_data(std::size_t row, int role) const {
    const auto& r = state_.rows[row];
    if (role == SelectedRole) return selection_.count(row) > 0;
    if (role == CellsRole) {
        QStringList cells;
        const auto& values = state_.row_values[row];
        // One cell for each field, in field order and empty where the row has no value, so later
        // cells stay under their own columns. A row with only the second of two fields gives an
        // empty cell and then its value.
        for (const auto& f : state_.fields) {
            const auto* v = value_of(values, f.id);
            cells.push_back(v ? qt_text(value_text(f.kind, *v)) : QString());
        }
        return cells;
    }
    if (const auto* n = std::get_if<NodeItem>(&r)) {
        const bool kept =
            std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.id == n->id; });
        switch (role) {
            case KindRole: return QStringLiteral("node");
            case TitleRole: return qt_text(n->title);
            case SubtitleRole: {
                auto it = member_counts_.find(n->id);
                // The member count is added only for a kept node whose count is known and which is
                // not syncing. A subtitle "Live" then becomes "Live, " followed by the count text;
                // without a subtitle the count stands alone.
                if (!kept || it == member_counts_.end() || syncing_ids_.count(n->id))
                    return qt_text(n->subtitle);
                auto count = i18n::tr("source-browser-members", {{"count", double(it->second)}});
                return qt_text(n->subtitle.empty() ? count : n->subtitle + ", " + count);
            }
            case IconRole: return qt_text(std::string(node_icon(*n)));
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
        // Both source and key must match, since two sources may use the same key. An item with a
        // sub-track other than 0 matches no row.
        const bool playing = now_.now_item && now_.now_item->sub_track == 0 &&
                             now_.now_item->source == config().source &&
                             now_.now_item->path == t->key;
        switch (role) {
            case KindRole: return QStringLiteral("track");
            case TitleRole: return qt_text(t->title);
            case SubtitleRole: return qt_text(t->artist);
            case IconRole: return QStringLiteral("icons/music.svg");
            case PlayingRole: return playing;
            case BusyRole: {
                // A track waiting to start shows as busy. The playing test keeps the row from
                // showing as playing and pending at once.
                const bool pending = now_.pending_item &&
                                     now_.pending_item->source == config().source &&
                                     now_.pending_item->path == t->key && !playing;
                return busy_keys_.count(t->key) > 0 || pending;
            }
            case SavedRole: return qt_text(saved_state(t->key));
            case PictureRole: return art_of(t->key);
            case DurationRole:
                // Zero means no known duration and gives an empty text. 185000 ms is passed on as
                // 185 seconds; dividing by 1000.0 keeps the fraction.
                return t->duration_ms ? qt_text(i18n::format_clock(t->duration_ms / 1000.0))
                                      : QString();
            case NumberRole: {
                const auto& l = state_.location;
                // Numbers are given only on an album's own page, not in search results or
                // elsewhere. There a track without a number gives an empty text, while other pages
                // give an invalid QVariant, so the view can tell the two apart.
                const bool album = !l.query && !l.path.empty() && !l.path.back().query &&
                                   l.path.back().kind == NodeKind::album;
                if (!album) return QVariant();
                return t->track_no ? QString::number(t->track_no) : QString();
            }
            default: return {};
        }
    }
    // Only a heading can be left here. std::get throws for any other type, so a new row type needs
    // its own branch above.
    const auto& s = std::get<SectionItem>(r);
    switch (role) {
        case KindRole: return QStringLiteral("section");
        // A heading with a message id is translated at each read and follows the language;
        // otherwise its title is shown as it is.
        case TitleRole: return qt_text(s.message.empty() ? s.title : i18n::tr(s.message));
        default: return {};
    }
}

}  // namespace zyv::panels::source_browser
