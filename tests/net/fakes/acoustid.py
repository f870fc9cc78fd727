"""A fake of the AcoustID web service (/v2/lookup).

A look-up is a form POST (application/x-www-form-urlencoded) with exactly
client, duration, fingerprint, meta and format, in the order the client
sends them; the client key must be the one given with --option key=...,
duration a positive number of seconds, format json. The service allows
three look-ups per second, read on their arrival as a bucket of three: each
look-up takes one, one comes back every third of a second, and a look-up
finding the bucket empty is answered with the rate error object. A client
starting its look-ups 350 ms apart empties it only when one of them is held
up on its way for over 0.7 s; a client that does not pace, by its fourth.
Answers come from the cue (cued.py, path /v2/lookup).
"""

import json
import os
import sys
import threading
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402

PER_SECOND = 3
lock = threading.Lock()
bucket = {"left": float(PER_SECOND), "at": None}


def take_one(at):
    """Whether a look-up arriving at `at` is within the rate; it then counts."""
    with lock:
        # Two look-ups may take the lock in the other order than they arrived.
        if bucket["at"] is not None and at > bucket["at"]:
            refilled = bucket["left"] + (at - bucket["at"]) * PER_SECOND
            bucket["left"] = min(float(PER_SECOND), refilled)
        if bucket["at"] is None or at > bucket["at"]:
            bucket["at"] = at
        if bucket["left"] < 1:
            return False
        bucket["left"] -= 1
        return True


def error(code, message, status=400):
    body = {"status": "error", "error": {"code": code, "message": message}}
    return (status, {"Content-Type": "application/json"}, json.dumps(body).encode("utf-8"))


def route(handler, request):
    if request["path"] != "/v2/lookup":
        return None
    if request["method"] != "POST":
        return error(1, "look-ups are POSTs here", 405)
    if (fakebase.header(request, "Content-Type") or "") != "application/x-www-form-urlencoded":
        return error(2, "the body must be form-encoded")
    pairs = urllib.parse.parse_qsl(request["body"], keep_blank_values=True)
    names = [k for k, _ in pairs]
    if names != ["client", "duration", "fingerprint", "meta", "format"]:
        return error(2, "form fields %r" % names)
    form = dict(pairs)
    if form["client"] != handler.fake.state.get("key"):
        return error(4, "invalid API key")
    if not form["duration"].isdigit() or int(form["duration"]) == 0 or not form["fingerprint"]:
        return error(3, "invalid fingerprint")
    if form["meta"] != "recordings" or form["format"] != "json":
        return error(2, "meta=recordings and format=json expected")
    if not take_one(request["at"]):
        return error(14, "rate limit (3 requests per second) exceeded", 429)
    return cued.next_answer(handler.fake, "/v2/lookup") or fakebase.json_answer(
        {"status": "ok", "results": []})


fakebase.run(route)
