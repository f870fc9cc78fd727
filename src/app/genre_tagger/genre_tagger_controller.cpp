#include "app/genre_tagger/genre_tagger_controller.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

#include "core/settings/white_space.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/jobs/job_threads.h"
#include "services/passes/ui_post.h"
#include "services/passes/unavailable_passes.h"
#include "services/player/player.h"
#include "services/ui_job.h"

namespace zyv::genre_tagger {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

std::int64_t n(std::uint64_t v) {
    return static_cast<std::int64_t>(v);
}

}  // namespace

GenreTaggerController::GenreTaggerController(QPointer<services::Library> library, QObject* parent)
    : GenreTaggerController(std::move(library), lastfm_artist_lookup(), parent) {}

GenreTaggerController::GenreTaggerController(QPointer<services::Library> library,
                                             ArtistLookup lookup, QObject* parent)
    : QObject(parent), library_(std::move(library)), lookup_(std::move(lookup)) {
    refresh();
}

GenreTaggerController::~GenreTaggerController() {
    stop_->store(true);
}

void GenreTaggerController::refresh() {
    projection_ = library_ ? library_->projection() : nullptr;
    queue_.clear();
    if (!projection_) {
        target_.reset();
        notice_ = i18n::tr("tag-genres-library-loading");
        Q_EMIT changed();
        return;
    }
    notice_.reset();
    const std::optional<TrackId> current = target_ ? std::optional(target_->track) : std::nullopt;
    for (RowIndex row : untagged_rows(*projection_))
        queue_.push_back(target_for_row(*projection_, row));
    std::size_t at = std::min(position_, queue_.empty() ? 0 : queue_.size() - 1);
    if (current)
        for (std::size_t i = 0; i < queue_.size(); ++i)
            if (queue_[i].track == *current) at = i;
    position_ = at;
    if (queue_mode_) {
        load_target();
    } else if (auto now = now_playing_target(); now && target_ && now->track == target_->track) {
        target_ = now;  // the same track, perhaps on another row now
    } else if (now || target_) {
        load_target();
    }
    Q_EMIT changed();
}

void GenreTaggerController::beginQueue() {
    queue_mode_ = true;
    position_ = std::min(position_, queue_.empty() ? 0 : queue_.size() - 1);
    load_target();
}

void GenreTaggerController::stopQueue() {
    queue_mode_ = false;
    // The playing track is the target again; the audition keeps playing.
    load_target();
}

void GenreTaggerController::set_player(QPointer<services::Player> player) {
    if (player_) disconnect(player_.data(), nullptr, this, nullptr);
    player_ = std::move(player);
    if (player_)
        connect(player_.data(), &services::Player::changed, this,
                &GenreTaggerController::on_player);
    if (!queue_mode_) load_target();
}

std::optional<GenreTarget> GenreTaggerController::now_playing_target() const {
    if (!projection_ || !player_) return std::nullopt;
    const auto playing = player_->now_playing_track();
    return playing ? target_for_track(*projection_, playing->id) : std::nullopt;
}

void GenreTaggerController::on_player() {
    if (queue_mode_) {
        Q_EMIT changed();
        return;
    }
    const auto now = now_playing_target();
    if ((!now && !target_) || (now && target_ && now->track == target_->track)) {
        Q_EMIT changed();
        return;
    }
    load_target();
}

void GenreTaggerController::audition() {
    if (!player_ || !library_ || !projection_ || !target_) return;
    auto paths = library_->catalog_track_paths({target_->track});
    if (!paths || paths->empty()) return;
    const auto row = library::track_row(*projection_, target_->row);
    player_->play_item_at(services::ItemKey{paths->front(), std::string(row.source), row.sub},
                          preview_start_seconds(row.duration_ms));
}

void GenreTaggerController::skip() {
    if (!queue_mode_ || queue_.empty()) return;
    position_ = std::min(position_ + 1, queue_.size() - 1);
    load_target();
}

void GenreTaggerController::load_target() {
    ++generation_;
    suggestions_.clear();
    notice_.reset();
    lookup_tags_.clear();
    lookup_status_.reset();
    lookup_in_flight_ = false;
    if (queue_mode_)
        target_ = projection_ && position_ < queue_.size() ? std::optional(queue_[position_])
                                                           : std::nullopt;
    else
        target_ = now_playing_target();
    if (!target_) {
        thinking_ = false;
        Q_EMIT changed();
        return;
    }
    if (target_->sub != 0) notice_ = i18n::tr("tag-genres-unwritable");
    if (queue_mode_) audition();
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
    services::run_then_apply(
        this, "genre-suggest",
        [db = library_->db_path(), model = services::active_acoustic_model().id(),
         projection = projection_, row = target_->row,
         tags = lookup_tags_] { return suggestions_for_row(db, model, *projection, row, tags); },
        [generation, ranking](GenreTaggerController& self,
                              std::vector<library::GenreSuggestion> found) {
            if (generation != self.generation_ || ranking != self.ranking_) return;
            self.suggestions_ = std::move(found);
            self.thinking_ = false;
            Q_EMIT self.changed();
        });
}

void GenreTaggerController::lookUp() {
    if (lookup_in_flight_ || !projection_ || !target_) return;
    const std::string artist(
        core::trim_white(library::track_row(*projection_, target_->row).artist));
    if (artist.empty()) {
        lookup_status_ = i18n::tr("tag-genres-lookup-none", {{"artist", std::string()}});
        Q_EMIT changed();
        return;
    }
    if (!lookup_.ask || (lookup_.enabled && !lookup_.enabled())) {
        lookup_status_ = i18n::tr("tag-genres-lookup-off");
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
            if (generation != self.generation_) return;
            self.lookup_in_flight_ = false;
            if (!outcome) {
                self.lookup_status_ = outcome.error().message;
            } else if (!*outcome || (*outcome)->tags.empty()) {
                self.lookup_status_ = i18n::tr("tag-genres-lookup-none", {{"artist", artist}});
            } else {
                auto& tags = (*outcome)->tags;
                if (tags.size() > 5) tags.resize(5);
                std::string joined;
                for (const auto& t : tags) joined += (joined.empty() ? "" : ", ") + t;
                self.lookup_tags_ = tags;
                self.lookup_status_ = i18n::tr("tag-genres-lookup-found",
                                               {{"artist", (*outcome)->name}, {"tags", joined}});
                self.start_suggestions();
            }
            Q_EMIT self.changed();
        });
}

void GenreTaggerController::toggleAutoLookup() {
    auto_lookup_ = !auto_lookup_;
    if (auto_lookup_ && lookup_tags_.empty()) lookUp();
    Q_EMIT changed();
}

QString GenreTaggerController::lookup_status() const {
    if (lookup_in_flight_) return qs(i18n::tr("tag-genres-looking-up"));
    return qs(lookup_status_.value_or(""));
}

std::vector<WriteItem> GenreTaggerController::items_for(const std::vector<RowIndex>& rows) {
    std::vector<WriteItem> items;
    if (!library_ || !projection_) return items;
    std::vector<TrackId> ids;
    for (RowIndex r : rows) ids.push_back(projection_->ids[r]);
    auto paths = library_->catalog_track_paths(ids);
    if (!paths) return items;
    for (std::size_t i = 0; i < rows.size() && i < paths->size(); ++i) {
        if ((*paths)[i].empty()) continue;
        const auto genre = library::track_row(*projection_, rows[i]).genre;
        items.push_back({(*paths)[i], projection_->sub[rows[i]],
                         genre.empty() ? std::nullopt : std::optional<std::string>(genre)});
    }
    return items;
}

void GenreTaggerController::start_write(std::vector<WriteItem> items,
                                        std::optional<std::string> genre,
                                        std::vector<GenreTarget> targets) {
    if (items.empty()) {
        notice_ = i18n::tr("tag-genres-no-file");
        Q_EMIT changed();
        return;
    }
    writing_ = true;
    done_->store(0);
    total_ = items.size();
    notice_.reset();
    Q_EMIT changed();
    QPointer<GenreTaggerController> self(this);
    QPointer<services::Library> library = library_;
    services::spawn_job("genre-write", [items = std::move(items), genre = std::move(genre), self,
                                        library, targets = std::move(targets), stop = stop_,
                                        done = done_](std::stop_token) mutable {
        auto out = write_genres(items, genre, *stop, *done);
        services::passes::post_to_ui(
            [self, library, out = std::move(out), genre, targets]() mutable {
                // The library follows the files that were written, window or not.
                if (library && !out.written.empty()) {
                    std::vector<services::Library::SavedFile> files;
                    std::vector<std::uint16_t> subs;
                    for (const auto& w : out.written) {
                        library::FieldEdit edit;
                        edit.field.kind = library::TagFieldKind::Genre;
                        edit.value = out.undo ? w.previous : genre;
                        files.push_back({w.path, {edit}});
                        subs.push_back(w.sub);
                    }
                    library->catalog_edit_tracks(files, subs);
                }
                if (!self) return;
                self->writing_ = false;
                self->notice_ = out.first_error;
                if (out.undo) {
                    self->undo_.reset();
                    // The undone tracks have no genre again: back into the queue.
                    const std::size_t at = reinsert_targets(self->queue_, targets);
                    if (self->queue_mode_) {
                        self->position_ = at;
                        self->load_target();
                    }
                } else if (!out.written.empty()) {
                    self->undo_ = Undo{out.written, targets};
                    if (self->queue_mode_) {
                        std::erase_if(self->queue_, [&](const GenreTarget& q) {
                            return std::any_of(
                                targets.begin(), targets.end(),
                                [&](const GenreTarget& t) { return t.track == q.track; });
                        });
                        self->position_ = std::min(
                            self->position_, self->queue_.empty() ? 0 : self->queue_.size() - 1);
                        self->load_target();
                    }
                }
                Q_EMIT self->changed();
            });
    });
}

void GenreTaggerController::setAlbumToo(bool on) {
    album_too_ = on;
    Q_EMIT changed();
}

void GenreTaggerController::apply(const QString& genre) {
    const std::string text = genre.trimmed().toStdString();
    if (!target_ || !projection_ || writing_ || text.empty() || target_->sub != 0) return;
    const auto rows = pick_rows(*projection_, *target_, album_too_);
    std::vector<GenreTarget> targets;
    for (RowIndex r : rows) targets.push_back(target_for_row(*projection_, r));
    start_write(items_for(rows), text, std::move(targets));
}

void GenreTaggerController::pick(int index, bool whole_album) {
    if (index < 0 || static_cast<std::size_t>(index) >= suggestions_.size()) return;
    const bool before = album_too_;
    album_too_ = whole_album || album_too_;
    apply(qs(suggestions_[static_cast<std::size_t>(index)].name));
    album_too_ = before;
}

void GenreTaggerController::undo() {
    if (!undo_ || writing_) return;
    auto last = *undo_;
    start_write(last.written, std::nullopt, last.targets);
}

QString GenreTaggerController::title() const {
    if (!target_ || !projection_) return {};
    return qs(library::track_row(*projection_, target_->row).title);
}

QString GenreTaggerController::subtitle() const {
    if (!target_ || !projection_) return {};
    const auto v = library::track_row(*projection_, target_->row);
    std::string s(v.artist);
    if (!v.album.empty()) s += (s.empty() ? "" : " - ") + std::string(v.album);
    return qs(s);
}

QString GenreTaggerController::current_genre() const {
    if (!target_ || !projection_) return {};
    const auto genre = library::track_row(*projection_, target_->row).genre;
    return genre.empty()
               ? qs(i18n::tr("tag-genres-no-genre"))
               : qs(i18n::tr("tag-genres-current-genre", {{"genre", std::string(genre)}}));
}

QString GenreTaggerController::progress() const {
    if (!queue_mode_ || queue_.empty()) return {};
    return qs(
        i18n::tr("tag-genres-progress", {{"at", n(position_ + 1)}, {"total", n(queue_.size())}}));
}

QVariantList GenreTaggerController::suggestions() const {
    QVariantList out;
    for (const auto& s : suggestions_) {
        QStringList why;
        if (s.album_count)
            why << qs(i18n::tr("tag-genres-why-album", {{"count", n(s.album_count)}}));
        if (s.artist_count)
            why << qs(i18n::tr("tag-genres-why-artist", {{"count", n(s.artist_count)}}));
        if (s.similar_count)
            why << qs(i18n::tr("tag-genres-why-acoustic", {{"count", n(s.similar_count)}}));
        if (s.from_tags) why << qs(i18n::tr("tag-genres-why-lookup"));
        QVariantMap m;
        m["name"] = qs(s.name);
        m["match"] = static_cast<double>(s.share);
        // The share is a float: its noise below 1e-4 would show as "20.00%".
        const double p = std::clamp(static_cast<double>(s.share), 0.0, 1.0) * 100.0;
        m["percent"] = qs(i18n::format_percent(std::round(p * 1e4) / 1e4));
        m["why"] = why.join(", ");
        out.push_back(m);
    }
    return out;
}

QString GenreTaggerController::album_too_label() const {
    if (!target_ || !projection_ || !target_->album_known) return {};
    // Offered only when the album holds more than the track itself.
    const auto rows = album_rows(*projection_, target_->album, target_->folder);
    if (rows.size() < 2) return {};
    return qs(i18n::tr("tag-genres-album-too", {{"count", n(rows.size() - 1)}}));
}

QString GenreTaggerController::footer() const {
    if (writing_)
        return qs(
            i18n::tr("tag-genres-writing", {{"done", n(done_->load())}, {"total", n(total_)}}));
    if (notice_) return qs(*notice_);
    if (thinking_) return qs(i18n::tr("tag-genres-thinking"));
    if (!queue_mode_) return qs(i18n::tr(queue_.empty() ? "tag-genres-empty" : "tag-genres-idle"));
    if (target_ && suggestions_.empty()) return qs(i18n::tr("tag-genres-no-suggestions"));
    return qs(i18n::tr("tag-genres-keys-hint"));
}

}  // namespace zyv::genre_tagger
