#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), FUZZ_JOBS at a time (default 4), in the
# fuzz preset's build, and prints what each did. A target is a program fuzz_<name> of that build;
# its seeds are fuzz/seeds/<name>/ or fuzz/<folder>/seeds/<name>/. A crash leaves its input in
# build/fuzz/campaign/<name>/findings/ and makes the script fail; copy it into the target's seeds
# once mended, so that the short test runs it for good. The corpus grows across campaigns.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BUILD_JOBS:-6}"

campaign=build/fuzz/campaign
programs=()
while IFS= read -r program; do programs+=("$program"); done < <(
  find build/fuzz -type f -name 'fuzz_*' -perm -u+x -not -path "$campaign/*" | sort)

run_one() {
  local program=$1 seconds=$2 name seeds dir
  name=$(basename "$program")
  name=${name#fuzz_}
  dir=build/fuzz/campaign/$name
  seeds=$(find fuzz -type d -path "*seeds/$name" | head -1)
  mkdir -p "$dir/corpus" "$dir/findings"
  if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/" "$dir/corpus" $seeds >"$dir/log" 2>&1; then
    echo ok >"$dir/status"
  else
    echo failed >"$dir/status"
  fi
}
export -f run_one

echo "fuzzing ${#programs[@]} targets for ${seconds} s each, ${jobs} at a time"
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds"

failed=0
printf '%-20s %-7s %14s %8s %8s %8s\n' target status executions exec/s cov features
for program in "${programs[@]}"; do
  name=$(basename "$program")
  name=${name#fuzz_}
  log=$campaign/$name/log
  status=$(cat "$campaign/$name/status")
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
  printf '%-20s %-7s %14s %8s %8s %8s\n' "$name" "$status" "$execs" "$rate" "$cov" "$ft"
  if [[ $status != ok ]]; then
    failed=1
    echo "  $name: see $log and $campaign/$name/findings/"
  fi
done
exit $failed
