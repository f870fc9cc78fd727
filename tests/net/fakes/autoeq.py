"""A fake of the raw-file host of the published headphone-correction results.

Every path is a file: a GET takes the cued answers of its path (cued.py),
exactly as the client wrote it (percent escapes kept); a path without a cue
is missing (404).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402


def route(handler, request):
    if request["method"] != "GET":
        return None
    return cued.next_answer(handler.fake, request["path"])


fakebase.run(route)
