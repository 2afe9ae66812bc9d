#!/usr/bin/env bash
# Times transliterating a 5 MB Russian text: the table alone and the
# transliterator window's "Перевод" (input pane to output pane), headless,
# Release build (target: well under a second); and the creation of each tool
# window, which the start-up pays for.
# Usage: bash bench/run_tools_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash scripts/install-deps.sh >/dev/null
if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libbenchmark-dev; else sudo apt-get install -y libbenchmark-dev; fi
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIX_BUILD_BENCH=ON -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target tools_bench | grep -E "error|FAILED" || true
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/tools_bench"
