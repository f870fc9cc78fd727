#pragma once
// The genre tagger window's controller: the playing track, or in queue mode
// the untagged tracks one at a time, suggestions for each, a genre picked or
// typed and written into the track or its album, the last write undone, and
// the window's keys.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <memory>
#include <optional>
#include <unordered_map>

#include "app/genre_tagger/genre_work.h"
#include "i18n/messages.h"
#include "panel_api/query/search_box.h"

namespace zyv::services {
class Library;
class Player;
class Thumbs;
}  // namespace zyv::services

namespace zyv::genre_tagger {

class GenreTaggerController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool queueMode READ queue_mode NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString albumLine READ album_line NOTIFY changed)
    Q_PROPERTY(QVariant cover READ cover NOTIFY changed)
    Q_PROPERTY(bool hasTarget READ has_target NOTIFY changed)
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(QString bodyText READ body_text NOTIFY changed)
    Q_PROPERTY(QString suggestionNote READ suggestion_note NOTIFY changed)
    Q_PROPERTY(bool canBegin READ can_begin NOTIFY changed)
    Q_PROPERTY(bool canSkip READ can_skip NOTIFY changed)
    Q_PROPERTY(QString typed READ typed NOTIFY changed)
    Q_PROPERTY(double writeShare READ write_share NOTIFY changed)
    Q_PROPERTY(int writeTotal READ write_total NOTIFY changed)
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)
    /// What the window's back, play or pause and forward buttons steer.
    Q_PROPERTY(QObject* player READ player_object NOTIFY changed)
    Q_PROPERTY(QString currentGenre READ current_genre NOTIFY changed)
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY changed)
    Q_PROPERTY(bool thinking READ thinking NOTIFY changed)
    Q_PROPERTY(bool albumToo READ album_too NOTIFY changed)
    Q_PROPERTY(QString albumTooLabel READ album_too_label NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(bool writing READ writing NOTIFY changed)
    Q_PROPERTY(bool canUndo READ can_undo NOTIFY changed)
    Q_PROPERTY(QString lookupStatus READ lookup_status NOTIFY changed)
    Q_PROPERTY(bool lookupInFlight READ lookup_in_flight NOTIFY changed)
    Q_PROPERTY(bool autoLookup READ auto_lookup NOTIFY changed)
    /// The library's genres offered under the box as a genre is typed.
    Q_PROPERTY(
        zyv::panel_api::query::CompletionMenu* genreCompletions READ genre_completions CONSTANT)

public:
    explicit GenreTaggerController(QPointer<services::Library> library, QObject* parent = nullptr);
    /// `thumbs` draws the target's cover and `art` the backdrop; either may
    /// be missing.
    void set_pictures(QPointer<services::Thumbs> thumbs, QPointer<QObject> art);
    GenreTaggerController(QPointer<services::Library> library, ArtistLookup lookup,
                          QObject* parent = nullptr);
    ~GenreTaggerController() override;

    const std::vector<GenreTarget>& queue() const { return queue_; }
    panel_api::query::CompletionMenu* genre_completions() { return &genre_completions_; }
    const std::optional<GenreTarget>& target() const { return target_; }
    /// The library snapshot the window shows.
    const std::shared_ptr<const library::Projection>& snapshot() const { return projection_; }

    /// Outside queue mode the playing track is the target; in queue mode each
    /// entry is auditioned on `player`.
    void set_player(QPointer<services::Player> player);

    /// Rebuilds the queue from the catalogue's projection.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void beginQueue();
    Q_INVOKABLE void stopQueue();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void setAlbumToo(bool on);
    /// Writes `genre` (a suggestion's name or what was typed) into the target.
    Q_INVOKABLE void apply(const QString& genre);
    /// The suggestion of row `index` (0..7).
    Q_INVOKABLE void pick(int index, bool whole_album);
    Q_INVOKABLE void undo();
    /// The box's text changed (stored trimmed).
    Q_INVOKABLE void setTyped(const QString& text);
    /// Adds the suggestion of row `index` (0..7) to the box's genres.
    Q_INVOKABLE void addToBox(int index);
    /// A key pressed in the window; `view_focused` says whether the view,
    /// not the text box, holds the focus. True when the key was used.
    Q_INVOKABLE bool handleKey(int key, int modifiers, const QString& text, bool view_focused);
    /// Asks the directory for the target artist's tags, or says why not.
    Q_INVOKABLE void lookUp();
    /// The "Automatically" box; turned on without tags yet, it looks up.
    Q_INVOKABLE void toggleAutoLookup();

    bool queue_mode() const { return queue_mode_; }
    QString title() const;
    QString subtitle() const;
    QString album_line() const;
    QVariant cover() const;
    bool has_target() const { return target_.has_value(); }
    QString count() const;
    QString body_text() const;
    QString suggestion_note() const;
    bool can_begin() const { return !writing_ && !queue_.empty(); }
    bool can_skip() const { return !writing_ && queue_mode_ && target_.has_value(); }
    QString typed() const { return typed_; }
    double write_share() const;
    int write_total() const { return static_cast<int>(total_); }
    QObject* now_playing_art() const { return art_.data(); }
    QObject* player_object() const;
    std::size_t position() const { return position_; }
    QString current_genre() const;
    QVariantList suggestions() const;
    bool thinking() const { return thinking_; }
    bool album_too() const { return album_too_; }
    QString album_too_label() const;
    QString footer() const;
    bool writing() const { return writing_; }
    bool can_undo() const { return undo_.has_value() && !writing_; }
    QString lookup_status() const;
    bool lookup_in_flight() const { return lookup_in_flight_; }
    bool auto_lookup() const { return auto_lookup_; }
    const std::vector<std::string>& lookup_tags() const { return lookup_tags_; }
    const std::vector<library::GenreSuggestion>& suggestion_list() const { return suggestions_; }

Q_SIGNALS:
    void changed();
    /// The controller set the box's text (emptied it or added a genre).
    void boxTextSet(const QString& text);

private:
    void load_target();
    void start_suggestions();
    std::optional<GenreTarget> now_playing_target() const;
    void on_player();
    void audition();
    std::vector<GenreTarget> write_targets(bool whole_album) const;
    void apply_genres(const QString& text, bool whole_album);
    void start_write(std::vector<WriteItem> items, std::optional<std::string> genre);
    void on_write_finished(WriteOutcome out);
    /// Keeps the window's recent writes in or out of the queue against an
    /// older snapshot; true when this one shows one of them as written.
    bool hold_written();
    void set_box(const QString& text);

    QPointer<services::Library> library_;
    QPointer<services::Player> player_;
    QPointer<services::Thumbs> thumbs_;
    QPointer<QObject> art_;
    QString typed_;
    std::string cover_path_;  // the target's file, whose thumbnail the head shows
    std::shared_ptr<const library::Projection> projection_;
    std::vector<GenreTarget> queue_;
    std::size_t position_ = 0;
    bool queue_mode_ = false;
    std::optional<GenreTarget> target_;
    std::vector<library::GenreSuggestion> suggestions_;
    bool thinking_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t ranking_ = 0;
    ArtistLookup lookup_;
    std::vector<std::string> lookup_tags_;
    // A text of the window worded when read, so a language switched while
    // the window is open reaches it: a message id with its arguments, else
    // a failure's own words (through the reason texts), else a file the
    // writer could not write.
    struct Worded {
        std::string id = {};
        i18n::MessageArgs args = {};
        std::string text = {};
        bool reason = false;
        std::optional<tags::editor::WriteFailure> failure = {};
        std::string words() const;
    };
    std::optional<Worded> lookup_status_;
    bool lookup_in_flight_ = false;
    bool auto_lookup_ = true;
    bool album_too_ = false;
    bool writing_ = false;
    std::shared_ptr<std::atomic<std::uint64_t>> done_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::uint64_t total_ = 0;
    std::optional<Worded> notice_;
    std::optional<std::vector<WriteItem>> undo_;
    // Tracks the window wrote or undid lately, each with whether it is untagged
    // now, until a snapshot of the library shows it so.
    std::unordered_map<TrackId, bool> written_untagged_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    panel_api::query::CompletionMenu genre_completions_;
};

}  // namespace zyv::genre_tagger
