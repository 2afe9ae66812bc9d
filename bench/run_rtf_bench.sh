#!/bin/sh
# Builds rtf_bench, generates its 10 MB RTF document and times, on that same
# file and in the same run, `unrtf --text` against our reader: each as a whole
# process (start, read the file, convert, exit), each with its start-up taken
# off (its time on an empty RTF), and our reader inside the process. Then runs
# the in-process benchmarks. Usage: bench/run_rtf_bench.sh [megabytes]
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

empty="$work/empty.rtf"
printf '{\\rtf1\\ansi x\\par}' >"$empty"

# Wall time of one run in milliseconds.
wall_ms() {
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}

min() { if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi; }

# Best of five, the programs taking turns so that both meet the same machine.
unrtf_ms= ours_ms= unrtf_empty_ms= ours_empty_ms= read_ms=
for _ in 1 2 3 4 5; do
    unrtf_ms=$(min "$unrtf_ms" "$(wall_ms unrtf --text "$file")")
    ours_ms=$(min "$ours_ms" "$(wall_ms "$bench" --read="$file")")
    unrtf_empty_ms=$(min "$unrtf_empty_ms" "$(wall_ms unrtf --text "$empty")")
    ours_empty_ms=$(min "$ours_empty_ms" "$(wall_ms "$bench" --read="$empty")")
    # The reader's own time inside a fresh process: file read, RTF into the
    # document, without Qt's start-up.
    read=$("$bench" --read="$file" 2>/dev/null | awk '{ printf "%d", $1 + 0.5 }')
    read_ms=$(min "$read_ms" "$read")
done

awk -v size="$size" -v u="$unrtf_ms" -v o="$ours_ms" -v ue="$unrtf_empty_ms" -v oe="$ours_empty_ms" \
    -v r="$read_ms" 'BEGIN {
    mb = size / 1048576
    printf "file: %.1f MB of generated RTF (Cyrillic, mixed formatting)\n", mb
    printf "best of 5 each; a whole process starts, reads the file, converts it and exits:\n"
    printf "  unrtf --text, whole process  : %6d ms  (an empty RTF: %d ms)\n", u, ue
    printf "  Lettrix reader, whole process: %6d ms  (an empty RTF: %d ms, Qt start-up)\n", o, oe
    printf "  Lettrix reader, in-process   : %6d ms  %6.1f MB/s (file read and RTF into the document)\n", r,
        (r > 0 ? mb / (r / 1000) : 0)
    if (o > 0) printf "ratio, whole processes          : %.2f\n", u / o
    if (o > oe) printf "ratio, start-up taken off each : %.2f\n", (u - ue) / (o - oe)
    if (r > 0) printf "ratio, unrtf without its start-up / reader in-process: %.2f\n", (u - ue) / r
}'

"$bench" --benchmark_min_time=2
