# The data repairs against the raw Firebird client in the same run.
add_executable(vorkan_bench_bonifiche ${CMAKE_CURRENT_SOURCE_DIR}/bonifiche_bench.cpp)
target_compile_options(vorkan_bench_bonifiche PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_link_libraries(vorkan_bench_bonifiche PRIVATE vorkan_bench_support vorkan_services
  benchmark::benchmark Qt6::Core)
