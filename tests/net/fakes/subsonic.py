"""A fake Subsonic server (REST API 1.16.1, JSON).

Every request is checked as the API documents token authentication: the
parameters u, t, s, v, c and f come first, in that order (a stream address
as the client stores it carries id, format, v, c and u, then t and s); u is
the user given with --option user=..., t is md5(password + s) for the
password given with --option password=..., s is a salt never seen before
(a reused salt is refused as a failed login, so a client must salt each
request afresh; only the ranged reads of one stream address may repeat its
salt), v is 1.16.1, c is the client name, f is json. Failures are the API's
envelopes with its error codes.

The library comes from the cue: {"library": {"artists": [{"id", "name",
"albums": [{"id", "name", "songs": [song objects]}]}], "playlists": [{"id",
"name", "entries": [song ids]}], "stations": [station objects], "covers":
{cover id: hex bytes}, "streams": {song id: file path}}}. "fail": {method:
{"code", "message"}} answers a method with an error envelope, "raw":
{method: {"status", "body", "type"}} with a raw answer, "delay": {method:
seconds} holds a method's answers back.
"""

import hashlib
import json
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakebase  # noqa: E402

lock = threading.Lock()
salts = {}  # salt -> the stream song id it was issued for, or None for a call
AUTH = ["u", "t", "s", "v", "c", "f"]
STREAM = ["id", "format", "v", "c", "u", "t", "s"]


def envelope(body=None, status="ok"):
    response = {"status": status, "version": "1.16.1", "type": "fake", "serverVersion": "0.1",
                "openSubsonic": True}
    response.update(body or {})
    return fakebase.json_answer({"subsonic-response": response})


def failed(code, message):
    return envelope({"error": {"code": code, "message": message}}, "failed")


def check_auth(fake, method, pairs):
    names = [k for k, _ in pairs]
    if method == "stream":
        if names != STREAM:
            return failed(10, "stream parameters %r" % names)
    elif names[:6] != AUTH:
        return failed(10, "Required parameters are missing or out of order: %r" % names[:6])
    q = dict(pairs)
    if q["v"] != "1.16.1":
        return failed(20, "version " + q["v"])
    if q["c"] != "zyv" or (method != "stream" and q["f"] != "json"):
        return failed(10, "client name and f=json expected")
    if q["u"] != fake.state.get("user"):
        return failed(40, "Wrong username or password")
    expected = hashlib.md5((fake.state.get("password", "") + q["s"]).encode("utf-8")).hexdigest()
    if q["t"] != expected:
        return failed(40, "Wrong username or password")
    purpose = q["id"] if method == "stream" else None
    with lock:
        if q["s"] in salts and (purpose is None or salts[q["s"]] != purpose):
            return failed(40, "salt used before")
        salts[q["s"]] = purpose
    return None


def library(fake):
    return fake.cue_value("library", {}) or {}


def song_by_id(lib, song_id):
    for artist in lib.get("artists", []):
        for album in artist.get("albums", []):
            for song in album.get("songs", []):
                if song.get("id") == song_id:
                    return song
    return None


def stream(handler, request, lib, song_id):
    path = lib.get("streams", {}).get(song_id)
    if not path:
        return failed(70, "Song not found")
    with open(path, "rb") as f:
        data = f.read()
    rng = fakebase.header(request, "Range")
    if rng and rng.startswith("bytes="):
        start = int(rng[6:].split("-")[0] or 0)
        part = data[start:]
        return (206, {"Content-Type": "audio/flac",
                      "Content-Range": "bytes %d-%d/%d" % (start, len(data) - 1, len(data)),
                      "Accept-Ranges": "bytes"}, part)
    return (200, {"Content-Type": "audio/flac", "Accept-Ranges": "bytes"}, data)


def route(handler, request):
    fake = handler.fake
    path = request["path"]
    if not (path.startswith("/rest/") and path.endswith(".view")):
        return None
    method = path[len("/rest/"):-len(".view")]
    refused = check_auth(fake, method, request["query"])
    if refused:
        return refused
    delay = (fake.cue_value("delay", {}) or {}).get(method)
    if delay:
        time.sleep(delay)
    raw = (fake.cue_value("raw", {}) or {}).get(method)
    if raw:
        return (raw.get("status", 200), {"Content-Type": raw.get("type", "text/plain")},
                raw.get("body", "").encode("utf-8"))
    fail = (fake.cue_value("fail", {}) or {}).get(method)
    if fail:
        return failed(fail.get("code", 0), fail.get("message", ""))
    q = dict(request["query"])
    lib = library(fake)
    if method == "ping":
        return envelope()
    if method == "getArtists":
        index = [{"name": "A", "artist": [{"id": a["id"], "name": a.get("name", "")}
                                           for a in lib.get("artists", [])]}]
        return envelope({"artists": {"ignoredArticles": "The", "index": index}})
    if method == "getArtist":
        for a in lib.get("artists", []):
            if a["id"] == q.get("id"):
                albums = [{"id": b["id"], "name": b.get("name", "")} for b in a.get("albums", [])]
                return envelope({"artist": {"id": a["id"], "name": a.get("name", ""), "album": albums}})
        return failed(70, "Artist not found")
    if method == "getAlbum":
        for a in lib.get("artists", []):
            for b in a.get("albums", []):
                if b["id"] == q.get("id"):
                    return envelope({"album": {"id": b["id"], "name": b.get("name", ""),
                                               "song": b.get("songs", [])}})
        return failed(70, "Album not found")
    if method == "getSong":
        song = song_by_id(lib, q.get("id"))
        return envelope({"song": song}) if song else failed(70, "Song not found")
    if method == "getCoverArt":
        if not q.get("size", "").isdigit():
            return failed(10, "size must be a number")
        cover = lib.get("covers", {}).get(q.get("id"))
        if cover is None:
            return failed(70, "Cover art not found")
        return (200, {"Content-Type": "image/png"}, bytes.fromhex(cover))
    if method == "getPlaylists":
        lists = [{"id": p["id"], "name": p.get("name", ""), "songCount": len(p.get("entries", []))}
                 for p in lib.get("playlists", [])]
        return envelope({"playlists": {"playlist": lists}})
    if method == "getPlaylist":
        for p in lib.get("playlists", []):
            if p["id"] == q.get("id"):
                entries = [{"id": e} for e in p.get("entries", [])]
                return envelope({"playlist": {"id": p["id"], "name": p.get("name", ""), "entry": entries}})
        return failed(70, "Playlist not found")
    if method == "getInternetRadioStations":
        return envelope({"internetRadioStations": {"internetRadioStation": lib.get("stations", [])}})
    if method == "stream":
        return stream(handler, request, lib, q.get("id"))
    return failed(0, "unknown method " + method)


def setup(fake):
    fake.state.setdefault("user", "listener")
    fake.state.setdefault("password", "s3cret pass")


fakebase.run(route, setup)
