#!/usr/bin/env bash
# The longest event-loop stall while a 20 MB plain-text document and an 8 MB
# formatted one are saved (Ctrl+S and an autosave tick), under the offscreen
# platform. Target: under 100 ms each.
# Usage: bash bench/run_save_bench.sh [plain MB] [formatted MB] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
plain=${1:-20}
formatted=${2:-8}
build=${3:-build-bench}

bash scripts/install-deps.sh >/dev/null
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIX_BUILD_BENCH=ON -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target save_bench >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/save_bench" "$plain" "$formatted"
