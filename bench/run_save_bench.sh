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

bash bench/build-target.sh "$build" save_bench
QT_QPA_PLATFORM=offscreen "$build/bench/save_bench" "$plain" "$formatted"
