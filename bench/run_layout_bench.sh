#!/usr/bin/env bash
# Opening, jumping to the end, dragging the scroll bar and typing in a 20 MB
# text, a 30 MB text without a line break and a text of 10 MB lines, each
# step up to a synchronous repaint of the editor (offscreen platform).
# Targets: a jump or a drag repainted within 100 ms, a keystroke within 16 ms.
# Usage: bash bench/run_layout_bench.sh [build folder] [Google Benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true

bash bench/build-target.sh "$build" layout_bench
timer=()
[[ -x /usr/bin/time ]] && timer=(/usr/bin/time -f "peak memory of the whole run: %M KB")
QT_QPA_PLATFORM=offscreen "${timer[@]}" "$build/bench/layout_bench" "$@"
