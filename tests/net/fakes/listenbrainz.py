"""A fake of the ListenBrainz API 1 (validate-token, submit-listens).

Every call needs "Authorization: Token <token>"; a missing or malformed
header is answered 401. validate-token answers valid true with the user name
for the fake's token, valid false for any other. submit-listens checks the
payload against the documented shape (listen_type single, playing_now or
import; playing_now one listen without listened_at; single one listen with
it; import one or more, each with it; artist_name and track_name non-empty
strings; release_name, when present, a string; additional_info an object)
and answers 400 with the problem, 401 for another token.

Options: token, username.
Cues: "fail": a list of statuses answered to the next submissions in turn
(401 and 429 with the service's JSON error, 5xx with an HTML page).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakebase  # noqa: E402


def problem(message, status=400):
    return fakebase.json_answer({"code": status, "error": message}, status)


def token_of(request):
    value = fakebase.header(request, "Authorization") or ""
    if not value.startswith("Token ") or not value[6:]:
        return None
    return value[6:]


def check_listen(listen, timed):
    if not isinstance(listen, dict):
        return "a listen is not an object"
    if timed and not isinstance(listen.get("listened_at"), int):
        return "listened_at is required"
    if not timed and "listened_at" in listen:
        return "playing_now listens have no listened_at"
    meta = listen.get("track_metadata")
    if not isinstance(meta, dict):
        return "track_metadata is required"
    for name in ("artist_name", "track_name"):
        if not isinstance(meta.get(name), str) or not meta[name]:
            return name + " is required"
    if "release_name" in meta and not isinstance(meta["release_name"], str):
        return "release_name must be a string"
    info = meta.get("additional_info", {})
    if not isinstance(info, dict):
        return "additional_info must be an object"
    if "duration_ms" in info and not (isinstance(info["duration_ms"], int) and info["duration_ms"] >= 0):
        return "duration_ms must be a whole number"
    return None


def route(handler, request):
    fake = handler.fake
    token = token_of(request)
    if request["path"] == "/1/validate-token" and request["method"] == "GET":
        if token is None:
            return problem("You need to provide an Authorization header.", 401)
        if token != fake.state["token"]:
            return fakebase.json_answer({"code": 200, "message": "Token invalid.", "valid": False})
        return fakebase.json_answer({"code": 200, "message": "Token valid.", "valid": True,
                                     "user_name": fake.state["username"]})
    if request["path"] == "/1/submit-listens" and request["method"] == "POST":
        if token is None or token != fake.state["token"]:
            return problem("Invalid authorization token.", 401)
        if (fakebase.header(request, "Content-Type") or "") != "application/json":
            return problem("the body must be JSON")
        cued = fake.take_cue("fail")
        if cued is not None:
            if cued >= 500:
                return (cued, {"Content-Type": "text/html"}, b"<html><body>Bad Gateway</body></html>")
            return problem("cued failure", cued)
        try:
            body = json.loads(request["body"])
        except ValueError:
            return problem("Cannot parse JSON document")
        if list(body) != ["listen_type", "payload"]:
            return problem("the body holds listen_type, then payload")
        kind = body["listen_type"]
        payload = body["payload"]
        if kind not in ("single", "playing_now", "import") or not isinstance(payload, list) or not payload:
            return problem("JSON document does not contain a listen_type or payload")
        if kind in ("single", "playing_now") and len(payload) != 1:
            return problem("%s takes exactly one listen" % kind)
        for listen in payload:
            bad = check_listen(listen, kind != "playing_now")
            if bad:
                return problem(bad)
        return fakebase.json_answer({"status": "ok"})
    return None


def setup(fake):
    fake.state.setdefault("token", "lb-token-secret")
    fake.state.setdefault("username", "lbuser")


fakebase.run(route, setup)
