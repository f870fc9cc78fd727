/*
 * Runs a page that gives genres to tracks without one, either walking a queue of untagged tracks
 * or following the playing track. A library notice runs refresh, which rebuilds the queue from the
 * new projection and keeps the entry in work; load_target resets the page for one track and starts
 * the suggestion and lookup jobs. A chosen genre goes through apply_genres and start_write to a
 * job thread, and the outcome returns to on_write_finished on the UI thread, which moves the queue
 * on. Job answers carry the generation they started under and are dropped once the target has been
 * loaded again. As a snapshot can lag behind the files, written_untagged_ holds each write until
 * one agrees.
 */
#include "app/genre_tagger/genre_tagger_controller.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

#include "app/tags/editor/save_pool.h"
#include "core/settings/white_space.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "library/projection/genre_flags.h"
#include "library/projection/row_view.h"
#include "library/tags/edit_values.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/jobs/job_threads.h"
#include "services/passes/ui_post.h"
#include "services/passes/unavailable_passes.h"
#include "services/player/player.h"
#include "services/thumbs/thumbs.h"
#include "services/ui_job.h"

namespace zyv::genre_tagger {

namespace {

using panel_kit::qt_text;

std::int64_t n(std::uint64_t v) {
    return static_cast<std::int64_t>(v);
}

}  // namespace

GenreTaggerController::GenreTaggerController(QPointer<services::Library> library, QObject* parent)
    : GenreTaggerController(std::move(library), lastfm_artist_lookup(), parent) {}

GenreTaggerController::GenreTaggerController(QPointer<services::Library> library,
                                             ArtistLookup lookup, QObject* parent)
    : QObject(parent), library_(std::move(library)), lookup_(std::move(lookup)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // Every catalogue notice rebuilds the queue; a write made here or
    // anywhere else takes its tracks out of it.
    if (library_)
        connect(library_.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent) { refresh(); });
    // The library may already hold a projection, so the queue is built now instead of waiting for
    // the next notice.
    refresh();
}

GenreTaggerController::~GenreTaggerController() {
    // The write job shares this flag and can read it after the controller is gone. Its closing
    // post still tells the library about the files written so far.
    stop_->store(true);
}

void GenreTaggerController::refresh() {
    const bool had_projection = projection_ != nullptr;
    const bool had_entry = position_ < queue_.size();
    // The entry is remembered by track, not by index or row, since both can shift from one
    // snapshot to the next.
    const TrackId entry_before = had_entry ? queue_[position_].track : TrackId{};
    auto latest = library_ ? library_->projection() : nullptr;
    // A notice that brings no new snapshot (a job starting, a patch the
    // catalogue loads anew instead, a play count) changes no genre: the queue
    // stays as built from this one with the writes taken in since, which the
    // next snapshot will hold; rebuilt now it would drop a track just undone.
    const bool same_rows = latest && latest == projection_;
    projection_ = std::move(latest);
    // Made once the library has been read; it reads the library as it is at
    // each keystroke from then on.
    if (!genre_completions_.provider())
        genre_completions_.set_provider(
            panel_api::suggest::field_completions_for(4, library_.data()));
    // With projection_ now null, the next refresh that brings a snapshot finds had_projection
    // false, and in queue mode loads its target afresh.
    if (!projection_) {
        queue_.clear();
        target_.reset();
        Q_EMIT changed();
        return;
    }
    bool took_in_writes = false;
    if (!same_rows) {
        queue_.clear();
        for (RowIndex row : untagged_rows(*projection_))
            queue_.push_back(target_for_row(*projection_, row));
        // Must run before the position is worked out below, because it adds entries to the queue
        // and takes others out.
        took_in_writes = hold_written();
        // The entry in work keeps its place; when it is gone, the one that
        // moved up into its index follows.
        std::size_t at = std::min(position_, queue_.empty() ? 0 : queue_.size() - 1);
        // With position 4 and a queue that shrank to 3 entries, at starts as 2; finding the
        // remembered track replaces that with the track's own index.
        if (had_entry)
            for (std::size_t i = 0; i < queue_.size(); ++i)
                if (queue_[i].track == entry_before) {
                    at = i;
                    break;
                }
        position_ = at;
    }
    if (queue_mode_) {
        const bool valid = position_ < queue_.size();
        // load_target empties the box and starts the audition again, so it runs only when the
        // entry really changed: on the first snapshot, when the entry went and nothing is left at
        // its position, or when another track now stands there.
        if (!had_projection || (!valid && had_entry) ||
            (valid && (!had_entry || queue_[position_].track != entry_before))) {
            load_target();
            return;
        }
        // The same track, but its row is the new projection's: a library that
        // lost rows before it would leave the old row past the end.
        if (valid && target_ && target_->track == queue_[position_].track)
            target_ = queue_[position_];
        // The suggestions were counted from a snapshot without the window's
        // own write (an undone genre still on the album, an applied one not
        // yet): counted again from the one that holds it.
        if (took_in_writes) start_suggestions();
        Q_EMIT changed();
        return;
    }
    // Outside the queue the target follows the player, and the position set above only matters
    // once the queue begins again.
    const auto now = now_playing_target();
    if (now && target_ && now->track == target_->track) {
        target_ = now;  // the same track, perhaps on another row now
        if (took_in_writes) start_suggestions();
        Q_EMIT changed();
    } else if (now || target_) {
        // Reached when another track plays, or when the former target no longer plays or has left
        // the library.
        load_target();
    } else {
        Q_EMIT changed();
    }
}

// Corrects a freshly built queue by the writes remembered in written_untagged_. Returns true when
// this snapshot caught up with at least one of them, which tells refresh to count the suggestions
// again. Needs a projection, which refresh checks first.
bool GenreTaggerController::hold_written() {
    // A snapshot read before a write reached the library (a job already
    // running then) would take an undone track out of the queue, or put a
    // written one back, and move the window off the entry in work; the queue
    // keeps what the files hold until a snapshot agrees.
    std::vector<GenreTarget> restored;
    bool agreed = false;
    std::erase_if(written_untagged_, [&](const auto& written) {
        const auto& [track, untagged] = written;
        const auto now = target_for_track(*projection_, track);
        // The track has left the library, so there is nothing to hold and its record is dropped.
        if (!now) return true;
        const auto listed = std::find_if(queue_.begin(), queue_.end(),
                                         [&](const GenreTarget& q) { return q.track == track; });
        // Being in the queue means untagged, so equal values mean the snapshot holds the write. A
        // track given a genre has untagged false: if it is not listed, the record is done with; if
        // it is still listed, it is taken out below and the record stays for the next snapshot.
        if ((listed != queue_.end()) == untagged) {
            agreed = true;
            return true;
        }
        if (untagged)
            restored.push_back(*now);
        else
            queue_.erase(listed);
        // The record stays. The walk is over written_untagged_, so erasing from queue_ above
        // disturbs no iterator of it.
        return false;
    });
    // The position returned here is not used, as refresh finds the entry again by its track.
    reinsert_targets(queue_, std::move(restored));
    return agreed;
}

// Takes up the queue where it was left, since stopQueue keeps position_. The empty check comes
// first because size() - 1 would wrap around on an empty queue.
void GenreTaggerController::beginQueue() {
    if (queue_.empty()) return;
    queue_mode_ = true;
    position_ = std::min(position_, queue_.size() - 1);
    load_target();
}

void GenreTaggerController::stopQueue() {
    // Cleared before load_target, which reads it to choose between the queue entry and the playing
    // track.
    queue_mode_ = false;
    // The playing track is the target again; the audition keeps playing.
    load_target();
}

void GenreTaggerController::set_pictures(QPointer<services::Thumbs> thumbs, QPointer<QObject> art) {
    // The old connection goes first, so that setting the same service twice does not leave two
    // connections and a double redraw.
    if (thumbs_) disconnect(thumbs_.data(), nullptr, this, nullptr);
    thumbs_ = std::move(thumbs);
    art_ = std::move(art);
    if (thumbs_)
        connect(thumbs_.data(), &services::Thumbs::changed, this, [this] { Q_EMIT changed(); });
}

void GenreTaggerController::set_player(QPointer<services::Player> player) {
    if (player_) disconnect(player_.data(), nullptr, this, nullptr);
    player_ = std::move(player);
    if (player_)
        connect(player_.data(), &services::Player::changed, this,
                &GenreTaggerController::on_player);
    // In queue mode the target comes from the queue, so a new player changes no target and the
    // typed text and suggestions stay.
    if (queue_mode_)
        Q_EMIT changed();
    else
        load_target();
}

QObject* GenreTaggerController::player_object() const {
    return player_.data();
}

// Gives nothing when no track plays, when there is no projection yet, or when the projection does
// not hold the playing track.
std::optional<GenreTarget> GenreTaggerController::now_playing_target() const {
    if (!projection_ || !player_) return std::nullopt;
    const auto playing = player_->now_playing_track();
    return playing ? target_for_track(*projection_, playing->id) : std::nullopt;
}

void GenreTaggerController::on_player() {
    // The player tells of every position step; the page shows nothing of it,
    // so only a change of the playing track (outside the queue) redraws it.
    if (queue_mode_) return;
    const auto now = now_playing_target();
    // Nothing to do when there was no target and still is none, or when the same track goes on.
    // Reloading here would wipe the box at each position step.
    if ((!now && !target_) || (now && target_ && now->track == target_->track)) return;
    load_target();
}

// Plays the target from an offset worked out from its length. The source is copied into a string
// of its own, and nothing happens when the catalogue gives no path.
void GenreTaggerController::audition() {
    if (!player_ || !library_ || !projection_ || !target_) return;
    auto paths = library_->catalog_track_paths({target_->track});
    if (!paths || paths->empty()) return;
    const auto row = library::track_row(*projection_, target_->row);
    player_->play_entry_from(services::ItemKey{paths->front(), std::string(row.source), row.sub},
                             preview_start_seconds(row.duration_ms));
}

// On the last entry the position stays and the same target is loaded again: with 3 entries, 1
// becomes 2 and 2 stays 2. Refused during a write, because a finished write can set the position
// itself.
void GenreTaggerController::skip() {
    if (!queue_mode_ || writing_ || queue_.empty()) return;
    position_ = std::min(position_ + 1, queue_.size() - 1);
    load_target();
}

void GenreTaggerController::load_target() {
    // Raised before anything else, so that suggestion and lookup answers still on their way for
    // the former target no longer match and are dropped. This is also why lookup_in_flight_ can be
    // cleared below while such a job still runs.
    ++generation_;
    suggestions_.clear();
    notice_.reset();
    lookup_tags_.clear();
    lookup_status_.reset();
    lookup_in_flight_ = false;
    set_box({});
    if (queue_mode_)
        target_ = projection_ && position_ < queue_.size() ? std::optional(queue_[position_])
                                                           : std::nullopt;
    else
        target_ = now_playing_target();
    cover_path_.clear();
    if (!target_) {
        thinking_ = false;
        Q_EMIT changed();
        return;
    }
    // Looked up once per target: the page is drawn at every player notice.
    if (library_)
        if (auto paths = library_->catalog_track_paths({target_->track}); paths && !paths->empty())
            cover_path_ = paths->back();
    // apply_genres refuses a target with a non-zero sub, so the notice is shown as soon as the
    // track is loaded.
    if (target_->sub != 0) notice_ = Worded{.id = "tag-genres-unwritable"};
    // Only the queue auditions: outside it the target is the track already playing, which would
    // jump to the preview offset.
    if (queue_mode_) audition();
    // The plain ranking starts first, so the list need not wait for the lookup; a lookup that
    // finds tags starts a second ranking.
    start_suggestions();
    if (auto_lookup_) lookUp();
    Q_EMIT changed();
}

void GenreTaggerController::start_suggestions() {
    if (!target_ || !projection_ || !library_) return;
    thinking_ = true;
    // The ranking with the looked-up tags is started after the one without;
    // only the latest one started for this track sets the list.
    const std::uint64_t generation = generation_, ranking = ++ranking_;
    // The job works on copies and holds the projection itself, so a refresh in the meantime does
    // not take the rows away from under it.
    services::run_then_apply(
        this, "genre-suggest",
        [db = library_->db_path(), model = services::active_acoustic_model().id(),
         projection = projection_, row = target_->row,
         tags = lookup_tags_] { return suggestions_for_row(db, model, *projection, row, tags); },
        [generation, ranking](GenreTaggerController& self,
                              std::vector<library::GenreSuggestion> found) {
            // The generation drops answers for a former target, the ranking number drops an older
            // ranking of the same target. As both return before thinking_ is cleared, the page
            // goes on thinking until the latest one lands.
            if (generation != self.generation_ || ranking != self.ranking_) return;
            self.suggestions_ = std::move(found);
            self.thinking_ = false;
            Q_EMIT self.changed();
        });
}

void GenreTaggerController::lookUp() {
    if (lookup_in_flight_ || !projection_ || !target_) return;
    // Copied out of the projection, since the job and its answer can outlast this snapshot. A name
    // of white space only counts as no artist.
    const std::string artist(
        core::trim_white(library::track_row(*projection_, target_->row).artist));
    if (artist.empty()) {
        lookup_status_ =
            Worded{.id = "tag-genres-lookup-none", .args = {{"artist", std::string()}}};
        Q_EMIT changed();
        return;
    }
    // A lookup without an enabled check counts as switched on; one without ask cannot run at all.
    if (!lookup_.ask || (lookup_.enabled && !lookup_.enabled())) {
        lookup_status_ = Worded{.id = "tag-genres-lookup-off"};
        Q_EMIT changed();
        return;
    }
    lookup_in_flight_ = true;
    lookup_status_.reset();
    Q_EMIT changed();
    const std::uint64_t generation = generation_;
    services::run_then_apply(
        this, "genre-lookup", [artist, ask = lookup_.ask] { return ask(artist); },
        [generation, artist](GenreTaggerController& self,
                             base::Result<std::optional<ArtistTags>> outcome) {
            // A stale answer leaves lookup_in_flight_ alone, because by now the flag may belong to
            // the lookup of the new target.
            if (generation != self.generation_) return;
            self.lookup_in_flight_ = false;
            if (!outcome) {
                // Marked as a reason, so words() passes the message through reason_text instead of
                // showing it as it stands.
                self.lookup_status_ = Worded{.text = outcome.error().message, .reason = true};
            } else if (!*outcome || (*outcome)->tags.empty()) {
                self.lookup_status_ =
                    Worded{.id = "tag-genres-lookup-none", .args = {{"artist", artist}}};
            } else {
                auto& tags = (*outcome)->tags;
                // Only the first five tags are kept, both for the ranking and for the status line,
                // where "rock" and "pop" read as "rock, pop".
                if (tags.size() > 5) tags.resize(5);
                std::string joined;
                for (const auto& t : tags) joined += (joined.empty() ? "" : ", ") + t;
                self.lookup_tags_ = tags;
                self.lookup_status_ =
                    Worded{.id = "tag-genres-lookup-found",
                           .args = {{"artist", (*outcome)->name}, {"tags", joined}}};
                // Must follow the setting of lookup_tags_, which start_suggestions copies into its
                // job.
                self.start_suggestions();
            }
            Q_EMIT self.changed();
        });
}

void GenreTaggerController::toggleAutoLookup() {
    auto_lookup_ = !auto_lookup_;
    // Switching on also serves the current track, unless its tags are already here. Switching off
    // does not call back a lookup that is running.
    if (auto_lookup_ && lookup_tags_.empty()) lookUp();
    Q_EMIT changed();
}

std::string GenreTaggerController::Worded::words() const {
    // A write failure comes before a message id, and an id before plain text. The words are made
    // at each reading, not stored, so they follow the language.
    if (failure)
        return i18n::tr(
            "tag-genres-write-error",
            {{"name", failure->name}, {"error", tags::editor::write_error_text(failure->error)}});
    if (!id.empty()) return i18n::tr(id, args);
    return reason ? i18n::reason_text(text) : text;
}

QString GenreTaggerController::lookup_status() const {
    if (lookup_in_flight_) return qt_text(i18n::tr("tag-genres-looking-up"));
    return lookup_status_ ? qt_text(lookup_status_->words()) : QString();
}

// The tracks that an apply would write, also used to count the album for its label. Without a
// known album, only the target itself is returned.
std::vector<GenreTarget> GenreTaggerController::write_targets(bool whole_album) const {
    if (!target_) return {};
    if (!whole_album) return {*target_};
    // In queue mode the album is its tracks still untagged; for a playing
    // track it is every track of the album in the library.
    if (queue_mode_) return queued_album(queue_, position_);
    if (!projection_) return {};
    if (!target_->album_known) return {*target_};
    std::vector<GenreTarget> out;
    for (RowIndex r : album_rows(*projection_, target_->album, target_->folder))
        out.push_back(target_for_row(*projection_, r));
    return out;
}

void GenreTaggerController::apply_genres(const QString& text, bool whole_album) {
    const std::string value = library::join_genres(text.toStdString());
    // Text that comes down to no genre at all is ignored, so an empty box cannot clear a genre;
    // only undo starts a write without one.
    if (writing_ || value.empty() || !target_) return;
    if (target_->sub != 0) {
        notice_ = Worded{.id = "tag-genres-unwritable"};
        Q_EMIT changed();
        return;
    }
    auto targets = write_targets(whole_album);
    // The target itself passed this test above, but other tracks of its album may have a non-zero
    // sub; they are left out without a notice.
    std::erase_if(targets, [](const GenreTarget& t) { return t.sub != 0; });
    std::vector<WriteItem> items;
    if (library_) {
        std::vector<TrackId> ids;
        for (const auto& t : targets) ids.push_back(t.track);
        if (auto paths = library_->catalog_track_paths(ids))
            for (std::size_t i = 0; i < targets.size() && i < paths->size(); ++i) {
                // Paths are matched to targets by index, and an empty path means the track is left
                // out of the write.
                if ((*paths)[i].empty()) continue;
                const GenreTarget& t = targets[i];
                std::string previous;
                // The genre in the projection is what an undo will put back. The row is checked
                // against the row count before it is read.
                if (projection_ && t.row < projection_->row_count())
                    previous = library::track_row(*projection_, t.row).genre;
                // Noted now, because the user may leave the queue while the files are being
                // written; on_write_finished goes by this mark to decide which tracks move the
                // queue.
                const bool from_queue =
                    queue_mode_ && std::any_of(queue_.begin(), queue_.end(),
                                               [&](const auto& q) { return q.track == t.track; });
                items.push_back({(*paths)[i], t.sub,
                                 previous.empty() ? std::nullopt : std::optional(previous), t,
                                 from_queue});
            }
    }
    if (items.empty()) {
        notice_ = Worded{.id = "tag-genres-no-file"};
        Q_EMIT changed();
        return;
    }
    start_write(std::move(items), value);
}

// Writes the items on a job thread. A missing genre marks an undo, in which each item gets back
// its own previous value. Callers check writing_ first, since the progress counter and total serve
// one write at a time.
void GenreTaggerController::start_write(std::vector<WriteItem> items,
                                        std::optional<std::string> genre) {
    writing_ = true;
    // The job shares this counter and counts in it from its own thread, so it is set back before
    // the job starts.
    done_->store(0);
    total_ = items.size();
    notice_.reset();
    Q_EMIT changed();
    // The window and the library may both go away during the write. These pointers are tested only
    // in the calls posted to the UI thread, where a null one is skipped.
    QPointer<GenreTaggerController> self(this);
    QPointer<services::Library> library = library_;
    services::spawn_job(
        "genre-write", [items = std::move(items), genre = std::move(genre), self, library,
                        stop = stop_, done = done_](std::stop_token) mutable {
            auto out = write_genres(items, genre, *stop, *done, [self] {
                services::passes::post_to_ui([self] {
                    if (self) Q_EMIT self->changed();
                });
            });
            services::passes::post_to_ui([self, library, out = std::move(out), genre]() mutable {
                // The library follows the files that were written, window or not.
                if (library && !out.written.empty()) {
                    std::vector<services::Library::SavedFile> files;
                    std::vector<std::uint16_t> subs;
                    for (const auto& w : out.written) {
                        library::FieldEdit edit;
                        edit.field.kind = library::TagFieldKind::Genre;
                        // An undo hands each file its own former genre, where no value stands for
                        // none; an apply gives all files the same one.
                        edit.value = out.undo ? w.previous : genre;
                        files.push_back({w.path, {edit}});
                        subs.push_back(w.sub);
                    }
                    library->catalog_edit_tracks(files, subs);
                }
                if (self) self->on_write_finished(std::move(out));
            });
        });
}

// Brings the page in line with the files that were written. An error does not end the work here:
// if 3 of 5 files were written, those 3 still leave the queue and can be undone.
void GenreTaggerController::on_write_finished(WriteOutcome out) {
    writing_ = false;
    if (out.first_error)
        notice_ = Worded{.failure = std::move(out.first_error)};
    else
        notice_.reset();
    // Nothing changed on disk, so the queue, the target and the typed text stay for another try.
    if (out.written.empty()) {
        Q_EMIT changed();
        return;
    }
    std::vector<GenreTarget> queued, all;
    for (const auto& w : out.written) {
        all.push_back(w.target);
        if (w.from_queue) queued.push_back(w.target);
        // An apply always leaves a genre; an undo leaves what was there.
        written_untagged_[w.target.track] =
            out.undo && library::genreless_flags({w.previous.value_or("")}).front() != 0;
    }
    if (out.undo) {
        // The undone tracks have no genre again: back into the queue, on the
        // rows they hold now; the library may have moved or dropped them since
        // the write was recorded.
        std::vector<GenreTarget> restored;
        if (projection_)
            for (const auto& q : queued)
                if (auto now = target_for_track(*projection_, q.track)) restored.push_back(*now);
        // The queue goes to the position that reinsert_targets returns; in queue mode load_target
        // then shows the entry there.
        if (!restored.empty()) position_ = reinsert_targets(queue_, restored);
        if (queue_mode_) {
            load_target();
            return;
        }
        Q_EMIT changed();
        return;
    }
    // Replaces the record of any earlier apply, so undo reaches back one write only.
    undo_ = std::move(out.written);
    // The entry in work may have been among those written, so the queue moves on and loads what
    // now stands at the new position.
    if (queue_mode_ && !queued.empty()) {
        position_ = remove_written(queue_, queued);
        load_target();
        return;
    }
    // No reload here: the target and the box stay, while the written tracks leave the queue and
    // the position is brought back within it.
    remove_written(queue_, all);
    position_ = std::min(position_, queue_.empty() ? 0 : queue_.size() - 1);
    Q_EMIT changed();
}

void GenreTaggerController::setAlbumToo(bool on) {
    album_too_ = on;
    Q_EMIT changed();
}

void GenreTaggerController::apply(const QString& genre) {
    apply_genres(genre, album_too_);
}

void GenreTaggerController::pick(int index, bool whole_album) {
    // Keys 1 to 8 arrive here whatever the length of the list: key 8 with five suggestions gives
    // index 7 and does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= suggestions_.size()) return;
    apply_genres(qt_text(suggestions_[static_cast<std::size_t>(index)].name), whole_album);
}

void GenreTaggerController::undo() {
    if (writing_ || !undo_) return;
    // The record is taken out before the write starts, so a second undo finds nothing to do.
    auto last = std::move(*undo_);
    undo_.reset();  // an undo is not itself undone
    start_write(std::move(last), std::nullopt);
}

// For text set from this side: typed_ keeps it trimmed, and the signal carries it to the box as
// given. setTyped goes the other way and sends no boxTextSet, which would overwrite what is being
// typed.
void GenreTaggerController::set_box(const QString& text) {
    typed_ = text.trimmed();
    Q_EMIT boxTextSet(text);
}

void GenreTaggerController::setTyped(const QString& text) {
    typed_ = text.trimmed();
    Q_EMIT changed();
}

void GenreTaggerController::addToBox(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= suggestions_.size()) return;
    const std::string name = suggestions_[static_cast<std::size_t>(index)].name;
    if (core::trim_white(name).empty()) return;
    set_box(qt_text(add_genre_to_box(typed_.toStdString(), name)));
    Q_EMIT changed();
}

// Returns true when the key was used. The order of the tests matters: Escape works even when the
// view lacks the focus, and undo is tested before the keys with modifiers are turned away.
bool GenreTaggerController::handleKey(int key, int modifiers, const QString& text,
                                      bool view_focused) {
    if (key == Qt::Key_Escape) {
        set_box({});
        Q_EMIT changed();
        return true;
    }
    if (!view_focused) return false;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    if (key == Qt::Key_Z && ctrl) {
        undo();
        return true;
    }
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return false;
    // Shift+1..8 on a US layout: the row's genre goes into the box.
    static const QString shifted = QStringLiteral("!@#$%^&*");
    // The place in the string is the row: "#" is at 2 and adds the third suggestion. Going by the
    // text finds the row even when the key code is that of the symbol, not the digit.
    if (text.size() == 1 && shifted.contains(text[0])) {
        addToBox(static_cast<int>(shifted.indexOf(text[0])));
        return true;
    }
    // Turned away before the digit test, so a layout that types a bracket with a digit from 1 to 8
    // neither fills the box nor writes a genre.
    if (text == QLatin1String("(") || text == QLatin1String(")")) return false;
    // Key 3 gives row 2. With Shift the genre only goes into the box; without it the genre is
    // written at once, and Ctrl takes in the whole album even when album_too_ is off.
    if (key >= Qt::Key_1 && key <= Qt::Key_8) {
        const int row = key - Qt::Key_1;
        if (shift)
            addToBox(row);
        else
            pick(row, ctrl || album_too_);
        return true;
    }
    // Ctrl with a digit from 1 to 8 was handled above; other Ctrl combinations stop here, so
    // Ctrl+S does not skip.
    if (key == Qt::Key_9 || key == Qt::Key_0 || ctrl) return false;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: apply_genres(typed_, album_too_); return true;
        case Qt::Key_Right:
        case Qt::Key_S: skip(); return true;
        case Qt::Key_L: lookUp(); return true;
        default: return false;
    }
}

// The row is read from the projection at each call, so target_->row must belong to the current
// one; refresh replaces the target for that reason.
QString GenreTaggerController::title() const {
    if (!target_ || !projection_) return {};
    return qt_text(library::track_row(*projection_, target_->row).title);
}

QString GenreTaggerController::subtitle() const {
    if (!target_ || !projection_) return {};
    return qt_text(library::track_row(*projection_, target_->row).artist);
}

QString GenreTaggerController::album_line() const {
    if (!target_ || !projection_) return {};
    const auto v = library::track_row(*projection_, target_->row);
    const std::string clock = i18n::format_clock_ms(v.duration_ms);
    return qt_text(v.album.empty() ? clock : std::string(v.album) + " - " + clock);
}

QVariant GenreTaggerController::cover() const {
    if (!thumbs_ || !target_ || cover_path_.empty()) return {};
    // A picture that is not ready gives an empty value; the changed signal connected in
    // set_pictures has the page ask again.
    const auto found = thumbs_->thumbnail(cover_path_);
    if (found.state == services::ThumbLookup::State::Ready && found.picture)
        return found.picture->image;
    return {};
}

QString GenreTaggerController::count() const {
    // The position counts from 0 and is shown from 1: the first of 12 entries reads as 1 of 12.
    if (queue_mode_ && !queue_.empty())
        return qt_text(i18n::tr("tag-genres-progress",
                                {{"at", n(position_ + 1)}, {"total", n(queue_.size())}}));
    return qt_text(i18n::tr("tag-genres-untagged-count", {{"count", n(queue_.size())}}));
}

QString GenreTaggerController::body_text() const {
    // The tests run from the least known state on: no library yet, then nothing left to tag, then
    // a queue that waits to be started.
    if (target_) return {};
    if (!projection_) return qt_text(i18n::tr("tag-genres-library-loading"));
    if (queue_mode_ || queue_.empty()) return qt_text(i18n::tr("tag-genres-empty"));
    return qt_text(i18n::tr("tag-genres-idle"));
}

QString GenreTaggerController::suggestion_note() const {
    if (thinking_) return qt_text(i18n::tr("tag-genres-thinking"));
    if (suggestions_.empty()) return qt_text(i18n::tr("tag-genres-no-suggestions"));
    return {};
}

double GenreTaggerController::write_share() const {
    // total_ is 0 until the first write, which would divide by zero. The counter is read while the
    // job thread may still be raising it.
    return total_ == 0 ? 0.0 : static_cast<double>(done_->load()) / static_cast<double>(total_);
}

QString GenreTaggerController::current_genre() const {
    if (!target_ || !projection_) return {};
    const auto genre = library::track_row(*projection_, target_->row).genre;
    return genre.empty()
               ? qt_text(i18n::tr("tag-genres-no-genre"))
               : qt_text(i18n::tr("tag-genres-current-genre", {{"genre", std::string(genre)}}));
}

QVariantList GenreTaggerController::suggestions() const {
    QVariantList out;
    for (const auto& s : suggestions_) {
        QStringList why;
        if (s.album_count)
            why << qt_text(i18n::tr("tag-genres-why-album", {{"count", n(s.album_count)}}));
        if (s.artist_count)
            why << qt_text(i18n::tr("tag-genres-why-artist", {{"count", n(s.artist_count)}}));
        if (s.similar_count)
            why << qt_text(i18n::tr("tag-genres-why-acoustic", {{"count", n(s.similar_count)}}));
        if (s.from_tags) why << qt_text(i18n::tr("tag-genres-why-lookup"));
        QVariantMap m;
        m["name"] = qt_text(s.name);
        m["match"] = static_cast<double>(s.share);
        // The share is a float: its noise below 1e-4 would show as "20.00%".
        const double p = std::clamp(static_cast<double>(s.share), 0.0, 1.0) * 100.0;
        // A share of 0.2 held as a float gives about 20.0000003; times 1e4 and rounded it is
        // 200000, and divided again exactly 20.
        m["percent"] = qt_text(i18n::format_percent(std::round(p * 1e4) / 1e4));
        m["why"] = why.join(", ");
        out.push_back(m);
    }
    return out;
}

QString GenreTaggerController::album_too_label() const {
    // Offered only when the album covers more than the track itself.
    const auto covered = write_targets(true);
    // The target is one of the tracks covered, so the label counts the others: an album of 12
    // shows 11, and an album of one gets no label.
    if (covered.size() < 2) return {};
    return qt_text(i18n::tr("tag-genres-album-too", {{"count", n(covered.size() - 1)}}));
}

QString GenreTaggerController::footer() const {
    // Progress hides a notice, and a notice hides the key hints.
    if (writing_)
        return qt_text(
            i18n::tr("tag-genres-writing", {{"done", n(done_->load())}, {"total", n(total_)}}));
    if (notice_) return qt_text(notice_->words());
    return qt_text(i18n::tr("tag-genres-keys-hint"));
}

}  // namespace zyv::genre_tagger
