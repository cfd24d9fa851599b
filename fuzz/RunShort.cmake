cmake_minimum_required(VERSION 3.25)
# The short run of one fuzz target in the test suite: its seeds (crashes found before are kept
# there) and RUNS inputs made from them, with a fixed seed so that a failure repeats. New inputs go
# to SCRATCH, never to the seeds.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/corpus" "${SCRATCH}/crashes")
execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -max_len=16384 -timeout=10 -rss_limit_mb=2048
          -artifact_prefix=${SCRATCH}/crashes/ "${SCRATCH}/corpus" "${SEEDS}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${output}\nThe fuzz target failed (status ${status}); the input is in ${SCRATCH}/crashes")
endif()
