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

namespace zyv::tools::about {

class AboutWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionText READ version_text CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    /// Each {id, label, icon, enabled}.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY changed)
    /// Each {lead, text, url}: the licence and notice sentences.
    Q_PROPERTY(QVariantList links READ links CONSTANT)
    Q_PROPERTY(QString rights READ rights CONSTANT)

public:
    explicit AboutWindow(QObject* parent = nullptr);

    QString version_text() const;
    QString status() const;
    QVariantList actions() const;
    QVariantList links() const;
    QString rights() const;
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

    CheckStatus check_;
    QTimer download_timer_;
};

/// The window's size: 960 x 240 at the text scale of `app_font_size`.
QSizeF about_window_size(float app_font_size);
/// Opens "zyv - About" or brings the open one forward. Callers queue it.
void open_about_window();
/// Installs `zyv::OpenAbout`.
void install_about_window();

}  // namespace zyv::tools::about
