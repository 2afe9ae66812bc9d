#!/bin/sh
# Builds rtf_bench, generates its 10 MB RTF document and times, on that same
# file and in the same run, `unrtf --text` against our reader (each a whole
# process: start, read the file, convert, exit; best of three), then runs the
# in-process benchmarks. Usage: bench/run_rtf_bench.sh [megabytes]
# BUILD_DIR overrides the build folder (default: build-bench beside the sources).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
megabytes=${1:-10}

for package in unrtf libbenchmark-dev; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        if [ "$(id -u)" -eq 0 ]; then
            apt-get install -y "$package"
        else
            sudo apt-get install -y "$package"
        fi
    fi
done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLETTRIX_BUILD_BENCH=ON -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target rtf_bench

bench="$build/bench/rtf_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
file="$work/bench.rtf"
"$bench" --generate="$file" --megabytes="$megabytes"
size=$(wc -c <"$file")

# Best wall time of three runs, in milliseconds.
best_ms() {
    best=
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}

unrtf_ms=$(best_ms unrtf --text "$file")
ours_ms=$(best_ms "$bench" --read="$file")

awk -v size="$size" -v u="$unrtf_ms" -v o="$ours_ms" 'BEGIN {
    mb = size / 1048576
    printf "file: %.1f MB of generated RTF (Cyrillic, mixed formatting)\n", mb
    printf "unrtf --text        : %6d ms  %6.1f MB/s\n", u, (u > 0 ? mb / (u / 1000) : 0)
    printf "readRtf (Lettrix)   : %6d ms  %6.1f MB/s\n", o, (o > 0 ? mb / (o / 1000) : 0)
    if (o > 0) printf "ratio unrtf / ours  : %.2f\n", u / o
}'

"$bench" --benchmark_min_time=2
