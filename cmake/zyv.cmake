# Helpers shared by every module, test and benchmark.

add_library(zyv_warnings INTERFACE)
target_compile_options(zyv_warnings INTERFACE -Wall -Wextra
  $<$<BOOL:${ZYV_WERROR}>:-Werror>)

# zyv_add_module(name [SOURCES …] [DEPS …] [PRIVATE_DEPS …])
# Creates the static library zyv_<name> from src/<name>. Without SOURCES every
# .cpp below src/<name> is compiled, so adding a file needs no CMake edit.
# DEPS are public (other zyv modules, libraries whose types appear in headers);
# PRIVATE_DEPS stay inside the module.
function(zyv_add_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT M_SOURCES)
    file(GLOB_RECURSE M_SOURCES CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  endif()
  if(NOT M_SOURCES)
    # A module being started has no sources yet; keep the configure working.
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/zyv_${name}_empty.cpp)
    file(WRITE ${empty} "// module zyv_${name} has no sources yet\n")
    set(M_SOURCES ${empty})
  endif()
  add_library(zyv_${name} STATIC ${M_SOURCES})
  target_include_directories(zyv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zyv_${name} PUBLIC ${M_DEPS} PRIVATE zyv_warnings ${M_PRIVATE_DEPS})
endfunction()

# zyv_test_home_env(name out_var): the environment that gives the test `name`
# a home of its own under the build folder, so nothing a test process or Qt
# writes on its behalf (the QML disk cache under the cache home, a data or
# settings folder resolved from the defaults) lands in the user's home. The
# runtime folder is left alone: sockets need its short path.
function(zyv_test_home_env name out_var)
  set(home ${PROJECT_BINARY_DIR}/test-homes/${name})
  file(MAKE_DIRECTORY ${home})
  set(${out_var} "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config" "XDG_CACHE_HOME=${home}/.cache"
    "XDG_DATA_HOME=${home}/.local/share" "XDG_STATE_HOME=${home}/.local/state" PARENT_SCOPE)
endfunction()

# zyv_add_test(module NAME name [SOURCES …] [DEPS …] [LABELS ui peer …]
#              [ENV VAR=value …] [TIMEOUT s] [NO_DISCOVER])
# Builds the GoogleTest binary test_<module>_<name> (sources default to
# tests/<module>/<name>_test.cpp), links zyv_<module> plus DEPS and registers
# every test case with the CTest label <module> plus LABELS. Tests labelled
# `ui` run under Xvfb (scripts/test). NO_DISCOVER registers the binary as one
# test, for suites whose cases share state or a display.
function(zyv_add_test module)
  cmake_parse_arguments(T "NO_DISCOVER;NO_MAIN" "NAME;TIMEOUT" "SOURCES;DEPS;LABELS;ENV" ${ARGN})
  if(NOT T_NAME)
    message(FATAL_ERROR "zyv_add_test(${module}) needs NAME")
  endif()
  if(NOT T_SOURCES)
    set(T_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${T_NAME}_test.cpp)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(target test_${module}_${T_NAME})
  add_executable(${target} ${T_SOURCES})
  set(main GTest::gtest_main)
  if(T_NO_MAIN)
    set(main GTest::gtest)
  endif()
  set(module_lib)
  if(TARGET zyv_${module})
    set(module_lib zyv_${module})
  endif()
  target_link_libraries(${target} PRIVATE ${module_lib} ${T_DEPS} GTest::gmock ${main} zyv_warnings)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    ZYV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZYV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(labels ${module} ${T_LABELS})
  zyv_test_home_env(${target} home_env)
  set(env "QT_QPA_PLATFORM=offscreen" ${home_env} ${T_ENV})
  # Tests on the real display share one X server: a window mapped by one
  # over another's sends that one pointer leave and enter events, so they
  # take turns.
  set(lock "")
  if("ui" IN_LIST T_LABELS)
    set(env ${home_env} ${T_ENV})
    set(lock RESOURCE_LOCK display)
  endif()
  if(T_NO_DISCOVER)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS "${labels}" TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "${env}" ${lock})
  else()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      TEST_LIST ${target}_TESTS)
    # The discovered cases get their properties from a file read after the
    # discovery's own: handed through its PROPERTIES, a list value (two
    # labels, two variables) is flattened into the property names.
    set(properties ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
    file(GENERATE OUTPUT ${properties} CONTENT
      "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS [==[${labels}]==] TIMEOUT ${T_TIMEOUT} ENVIRONMENT [==[${env}]==] ${lock})\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
  endif()
endfunction()

# zyv_add_bench(name SOURCES … DEPS …): a Google Benchmark binary bench_<name>.
function(zyv_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(bench_${name} ${B_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${B_DEPS} benchmark::benchmark zyv_warnings)
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench)
  # scripts/bench runs what this list names, not every target that merely
  # starts with bench_ (Qt adds _autogen, _qmllint and others beside them).
  set_property(GLOBAL APPEND PROPERTY ZYV_BENCH_TARGETS bench_${name})
endfunction()

# zyv_add_fuzzer(name SOURCES … DEPS …): a libFuzzer harness fuzz_<name>,
# built only with -DZYV_FUZZ=ON under clang.
function(zyv_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(fuzz_${name} ${F_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE ${F_DEPS})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
