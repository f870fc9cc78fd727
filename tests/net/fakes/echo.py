"""A fake that answers what the HTTP client tests ask of it."""

import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakebase  # noqa: E402


def route(handler, request):
    parts = request["path"].strip("/").split("/")
    name = parts[0]
    arg = parts[1] if len(parts) > 1 else ""
    if name == "echo":
        return fakebase.json_answer(request)
    if name == "status":
        return (int(arg), {"Content-Type": "text/plain"}, ("status " + arg).encode())
    if name == "redirect":
        n = int(arg)
        if n == 0:
            return (200, {"Content-Type": "text/plain"}, b"arrived")
        return (302, {"Location": "/redirect/%d" % (n - 1)}, b"")
    if name == "to-ftp":
        return (302, {"Location": "ftp://127.0.0.1/file"}, b"")
    if name == "bytes":
        return (200, {"Content-Type": "application/octet-stream"}, b"b" * int(arg))
    if name == "text":
        # /text/<status>?body=...: the body as given, with that status.
        body = dict(request["query"]).get("body", "")
        return (int(arg), {"Content-Type": "text/plain"}, body.encode("latin-1", "replace"))
    if name == "raw":
        # /raw?hex=...: bytes given in hex.
        return (200, {"Content-Type": "text/plain"}, bytes.fromhex(dict(request["query"]).get("hex", "")))
    if name == "slow":
        time.sleep(int(arg) / 1000.0)
        return (200, {"Content-Type": "text/plain"}, b"late")
    if name == "stall":
        return (200, {"Content-Type": "text/plain", "X-Stall-After-Head": arg}, b"tail")
    if name == "drop":
        return (0, {}, b"")
    return None


fakebase.run(route)
