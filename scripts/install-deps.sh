#!/usr/bin/env bash
# Installs the Debian packages the build, the asset generator and the tests need.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  libcurl4-openssl-dev libcairo2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-sil-andika
  espeak-ng flite sox libsox-fmt-mp3 lame vorbis-tools
  festival festvox-us-slt-hts festvox-kallpc16k
  pocketsphinx pocketsphinx-en-us
  python3
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
