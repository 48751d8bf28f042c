# Helpers shared by every folder: one shared library per folder, its tests beside it, and
# the precompiled headers that all targets of a kind reuse.
include(GoogleTest)

# Warnings of our own targets; Qt and the other libraries come in as system headers.
set(VORKAN_COMPILE_OPTIONS -Wall -Wextra -Wno-unused-parameter -Wshadow -Wpedantic -Wold-style-cast -Wconversion)
# clang's -Wconversion also takes in the sign changes that GCC's leaves out in C++, and its
# -Wshadow the variables of the other sources of a unity batch: GCC's build keeps the rules.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND VORKAN_COMPILE_OPTIONS -Wno-sign-conversion -Wno-shadow)
  # Without its time stamp in the precompiled header ccache can reuse what includes it.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
if(VORKAN_WERROR)
  list(APPEND VORKAN_COMPILE_OPTIONS -Werror)
endif()
# Test code is compiled at -Og: at run time the tests spend their time in the libraries, and
# at -O2 the expansions of their checks took most of the build (the last -O on a line wins).
# The sanitized tree compiles all of its code at -O0 (below).
if(VORKAN_SANITIZE AND NOT VORKAN_FUZZ)
  set(VORKAN_TEST_COMPILE_OPTIONS ${VORKAN_COMPILE_OPTIONS} -O0)
else()
  set(VORKAN_TEST_COMPILE_OPTIONS ${VORKAN_COMPILE_OPTIONS} -Og)
endif()

# Address and undefined-behaviour checks for every target, the precompiled headers too.
if(VORKAN_SANITIZE)
  if(VORKAN_FUZZ)
    # The fuzz tree's code counts the paths an input takes, for libFuzzer to steer by, and
    # checks addresses. Undefined behaviour is left to the sanitized tree, which runs every
    # test under it: here its checks took a third of the build.
    set(VORKAN_SANITIZER_FLAGS -fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer)
  else()
    set(VORKAN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  endif()
  add_compile_options(${VORKAN_SANITIZER_FLAGS})
  add_link_options(${VORKAN_SANITIZER_FLAGS})
  # The sanitized tree at -O0: every check stays (none is optimised away), the build takes 40 %
  # less CPU than at -O1, and its tests, which wait on Firebird, files and process starts more
  # than on our code, took no longer. A fuzz tree run for hours is steered faster at -O1; one
  # that only replays the seeds can take -O0 too.
  if(VORKAN_FUZZ)
    set(VORKAN_FUZZ_OTTIMIZZAZIONE 1 CACHE STRING "Optimisation level of the fuzz tree: 1 for long runs, 0 to replay the seeds")
    add_compile_options(-O${VORKAN_FUZZ_OTTIMIZZAZIONE})
  else()
    add_compile_options(-O0)
  endif()
  # Debug sections compressed (zlib) in the objects and the programs: the reports still name
  # file and line, and the largest test program stays small.
  add_compile_options(-gz)
  add_link_options(-gz)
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

# The project's libraries are shared: each program links only its own objects, and a change
# in a library relinks that library alone. A library must link every library whose symbols it
# uses (--no-undefined), so the layer rule of the link lines holds for what the code calls too.
# Programs find them in the build tree by their build RPATH, installed beside each other.
include(GNUInstallDirs)
set(VORKAN_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/vorkan)
set(VORKAN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vorkan)

# Precompiled headers, one per kind of target that can share them: a PCH is valid only for
# sources compiled with the macros it was made with, and the tests' carry Google Test's.
set(VORKAN_PCH_CORE
  <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant> <QDate> <QDateTime>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QRegularExpression> <QDebug> <QObject>
  <memory> <vector> <string> <optional> <functional> <algorithm> <stdexcept> <variant>)
set(VORKAN_PCH_FINESTRE
  <QApplication> <QWidget> <QDialog> <QDialogButtonBox> <QVBoxLayout> <QHBoxLayout> <QGridLayout>
  <QFormLayout> <QLabel> <QPushButton> <QToolButton> <QLineEdit> <QComboBox> <QCheckBox> <QGroupBox>
  <QTabWidget> <QTableWidget> <QTableView> <QHeaderView> <QListWidget> <QPlainTextEdit> <QKeyEvent>)
# Libraries that bring -pthread (pcsclite, Google Test) define _REENTRANT, which a PCH must
# agree with: every target compiles with it.
add_compile_options(-pthread)
file(WRITE ${CMAKE_BINARY_DIR}/pch_dummy.cpp "")
function(vorkan_pch nome)
  cmake_parse_arguments(A "" "" "LINK;HEADERS;OPTIONS" ${ARGN})
  add_library(${nome} OBJECT ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
  target_link_libraries(${nome} PUBLIC ${A_LINK})
  target_compile_options(${nome} PRIVATE ${A_OPTIONS})
  target_precompile_headers(${nome} PRIVATE ${A_HEADERS})
  set_target_properties(${nome} PROPERTIES AUTOMOC OFF)
endfunction()
vorkan_pch(vorkan_pch_core LINK Qt6::Core HEADERS ${VORKAN_PCH_CORE} OPTIONS ${VORKAN_COMPILE_OPTIONS})
vorkan_pch(vorkan_pch_test LINK Qt6::Core GTest::gtest GTest::gmock
  HEADERS ${VORKAN_PCH_CORE} <QTemporaryDir> <gtest/gtest.h> OPTIONS ${VORKAN_TEST_COMPILE_OPTIONS})
# In the build of the code without windows alone, nothing uses these two.
if(NOT VORKAN_SOLO_SENZA_FINESTRE)
  vorkan_pch(vorkan_pch_finestre LINK Qt6::Widgets HEADERS ${VORKAN_PCH_CORE} ${VORKAN_PCH_FINESTRE}
    OPTIONS ${VORKAN_COMPILE_OPTIONS})
  vorkan_pch(vorkan_pch_test_finestre LINK Qt6::Widgets GTest::gtest GTest::gmock
    HEADERS ${VORKAN_PCH_CORE} ${VORKAN_PCH_FINESTRE} <QTemporaryDir> <gtest/gtest.h>
    OPTIONS ${VORKAN_TEST_COMPILE_OPTIONS})
endif()

# vorkan_library(<name> [WIDGETS] SOURCES ... LINK ...)
# Builds the shared library of the current folder, installed with the program.
function(vorkan_library name)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VORKAN_LIBRERIE ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VORKAN_COMPILE_OPTIONS} -fno-semantic-interposition)
  # clang links its sanitizers' run time into programs alone: a sanitized library leaves their
  # symbols to the program (the other builds keep the rule).
  if(NOT (VORKAN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  target_link_libraries(${name} PUBLIC Qt6::Core ${A_LINK})
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
  if(A_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    if(VORKAN_SOLO_SENZA_FINESTRE)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
      return()
    endif()
    target_precompile_headers(${name} REUSE_FROM vorkan_pch_finestre)
  else()
    target_precompile_headers(${name} REUSE_FROM vorkan_pch_core)
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION ${VORKAN_INSTALL_LIBDIR} COMPONENT programma)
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

# vorkan_percorsi_test(<target> <Name> <path> [<Name> <path>]...)
# Paths a test program needs (its data folder, the stand-in programs it starts, ...), as the
# arrays vorkan::test::percorsi::<Name> (tests/support/cartelladati.h) of one generated
# source per program: the other sources carry no absolute path, so they share ccache objects
# between clones and join the unity batches. The source includes nothing: it compiles in no
# time. A path may be a generator expression ($<TARGET_FILE:...>).
function(vorkan_percorsi_test bersaglio)
  get_target_property(gia ${bersaglio} VORKAN_PERCORSI)
  if(NOT gia)
    get_target_property(cartella ${bersaglio} BINARY_DIR)
    set(sorgente ${cartella}/${bersaglio}_percorsi.cpp)
    file(GENERATE OUTPUT ${sorgente} CONTENT
      "// The paths of ${bersaglio}, from vorkan_percorsi_test.\nnamespace vorkan::test::percorsi {\n$<JOIN:$<TARGET_GENEX_EVAL:${bersaglio},$<TARGET_PROPERTY:${bersaglio},VORKAN_PERCORSI>>,;\n>;\n} // namespace vorkan::test::percorsi\n")
    target_sources(${bersaglio} PRIVATE ${sorgente})
    set_source_files_properties(${sorgente} TARGET_DIRECTORY ${bersaglio}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  endif()
  set(coppie ${ARGN})
  while(coppie)
    list(POP_FRONT coppie nome percorso)
    string(REPLACE "\\" "\\\\" percorso "${percorso}")
    string(REPLACE "\"" "\\\"" percorso "${percorso}")
    set_property(TARGET ${bersaglio} APPEND PROPERTY VORKAN_PERCORSI "extern const char ${nome}[] = \"${percorso}\"")
  endwhile()
endfunction()

# vorkan_cartella_dati(<target> <folder>): the test program's data folder,
# vorkan::test::CartellaDati().
function(vorkan_cartella_dati bersaglio cartella)
  vorkan_percorsi_test(${bersaglio} CartellaDati ${cartella})
endfunction()

# vorkan_test(<name> SOURCES ... LINK ... [WIDGETS | GUI] [SUITES <suite>...])
# One test program per folder, registered with CTest test by test. A suite named in
# SUITES is one CTest entry instead, so that its SetUpTestSuite runs once for all its
# tests, as it was written to.
function(vorkan_test name)
  cmake_parse_arguments(A "WIDGETS;GUI" "" "SOURCES;LINK;SUITES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VORKAN_TEST_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE ${A_LINK} vorkan_test_support GTest::gtest GTest::gmock)
  if(A_WIDGETS)
    target_link_libraries(${name} PRIVATE vorkan_test_main_widgets)
  elseif(A_GUI)
    # Fonts and text layout (QTextDocument) without widgets.
    target_link_libraries(${name} PRIVATE vorkan_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE vorkan_test_main)
  endif()
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data)
    vorkan_cartella_dati(${name} ${CMAKE_CURRENT_SOURCE_DIR}/data)
  endif()
  # Tests copy the template database; it is built before they run.
  add_dependencies(${name} vorkan_archivio_modello_file)
  # The build of the code without windows leaves the window tests out, unregistered; a tree
  # without VORKAN_TEST_SENZA_FINESTRE leaves out the others, which that build runs.
  if((A_WIDGETS AND VORKAN_SOLO_SENZA_FINESTRE) OR (NOT A_WIDGETS AND NOT VORKAN_TEST_SENZA_FINESTRE))
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON VORKAN_NON_REGISTRATO ON)
    if(NOT A_WIDGETS)
      set_property(GLOBAL APPEND PROPERTY VORKAN_TEST_LASCIATI ${name})
    endif()
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY VORKAN_TEST_REGISTRATI ${name})
  if(A_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM vorkan_pch_test_finestre)
  else()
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
  # The benchmarks are not run under the sanitizers.
  if(VORKAN_SOLO_SENZA_FINESTRE)
    set_target_properties(${bersaglio} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_compile_options(${bersaglio} PRIVATE ${VORKAN_COMPILE_OPTIONS})
  target_link_libraries(${bersaglio} PRIVATE ${A_LINK} benchmark::benchmark Qt6::Core)
  target_precompile_headers(${bersaglio} REUSE_FROM vorkan_pch_bench)
  if(A_SCHEMA)
    vorkan_definizioni_percorso(${bersaglio}
      VORKAN_SCHEMA_BASE="${PROJECT_SOURCE_DIR}/schema/base" VORKAN_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  endif()
endfunction()
