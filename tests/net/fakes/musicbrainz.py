"""A fake of the MusicBrainz web service 2 (JSON).

It checks what the service's documentation asks of a client: a User-Agent
naming the application, at most one request per 1.1 s (a faster request is
answered 503, as the service does), fmt=json, the documented inc values and
limits, identifiers in MBID form, and search queries in the Lucene form the
client writes: `key:"value"` terms joined by " AND ", with backslashes and
quotation marks escaped inside the quotes. Answers come from the cue
(cued.py), keyed by path; an unknown entity is answered 404.
"""

import os
import re
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402

SPACING = 1.1 - 0.03  # the client measures from before sending
MBID = re.compile(r"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")
TERM = re.compile(r'(recording|artist):"((?:[^"\\]|\\["\\])*)"')
lock = threading.Lock()
last = [None]


def valid_query(text, keys):
    pos = 0
    seen = []
    while True:
        m = TERM.match(text, pos)
        if not m or m.group(1) not in keys:
            return False
        seen.append(m.group(1))
        pos = m.end()
        if pos == len(text):
            return len(seen) == len(set(seen))
        if not text.startswith(" AND ", pos):
            return False
        pos += 5


def route(handler, request):
    path = request["path"]
    if not path.startswith("/ws/2/"):
        return None
    agent = fakebase.header(request, "User-Agent") or ""
    if not agent.startswith("zyv/"):
        return cued.refuse("a User-Agent naming the application is required", 403)
    with lock:
        now = request["at"]
        early = last[0] is not None and now - last[0] < SPACING
        last[0] = now
    if early:
        return (503, {"Content-Type": "application/json", "X-Refused": "too soon"},
                b'{"error": "Your requests are exceeding the allowable rate limit."}')
    q = dict(request["query"])
    if path in ("/ws/2/recording", "/ws/2/artist"):
        wrong = cued.exact_pairs(request, ["query", "fmt", "limit"])
        if wrong:
            return cued.refuse(wrong)
        keys = {"recording", "artist"} if path.endswith("recording") else {"artist"}
        if not valid_query(q["query"], keys):
            return cued.refuse("malformed query " + q["query"])
        if not q["limit"].isdigit() or not 1 <= int(q["limit"]) <= 100:
            return cued.refuse("limit must lie in 1..100")
        empty = {"recordings": []} if path.endswith("recording") else {"artists": []}
        answer = cued.next_answer(handler.fake, path) or fakebase.json_answer(empty)
    else:
        m = re.fullmatch(r"/ws/2/(recording|release)/(.*)", path)
        if not m:
            return None
        wanted = {"recording": "artist-credits+releases+media",
                  "release": "labels+recordings+isrcs"}[m.group(1)]
        wrong = cued.exact_pairs(request, ["inc", "fmt"])
        if wrong or q["inc"] != wanted:
            return cued.refuse(wrong or "inc " + q["inc"])
        if not MBID.fullmatch(m.group(2)):
            return cued.refuse("Invalid mbid.")
        answer = cued.next_answer(handler.fake, path) or fakebase.json_answer(
            {"error": "Not Found"}, 404)
    if q.get("fmt") != "json":
        return cued.refuse("fmt=json is required")
    return answer


fakebase.run(route)
