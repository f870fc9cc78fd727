"""A fake of the iTunes Search API (/search).

A search must be a GET with exactly term, entity and limit in that order;
entity must name a documented entity and limit lie in 1..200. Answers come
from the test's cue.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402

ENTITIES = {"album", "musicArtist", "musicTrack", "song", "mix"}


def route(handler, request):
    if request["path"] != "/search":
        return None
    wrong = cued.exact_pairs(request, ["term", "entity", "limit"])
    if wrong:
        return cued.refuse(wrong)
    q = dict(request["query"])
    if q["entity"] not in ENTITIES:
        return cued.refuse("unknown entity " + q["entity"])
    if not q["limit"].isdigit() or not 1 <= int(q["limit"]) <= 200:
        return cued.refuse("limit must lie in 1..200")
    return cued.next_answer(handler.fake, "/search") or fakebase.json_answer(
        {"resultCount": 0, "results": []})


fakebase.run(route)
