# Helpers shared by every folder: one static library per folder, its tests beside it,
# and one set of precompiled headers reused by all targets.
include(GoogleTest)

set(VORKAN_COMPILE_OPTIONS -Wall -Wextra -Wno-unused-parameter)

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

# vorkan_test(<name> SOURCES ... LINK ... [WIDGETS])
# One test program per folder, registered with CTest test by test.
function(vorkan_test name)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VORKAN_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE ${A_LINK} vorkan_test_support GTest::gtest GTest::gmock)
  if(A_WIDGETS)
    target_link_libraries(${name} PRIVATE vorkan_test_main_widgets)
  else()
    target_link_libraries(${name} PRIVATE vorkan_test_main)
  endif()
  target_compile_definitions(${name} PRIVATE VORKAN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  # Tests copy the template database; it is built before they run.
  add_dependencies(${name} vorkan_archivio_modello_file)
  if(NOT A_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM vorkan_pch_test)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
