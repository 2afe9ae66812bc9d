#!/usr/bin/env bash
# Times replace-all of a frequent word (about 290,000 whole-word occurrences)
# and bold over the whole text of a 20 MB document shown in the program's
# editor, headless, each as one undo step (target: under a second each).
# Usage: bash bench/run_format_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash bench/build-target.sh "$build" format_bench
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/format_bench"
