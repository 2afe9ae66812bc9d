#!/usr/bin/env bash
# Builds Lettrix with its tests and runs every test: the unit and widget tests
# headless (offscreen), the end-to-end tests against the built executable
# under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
