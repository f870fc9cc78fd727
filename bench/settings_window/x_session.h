#pragma once
// What the keystroke benchmark does on the window system, as a person at the
// keyboard would: keys and clicks through the X server's test extension (the
// program receives them as it receives the keyboard's), and each drawn frame
// of one window seen as the server's damage report for it. One thread; Xlib
// stays in x_session.cpp, away from Qt's names.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    /// The screen's root window: watched, it reports every window's frames,
    /// menus and new windows among them.
    unsigned long root() const;
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    /// Where `window` lies on the screen; empty when it is gone.
    Rect geometry(unsigned long window);
    /// Whether `window` still exists under that title.
    bool window_titled(unsigned long window, const std::string& title);
    /// Follows the frames of `window` (one watched at a time).
    void watch(unsigned long window);
    void unwatch();

    /// Presses and releases the key of `keysym` ("a", "BackSpace"), with
    /// Control held when `control`; the instant it was handed to the server.
    XClock::time_point key(const std::string& keysym, bool control = false);
    /// A click of `button` (1 left, 3 right) at (x, y) of the watched
    /// window; the instant it was handed to the server.
    XClock::time_point click(int x, int y, int button = 1);
    /// Waits up to `timeout` until the server sends the keys to `window`
    /// (a click asks the program to take them; it does so a moment later).
    bool wait_focus(unsigned long window, std::chrono::milliseconds timeout);

    /// The instant the watched window's next frame arrived after now, or
    /// nothing within `timeout`.
    std::optional<XClock::time_point> next_frame(std::chrono::milliseconds timeout);
    /// Moves the pointer to (x, y) of the watched window, as a hand does
    /// before it clicks.
    void hover(int x, int y);
    /// The pixels of `area` of the screen as drawn now, one 32-bit value each.
    std::vector<std::uint32_t> grab(const Rect& area);

    /// What an input led to on the screen.
    struct Result {
        /// The frame that first showed `area` as it came to rest: what the
        /// person waits for, not merely the first frame after the input.
        XClock::time_point shown;
        int frames = 0;  // drawn until it rested
    };
    /// Follows the watched window's frames after an input until nothing is
    /// drawn for `quiet` (at most `limit`), grabbing `area` at each, and
    /// finds the first whose pixels differ from the rested ones in at most
    /// `tolerance` places (a text cursor's blink), leaving aside the pixels
    /// still in a transition (changing in three or more of the frames that
    /// follow: a fade runs on its own clock; it is not a wait). A frame is
    /// dated by its report; when another report came in while it was
    /// grabbed, by the grab's end, so a frame is never dated before it could
    /// be seen.
    /// Nothing when no frame came or it never rested.
    std::optional<Result> result_frame(const Rect& area, std::chrono::milliseconds quiet,
                                       std::chrono::milliseconds limit, std::size_t tolerance);
    /// Waits until the watched window drew nothing for `quiet` (at most
    /// `limit`); whether it came to rest.
    bool settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);

private:
    struct State;
    explicit XSession(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

}  // namespace zyv::bench
