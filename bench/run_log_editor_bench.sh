#!/usr/bin/env bash
# Times the log editor with a large log (default 50 MB) on a virtual X server:
# showing it, refreshing, writing the area back and the information page.
# Usage: bash bench/run_log_editor_bench.sh [megabytes] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
megabytes=${1:-50}
build=${2:-build-bench}

bash bench/build-target.sh "$build" log_editor_bench
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$build/bench/log_editor_bench" "$megabytes"
