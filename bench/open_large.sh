#!/usr/bin/env bash
# Times opening a generated 20 MB plain-text file from the command line: from
# the start of the process until its window, titled with the file's path, is
# shown on a virtual X server, and until it has handled a close request sent
# at that moment (the event loop is free: the window is ready for typing).
# With /usr/bin/time present, also the peak memory of each run.
# Kinds: lines (20 MB Windows-1251 text of 90-character lines, the default),
# oneline (30 MB without a line break), longlines (three lines of 10 MB).
# Usage: bash bench/open_large.sh [runs] [kind]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
kind=${2:-lines}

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
python3 - "$file" "$kind" <<'PY'
import sys
words = "Съешь же ещё этих мягких французских булок, да выпей чаю. The quick brown fox 0123456789"
kind = sys.argv[2]
with open(sys.argv[1], "wb") as f:
    if kind == "lines":
        data = (words + "\r\n").encode("cp1251")
        f.write(data * (20 * 1024 * 1024 // len(data)))
    elif kind == "oneline":
        data = (words + " ").encode("cp1251")
        f.write(data * (30 * 1024 * 1024 // len(data)))
    elif kind == "longlines":
        data = (words + " ").encode("cp1251")
        f.write((data * (10 * 1024 * 1024 // len(data)) + b"\r\n") * 3)
    else:
        sys.exit("unknown kind: " + kind)
PY
size=$(stat -c %s "$file")

export LETTRIX_LOCK_DIR="$work" QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  file="$1"; runs="$2"; exe="$3/Lettrix/Lettrix"
  title="$file - Lettrix v1.8.0.105"
  for i in $(seq "$runs"); do
    start=$(( $(date +%s%N) / 1000000 ))
    if [[ -x /usr/bin/time ]]; then
      /usr/bin/time -o "$3/peak" -f %M "$exe" "$file" & pid=$!
    else
      "$exe" "$file" & pid=$!
    fi
    times=$("$3/wm_close" "$title")
    shown=$(echo "$times" | sed -n 1p); closed=$(echo "$times" | sed -n 2p)
    wait $pid || true
    ended=$(( $(date +%s%N) / 1000000 ))
    peak=""
    [[ -s "$3/peak" ]] && peak=", peak memory $(( $(tail -1 "$3/peak") / 1024 )) MB"
    echo "run $i: window shown after $(( shown - start )) ms, closed on request after $(( closed - start )) ms, process ended after $(( ended - start )) ms$peak"
  done
' _ "$file" "$runs" "$work"
echo "file ($kind): $size bytes"
