#!/usr/bin/env bash
# Installs the Debian 12 packages Lettrix needs to build, run and test.
# Does nothing when they are all present; needs root (or sudo) otherwise.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev libxkbcommon-dev libx11-dev libxtst-dev
  # run: the X11 platform plugin, Qt's Russian translations, a font with Cyrillic,
  # an icon theme for the menus and tool bars
  qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core adwaita-icon-theme hicolor-icon-theme
  # tests: GoogleTest and a virtual X server for the end-to-end tests; the
  # text of a printed PDF; the validators of the desktop entries and metainfo
  libgtest-dev libgmock-dev xvfb xauth x11-utils clang-format poppler-utils
  desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root, or install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
