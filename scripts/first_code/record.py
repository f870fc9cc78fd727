#!/usr/bin/env python3
"""Runs a program built with scripts/first_code/recorder.c through a user's
first session and writes the functions it reached, in the order first
reached, as the list src/app/link/first_code.cmake lays out.

usage: record.py PROGRAM MUSIC OUT

The session, on a new data folder whose settings name MUSIC: the first scan
to its end, the default package applied, a rescan, then one track of each
format MUSIC holds played, paused, resumed and stopped. Needs a DISPLAY.
"""
import bisect, glob, json, os, shutil, socket, subprocess, sys, tempfile, time

HEADER = """\
# The program's first code, in the order it is first reached: one symbol a
# line. Written by scripts/first-code (a new data folder, the first scan, the
# default package, a track of each format played, paused and stopped); read
# by link/first_code.cmake. A function missing from the list still links,
# after the listed ones.
"""
# The session's own folder: removed at its end, and only a folder of this name.
PREFIX = "zyv-first-code-"
FORMATS = (".flac", ".mp3", ".m4a", ".opus", ".ogg", ".wav", ".wv", ".ape")


class Session:
    def __init__(self, program, music, out):
        self.root = tempfile.mkdtemp(prefix=PREFIX)
        home = os.path.join(self.root, "home")
        data = os.path.join(home, ".local", "share")
        run = os.path.join(self.root, "run")
        os.makedirs(os.path.join(data, "zyv"))
        os.makedirs(run, mode=0o700)
        with open(os.path.join(data, "zyv", "settings.json"), "w") as f:
            json.dump({"output": {"device": "null"}, "library_roots": [music]}, f)
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=data, XDG_RUNTIME_DIR=run,
                   XDG_CACHE_HOME=os.path.join(self.root, "cache"),
                   XDG_CONFIG_HOME=os.path.join(home, ".config"), ZYV_FIRST_CODE_OUT=out)
        self.log = open(os.path.join(self.root, "log"), "w")
        self.proc = subprocess.Popen([program], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 60
        while not glob.glob(os.path.join(run, "zyv-ipc-*.sock")):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.end()
                sys.exit("record: the program did not open its control socket")
            time.sleep(0.05)
        self.sock = socket.socket(socket.AF_UNIX)
        self.sock.settimeout(60)
        self.sock.connect(glob.glob(os.path.join(run, "zyv-ipc-*.sock"))[0])
        self.io = self.sock.makefile("rwb")
        self.id = 0
        self.call("hello", {"protocol": 1})

    def call(self, method, params=None):
        self.id += 1
        msg = {"jsonrpc": "2.0", "id": self.id, "method": method}
        if params is not None:
            msg["params"] = params
        self.io.write((json.dumps(msg) + "\n").encode())
        self.io.flush()
        while True:
            reply = json.loads(self.io.readline())
            if reply.get("id") == self.id:
                return reply

    def rescan_to_end(self):
        # A rescan is refused while a job runs: taken twice means one ended.
        started = False
        deadline = time.monotonic() + 600
        while time.monotonic() < deadline:
            took = "result" in self.call("library.rescan")
            if took and started:
                return
            started = started or took
            time.sleep(0.05)
        sys.exit("record: the library did not settle")

    def end(self):
        self.proc.kill()
        self.proc.wait()
        self.log.close()
        if os.path.basename(self.root).startswith(PREFIX):
            shutil.rmtree(self.root)


def tracks_of(music):
    found = {}
    for dirpath, _, files in os.walk(music):
        for name in sorted(files):
            ext = os.path.splitext(name)[1].lower()
            if ext in FORMATS and ext not in found:
                found[ext] = os.path.join(dirpath, name)
    return list(found.values())


def play(s, track):
    s.call("queue.add", {"paths": [track], "mode": "now"})
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        st = s.call("transport.status").get("result", {})
        if st.get("playing") and (st.get("position_secs") or 0) > 0.2:
            break
        time.sleep(0.05)
    time.sleep(3)
    for method, wait in (("transport.pause", 1), ("transport.play", 1), ("transport.stop", 1)):
        s.call(method)
        time.sleep(wait)


def names_of(program, offsets):
    """The functions holding each offset, in the offsets' order: every name
    at a function's address, as its section may carry any of them."""
    # In a position-independent program the mapping's offsets are addresses.
    nm = subprocess.run(["nm", "--defined-only", "-S", program], check=True,
                        capture_output=True, text=True).stdout
    at = {}
    for line in nm.splitlines():
        f = line.split()
        if len(f) == 4 and f[2] in "tTwW":
            start, size = int(f[0], 16), int(f[1], 16)
            names, end = at.get(start, ([], start))
            names.append(f[3])
            at[start] = (names, max(end, start + size))
    starts = sorted(at)
    out, kept = [], set()
    for off in offsets:
        i = bisect.bisect_right(starts, off) - 1
        if i < 0:
            continue
        names, end = at[starts[i]]
        if off >= end or names[0] in kept:
            continue
        kept.update(names)
        out.extend(names)
    return out


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, music, out = sys.argv[1:]
    recorded = out + ".offsets"
    s = Session(program, os.path.abspath(music), recorded)
    try:
        s.rescan_to_end()
        if s.call("debug.workspace", {"name": "(Default)"}).get("error"):
            sys.exit("record: the default package could not be applied")
        s.rescan_to_end()
        time.sleep(3)
        for track in tracks_of(music):
            play(s, track)
        time.sleep(2.5)  # the recorder writes each second
    finally:
        s.end()
    with open(recorded) as f:
        offsets = [int(line, 16) for line in f if line.strip()]
    os.remove(recorded)
    names = names_of(program, offsets)
    with open(out, "w") as f:
        f.write(HEADER)
        f.write("\n".join(names) + "\n")
    print(f"record: {len(offsets)} places in {len(names)} functions written to {out}")


if __name__ == "__main__":
    main()
