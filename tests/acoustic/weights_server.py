#!/usr/bin/python3
"""A weights file served on 127.0.0.1 the ways the download tests need.

  weights_server.py FILE   prints the port, then serves until killed:
    /good           the file with its Content-Length
    /announce-long  a Content-Length one byte longer than the file
    /no-length      the file without Content-Length (the connection closes)
    /negative       Content-Length "-5", then the file
    /rubbish        Content-Length "lots", then the file
    /short, /long   one byte less, one byte more, without Content-Length
    /bad            bytes of the right length but other content (FILE.bad holds them)
    /slow           the head after a second, then the file
    /missing        404
"""
import http.server
import socketserver
import sys
import time

data = open(sys.argv[1], "rb").read()
bad = bytes((b + 1) % 256 for b in data)
open(sys.argv[1] + ".bad", "wb").write(bad)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def send(self, body, length=None):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if length is not None:
            self.send_header("Content-Length", length)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path
        if path == "/good":
            self.send(data, str(len(data)))
        elif path == "/announce-long":
            self.send(data, str(len(data) + 1))
        elif path == "/no-length":
            self.send(data)
        elif path == "/negative":
            self.send(data, "-5")
        elif path == "/rubbish":
            self.send(data, "lots")
        elif path == "/short":
            self.send(data[:-1])
        elif path == "/long":
            self.send(data + b"x")
        elif path == "/bad":
            self.send(bad, str(len(bad)))
        elif path == "/slow":
            time.sleep(1.0)
            self.send(data, str(len(data)))
        else:
            self.send_error(404)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
