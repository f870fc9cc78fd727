#pragma once
// The signals window: the one place the workspace's signal pool is edited
// as a whole. With a main window open it edits that workspace's live pool,
// shows each signal's meter over the playing audio and a small transport;
// without one it edits a pool made from the saved signals (saved as edits
// land) and says why nothing moves. "About Signals" folds and is saved. UI
// thread.

#include <QObject>
#include <QPointer>

#include <memory>

#include "panel_api/panel/panel_context.h"

class QQuickWindow;

namespace zyv::viz {
class SignalRouter;
}
namespace zyv::panel_api {
class SignalsHost;
}

namespace zyv::tools::signals_window {

class SignalsWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* host READ host_object CONSTANT)
    Q_PROPERTY(QObject* player READ player_object CONSTANT)
    /// A main window's context: the live strip and transport show.
    Q_PROPERTY(bool live READ live CONSTANT)
    Q_PROPERTY(bool about READ about NOTIFY changed)

public:
    /// `context` is the first open main window's, or none.
    SignalsWindow(std::optional<panel_api::PanelContext> context, bool about,
                  QObject* parent = nullptr);
    ~SignalsWindow() override;

    QObject* host_object() const;
    panel_api::SignalsHost* host() const { return host_; }
    QObject* player_object() const;
    bool live() const { return context_.has_value(); }
    bool about() const { return about_; }
    const std::shared_ptr<viz::SignalRouter>& pool() const { return pool_; }

    /// Folds or unfolds "About Signals" and saves it.
    Q_INVOKABLE void toggleAbout();

Q_SIGNALS:
    void changed();

private:
    std::optional<panel_api::PanelContext> context_;
    std::shared_ptr<viz::SignalRouter> pool_;
    panel_api::SignalsHost* host_ = nullptr;
    bool about_ = true;
};

/// Raises the open signals window, or opens "zyv - Signals": the saved size
/// when at least 520 x 420, else 720 x 700. Runs in the event it is called
/// from: callers queue it.
QQuickWindow* open_signals_window();
/// Installs `zyv::OpenSignals`.
void install_signals_window();

}  // namespace zyv::tools::signals_window
