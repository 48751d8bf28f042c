# The code tables written as the exchange's XML, against the raw client and pugixml.
add_executable(vorkan_bench_codici ${CMAKE_CURRENT_SOURCE_DIR}/codici_bench.cpp)
target_compile_options(vorkan_bench_codici PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_link_libraries(vorkan_bench_codici PRIVATE vorkan_bench_support vorkan_core_codes
  benchmark::benchmark Qt6::Core)
