# Helpers shared by every module, test and benchmark.

# What runs a test that needs a real display: it gives the test an X server
# of its own.
set(ZYV_OWN_DISPLAY ${PROJECT_SOURCE_DIR}/tests/support/own_display.sh)

add_library(zyv_warnings INTERFACE)
target_compile_options(zyv_warnings INTERFACE -Wall -Wextra
  $<$<BOOL:${ZYV_WERROR}>:-Werror>)

# Tests build records naming only the fields a case is about, the others
# keeping their defaults. The switch follows -Wextra here because clang reads
# warning options in order (gcc lets an explicit -Wno- win wherever it is).
add_library(zyv_test_warnings INTERFACE)
target_compile_options(zyv_test_warnings INTERFACE -Wall -Wextra
  -Wno-missing-field-initializers $<$<BOOL:${ZYV_WERROR}>:-Werror>)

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
  set(${out_var} "HOME=${home}" "ZYV_TEST_HOME=${home}" "XDG_CONFIG_HOME=${home}/.config" "XDG_CACHE_HOME=${home}/.cache"
    "XDG_DATA_HOME=${home}/.local/share" "XDG_STATE_HOME=${home}/.local/state" PARENT_SCOPE)
endfunction()

# The modules' closure below zyv_app: `statics` gets every static library of
# ours it reaches, `externals` everything else it links (other projects'
# libraries and flags), objects Qt attaches to a library left out.
function(zyv_link_closure root statics_var externals_var)
  set(pending ${root})
  set(seen)
  set(statics)
  set(externals)
  while(pending)
    list(POP_FRONT pending item)
    # Private dependencies of a static library come wrapped in LINK_ONLY.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "" OR item IN_LIST seen OR item MATCHES "TARGET_OBJECTS")
      continue()
    endif()
    list(APPEND seen ${item})
    if(TARGET ${item})
      get_target_property(type ${item} TYPE)
      get_target_property(imported ${item} IMPORTED)
      if(NOT imported AND item MATCHES "^zyv_" AND type STREQUAL "STATIC_LIBRARY")
        list(APPEND statics ${item})
      elseif(NOT imported AND type STREQUAL "INTERFACE_LIBRARY")
        # zyv_warnings and the like: only compile options, nothing to link.
      else()
        list(APPEND externals ${item})
        continue()
      endif()
      get_target_property(deps ${item} INTERFACE_LINK_LIBRARIES)
      if(deps)
        list(APPEND pending ${deps})
      endif()
    else()
      list(APPEND externals ${item})
    endif()
  endwhile()
  set(${statics_var} ${statics} PARENT_SCOPE)
  set(${externals_var} ${externals} PARENT_SCOPE)
endfunction()

# zyv_add_test_runtime(): the program's modules as one shared library for the
# test programs. Linked statically, each of the ~250 window and service tests
# carried its own 30-70 MB copy of them, and a clean build outgrew a CI
# machine's disk. Every object of every module is kept (whole archive), so a
# test finds whatever it calls, and the library binds its own calls to
# itself, so loading it costs a test little more than a static program.
function(zyv_add_test_runtime)
  zyv_link_closure(zyv_app statics externals)
  set(stub ${PROJECT_BINARY_DIR}/zyv_test_runtime.cpp)
  # Written only when its text changes: a new stamp at each configure would
  # relink the runtime and every test.
  file(CONFIGURE OUTPUT ${stub} CONTENT "// The test runtime is the modules' own objects; see cmake/zyv.cmake.\n")
  add_library(zyv_test_runtime SHARED ${stub})
  set(whole)
  foreach(lib IN LISTS statics)
    list(APPEND whole $<TARGET_FILE:${lib}>)
  endforeach()
  # Linking zyv_app brings the objects Qt attaches to it (resources, the QML
  # cache's loader) and every library below ours.
  target_link_libraries(zyv_test_runtime PRIVATE zyv_app)
  target_link_options(zyv_test_runtime PRIVATE -Wl,-Bsymbolic-functions
    -Wl,--whole-archive ${whole} -Wl,--no-whole-archive)
  # What a test compiles and links against instead of the static modules.
  add_library(zyv_test_runtime_usage INTERFACE)
  target_link_libraries(zyv_test_runtime_usage INTERFACE zyv_test_runtime ${externals})
  foreach(prop INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    set_property(TARGET zyv_test_runtime_usage APPEND PROPERTY INTERFACE_${prop}
      $<TARGET_PROPERTY:zyv_app,INTERFACE_${prop}>)
  endforeach()
  # Every such test joins the job threads and waits for the shared thread
  # pool before the process ends, as the program's quit does.
  add_library(zyv_test_pool_at_exit OBJECT ${PROJECT_SOURCE_DIR}/tests/support/pool_at_exit.cpp)
  target_link_libraries(zyv_test_pool_at_exit PRIVATE Qt6::Core GTest::gtest zyv_warnings)
  target_include_directories(zyv_test_pool_at_exit PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_sources(zyv_test_runtime_usage INTERFACE $<TARGET_OBJECTS:zyv_test_pool_at_exit>)
  set_property(GLOBAL PROPERTY ZYV_RUNTIME_STATICS ${statics})
endfunction()

# zyv_add_test(module NAME name [SOURCES …] [DEPS …] [LABELS ui peer …]
#              [ENV VAR=value …] [TIMEOUT s] [NO_DISCOVER])
# Builds the GoogleTest binary test_<module>_<name> (sources default to
# tests/<module>/<name>_test.cpp), links zyv_<module> plus DEPS and registers
# every test case with the CTest label <module> plus LABELS. Tests labelled
# `ui` run on a virtual display of their own (tests/support/own_display.sh).
# NO_DISCOVER registers the binary as one test, for suites whose cases share
# state or a window.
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
  set(link ${module_lib} ${T_DEPS})
  # A test of the window, its panels or the services links the shared test
  # runtime in place of every static module (see zyv_add_test_runtime).
  get_property(runtime_statics GLOBAL PROPERTY ZYV_RUNTIME_STATICS)
  set(use_runtime OFF)
  foreach(lib IN LISTS link)
    if(runtime_statics AND lib MATCHES "^zyv_(app|panels|panel_api|dock|panel_kit|services)$")
      set(use_runtime ON)
    endif()
  endforeach()
  if(use_runtime)
    set(runtime_link zyv_test_runtime_usage)
    foreach(lib IN LISTS link)
      if(lib IN_LIST runtime_statics)
        continue()
      endif()
      # A test helper library built on the modules names its own variant
      # built on the runtime.
      if(TARGET ${lib})
        get_target_property(variant ${lib} ZYV_RUNTIME_VARIANT)
        if(variant)
          set(lib ${variant})
        endif()
      endif()
      list(APPEND runtime_link ${lib})
    endforeach()
    set(link ${runtime_link})
  endif()
  target_link_libraries(${target} PRIVATE ${link} GTest::gmock ${main} zyv_test_warnings)
  # Each test process moves into a home of its own (tests/support/own_home.cpp).
  if(NOT TARGET zyv_test_own_home)
    add_library(zyv_test_own_home OBJECT ${PROJECT_SOURCE_DIR}/tests/support/own_home.cpp)
    target_link_libraries(zyv_test_own_home PRIVATE zyv_warnings)
  endif()
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:zyv_test_own_home>)
  # A test's own code is optimised for compiling fast and stepping through:
  # half the build is test files, and what they call is the modules' -O2 code.
  target_compile_options(${target} PRIVATE -Og)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    ZYV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZYV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(labels ${module} ${T_LABELS})
  zyv_test_home_env(${target} home_env)
  set(env "QT_QPA_PLATFORM=offscreen" ${home_env} ${T_ENV})
  # A test on a real display gets an X server of its own (ZYV_OWN_DISPLAY),
  # so such tests run side by side.
  set(runner "")
  if("ui" IN_LIST T_LABELS)
    set(env ${home_env} ${T_ENV})
    set(runner ${ZYV_OWN_DISPLAY})
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${ZYV_OWN_DISPLAY})
  endif()
  # A run with no timings of its own yet starts the tests given the longest
  # time first (COST): those are the slow ones, and one left to the end runs
  # alone.
  if(T_NO_DISCOVER)
    add_test(NAME ${target} COMMAND ${runner} $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES LABELS "${labels}" TIMEOUT ${T_TIMEOUT}
      COST ${T_TIMEOUT} ENVIRONMENT "${env}")
  else()
    gtest_discover_tests(${target}
      # Listed as each program is linked, in the parallel build, rather than
      # one after another as the test run starts.
      DISCOVERY_MODE POST_BUILD
      DISCOVERY_TIMEOUT 60
      TEST_LIST ${target}_TESTS)
    # The discovered cases get their properties from a file read after the
    # discovery's own: handed through its PROPERTIES, a list value (two
    # labels, two variables) is flattened into the property names.
    set(properties ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
    file(GENERATE OUTPUT ${properties} CONTENT
      "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS [==[${labels}]==] TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT} ENVIRONMENT [==[${env}]==])\nendif()\n")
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
