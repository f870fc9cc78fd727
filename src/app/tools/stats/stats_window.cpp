/*
 * Keeps the state behind the statistics window and shapes it for its page: the chosen range, the
 * figures last read for it, and the library track each listed song would play. A new range, a
 * library event or a recorded listen leads to refresh(), which starts two jobs and merges their
 * answers into figures_. The getters build texts and rows from those held figures, and changed()
 * tells the page to read them again. Clicks on rows go out through players_, while a click on a
 * bar sets a new range. The functions at the end open the single window and register the action
 * for it.
 */
#include "app/tools/stats/stats_window.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "app/actions/action_targets.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/name_color.h"
#include "design/palette.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/name_join.h"
#include "i18n/time_texts.h"
#include "library/sqlite/connection.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "panel_kit/theme/theme.h"
#include "services/catalogue/library.h"
#include "services/player/backdrop.h"
#include "services/player/history.h"
#include "services/player/player.h"
#include "services/portraits/portraits.h"
#include "services/thumbs/thumbs.h"
#include "services/ui_job.h"
#include "services/unknown_resolver/unknown_resolver.h"

namespace zyv::tools::stats {

namespace {

using i18n::tr;
using library::TrackId;

using panel_kit::qt_text;

std::int64_t system_now() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // A system clock set before 1970 reads as 0, so now() is not negative with this clock.
    return std::max<std::int64_t>(0, s);
}

// The order is shared with kPickIds and with the picker's indices. pickTile and count_tiles read
// both arrays backwards, so a change of order touches them all.
const StatsRange kPicks[4] = {{StatsRange::Kind::all},
                              {StatsRange::Kind::year},
                              {StatsRange::Kind::month},
                              {StatsRange::Kind::week}};
const char* const kPickIds[4] = {"stats-range-all", "stats-range-year", "stats-range-month",
                                 "stats-range-week"};

// Plays what the name holds in place of the queue: the old queue's
// upcoming entries go, as a click on the name asks for only its tracks.
void play_named(const panel_api::PanelContext& context, int kind, const std::string& name) {
    if (!context.library || !context.player || kind < 0 || kind > 2) return;
    auto* conn = context.library->store();
    if (!conn) return;
    auto tracks = named_play_ids(*conn, kind, name);
    // A failed look-up and an empty one both stop here, so the present queue is left alone when
    // there is nothing to play.
    if (!tracks || tracks->empty()) return;
    auto at = context.library->catalog_track_locations(*tracks);
    if (!at || at->empty()) return;
    std::vector<services::ItemKey> items;
    for (const auto& location : *at) items.push_back(services::item_of(location));
    context.player->start_engine(std::move(items), 0, false, {}, false, 0.0);
}

// Plays the whole list from the clicked row, as the history panel does:
// songs not in the library stay in place for the look-up plugin to find.
void play_rows(const panel_api::PanelContext& context, const std::vector<library::HistoryRow>& rows,
               std::size_t index) {
    if (!context.library || !context.player) return;
    // The rows are put in list 1 of the view, and the second 1 names that same list. The view has
    // one entry per row, so index still points at the clicked one.
    services::play_history_rows(listen_play_view(rows, 1), 1, index, *context.library,
                                *context.player);
}

}  // namespace

// Makes one entry per row, without skipping any, because callers pass on an index into rows. A
// negative track id becomes 0. A list other than 0 or 1 gives an empty view and is never used as
// an index.
services::HistoryView listen_play_view(const std::vector<library::HistoryRow>& rows,
                                       std::size_t list) {
    services::HistoryView view;
    if (list > 1) return view;
    for (const auto& row : rows)
        view.rows[list].push_back({TrackId(std::max<std::int64_t>(row.track_id, 0))});
    return view;
}

base::Result<std::vector<TrackId>> named_play_ids(library::sqlite::Connection& conn, int kind,
                                                  const std::string& name) {
    constexpr std::size_t kMost = 1000;
    // Checked before the cast, so that only the three kinds playNamed uses reach the query.
    if (kind < 0 || kind > 2) return std::vector<TrackId>{};
    const auto facet = static_cast<library::TopListKind>(kind);
    const bool album = facet == library::TopListKind::Album;
    // An album is cut in its order; the others are shuffled whole first.
    auto ids = library::local_track_ids_matching(
        conn, facet, name, album ? kMost : std::numeric_limits<std::uint64_t>::max(),
        core::fold_case());
    if (!ids) return base::fail(ids.error());
    std::vector<TrackId> tracks(ids->begin(), ids->end());
    // With 5000 matching tracks all 5000 are fetched, shuffled and then cut to 1000, so each track
    // has a chance. A limit in the query would offer the same 1000 every time.
    if (!album) std::shuffle(tracks.begin(), tracks.end(), std::mt19937(std::random_device{}()));
    if (tracks.size() > kMost) tracks.resize(kMost);
    return tracks;
}

// The part of the leader's plays a row has, for its bar: 30 plays against a top of 120 give 0.25.
// A top of 0 counts as 1, so a list without plays gives 0 and not a division by zero.
float rank_share(std::uint64_t plays, std::uint64_t top) {
    return float(double(plays) / double(std::max<std::uint64_t>(top, 1)));
}

std::string listen_subtitle(const std::string& artist, const std::string& album) {
    return i18n::join_names(artist, album, " - ");
}

// Everything but the light or dark choice comes from the name, so a genre keeps its colours and
// angle between refreshes. The ink is chosen against the first colour of the gradient only.
GenreCardLook genre_card_look(std::string_view name, bool light) {
    GenreCardLook look;
    const auto [from, to] = design::name_color(name, {}, light);
    look.from = from;
    look.to = to;
    look.ink = design::readable_text_on(from);
    look.seed = design::name_hash_or_zero(name, {});
    look.angle = design::name_gradient_angle(look.seed);
    return look;
}

QString thumb_initial(const std::string& name) {
    const QString text = QString::fromStdString(name);
    if (text.isEmpty()) return {};
    // A character outside the basic plane takes two QChars, a surrogate pair; taking only the
    // first would leave half a character.
    const qsizetype len = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(len).toUpper();
}

// Names the imported share only when there is one. Otherwise the plain body gets an already
// counted phrase, so the plural is settled by its own message.
std::string clear_body(std::uint64_t all, std::uint64_t imported) {
    if (imported > 0)
        return tr("listens-clear-body",
                  {{"imported", std::int64_t(imported)}, {"total", std::int64_t(all)}});
    return tr("listens-clear-body-plain",
              {{"listens", tr("listens-count", {{"count", std::int64_t(all)}})}});
}

StatsWindow::StatsWindow(panel_api::PanelContext context, std::optional<std::filesystem::path> db,
                         Clock clock, QObject* parent)
    : QObject(parent), context_(std::move(context)), db_(std::move(db)), clock_(std::move(clock)) {
    // The clock and the saved range must be in place before the refresh() at the end of the
    // constructor, which reads both.
    if (!clock_) clock_ = system_now;
    players_.named = [this](int kind, const std::string& name) {
        play_named(context_, kind, name);
    };
    players_.rows = [this](const std::vector<library::HistoryRow>& rows, std::size_t index) {
        play_rows(context_, rows, index);
    };
    if (const auto& saved = core::load_settings().windows.stats)
        range_ = range_from_saved(saved->range);
    // Each service in the context may be absent, and the window then goes without its signals.
    // Library events and recorded listens change the figures, so these two read the database
    // again.
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this] { refresh(); });
    if (context_.history)
        connect(context_.history.data(), &services::History::listen_recorded, this,
                [this] { refresh(); });
    // Pictures that land later only re-render.
    if (context_.thumbs)
        connect(context_.thumbs.data(), &services::Thumbs::changed, this, &StatsWindow::changed);
    if (context_.portraits)
        connect(context_.portraits.data(), &services::Portraits::changed, this,
                &StatsWindow::changed);
    refresh();
    // Texts are made in the getters at each read, so a new language needs no new query, only a
    // re-read.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
}

StatsWindow::~StatsWindow() = default;

std::filesystem::path StatsWindow::db_path() const {
    // A path given to the constructor wins over the library's. With neither, the path is empty and
    // refresh() shows empty figures.
    if (db_) return *db_;
    return context_.library ? context_.library->db_path() : std::filesystem::path();
}

// Starts a new reading and makes any earlier one stale. If refresh 6 starts while refresh 5 is
// still out, pending_ is 2 again and both late answers of 5 are dropped by their generation, so
// they can neither overwrite the figures nor count down pending_. The old figures stay on show
// until the new ones land.
void StatsWindow::refresh() {
    const std::uint64_t generation = ++generation_;
    refreshing_ = true;
    // Must equal the number of jobs started below: landed() counts it down, and refreshed() is
    // emitted only at 0.
    pending_ = 2;
    Q_EMIT changed();
    auto projection = context_.library ? context_.library->projection() : nullptr;
    const std::filesystem::path db = db_path();
    // Two answers: the counts, chart and recent listens come back first, the
    // ranked lists (the long part) after them; each is shown as it lands.
    auto landed = [](StatsWindow& self) {
        // The first answer takes the count from 2 to 1 and emits first_figures(); the second takes
        // it to 0 and ends the refresh.
        if (--self.pending_ > 0) {
            Q_EMIT self.changed();
            Q_EMIT self.first_figures();
            return;
        }
        self.refreshing_ = false;
        ++self.refreshes_;
        Q_EMIT self.changed();
        Q_EMIT self.refreshed();
    };
    services::run_then_apply(
        this, "zyv-stats-refresh",
        [db, range = range_, now = now(), projection] {
            // The window is still worked out without a database, so that the chart has its ends
            // and bar width.
            if (db.empty()) {
                StatsFigures f;
                f.window = range_window(range, now, std::nullopt);
                return f;
            }
            return read_first_figures(db, range, now, projection.get());
        },
        [generation, landed](StatsWindow& self, StatsFigures f) {
            // A refresh for an older range or record is dropped.
            if (generation != self.generation_) return;
            // Carries the ranked lists already held over into the new figures before these replace
            // figures_. Without it the top lists would go blank until the second job lands, or be
            // lost if that one had landed first.
            take_ranked(f, std::move(self.figures_));
            self.figures_ = std::move(f);
            // The top tracks kept here are the rows resolved_[0] was made for.
            self.resolve_listens(1);
            landed(self);
        });
    services::run_then_apply(
        this, "zyv-stats-ranked",
        [db, range = range_, now = now(), fold = core::fold_case()] {
            return db.empty() ? StatsFigures{} : read_ranked_figures(db, range, now, fold);
        },
        [generation, landed](StatsWindow& self, StatsFigures f) {
            if (generation != self.generation_) return;
            // Only the ranked part is replaced here. resolved_[0] matches top_tracks by position,
            // so it has to be made anew straight after.
            take_ranked(self.figures_, std::move(f));
            self.resolve_listens(0);
            landed(self);
        });
}

void StatsWindow::set_range(const StatsRange& range) {
    // Choosing the present range again starts no query. The comparison looks at from and to only
    // for spans.
    if (range == range_) return;
    range_ = range;
    Q_EMIT rangeChanged();
    // A span gives no name, so the settings keep the last named range and a reopened window starts
    // with that one.
    if (auto name = saved_range_name(range))
        core::update_settings([&](core::Settings& s) {
            // The state is created only if there is none, and then one field is set, so a stored
            // size survives a change of range. store_size() leaves the range alone in the same
            // way.
            if (!s.windows.stats) s.windows.stats = core::StatsWindowState{};
            s.windows.stats->range = *name;
        });
    refresh();
}

void StatsWindow::store_size(float width, float height) const {
    core::update_settings([&](core::Settings& s) {
        if (!s.windows.stats) s.windows.stats = core::StatsWindowState{};
        s.windows.stats->width = width;
        s.windows.stats->height = height;
    });
}

void StatsWindow::setRangeIndex(int index) {
    // The picker can have a fifth entry, index 4, for the open span. Choosing it changes nothing,
    // as that range is already set.
    if (index >= 0 && index < 4) set_range(kPicks[index]);
}

// Tile 0 is the week, which is kPicks[3]; tile 3 is all time, kPicks[0].
void StatsWindow::pickTile(int index) {
    // Tiles run week to all; the picker all to week.
    if (index >= 0 && index < 4) set_range(kPicks[3 - index]);
}

QString StatsWindow::hoverLabel(int bar) const {
    // The sign is tested before the cast, as -1 would turn into a huge index. The "ago" in the
    // label is counted from the moment of hovering, not from the last refresh.
    if (bar < 0 || std::size_t(bar) >= figures_.buckets.size()) return {};
    return qt_text(
        hover_label(figures_.window, std::size_t(bar), figures_.buckets[std::size_t(bar)], now()));
}

void StatsWindow::openBar(int bar) {
    if (bar < 0 || !bars_clickable()) return;
    // Uses the window the shown bars were made with, not range_, which may already be newer while
    // a refresh is out. An index past the bars gives no range and the click does nothing.
    if (auto span = bar_range(figures_.window, std::size_t(bar), figures_.buckets.size()))
        set_range(*span);
}

void StatsWindow::openClear() {
    if (!clear_enabled()) return;
    clear_open_ = true;
    Q_EMIT changed();
}

void StatsWindow::cancelClear() {
    clear_open_ = false;
    Q_EMIT changed();
}

// Closes the question first, then asks the library. It starts no refresh itself: the figures are
// read again when a library event comes in. clearEverything() differs only in the flag it passes.
void StatsWindow::clearImported() {
    clear_open_ = false;
    Q_EMIT changed();
    if (context_.library) context_.library->catalog_clear_listens(false);
}

void StatsWindow::clearEverything() {
    clear_open_ = false;
    Q_EMIT changed();
    if (context_.library) context_.library->catalog_clear_listens(true);
}

// The kinds 0, 1 and 2 are the numbers named_play_ids casts to TopListKind, so the order here and
// there must agree. The index counts into the list held now, and one past its end is ignored.
void StatsWindow::playNamed(int kind, int index) {
    const std::vector<library::TopListRow>* list = kind == 0   ? &figures_.top_artists
                                                   : kind == 1 ? &figures_.top_albums
                                                   : kind == 2 ? &figures_.top_genres
                                                               : nullptr;
    if (!list || index < 0 || std::size_t(index) >= list->size() || !players_.named) return;
    players_.named(kind, (*list)[std::size_t(index)].name);
}

void StatsWindow::playListen(int list, int index) {
    // Any list but 0 picks recent here; the next check turns away values other than 0 and 1 before
    // resolved_ is indexed.
    const auto& rows = list == 0 ? figures_.top_tracks : figures_.recent;
    if (list < 0 || list > 1 || index < 0 || std::size_t(index) >= rows.size() || !players_.rows)
        return;
    // A click on an unknown play does nothing, though such rows stay in the list when another row
    // is played, which keeps the index right.
    if (rows[std::size_t(index)].source == "unknown") return;
    // Each row plays the library track it stands for: a station play of a
    // song the library has plays that copy.
    std::vector<library::HistoryRow> named = rows;
    // The ids are changed in the copy only, because listen_row builds row keys from the ids in
    // figures_. Rows without a match keep the id they had.
    const auto& found = resolved_[list];
    for (std::size_t i = 0; i < named.size() && i < found.size(); ++i)
        if (found[i]) named[i].track_id = std::int64_t(*found[i]);
    players_.rows(named, std::size_t(index));
}

QObject* StatsWindow::now_playing_art() const {
    return context_.now_playing_art.data();
}

QStringList StatsWindow::range_labels() const {
    QStringList labels;
    for (const char* id : kPickIds) labels << qt_text(i18n::tr(id));
    // Added only while a span is open, and it lands at index 4, the value range_index() returns
    // for a span.
    if (range_.kind == StatsRange::Kind::span) labels << qt_text(span_text(range_));
    return labels;
}

int StatsWindow::range_index() const {
    for (int i = 0; i < 4; ++i)
        if (kPicks[i] == range_) return i;
    return 4;
}

QVariantList StatsWindow::count_tiles() const {
    // Runs week to all, the reverse of kPicks, hence the 3 - i below: tile 0 shows count_week
    // under the label kPickIds[3]. While a span is open no tile is selected.
    const std::uint64_t values[4] = {figures_.count_week, figures_.count_month, figures_.count_year,
                                     figures_.count_all};
    QVariantList tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(
            QVariantMap{{"label", qt_text(i18n::tr(kPickIds[3 - i]))},
                        {"value", qt_text(i18n::format_integer(std::int64_t(values[i])))},
                        {"selected", kPicks[3 - i] == range_}});
    return tiles;
}

QString StatsWindow::memory_text() const {
    if (figures_.library_tracks == 0) return {};
    return qt_text(memory_line(figures_.library_tracks, figures_.library_bytes));
}

QString StatsWindow::empty_text() const {
    return qt_text(
        i18n::tr(range_.kind == StatsRange::Kind::all ? "stats-empty-all" : "stats-empty-range"));
}

QVariantList StatsWindow::bars() const {
    QVariantList out;
    // The cast picks one of QVariant's own integer types, since std::uint64_t is unsigned long on
    // some platforms.
    for (std::uint64_t n : figures_.buckets) out.push_back(qulonglong(n));
    return out;
}

QString StatsWindow::start_text() const {
    return qt_text(start_label(range_));
}

QString StatsWindow::end_text() const {
    return qt_text(end_label(range_, now()));
}

QString StatsWindow::caption_text() const {
    return qt_text(bars_caption(range_, figures_.window.bucket_secs));
}

QImage StatsWindow::thumbnail(const std::string& path) const {
    if (path.empty() || !context_.thumbs) return {};
    const auto look = context_.thumbs->thumbnail(path);
    // A picture that isn't ready gives a null image, which the row builders leave out. When it
    // lands, Thumbs::changed makes the page read the rows again, and this call can then return it.
    if (look.state != services::ThumbLookup::State::Ready || !look.picture) return {};
    return look.picture->image;
}

QImage StatsWindow::portrait(const std::string& artist) const {
    if (artist.empty() || !context_.portraits) return {};
    const auto picture = context_.portraits->portrait(artist);
    return picture ? picture->image : QImage();
}

QVariantMap StatsWindow::genreLook(const QString& name, bool light) const {
    const GenreCardLook look = genre_card_look(name.toStdString(), light);
    return {{"from", panel_kit::to_qcolor(look.from)},
            {"to", panel_kit::to_qcolor(look.to)},
            {"ink", panel_kit::to_qcolor(look.ink)},
            {"angle", look.angle}};
}

// Shares are measured against the first row, so the list must come with the most played name
// first: plays of 80 and 40 give 1.0 and 0.5. Negative counts are raised to 0 before the cast to
// unsigned, where they would become huge.
QVariantList StatsWindow::names_of(const std::vector<library::TopListRow>& names,
                                   bool artists) const {
    QVariantList out;
    const std::uint64_t top =
        names.empty() ? 1 : std::uint64_t(std::max<std::int64_t>(names[0].plays, 0));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto plays = std::uint64_t(std::max<std::int64_t>(names[i].plays, 0));
        // The separator keeps name and detail apart in the key, so "ab" with "c" differs from "a"
        // with "bc", and two albums of one name by different artists stay two rows.
        QVariantMap m{{"key", qt_text(names[i].name + '\x1f' + names[i].detail)},
                      {"rank", int(i) + 1},
                      {"title", qt_text(names[i].name)},
                      {"subtitle", qt_text(names[i].detail)},
                      {"plays", qt_text(i18n::format_integer(std::int64_t(plays)))},
                      {"share", double(rank_share(plays, top))},
                      {"playable", true},
                      {"tooltip", QString()},
                      {"live", false},
                      {"initial", thumb_initial(names[i].name)}};
        // An artist shows its portrait, else the cover of one of its tracks.
        QImage picture = artists ? portrait(names[i].name) : QImage();
        if (picture.isNull()) picture = thumbnail(names[i].art);
        if (!picture.isNull()) m["thumb"] = picture;
        out.push_back(m);
    }
    return out;
}

// Finds the library track each row would play and stores it at the row's own position in
// resolved_[list]. It must run whenever that list is replaced, as playListen and listen_row read
// it by index. Without a library all entries stay empty.
void StatsWindow::resolve_listens(std::size_t list) {
    if (list > 1) return;
    const auto& rows = list == 0 ? figures_.top_tracks : figures_.recent;
    auto& out = resolved_[list];
    out.assign(rows.size(), std::nullopt);
    if (!context_.library) return;
    // As long as rows, with blanks for those that need no match, so the answer at position i
    // belongs to row i.
    std::vector<std::pair<std::string, std::string>> songs(rows.size());
    bool any_live = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // An id from the history counts only if the library still has that track.
        if (row.track_id > 0 && !row.remote_live &&
            context_.library->row_of().contains(TrackId(row.track_id)))
            out[i] = TrackId(row.track_id);
        if (row.remote_live && !row.title.empty()) {
            songs[i] = {row.artist, row.title};
            any_live = true;
        }
    }
    // Skips the title search when no station play is in the list.
    if (!any_live) return;
    const auto copies = context_.library->catalog_match_artist_titles(songs);
    for (std::size_t i = 0; i < rows.size() && i < copies.size(); ++i)
        if (rows[i].remote_live && copies[i]) out[i] = copies[i]->second;
}

// Builds one row for either list. A ranked row without a track id is keyed with 0 in place of its
// last play time, since a new listen would change that time and the page would lose the row.
// Recent rows do include it, so two listens to one song have different keys.
QVariantMap StatsWindow::listen_row(const library::HistoryRow& row, std::size_t i, bool ranked,
                                    std::uint64_t top) const {
    const bool unknown = row.source == "unknown";
    QString tooltip;
    if (unknown)
        tooltip = qt_text(i18n::tr("stats-unknown-row"));
    else if (row.remote_live) {
        // The tooltip follows the same matches playListen uses, so it tells what a click will
        // play: the library's copy if one was found, else the station.
        const auto& found = resolved_[ranked ? 0 : 1];
        const bool copy = i < found.size() && found[i].has_value();
        tooltip =
            qt_text(i18n::tr(copy ? "history-live-plays-file" : "history-live-plays-station"));
    }
    const auto plays = std::uint64_t(std::max<std::int64_t>(row.plays, 0));
    // Which listen or track the row stands for, so the page keeps its row
    // when a listen moves it.
    const std::string key =
        ranked && row.track_id > 0
            ? std::to_string(row.track_id)
            : fmt::format("{}\x1f{}\x1f{}\x1f{}", ranked ? 0 : row.last_played_at, row.title,
                          row.artist, row.album);
    QVariantMap m{{"key", qt_text(key)},
                  {"rank", int(i) + 1},
                  {"title", qt_text(row.title)},
                  {"subtitle", qt_text(listen_subtitle(row.artist, row.album))},
                  {"playable", !unknown},
                  {"tooltip", tooltip},
                  {"live", row.remote_live}};
    // The library track's cover, else the listen's own file's (the row's path
    // is the track's when it resolved); an unknown play has no file.
    if (!unknown)
        if (QImage picture = thumbnail(row.path); !picture.isNull()) m["thumb"] = picture;
    // Ranked rows show a count and a bar; recent ones show how long ago they were played and
    // ignore top.
    if (ranked) {
        m["plays"] = qt_text(i18n::format_integer(std::int64_t(plays)));
        m["share"] = double(rank_share(plays, top));
    } else {
        m["ago"] = qt_text(i18n::format_ago(now() - row.last_played_at));
    }
    return m;
}

QVariantList StatsWindow::top_tracks() const {
    QVariantList out;
    const auto& rows = figures_.top_tracks;
    const std::uint64_t top =
        rows.empty() ? 1 : std::uint64_t(std::max<std::int64_t>(rows[0].plays, 0));
    for (std::size_t i = 0; i < rows.size(); ++i) out.push_back(listen_row(rows[i], i, true, top));
    return out;
}

QVariantList StatsWindow::recent() const {
    QVariantList out;
    for (std::size_t i = 0; i < figures_.recent.size(); ++i)
        out.push_back(listen_row(figures_.recent[i], i, false, 1));
    return out;
}

// Pads to full rows of three: 7 genres get 2 empty boxes, while an empty list stays empty. The
// boxes lie past the end of figures_.top_genres, so playNamed ignores an index that points at one.
QVariantList StatsWindow::top_genres() const {
    QVariantList out;
    const auto& genres = figures_.top_genres;
    for (const auto& g : genres)
        out.push_back(QVariantMap{
            {"name", qt_text(g.name)},
            {"plays", qt_text(i18n::tr("stats-plays-count", {{"count", std::int64_t(g.plays)}}))}});
    // The last row of three is filled with empty boxes.
    while (out.size() % 3 != 0)
        out.push_back(QVariantMap{{"name", QString()}, {"plays", QString()}});
    return out;
}

QString StatsWindow::top_tracks_empty() const {
    if (!figures_.top_tracks.empty()) return {};
    // There are listens in the range but no ranked tracks, which needs another text than a range
    // without listens.
    if (!figures_.recent.empty()) return qt_text(i18n::tr("stats-empty-repeats"));
    return empty_text();
}

QString StatsWindow::clear_body_text() const {
    return qt_text(clear_body(figures_.count_all, figures_.imported));
}

// Opens the window, or brings the open one to the front, so there is one at a time. In that case
// the context passed in is not used.
QQuickWindow* open_stats_window(const panel_api::PanelContext& context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    QSizeF size(640, 720);
    // A saved size counts only if both sides reach these limits; otherwise the default of 640 by
    // 720 stands.
    if (const auto& saved = core::load_settings().windows.stats;
        saved && saved->width >= 400 && saved->height >= 300)
        size = QSizeF(saved->width, saved->height);
    // The constructor already starts the first refresh, before the page is loaded.
    auto* controller = new StatsWindow(context);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("stats-window-title");
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/StatsView.qml"));
    open = panel_api::open_child_window(std::move(request), QStringLiteral("stats"), controller);
    // However it closes (its own button, Escape, the close action).
    if (QQuickWindow* window = open)
        QObject::connect(
            window, &QWindow::visibleChanged, controller, [controller, window](bool visible) {
                // The size is stored on hiding, while the window still exists to be asked. The
                // controller is the connection's context object, so the slot can't run after the
                // controller is gone.
                if (!visible)
                    controller->store_size(float(window->width()), float(window->height()));
            });
    return open;
}

void install_stats_window() {
    app_actions::install_action_target("zyv::OpenStats", [](workspace::Workspace*) {
        // Queued on the application object, so the window opens from the event loop after the
        // action's handler has returned.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                panel_api::PanelContext context;
                // With no panel window open the default context is passed on, and the window then
                // relies on its null checks for each service.
                if (auto front = panel_api::find_open_window()) context = front->second;
                open_stats_window(context);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace zyv::tools::stats
