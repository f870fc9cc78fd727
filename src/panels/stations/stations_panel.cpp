/*
 * Shows the library's radio stations as rows, plays, imports and removes them, and follows the
 * player to mark the one on air. Database work goes through run_job: a worker thread writes and
 * reads the list back, and a queued call hands the result to apply on the UI thread. The selection
 * is kept as URLs in state_ and published as library ids under this panel's origin, so that its
 * own changes can be told from those of other panels. Player changes redraw single rows, while a
 * new list resets the model.
 */
#include "panels/stations/stations_panel.h"

#include <QFile>
#include <QPointer>

#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/sqlite/connection.h"
#include "library/store/library_db.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "panels/library/shared/menu_actions.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/radio/radio.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::stations {

namespace {

constexpr std::string_view kTarget = "zyv_panels::stations";

using panel_kit::qt_text;

}  // namespace

StationsPanel::StationsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             StationsConfig config, StationsDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)) {
    // The origin goes out with each published selection. The listener below compares it to skip
    // this panel's own changes, which would otherwise clear the selection just made.
    origin_ = panel_id();
    // One job at a time, in the order asked: a removal is read back after it.
    worker_.setMaxThreadCount(1);
    if (!deps_.library_db) {
        QPointer<services::Library> library = context_.library;
        // The path is asked for at each job, not once, and a library that is gone gives an empty
        // path, which the job treats as nothing to open.
        deps_.library_db = [library] {
            return library ? library->db_path() : std::filesystem::path();
        };
    }
    if (!deps_.pick_file)
        deps_.pick_file = [](std::function<void(std::optional<std::filesystem::path>)> done) {
            panel_api::pick_file_to_open(std::move(done));
        };
    model_ = new queue::QueueRowsModel(*this, this);
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (e == services::LibraryEvent::Changed) reload_stations();
                });
    if (context_.player) {
        services::stations_observe_player(now_, *context_.player);
        // Both player snapshots are filled before the signal is connected, so the first change is
        // compared with the real state and not with an empty one.
        refusal_ = context_.player->stream_refusal();
        connect(context_.player.data(), &services::Player::changed, this,
                &StationsPanel::player_changed);
    }
    if (context_.thumbs)
        connect(context_.thumbs.data(), &services::Thumbs::changed, this,
                [this] { model_->redraw_rows(); });
    if (context_.selection)
        connect(context_.selection.data(), &services::Selection::changed, this, [this] {
            // When another panel takes over the shared selection, this one lets go of its own,
            // anchor and cursor included. It does not publish that, since an empty selection from
            // here would overwrite the other panel's.
            if (context_.selection->origin() == origin_) return;
            if (state_.selection.empty()) return;
            state_ = {};
            model_->redraw_rows();
            redraw();
        });
    reload_stations();
    panel_kit::on_language_change(this, [this] {
        model_->redraw_rows();
        redraw();
    });
}

StationsPanel::~StationsPanel() {
    // A job still running would answer a panel that is gone.
    worker_.clear();
    // Jobs not yet started have been dropped; a running one is waited for, because it still posts
    // its answer to this object. Qt discards calls queued for an object once that object is
    // destroyed, so the answer is never delivered.
    worker_.waitForDone();
}

QUrl StationsPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/StationsView.qml"));
}

std::shared_ptr<panel_api::PanelView> StationsPanel::duplicate() const {
    // The copy takes over the configuration and the dependencies but not the selection, and its
    // constructor reads the list for itself.
    return std::make_shared<StationsPanel>(kind(), context_, config(), deps_);
}

// ------------------------------------------------------------------ jobs

void StationsPanel::run_job(std::function<void(zyv::library::sqlite::Connection&)> work,
                            std::function<void(bool)> done) {
    // The serial tells the newest job from older ones when their answers arrive; pending_ counts
    // the jobs asked for and not yet answered.
    const std::uint64_t serial = ++serial_;
    ++pending_;
    redraw();
    QPointer<StationsPanel> self(this);
    // The path is fetched here, on the UI thread, because the default callback reads the library
    // object. The worker gets only the finished path.
    const auto db = deps_.library_db();
    worker_.start([self, serial, db, work = std::move(work), done = std::move(done)] {
        Listing listing;
        bool opened = false;
        if (!db.empty()) {
            if (auto conn = zyv::library::open_library_connection(db)) {
                opened = true;
                // The write comes before the read on the same connection, so the listing already
                // shows its effect. A plain reload passes no work.
                if (work) work(*conn);
                // Without a path, a connection or a result the listing stays empty, and applying
                // it leaves the panel with no rows.
                if (auto rows = zyv::library::station_rows(*conn))
                    listing.stations = std::move(*rows);
            }
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, serial, opened, done, listing = std::move(listing)]() mutable {
                if (!self) return;
                --self->pending_;
                // With jobs 4 and 5 both asked for, the answer of 4 finds serial_ at 5 and its
                // listing is thrown away; the answer of 5 is applied. This spares a model reset
                // for a list that is about to be replaced.
                if (serial == self->serial_) {
                    self->apply(std::move(listing));
                } else {
                    // A newer job reads the list again after this one.
                    ++self->dropped_;
                    self->redraw();
                }
                // The callback runs last, and for a dropped listing too. After the newest job it
                // sees the new rows and ids, which the selection published from it relies on.
                if (done) done(opened);
            },
            Qt::QueuedConnection);
    });
}

void StationsPanel::apply(Listing listing) {
    ++loads_;
    stations_ = std::move(listing.stations);
    track_ids_.clear();
    // The id table has to be rebuilt before the lines below, which use it to tell whether a URL is
    // still listed.
    for (const auto& s : stations_) track_ids_[s.path] = s.id;
    std::erase_if(state_.selection, [&](const std::string& url) { return !track_ids_.count(url); });
    if (state_.anchor && !track_ids_.count(*state_.anchor)) state_.anchor.reset();
    if (state_.cursor && !track_ids_.count(*state_.cursor)) state_.cursor.reset();
    if (context_row_ && *context_row_ >= stations_.size()) context_row_.reset();
    // The reset makes the view ask for its rows again, so it comes after the list, the ids and the
    // selection agree with each other.
    model_->reset_rows();
    redraw();
}

void StationsPanel::reload_stations() {
    run_job({});
}

void StationsPanel::remove_stations(const std::vector<std::string>& urls) {
    QPointer<StationsPanel> self(this);
    run_job(
        [urls](zyv::library::sqlite::Connection& conn) {
            // Each URL is removed on its own: a failure is logged and the rest are still tried.
            for (const auto& url : urls)
                if (auto r = zyv::library::remove_station(conn, url); !r)
                    base::log_warn(kTarget, "stations: removing a station failed: {}",
                                   r.error().message);
        },
        [self](bool opened) {
            if (!self || !opened) return;
            if (self->context_.library) self->context_.library->catalog_refresh_or_defer();
            // The reloaded list has dropped the removed URLs from state_, so the shared selection
            // is sent again without their ids.
            self->publish_selection();
        });
}

void StationsPanel::add_station_rows(std::vector<zyv::library::StationEntry> entries) {
    QPointer<StationsPanel> self(this);
    // The flag is set on the worker and read in the callback on the UI thread, so both closures
    // share it. The queued call between them makes sure the write is seen.
    auto written = std::make_shared<bool>(false);
    // Counted now because the entries are moved into the job, and the log text still needs the
    // number.
    const std::size_t count = entries.size();
    run_job(
        [entries = std::move(entries), written, count](zyv::library::sqlite::Connection& conn) {
            if (auto r = zyv::library::save_stations(conn, entries); r)
                *written = true;
            else
                base::log_warn(kTarget, "stations: writing {} rows failed: {}", count,
                               r.error().message);
        },
        [self, written](bool opened) {
            // A database that did not open, or a failed write, leaves the notice as it was and
            // asks for no refresh.
            if (!self || !opened || !*written) return;
            self->notice_.reset();
            if (self->context_.library) self->context_.library->catalog_refresh_or_defer();
            self->publish_selection();
        });
}

void StationsPanel::start_station_import() {
    QPointer<StationsPanel> self(this);
    deps_.pick_file([self](std::optional<std::filesystem::path> path) {
        // The dialog can outlast the panel, and cancelling it gives no path; both end the import.
        if (!self || !path) return;
        // Reading and parsing leave the UI thread; the answer comes back to it.
        QThreadPool::globalInstance()->start([self, path = *path] {
            QFile file(QString::fromStdString(path.string()));
            if (!file.open(QIODevice::ReadOnly)) return;
            const QByteArray bytes = file.readAll();
            // The bytes have to be valid UTF-8 before they are parsed. Such a file, like one that
            // cannot be opened, ends the import without a notice.
            if (!zyv::library::sqlite::valid_utf8(
                    std::string_view(bytes.constData(), bytes.size())))
                return;
            auto entries =
                zyv::library::parse_station_list(std::string_view(bytes.constData(), bytes.size()));
            QMetaObject::invokeMethod(
                self.data(),
                [self, entries = std::move(entries)]() mutable {
                    if (self) self->finish_station_import(std::move(entries));
                },
                Qt::QueuedConnection);
        });
    });
}

void StationsPanel::finish_station_import(std::vector<zyv::library::StationEntry> entries) {
    // A file that was read but held no stations is answered with a notice, and no job is started
    // for it.
    if (entries.empty()) {
        notice_ = i18n::tr("stations-import-empty");
        redraw();
        return;
    }
    add_station_rows(std::move(entries));
}

// ------------------------------------------------------------- selection

void StationsPanel::select_station(std::size_t row, bool shift, bool ctrl) {
    if (row >= stations_.size()) return;
    // The qualified call reaches the plain function that changes state_. Publishing comes after
    // it, since it reads the new selection from there.
    stations::select_station(state_, stations_, row, shift, ctrl);
    publish_selection();
    model_->redraw_rows();
    redraw();
}

void StationsPanel::publish_selection() {
    if (!context_.selection) return;
    // The ids go out in list order. URLs missing from the id table are left out.
    context_.selection->selection_set(
        station_track_ids(selected_station_keys(stations_, state_.selection), track_ids_), origin_,
        this);
}

// The result says whether the key was used. Arrows and Enter count as used even when there is
// nothing to move to or play, while "a" without Ctrl and Escape without a selection are left to
// the caller.
bool StationsPanel::handle_stations_key(const std::string& name, bool shift, bool ctrl) {
    const std::size_t n = stations_.size();
    if (name == "a") {
        if (!ctrl || n == 0) return false;
        state_.selection.clear();
        for (const auto& s : stations_) state_.selection.insert(s.path);
        // Both marks go to the first row, so after selecting everything "down" moves to the second
        // one.
        state_.anchor = state_.cursor = stations_.front().path;
        publish_selection();
        model_->redraw_rows();
        redraw();
        return true;
    }
    if (name == "down" || name == "up") {
        if (n == 0) return true;
        std::optional<std::size_t> at;
        if (state_.cursor)
            for (std::size_t i = 0; i < n; ++i)
                if (stations_[i].path == *state_.cursor) at = i;
        std::size_t target = 0;
        // The target stops at both ends: with three rows, "down" on the last stays at 2 and "up"
        // on the first stays at 0. Without a listed cursor either key goes to row 0.
        if (at) target = name == "down" ? std::min(*at + 1, n - 1) : (*at > 0 ? *at - 1 : 0);
        // Ctrl is passed as false, so an arrow moves or extends the selection and never toggles a
        // row.
        select_station(target, shift, false);
        Q_EMIT scrollTo(int(target));
        return true;
    }
    if (name == "enter") {
        auto urls = selected_station_keys(stations_, state_.selection);
        if (!urls.empty()) play_stations(urls);
        return true;
    }
    if (name == "escape") {
        if (state_.selection.empty()) return false;
        state_ = {};
        publish_selection();
        model_->redraw_rows();
        redraw();
        return true;
    }
    return false;
}

void StationsPanel::play_stations(const std::vector<std::string>& urls) {
    if (!context_.player || urls.empty()) return;
    std::vector<services::ItemKey> items;
    // The key's path is the station's URL, which is what playing_row and row_data compare the
    // current item with.
    for (const auto& url : urls) items.push_back(radio_station_identity(url));
    context_.player->play_items(std::move(items), 0);
    redraw();
}

std::optional<std::size_t> StationsPanel::row_of_url(const std::string& url) const {
    for (std::size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i].path == url) return i;
    return std::nullopt;
}

// The caller has to make sure there is a player. The old row is looked up before refusal_ is
// replaced, so that its message can be cleared. When the same row is refused for another reason,
// before and after are equal and it is redrawn once.
void StationsPanel::follow_refusal() {
    const auto& now = context_.player->stream_refusal();
    if (now == refusal_) return;
    const auto before = refusal_ ? row_of_url(refusal_->item.path) : std::nullopt;
    refusal_ = now;
    const auto after = refusal_ ? row_of_url(refusal_->item.path) : std::nullopt;
    if (before != after) redraw_row(before);
    redraw_row(after);
}

std::optional<std::string> StationsPanel::row_failure(std::size_t row) const {
    // The refusal is matched by URL and not by row number, so the message stays with its station
    // when the list changes.
    if (!refusal_ || row >= stations_.size() || refusal_->item.path != stations_[row].path)
        return std::nullopt;
    return i18n::tr("stations-unreachable", {{"reason", i18n::reason_text(refusal_->reason)}});
}

void StationsPanel::press(std::size_t row, bool shift, bool ctrl, int clicks) {
    if (row >= stations_.size()) return;
    // A double click plays the clicked station alone, whatever is selected, and leaves the
    // selection as it is.
    if (clicks >= 2) {
        play_stations({stations_[row].path});
        return;
    }
    select_station(row, shift, ctrl);
}

void StationsPanel::right_press(std::optional<std::size_t> row) {
    // Cleared first, so that a press outside the rows opens the panel menu without entries for an
    // earlier station.
    context_row_.reset();
    if (!row || *row >= stations_.size()) return;
    context_row_ = row;
    // A press on a selected row keeps the whole selection, and the menu then acts on all of it. A
    // press on any other row selects that row alone.
    if (!state_.selection.count(stations_[*row].path)) select_station(*row, false, false);
}

// ---------------------------------------------------------------- player

std::optional<std::size_t> StationsPanel::playing_row() const {
    if (!now_.now_item) return std::nullopt;
    // A station that refused the stream does not count as playing, even if it is still the
    // player's current item.
    if (refusal_ && refusal_->item.path == now_.now_item->path) return std::nullopt;
    for (std::size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i].path == now_.now_item->path) return i;
    return std::nullopt;
}

void StationsPanel::redraw_row(std::optional<std::size_t> row) {
    if (!row || *row >= stations_.size()) return;
    const auto at = model_->index(int(*row));
    // No roles are named, which in Qt means that all of them may have changed, so the view reads
    // the whole row again.
    Q_EMIT model_->dataChanged(at, at);
}

void StationsPanel::player_changed() {
    if (!context_.player) return;
    // This comes first because playing_row depends on refusal_, and it has to run even when the
    // observation below reports no change.
    follow_refusal();
    // Taken before now_ is updated. When play moves from row 1 to row 4, row 1 is redrawn to lose
    // its mark and row 4 to gain it.
    const auto before = playing_row();
    if (!services::stations_observe_player(now_, *context_.player)) return;
    // Only the rows whose look changed are drawn again: the clocks tick on
    // the playing row alone.
    const auto after = playing_row();
    ++ticks_;
    if (before != after) redraw_row(before);
    redraw_row(after);
}

// ------------------------------------------------------------------ view

void StationsPanel::redraw() {
    Q_EMIT drawn();
}

QHash<int, QByteArray> StationsPanel::role_names() const {
    using R = queue::QueueRowsModel::Role;
    // These names are how the QML view reads the values that row_data returns for each role.
    return {{R::SelectedRole, "selected"}, {NameRole, "name"},      {DetailsRole, "details"},
            {PlayingRole, "playing"},      {ClocksRole, "clocks"},  {SongRole, "song"},
            {PictureRole, "picture"},      {FailureRole, "failure"}};
}

QVariant StationsPanel::row_data(std::size_t row, int role) const {
    // The row has to lie inside stations_; it is not checked here.
    const auto& s = stations_[row];
    using R = queue::QueueRowsModel::Role;
    // A station that could not be opened says so on its row; it is not on
    // air, even while the queue still stands on it.
    const auto failure = row_failure(row);
    const bool playing = !failure && now_.now_item && now_.now_item->path == s.path;
    switch (role) {
        case FailureRole: return failure ? qt_text(*failure) : QString();
        case R::SelectedRole: return state_.selection.count(s.path) > 0;
        case NameRole: return qt_text(station_name(s));
        case DetailsRole: return qt_text(station_details(s));
        case PlayingRole: return playing;
        case ClocksRole: {
            if (!playing || !context_.player) return QString();
            // The times are read from the player at the moment of drawing, not from now_, so
            // redrawing the row is enough to move its clocks.
            const auto np = context_.player->now_playing();
            if (!np) return QString();
            return qt_text(station_clocks(context_.player->live_title_elapsed(), np->position));
        }
        case SongRole: {
            if (!playing || !context_.player) return QString();
            const auto np = context_.player->now_playing();
            return qt_text(station_song_line(context_.player->now_playing_live_tags(),
                                             np && np->entry_state == playback::kStateGone));
        }
        case PictureRole: {
            if (!context_.thumbs) return {};
            // Until the picture is ready the role is empty. The Thumbs signal connected in the
            // constructor redraws the rows, and the lookup is then made again.
            const auto look = context_.thumbs->thumbnail(s.path);
            if (look.state == services::ThumbLookup::State::Ready && look.picture)
                return look.picture->image;
            return {};
        }
        default: return {};
    }
}

// ----------------------------------------------------------------- menus

void StationsPanel::findStations() {
    panel_api::open_station_directory(context_);
}

void StationsPanel::manageStations() {
    library::open_radio_settings(0);
}

std::optional<std::vector<panel_api::MenuEntry>> StationsPanel::toolbar_buttons() const {
    panel_api::MenuEntry find;
    find.id = "stations-find";
    find.label = i18n::tr("stations-find");
    find.tooltip = find.label;
    find.icon = "icons/search.svg";
    // The action keeps its own copy of the context, so it does not reach back into this panel when
    // it runs.
    auto context = context_;
    find.action = [context] { panel_api::open_station_directory(context); };
    return std::vector<panel_api::MenuEntry>{std::move(find)};
}

panel_api::Menu StationsPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    QPointer<StationsPanel> self(this);
    menu.add(library::manage_stations_menu_entry(window));
    menu.action("stations-import", i18n::tr("stations-import"), "icons/download.svg", [self] {
        if (self) self->start_station_import();
    });
    return menu;
}

panel_api::Menu StationsPanel::station_menu(panel_api::WindowId window) {
    panel_api::Menu menu;
    if (!context_row_ || *context_row_ >= stations_.size())
        return panel_api::panel_menu(*this, std::move(menu), window);
    auto targets = selected_station_keys(stations_, state_.selection);
    // The selection can be empty although a row was pressed, for instance after another panel took
    // over the shared selection. The menu then acts on the pressed row alone.
    if (targets.empty()) targets = {stations_[*context_row_].path};
    const std::size_t n = targets.size();
    const auto ids = station_track_ids(targets, track_ids_);
    std::optional<std::string> homepage;
    // The homepage comes from the tags of the stream being heard, so it is offered only when the
    // one target is the station the player stands on.
    if (n == 1 && now_.now_item && now_.now_item->path == targets.front() && context_.player) {
        const auto tags = services::radio_player_view(*context_.player)->audible_tags();
        if (tags.facts) {
            std::string url = tags.facts->url;
            const auto first = url.find_first_not_of(" \t\r\n");
            const auto last = url.find_last_not_of(" \t\r\n");
            // White space around the address is cut off. A text of nothing else finds no first
            // character, becomes empty and adds no entry.
            url = first == std::string::npos ? std::string() : url.substr(first, last - first + 1);
            if (!url.empty()) homepage = url;
        }
    }
    QPointer<StationsPanel> self(this);
    const std::string play_label =
        n == 1 ? i18n::tr("stations-play")
               : i18n::tr("stations-play-count", {{"count", std::int64_t(n)}});
    // The targets are copied into the actions, so they act on the stations the menu was opened for
    // even if the selection changes while it is open.
    panel_api::PlayAction play{this, [self, targets] {
                                   if (self) self->play_stations(targets);
                               }};
    menu =
        panel_api::track_context_menu(std::move(menu), context_, ids, play_label, {}, window, play);
    // The entry for several stations has its own id as well as its own label with the count.
    menu.action(n == 1 ? "stations-remove" : "stations-remove-count",
                n == 1 ? i18n::tr("stations-remove")
                       : i18n::tr("stations-remove-count", {{"count", std::int64_t(n)}}),
                "icons/trash-2.svg", [self, targets] {
                    if (self) self->remove_stations(targets);
                });
    if (homepage)
        menu.action("stations-homepage", i18n::tr("stations-homepage"), "icons/external-link.svg",
                    [link = *homepage] {
                        // Only web pages go to the desktop: a stream may announce anything.
                        if (!panel_api::is_web_link(link)) {
                            base::log_info(kTarget, "stations: not opening {}", link);
                            return;
                        }
                        // The desktop hook may be unset, in which case the entry does nothing.
                        if (const auto& open = panel_api::desktop_ops().open_url) open(link);
                    });
    menu.separator();
    return panel_api::panel_menu(*this, std::move(menu), window);
}

QObject* StationsPanel::rowMenu(int row) {
    // A negative row stands for a press outside the rows. This has to come before the menu is
    // built, since station_menu reads the pressed row and the selection that it sets.
    right_press(row >= 0 ? std::optional<std::size_t>(std::size_t(row)) : std::nullopt);
    // Each call makes a new model with this panel as its parent, so Qt deletes it with the panel
    // if nothing has done so earlier.
    return new panel_api::MenuModel(station_menu(panel_api::shown_window(*this)), this);
}

}  // namespace zyv::panels::stations
