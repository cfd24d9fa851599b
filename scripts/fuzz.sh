#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), FUZZ_JOBS at a time (default 4), in the
# fuzz preset's build, and prints what each did. A crash leaves its input in
# build/fuzz/campaign/<target>/findings/ and makes the script fail; copy it into fuzz/seeds/<target>/
# once mended, so that the short test runs it for good. The corpus grows across campaigns.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BUILD_JOBS:-6}"

campaign=build/fuzz/campaign
targets=()
for source in fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  [[ $name == FuzzSupport ]] || targets+=("$name")
done

run_one() {
  local name=$1 seconds=$2 dir=build/fuzz/campaign/$1
  mkdir -p "$dir/corpus" "$dir/findings"
  if build/fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/" "$dir/corpus" "fuzz/seeds/$name" >"$dir/log" 2>&1; then
    echo ok >"$dir/status"
  else
    echo failed >"$dir/status"
  fi
}
export -f run_one

echo "fuzzing ${#targets[@]} targets for ${seconds} s each, ${jobs} at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds"

failed=0
printf '%-14s %-7s %14s %8s %8s %8s\n' target status executions exec/s cov features
for name in "${targets[@]}"; do
  log=$campaign/$name/log
  status=$(cat "$campaign/$name/status")
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  rate=$(grep -o 'stat::average_exec_per_sec: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo '?')
  printf '%-14s %-7s %14s %8s %8s %8s\n' "$name" "$status" "$execs" "$rate" "$cov" "$ft"
  if [[ $status != ok ]]; then
    failed=1
    echo "  $name: see $log and $campaign/$name/findings/"
  fi
done
exit $failed
