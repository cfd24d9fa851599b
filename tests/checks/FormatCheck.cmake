cmake_minimum_required(VERSION 3.25)
# Fails when a tracked .cpp or .h file differs from what clang-format makes of it with the
# repository's .clang-format. Mend with: clang-format -i FILE...
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format was not found: scripts/install-deps.sh installs it")
endif()
execute_process(COMMAND git ls-files -- "*.cpp" "*.h"
  WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE tracked RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # Not a git checkout: every source file of the tree.
  file(GLOB_RECURSE tracked RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
  list(FILTER tracked EXCLUDE REGEX "^build/")
else()
  string(REPLACE "\n" ";" tracked "${tracked}")
endif()
list(FILTER tracked EXCLUDE REGEX "^$")
execute_process(COMMAND "${CLANG_FORMAT}" --style=file --dry-run --Werror ${tracked}
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status ERROR_VARIABLE findings)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${findings}\nThese files are not formatted: run clang-format -i on them.")
endif()
list(LENGTH tracked count)
message(STATUS "${count} files formatted")
