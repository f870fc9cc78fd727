"""A fake internet-radio server for the station probe.

GET /probe/<name> answers with the status and headers cued under that
path (cued.py) and a long body, which a probe never needs to read. The
probe's request must ask for in-band titles (Icy-MetaData: 1) and for the
first kilobyte only (Range: bytes=0-1023), as a player's probe does.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cued  # noqa: E402
import fakebase  # noqa: E402


def route(handler, request):
    if not request["path"].startswith("/probe/"):
        return None
    if fakebase.header(request, "Icy-MetaData") != "1":
        return cued.refuse("Icy-MetaData: 1 expected")
    if fakebase.header(request, "Range") != "bytes=0-1023":
        return cued.refuse("Range: bytes=0-1023 expected")
    answer = cued.next_answer(handler.fake, request["path"])
    if answer is None:
        return None
    status, headers, _ = answer
    if headers.get("Content-Type") == "":
        del headers["Content-Type"]
    return (status, headers, b"\0" * (1 << 20))


fakebase.run(route)
