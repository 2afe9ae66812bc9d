#!/usr/bin/env bash
# Times transliterating a 5 MB Russian text: the table alone and the
# transliterator window's "Перевод" (input pane to output pane), headless,
# Release build (target: well under a second); and the creation of each tool
# window, which the start-up pays for.
# Usage: bash bench/run_tools_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash bench/build-target.sh "$build" tools_bench
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/tools_bench"
