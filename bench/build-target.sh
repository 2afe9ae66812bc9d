#!/usr/bin/env bash
# Builds one benchmark target in a Release build folder, installing what the
# benchmarks need first (the project's packages and Google Benchmark).
# Usage: bash bench/build-target.sh <build folder> <target>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
target=$2

bash scripts/install-deps.sh >/dev/null
if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libbenchmark-dev; else sudo apt-get install -y libbenchmark-dev; fi
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIX_BUILD_BENCH=ON -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target "$target" | grep -E "error|FAILED" || true
[ -x "$build/bench/$target" ] || { echo "$target did not build" >&2; exit 1; }
