# Schema step 1.1.4 on a practice of 20,000 employees and 50,000 visits, against the same
# statements run raw through the Firebird client.
add_executable(vorkan_bench_aggiornamento ${CMAKE_CURRENT_SOURCE_DIR}/aggiornamento_bench.cpp)
target_compile_options(vorkan_bench_aggiornamento PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_link_libraries(vorkan_bench_aggiornamento PRIVATE vorkan_bench_support vorkan_shell_upgrade
  benchmark::benchmark Qt6::Core)
target_compile_definitions(vorkan_bench_aggiornamento PRIVATE
  VORKAN_SCHEMA_BASE="${PROJECT_SOURCE_DIR}/schema/base"
  VORKAN_DATA_DIR="${PROJECT_SOURCE_DIR}/data")

# The start-up schema step on a current database (probes only), against one raw catalogue
# query listing every column.
add_executable(vorkan_bench_aggiornamento_avvio ${CMAKE_CURRENT_SOURCE_DIR}/aggiornamento_avvio_bench.cpp)
target_compile_options(vorkan_bench_aggiornamento_avvio PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_link_libraries(vorkan_bench_aggiornamento_avvio PRIVATE vorkan_bench_support vorkan_shell_upgrade
  benchmark::benchmark Qt6::Core)
target_compile_definitions(vorkan_bench_aggiornamento_avvio PRIVATE
  VORKAN_SCHEMA_BASE="${PROJECT_SOURCE_DIR}/schema/base"
  VORKAN_DATA_DIR="${PROJECT_SOURCE_DIR}/data")

# Schema steps 1.2.0 to 1.3.8 on a practice at 1.1.4 of 20,000 employees and 50,000
# visits, against the same statements and row updates run raw through the Firebird client.
add_executable(vorkan_bench_aggiornamento_1_3_8 ${CMAKE_CURRENT_SOURCE_DIR}/aggiornamento_1_3_8_bench.cpp)
target_compile_options(vorkan_bench_aggiornamento_1_3_8 PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_link_libraries(vorkan_bench_aggiornamento_1_3_8 PRIVATE vorkan_bench_support vorkan_shell_upgrade
  benchmark::benchmark Qt6::Core)
target_compile_definitions(vorkan_bench_aggiornamento_1_3_8 PRIVATE
  VORKAN_SCHEMA_BASE="${PROJECT_SOURCE_DIR}/schema/base"
  VORKAN_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
