# Fails when a source file is not formatted as the committed .clang-format says.
# Run: cmake -DROOT=<source tree> -DCLANG_FORMAT=<clang-format> -P cmake/CheckFormat.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "ROOT and CLANG_FORMAT must be set")
endif()

file(GLOB_RECURSE sources
  "${ROOT}/app/*.cpp" "${ROOT}/app/*.h" "${ROOT}/base/*.cpp" "${ROOT}/base/*.h"
  "${ROOT}/config/*.cpp" "${ROOT}/config/*.h" "${ROOT}/documents/*.cpp" "${ROOT}/documents/*.h"
  "${ROOT}/editing/*.cpp" "${ROOT}/editing/*.h" "${ROOT}/tools/*.cpp" "${ROOT}/tools/*.h"
  "${ROOT}/ui/*.cpp" "${ROOT}/ui/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h"
  "${ROOT}/bench/*.cpp")
# Test fixtures are inputs, not code of ours.
list(FILTER sources EXCLUDE REGEX "/tests/data/")

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Some files differ from .clang-format; run: clang-format -i <file>")
endif()
list(LENGTH sources count)
message(STATUS "Format: ${count} files follow .clang-format")
