#!/usr/bin/env bash
# Times replace-all of a frequent word (about 290,000 whole-word occurrences)
# and bold over the whole text of a 20 MB document shown in the program's
# editor, headless, each as one undo step (target: under a second each).
# Usage: bash bench/run_format_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash scripts/install-deps.sh >/dev/null
if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libbenchmark-dev; else sudo apt-get install -y libbenchmark-dev; fi
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIX_BUILD_BENCH=ON -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target format_bench | grep -E "error|FAILED" || true
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/format_bench"
