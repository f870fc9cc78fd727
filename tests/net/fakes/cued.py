"""Cued answers shared by the provider fakes.

A test cues {"answers": {"<path>": [answer, ...]}}: each request to that path
takes the next answer of the list, and the last one keeps being given. An
answer is {"status": n, "json": value} or {"status": n, "body": text,
"headers": {...}}; status 0 drops the connection, and "delay" (seconds)
holds the answer back.
"""

import json
import time


def next_answer(fake, path):
    with fake.lock:
        answers = fake.cue.get("answers", {}).get(path)
        if not answers:
            return None
        answer = answers[0] if len(answers) == 1 else answers.pop(0)
    if answer.get("delay"):
        time.sleep(answer["delay"])
    status = answer.get("status", 200)
    headers = dict(answer.get("headers", {}))
    if "json" in answer:
        headers.setdefault("Content-Type", "application/json")
        return (status, headers, json.dumps(answer["json"]).encode("utf-8"))
    if "hex" in answer:
        return (status, headers, bytes.fromhex(answer["hex"]))
    headers.setdefault("Content-Type", "text/plain")
    return (status, headers, answer.get("body", "").encode("utf-8"))


def refuse(message, status=400):
    """A request the real service would not take: the test sees the status
    and the fake's log keeps the reason."""
    return (status, {"Content-Type": "application/json", "X-Refused": message},
            json.dumps({"refused": message}).encode("utf-8"))


def exact_pairs(request, names):
    """The reason the query pairs are not exactly `names` in order, or None."""
    got = [k for k, _ in request["query"]]
    if got != names:
        return "query pairs %r, wanted %r" % (got, names)
    return None
