#pragma once
// The signals window: the one place the workspace's signal pool is edited
// as a whole. With a main window open it edits that workspace's live pool,
// shows each signal's meter over a live spectrum of the playing audio (the
// band signals' ranges marked on it) and a small transport;
// without one it edits a pool made from the saved signals (saved as edits
// land) and says why nothing moves. Which of the two it is stays as it was at
// opening. "About Signals" folds and is saved. UI thread.

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

class QQuickWindow;

namespace zyv::viz {
class SignalRouter;
}
namespace zyv::panel_api {
class SignalsHost;
}
namespace zyv::panels::spectrum {
class SpectrumPanel;
}

namespace zyv::tools::signals_window {

class SignalsWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* host READ host_object CONSTANT)
    Q_PROPERTY(QObject* player READ player_object CONSTANT)
    /// A main window's context: the live strip and transport show.
    Q_PROPERTY(bool live READ live CONSTANT)
    Q_PROPERTY(bool about READ about NOTIFY changed)
    /// The live strip's spectrum (null without a main window).
    Q_PROPERTY(QObject* liveView READ live_view_object CONSTANT)
    Q_PROPERTY(QUrl liveViewSource READ live_view_source CONSTANT)

public:
    /// `context` is the open main window `workspace`'s, or none; kept for
    /// the window's life.
    SignalsWindow(std::optional<panel_api::PanelContext> context, bool about,
                  QObject* parent = nullptr, panel_api::WindowId workspace = panel_api::kNoWindow);
    ~SignalsWindow() override;

    QObject* host_object() const;
    panel_api::SignalsHost* host() const { return host_; }
    QObject* player_object() const;
    bool live() const { return context_.has_value(); }
    bool about() const { return about_; }
    const std::shared_ptr<viz::SignalRouter>& pool() const { return pool_; }
    const std::shared_ptr<panels::spectrum::SpectrumPanel>& live_view() const { return live_view_; }
    QObject* live_view_object() const;
    QUrl live_view_source() const;

    /// Folds or unfolds "About Signals" and saves it.
    Q_INVOKABLE void toggleAbout();
    /// The window it draws in, which wears the followed workspace's palette.
    void set_window(QQuickWindow* window);

Q_SIGNALS:
    void changed();

private:
    // The band, onset and trigger signals' ranges onto the live view, the
    // open rows' brighter.
    void mark_bands();

    std::optional<panel_api::PanelContext> context_;
    std::shared_ptr<viz::SignalRouter> pool_;
    panel_api::SignalsHost* host_ = nullptr;
    std::shared_ptr<panels::spectrum::SpectrumPanel> live_view_;
    panel_api::WindowId workspace_ = panel_api::kNoWindow;
    QPointer<QQuickWindow> window_;
    bool about_ = true;
};

/// Raises the open signals window, or opens "zyv - Signals": the saved size
/// when at least 520 x 420, else 720 x 700. Runs in the event it is called
/// from: callers queue it.
QQuickWindow* open_signals_window();
/// Installs `zyv::OpenSignals`.
void install_signals_window();

}  // namespace zyv::tools::signals_window
