# Helpers shared by every folder: one static library per folder, its tests beside it,
# and one set of precompiled headers reused by all targets.
include(GoogleTest)

# Warnings of our own targets; Qt and the other libraries come in as system headers.
set(VORKAN_COMPILE_OPTIONS -Wall -Wextra -Wno-unused-parameter -Wshadow -Wpedantic -Wold-style-cast -Wconversion)
if(VORKAN_WERROR)
  list(APPEND VORKAN_COMPILE_OPTIONS -Werror)
endif()

# Address and undefined-behaviour checks for every target, the precompiled headers too.
if(VORKAN_SANITIZE)
  set(VORKAN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${VORKAN_SANITIZER_FLAGS})
  add_link_options(${VORKAN_SANITIZER_FLAGS})
  # Leaks fail a test, but for what Qt, fontconfig and Firebird keep until exit by design.
  set(VORKAN_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/sanitizer/lsan.supp:print_suppressions=0:use_tls=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
# Prefix of the commands that run a program of ours during the build or the tests: it
# gives them the sanitizers' options, and is empty in a normal build.
if(VORKAN_SANITIZE)
  set(VORKAN_LANCIO ${CMAKE_COMMAND} -E env ${VORKAN_SANITIZER_ENVIRONMENT})
else()
  set(VORKAN_LANCIO "")
endif()

# Precompiled headers: one for QtCore code, one for window code.
file(WRITE ${CMAKE_BINARY_DIR}/pch_dummy.cpp "")
add_library(vorkan_pch_core OBJECT ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
target_link_libraries(vorkan_pch_core PUBLIC Qt6::Core)
target_compile_options(vorkan_pch_core PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_precompile_headers(vorkan_pch_core PRIVATE
  <QString> <QStringList> <QList> <QHash> <QMap> <QVariant> <QDate> <QDateTime>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QRegularExpression> <QDebug>
  <memory> <vector> <string> <optional> <functional> <algorithm> <stdexcept> <variant>)
set_target_properties(vorkan_pch_core PROPERTIES AUTOMOC OFF)

add_library(vorkan_pch_test OBJECT ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
target_link_libraries(vorkan_pch_test PUBLIC Qt6::Core GTest::gtest GTest::gmock)
target_compile_options(vorkan_pch_test PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_precompile_headers(vorkan_pch_test PRIVATE
  <QString> <QStringList> <QList> <QHash> <QVariant> <QDate> <QDateTime> <QByteArray>
  <QDir> <QFile> <QTemporaryDir> <memory> <vector> <string> <optional> <functional>
  <gtest/gtest.h>)
set_target_properties(vorkan_pch_test PROPERTIES AUTOMOC OFF)

# vorkan_library(<name> [WIDGETS] SOURCES ... LINK ...)
# Builds the static library of the current folder.
function(vorkan_library name)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VORKAN_LIBRERIE ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VORKAN_COMPILE_OPTIONS})
  target_link_libraries(${name} PUBLIC Qt6::Core ${A_LINK})
  if(A_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM vorkan_pch_core)
  endif()
endfunction()

# vorkan_definizioni_percorso(<target> NAME="value" ...)
# Gives each definition only to the target's sources that name it, directly or in a
# header of the repository they include (two levels deep). An absolute path on a compile line keeps ccache
# from sharing that object between clones at different paths, so it stays on the few
# files that need it. A file that starts using one needs a new configure run.
function(vorkan_definizioni_percorso bersaglio)
  get_target_property(sorgenti ${bersaglio} SOURCES)
  get_target_property(cartella ${bersaglio} SOURCE_DIR)
  foreach(definizione ${ARGN})
    string(REGEX MATCH "^[A-Za-z_0-9]+" nome "${definizione}")
    foreach(sorgente ${sorgenti})
      get_filename_component(file ${sorgente} ABSOLUTE BASE_DIR ${cartella})
      if(NOT EXISTS ${file})
        continue()
      endif()
      # The file and the repository headers it includes, two levels deep.
      set(da_leggere ${file})
      set(livello ${file})
      foreach(profondita 1 2)
        set(prossimo "")
        foreach(letto ${livello})
          file(STRINGS ${letto} inclusioni REGEX "^#include \"")
          foreach(riga ${inclusioni})
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" incluso "${riga}")
            if(EXISTS ${PROJECT_SOURCE_DIR}/${incluso})
              list(APPEND prossimo ${PROJECT_SOURCE_DIR}/${incluso})
            endif()
          endforeach()
        endforeach()
        list(REMOVE_DUPLICATES prossimo)
        list(APPEND da_leggere ${prossimo})
        set(livello ${prossimo})
      endforeach()
      foreach(letto ${da_leggere})
        file(STRINGS ${letto} usi REGEX "${nome}")
        if(usi)
          set_property(SOURCE ${sorgente} DIRECTORY ${cartella} APPEND PROPERTY COMPILE_DEFINITIONS "${definizione}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# vorkan_test(<name> SOURCES ... LINK ... [WIDGETS] [SUITES <suite>...])
# One test program per folder, registered with CTest test by test. A suite named in
# SUITES is one CTest entry instead, so that its SetUpTestSuite runs once for all its
# tests, as it was written to.
function(vorkan_test name)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;LINK;SUITES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VORKAN_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE ${A_LINK} vorkan_test_support GTest::gtest GTest::gmock)
  if(A_WIDGETS)
    target_link_libraries(${name} PRIVATE vorkan_test_main_widgets)
  else()
    target_link_libraries(${name} PRIVATE vorkan_test_main)
  endif()
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data)
    vorkan_definizioni_percorso(${name} VORKAN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  endif()
  # Tests copy the template database; it is built before they run.
  add_dependencies(${name} vorkan_archivio_modello_file)
  if(NOT A_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM vorkan_pch_test)
  endif()
  # The launcher rather than ENVIRONMENT, so that the discovery's listing run has it too.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${VORKAN_LANCIO}")
  set(esclusi "")
  foreach(suite IN LISTS A_SUITES)
    add_test(NAME ${suite} COMMAND ${name} --gtest_filter=${suite}.*)
    set_tests_properties(${suite} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    list(APPEND esclusi "${suite}.*")
  endforeach()
  if(esclusi)
    list(JOIN esclusi ":" esclusi)
    set(filtro TEST_FILTER "-${esclusi}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST ${filtro}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vorkan_benchmark(<name> LINK ... [SCHEMA])
# The benchmark program vorkan_bench_<name> from <name>_bench.cpp of the current folder;
# SCHEMA gives it the repository's base schema and reference lists.
function(vorkan_benchmark name)
  cmake_parse_arguments(A "SCHEMA" "" "LINK" ${ARGN})
  set(bersaglio vorkan_bench_${name})
  add_executable(${bersaglio} ${CMAKE_CURRENT_SOURCE_DIR}/${name}_bench.cpp)
  target_compile_options(${bersaglio} PRIVATE ${VORKAN_COMPILE_OPTIONS})
  target_link_libraries(${bersaglio} PRIVATE ${A_LINK} benchmark::benchmark Qt6::Core)
  if(A_SCHEMA)
    vorkan_definizioni_percorso(${bersaglio}
      VORKAN_SCHEMA_BASE="${PROJECT_SOURCE_DIR}/schema/base" VORKAN_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  endif()
endfunction()
