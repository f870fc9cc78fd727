#pragma once
// What the keystroke benchmark does on the window system, as a person at the
// keyboard would: keys and clicks through the X server's test extension (the
// program receives them as it receives the keyboard's), and each drawn frame
// of one window seen as the server's damage report for it. One thread; Xlib
// stays in x_session.cpp, away from Qt's names.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace zyv::bench {

using XClock = std::chrono::steady_clock;

class XSession {
public:
    /// On $DISPLAY; fails (nothing) without the test and damage extensions.
    static std::unique_ptr<XSession> open();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    /// The top-level window titled `title`, waited for up to `timeout`; 0
    /// when none came. With `min_width`, only a window shown at least that
    /// wide (a program may hold small unmapped windows of the same title).
    unsigned long find_window(const std::string& title, std::chrono::milliseconds timeout,
                              int min_width = 0);
    /// Whether `window` still exists under that title.
    bool window_titled(unsigned long window, const std::string& title);
    /// Follows the frames of `window` (one watched at a time).
    void watch(unsigned long window);
    void unwatch();

    /// Presses and releases the key of `keysym` ("a", "BackSpace"), with
    /// Control held when `control`; the instant it was handed to the server.
    XClock::time_point key(const std::string& keysym, bool control = false);
    /// A left click at (x, y) of the watched window.
    void click(int x, int y);
    /// Waits up to `timeout` until the server sends the keys to `window`
    /// (a click asks the program to take them; it does so a moment later).
    bool wait_focus(unsigned long window, std::chrono::milliseconds timeout);

    /// The instant the watched window's next frame arrived after now, or
    /// nothing within `timeout`.
    std::optional<XClock::time_point> next_frame(std::chrono::milliseconds timeout);
    /// Waits until the watched window drew nothing for `quiet` (at most
    /// `limit`); whether it came to rest.
    bool settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);

private:
    struct State;
    explicit XSession(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

}  // namespace zyv::bench
