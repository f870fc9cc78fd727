"""Shared frame of the fake web services the tests start.

Each fake is an http.server on 127.0.0.1 port 0. It prints "PORT <n>" once
it listens, records every request it receives as one JSON line in the log
file given with --log, and ends by itself after --lifetime seconds, or when
its standard input closes (the test that started it has gone). A POST of a
JSON object to /__cue replaces the fake's cue (what it is to answer next);
the cue's meaning is each fake's own.
"""

import argparse
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Fake:
    def __init__(self):
        self.lock = threading.Lock()
        self.cue = {}
        self.log_path = None
        self.state = {}

    def record(self, entry):
        with self.lock:
            with open(self.log_path, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")

    def take_cue(self, name, default=None):
        """Pops the first element of the cue list `name`, else `default`."""
        with self.lock:
            items = self.cue.get(name)
            if isinstance(items, list) and items:
                return items.pop(0)
            return default

    def take_cue_matching(self, name, accept):
        """Pops the first element of the cue list `name` that `accept` takes."""
        with self.lock:
            items = self.cue.get(name)
            if isinstance(items, list):
                for i, item in enumerate(items):
                    if accept(item):
                        return items.pop(i)
            return None

    def cue_value(self, name, default=None):
        with self.lock:
            return self.cue.get(name, default)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    fake = None
    route = None  # callable(handler, request) -> (status, headers, body bytes) or None

    def log_message(self, *args):
        pass

    def _handle(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        parsed = urllib.parse.urlsplit(self.path)
        request = {
            "method": self.command,
            "path": parsed.path,
            "query": urllib.parse.parse_qsl(parsed.query, keep_blank_values=True),
            "raw_query": parsed.query,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": body.decode("utf-8", "replace"),
            "at": time.monotonic(),
        }
        if parsed.path == "/__cue" and self.command == "POST":
            with self.fake.lock:
                self.fake.cue = json.loads(body or b"{}") or {}
            self._send(204, {}, b"")
            return
        answer = type(self).route(self, request)
        if answer is None:
            answer = (404, {"Content-Type": "text/plain"}, b"no such path")
        status, headers, payload = answer
        request["status"] = status
        self.fake.record(request)
        if status == 0:  # drop the connection without answering
            self.close_connection = True
            return
        self._send(status, headers, payload)

    def _send(self, status, headers, payload):
        self.send_response(status)
        for k, v in headers.items():
            self.send_header(k, v)
        if "Content-Length" not in headers:
            self.send_header("Content-Length", str(len(payload)))
        stall = headers.get("X-Stall-After-Head")
        self.end_headers()
        if stall:
            self.wfile.flush()
            time.sleep(float(stall))
        if self.command != "HEAD":
            self.wfile.write(payload)

    do_GET = _handle
    do_POST = _handle
    do_PUT = _handle
    do_HEAD = _handle


def header(request, name):
    for k, v in request["headers"]:
        if k.lower() == name.lower():
            return v
    return None


def json_answer(value, status=200):
    return (status, {"Content-Type": "application/json"}, json.dumps(value).encode("utf-8"))


def run(route, setup=None):
    """Parses the common options and serves `route` until the lifetime ends."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--lifetime", type=float, default=120.0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--option", action="append", default=[])
    args = parser.parse_args()
    fake = Fake()
    fake.log_path = args.log
    for option in args.option:
        name, _, value = option.partition("=")
        fake.state[name] = value
    if setup:
        setup(fake)
    handler = type("FakeHandler", (Handler,), {"fake": fake, "route": staticmethod(route)})
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)

    def stop_later():
        time.sleep(args.lifetime)
        os._exit(3)

    def stop_with_parent():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_later, daemon=True).start()
    threading.Thread(target=stop_with_parent, daemon=True).start()
    server.serve_forever()
