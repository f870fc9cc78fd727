"""Another program's playlist parser as a peer of our reader and writer.

  playlist_peer.py write <m3u|pls|xspf> <out> <path> <title> [<path> <title> ...]
  playlist_peer.py parse <file>   prints a JSON list of {"location", "title"}

Local file URIs are printed as paths so both sides compare the same text.
"""
import json
import sys

import gi

gi.require_version("TotemPlParser", "1.0")
from gi.repository import Gio, TotemPlParser  # noqa: E402

KINDS = {
    "m3u": TotemPlParser.ParserType.M3U,
    "pls": TotemPlParser.ParserType.PLS,
    "xspf": TotemPlParser.ParserType.XSPF,
}


def write(kind, out, pairs):
    playlist = TotemPlParser.Playlist()
    for path, title in pairs:
        it = playlist.append()
        playlist.set_value(it, TotemPlParser.PARSER_FIELD_URI, Gio.File.new_for_path(path).get_uri())
        playlist.set_value(it, TotemPlParser.PARSER_FIELD_TITLE, title)
    TotemPlParser.Parser().save(playlist, Gio.File.new_for_path(out), "peer", KINDS[kind])


def parse(path):
    parser = TotemPlParser.Parser()
    parser.set_property("recurse", False)
    got = []

    def on_entry(_parser, uri, meta):
        location = uri
        if uri.startswith("file:"):
            location = Gio.File.new_for_uri(uri).get_path()
        got.append({"location": location, "title": meta.get(TotemPlParser.PARSER_FIELD_TITLE, "")})

    parser.connect("entry-parsed", on_entry)
    result = parser.parse(Gio.File.new_for_path(path).get_uri(), False)
    if result != TotemPlParser.ParserResult.SUCCESS:
        sys.exit("parse failed: %s" % result)
    json.dump(got, sys.stdout)


if __name__ == "__main__":
    if sys.argv[1] == "write":
        args = sys.argv[4:]
        write(sys.argv[2], sys.argv[3], list(zip(args[0::2], args[1::2])))
    else:
        parse(sys.argv[2])
