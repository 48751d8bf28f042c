# The company records on copies of the template database of the tests, against the raw
# Firebird client in the same run.
vorkan_benchmark(aziende LINK vorkan_bench_support vorkan_records_company)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
target_compile_definitions(vorkan_bench_aziende PRIVATE VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_aziende vorkan_archivio_modello_file)

# The municipalities list through its list class, against the raw client in the same run.
vorkan_benchmark(luoghi LINK vorkan_bench_support vorkan_records_company)
target_compile_definitions(vorkan_bench_luoghi PRIVATE VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_luoghi vorkan_archivio_modello_file)
