#!/usr/bin/env python3
"""Runs a program built with scripts/first_code/recorder.c through a user's
first session and writes the functions it reached, in the order first
reached, as the list src/app/link/first_code.cmake lays out.

usage: record.py PROGRAM MUSIC OUT
       record.py --entries PROGRAM TRACER MUSIC OUT
       record.py --data PROGRAM LINK_MAP PRELOAD MUSIC OUT

With --entries the program is a plain build run under TRACER
(scripts/first_code/entries.c); the functions it reached that OUT does not
list are added at its end, in the order first reached.

With --data the program is a plain build whose link wrote LINK_MAP, run with
PRELOAD (scripts/first_code/random_reads.c) and its file out of the page
cache. The read-only data sections on the pages the session read, in the
order they lie, are added to those OUT already lists: the list of the first
data.

The session, on a new data folder whose settings name MUSIC: the first scan
to its end, a search of the library, the default package applied, a rescan,
then one track of each format MUSIC holds played, paused, resumed and
stopped. Needs a DISPLAY.
"""
import bisect, glob, json, os, re, shutil, signal, socket, subprocess, sys, tempfile, time

HEADER = """\
# The program's first code, in the order it is first reached: one symbol a
# line. Written by scripts/first-code (a new data folder, the first scan, a
# search, the default package, a track of each format played, paused and
# stopped); read by link/first_code.cmake. A function missing from the list
# still links, after the listed ones.
"""
# Above the functions a plain build reached that the instrumented one did not.
ADDED_MARK = "# Reached in a plain build (scripts/first-layout), unseen by the instrumented one:"
DATA_HEADER = """\
# The program's first read-only data: one input section a line, each on a
# page a first session reads (a new data folder, the first scan, a search,
# the default package, a track of each format played, paused and stopped).
# Written by scripts/first-layout; read by link/first_code.cmake. A section
# missing from the list still links, after the listed ones.
"""
# The session's own folder: removed at its end, and only a folder of this name.
PREFIX = "zyv-first-code-"
FORMATS = (".flac", ".mp3", ".m4a", ".opus", ".ogg", ".wav", ".wv", ".ape")


class Session:
    def __init__(self, program, music, out, extra_env=None, command=None):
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
        env.update(extra_env or {})
        self.log = open(os.path.join(self.root, "log"), "w")
        self.proc = subprocess.Popen(command or [program], env=env, stdout=self.log,
                                     stderr=subprocess.STDOUT)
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


THUNK = re.compile(r"^_ZT(?:hn?\d+_|vn?\d+_n?\d+_|c(?:hn?\d+_|vn?\d+_n?\d+_){2})")


def thunk_target(name):
    """The mangled name of the function a thunk calls on to, or None."""
    m = THUNK.match(name)
    return "_Z" + name[m.end():] if m else None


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


def first_session(s, music):
    s.rescan_to_end()
    # What a search of the library sees, as an agent's first look does.
    s.call("library.search", {"query": "", "limit": 1})
    if s.call("debug.workspace", {"name": "(Default)"}).get("error"):
        sys.exit("record: the default package could not be applied")
    s.rescan_to_end()
    time.sleep(3)
    for track in tracks_of(music):
        play(s, track)


def pages_read(pid, program):
    """The pages of `program`'s file resident in process `pid`, as page
    numbers of its addresses (its mapping's offsets, in a position-independent
    program)."""
    real = os.path.realpath(program)
    spans = []
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 6 and fields[5] == real:
                lo, hi = (int(x, 16) for x in fields[0].split("-"))
                spans.append((lo, hi, int(fields[2], 16)))
    base = min(lo - off for lo, _, off in spans)
    pages = set()
    with open(f"/proc/{pid}/pagemap", "rb") as pm:
        for lo, hi, _ in spans:
            pm.seek(lo // 4096 * 8)
            entries = pm.read((hi - lo) // 4096 * 8)
            for i in range((hi - lo) // 4096):
                if int.from_bytes(entries[i * 8:i * 8 + 8], "little") >> 63:
                    pages.add((lo - base) // 4096 + i)
    return pages


def data_sections(link_map):
    """(name, address, size) of every named input section the link put in
    the program's read-only data, from GNU ld's map."""
    out, section, pending = [], None, None
    with open(link_map) as f:
        for line in f:
            if line.startswith("."):
                section = line.split()[0]
                continue
            if section not in (".rodata", ".rodata.first"):
                continue
            fields = line.split()
            if pending and len(fields) >= 2 and fields[0].startswith("0x"):
                out.append((pending, int(fields[0], 16), int(fields[1], 16)))
                pending = None
                continue
            pending = None
            if not line.startswith(" .rodata."):
                continue
            if len(fields) == 1:
                pending = fields[0]  # a long name: its address is on the next line
            elif len(fields) >= 3 and fields[1].startswith("0x"):
                out.append((fields[0], int(fields[1], 16), int(fields[2], 16)))
    return out


def record_data(program, link_map, preload, music, out):
    # Out of the page cache, each page the program reads is read alone.
    os.sync()
    fd = os.open(program, os.O_RDONLY)
    os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    os.close(fd)
    s = Session(program, os.path.abspath(music), os.devnull,
                {"LD_PRELOAD": os.path.abspath(preload)})
    try:
        first_session(s, music)
        pages = pages_read(s.proc.pid, program)
    finally:
        s.end()
    # What an earlier pass found stays, in its order: this pass, on a layout
    # with those laid out first, adds what their old neighbours hid.
    names = []
    if os.path.exists(out):
        with open(out) as f:
            names = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    kept = set(names)
    added = 0
    for name, at, size in sorted(data_sections(link_map), key=lambda x: x[1]):
        # Constants merged by size, and strings of objects built without a
        # section for each function, carry no name of their own to place them by.
        if size == 0 or re.fullmatch(r"\.rodata\.(cst|str)[0-9.]*", name) or name in kept:
            continue
        # A section read is one with a page of its own read; a page it only
        # shares with a neighbour says nothing of it. For a section with no
        # page wholly its own, any of its pages read counts.
        inner = range((at + 4095) // 4096, (at + size) // 4096)
        if not inner:
            inner = range(at // 4096, (at + size - 1) // 4096 + 1)
        if any(p in pages for p in inner):
            kept.add(name)
            names.append(name)
            added += 1
    with open(out, "w") as f:
        f.write(DATA_HEADER)
        f.write("\n".join(names) + "\n")
    print(f"record: {added} read-only data sections added, {len(names)} written to {out}")


def record_entries(program, tracer, music, out):
    nm = subprocess.run(["nm", "--defined-only", "-S", program], check=True,
                        capture_output=True, text=True).stdout
    starts = sorted({int(f[0], 16) for f in (line.split() for line in nm.splitlines())
                     if len(f) == 4 and f[2] in "tTwW" and int(f[1], 16) > 0})
    listed = out + ".entries"
    reached = out + ".reached"
    with open(listed, "w") as f:
        f.write("".join(f"{a:x}\n" for a in starts))
    if os.path.exists(reached):
        os.remove(reached)
    s = Session(program, os.path.abspath(music), os.devnull,
                command=[os.path.abspath(tracer), reached, listed, program])
    try:
        first_session(s, music)
        # The tracer writes what was reached when asked.
        s.proc.send_signal(signal.SIGUSR1)
        deadline = time.monotonic() + 30
        while not os.path.exists(reached) and time.monotonic() < deadline:
            time.sleep(0.1)
    finally:
        s.end()
    os.remove(listed)
    if not os.path.exists(reached):
        sys.exit("record: the tracer wrote nothing")
    with open(reached) as f:
        offsets = [int(line, 16) for line in f if line.strip()]
    os.remove(reached)
    with open(out) as f:
        kept = [line.rstrip("\n") for line in f]
    known = {line.strip() for line in kept if line.strip() and not line.startswith("#")}
    added = []
    for n in names_of(program, offsets):
        # A thunk lies in the section of the function it adjusts for, which
        # is named after that function: the function's name moves the two.
        for name in (n, thunk_target(n)):
            if name and name not in known:
                known.add(name)
                added.append(name)
    if added and ADDED_MARK not in kept:
        kept.append(ADDED_MARK)
    with open(out, "w") as f:
        f.write("\n".join(kept + added) + "\n")
    print(f"record: {len(offsets)} functions reached, {len(added)} names added to {out}")


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "--entries":
        record_entries(*sys.argv[2:])
        return
    if len(sys.argv) == 7 and sys.argv[1] == "--data":
        record_data(*sys.argv[2:])
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, music, out = sys.argv[1:]
    recorded = out + ".offsets"
    s = Session(program, os.path.abspath(music), recorded)
    try:
        first_session(s, music)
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
