"""A fake of the LRCLIB API search (/api/search).

A search is a GET with exactly artist_name and track_name in that order
(the service also takes q and album_name; the client sends neither).
Answers come from the cue (cued.py).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402


def route(handler, request):
    if request["path"] != "/api/search":
        return None
    wrong = cued.exact_pairs(request, ["artist_name", "track_name"])
    if wrong:
        return cued.refuse(wrong)
    return cued.next_answer(handler.fake, "/api/search") or fakebase.json_answer([])


fakebase.run(route)
