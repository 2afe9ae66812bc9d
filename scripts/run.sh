#!/usr/bin/env bash
# Builds Lettrix and starts it; arguments go to the program (a file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/Lettrix/Lettrix "$@"
