# Precompiled headers: the Qt and standard headers nearly every file includes,
# compiled once per target instead of once per batch. Only with clang: GCC's are
# over 100 MB each, and reading one into every batch of a unity build costs more
# than parsing the headers it saves. Not in the sanitizers' build either: there
# they took a gigabyte and a half of disk and the build was no quicker for them.
set(CORVANE_PCH <QString> <QStringList> <QHash> <QList> <memory> <vector> <functional>)

# corvane_precompile(<target> [TEST]): the common headers, and GoogleTest's for tests.
function(corvane_precompile target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    return()
  elseif(ARG_TEST)
    target_precompile_headers(${target} PRIVATE ${CORVANE_PCH} <gtest/gtest.h>)
  else()
    target_precompile_headers(${target} PRIVATE ${CORVANE_PCH})
  endif()
endfunction()

# corvane_test(<name> SOURCES <files...> LIBS <targets...> [SHARDS <n>])
# One GoogleTest binary that CTest runs as a few shards (four unless told), each a
# share of its cases in one process: every test process loads the Qt libraries
# and makes an application, which a process per case paid more than a thousand
# times over.
function(corvane_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  corvane_precompile(${name} TEST)
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 4)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.${shard} COMMAND ${name})
    set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# corvane_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(corvane_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
