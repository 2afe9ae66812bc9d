#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. The server picks a free
# display number itself (-displayfd), so runs started side by side never
# race for the same display as `xvfb-run -a` can. Without -noreset the
# server resets whenever its last client leaves, and a program started in
# that moment cannot connect.
set -euo pipefail
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# The number is written once the server accepts connections.
for _ in $(seq 1 300); do
  [ -s "$tmp/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
display=$(head -n1 "$tmp/display" 2>/dev/null || true)
if [ -z "$display" ]; then
  echo "The virtual X server did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
