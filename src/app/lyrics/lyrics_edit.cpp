/*
 * Loads one track's lyrics sheet in a background job, keeps the edited text, and writes it back in
 * a second job. New text reaches the controller through edit when it was typed and through
 * replace_text when it was loaded, stamped or nudged. Both reparse the stamp times and queue a
 * preview. loaded_ is the gate: until the load job has filled it, stamping, nudging, saving and
 * previews do nothing. It also keeps the text as loaded, which save compares against.
 */
#include "app/lyrics/lyrics_edit.h"

#include <QMetaObject>

#include "app/lyrics/lyrics_stamping.h"
#include "core/settings/paths.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "panel_kit/i18n/i18n.h"
#include "services/player/player.h"
#include "services/ui_job.h"

namespace zyv::lyrics {

LyricsEditIo default_lyrics_edit_io() {
    LyricsEditIo io;
    // The folder is asked for inside each callback, so every call uses the path that holds at that
    // moment.
    io.load = [](const library::LyricsKey& key) {
        const std::filesystem::path folder = core::lyrics_dir();
        return library::load_saved_lyrics(key, &folder);
    };
    io.save = [](const library::LyricsKey& key, const library::LyricsLocation& where,
                 const std::string& text) {
        const std::filesystem::path folder = core::lyrics_dir();
        return library::save_lyrics(key, where, text, &folder);
    };
    io.initial_location = [](const library::LyricsKey& key) {
        // A file key starts out at the tag, with an empty second field; other kinds go wherever
        // find_saved_lyrics points within the lyrics folder.
        if (key.kind == library::LyricsKeyKind::File)
            return library::LyricsLocation{library::LyricsLocationKind::Tag, {}};
        return find_saved_lyrics(key, core::lyrics_dir());
    };
    return io;
}

LyricsEditController::LyricsEditController(LyricsTarget target, LyricsEditIo io,
                                           std::function<std::optional<double>()> position,
                                           QPointer<services::Player> player, QObject* parent)
    : QObject(parent),
      key_(std::move(target.key)),
      io_(std::move(io)),
      position_(position ? std::move(position) : [] { return std::optional<double>{}; }) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // The initializer list moved the key out of target, so it is put back before
    // lyrics_target_label reads the whole target.
    target.key = key_;
    label_ = lyrics_target_label(target);
    // A provisional place to save to; the load job overwrites it when it finds a sheet elsewhere.
    if (io_.initial_location) location_ = io_.initial_location(key_);
    if (player)
        connect(player.data(), &services::Player::changed, this,
                &LyricsEditController::follow_playback);
    services::run_then_apply(
        this, "lyrics-load",
        [key = key_, load = io_.load] {
            return load ? load(key) : std::optional<library::SavedLyrics>{};
        },
        [key = key_](LyricsEditController& self, std::optional<library::SavedLyrics> found) {
            if (!same_lyrics_key(key, self.key_)) return;
            std::string text;
            if (found) {
                text = std::move(found->raw);
                self.location_ = std::move(found->location);
            }
            // Set even when nothing was found, as an empty string, so a track without lyrics still
            // becomes editable. It has to precede replace_text, because send_preview returns early
            // while loaded_ is empty.
            self.loaded_ = text;
            self.replace_text(std::move(text), 0, 0);
        });
}

LyricsEditController::~LyricsEditController() {
    // The panels drop any preview of this track with the editor.
    announce_lyrics_preview(key_, std::nullopt);
}

// For text that the view doesn't have yet: textReplaced tells it to read the text again and place
// the cursor. edit skips that signal since its text came from the view.
void LyricsEditController::replace_text(std::string text, std::size_t row, int column) {
    text_ = std::move(text);
    row_ = row;
    reparse_stamps();
    Q_EMIT textReplaced(static_cast<int>(row), column);
    send_preview();
}

void LyricsEditController::edit(const QString& text, int row) {
    std::string now = text.toStdString();
    // The cursor row is taken before the comparison, so a call with unchanged text still moves the
    // line that stamp will write to.
    moveCursor(row);
    if (now == text_) return;
    text_ = std::move(now);
    reparse_stamps();
    send_preview();
}

void LyricsEditController::reparse_stamps() {
    times_ = stamped_line_times(text_);
    active_ = active_stamped_line(times_, position_());
    Q_EMIT changed();
}

void LyricsEditController::follow_playback() {
    // Uses the times kept by reparse_stamps, so a player notification doesn't parse the sheet
    // again.
    const auto line = active_stamped_line(times_, position_());
    // The stamp button shows the position, so a render follows either way.
    active_ = line;
    Q_EMIT changed();
}

void LyricsEditController::send_preview() {
    if (!loaded_) return;
    // After the current update, so the panels change outside the editor's own.
    QMetaObject::invokeMethod(
        this, [key = key_, text = text_] { announce_lyrics_preview(key, text); },
        Qt::QueuedConnection);
}

void LyricsEditController::stamp() {
    if (saving_ || !loaded_) return;
    Stamped s = stamp_line(text_, row_, position_());
    // next_row becomes the cursor row, so repeated stamps walk down the sheet.
    replace_text(std::move(s.text), s.next_row, 0);
}

void LyricsEditController::nudge(int direction) {
    if (!can_nudge()) return;
    // Only the sign of direction counts, and 0 goes forward. With the offset at "0.25", direction
    // -1 asks for a shift of -0.25. Column -1 leaves the cursor where it was.
    if (auto moved = nudge_stamps(text_, direction < 0 ? -1.0 : 1.0, offset_))
        replace_text(std::move(*moved), row_, -1);
}

void LyricsEditController::set_offset_text(const QString& text) {
    // Kept as typed, even when it isn't a number; can_nudge then turns false until it parses
    // again.
    offset_ = text.toStdString();
    Q_EMIT changed();
}

void LyricsEditController::save() {
    if (!loaded_ || saving_) return;
    // Text edited and then restored to what was loaded counts as unchanged: the editor closes
    // without writing.
    if (text_ == *loaded_) {
        Q_EMIT closeRequested();
        return;
    }
    saving_ = true;
    error_.reset();
    Q_EMIT changed();
    services::run_then_apply(
        this, "lyrics-edit-save",
        [key = key_, where = location_, text = text_, save = io_.save] {
            return save ? save(key, where, text) : base::Result<>{};
        },
        [](LyricsEditController& self, base::Result<> saved) {
            // On success saving_ stays true while the editor closes, so a second save can't start.
            // A failure clears it, and the text is still there to try again.
            if (saved) {
                announce_lyrics_changed(self.key_);
                Q_EMIT self.closeRequested();
                return;
            }
            self.saving_ = false;
            self.error_ = saved.error().message;
            Q_EMIT self.changed();
        });
}

void LyricsEditController::cancel() {
    Q_EMIT closeRequested();
}

QString LyricsEditController::error() const {
    return error_ ? QString::fromStdString(i18n::reason_text(*error_)) : QString();
}

QString LyricsEditController::stamp_label() const {
    if (auto pos = position_())
        return QString::fromStdString(
            i18n::tr("lyrics-edit-stamp-time", {{"time", i18n::format_clock(*pos)}}));
    return QString::fromStdString(i18n::tr("lyrics-edit-stamp"));
}

bool LyricsEditController::can_stamp() const {
    return loaded_ && !saving_ && position_().has_value();
}

bool LyricsEditController::can_nudge() const {
    return loaded_ && !saving_ && !times_.empty() && offset_seconds(offset_).has_value();
}

QString LyricsEditController::status() const {
    if (!loaded_) return QString::fromStdString(i18n::tr("lyrics-edit-loading"));
    if (saving_) return QString::fromStdString(i18n::tr("lyrics-edit-saving"));
    return {};
}

}  // namespace zyv::lyrics
