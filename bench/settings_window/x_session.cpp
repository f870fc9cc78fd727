#include "settings_window/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <thread>
#include <vector>

namespace zyv::bench {

struct XSession::State {
    ::Display* display = nullptr;
    int damage_event = 0;
    Window watched = 0;
    Damage damage = 0;
};

namespace {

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
        XCloseDisplay(s->display);
        return nullptr;
    }
    return std::unique_ptr<XSession>(new XSession(std::move(s)));
}

XSession::XSession(std::unique_ptr<State> state) : s_(std::move(state)) {}

XSession::~XSession() {
    unwatch();
    XCloseDisplay(s_->display);
}

unsigned long XSession::find_window(const std::string& title, std::chrono::milliseconds timeout,
                                    int min_width) {
    const auto until = XClock::now() + timeout;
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
    s_->damage = XDamageCreate(s_->display, window, XDamageReportRawRectangles);
    XSync(s_->display, False);
}

void XSession::unwatch() {
    if (s_->damage) XDamageDestroy(s_->display, s_->damage);
    s_->damage = 0;
    s_->watched = 0;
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
    const auto at = XClock::now();
    XFlush(s_->display);
    return at;
}

void XSession::click(int x, int y) {
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(s_->display, s_->watched, DefaultRootWindow(s_->display), x, y, &rx, &ry,
                          &child);
    XTestFakeMotionEvent(s_->display, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(s_->display, 1, True, CurrentTime);
    XTestFakeButtonEvent(s_->display, 1, False, CurrentTime);
    XFlush(s_->display);
}

bool XSession::wait_focus(unsigned long window, std::chrono::milliseconds timeout) {
    const auto until = XClock::now() + timeout;
    do {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(s_->display, &focus, &revert);
        if (focus == window) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (XClock::now() < until);
    return false;
}

std::optional<XClock::time_point> XSession::next_frame(std::chrono::milliseconds timeout) {
    const auto until = XClock::now() + timeout;
    for (;;) {
        while (XPending(s_->display)) {
            XEvent e;
            XNextEvent(s_->display, &e);
            if (e.type == s_->damage_event + XDamageNotify) return XClock::now();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - XClock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{ConnectionNumber(s_->display), POLLIN, 0};
        ::poll(&p, 1, int(std::min<long>(left.count(), 5)));
    }
}

bool XSession::settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
    const auto until = XClock::now() + limit;
    while (XClock::now() < until)
        if (!next_frame(quiet)) return true;
    return false;
}

}  // namespace zyv::bench
