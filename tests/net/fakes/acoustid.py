"""A fake of the AcoustID web service (/v2/lookup).

A look-up is a form POST (application/x-www-form-urlencoded) with exactly
client, duration, fingerprint, meta and format, in the order the client
sends them; the client key must be the one given with --option key=...,
duration a positive number of seconds, format json. Look-ups less than
350 ms apart exceed the service's rate and are answered with its error
object. Answers come from the cue (cued.py, path /v2/lookup).
"""

import json
import os
import sys
import threading
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402

SPACING = 0.35 - 0.03
lock = threading.Lock()
last = [None]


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
    with lock:
        early = last[0] is not None and request["at"] - last[0] < SPACING
        last[0] = request["at"]
    if early:
        return error(14, "rate limit (3 requests per second) exceeded", 429)
    return cued.next_answer(handler.fake, "/v2/lookup") or fakebase.json_answer(
        {"status": "ok", "results": []})


fakebase.run(route)
