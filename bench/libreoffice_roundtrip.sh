#!/usr/bin/env bash
# LibreOffice -> Lettrix -> LibreOffice: reads an RTF file written by
# LibreOffice (default: the sample lo-memo.rtf), writes it back as Lettrix
# does, and has LibreOffice render both to PNG pages side by side, to be
# compared by eye. Installs LibreOffice Writer (large) and poppler-utils.
# Usage: bash bench/libreoffice_roundtrip.sh [IN.rtf] [OUT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
in=${1:-tests/data/rtf/samples/lo-memo.rtf}
out=${2:-$(mktemp -d)}
for p in libreoffice-writer-nogui poppler-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p" >/dev/null
done
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIX_BUILD_BENCH=ON -DLETTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target rtf_roundtrip >/dev/null
install -m 644 "$in" "$out/original.rtf"
QT_QPA_PLATFORM=offscreen build-bench/bench/rtf_roundtrip "$out/original.rtf" "$out/lettrix.rtf"
for name in original lettrix; do
  soffice --headless --convert-to pdf --outdir "$out" "$out/$name.rtf" >/dev/null 2>&1
  pdftoppm -png -r 60 "$out/$name.pdf" "$out/$name"
done
ls "$out"/*.png
