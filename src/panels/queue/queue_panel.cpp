/*
 * Keeps the queue panel's list in step with the player, the library, the shared query and the
 * selection. refresh turns the player's upcoming items into entries_, resolve_query settles which
 * text and filter apply, and rebuild_rows turns the entries that pass into rows and album runs,
 * which the model reads back from the panel. These steps must run in that order, since each uses
 * what the one before left. Files the library does not know have their tags read in the
 * background, and the answer starts another refresh. Option setters save their change and repeat
 * just the steps it affects.
 */
#include "panels/queue/queue_panel.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/projection/query_terms.h"
#include "library/projection/row_view.h"
#include "library/scanner/launch_paths.h"
#include "library/tags/read_track.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "panels/common/background.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::queue {

namespace {

constexpr std::string_view kTarget = "zyv::panels::queue";

using panel_kit::qt_text;

// Paths are bytes; what a line shows of one is valid UTF-8.
std::string path_text(const std::string& path) {
    // fromUtf8 puts a replacement character in place of invalid bytes, so the result is for
    // display and matching; opening a file needs the original path.
    return QString::fromUtf8(path.data(), qsizetype(path.size())).toStdString();
}

}  // namespace

QVariantList cell_variants(const std::vector<panel_api::CellLook>& cells) {
    QVariantList out;
    for (const auto& c : cells) {
        QVariantMap m;
        m["id"] = qt_text(c.id);
        m["kind"] = int(c.kind);
        m["text"] = qt_text(c.text);
        m["reading"] = qt_text(c.reading);
        m["color"] = qt_text(c.color);
        if (!c.mark.empty()) m["mark"] = qt_text(c.mark);
        m["width"] = c.width;
        m["scaled"] = c.scaled;
        out.push_back(m);
    }
    return out;
}

// Adds what the plain cells lack: the picture for the cover cell, and the track, rating and
// favourite mark for the two cells that show them. A cover that is not ready leaves its cell
// without an image key.
QVariantList cell_variants(const std::vector<panel_api::CellLook>& cells,
                           const services::ThumbLookup& cover, const LineMarks& marks) {
    QVariantList out = cell_variants(cells);
    const bool picture = cover.state == services::ThumbLookup::State::Ready && cover.picture;
    for (auto& v : out) {
        auto m = v.toMap();
        const QString id = m.value("id").toString();
        if (id == QLatin1String("cover") && picture) {
            m["image"] = cover.picture->image;
        } else if (id == QLatin1String("rating") || id == QLatin1String("favourite")) {
            m["track"] = qlonglong(marks.track);
            m["rating"] = int(marks.rating);
            m["favourite"] = marks.favourite;
        } else {
            continue;
        }
        // toMap gave a copy, so the changed map has to be put back into the list.
        v = m;
    }
    return out;
}

// Radio and unknown must match whole, while subsonic and plugin are prefixes followed by more
// text: "plugin:abc" gives plugin. Anything else, an empty source included, counts as local.
EntrySource entry_source_of(std::string_view source) {
    if (source == "radio") return EntrySource::radio;
    if (source.starts_with("subsonic:")) return EntrySource::subsonic;
    if (source.starts_with("plugin:")) return EntrySource::plugin;
    if (source == "unknown") return EntrySource::unknown;
    return EntrySource::local;
}

// ---- rows model

QVariant QueueRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A second bound, against the panel itself: rebuild_rows swaps in its new rows before
    // reset_rows tells the model, so the two counts can differ for a moment.
    if (std::size_t(index.row()) >= source_.row_count()) return {};
    return source_.row_data(std::size_t(index.row()), role);
}

QHash<int, QByteArray> QueueRowsModel::roleNames() const {
    return source_.role_names();
}

QHash<int, QByteArray> QueuePanel::role_names() const {
    using R = QueueRowsModel::Role;
    return {{R::KindRole, "kind"},      {R::SelectedRole, "selected"}, {R::TitleRole, "title"},
            {R::CellsRole, "cells"},    {R::EntryIdRole, "entryId"},   {R::CoverRole, "cover"},
            {R::HeadRowRole, "headRow"}};
}

void QueueRowsModel::reset_rows() {
    show_rows(source_.row_count());
}

void QueueRowsModel::redraw_rows() {
    redraw_shown();
}

// ---- construction

QueuePanel::QueuePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                       QueueConfig config, QueuePanelDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)) {
    // Names this panel as the maker of a selection, so that the listener below can tell its own
    // from those of others.
    origin_ = panel_id();
    // Must exist before the refresh further down, which ends in a model reset.
    model_ = new QueueRowsModel(*this, this);
    // Parts the caller left out get the real ones: the thread pool for background work and the
    // library's tag reader.
    if (!deps_.run_background) deps_.run_background = run_on_pool;
    if (!deps_.read_tags) deps_.read_tags = zyv::library::read_track_tags;
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this, &QueuePanel::refresh);
    if (context_.thumbs)
        connect(context_.thumbs.data(), &services::Thumbs::changed, this, [this] {
            // A cover arrived: only the drawing changes.
            if (!cover_column() && this->config().headers != Headers::expanded) return;
            model_->redraw_rows();
            redraw();
        });
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                &QueuePanel::library_changed);
    search_box_.set_placeholder_id("query-search");
    // The box starts with the text in force: the shared query when the source is global, otherwise
    // the panel's own saved text.
    search_box_.set_initial_text(this->config().query_source == QuerySource::global &&
                                         context_.query
                                     ? context_.query->text()
                                     : this->config().query);
    connect(&search_box_, &panel_api::query::SearchBox::box_event, this, [this](int kind) {
        using E = panel_api::query::SearchBoxEvent;
        if (kind == int(E::Changed))
            search_text_changed(search_box_.text());
        else if (kind == int(E::FocusChanged))
            tell_owner();
    });
    if (context_.query)
        connect(context_.query.data(), &panel_api::query::SharedQuery::changed, this, [this] {
            // The shared text matters to this panel only while its source is global.
            if (this->config().query_source != QuerySource::global) return;
            search_box_.set_initial_text(context_.query->text());
            query_refresh_.request();
        });
    if (context_.selection) {
        // Taken before the refresh below, whose resolve_query builds the selection filter from it.
        selection_ids_ = context_.selection->ids();
        connect(context_.selection.data(), &services::Selection::changed, this, [this] {
            if (this->config().query_source != QuerySource::selection) return;
            // Without this test, selecting a line here would filter the panel's list down to that
            // very line.
            if (context_.selection->origin() == origin_) return;  // made here
            selection_ids_ = context_.selection->ids();
            resolve_query();
            rebuild_rows();
            redraw();
            tell_owner();
        });
    }
    refresh();
    // The lines' texts are written in the language and with the readings in force.
    const auto relabel = [this] {
        rebuild_rows();
        redraw();
    };
    panel_kit::on_language_change(this, relabel);
    panel_api::follow_readings(this, relabel);
}

QUrl QueuePanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/QueueView.qml"));
}

std::shared_ptr<panel_api::PanelView> QueuePanel::duplicate() const {
    // Options and deps are copied; entries, selection and cached tags are not, and the new panel
    // gathers its own. Nor is save_to_settings_ handed on, so it must be set apart if wanted.
    return std::make_shared<QueuePanel>(kind(), context_, config(), deps_);
}

std::shared_ptr<QueuePanel> QueuePanel::open_queue_panel(const dock::PanelKind& kind,
                                                         panel_api::PanelContext context,
                                                         QueuePanelDeps deps) {
    QueueConfig config = queue_config_default();
    const auto settings = core::load_settings();
    // A missing or unreadable entry leaves the default options in place.
    if (settings.windows.queue_view) {
        if (auto read = core::config_from_json<QueueConfig>(*settings.windows.queue_view))
            config = std::move(*read);
    }
    auto panel =
        std::make_shared<QueuePanel>(kind, std::move(context), std::move(config), std::move(deps));
    // From here on save_config writes to the settings' queue view instead of leaving the storing
    // to a holder.
    panel->save_to_settings_ = true;
    return panel;
}

// ---- refresh

QueueRowEntry QueuePanel::entry_facts(
    const services::ItemKey& item, std::optional<TrackId> track,
    const std::unordered_map<TrackId, std::uint32_t>& plays) const {
    // Fills one line from the best source at hand: the library's row, else the tags read from the
    // file, else just the path as title. Entry id and number are left for refresh to set.
    QueueRowEntry e;
    e.path = item.path;
    e.source = item.source;
    e.sub = item.sub_track;
    e.source_kind = entry_source_of(item.source);
    services::Library* library = context_.library.data();
    if (track && library) {
        const auto projection = library->projection();
        const auto& rows = library->row_of();
        // The id must have a row in the current projection. If it has none, e.track stays empty
        // and the line is treated like a file the library does not know.
        if (auto it = rows.find(*track); projection && it != rows.end()) {
            const auto r = zyv::library::track_row(*projection, it->second);
            e.track = track;
            e.title = r.title;
            e.title_reading = r.title_sort;
            e.artist_reading = r.artist_sort;
            e.album_reading = r.album_sort;
            e.artist = r.artist;
            e.album = r.album;
            e.album_artist = r.album_artist;
            e.genre = r.genre;
            e.codec = r.codec;
            e.duration_ms = r.duration_ms;
            e.year = r.year;
            e.rating = r.rating;
            e.sample_rate = r.sample_rate;
            e.bitrate = r.bitrate;
            e.bits = r.bit_depth;
            auto p = plays.find(*track);
            // A count passed in by the caller wins over the one in the row.
            e.plays = p != plays.end() ? p->second : r.plays;
            return e;
        }
    }
    // A cached empty result means the read failed; such a file falls through to its path.
    if (auto it = tag_cache_.find(item.path); it != tag_cache_.end() && it->second) {
        const auto& t = *it->second;
        e.title = t.title.empty() ? path_text(item.path) : t.title;
        e.artist = t.artist;
        e.album = t.album;
        e.album_artist = t.album_artist;
        e.genre = t.genre;
        e.codec = t.codec;
        e.duration_ms = t.duration_ms;
        e.year = t.year;
        e.rating = t.rating;
        e.sample_rate = t.sample_rate;
        e.bitrate = t.bitrate;
        e.bits = t.bit_depth;
        return e;
    }
    e.title = path_text(item.path);
    return e;
}

void QueuePanel::refresh() {
    // Rebuilds the entries and the playing line from the player, then the rows. It is connected to
    // the player's changed signal, which may come when nothing listed here has moved, so it first
    // compares the queue revision, tags revision and playing item with those of the last run.
    // Callers that know other facts have changed clear refreshed_ to get past that test.
    services::Player* player = context_.player.data();
    const auto queue_rev = player ? player->queue_revision() : std::nullopt;
    const auto tags_rev = player ? player->tags_revision() : std::nullopt;
    const auto np = player ? player->now_playing() : std::nullopt;
    std::optional<services::ItemKey> playing;
    if (np) playing = np->item;
    if (refreshed_ && queue_rev == last_queue_revision_ && tags_rev == last_tags_revision_ &&
        services::same_item(playing, last_playing_))
        return;
    refreshed_ = true;
    last_queue_revision_ = queue_rev;
    last_tags_revision_ = tags_rev;
    last_playing_ = playing;

    struct Upcoming {
        std::uint64_t id;
        services::ItemKey item;
        std::optional<TrackId> track;
    };
    std::vector<Upcoming> upcoming;
    if (player) {
        const auto items = player->upcoming();
        upcoming.reserve(items.size());
        for (const auto& q : items) {
            auto known = player->entry_item(q);
            // An entry the player cannot resolve to an item is left out, and takes no number in
            // the list.
            if (!known) continue;
            upcoming.push_back({q.id, std::move(known->first), known->second});
        }
    }
    services::Library* library = context_.library.data();

    // The playing entry: the catalogue's record, else the file's tags.
    std::optional<TrackId> playing_track;
    std::optional<services::TrackSummary> playing_summary;
    if (playing && library) {
        zyv::library::TrackLocation at{zyv::library::source_name(playing->source), playing->path,
                                       playing->sub_track};
        // Looked up by source, path and sub-track. When nothing is found, playing_track stays
        // empty and the line is filled from tags or the path further down.
        if (auto found = library->catalog_read_track(at)) {
            playing_track = found->first;
            playing_summary = std::move(found->second);
        }
    }

    // The upcoming library entries read their counts from the same
    // projection row as their other facts; only the playing track asks.
    const auto plays = library && playing_track ? library->catalog_play_counts_of({*playing_track})
                                                : std::unordered_map<TrackId, std::uint32_t>{};

    // Files the catalogue does not know: their tags are read once, elsewhere.
    std::vector<std::string> unread;
    auto wants_tags = [&](const std::string& path) {
        // Skips a path already read, even if the read failed, and one still being read, so
        // repeated refreshes do not ask again. The search in unread covers a file queued several
        // times.
        if (tag_cache_.count(path) || tag_pending_.count(path)) return;
        if (std::find(unread.begin(), unread.end(), path) == unread.end()) unread.push_back(path);
    };
    const auto projection = library ? library->projection() : nullptr;
    for (const auto& u : upcoming) {
        // The same condition entry_facts uses, so tags are asked for exactly when it would fall
        // back to them.
        const bool known = u.track && projection && library->row_of().count(*u.track);
        if (!known) wants_tags(u.item.path);
    }
    if (playing && !playing_track) wants_tags(playing->path);
    // The lines are still built in this pass with what is known now. The answer is posted to the
    // event loop, so it cannot arrive in the middle of this refresh.
    if (!unread.empty()) read_missing_tags(unread);

    favourites_ = library ? library->catalog_playlist_members() : std::set<TrackId>{};

    if (!playing) {
        now_playing_.reset();
    } else if (playing_summary) {
        QueueRowEntry e;
        e.path = playing->path;
        e.source = playing->source;
        e.sub = playing->sub_track;
        e.source_kind = entry_source_of(playing->source);
        e.track = playing_track;
        e.title = playing_summary->title;
        e.artist = playing_summary->artist;
        e.album = playing_summary->album;
        e.album_artist = playing_summary->album_artist;
        e.genre = playing_summary->genre;
        e.codec = playing_summary->codec;
        e.duration_ms = playing_summary->duration_ms;
        e.year = playing_summary->year;
        e.rating = playing_summary->rating;
        e.sample_rate = playing_summary->sample_rate;
        e.bitrate = playing_summary->bitrate;
        e.bits = playing_summary->bit_depth;
        // The readings the entry lines take from the same projection row.
        std::tie(e.title_reading, e.artist_reading, e.album_reading) =
            library->catalog_sort_names(*playing_track);
        if (auto p = plays.find(*playing_track); p != plays.end()) e.plays = p->second;
        // A stream's own titles win over the stored ones, and their readings.
        if (auto live = player->now_playing_live_tags()) {
            if (!live->first.empty()) {
                e.artist = live->first;
                e.artist_reading.clear();
            }
            if (!live->second.empty()) {
                e.title = live->second;
                e.title_reading.clear();
            }
        }
        now_playing_ = std::move(e);
    } else {
        // The catalogue did not find this item, so no track id is passed and the facts come from
        // cached tags or the path. That way sets no readings, so the live titles below have none
        // to clear.
        now_playing_ = entry_facts(*playing, std::nullopt, plays);
        if (auto live = player->now_playing_live_tags()) {
            if (!live->first.empty()) now_playing_->artist = live->first;
            if (!live->second.empty()) now_playing_->title = live->second;
        }
    }

    std::vector<QueueRowEntry> built;
    built.reserve(upcoming.size());
    std::uint32_t number = 1;
    for (const auto& u : upcoming) {
        QueueRowEntry e = entry_facts(u.item, u.track, plays);
        e.entry_id = u.id;
        e.number = number++;
        built.push_back(std::move(e));
    }
    // Old rows still index the former list until rebuild_rows runs below, so nothing in between
    // may read a row.
    entries_ = std::move(built);

    // Entry ids outlast a rebuild while indexes do not, so the selection is kept by id and loses
    // just the entries that have left the queue.
    if (!selected_.empty() || anchor_) {
        std::unordered_set<std::uint64_t> present;
        present.reserve(entries_.size());
        for (const auto& e : entries_) present.insert(e.entry_id);
        std::erase_if(selected_, [&](std::uint64_t id) { return !present.count(id); });
        if (anchor_ && !present.count(*anchor_)) anchor_.reset();
    }
    menu_entry_.reset();
    ++rebuilds_;
    // Filled before the rows, which are chosen by the text and filter it leaves.
    resolve_query();
    rebuild_rows();
    redraw();
}

void QueuePanel::read_missing_tags(const std::vector<std::string>& paths) {
    // Marked before the work starts, so a refresh in the meantime does not ask for the same files
    // again.
    for (const auto& p : paths) tag_pending_.insert(p);
    QPointer<QueuePanel> self(this);
    // The reader and the paths are copied into the task, so the worker needs nothing from the
    // panel, which may close before it ends.
    deps_.run_background([self, paths, read = deps_.read_tags] {
        std::vector<std::pair<std::string, std::optional<zyv::library::ScannedTrack>>> out;
        out.reserve(paths.size());
        for (const auto& p : paths) out.emplace_back(p, read(std::filesystem::path(p)));
        // Posts the result to the application's thread. The panel is tested there, where its
        // members are used, and a result for a closed panel is dropped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, out = std::move(out)]() mutable {
                if (self) self->tags_arrived(std::move(out));
            },
            Qt::QueuedConnection);
    });
}

void QueuePanel::tags_arrived(
    std::vector<std::pair<std::string, std::optional<zyv::library::ScannedTrack>>> tags) {
    for (auto& [path, read] : tags) {
        tag_pending_.erase(path);
        // A failed read is stored as well, as an empty value, which keeps wants_tags from trying
        // the file again.
        tag_cache_[path] = std::move(read);
    }
    // Rebuild with the new facts even though the queue itself did not move.
    refreshed_ = false;
    refresh();
}

void QueuePanel::library_changed(services::LibraryEvent event) {
    using E = services::LibraryEvent;
    switch (event) {
        case E::Changed:
        case E::PlaylistsChanged:
            // The queue revision does not move when the library does, so the test in refresh would
            // stop the rebuild without this.
            refreshed_ = false;
            refresh();
            break;
        case E::RatingChanged:
        case E::PlayCountsReloaded: {
            // Ratings and play counts are neither query fields nor part of a heading, so the rows
            // stay as they are: new values are patched into the entries and only the drawing is
            // renewed. A track missing from the answer keeps its old value.
            if (!context_.library) return;
            std::vector<TrackId> ids;
            for (const auto& e : entries_)
                if (e.track) ids.push_back(*e.track);
            if (now_playing_ && now_playing_->track) ids.push_back(*now_playing_->track);
            if (event == E::RatingChanged) {
                const auto found = context_.library->catalog_ratings_of(ids);
                auto apply = [&](QueueRowEntry& e) {
                    if (!e.track) return;
                    if (auto it = found.find(*e.track); it != found.end()) e.rating = it->second;
                };
                for (auto& e : entries_) apply(e);
                if (now_playing_) apply(*now_playing_);
            } else {
                const auto found = context_.library->catalog_play_counts_of(ids);
                auto apply = [&](QueueRowEntry& e) {
                    if (!e.track) return;
                    if (auto it = found.find(*e.track); it != found.end()) e.plays = it->second;
                };
                for (auto& e : entries_) apply(e);
                if (now_playing_) apply(*now_playing_);
            }
            model_->redraw_rows();
            Q_EMIT drawn();
            break;
        }
        case E::PlayCountBumped:
        case E::BookmarksChanged: break;
    }
}

// ---- query and rows

void QueuePanel::resolve_query() {
    // Works out the text and filter that rebuild_rows applies, according to the query source. The
    // shared text applies with the box hidden too, while the panel's own text counts only while
    // its box is shown, though it stays in the config.
    const auto& c = config();
    const auto* shared = context_.query.data();
    if (c.query_source == QuerySource::global)
        query_text_ = shared ? shared->text() : std::string();
    else
        query_text_ = c.search ? c.query : std::string();
    query_filter_.reset();
    if (c.query_source == QuerySource::selection) {
        // The selection acts as a filter on track ids, on top of the panel's own text.
        zyv::library::FilterSet f;
        f.ids.emplace(selection_ids_.begin(), selection_ids_.end());
        query_filter_ = std::move(f);
    } else if (c.query_source == QuerySource::global && shared && shared->filter()) {
        query_filter_ = *shared->filter();
    }
}

void QueuePanel::rebuild_rows() {
    // Chooses the entries that pass, groups them into album runs when headings are on, and resets
    // the model. Everything is built in locals and swapped in at the end.
    ++generation_;
    const auto terms = zyv::library::tokenize_query(query_text_);
    const bool fold = core::fold_case();
    const bool filtering = query_filter_ && !zyv::library::filter_is_empty(*query_filter_);
    std::vector<std::size_t> kept;
    kept.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto& e = entries_[i];
        // With no terms and no filter every entry stays, and the cost of building its fields is
        // saved. When both are set, an entry must pass both.
        if (!terms.empty() || filtering) {
            const std::string path = path_text(e.path);
            zyv::library::EntryFields f{e.title, e.artist, e.album_artist, e.album, e.genre,
                                        e.codec, e.source, path,           e.year,  e.track};
            if (!terms.empty() && !zyv::library::entry_matches_query(terms, f)) continue;
            if (filtering && !zyv::library::entry_matches_filter(*query_filter_, f, fold)) continue;
        }
        kept.push_back(i);
    }
    // What a row's index means depends on its kind: for an entry it points into entries_, for a
    // heading into runs_.
    std::vector<QueueListRow> rows;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    using K = QueueListRow::Kind;
    const Headers headers = config().headers;
    if (headers == Headers::off) {
        rows.reserve(kept.size());
        for (std::size_t i : kept) rows.push_back({K::entry, i});
    } else {
        rows.reserve(kept.size() + kept.size() / 4);
        std::size_t k = 0;
        // A run is a stretch of neighbours with the same album and album artist; the same album
        // further down starts a new run. If the kept entries are 0, 2 and 3, with 0 and 2 from
        // album A and 3 from B, the runs are (0, 2) and (2, 3). They are ranges in kept with the
        // end left out, so a hidden entry 1 does not split A.
        while (k < kept.size()) {
            const auto& first = entries_[kept[k]];
            std::size_t end = k + 1;
            while (end < kept.size() && entries_[kept[end]].album == first.album &&
                   entries_[kept[end]].album_artist == first.album_artist)
                ++end;
            runs.emplace_back(k, end);
            rows.push_back({K::heading, runs.size() - 1});
            if (headers == Headers::expanded) rows.push_back({K::heading_details, runs.size() - 1});
            for (std::size_t j = k; j < end; ++j) rows.push_back({K::entry, kept[j]});
            k = end;
        }
    }
    rows_ = std::move(rows);
    kept_ = std::move(kept);
    runs_ = std::move(runs);
    // One empty slot for each run, filled when its heading is first asked for.
    summaries_.assign(runs_.size(), std::nullopt);
    // Comes last, because the model reads its row count and data back from the members just
    // swapped in.
    model_->reset_rows();
}

const panel_api::GroupSummary& QueuePanel::run_summary(std::size_t run) const {
    // Builds a run's summary on first use and keeps it until the next rebuild_rows, which also
    // ends the life of the returned reference. The run must be a valid index into runs_.
    auto& slot = summaries_[run];
    if (!slot) {
        std::vector<panel_api::GroupTrackFacts> facts;
        for (std::size_t j = runs_[run].first; j < runs_[run].second; ++j) {
            const auto& e = entries_[kept_[j]];
            facts.push_back({e.album, e.album_artist, e.artist, e.genre, e.codec,
                             e.track.value_or(0), e.sample_rate, e.duration_ms,
                             std::int16_t(e.year), e.bitrate, e.bits});
        }
        slot = panel_api::group_summary(facts);
    }
    return *slot;
}

std::vector<panel_api::GroupSummary> QueuePanel::album_runs() const {
    // Fills the summaries not asked for yet; the result is empty while headings are off, as no
    // runs are built then.
    std::vector<panel_api::GroupSummary> out;
    for (std::size_t r = 0; r < runs_.size(); ++r) out.push_back(run_summary(r));
    return out;
}

// ---- options

void QueuePanel::set_headers(Headers value) {
    if (config().headers == value) {
        redraw();
        return;
    }
    edit_config([&](QueueConfig& c) { c.headers = value; });
    // Headings are rows of their own, so switching them changes the row list and a redraw would
    // not be enough.
    rebuild_rows();
    save_config();
    redraw();
}

void QueuePanel::toggle_search_box() {
    edit_config([](QueueConfig& c) { c.search = !c.search; });
    save_config();
    // Showing or hiding the box turns the panel's own text on or off as a query, so the rows must
    // be chosen anew.
    resolve_query();
    rebuild_rows();
    redraw();
    tell_owner();
}

void QueuePanel::set_query_source(QuerySource value) {
    if (config().query_source == value) return;
    edit_config([&](QueueConfig& c) { c.query_source = value; });
    // The listener skips selection changes while another source is in force, so the stored ids may
    // be old and are fetched again.
    if (value == QuerySource::selection && context_.selection)
        selection_ids_ = context_.selection->ids();
    // The box shows the text in force from now on.
    search_box_.set_initial_text(
        value == QuerySource::global && context_.query ? context_.query->text() : config().query);
    resolve_query();
    rebuild_rows();
    redraw();
    tell_owner();
}

void QueuePanel::set_column(const std::string& key, bool on) {
    edit_config([&](QueueConfig& c) { panel_api::set_column(c.columns, key, on); });
    save_config();
    // Columns change what a line shows, not which lines there are, so the rows are kept.
    model_->redraw_rows();
    redraw();
}

void QueuePanel::save_config() {
    // A panel opened by open_queue_panel stores its own record in the settings. Others report a
    // change, and a failed serialisation leaves the stored record untouched.
    if (!save_to_settings_) {
        // The holder stores the layout on the panel's change event.
        Q_EMIT changed();
        return;
    }
    auto json = dock::saved_config_json(config(), kind().name);
    if (!json) {
        base::log_warn(kTarget, "the queue view's options did not serialise: {}",
                       json.error().message);
        return;
    }
    core::update_settings([&](core::Settings& s) { s.windows.queue_view = *json; });
}

// Sends the same signal save_config uses, also for things outside the config such as the search
// box's focus. For a new drawing alone, redraw sends drawn instead.
void QueuePanel::tell_owner() {
    Q_EMIT changed();
}

void QueuePanel::redraw() {
    Q_EMIT drawn();
}

}  // namespace zyv::panels::queue
