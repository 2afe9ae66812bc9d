#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts the program folder, the
# `lettrix` command, the desktop entry, the icons and the AppStream metainfo
# where a desktop finds them, and the desktop's own validators accept the
# entry and the metainfo (where those validators are installed).
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in lib/lettrix/Lettrix lib/lettrix/Help.html lib/lettrix/Files/New.lxd lib/lettrix/Skins \
         share/applications/org.example.lettrix.desktop share/metainfo/org.example.lettrix.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/lettrix.png"
  [ -s "$icon" ] || fail "missing icon $size"
done
[ "$(readlink -f "$prefix/bin/lettrix")" = "$(readlink -f "$prefix/lib/lettrix/Lettrix")" ] || fail "bin/lettrix"
grep -qx "Exec=$prefix/lib/lettrix/Lettrix %f" "$prefix/share/applications/org.example.lettrix.desktop" \
  || fail "Exec line: $(grep Exec= "$prefix/share/applications/org.example.lettrix.desktop")"
# Nothing a run writes is shipped.
[ ! -e "$prefix/lib/lettrix/Settings.ini" ] || fail "Settings.ini was installed"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.example.lettrix.desktop"
else
  echo "desktop-file-validate not installed: entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.example.lettrix.metainfo.xml"
else
  echo "appstreamcli not installed: metainfo not validated"
fi
echo "install layout OK"
