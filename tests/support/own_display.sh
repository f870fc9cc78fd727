#!/usr/bin/env bash
# Runs a window test on a virtual display of its own, so window tests run side
# by side: on one shared display, a window one test maps over another's sends
# that one pointer leave and enter events it did not ask for.
# Usage: own_display.sh <test program> [arguments…]
set -uo pipefail

dir=$(mktemp -d "${TMPDIR:-/tmp}/zyv-own-display.XXXXXX") || exit 1
server=
cleanup() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  [[ "$dir" == */zyv-own-display.* ]] && rm -rf -- "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# The server picks a free display number itself and writes it once it accepts
# connections, so two tests starting at once never pick the same one.
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/number" 2>"$dir/server.log" &
server=$!
if ! read -r number <"$dir/number" || [[ -z "$number" ]]; then
  echo "own_display: Xvfb did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi

DISPLAY=":$number" "$@"
