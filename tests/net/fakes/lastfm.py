"""A fake of the web service 2.0 that Last.fm and Libre.fm speak.

Signed calls are form POSTs to /2.0/: the fake checks the content type, the
format, the api_key and the api_sig (recomputed with the secret it was
started with: md5 of every name and value in byte order, without api_sig and
format, followed by the secret), the parameters each method needs and the
session key, and answers the service's JSON or its error object (6 invalid
parameters, 9 invalid session key, 13 invalid signature, 14 unauthorised
token). Reading calls are GETs of /2.0/ with method, api_key and format=json.

Options: api_key, secret, token, session_key, username.
Cues: "errors": a list of {"code", "message", "status", "method"} answered to
the next signed calls in turn, an entry with a method only to a call of that
method (a code of null sends an error member that is no number);
"raw": a list of {"status", "body"} answered to the next calls as they stand;
"get": a list of {"status", "body"} answered to the next GETs (body JSON
text); "approved": false makes auth.getSession answer error 14.
"""

import hashlib
import json
import os
import sys
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakebase  # noqa: E402

NEEDS = {
    "auth.getToken": ["api_key"],
    "auth.getSession": ["api_key", "token"],
    "track.updateNowPlaying": ["api_key", "sk", "artist", "track"],
    "track.scrobble": ["api_key", "sk", "artist", "track", "timestamp"],
    "track.love": ["api_key", "sk", "artist", "track"],
    "track.unlove": ["api_key", "sk", "artist", "track"],
}
ALLOWED = {
    "track.updateNowPlaying": {"album", "duration"},
    "track.scrobble": {"album", "duration"},
}


def error(code, message, status=400):
    # An error member that is no number: an error without a code.
    body = {"error": code if code is not None else "unknown", "message": message}
    return fakebase.json_answer(body, status)


def signature(pairs, secret):
    text = "".join(k + v for k, v in sorted(pairs, key=lambda kv: kv[0].encode("utf-8"))
                   if k not in ("api_sig", "format"))
    return hashlib.md5((text + secret).encode("utf-8")).hexdigest()


def signed(fake, request):
    if (fakebase.header(request, "Content-Type") or "") != "application/x-www-form-urlencoded":
        return error(6, "signed calls are form posts")
    if request["raw_query"]:
        return error(6, "signed calls carry nothing in the address")
    pairs = urllib.parse.parse_qsl(request["body"], keep_blank_values=True, strict_parsing=False)
    names = [k for k, _ in pairs]
    if len(names) != len(set(names)):
        return error(6, "a parameter came twice")
    if names != sorted(names, key=lambda n: n.encode("utf-8")):
        return error(6, "the form is not in byte order of its names")
    form = dict(pairs)
    if form.get("format") != "json":
        return error(6, "format must be json")
    method = form.get("method", "")
    if method not in NEEDS:
        return error(3, "Invalid Method - No method with that name in this package")
    if form.get("api_key") != fake.state["api_key"]:
        return error(10, "Invalid API key - You must be granted a valid key by last.fm", 403)
    if form.get("api_sig") != signature(pairs, fake.state["secret"]):
        return error(13, "Invalid method signature supplied", 403)
    for name in NEEDS[method]:
        if not form.get(name):
            return error(6, "Invalid parameters - Your request is missing a required parameter")
    extra = set(form) - set(NEEDS[method]) - ALLOWED.get(method, set()) - {"method", "api_sig", "format"}
    if extra:
        return error(6, "unexpected parameters: " + ",".join(sorted(extra)))
    if "duration" in form and not form["duration"].isdigit():
        return error(6, "duration must be whole seconds")
    cued = fake.take_cue_matching("errors", lambda e: e.get("method") in (None, method))
    if cued is not None:
        return error(cued.get("code"), cued.get("message", "cued"), cued.get("status", 400))
    if "sk" in NEEDS[method] and form["sk"] != fake.state["session_key"]:
        return error(9, "Invalid session key - Please re-authenticate", 403)
    if method == "auth.getToken":
        return fakebase.json_answer({"token": fake.state["token"]})
    if method == "auth.getSession":
        if form["token"] != fake.state["token"] or fake.cue_value("approved", True) is False:
            return error(14, "Unauthorized Token - This token has not been authorized", 403)
        return fakebase.json_answer({"session": {"name": fake.state["username"], "key": fake.state["session_key"],
                                                 "subscriber": 0}})
    if method == "track.scrobble":
        if not form["timestamp"].isdigit():
            return error(6, "timestamp must be Unix seconds")
        return fakebase.json_answer({"scrobbles": {"@attr": {"accepted": 1, "ignored": 0}}})
    if method == "track.updateNowPlaying":
        return fakebase.json_answer({"nowplaying": {"track": {"#text": form["track"]}}})
    return fakebase.json_answer({})


def reading(fake, request):
    query = dict(request["query"])
    if query.get("format") != "json" or not query.get("method") or not query.get("api_key"):
        return error(6, "reading calls need method, api_key and format=json")
    cued = fake.take_cue("get")
    if cued is not None:
        return (cued.get("status", 200), {"Content-Type": "application/json"}, cued["body"].encode("utf-8"))
    return fakebase.json_answer({})


def route(handler, request):
    fake = handler.fake
    if request["path"] != "/2.0/":
        return None
    raw = fake.take_cue("raw")
    if raw is not None:
        return (raw.get("status", 200), {"Content-Type": raw.get("type", "text/html")}, raw["body"].encode("utf-8"))
    if request["method"] == "POST":
        return signed(fake, request)
    if request["method"] == "GET":
        return reading(fake, request)
    return error(6, "unsupported method", 405)


def setup(fake):
    defaults = {"api_key": "0123456789abcdef0123456789abcdef", "secret": "fedcba9876543210fedcba9876543210",
                "token": "tok-1", "session_key": "sk-secret-1", "username": "listener"}
    for k, v in defaults.items():
        fake.state.setdefault(k, v)


fakebase.run(route, setup)
