#!/usr/bin/env bash
# Times the six text conversions of the Edit menu ("ЗАГЛАВНЫМИ", "строчными",
# "ANSI в Oem", "Oem в ANSI", "ANSI в UTF-8", "UTF-8 в ANSI") over the whole
# text of a 20 MB document: the conversion alone and the whole command
# (read from the editor, converted, put back as one undo step), headless,
# Release build. Target: each under 0.5 s.
# Usage: bash bench/run_conversions_bench.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash bench/build-target.sh "$build" conversions_bench
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/conversions_bench"
