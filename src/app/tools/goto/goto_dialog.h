#pragma once
// The go-to-time card over a main window: the typed time as it reads, the
// playing track's progress strip, and Enter to seek there. The workspace
// owns it and drops it when it emits `dismissed`; it never closes itself.
// UI thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include "panel_api/panel/panel_context.h"

namespace zyv::tools::go_to {

class GoTo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    /// Empty while the trimmed input is; else "Go to 1:23" or "Not a time".
    Q_PROPERTY(QString feedback READ feedback NOTIFY changed)
    Q_PROPERTY(bool readable READ readable NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString positionText READ position_text NOTIFY changed)
    /// Empty without a duration above zero.
    Q_PROPERTY(QString durationText READ duration_text NOTIFY changed)
    /// The playing track's length in seconds; 0 without a duration above zero.
    Q_PROPERTY(double duration READ duration NOTIFY changed)
    Q_PROPERTY(QString nothingPlaying READ nothing_playing NOTIFY changed)

public:
    explicit GoTo(panel_api::PanelContext context, QObject* parent = nullptr);

    QString text() const { return text_; }
    QString placeholder() const;
    QString feedback() const;
    bool readable() const { return target().has_value(); }
    bool playing() const;
    double fraction() const;
    QString position_text() const;
    QString duration_text() const;
    double duration() const;
    QString nothing_playing() const;
    /// Where Enter would seek, clamped to the playing track.
    std::optional<double> target() const;

    Q_INVOKABLE void setText(const QString& text);
    /// Enter: seeks and dismisses with a readable time; else nothing.
    Q_INVOKABLE void submit();
    /// A press on the strip at this fraction of its width (clamped).
    Q_INVOKABLE void seekFraction(double fraction);
    /// Escape, or a press outside the card.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();
    void dismissed();

private:
    panel_api::PanelContext context_;
    QString text_;
};

/// Installs `zyv::OpenGoTo`: the main window's card opens or closes.
void install_go_to_target();

}  // namespace zyv::tools::go_to
