#!/usr/bin/env bash
# The one list of Debian packages the project needs, to build, run, test and make its assets.
# Installs only what is missing; runs apt-get update first only when something is.
set -euo pipefail

packages=(
  build-essential clang clang-format libclang-rt-14-dev cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
  librsvg2-dev libfribidi-dev libutf8proc-dev
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-noto-core fonts-comic-neue fonts-vlgothic
  espeak-ng sox python3
  appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}; run this script as root to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
