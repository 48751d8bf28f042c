# The document-kind lists against a raw walk of the constant table in the same run.
add_executable(vorkan_bench_identita ${CMAKE_CURRENT_SOURCE_DIR}/identita_bench.cpp)
target_compile_options(vorkan_bench_identita PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_link_libraries(vorkan_bench_identita PRIVATE vorkan_core_identity benchmark::benchmark Qt6::Core)
