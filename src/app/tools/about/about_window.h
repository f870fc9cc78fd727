#pragma once
// The About window: the program's icon, name and version, the licence,
// notice and rights lines, and the update area (check, download, restart).
// The check runs on a job thread; a result arriving after the window closed
// is dropped. One About window at a time. UI thread.

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include "app/tools/about/about_update.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::tools::about {

class AboutWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionText READ version_text NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    /// Each {id, label, icon, enabled}.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY changed)
    /// Each {lead, text, url}: the licence and notice sentences.
    Q_PROPERTY(QVariantList links READ links NOTIFY changed)
    Q_PROPERTY(QString rights READ rights NOTIFY changed)
    /// The now-playing art the page paints behind itself.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    /// `context` is the opening workspace's: its now-playing art is the backdrop.
    explicit AboutWindow(panel_api::PanelContext context = {}, QObject* parent = nullptr);

    QString version_text() const;
    QString status() const;
    QVariantList actions() const;
    QVariantList links() const;
    QString rights() const;
    QObject* now_playing_art() const;
    const CheckStatus& check_status() const { return check_; }
    UpdateView view() const;

    /// A press of one of the area's buttons, by its id.
    Q_INVOKABLE void act(const QString& id);
    Q_INVOKABLE void openLink(const QString& url);

    /// Starts a check unless one runs.
    void check();

Q_SIGNALS:
    void changed();
    /// A check's answer was applied.
    void checked();

private:
    void follow_download();
    // Reads the installer and the check once and tells the page: the status
    // line and the buttons it draws come from that one read, never from two
    // reads a download's end fell between.
    void refresh();

    panel_api::PanelContext context_;
    CheckStatus check_;
    QTimer download_timer_;
    UpdateView shown_;
};

/// The window's size: 960 x 240 at the text scale of `app_font_size`.
QSizeF about_window_size(float app_font_size);
/// Opens "zyv - About" over `context` or brings the open one forward.
/// Callers queue it.
void open_about_window(const panel_api::PanelContext& context);
/// Installs `zyv::OpenAbout`.
void install_about_window();

}  // namespace zyv::tools::about
