#!/usr/bin/env python3
"""A release host on 127.0.0.1 for the update tests.

usage: release_server.py ROOT PORTFILE
GET /repos/quellmarrow/zyv/releases answers ROOT/releases.json with every
"{base}" replaced by this server's address (a missing file answers 500).
GET /files/NAME answers ROOT/NAME. Query members change the answer:
  length=TEXT  send TEXT as Content-Length (the body stays the file)
  nolength     send no Content-Length and end the body by closing
The chosen port is written to PORTFILE once the server listens.
"""
import http.server
import os
import sys
import urllib.parse

ROOT = sys.argv[1]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        base = "http://127.0.0.1:%d" % self.server.server_address[1]
        if url.path == "/repos/quellmarrow/zyv/releases":
            name = "releases.json"
        elif url.path.startswith("/files/"):
            name = urllib.parse.unquote(url.path[len("/files/"):])
        else:
            self.send_error(404)
            return
        path = os.path.join(ROOT, name)
        if not os.path.isfile(path):
            self.send_error(500 if name == "releases.json" else 404)
            return
        with open(path, "rb") as f:
            body = f.read()
        if name == "releases.json":
            body = body.replace(b"{base}", base.encode())
        self.send_response(200)
        if "length" in query:
            self.send_header("Content-Length", query["length"][0])
        elif "nolength" not in query:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except OSError:
            pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(sys.argv[2] + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(sys.argv[2] + ".tmp", sys.argv[2])
server.serve_forever()
