#!/usr/bin/env bash
# Idle CPU of the running program: the main window's 1 ms timer runs for the
# whole session, so an idle window must cost next to nothing.
#
# Usage: bench/idle_cpu.sh [build-folder] [seconds]
#   build-folder  where CMake builds (default: build); the executable is
#                 built there when missing or out of date
#   seconds       length of the idle measurement (default: 10)
#
# Starts the program under Xvfb (QT_QPA_PLATFORM=xcb) in a temporary copy of
# the program folder with [Form] One on, waits until its window is mapped,
# then reads utime+stime from /proc/<pid>/stat before and after the idle
# period and prints the share of one core. The program is ended with SIGTERM.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build}
seconds=${2:-10}
case $build in /*) ;; *) build=$PWD/$build ;; esac

if [[ -z ${LETTRIX_BENCH_INNER:-} ]]; then
    # xdotool finds the window; the test command does not need it.
    for p in xdotool xvfb; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p" >/dev/null 2>&1
    done
    if [[ ! -f $build/build.ninja && ! -f $build/Makefile ]]; then
        cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    if ! log=$(cmake --build "$build" -j2 --target Lettrix 2>&1); then
        printf '%s\n' "$log" >&2
        echo "the build failed" >&2
        exit 1
    fi
    LETTRIX_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build" "$seconds"
fi

work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/Lettrix" "$work/Lettrix"
mkdir -p "$work/lock"
# [Form] One on: every tick also polls Settings.ini for a hand-over.
printf '[Form]\r\nOne=1\r\n' >>"$work/Lettrix/Settings.ini"

QT_QPA_PLATFORM=xcb LETTRIX_LOCK_DIR="$work/lock" "$work/Lettrix/Lettrix" >/dev/null 2>&1 &
pid=$!

up=
for _ in $(seq 200); do
    if xdotool search --pid "$pid" --onlyvisible --name 'Lettrix v' >/dev/null 2>&1; then
        up=1
        break
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window appeared" >&2; exit 1; }
    sleep 0.1
done
[[ -n $up ]] || { echo "the main window did not appear" >&2; exit 1; }
# Let the splash fade and the first paint settle before measuring.
sleep 2

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
start_ticks=$(ticks "$pid")
start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(ticks "$pid")
end_ns=$(date +%s%N)

awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
    'BEGIN { printf "idle CPU: %.2f %% of one core (%d ticks of 1/%d s over %.1f s)\n", 100 * t / hz / (ns / 1e9), t, hz, ns / 1e9 }'
