#!/usr/bin/env bash
# Lettrix beside FeatherPad and KWrite, measured in one run by the shared
# peer harness (peerbench): start with an empty file, open a 20 MB UTF-8 and
# a 20 MB Windows-1251 text, open a 10 MB RTF, and the idle CPU. Prints the
# table of medians with each target and whether this run meets it.
#
# Usage: bash bench/peers.sh [peerbench options...]
#   e.g. bash bench/peers.sh --skip open,idle     (start only, quick)
#        bash bench/peers.sh --n-start 11
# Environment:
#   PEERBENCH  the harness folder (default: ../shared/peerbench beside the
#              project, else /work/shared/peerbench)
#   BUILD      the build folder (default: build)
#   OUT        where RESULTS.md and results.json go (default: a fresh
#              temporary folder, named at the end)
#
# Installs with apt-get what is missing: the two peer editors (KWrite's
# install is large, once) and what the harness itself needs.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$repo/build}
case $build in /*) ;; *) build=$repo/$build ;; esac

peerbench=${PEERBENCH:-}
if [[ -z $peerbench ]]; then
    for candidate in "$repo/../shared/peerbench" /work/shared/peerbench; do
        if [[ -f $candidate/peerbench.py ]]; then
            peerbench=$candidate
            break
        fi
    done
fi
if [[ -z $peerbench || ! -f $peerbench/peerbench.py ]]; then
    echo "peerbench.py not found; set PEERBENCH to its folder" >&2
    exit 1
fi

missing=()
for p in featherpad kwrite xvfb xdotool dbus python3; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "installing: ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [[ ! -f $build/build.ninja && ! -f $build/Makefile ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if ! log=$(cmake --build "$build" -j2 --target Lettrix 2>&1); then
    printf '%s\n' "$log" >&2
    echo "the build failed" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A program folder of its own with the shipped files and no settings yet,
# as the other benchmarks use.
cp -r "$build/Lettrix" "$work/Lettrix"
rm -f "$work/Lettrix/Settings.ini"
mkdir -p "$work/lock"
out=${OUT:-$(mktemp -d)}
mkdir -p "$out"

python3 "$peerbench/peerbench.py" \
    --editor "ours=$work/Lettrix/Lettrix {file}" --add-defaults --only ours,featherpad,kwrite \
    --setenv "ours=LETTRIX_LOCK_DIR=$work/lock" \
    --extra-open doc_10mb.rtf --skip rtf \
    --workdir "$work/peerbench" --out "$out/" "$@" >&2

python3 - "$out/results.json" <<'PY'
import json
import statistics
import sys

with open(sys.argv[1]) as f:
    R = json.load(f)
E = R.get("editors", {})
names = [("ours", "Lettrix"), ("featherpad", "FeatherPad"), ("kwrite", "KWrite")]


def median(name, mode, key):
    vals = [r[key] for r in E.get(name, {}).get(mode, []) if r.get("status") == "ok" and r.get(key) is not None]
    return statistics.median(vals) if vals else None


def ms(v):
    return "–" if v is None else "%.0f ms" % (v * 1000)


def s(v):
    return "–" if v is None else "%.2f s" % v


def mb(v):
    return "–" if v is None else "%.0f" % (v / 1024)


def pct(v):
    return "–" if v is None else "%.1f" % v


def verdict(ok):
    return "–" if ok is None else ("met" if ok else "not met")


def at_most(a, b):
    return None if a is None or b is None else a <= b


rtf = next((k for k in R.get("extra_open", {}) if "rtf" in k), None)
rows = []
start = {n: median(n, "start", "settle_s") for n, _ in names}
rows.append(("start, empty file → ready", [ms(start[n]) for n, _ in names], "≤ FeatherPad",
             at_most(start["ours"], start["featherpad"])))
for mode, title in (("open_utf8", "open 20 MB UTF-8 → ready"), ("open_cp1251", "open 20 MB Windows-1251 → ready")):
    v = {n: median(n, mode, "settle_s") for n, _ in names}
    rows.append((title, [s(v[n]) for n, _ in names], "≤ KWrite", at_most(v["ours"], v["kwrite"])))
mem = {n: (median(n, "open_utf8", "hwm_kb"), median(n, "open_cp1251", "hwm_kb")) for n, _ in names}
ours_mem = [m for m in mem["ours"] if m is not None]
rows.append(("peak memory, 20 MB UTF-8 / Windows-1251", ["%s / %s MB" % (mb(a), mb(b)) for a, b in mem.values()],
             "≤ 150 MB", (max(ours_mem) <= 150 * 1024) if len(ours_mem) == 2 else None))
if rtf:
    v = {n: median(n, rtf, "settle_s") for n, _ in names}
    rows.append(("open a 10 MB RTF → ready", [s(v[n]) for n, _ in names], "≤ 0.7 s",
                 None if v["ours"] is None else v["ours"] <= 0.7))
idle = {n: median(n, "idle", "idle_pct") for n, _ in names}
rows.append(("idle CPU, % of a core", [pct(idle[n]) for n, _ in names], "stays ≤ 0.2",
             None if idle["ours"] is None else idle["ours"] <= 0.2))

print("Measured %s on %s cores, load %s / %s (medians; \"ready\" = window shown and CPU quiet %d ms)"
      % (R.get("date"), R.get("machine", {}).get("nproc"), R.get("load_before"), R.get("load_after"),
         R.get("quiet_ms", 300)))
print()
print("| Measure | " + " | ".join(t for _, t in names) + " | Target | This run |")
print("|---|" + "---|" * (len(names) + 2))
for title, cells, target, ok in rows:
    print("| %s | %s | %s | %s |" % (title, " | ".join(cells), target, verdict(ok)))
for line in R.get("skipped", []):
    print("skipped: " + line)
PY
echo "full report: $out/RESULTS.md" >&2
