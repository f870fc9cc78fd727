// Playing from the history (the tracks around a line, the look-up of plays
// the library no longer holds), the lines' cells, covers and hover texts,
// and the panel's menus.
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "core/panel/panel_look.h"
#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "panel_api/group_head/head_values.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/query_options.h"
#include "panel_api/track_ui/cell_fit.h"
#include "panels/history/history_panel.h"
#include "panels/unknown_play/play_around.h"
#include "services/plugin_hooks.h"
#include "services/thumbs/thumbs.h"
#include "services/unknown/unknown_plays.h"
#include "services/unknown_resolver/unknown_resolver.h"

namespace zyv::panels::history {

namespace lib = zyv::library;

namespace {

// 84 px, or the longest age the locale writes: each unit at the counts that
// pick its plural forms and at its largest.
float last_played_width() {
    return panel_api::locale_cell_width("lastplayed", 84, [] {
        std::vector<std::string> texts{i18n::format_ago(0)};
        // The largest counts stop just short of the next unit: 59 minutes are 3,540 s against
        // 3,600 for an hour, and 52 weeks are 31,449,600 s against 31,536,000 for a year. A new
        // unit needs its own row, or its text could outgrow the measured width.
        const std::pair<std::int64_t, std::vector<std::int64_t>> units[] = {
            {60, {1, 2, 5, 22, 59}},
            {3'600, {1, 2, 5, 22, 23}},
            {86'400, {1, 2, 5, 6}},
            {604'800, {1, 2, 5, 22, 52}},
            {31'536'000, {1, 2, 5, 22, 99}}};
        for (const auto& [seconds, counts] : units)
            for (std::int64_t n : counts) texts.push_back(i18n::format_ago(n * seconds));
        return texts;
    });
}

// A failed look-up gives an empty list instead of an error, so the result's length and positions
// must not be matched against ids. Empty ids return before the catalogue is asked.
std::vector<services::ItemKey> items_of(services::Library& library,
                                        const std::vector<TrackId>& ids) {
    std::vector<services::ItemKey> out;
    if (ids.empty()) return out;
    // A part the catalogue cannot read is left out rather than stopping the play.
    auto found = library.catalog_track_locations(ids);
    if (!found) return out;
    for (const auto& at : *found) out.push_back(services::item_of(at));
    return out;
}

// Yields an id just when the choice already holds one source. Whatever else unknown_play_source
// can answer becomes nullopt, and the caller plays on without a source.
std::optional<std::string> decided_source() {
    const auto choice = unknown_play::unknown_play_source(std::nullopt);
    if (const auto* s = std::get_if<unknown_play::UnknownSource>(&choice)) return s->id;
    return std::nullopt;
}

}  // namespace

// A clock set before 1970 would give a negative count, so the result is held at 0.
std::int64_t unix_now_seconds() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    return std::max<std::int64_t>(0, s);
}

PlayWindow play_window_over(const std::vector<TrackId>& ids, std::size_t line) {
    PlayWindow w;
    const std::size_t n = ids.size();
    // A line past the end gives a window without ids, so a caller must pass a valid line before it
    // indexes ids with position.
    if (line >= n) return w;
    const std::size_t start =
        std::min(n > kPlayWindow ? n - kPlayWindow : 0, line > kPlayLead ? line - kPlayLead : 0);
    const std::size_t end = std::min(n, start + kPlayWindow);
    w.ids.assign(ids.begin() + std::ptrdiff_t(start), ids.begin() + std::ptrdiff_t(end));
    w.position = line - start;
    // The distinct ids come from the whole list and not from the cut window, each at its first
    // appearance: 7, 3, 7, 5 becomes 7, 3, 5.
    std::unordered_set<TrackId> seen;
    for (TrackId id : ids)
        if (seen.insert(id).second) w.distinct.push_back(id);
    return w;
}

// ------------------------------------------------------------- playing

std::vector<TrackId> HistoryPanel::line_track_ids() const {
    // Gives one id per entry line, in the order shown, with repeats kept. play_window counts its
    // position over the same lines, so the kinds skipped here and there must stay the same or the
    // wrong track would start.
    std::vector<TrackId> ids;
    ids.reserve(entries_.size());
    for (const auto& l : lines_) {
        if (l.kind != HistoryLine::Kind::entry) continue;
        // A live play of a song the library holds plays the library's copy.
        const auto& match = l.entry < live_matches_.size() ? live_matches_[l.entry] : std::nullopt;
        // live_matches_ may be shorter than entries_, and an index past its end counts as no
        // match. The entry index itself is not checked here, so lines_ and entries_ have to be
        // changed together.
        ids.push_back(match ? match->track : TrackId(entries_[l.entry].track_id));
    }
    return ids;
}

// Turns an index into entries_ into a position among the entry lines, which can differ from the
// row on screen. With a heading, entry 0, entry 1, a heading and entry 2, the last one sits on row
// 4 but has position 2. An entry that has no line gives nullopt.
std::optional<PlayWindow> HistoryPanel::play_window(std::size_t entry) const {
    if (entry >= entries_.size()) return std::nullopt;
    std::size_t position = 0;
    bool found = false;
    for (const auto& l : lines_) {
        if (l.kind != HistoryLine::Kind::entry) continue;
        if (l.entry == entry) {
            found = true;
            break;
        }
        ++position;
    }
    if (!found) return std::nullopt;
    return play_window_over(line_track_ids(), position);
}

// Unknown plays branch off before the library is needed, since they are searched for by artist and
// title. The anchor matters to that branch alone; a library play ignores it.
void HistoryPanel::play_entry(std::size_t entry, std::optional<QPointF> anchor) {
    if (entry >= entries_.size()) return;
    if (entries_[entry].source == "unknown") {
        find_and_play(entry, std::nullopt, anchor);
        return;
    }
    if (!context_.library || !context_.player) return;
    const auto window = play_window(entry);
    if (!window) return;
    const auto& ids = window->ids;
    const std::size_t at = window->position;
    // The chosen track is looked up by itself, and nothing plays if that fails. The tracks before
    // and after are two further look-ups, so losing one of those parts neither stops the chosen
    // track nor changes which item starts.
    auto played = context_.library->catalog_track_locations({ids[at]});
    if (!played || played->empty()) return;
    auto before = items_of(*context_.library, {ids.begin(), ids.begin() + std::ptrdiff_t(at)});
    auto after = items_of(*context_.library, {ids.begin() + std::ptrdiff_t(at) + 1, ids.end()});
    // The window limits what is queued at once, while distinct still carries the ids of the full
    // list.
    unknown_play::play_list_around(*context_.player, std::move(before),
                                   services::item_of(played->front()), std::move(after),
                                   window->distinct, decided_source());
}

// Gathers all the search needs, then hands finder_ a callback that asks the plugin and reports
// back through finder_.complete. Title, artist and the surrounding ids are copied, because the
// answer can arrive after entries_ and lines_ have changed.
void HistoryPanel::find_and_play(std::size_t entry, std::optional<std::string> source,
                                 std::optional<QPointF> anchor) {
    if (entry >= entries_.size()) return;
    const auto window = play_window(entry);
    if (!window) return;
    const auto& e = entries_[entry];
    const std::string title = e.title;
    const std::string artist = e.artist;
    unknown_play::RowList list;
    // rows holds the full window with index marking the wanted play, while before and after leave
    // that play out. For ids 4, 9, 2 and position 1, index is 1, before is 4 and after is 2.
    list.index = window->position;
    for (TrackId id : window->ids) list.rows.emplace_back(id);
    list.before = std::vector<TrackId>(window->ids.begin(),
                                       window->ids.begin() + std::ptrdiff_t(window->position));
    list.after = std::vector<TrackId>(window->ids.begin() + std::ptrdiff_t(window->position) + 1,
                                      window->ids.end());
    // This is the entry's own id, whereas the window can carry the id of a matched library copy at
    // the same position.
    list.stub = TrackId(e.track_id);
    const auto distinct = window->distinct;
    // A source passed in comes from a menu choice; nullopt leaves the decision to
    // unknown_play_source.
    const auto choice = unknown_play::unknown_play_source(source);
    // The search can outlast the panel. The guarded pointer turns null when the panel is
    // destroyed, and the callbacks test it before they touch any member.
    QPointer<HistoryPanel> self(this);
    const auto search = [self, artist, title, list, distinct](
                            const unknown_play::UnknownSource& found_in, std::uint64_t generation) {
        // Every outcome of the search passes through here. The generation received at the start
        // goes back with the result, so finder_ can tell which search it belongs to.
        const auto finish = [self, generation, list, distinct, found_in,
                             title](unknown_play::SearchResult result) {
            if (!self) return;
            auto env = unknown_play::finder_env(self->context_);
            QPointer<services::Player> player = self->context_.player;
            const std::string id = found_in.id;
            // Replaces the environment's play step so that the found item starts amid its
            // neighbours and with the source it was found in. The player has its own guarded
            // pointer, as this callback does not hold the panel.
            env.play = [player, distinct, id](std::vector<services::ItemKey> items,
                                              std::size_t start) {
                // Without this bound, items[start] and the range after it would reach past the
                // end. For four items and start 2, the first two go before, the third plays and
                // the fourth follows.
                if (!player || start >= items.size()) return;
                std::vector<services::ItemKey> before(items.begin(),
                                                      items.begin() + std::ptrdiff_t(start));
                std::vector<services::ItemKey> after(items.begin() + std::ptrdiff_t(start) + 1,
                                                     items.end());
                unknown_play::play_list_around(*player, std::move(before), items[start],
                                               std::move(after), distinct, id);
            };
            if (self->finder_.complete(generation, env, result, list, found_in, title))
                self->redraw();
        };
        // With no search hook set, the failure takes the same path as a plugin's own error, so
        // finder_ still gets an end to the search it started.
        const auto hooks = services::plugin_hooks();
        if (!hooks.plugin_search) {
            finish(unknown_play::Failed{"the plugin service is not running"});
            return;
        }
        hooks.plugin_search(found_in.id, artist, title,
                            [finish](base::Result<std::optional<services::ItemKey>> r) {
                                // Three answers are told apart: an error becomes Failed with its
                                // message, a value holding an item becomes Found, and a value
                                // holding nothing becomes NotFound. The error test has to come
                                // first, since *r is valid only on success.
                                if (!r)
                                    finish(unknown_play::Failed{r.error().message});
                                else if (*r)
                                    finish(unknown_play::Found{**r});
                                else
                                    finish(unknown_play::NotFound{});
                            });
    };
    // An earlier overlay is dropped before the start, because the test below takes any overlay as
    // opened for this entry. A leftover one would tie the old picker to the new row.
    finder_.overlay.reset();
    picker_entry_.reset();
    finder_.start(choice, title, anchor, search);
    if (finder_.overlay) picker_entry_ = entry;
    redraw();
}

// The source is also passed on directly, so this play uses it whether or not it is remembered.
// With no anchor given, the search is not tied to a pressed point.
void HistoryPanel::find_with_source(std::size_t entry, const std::string& source, bool remember) {
    if (remember) unknown_play::remember_unknown_play_source(source);
    find_and_play(entry, source, std::nullopt);
}

// The overlay and picker_entry_ are cleared together, so that no later menu choice acts for a
// picker that is gone. With nothing open there is no redraw.
void HistoryPanel::close_picker() {
    if (!finder_.overlay) return;
    finder_.overlay.reset();
    picker_entry_.reset();
    redraw();
}

// With no look-up plugin on offer the menu gets a single entry in place of the submenu. Otherwise
// each source becomes an action that plays this entry and remembers the choice.
void HistoryPanel::play_from_entries(panel_api::Menu& menu, std::size_t entry) {
    const auto offered = services::lookup_plugins();
    if (offered.empty()) {
        menu.add(panel_api::no_plugins_entry());
        return;
    }
    QPointer<HistoryPanel> self(this);
    panel_api::Menu sources;
    for (const auto& [id, name] : offered) {
        // The action runs after offered has gone out of scope, so it keeps its own copy of the id.
        const std::string source = id;
        sources.action("history-play-from:" + id, name, "", [self, entry, source] {
            if (self) self->find_with_source(entry, source, true);
        });
    }
    menu.submenu("history-play-from", i18n::tr("history-play-from"), "", std::move(sources));
}

panel_api::Menu HistoryPanel::play_from_menu() {
    if (!picker_entry_) return unknown_play::play_from_menu(nullptr);
    // Copied now, because close_picker empties picker_entry_ before the search for this entry
    // begins.
    const std::size_t entry = *picker_entry_;
    QPointer<HistoryPanel> self(this);
    // A choice here plays this row only; the row menu's choice is kept.
    return unknown_play::play_from_menu([self, entry](const std::string& source) {
        if (!self) return;
        self->close_picker();
        self->find_with_source(entry, source, false);
    });
}

// Puts the entries for the pressed row first and the panel's own after them. With no pressed row,
// or an index that entries_ no longer reaches, just the panel's part remains.
panel_api::Menu HistoryPanel::context_menu(panel_api::WindowId window) {
    panel_api::Menu menu;
    if (menu_entry_ && *menu_entry_ < entries_.size()) {
        const std::size_t entry = *menu_entry_;
        if (entries_[entry].source == "unknown") {
            play_from_entries(menu, entry);
        } else {
            // The library actions get the selection without its unknown plays. If the selected
            // entries are track 10 from the library and track 20 marked unknown, tracks holds 10
            // alone; if nothing is left, the track menu is not built.
            std::vector<TrackId> tracks;
            for (TrackId id : selected_track_ids()) {
                const bool unknown =
                    std::any_of(selected_.begin(), selected_.end(), [&](std::size_t k) {
                        return TrackId(entries_[k].track_id) == id &&
                               entries_[k].source == "unknown";
                    });
                if (!unknown) tracks.push_back(id);
            }
            if (!tracks.empty()) {
                QPointer<HistoryPanel> self(this);
                // Play from the menu returns to play_entry for the pressed row, so it queues the
                // lines around it just as a double press does, rather than the selected tracks.
                panel_api::PlayAction play{this, [self, entry] {
                                               if (self) self->play_entry(entry);
                                           }};
                menu = panel_api::track_context_menu(std::move(menu), context_, tracks,
                                                     i18n::tr("library-play"), {}, window, play);
            }
        }
        // A separator is added only after real entries and only if they do not already end in one,
        // which avoids a leading or doubled line.
        if (!menu.empty() && menu.entries().back().kind != panel_api::MenuEntry::Kind::Separator)
            menu.separator();
    }
    return panel_api::panel_menu(*this, std::move(menu), window);
}

// ------------------------------------------------------------- lines

std::string HistoryPanel::entry_tooltip(std::size_t entry) const {
    // An unknown play is tested before a live one, so an entry that is both gets the unknown text.
    // An entry that is neither returns an empty string.
    if (entry >= entries_.size()) return {};
    const auto& e = entries_[entry];
    if (e.source == "unknown") return i18n::tr("history-unknown-row");
    if (!e.remote_live) return {};
    // The index is compared with the size first, since an entry may have no slot in live_matches_.
    const bool copy = entry < live_matches_.size() && live_matches_[entry];
    return i18n::tr(copy ? "history-live-plays-file" : "history-live-plays-station");
}

// An empty path or an absent thumbnail service both count as a missing cover, so callers need no
// checks of their own.
services::ThumbLookup HistoryPanel::cover_of_path(const std::string& path) const {
    if (path.empty() || !context_.thumbs) return services::ThumbLookup::missing();
    return context_.thumbs->thumbnail(path);
}

// Without a cover column the answer is missing straight away, which spares a thumbnail request for
// each row.
services::ThumbLookup HistoryPanel::entry_cover(std::size_t entry) const {
    if (entry >= entries_.size()) return services::ThumbLookup::missing();
    const auto& cols = config().columns;
    if (std::find(cols.begin(), cols.end(), "cover") == cols.end())
        return services::ThumbLookup::missing();
    const auto& e = entries_[entry];
    // An unknown play has no file of its own to picture.
    const std::string own = e.source == "unknown" ? std::string() : e.path;
    const auto& match = entry < live_matches_.size() ? live_matches_[entry] : std::nullopt;
    // The library copy's picture goes before the play's own path. Only a Missing state falls
    // through: a copy whose thumbnail is in any other state is returned as it is, so the row does
    // not switch to another picture meanwhile.
    if (match && !match->path.empty()) {
        auto copy = cover_of_path(match->path);
        if (copy.state != services::ThumbLookup::State::Missing) return copy;
    }
    return cover_of_path(own);
}

// Fills one set of track values, then turns each drawn column into a cell in column order. Columns
// that track_cell gives nothing for are built here if they are lastplayed or source, and are
// otherwise left out.
std::vector<panel_api::CellLook> HistoryPanel::entry_cells(std::size_t entry,
                                                           std::int64_t now) const {
    std::vector<panel_api::CellLook> out;
    if (entry >= entries_.size()) return out;
    const auto& e = entries_[entry];
    const TrackId id = TrackId(e.track_id);
    const auto cover = entry_cover(entry);
    panel_api::TrackCells cells;
    cells.has_cover = cover.state == services::ThumbLookup::State::Ready;
    cells.title = e.title;
    cells.artist = e.artist;
    cells.album = e.album;
    cells.genre = e.genre;
    // The stored readings are assigned in the order title, artist, album, which the tuple in
    // readings_ must keep. A track without readings leaves the three fields as they were.
    if (auto it = readings_.find(id); it != readings_.end())
        std::tie(cells.title_reading, cells.artist_reading, cells.album_reading) = it->second;
    cells.track = id;
    // Numbers count from 1 over entries_, so headings do not use any up. In a list of 250 the
    // third entry shows 3, while 250 is given as the widest number.
    cells.number = std::uint32_t(entry + 1);
    cells.widest_number = std::uint32_t(entries_.size());
    cells.duration_ms = e.duration_ms;
    // The count is clamped before it is narrowed. A negative value becomes 0, and 5,000,000,000
    // becomes 4,294,967,295 where a bare cast would wrap to 705,032,704.
    cells.plays = std::uint32_t(std::clamp<std::int64_t>(e.plays, 0, UINT32_MAX));
    cells.year = std::int16_t(e.year);
    cells.rating = e.rating;
    cells.favourite = favourites_.count(id) > 0;
    cells.current = playing_track_ && *playing_track_ == id;
    for (const auto& key :
         panel_api::drawn_column_ids(panel_api::history_track_columns(), config().columns)) {
        // This test has to stand before track_cell, whose cell would bring the placeholder. A live
        // play whose cover is ready skips it and is drawn normally.
        if (key == "cover" && e.remote_live && !cells.has_cover) {
            // A station's play keeps the cover's room without the placeholder.
            panel_api::CellLook blank;
            blank.kind = panel_api::CellLook::Kind::Fixed;
            blank.id = "cover-blank";
            blank.width = 24;
            blank.scaled = true;
            out.push_back(std::move(blank));
            continue;
        }
        if (auto cell = panel_api::track_cell(key, cells, false, 30)) {
            // A live play's name carries the station's mark right after it.
            if (key == "name" && e.remote_live) cell->mark = "icons/radio.svg";
            out.push_back(std::move(*cell));
            continue;
        }
        if (key == "lastplayed") {
            panel_api::CellLook c;
            c.kind = panel_api::CellLook::Kind::Fixed;
            c.id = "lastplayed";
            // A time of 0 stands for no known last play. The cell is still added with its full
            // width but no text, so the columns after it stay in line. With now at 1,000 and a
            // last play at 400, the text is for 600 seconds.
            if (e.last_played_at != 0) c.text = i18n::format_ago(now - e.last_played_at);
            c.color = "text_muted";
            c.width = last_played_width();
            c.scaled = true;
            out.push_back(std::move(c));
        } else if (key == "source") {
            panel_api::CellLook c;
            c.kind = panel_api::CellLook::Kind::Fixed;
            c.id = "source";
            // A source that sources_ does not know leaves the text empty, yet the cell keeps its
            // place.
            if (auto it = sources_.find(e.source); it != sources_.end()) c.text = it->second.label;
            c.color = "text_muted";
            c.width = 140;
            c.scaled = true;
            out.push_back(std::move(c));
        }
    }
    return out;
}

// Serves the lines that stand for a run. Entry lines, rows out of range and lines whose run index
// is past runs_ give an empty map.
QVariantMap HistoryPanel::run_row_value(std::size_t line) {
    if (line >= lines_.size() || lines_[line].kind == HistoryLine::Kind::entry) return {};
    const auto& l = lines_[line];
    if (l.run >= runs_.size()) return {};
    auto& summary = runs_[l.run];
    // The setting is converted by its number, so Headers and HeaderMode must list their modes with
    // matching values; reordering one alone would show the wrong heading style.
    const auto mode = panel_api::HeaderMode(std::uint8_t(config().headers));
    // At the panel's text scale, as the lines around them are.
    const float scale =
        design::text_scale() * core::panel_font_scale(config().chrome.theme).value_or(1.0f);
    // A theme with no font scale counts as 1.0. With a text scale of 1.5 and a panel scale of 2,
    // the row is laid out at 3.
    return panel_api::album_row_value(
        panel_api::default_run_row(line, summary, l.kind == HistoryLine::Kind::heading, mode, scale,
                                   context_.library.data(), context_.thumbs.data()));
}

// ------------------------------------------------------------- QML

void HistoryPanel::pressRow(int row, int clicks, bool shift, bool ctrl, qreal x, qreal y) {
    // The sign is checked before the cast, because a row of -1 would turn into a huge unsigned
    // number. Presses on lines other than entries do nothing.
    if (row < 0 || std::size_t(row) >= lines_.size()) return;
    const HistoryLine& line = lines_[std::size_t(row)];
    if (line.kind != HistoryLine::Kind::entry) return;
    // Two or more clicks play the entry and pass the pressed point on as the anchor. A single
    // click only changes the selection, with shift and ctrl deciding how.
    if (clicks >= 2)
        play_entry(line.entry, QPointF(x, y));
    else
        select_row(line.entry, shift, ctrl);
}

QObject* HistoryPanel::rowMenu(int row) {
    // The press is reported before the menu is built, since context_menu reads menu_entry_ and the
    // selection. A press on a heading or outside the rows counts as one on the list itself.
    if (row >= 0 && std::size_t(row) < lines_.size() &&
        lines_[std::size_t(row)].kind == HistoryLine::Kind::entry)
        row_menu_pressed(lines_[std::size_t(row)].entry);
    else
        list_pressed();
    return new panel_api::MenuModel(context_menu(panel_api::shown_window(*this)), this);
}

// Finds the row at which a menu opened by key should appear. anchor_ is an index into entries_, so
// it is translated to a row: with a heading, entry 0 and entry 1, anchor 1 gives row 2. No anchor,
// an anchor outside the selection or one without a line gives -1.
int HistoryPanel::keyMenuRow() const {
    if (!anchor_ || !selected_.count(*anchor_)) return -1;
    for (std::size_t r = 0; r < lines_.size(); ++r)
        if (lines_[r].kind == HistoryLine::Kind::entry && lines_[r].entry == *anchor_)
            return int(r);
    return -1;
}

QObject* HistoryPanel::pickerMenu() {
    return new panel_api::MenuModel(play_from_menu(), this);
}

// ------------------------------------------------------------- popup menu

panel_api::Menu HistoryPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    QPointer<HistoryPanel> self(this);
    // The jump is offered only while the playing track has a line here; the line is looked up
    // afresh when the action runs.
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
        // Action and tick both read the panel when they are called, not when the menu is built, so
        // a tick follows later changes. Each holds its own copy of the value and does nothing once
        // the panel is gone.
        e.action = [self, value = value] {
            if (self) self->set_view(value);
        };
        e.checked = [self, value = value] { return self && self->config().view == value; };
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
            // A listed column is switched off and an absent one on. The search through cols is
            // finished before set_column runs, so the reference is not used after the list may
            // have changed.
            self->set_column(id, std::find(cols.begin(), cols.end(), id) == cols.end());
        };
        e.checked = [self, id] {
            if (!self) return false;
            const auto& cols = self->config().columns;
            return std::find(cols.begin(), cols.end(), id) != cols.end();
        };
        columns.add(std::move(e));
    }
    display.submenu("library-columns", i18n::tr("library-columns"), "", std::move(columns));
    // Headings can be chosen in the recent view alone, and the sort menu further down belongs to
    // the never view; the most played view gets neither.
    if (config().view == HistoryView::recent) {
        panel_api::Menu headings;
        for (auto [id, value] : {std::pair{"headers-off", Headers::off},
                                 std::pair{"headers-compact", Headers::compact},
                                 std::pair{"headers-expanded", Headers::expanded}}) {
            panel_api::MenuEntry e;
            e.id = id;
            e.label = i18n::tr(id);
            e.action = [self, value = value] {
                if (self) self->set_headers(value);
            };
            e.checked = [self, value = value] { return self && self->config().headers == value; };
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
            // The id is built from the enum's text and not from the label key, because some keys
            // are shared with other parts of the interface.
            e.id = std::string("history-sort:") + std::string(core::enum_text(value));
            e.label = i18n::tr(id);
            e.action = [self, value = value] {
                if (self) self->set_never_sort(value);
            };
            e.checked = [self, value = value] {
                return self && self->config().never_sort == value;
            };
            sorts.add(std::move(e));
        }
        sorts.separator();
        panel_api::MenuEntry desc;
        desc.id = "history-descending";
        desc.label = i18n::tr("history-descending");
        desc.action = [self] {
            // The flag is read at the moment of the choice, so choosing the entry twice brings the
            // first order back.
            if (self) self->set_never_desc(!self->config().never_desc);
        };
        desc.checked = [self] { return self && self->config().never_desc; };
        sorts.add(std::move(desc));
        display.submenu("history-sort-menu", i18n::tr("history-sort-menu"), "", std::move(sorts));
    }
    menu.submenu("panel-menu-display", i18n::tr("panel-menu-display"), "", std::move(display));

    // The binding asks for a given state, while the panel can only toggle. Comparing first keeps a
    // repeated request harmless: asking for on when the box is already on changes nothing.
    auto binding = panel_api::query::config_query_binding(self, [](HistoryPanel& p, bool on) {
        if (p.config().search != on) p.toggle_search_box();
    });
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
    (void)window;
    return menu;
}

}  // namespace zyv::panels::history
