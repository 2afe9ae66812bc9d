#!/usr/bin/env bash
# Times the exit steps (the main window's destroy step, and all windows'
# destroy steps) of a program with the default settings, each in a fresh
# temporary program folder, headless. Target: well under 100 ms.
# Usage: bash bench/run_exit_steps_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash bench/build-target.sh "$build" exit_steps_bench
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/exit_steps_bench"
