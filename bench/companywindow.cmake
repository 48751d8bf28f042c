# The company window's store of a company with many services and inspections, against raw
# inserts of the same rows in one transaction.
vorkan_benchmark(salvaazienda LINK vorkan_services vorkan_bench_support vorkan_records_company)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_salvaazienda VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_salvaazienda vorkan_archivio_modello_file)
