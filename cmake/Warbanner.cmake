# Shared build settings: warnings, sanitizers and the per-layer library helper.

add_library(warbanner_options INTERFACE)
target_compile_options(warbanner_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_include_directories(warbanner_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
# The version text, written once from project(VERSION).
configure_file(${PROJECT_SOURCE_DIR}/foundation/shell/VersionText.h.in
  ${PROJECT_BINARY_DIR}/generated/foundation/shell/VersionText.h @ONLY)
# The checkout's path for the test fixtures (kept out of __FILE__, which a compiler cache may shorten).
configure_file(${PROJECT_SOURCE_DIR}/tests/fixtures/SourceRoot.h.in
  ${PROJECT_BINARY_DIR}/generated/tests/fixtures/SourceRoot.h @ONLY)
if(WARBANNER_SANITIZE)
  target_compile_options(warbanner_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(warbanner_options INTERFACE -fsanitize=address,undefined)
endif()

# warbanner_layer(NAME DIRS dir... DEPS target...)
# A static library of every .cpp under the given folders (recursively).
function(warbanner_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX ${pattern})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC warbanner_options ${ARG_DEPS})
endfunction()

# warbanner_test(NAME DIRS dir... DEPS target...)
# One GoogleTest runner of every .cpp under the given test folders.
function(warbanner_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*.cpp)
    # Helpers under a support/ folder are a library of their own, shared with the benchmarks; the
    # auto-play program under autoplay/ is built by its own list.
    list(FILTER found EXCLUDE REGEX "(^|/)(support|autoplay)/")
    list(TRANSFORM found PREPEND ${dir}/)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
