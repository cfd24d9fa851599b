#!/usr/bin/env bash
# Records a game's card preview: plays the game headless with its built-in player, takes a
# screenshot every tenth of a second for four seconds, and packs them into a video. The playfield
# alone: no home button or progress bar inside a card.
# Usage: record_preview.sh FARM VIDEOREC GAME OUT.fvid WORKDIR
set -euo pipefail
farm=$1 videorec=$2 game=$3 out=$4 work=$5
rm -rf "$work"
mkdir -p "$work" "$(dirname "$out")"
shots=()
frames=()
for i in $(seq 0 39); do
  at=$(printf '%d.%d' $((6 + i / 10)) $((i % 10)))
  frame="$work/frame$(printf '%02d' "$i").png"
  shots+=(--screenshot "$frame@$at")
  frames+=("$frame")
done
"$farm" --headless --fixed-dt --seed 7 --mute --card-preview --scene "$game" --autoplay --screen 960x720 --seconds 10 \
  --data-dir "$work/data" "${shots[@]}" > "$work/farm.log" 2>&1
"$videorec" --out "$out" --fps 10 --size 480x360 "${frames[@]}"
