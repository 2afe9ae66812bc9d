#!/usr/bin/env bash
# Times the six text conversions of the Edit menu ("ЗАГЛАВНЫМИ", "строчными",
# "ANSI в Oem", "Oem в ANSI", "ANSI в UTF-8", "UTF-8 в ANSI") over the whole
# text of a 20 MB document: the conversion alone and the whole command
# (read from the editor, converted, put back as one undo step), headless,
# Release build. Target: each under 0.5 s.
# Usage: bash bench/run_conversions_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash scripts/install-deps.sh >/dev/null
if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libbenchmark-dev; else sudo apt-get install -y libbenchmark-dev; fi
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIX_BUILD_BENCH=ON -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target conversions_bench | grep -E "error|FAILED" || true
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/conversions_bench"
