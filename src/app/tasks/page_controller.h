#pragma once
// What every dialog's controller offers the QML page bound to it: `changed`
// asks the page to read its properties again (also after a switch of
// language, for the texts it looks up), `closeRequested` asks the window to
// close. Most pages also paint the now-playing art behind
// themselves. UI thread.

#include <QObject>
#include <QPointer>

namespace zyv::tasks {

class PageController : public QObject {
    Q_OBJECT

public:
    explicit PageController(QObject* parent = nullptr);

Q_SIGNALS:
    void changed();
    void closeRequested();
};

class ArtPageController : public PageController {
    Q_OBJECT
    /// The now-playing art the page paints behind itself.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    using PageController::PageController;

    /// Set before its window opens.
    void set_art(QObject* art) { art_ = art; }
    QObject* now_playing_art() const { return art_.data(); }

private:
    QPointer<QObject> art_;
};

}  // namespace zyv::tasks
