#!/usr/bin/env bash
# Qt's own text document alone, with no code of ours: building a 20 MB
# document, replacing its whole text and rewriting every line as one undo
# step. The floor under the open, conversion and replace-all figures.
# Usage: bash bench/run_qt_floor_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash bench/build-target.sh "$build" qt_floor_bench
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/qt_floor_bench"
