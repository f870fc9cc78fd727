/*
 * Drives an X display for a benchmark: it injects input, reads damage events as the sign that
 * something was drawn, and compares screen grabs to find which frame settled the picture. The
 * calls share one connection and its single event queue, so a call that drains the queue also
 * drops reports a later call might have waited for. A window has to be watched before frames are
 * awaited or before a click or hover, whose coordinates are relative to it. The usual order is
 * find, watch, input, then result_frame, which builds on next_frame and grab.
 */
#include "settings_window/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace zyv::bench {

// `damage` is 0 while nothing is watched. `damage_event` is the number the server gave the
// extension's first event, so event types are compared with it plus XDamageNotify. The struct does
// not close the display itself.
struct XSession::State {
    ::Display* display = nullptr;
    int damage_event = 0;
    Window watched = 0;
    Damage damage = 0;
};

namespace {

// Depth first, a window before its children. A window with the right title that fails the width
// test does not end the search: its children and siblings are still tried.
Window titled_under(::Display* d, Window w, const std::string& title, int min_width) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        bool same = title == name;
        XFree(name);
        if (same && min_width > 0) {
            XWindowAttributes a;
            same =
                XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && a.width >= min_width;
        }
        if (same) return w;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i)
        found = titled_under(d, children[i], title, min_width);
    if (children) XFree(children);
    return found;
}

// Errors about a window that went away while it was looked at are expected.
int ignore_errors(::Display*, XErrorEvent*) {
    // Xlib's default handler would end the process here. Returning instead lets the failed call
    // report through its own result, which the callers test.
    return 0;
}

}  // namespace

std::unique_ptr<XSession> XSession::open() {
    auto s = std::make_unique<State>();
    s->display = XOpenDisplay(nullptr);
    if (!s->display) return nullptr;
    XSetErrorHandler(ignore_errors);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(s->display, &event, &error, &major, &minor) ||
        !XDamageQueryExtension(s->display, &s->damage_event, &error)) {
        // No XSession exists yet whose destructor would close the connection.
        XCloseDisplay(s->display);
        return nullptr;
    }
    return std::unique_ptr<XSession>(new XSession(std::move(s)));
}

XSession::XSession(std::unique_ptr<State> state) : s_(std::move(state)) {}

XSession::~XSession() {
    // Must come before the close, as it still sends requests on the display.
    unwatch();
    XCloseDisplay(s_->display);
}

unsigned long XSession::find_window(const std::string& title, std::chrono::milliseconds timeout,
                                    int min_width) {
    const auto until = XClock::now() + timeout;
    // The test comes last, so even a zero timeout searches once.
    do {
        if (Window w = titled_under(s_->display, DefaultRootWindow(s_->display), title, min_width))
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (XClock::now() < until);
    return 0;
}

bool XSession::window_titled(unsigned long window, const std::string& title) {
    char* name = nullptr;
    if (!XFetchName(s_->display, window, &name) || !name) return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

void XSession::watch(unsigned long window) {
    unwatch();
    s_->watched = window;
    // At the raw level each drawing is reported without the damage being subtracted first; nothing
    // here subtracts it.
    s_->damage = XDamageCreate(s_->display, window, XDamageReportRawRectangles);
    // The round trip makes sure the server has the watch in place before the caller sends input.
    XSync(s_->display, False);
}

void XSession::unwatch() {
    if (s_->damage) XDamageDestroy(s_->display, s_->damage);
    s_->damage = 0;
    s_->watched = 0;
    // Once this returns, the server has handled the destroy and its earlier reports are in the
    // queue, so the loop below catches the last of them.
    XSync(s_->display, False);
    // Reports of the window no longer watched.
    while (XPending(s_->display)) {
        XEvent e;
        XNextEvent(s_->display, &e);
    }
}

XClock::time_point XSession::key(const std::string& keysym, bool control) {
    // Reports from before the press are not its frame.
    while (XPending(s_->display)) {
        XEvent e;
        XNextEvent(s_->display, &e);
    }
    const KeyCode code = XKeysymToKeycode(s_->display, XStringToKeysym(keysym.c_str()));
    const KeyCode ctrl = XKeysymToKeycode(s_->display, XStringToKeysym("Control_L"));
    if (control) XTestFakeKeyEvent(s_->display, ctrl, True, CurrentTime);
    XTestFakeKeyEvent(s_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(s_->display, code, False, CurrentTime);
    if (control) XTestFakeKeyEvent(s_->display, ctrl, False, CurrentTime);
    // Read before the flush that sends the buffered events, so the time to reach the server counts
    // towards the measured wait.
    const auto at = XClock::now();
    XFlush(s_->display);
    return at;
}

unsigned long XSession::root() const {
    return DefaultRootWindow(s_->display);
}

XSession::Rect XSession::geometry(unsigned long window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(s_->display, window, &a)) return {};
    int rx = 0, ry = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame, so the window's origin is translated to the root instead.
    XTranslateCoordinates(s_->display, window, DefaultRootWindow(s_->display), 0, 0, &rx, &ry,
                          &child);
    return {rx, ry, a.width, a.height};
}

void XSession::hover(int x, int y) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(s_->display, s_->watched, DefaultRootWindow(s_->display), x, y, &rx, &ry,
                          &child);
    XTestFakeMotionEvent(s_->display, -1, rx, ry, CurrentTime);
    XFlush(s_->display);
}

std::vector<std::uint32_t> XSession::grab(const Rect& area) {
    std::vector<std::uint32_t> out;
    // Read from the root window, so whatever overlaps the area is in the picture. A failed read
    // gives an empty vector.
    XImage* image = XGetImage(s_->display, DefaultRootWindow(s_->display), area.x, area.y,
                              unsigned(area.width), unsigned(area.height), AllPlanes, ZPixmap);
    if (!image) return out;
    out.resize(std::size_t(area.width) * std::size_t(area.height));
    for (int y = 0; y < area.height; ++y) {
        std::uint32_t* row = out.data() + std::size_t(y) * std::size_t(area.width);
        // Rows are copied one at a time because the image may pad each line beyond width * 4
        // bytes.
        if (image->bits_per_pixel == 32)
            std::memcpy(row, image->data + std::ptrdiff_t(y) * image->bytes_per_line,
                        std::size_t(area.width) * 4);
        else
            for (int x = 0; x < area.width; ++x) row[x] = std::uint32_t(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return out;
}

std::optional<XSession::Result> XSession::result_frame(const Rect& area,
                                                       std::chrono::milliseconds quiet,
                                                       std::chrono::milliseconds limit,
                                                       std::size_t tolerance) {
    struct Shot {
        XClock::time_point at;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<Shot> shots;
    const auto until = XClock::now() + limit;
    // The first frame may be long in coming (the input's work runs first);
    // after it, a pause of `quiet` is the rest.
    for (auto reported = next_frame(limit); reported; reported = next_frame(quiet)) {
        // Tested only when a frame has come: a quiet stretch that ends past the limit still counts
        // as rest.
        if (XClock::now() > until) {
            std::fprintf(stderr, "  the screen drew %zu frames and did not rest\n", shots.size());
            return std::nullopt;
        }
        // Reports already in stand for later frames: the grab shows the last.
        XClock::time_point at = *reported;
        while (XPending(s_->display)) {
            XEvent e;
            XNextEvent(s_->display, &e);
            if (e.type == s_->damage_event + XDamageNotify) at = XClock::now();
        }
        auto pixels = grab(area);
        // XGetImage waits for its reply and queues events that arrive before it, so a queued event
        // means the grab may already show a later drawing. The event stays queued and starts the
        // next round.
        if (XEventsQueued(s_->display, QueuedAlready) > 0) at = XClock::now();
        shots.push_back({at, std::move(pixels)});
    }
    if (shots.empty()) {
        std::fprintf(stderr, "  no frame came\n");
        return std::nullopt;
    }
    const std::vector<std::uint32_t> rested = grab(area);
    // A failed grab is empty and cannot be compared pixel by pixel.
    for (const Shot& shot : shots)
        if (shot.pixels.size() != rested.size()) return std::nullopt;
    // The top byte is no part of the colour in the common 24-bit depth and may differ without a
    // visible change.
    auto rgb = [](std::uint32_t v) { return v & 0xffffffu; };
    // How often each pixel still changes from a frame on, counted from the
    // last frame back: one that changes in kMoving frames or more is in a
    // transition (a fade, a slide), which runs on its own clock.
    constexpr std::uint8_t kMoving = 3;
    std::vector<std::uint8_t> changes(rested.size(), 0);
    std::vector<bool> shows(shots.size(), false);
    const std::vector<std::uint32_t>* after = &rested;
    static const bool told = std::getenv("ZYV_BENCH_FRAMES") != nullptr;
    for (std::size_t f = shots.size(); f-- > 0;) {
        const auto& pixels = shots[f].pixels;
        std::size_t differing = 0, waiting = 0;
        int left = area.width, top = area.height, right = -1, bottom = -1;
        for (std::size_t i = 0; i < rested.size(); ++i) {
            // Counted before it is used, so the step out of this frame is included. With frames
            // 10, 20, 30 and rest 40, the count going back is 1, 2, 3: the pixel is waited for in
            // the last two frames and left aside in the first. Stopping at kMoving keeps the byte
            // from overflowing.
            if (rgb(pixels[i]) != rgb((*after)[i]) && changes[i] < kMoving) ++changes[i];
            if (rgb(pixels[i]) == rgb(rested[i])) continue;
            ++differing;
            if (changes[i] >= kMoving) continue;
            ++waiting;
            const int x = int(i % std::size_t(area.width)), y = int(i / std::size_t(area.width));
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        shows[f] = waiting <= tolerance;
        after = &pixels;
        if (told)
            std::fprintf(
                stderr,
                "  frame +%.1f ms: %zu pixels from the rested screen, %zu not moving "
                "(%d,%d to %d,%d)\n",
                std::chrono::duration<double, std::milli>(shots[f].at - shots[0].at).count(),
                differing, waiting, left, top, right, bottom);
    }
    std::optional<Result> found;
    // Searched from the front, since an early frame can pass where a later one does not, as in the
    // 10, 20, 30 case. `frames` counts all the frames up to rest, not those up to the one found.
    for (std::size_t f = 0; f < shots.size() && !found; ++f)
        if (shows[f]) found = Result{shots[f].at, int(shots.size())};
    return found;
}

XClock::time_point XSession::click(int x, int y, int button) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(s_->display, s_->watched, DefaultRootWindow(s_->display), x, y, &rx, &ry,
                          &child);
    // The pointer is moved before the drain and the timestamp, so the move is not part of the
    // measured click.
    XTestFakeMotionEvent(s_->display, -1, rx, ry, CurrentTime);
    XFlush(s_->display);
    // Reports from before the press are not its frame (a hover's among them).
    while (XPending(s_->display)) {
        XEvent e;
        XNextEvent(s_->display, &e);
    }
    XTestFakeButtonEvent(s_->display, unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(s_->display, unsigned(button), False, CurrentTime);
    const auto at = XClock::now();
    XFlush(s_->display);
    return at;
}

bool XSession::wait_focus(unsigned long window, std::chrono::milliseconds timeout) {
    const auto until = XClock::now() + timeout;
    do {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(s_->display, &focus, &revert);
        // Only an exact match counts; focus on a child of `window` does not.
        if (focus == window) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (XClock::now() < until);
    return false;
}

// The instant is when the report is taken off the queue here, not a server time. Other events met
// on the way are dropped.
std::optional<XClock::time_point> XSession::next_frame(std::chrono::milliseconds timeout) {
    const auto until = XClock::now() + timeout;
    for (;;) {
        // Emptied before polling, because poll sees only the socket and not events Xlib has
        // already read into its queue.
        while (XPending(s_->display)) {
            XEvent e;
            XNextEvent(s_->display, &e);
            if (e.type == s_->damage_event + XDamageNotify) return XClock::now();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - XClock::now());
        if (left.count() <= 0) return std::nullopt;
        // Sleeps until data arrives, for at most 5 ms a round: with 200 ms left it waits up to 5,
        // with 3 left up to 3.
        pollfd p{ConnectionNumber(s_->display), POLLIN, 0};
        ::poll(&p, 1, int(std::min<long>(left.count(), 5)));
    }
}

bool XSession::settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
    const auto until = XClock::now() + limit;
    // Each frame restarts the quiet wait. The limit is tested only between waits, so with a limit
    // of 1000 ms and a quiet of 200, a wait begun at 990 can still succeed at about 1190.
    while (XClock::now() < until)
        if (!next_frame(quiet)) return true;
    return false;
}

}  // namespace zyv::bench
