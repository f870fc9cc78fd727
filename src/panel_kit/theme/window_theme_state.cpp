#include "panel_kit/theme/window_theme_state.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>

#include "design/state/grounds.h"
#include "design/state/token_access.h"
#include "panel_kit/theme/controls_palette.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_kit {

WindowThemeState::WindowThemeState(QQuickWindow* window, std::uint64_t id)
    : QObject(window), window_(window), id_(id) {
    refresh(design::Clock::now());
}

WindowThemeState::~WindowThemeState() {
    WindowThemeState* fallback = id_ == 0 ? nullptr : detached();
    // Copied: moving a follower removes it from this list.
    const std::vector<ThemeAttached*> followers = followers_;
    for (ThemeAttached* f : followers)
        if (f) f->state_gone(fallback);
}

WindowThemeState* WindowThemeState::detached() {
    // Lives as long as the application object, which outlives every item;
    // made again should anything ask after that.
    static QPointer<WindowThemeState> state;
    if (!state) {
        state = new WindowThemeState(nullptr, 0);
        if (QCoreApplication::instance()) state->setParent(QCoreApplication::instance());
    }
    return state;
}

void WindowThemeState::set_shows_backdrop(bool on) {
    if (shows_backdrop_ == on) return;
    shows_backdrop_ = on;
    fill_unscoped();
    notify();
}

void WindowThemeState::set_beneath(bool on) {
    if (beneath_ == on) return;
    beneath_ = on;
    notify();
}

void WindowThemeState::refresh(design::Instant now) {
    state_ = design::design_state();
    if (id_ == 0) {
        themed_ = state_.light_mode ? state_.light : state_.dark;
        target_ = themed_;
    } else {
        // A window without a record shows the mode palette as it is now; one
        // that shows another window's theme reads that window's record.
        const design::WindowTheme record =
            design::window_palette(design::WindowKey{palette_key_of(id_)}, now);
        themed_ = design::theme_blend(record, now);
        target_ = record.to;
    }
    light_ = controls_light(themed_);
    fill_unscoped();
    notify();
}

void WindowThemeState::notify() {
    ++notifying_;
    // Followers added meanwhile have just read the new values. A binding
    // that closes the window ends the round.
    const QPointer<WindowThemeState> alive(this);
    const std::size_t n = followers_.size();
    for (std::size_t i = 0; i < n && alive; ++i)
        if (ThemeAttached* f = followers_[i]) f->refresh();
    if (!alive) return;
    if (--notifying_ == 0 && holes_) {
        holes_ = false;
        std::size_t kept = 0;
        for (ThemeAttached* f : followers_) {
            if (!f) continue;
            f->follower_slot_ = kept;
            followers_[kept++] = f;
        }
        followers_.resize(kept);
    }
    Q_EMIT changed();
}

void WindowThemeState::add_follower(ThemeAttached* follower) {
    follower->follower_slot_ = followers_.size();
    followers_.push_back(follower);
}

void WindowThemeState::remove_follower(ThemeAttached* follower) {
    const std::size_t slot = follower->follower_slot_;
    if (slot >= followers_.size() || followers_[slot] != follower) return;
    if (notifying_ > 0) {
        followers_[slot] = nullptr;
        holes_ = true;
        return;
    }
    followers_[slot] = followers_.back();
    followers_[slot]->follower_slot_ = slot;
    followers_.pop_back();
}

std::size_t WindowThemeState::follower_count() const {
    std::size_t n = 0;
    for (ThemeAttached* f : followers_) n += f != nullptr;
    return n;
}

void WindowThemeState::fill_unscoped() {
    const float factor = design::translucency_factor(nullptr, shows_backdrop_, state_);
    for (std::size_t i = 0; i < unscoped_.size(); ++i)
        unscoped_[i] = to_qcolor(design::token_from(design::Token(i), themed_, nullptr, factor));
    const design::Color elevated =
        design::token_from(design::Token::bg_elevated, themed_, nullptr, factor);
    // An elevated ground that draws nothing (surfaces fully see-through)
    // leaves the root colour to clear to, not no colour at all: a window
    // cleared to nothing shows black where nothing composites it.
    const design::Color laid = design::ground_on(elevated, themed_.bg_root);
    clear_ = to_qcolor(laid.a >= 1.0f ? laid : themed_.bg_root);
}

}  // namespace zyv::panel_kit
