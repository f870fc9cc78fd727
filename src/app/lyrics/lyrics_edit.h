#pragma once
// The lyrics editor: one track's sheet loaded from where it was found,
// edited with a live preview in the open lyrics panels, stamped while the
// track plays, and saved back to the same place.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/lyrics/lyrics_target.h"
#include "base/result.h"

namespace zyv::services {
class Player;
}

namespace zyv::lyrics {

/// The sheet's load and save and the playback position, replaceable for tests.
struct LyricsEditIo {
    std::function<std::optional<library::SavedLyrics>(const library::LyricsKey&)> load;
    std::function<base::Result<>(const library::LyricsKey&, const library::LyricsLocation&,
                                 const std::string&)>
        save;
    /// Where the key's lyrics go when nothing was found.
    std::function<library::LyricsLocation(const library::LyricsKey&)> initial_location;
};
/// The lyrics store over the data folder's lyrics folder.
LyricsEditIo default_lyrics_edit_io();

class LyricsEditController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textReplaced)
    Q_PROPERTY(QString offsetText READ offset_text WRITE set_offset_text NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString stampLabel READ stamp_label NOTIFY changed)
    Q_PROPERTY(bool canStamp READ can_stamp NOTIFY changed)
    Q_PROPERTY(bool canNudge READ can_nudge NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool hasPosition READ has_position NOTIFY changed)
    Q_PROPERTY(int activeLine READ active_line_index NOTIFY changed)
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    /// The backdrop behind the page; none without it.
    void set_art(QObject* art) { art_ = art; }
    QObject* now_playing_art() const { return art_.data(); }
    /// `position` is the playing position of the edited track (none while
    /// another track or nothing plays); `player` notifies its changes.
    LyricsEditController(LyricsTarget target, LyricsEditIo io,
                         std::function<std::optional<double>()> position,
                         QPointer<services::Player> player = {}, QObject* parent = nullptr);
    ~LyricsEditController() override;

    const library::LyricsKey& key() const { return key_; }
    const library::LyricsLocation& location() const { return location_; }
    const std::optional<std::string>& loaded_text() const { return loaded_; }
    std::optional<std::size_t> active_line() const { return active_; }

    /// The lyrics input changed (typing); `row` is the cursor's line.
    Q_INVOKABLE void edit(const QString& text, int row);
    Q_INVOKABLE void moveCursor(int row) { row_ = row < 0 ? 0 : static_cast<std::size_t>(row); }
    /// Writes the position onto the cursor's line and steps to the next.
    Q_INVOKABLE void stamp();
    /// Moves every stamp by -offset (direction -1) or +offset (+1).
    Q_INVOKABLE void nudge(int direction);
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    /// A player notification: the active line follows playback.
    void follow_playback();

    QString label() const { return QString::fromStdString(label_); }
    QString text() const { return QString::fromStdString(text_); }
    QString offset_text() const { return QString::fromStdString(offset_); }
    void set_offset_text(const QString& text);
    bool loaded() const { return loaded_.has_value(); }
    bool saving() const { return saving_; }
    QString error() const;
    QString stamp_label() const;
    bool can_stamp() const;
    bool can_nudge() const;
    QString status() const;
    bool has_position() const { return position_().has_value(); }
    int active_line_index() const { return active_ ? static_cast<int>(*active_) : -1; }

Q_SIGNALS:
    void changed();
    /// The text was replaced from here (load, stamp, nudge); the cursor goes
    /// to `row`, column `column` (-1: the column it had).
    void textReplaced(int row, int column);
    void closeRequested();

private:
    QPointer<QObject> art_;
    void reparse_stamps();
    void send_preview();
    void replace_text(std::string text, std::size_t row, int column);

    library::LyricsKey key_;
    std::string label_;
    LyricsEditIo io_;
    std::function<std::optional<double>()> position_;
    library::LyricsLocation location_;
    std::string text_;
    std::string offset_ = "0.25";
    std::size_t row_ = 0;
    std::optional<std::string> loaded_;
    std::optional<std::string> error_;  // the save's own error; worded when read
    std::vector<std::pair<std::size_t, double>> times_;
    std::optional<std::size_t> active_;
    bool saving_ = false;
};

}  // namespace zyv::lyrics
