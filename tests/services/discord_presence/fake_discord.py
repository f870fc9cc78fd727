#!/usr/bin/env python3
"""A stand-in for the Discord client's local socket: answers the handshake and
records every frame it receives as one JSON line {"op": n, "payload": {...}}.

usage: fake_discord.py SOCKET RECORD [MODE] [UID]
MODE: ok (default), huge (a handshake reply claiming 1 MiB), silent (never
answers the handshake), reply-flood
(answers each command with 20 KiB of replies, to fill a reader that never
reads). UID: run as this user before binding.
"""
import json
import os
import socket
import struct
import sys


def read_exact(conn, n):
    data = b""
    while len(data) < n:
        chunk = conn.recv(n - len(data))
        if not chunk:
            return None
        data += chunk
    return data


def frame(op, payload):
    body = json.dumps(payload).encode()
    return struct.pack("<II", op, len(body)) + body


def send(conn, data):
    # The client may already have closed its end; what it sent before that
    # is still read and recorded.
    try:
        conn.sendall(data)
    except OSError:
        pass


def serve(conn, record, mode):
    while True:
        head = read_exact(conn, 8)
        if head is None:
            return
        op, length = struct.unpack("<II", head)
        body = read_exact(conn, length)
        if body is None:
            return
        with open(record, "a") as out:
            out.write(json.dumps({"op": op, "payload": json.loads(body)}) + "\n")
        if op == 0:
            if mode == "silent":
                continue
            if mode == "huge":
                send(conn, struct.pack("<II", 1, 1 << 20) + b"{" * 1024)
                continue
            send(conn, frame(1, {"cmd": "DISPATCH", "evt": "READY", "data": {"v": 1}}))
        elif op == 1:
            reply = {"cmd": "SET_ACTIVITY", "data": {}, "evt": None}
            count = 20 if mode == "reply-flood" else 1
            for _ in range(count):
                send(conn, frame(1, dict(reply, pad="x" * 1000)))
        elif op == 2:
            return


def main():
    path, record = sys.argv[1], sys.argv[2]
    mode = sys.argv[3] if len(sys.argv) > 3 else "ok"
    if len(sys.argv) > 4:
        os.setuid(int(sys.argv[4]))
    srv = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    srv.bind(path)
    os.chmod(path, 0o777)
    srv.listen(4)
    with open(record + ".ready", "w"):
        pass
    while True:
        conn, _ = srv.accept()
        try:
            serve(conn, record, mode)
        except OSError:
            pass
        conn.close()


if __name__ == "__main__":
    main()
