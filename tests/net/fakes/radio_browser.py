"""A fake of the radio-browser directory API, served over HTTPS.

/json/servers lists the directory's servers (by default this fake itself,
as 127.0.0.1:<port>); /json/stations/search takes exactly the pairs name,
limit, hidebroken, order and reverse in the order the client sends them,
with limit a number, hidebroken and reverse true or false and order a
documented field. Answers come from the cue (cued.py).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402

ORDERS = {"name", "url", "homepage", "favicon", "tags", "country", "state", "language", "votes",
          "codec", "bitrate", "lastcheckok", "lastchecktime", "clicktimestamp", "clickcount",
          "clicktrend", "changetimestamp", "random"}


def route(handler, request):
    path = request["path"]
    if path == "/json/servers":
        port = handler.server.server_address[1]
        return cued.next_answer(handler.fake, path) or fakebase.json_answer(
            [{"name": "127.0.0.1:%d" % port, "ip": "127.0.0.1"}])
    if path == "/json/stations/search":
        wrong = cued.exact_pairs(request, ["name", "limit", "hidebroken", "order", "reverse"])
        if wrong:
            return cued.refuse(wrong)
        q = dict(request["query"])
        if not q["limit"].isdigit() or q["order"] not in ORDERS:
            return cued.refuse("limit must be a number and order a field")
        if q["hidebroken"] not in ("true", "false") or q["reverse"] not in ("true", "false"):
            return cued.refuse("hidebroken and reverse are true or false")
        return cued.next_answer(handler.fake, path) or fakebase.json_answer([])
    return None


fakebase.run(route)
