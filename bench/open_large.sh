#!/usr/bin/env bash
# Times opening a generated 20 MB plain-text file from the command line: from
# the start of the process until its window, titled with the file's path, is
# shown on a virtual X server, and until it has handled a close request sent
# at that moment (the event loop is free: the window is ready for typing).
# Usage: bash bench/open_large.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

bash scripts/build.sh >/dev/null
for p in xvfb; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p" >/dev/null
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -o "$work/wm_close" bench/wm_close.cpp -lX11
cp -r build/Lettrix "$work/Lettrix"
rm -f "$work/Lettrix/Settings.ini"
file="$work/большой документ.txt"
python3 - "$file" <<'PY'
import sys
line = "Съешь же ещё этих мягких французских булок, да выпей чаю. The quick brown fox 0123456789\r\n"
data = line.encode("cp1251")
with open(sys.argv[1], "wb") as f:
    f.write(data * (20 * 1024 * 1024 // len(data)))
PY
size=$(stat -c %s "$file")

export LETTRIX_LOCK_DIR="$work" QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  file="$1"; runs="$2"; exe="$3/Lettrix/Lettrix"
  title="$file - Lettrix v1.8.0.105"
  for i in $(seq "$runs"); do
    start=$(( $(date +%s%N) / 1000000 ))
    "$exe" "$file" & pid=$!
    times=$("$3/wm_close" "$title")
    shown=$(echo "$times" | sed -n 1p); closed=$(echo "$times" | sed -n 2p)
    wait $pid || true
    ended=$(( $(date +%s%N) / 1000000 ))
    echo "run $i: window shown after $(( shown - start )) ms, closed on request after $(( closed - start )) ms, process ended after $(( ended - start )) ms"
  done
' _ "$file" "$runs" "$work"
echo "file: $size bytes"
