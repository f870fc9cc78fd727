"""A fake of Deezer's public search API (/search/album, /search/artist).

Requests must be GETs with exactly the pairs q (not blank) and limit (a
number up to 100), in that order, as the API documents them; answers come
from the test's cue. Paths under /img/ stand for the image server: each
answers what the cue holds for that path.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402


def route(handler, request):
    if request["path"].startswith("/img/"):
        return cued.next_answer(handler.fake, request["path"])
    if request["path"] not in ("/search/album", "/search/artist"):
        return None
    if request["method"] != "GET":
        return cued.refuse("search takes GET", 405)
    wrong = cued.exact_pairs(request, ["q", "limit"])
    if wrong:
        return cued.refuse(wrong)
    q = dict(request["query"])
    if not q["q"].strip():
        return cued.refuse("blank q")
    if not q["limit"].isdigit() or int(q["limit"]) > 100:
        return cued.refuse("limit must be a number up to 100")
    return cued.next_answer(handler.fake, request["path"]) or fakebase.json_answer(
        {"data": [], "total": 0})


fakebase.run(route)
