/*
 * Turns the shown track, the library's totals or an open edit session into the face, title, rows
 * and cover that the view draws. compose starts from nothing each time; redraw runs it and then
 * emits drawn. Slower facts are fetched by workers that compose_track starts: a draw uses what has
 * arrived, and each answer is posted back to the main thread, kept in its slot and followed by
 * another redraw. Track facts, totals and look-ups are kept between draws, so whatever changes
 * their source must drop them before the next compose.
 */
#include "panels/metadata/metadata_panel.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <set>
#include <utility>

#include "base/log.h"
#include "core/panel/panel_look.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "design/state/token_access.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/fold_text.h"
#include "library/genre/genre_split.h"
#include "library/projection/row_lists.h"
#include "library/projection/source_labels.h"
#include "library/source_name.h"
#include "library/store/source_tracks.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/strip/strip_marks.h"
#include "panels/common/background.h"
#include "panels/metadata/metadata_session.h"
#include "services/acoustic/acoustic_model.h"
#include "services/artists/track_facts.h"
#include "services/catalogue/library.h"
#include "services/lastfm/scrobbler.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::metadata {

namespace {

constexpr std::string_view kTarget = "zyv_panels::metadata";
constexpr std::int64_t kRecentWindow = 2592000;  // 30 days, in seconds

// Fills only the hooks the caller left empty, so one can be replaced while the others keep their
// normal work. Most of them are called on a worker and must not touch the panel.
MetadataDeps with_defaults(MetadataDeps deps) {
    if (!deps.run)
        deps.run = run_on_pool;
    // A failed fetch becomes an empty answer with its message in `*error`, so `error` must not be
    // null. The next hook keeps to the same rule.
    if (!deps.track_stats)
        deps.track_stats = [](const std::string& artist, const std::string& title,
                              const std::string& album, const std::string& user,
                              std::string* error) -> std::optional<services::artists::TrackStats> {
            auto r = services::artists::fetch_track_stats(artist, title, album, user);
            if (!r) {
                *error = r.error().message;
                return std::nullopt;
            }
            return *r;
        };
    if (!deps.release_facts)
        deps.release_facts =
            [](const std::string& artist, const std::string& title, const std::string& album,
               std::optional<double> seconds,
               std::string* error) -> std::optional<services::artists::ReleaseFacts> {
            services::artists::ReleaseQuery q;
            q.artist = artist;
            q.title = title;
            q.album = album;
            q.duration = seconds;
            auto r = services::artists::fetch_release_facts(q);
            if (!r) {
                *error = r.error().message;
                return std::nullopt;
            }
            return *r;
        };
    if (!deps.file_facts)
        deps.file_facts = [](const std::string& path, zyv::library::TrackId id, bool similar) {
            // Stays empty unless similar tracks are wanted, so the acoustic model is not asked for
            // the other file fields.
            std::optional<std::string> model;
            if (similar) model = services::active_acoustic_model().id();
            return metadata::file_facts(path, id, model, core::data_dir() / "library.db");
        };
    if (!deps.now) deps.now = [] { return zyv::library::unix_seconds_now(); };
    return deps;
}

// False for an empty list, so a panel that shows no fields starts no look-up.
bool wants(const std::vector<std::string>& keys, auto test) {
    return std::any_of(keys.begin(), keys.end(), test);
}

/// The next clickable element's id of this draw: `base` and a number
/// counted over the whole draw, so the interface driver tells them apart.
QString next_id(const char* base, std::size_t& counter) {
    // The first id of a draw ends in 0. Values and tags share the counter, so a tag drawn right
    // after metadata-value-0 is metadata-tag-1.
    return QString::fromLatin1(base) + QLatin1Char('-') + QString::number(counter++);
}

/// A row for the view; with `clickable` (a shared query to drive) its
/// filtering parts and its chips are numbered on `ids`.
QVariantMap row_map(const FieldRow& row, std::size_t index, bool clickable, std::size_t& ids) {
    QVariantMap m;
    m["label"] = QString::fromStdString(row.label);
    m["index"] = int(index);
    // A row can filter only if there is a shared query and the row has a query field. Otherwise
    // `query` is 0 and partIds stays empty.
    const bool filters = clickable && row.query != QueryField::none;
    m["query"] = filters ? int(row.query) : 0;
    m["copy"] = QString::fromStdString(copy_text(row.value));
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, TextValue>) {
                m["kind"] = "text";
                QStringList parts;
                // A genre text may name several genres. Each becomes a part of its own, so a click
                // filters by one genre and not by the whole text; other texts stay in one part.
                if (row.query == QueryField::genre) {
                    auto split = zyv::library::split_genres(v.text);
                    while (auto g = zyv::library::next_genre(split))
                        parts << QString::fromUtf8(g->data(), qsizetype(g->size()));
                } else {
                    parts << QString::fromStdString(v.text);
                }
                QStringList part_ids;
                // One id per part in the same order, so the view can pair the two lists by index.
                if (filters)
                    for (qsizetype i = 0; i < parts.size(); ++i)
                        part_ids << next_id("metadata-value", ids);
                m["parts"] = parts;
                m["partIds"] = part_ids;
                m["text"] = QString::fromStdString(v.text);
            } else if constexpr (std::is_same_v<V, ListValue>) {
                m["kind"] = "list";
                QStringList items;
                QStringList chip_ids;
                for (const auto& s : v.items) {
                    items << QString::fromStdString(s);
                    if (clickable) chip_ids << next_id("metadata-tag", ids);
                }
                m["items"] = items;
                m["chipIds"] = chip_ids;
                m["note"] = QString::fromStdString(v.note.value_or(""));
            } else if constexpr (std::is_same_v<V, LoadingValue>) {
                m["kind"] = "loading";
            } else {
                // This branch takes whatever the tests above do not name: a new value type added
                // to the variant would compile and be drawn as empty.
                m["kind"] = "empty";
                m["text"] = QString::fromStdString(i18n::tr("metadata-value-none"));
            }
        },
        row.value);
    if (!row.reading.empty()) m["reading"] = QString::fromStdString(row.reading);
    return m;
}

// Title and artist are not listed because compose_track sets their query fields itself, on the
// head rows of the table.
QueryField query_of(std::string_view key) {
    if (key == "album_artist") return QueryField::album_artist;
    if (key == "album") return QueryField::album;
    if (key == "genre") return QueryField::genre;
    if (key == "year") return QueryField::year;
    return QueryField::none;
}

// Keeps three cases apart: facts found, answered without facts (`answered` set, `facts` null), and
// no answer yet. `facts` points into the slot, so the view must be used up before the slot
// changes.
template <class Facts>
LookupView<Facts> view_of(const LookupSlot<Facts>& slot, const TrackIdentity& track) {
    LookupView<Facts> v;
    if (const auto* answer = slot.answer_for(track)) {
        v.answered = true;
        v.facts = *answer ? &**answer : nullptr;
    }
    // A request under way for another track does not count as pending for this one.
    v.pending = slot.pending && *slot.pending == track;
    return v;
}

}  // namespace

panel_kit::LoadJob cover_load_job(const std::string& path, bool local,
                                  std::optional<zyv::library::ThumbStore> thumbs) {
    // A local file is read by its path and needs neither the store nor a look-up function.
    if (local) return {path, std::nullopt, false};
    // The service's look-up fetches the art of a server's or plugin's track
    // when the store has none yet.
    return {path, std::move(thumbs), true,
            [](const zyv::library::ThumbStore& store, std::string_view key) {
                return services::thumb_for_path(store, key);
            }};
}

// Walks through every row of the projection, which is why compose_summary keeps the result instead
// of counting anew on each draw.
LibrarySummary library_summary(const zyv::library::Projection& p) {
    LibrarySummary s;
    // An album is counted together with its album artist: two artists who each have a "Greatest
    // Hits" make two albums, while ten tracks of one of them make one.
    std::set<std::pair<zyv::library::PoolId, zyv::library::PoolId>> albums;
    std::set<zyv::library::PoolId> artists, genre_ids;
    for (zyv::library::RowIndex r = 0; r < p.row_count(); ++r) {
        // Stations and other rows outside the library views are no tracks,
        // as the status bar counts them: nor do their album, artist, genre,
        // time or plays count in the library's totals.
        if (!zyv::library::is_library_row(p, r)) continue;
        ++s.tracks;
        s.total_ms += p.duration_ms[r];
        s.plays += p.plays.load(r);
        albums.emplace(p.album_artist[r], p.album[r]);
        artists.insert(p.album_artist[r]);
        genre_ids.insert(p.genre[r]);
    }
    // Splits each distinct genre text once, however many rows carry it, and then counts single
    // names: one text naming Rock and Pop and another naming only Pop give two genres.
    std::set<std::string> genres;
    for (auto id : genre_ids) {
        auto split = zyv::library::split_genres(p.genre_pool.names.at(id));
        while (auto g = zyv::library::next_genre(split))
            if (!g->empty()) genres.emplace(*g);
    }
    s.albums = albums.size();
    s.artists = artists.size();
    s.genres = genres.size();
    return s;
}

std::vector<FieldRow> summary_rows(const LibrarySummary& s) {
    auto n = [](std::uint64_t v) { return i18n::format_integer(std::int64_t(v)); };
    auto row = [](const char* id, std::string text) {
        return FieldRow{"", i18n::tr(id), TextValue{std::move(text)}, QueryField::none, ""};
    };
    // The total time stands twice in its row, as a duration and in brackets as a span. The span
    // takes whole seconds, so 5999 ms counts as 5 there.
    return {
        row("head-piece-tracks", n(s.tracks)),
        row("status-item-albums", n(s.albums)),
        row("status-item-artists", n(s.artists)),
        row("content-total-genres", n(s.genres)),
        row("content-total-time", panel_api::format_duration_ms(s.total_ms) + " (" +
                                      i18n::format_span(s.total_ms / 1000) + ")"),
        row("status-item-plays", n(s.plays)),
    };
}

// The base class reads context.tab_hosts before context_ takes the context over by move. Bases are
// initialised before members, so this order holds whatever the list looks like.
MetadataPanel::MetadataPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             MetadataConfig config, MetadataDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(with_defaults(std::move(deps))) {
    if (context_.player) {
        // Taken before connecting, so on_player has a state to compare the first change with.
        snapshot_ = context_.player->transport_snapshot();
        connect(context_.player.data(), &services::Player::changed, this,
                &MetadataPanel::on_player);
    }
    panel_api::follow_track_changes(
        this, context_, followed_, [this] { redraw(); },
        [this] {
            // Drops whatever was worked out from the old catalogue, so the next compose asks for
            // it again instead of showing stale values.
            forget_lookups();
            cover_ = panel_kit::TrackedLoad{};
            facts_.reset();
            summary_.reset();
        });
    // The track's own counts and marks change without a catalogue change.
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    using E = services::LibraryEvent;
                    if (e != E::RatingChanged && e != E::PlayCountBumped &&
                        e != E::PlayCountsReloaded && e != E::BookmarksChanged)
                        return;
                    // Only the library's own numbers are dropped here. Cover, file facts and
                    // online answers do not depend on plays, ratings or bookmarks, so they are
                    // kept and not fetched again.
                    facts_.reset();
                    summary_.reset();
                    redraw();
                });
    // Does the same as redraw. Since redraw emits drawn and not changed, this connection does not
    // call itself.
    connect(this, &panel_api::PanelView::changed, this, [this] {
        compose();
        Q_EMIT drawn();
    });
    // Nobody can be connected to drawn yet, so composing without the signal is enough.
    compose();
}

// Defined here, where metadata_session.h makes Session a complete type, which deleting the owned
// session needs.
MetadataPanel::~MetadataPanel() = default;

QUrl MetadataPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/MetadataPanel.qml"));
}

// The copy takes the configuration and the hooks, already filled in. An open edit session and the
// kept facts stay with this panel.
std::shared_ptr<panel_api::PanelView> MetadataPanel::duplicate() const {
    return std::make_shared<MetadataPanel>(kind(), context_, config(), deps_);
}

panel_api::PanelSize MetadataPanel::default_min_size() const {
    // One line of text at the panel's scale, so larger text never clips it.
    design::DrawContext ctx;
    // A theme without a font scale counts as 1.
    ctx.font_scale = core::panel_font_scale(config().chrome.theme).value_or(1.0f);
    // Only the height follows the scale; the width of 96 is fixed.
    return {96, design::scaled_px(16, ctx)};
}

void MetadataPanel::on_added_to(std::weak_ptr<panel_api::TabHost> host) {
    KindPanel::on_added_to(std::move(host));
    // Queued, so compose counts the host's tabs after the present call has finished. That count
    // decides whether the edit button is shown.
    QMetaObject::invokeMethod(this, &MetadataPanel::redraw, Qt::QueuedConnection);
}

void MetadataPanel::on_removed() {
    KindPanel::on_removed();
    redraw();
}

void MetadataPanel::on_player() {
    auto next = context_.player->transport_snapshot();
    // The player's signal also comes when nothing in the snapshot differs; without this test each
    // of those would compose the whole panel again.
    if (next == snapshot_) return;
    snapshot_ = std::move(next);
    redraw();
}

void MetadataPanel::redraw() {
    // Composing comes first: a view reading the panel on drawn must find the new state complete.
    compose();
    Q_EMIT drawn();
}

void MetadataPanel::forget_lookups() {
    file_.forget();
    stats_.forget();
    release_.forget();
}

// An open session wins over the configuration and the player. Empty for the library source and
// when there is no track to follow.
std::optional<TrackIdentity> MetadataPanel::shown_track() {
    if (session_) return session_->identity;
    if (config().source == MetadataSource::library) return std::nullopt;
    auto at =
        panel_api::source_track(followed_, config().source == MetadataSource::selected, context_);
    if (!at) return std::nullopt;
    // A missing source becomes an empty text, which is not "local", so such a track cannot be
    // edited.
    return TrackIdentity{at->source ? *at->source : std::string(), at->path, at->sub};
}

// Keeps the answer for one track, so redraws of the same track do not query the library again. The
// pointer leads into facts_: it is good until the next call for another track or until facts_ is
// dropped.
const TrackFacts* MetadataPanel::track_facts(const TrackIdentity& track) {
    if (facts_ && facts_->first == track) return facts_->second ? &*facts_->second : nullptr;
    std::optional<TrackFacts> facts;
    auto* lib = context_.library.data();
    const zyv::library::TrackLocation at{zyv::library::source_name(track.source), track.path,
                                         track.sub};
    if (lib && lib->projection()) {
        if (auto id = lib->lookup_entry_facts(at)) {
            const auto& p = *lib->projection();
            // The mapped row is taken only if it lies inside the projection and is not marked
            // removed; the range test must come first, as the flag is read by that row. Otherwise
            // live_row_of searches the projection for the entry.
            const auto found = lib->row_of().find(*id);
            std::optional<zyv::library::RowIndex> row;
            if (found != lib->row_of().end() && found->second < p.row_count() &&
                !zyv::library::flag_at(p.removed, found->second))
                row = found->second;
            else
                row = live_row_of(p, *id);
            if (row) {
                facts = scan_track_facts(p, *row);
                // The start of the recent window: with now at 1700000000 this is 1697408000.
                const std::int64_t since = deps_.now() - kRecentWindow;
                if (auto l = lib->catalog_track_listens(*id, since))
                    facts->listens = listens_of(*l);
                for (const auto& b : lib->catalog_bookmarks_of(at))
                    facts->bookmarks.push_back(bookmark_label(b.name, b.position_ms));
            }
        }
    }
    // Stored even when nothing was found, so an unknown track is not looked up again on each draw.
    facts_.emplace(track, std::move(facts));
    return facts_->second ? &*facts_->second : nullptr;
}

// Starts up to three workers, each only if a shown field wants its answer. This runs on each draw
// of a track, so the slots' `needed` test is what keeps redraws from asking again and again.
void MetadataPanel::start_lookups(const TrackIdentity& track, const TrackFacts* facts) {
    const auto& keys = config().shown;
    QPointer<MetadataPanel> self(this);
    // The online services are asked by artist and title, so both must be there. The file look-up
    // further down needs only the path.
    const bool named = facts && !facts->artist.empty() && !facts->title.empty();
    if (named && stats_.needed(track) && wants(keys, [](const std::string& k) {
            return k.size() >= 7 && k.starts_with("lastfm_");
        })) {
        // The request's number travels with it and comes back to `apply`, which can then tell this
        // answer from that of a later request.
        const auto n = stats_.start(track);
        // The signed-in Last.fm user's plays and loved mark come with the stats.
        std::string user = context_.lastfm ? context_.lastfm->lastfm_username() : std::string();
        // The worker gets copies of the texts and not `facts`, which points into facts_ and may be
        // replaced on the main thread while the worker runs.
        deps_.run([self, n, track, get = deps_.track_stats, artist = facts->artist,
                   title = facts->title, album = facts->album, user = std::move(user)] {
            std::string error;
            auto stats = get(artist, title, album, user, &error);
            QMetaObject::invokeMethod(
                qApp,
                [self, n, track, stats = std::move(stats), error] {
                    // An answer a newer request overtook is dropped unlogged.
                    if (!self || !self->stats_.apply(n, track, stats)) return;
                    // A failure is only logged. It was already applied as an answer without facts,
                    // so the fields do not go on waiting.
                    if (!error.empty())
                        base::log_debug(kTarget, "metadata: track stats: {}", error);
                    self->redraw();
                },
                Qt::QueuedConnection);
        });
    }
    if (named && release_.needed(track) &&
        wants(keys, [](const std::string& k) { return k.starts_with("mb_"); })) {
        const auto n = release_.start(track);
        std::optional<double> seconds;
        // Milliseconds to seconds with the fraction kept: 245500 gives 245.5. A length of 0 is
        // passed on as unknown.
        if (facts->duration_ms) seconds = facts->duration_ms / 1000.0;
        deps_.run([self, n, track, get = deps_.release_facts, artist = facts->artist,
                   title = facts->title, album = facts->album, seconds] {
            std::string error;
            auto release = get(artist, title, album, seconds, &error);
            QMetaObject::invokeMethod(
                qApp,
                [self, n, track, release = std::move(release), error] {
                    if (!self || !self->release_.apply(n, track, release)) return;
                    if (!error.empty())
                        base::log_debug(kTarget, "metadata: release facts: {}", error);
                    self->redraw();
                },
                Qt::QueuedConnection);
        });
    }
    // The fields that start the file look-up. A new field that needs file_facts must be added here
    // too, or showing it alone would start nothing.
    static const std::set<std::string, std::less<>> kFileKeys = {"size",   "folder",  "cover",
                                                                 "lyrics", "similar", "missing"};
    if (file_.needed(track) &&
        wants(keys, [](const std::string& k) { return kFileKeys.contains(k); })) {
        const auto n = file_.start(track);
        const bool similar = wants(keys, [](const std::string& k) { return k == "similar"; });
        // A track the library does not know is looked up with id 0; its path still leads to the
        // file.
        deps_.run([self, n, track, get = deps_.file_facts, id = facts ? facts->id : 0, similar] {
            auto file = get(track.path, id, similar);
            QMetaObject::invokeMethod(
                qApp,
                [self, n, track, file = std::move(file)] {
                    if (self && self->file_.apply(n, track, file)) self->redraw();
                },
                Qt::QueuedConnection);
        });
    }
}

std::string MetadataPanel::head_reading(const std::string& text, const std::string& reading) const {
    // A reading helps only beside a name outside plain ASCII that folding keeps.
    if (!core::show_readings() || reading.empty() || reading == text) return {};
    const std::string folded = zyv::library::fold_text(text);
    // In UTF-8 every byte of a character outside ASCII is 0x80 or above, so one such byte left
    // after folding is enough. The cast is needed because a signed char would never reach 0x80.
    const bool foreign =
        std::any_of(folded.begin(), folded.end(), [](char c) { return (unsigned char)c >= 0x80; });
    return foreign ? reading : std::string();
}

void MetadataPanel::compose_summary() {
    auto* lib = context_.library.data();
    // Counted once and kept until a library event or a catalogue change drops it.
    if (!summary_) {
        // Nothing is stored in this case, so the next compose looks for the library again.
        if (!lib || !lib->projection()) {
            face_ = "message";
            title_ = QString::fromStdString(i18n::tr("metadata-no-library"));
            return;
        }
        summary_ = library_summary(*lib->projection());
    }
    face_ = "summary";
    title_ = QString::fromStdString(i18n::tr("panel-title-library"));
    rows_ = summary_rows(*summary_);
}

// Called on each draw that may have a cover. The first request normally finds no picture yet; its
// callback redraws, and that draw finds the loaded image.
void MetadataPanel::request_cover(const TrackIdentity& track) {
    if (!config().cover) return;
    const std::filesystem::path path(track.path);
    const bool local = track.source == "local";
    QPointer<MetadataPanel> self(this);
    std::optional<zyv::library::ThumbStore> thumbs;
    // Only tracks that are not local need the thumbnail store; without the service the job goes on
    // with no store.
    if (!local && context_.thumbs) thumbs = context_.thumbs->thumb_db();
    cover_.request(path, cover_load_job(track.path, local, std::move(thumbs)), this, [self] {
        if (self) self->redraw();
    });
    if (auto image = cover_.image_for(path)) cover_url_ = panel_kit::loaded_image_url(*image);
}

// Appends to rows_ and relies on compose having cleared it and the other texts first.
void MetadataPanel::compose_track(const TrackIdentity& track) {
    const TrackFacts* facts = track_facts(track);
    const std::filesystem::path path(track.path);
    // A track unknown to the library is titled by its file name, as "a.flac" for "/music/a.flac",
    // or by the whole path if that ends in a slash and so has no file name.
    if (facts)
        title_ = QString::fromStdString(facts->title);
    else
        title_ =
            QString::fromStdString(path.has_filename() ? path.filename().string() : track.path);
    const bool has_artist = facts && !facts->artist.empty();
    artist_ = has_artist ? QString::fromStdString(facts->artist) : QString();
    // A file name standing in for the title is not clickable, as the library has no such title to
    // look for.
    title_clickable_ = facts != nullptr;
    if (facts) {
        title_reading_ = QString::fromStdString(head_reading(facts->title, facts->title_sort));
        artist_reading_ = QString::fromStdString(head_reading(facts->artist, facts->artist_sort));
    }
    const bool local = track.source == "local";

    // Comes before the slots are read below, so a look-up started just now already counts as
    // pending in this draw.
    start_lookups(track, facts);

    request_cover(track);

    if (!local) {
        // The label table takes a lock: asked once per source text and
        // table, which a language switch rebuilds.
        const std::uint64_t revision = zyv::library::source_labels_revision();
        if (!source_label_ || source_label_->source != track.source ||
            source_label_->revision != revision)
            source_label_ = SourceLabel{track.source, revision, source_label(track.source)};
        const std::string label = source_label_->label;
        rows_.push_back(
            {"", i18n::tr("metadata-field-source"), TextValue{label}, QueryField::none, ""});
    }
    if (context_.player) {
        // Only the stream the player is on announces a station.
        const auto np = context_.player->now_playing();
        const bool shown =
            np && np->live &&
            services::same_item(np->item, services::ItemKey{track.path, track.source, track.sub});
        // The stream's tags are passed on only when the shown track is the live item being played,
        // so another track never gets a station's announcements.
        auto station = station_rows(shown, shown ? context_.player->stream_tags() : std::nullopt);
        rows_.insert(rows_.end(), station.begin(), station.end());
    }

    // Holds pointers into facts_ and the three slots. Nothing may drop or refill those before the
    // loop below is done.
    ValueInputs in;
    in.facts = facts;
    in.path = path;
    in.file = view_of(file_, track);
    in.stats = view_of(stats_, track);
    in.release = view_of(release_, track);
    in.lastfm_user = context_.lastfm && !context_.lastfm->lastfm_username().empty();
    in.tempo_analysis = core::tempo_analysis();
    in.now = deps_.now();
    const auto catalog = metadata_field_catalog();
    // Rows come in the order of the configured list, which move_field changes.
    for (const auto& key : config().shown) {
        const auto* entry = find_field(key);
        // A key without a catalogue entry is passed over, so it costs its own row and not the
        // whole draw.
        if (!entry) continue;
        if (key == "added" && !local) continue;
        auto value = field_value(key, in);
        // Having no value drops the row in any case, while an empty value drops it only under
        // hide_empty and is otherwise shown as none.
        if (!value) continue;
        if (config().hide_empty && std::holds_alternative<EmptyValue>(*value)) continue;
        // The result is used without a test for the end, so this relies on find_field accepting
        // only keys that the catalogue lists.
        const auto label = std::find_if(catalog.begin(), catalog.end(),
                                        [&](const MetadataField& f) { return f.key == key; });
        rows_.push_back({key, label->label, std::move(*value), query_of(key), ""});
    }
    // As a table the panel has no separate head: title and artist become ordinary rows, put in
    // front of the source and station rows already there.
    if (table()) {
        std::vector<FieldRow> head;
        head.push_back({"", i18n::tr("info-item-title"), TextValue{title_.toStdString()},
                        facts ? QueryField::title : QueryField::none,
                        facts ? head_reading(facts->title, facts->title_sort) : ""});
        if (has_artist)
            head.push_back({"", i18n::tr("head-piece-artist"), TextValue{facts->artist},
                            QueryField::artist, head_reading(facts->artist, facts->artist_sort)});
        rows_.insert(rows_.begin(), head.begin(), head.end());
    }
    face_ = "track";
}

// Clears everything before choosing a face, so nothing of the track shown before can remain, such
// as its reading or cover.
void MetadataPanel::compose() {
    ++composes_;
    rows_.clear();
    qml_rows_.clear();
    face_.clear();
    title_.clear();
    artist_.clear();
    title_reading_.clear();
    artist_reading_.clear();
    cover_url_.clear();
    title_clickable_ = false;
    const auto track = shown_track();
    if (session_) {
        // rows_ stays empty during an edit; the form gets its lines from edit_rows.
        face_ = "edit";
        // Behind the form too: a library change drops the loaded picture, so ask again.
        request_cover(session_->identity);
    } else if (config().source == MetadataSource::library) {
        compose_summary();
    } else if (!track) {
        face_ = "message";
        title_ = QString::fromStdString(i18n::tr("content-no-track"));
    } else {
        compose_track(*track);
    }
    // A host with two or more panels counts as shared tabs. Without a host, or with one that is
    // gone, the panel counts as standing alone.
    bool shares_tabs = false;
    if (const auto& group = host())
        if (auto live = group->lock()) shares_tabs = live->panel_ids().size() >= 2;
    // During a session the button stays whatever the source, because toggleEdit is also the way
    // out. Otherwise it needs a local track.
    edit_button_ = !config().chrome.hide_controls && !shares_tabs &&
                   (session_ || (config().source != MetadataSource::library && track &&
                                 track->source == "local"));
    // The sheet's head comes first in the numbering, as it is drawn first.
    const bool clickable = context_.query != nullptr;
    std::size_t ids = 0;
    title_id_.clear();
    artist_id_.clear();
    // In the table, title and artist are rows and get their ids with the others below.
    if (face_ == "track" && !table()) {
        if (clickable && title_clickable_) title_id_ = next_id("metadata-value", ids);
        if (clickable && !artist_.isEmpty()) artist_id_ = next_id("metadata-value", ids);
    }
    // The numbering goes on from the head: with title and artist both clickable they take 0 and 1,
    // and the first clickable part of a row becomes metadata-value-2.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        qml_rows_.push_back(row_map(rows_[i], i, clickable, ids));
}

void MetadataPanel::set_source(MetadataSource source) {
    edit_config([&](MetadataConfig& c) { c.source = source; });
}
void MetadataPanel::set_display(MetadataDisplay display) {
    edit_config([&](MetadataConfig& c) { c.display = display; });
}
void MetadataPanel::set_cover(bool on) {
    edit_config([&](MetadataConfig& c) { c.cover = on; });
}

// Showing a field that is already listed changes nothing, so it keeps its place; a new one goes to
// the end. Hiding removes the key wherever it occurs.
void MetadataPanel::set_field_shown(const std::string& key, bool shown) {
    edit_config([&](MetadataConfig& c) {
        auto& list = c.shown;
        if (shown) {
            if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
        } else {
            list.erase(std::remove(list.begin(), list.end(), key), list.end());
        }
    });
}

// Swaps the field with the one `step` places away and does not shift those between: in a, b, c,
// moving c by -2 gives c, b, a. A step beyond either end does nothing.
void MetadataPanel::move_field(const std::string& key, int step) {
    const auto& list = config().shown;
    const auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) return;
    // Signed positions let a step before the first place show up as negative. They also stay
    // usable inside the edit, where iterators into this list would not fit the configuration
    // handed in.
    const auto p = std::ptrdiff_t(it - list.begin());
    const auto q = p + step;
    if (q < 0 || q >= std::ptrdiff_t(list.size())) return;
    edit_config(
        [&](MetadataConfig& c) { std::swap(c.shown[std::size_t(p)], c.shown[std::size_t(q)]); });
}

// `field` is the number row_map put into `query`, cast back here. A row that does not filter, or a
// panel without a shared query, changes nothing.
void MetadataPanel::valueClicked(int field, const QString& text) {
    auto* query = context_.query.data();
    if (!query) return;
    using F = zyv::library::FilterField;
    const std::string value = text.toStdString();
    switch (QueryField(field)) {
        case QueryField::artist: query->toggle_filter_value(F::Artist, value); break;
        case QueryField::album_artist: query->toggle_filter_value(F::AlbumArtist, value); break;
        case QueryField::album: query->toggle_filter_value(F::Album, value); break;
        case QueryField::genre: query->toggle_filter_value(F::Genre, value); break;
        case QueryField::year: query->toggle_filter_value(F::Year, value); break;
        // A title becomes a term of the query text, where the fields above become filter values.
        case QueryField::title: query->toggle_query_term("title", value); break;
        case QueryField::none: break;
    }
}

// Remembers the pressed row for the context menu, replacing the one before. popup_menu copies the
// text out when it builds the copy entry and skips a row whose text is empty.
void MetadataPanel::rowPressed(const QString& label, const QString& copy) {
    context_row_.emplace(label.toStdString(), copy.toStdString());
}

}  // namespace zyv::panels::metadata
