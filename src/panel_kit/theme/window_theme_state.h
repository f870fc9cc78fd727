#pragma once
// What one window shows now: its theme record blended at the last refresh,
// a copy of the design state and its backdrop flag. Every `Theme` of an item
// in the window reads it and is told directly to read again; `changed` tells
// everyone else. UI thread.

#include <QColor>
#include <QObject>

#include <array>
#include <cstddef>
#include <vector>

#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "design/state/window_themes.h"

class QQuickWindow;

namespace zyv::panel_kit {

class ThemeAttached;

class WindowThemeState : public QObject {
    Q_OBJECT

public:
    /// `window` null: the theme of items that are in no window yet.
    WindowThemeState(QQuickWindow* window, std::uint64_t id);
    /// Its followers go over to the theme of items outside a window.
    ~WindowThemeState() override;

    /// Shared by every item outside a window.
    static WindowThemeState* detached();

    std::uint64_t id() const { return id_; }
    QQuickWindow* window() const { return window_; }
    const design::Palette& themed() const { return themed_; }
    const design::DesignState& state() const { return state_; }
    bool shows_backdrop() const { return shows_backdrop_; }
    /// The widgets' light mode, from the lightness of the shown surfaces.
    bool light() const { return light_; }
    /// The record's target palette (what `current_palette` reads).
    const design::Palette& target() const { return target_; }
    /// Each token as an item outside any panel scope shows it now: worked
    /// out once per refresh, as every such item of the window reads the same.
    const QColor& unscoped(design::Token t) const { return unscoped_[std::size_t(t)]; }

    void set_shows_backdrop(bool on);
    /// Whether anything draws under the window's grounds (a backdrop, or a
    /// shader that reads the window): true until the window says otherwise.
    bool beneath() const { return beneath_; }
    void set_beneath(bool on);
    /// The opaque colour the window clears to: its elevated ground laid over
    /// its root colour.
    const QColor& clear_color() const { return clear_; }
    /// What the window's lowest grounds lie on: the clear colour while
    /// nothing draws beneath them, else transparent (their colours then stay
    /// as they are, see design/state/grounds.h).
    QColor ground() const { return beneath_ ? QColor(Qt::transparent) : clear_; }
    /// Reads the window's record and the design state at `now`, then tells
    /// its followers and `changed`.
    void refresh(design::Instant now);

    /// A `Theme` that reads this state, refreshed by a plain call after each
    /// change: a fade tick reaches every themed item of the window, and one
    /// signal fanned out to thousands of receivers costs more than the
    /// bindings it wakes. Safe while a refresh runs: a follower added then
    /// waits for the next one, one removed then is skipped.
    void add_follower(ThemeAttached* follower);
    void remove_follower(ThemeAttached* follower);
    std::size_t follower_count() const;

Q_SIGNALS:
    void changed();

private:
    void fill_unscoped();
    /// Every follower's refresh, then `changed`.
    void notify();

    QQuickWindow* window_;
    std::uint64_t id_;
    design::Palette themed_;
    design::Palette target_;
    design::DesignState state_;
    bool shows_backdrop_ = false;
    bool beneath_ = true;
    QColor clear_;
    bool light_ = false;
    std::array<QColor, design::kTokenCount> unscoped_;
    // A follower keeps its slot here; slots emptied during a refresh are
    // dropped once the outermost refresh is over.
    std::vector<ThemeAttached*> followers_;
    int notifying_ = 0;
    bool holes_ = false;
};

}  // namespace zyv::panel_kit
