#!/usr/bin/env bash
# Installs what is missing, builds the game in release and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target farm farm_previews
exec ./build/release/src/app/farm "$@"
