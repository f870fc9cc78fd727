/*
 * Builds the JavaScript that KWin runs: a header of constants, then a fixed body. The body tracks
 * this process's normal windows and chains "Next" calls, each answered with a JSON array of
 * commands. A bind gives a key to the window whose caption holds the tag, a place acts on the
 * window with that key, and frames go back through "Frame". The generation counter lets only the
 * latest poll continue the chain. A poll unanswered for 30 seconds counts as a miss and is started
 * again; the third miss in a row unloads the script.
 */
#include "app/integrations/kwin/script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zyv::integrations::kwin {

namespace {

// The body starts with the ";" that ends the PLUGIN line of the header.
constexpr std::string_view kBody = R"js(;

const BIND_MS = 10000;
const POLL_STALE_MS = 30000;
const MAX_MISSES = 3;
const WATCHDOG_MS = 10000;
// Only this top part of a window has to land on a screen, so it can still be
// grabbed and dragged back after a monitor went away.
const TOP_STRIP = 32;

const entries = [];   // { win, key }: key null until a bind names the window
const pending = [];   // { cmd, at }: binds that came before their window, oldest first
let generation = 0;
let pollStarted = 0;
let misses = 0;

function ours(win) {
    return win.pid === PID && win.normalWindow;
}

function hasTag(win, tag) {
    return String(win.caption).indexOf(tag) >= 0;
}

function report(entry) {
    const win = entry.win;
    // A drag reports only its end, through interactiveMoveResizeFinished.
    if (entry.key === null || win.move || win.resize) return;
    const g = win.frameGeometry;
    callDBus(SERVICE, OBJECT_PATH, INTERFACE, "Frame",
             JSON.stringify({ key: entry.key, x: g.x, y: g.y, above: win.keepAbove }));
}

function onScreen(rect) {
    const screens = workspace.screens;
    for (let i = 0; i < screens.length; i++) {
        const s = screens[i].geometry;
        if (rect.x < s.x + s.width && rect.x + rect.width > s.x &&
            rect.y < s.y + s.height && rect.y + TOP_STRIP > s.y)
            return true;
    }
    return false;
}

function apply(win, cmd) {
    if (typeof cmd.above === "boolean") win.keepAbove = cmd.above;
    if (typeof cmd.x !== "number" || typeof cmd.y !== "number") return;
    const frame = win.frameGeometry;
    const client = win.clientGeometry;
    // We send the client size we have just resized to; setting the frame at its
    // old size would race that resize and snap the window back.
    const rect = {
        x: cmd.x,
        y: cmd.y,
        width: typeof cmd.w === "number" ? cmd.w + (frame.width - client.width) : frame.width,
        height: typeof cmd.h === "number" ? cmd.h + (frame.height - client.height) : frame.height
    };
    if (onScreen(rect)) win.frameGeometry = rect;
}

function claim(entry, cmd) {
    entry.key = cmd.key;
    apply(entry.win, cmd);
    report(entry);
}

function matchPending(entry) {
    if (entry.key !== null) return;
    const now = Date.now();
    while (pending.length > 0 && now - pending[0].at > BIND_MS) pending.shift();
    for (let i = 0; i < pending.length; i++) {
        if (hasTag(entry.win, pending[i].cmd.tag)) {
            const cmd = pending.splice(i, 1)[0].cmd;
            claim(entry, cmd);
            return;
        }
    }
}

function track(win) {
    if (!ours(win)) return;
    const entry = { win: win, key: null };
    entries.push(entry);
    win.frameGeometryChanged.connect(function () { report(entry); });
    win.interactiveMoveResizeFinished.connect(function () { report(entry); });
    win.keepAboveChanged.connect(function () { report(entry); });
    // The tag can reach the title after the window was added.
    win.captionChanged.connect(function () { matchPending(entry); });
    win.closed.connect(function () {
        const i = entries.indexOf(entry);
        if (i >= 0) entries.splice(i, 1);
    });
    matchPending(entry);
}

function bind(cmd) {
    for (let i = 0; i < entries.length; i++) {
        const entry = entries[i];
        if (entry.key === null && hasTag(entry.win, cmd.tag)) {
            claim(entry, cmd);
            return;
        }
    }
    pending.push({ cmd: cmd, at: Date.now() });
}

function place(cmd) {
    for (let i = 0; i < entries.length; i++) {
        if (entries[i].key === cmd.key) {
            apply(entries[i].win, cmd);
            return;
        }
    }
}

function poll() {
    const own = ++generation;
    pollStarted = Date.now();
    callDBus(SERVICE, OBJECT_PATH, INTERFACE, "Next", function (reply) {
        const commands = JSON.parse(reply);
        for (let i = 0; i < commands.length; i++) {
            if (commands[i].op === "bind") bind(commands[i]);
            else place(commands[i]);
        }
        // A superseded poll's commands were taken off our queue, so they are
        // applied, but only the current poll continues the chain.
        if (own !== generation) return;
        pollStarted = 0;
        misses = 0;
        poll();
    });
}

// A failed call never reaches its callback, so without this the chain of polls
// would just stop; a program gone for three stale polls takes the script along.
const watchdog = new QTimer();
watchdog.interval = WATCHDOG_MS;
watchdog.timeout.connect(function () {
    if (pollStarted === 0 || Date.now() - pollStarted < POLL_STALE_MS) return;
    misses += 1;
    if (misses >= MAX_MISSES) {
        watchdog.stop();
        callDBus("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript", PLUGIN);
        return;
    }
    poll();
});
watchdog.start();

workspace.windowAdded.connect(track);
const existing = workspace.windowList();
for (let i = 0; i < existing.length; i++) track(existing[i]);
poll();
)js";

// A JSON string is also a valid JavaScript string literal, so dump() supplies both the surrounding
// quotes and the escapes. A quote or backslash in the text therefore stays inside the constant
// instead of ending it early.
std::string literal(std::string_view text) {
    return nlohmann::json(std::string(text)).dump();
}

}  // namespace

// The script's watchdog passes this same name to unloadScript, so the script has to be loaded
// under it for that call to find it. Process 42 gives "zyv-42".
std::string plugin_name(std::int64_t pid) {
    return fmt::format("zyv-{}", pid);
}

// With the bus name ":1.5" and process 42 the header holds SERVICE = ":1.5", PID = 42 and PLUGIN =
// "zyv-42". The pid goes in bare because the script compares it with ===, and a quoted one would
// match no window. A unique bus name belongs to a single connection, so the text has to be built
// again if the program connects anew.
std::string script_text(std::string_view unique_name, std::int64_t pid) {
    std::string text = fmt::format(
        "const SERVICE = {};\nconst OBJECT_PATH = {};\nconst INTERFACE = {};\nconst PID = {};\n"
        "const PLUGIN = {}",
        literal(unique_name), literal(kObjectPath), literal(kInterface), pid,
        literal(plugin_name(pid)));
    // Appended as it is rather than passed through fmt::format, which would read the braces of the
    // JavaScript as replacement fields.
    text += kBody;
    return text;
}

}  // namespace zyv::integrations::kwin
