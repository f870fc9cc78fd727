"""A fake of TheAudioDB's free API (/api/v1/json/{key}/search.php).

The key must be the one given with --option key=<digits>; a search takes
exactly the pair s. Answers come from the test's cue; an unknown artist is
answered {"artists": null}, as the service does.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402


def route(handler, request):
    m = re.fullmatch(r"/api/v1/json/([^/]*)/search\.php", request["path"])
    if not m:
        return None
    if m.group(1) != handler.fake.state.get("key"):
        return cued.refuse("wrong key " + m.group(1), 401)
    wrong = cued.exact_pairs(request, ["s"])
    if wrong:
        return cued.refuse(wrong)
    return cued.next_answer(handler.fake, "/search.php") or fakebase.json_answer({"artists": None})


fakebase.run(route)
