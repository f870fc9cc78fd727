#pragma once
// The screen shader confirmation: after a change replaced the screen shader,
// a small window asks whether to keep it. Keep leaves the new shader; Revert,
// or closing the window any other way, writes the shader from before the
// first change back. There is no timer and at most one window. UI thread.

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>

#include "core/settings/shaders.h"
#include "services/player/backdrop.h"

namespace zyv::settings_window {

/// `stored` with `previous`'s source, path, name and enabled flag; its
/// windows, routes, hand-set values and idle flag stay as they are.
void restore_previous_shader(core::PostShaderConfig& stored,
                             const core::PostShaderConfig& previous);

class ShaderConfirm : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage backdropImage READ backdrop_image NOTIFY backdropChanged)
    Q_PROPERTY(double backdropId READ backdrop_id NOTIFY backdropChanged)

public:
    ShaderConfirm(core::PostShaderConfig previous, QPointer<services::NowPlayingArt> art,
                  std::function<void()> on_revert, QObject* parent = nullptr);
    /// The release: whatever ended the window, an undecided one reverts.
    ~ShaderConfirm() override;

    bool kept() const { return kept_; }
    QImage backdrop_image() const;
    double backdrop_id() const;

    /// Keeps the new shader and asks to close.
    Q_INVOKABLE void keep();
    /// Asks to close; the release writes the previous shader back.
    Q_INVOKABLE void revert();

Q_SIGNALS:
    void backdropChanged();
    void closeRequested();

private:
    core::PostShaderConfig previous_;
    QPointer<services::NowPlayingArt> art_;
    std::function<void()> on_revert_;
    bool kept_ = false;
};

/// Opens the window with the settings from before the change, or only raises
/// the open one: the request's settings and callable are then dropped, so
/// Revert goes back past every change made while it was open. `on_revert`
/// runs once after a revert (an empty one does nothing).
void open_shader_confirm(core::PostShaderConfig previous, QPointer<services::NowPlayingArt> art,
                         std::function<void()> on_revert = {});
/// Closes an open window as kept: the shader it asked about was replaced by
/// a change that asks nothing (a package without a screen shader), so that
/// change stands and nothing is written back. Nothing when none is open.
void settle_shader_confirm();

}  // namespace zyv::settings_window
