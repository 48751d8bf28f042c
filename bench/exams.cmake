# The audiometry record on a copy of the template database: the list load, the per-visit
# load and the XML, each against the raw client or plain pugixml in the same run.
vorkan_benchmark(esami LINK vorkan_bench_support vorkan_records_exams)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
target_compile_definitions(vorkan_bench_esami PRIVATE VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_esami vorkan_archivio_modello_file)

# The Titmus record: the list load and the XML, against the raw client and plain pugixml.
vorkan_benchmark(titmus LINK vorkan_bench_support vorkan_records_exams)
target_compile_definitions(vorkan_bench_titmus PRIVATE VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_titmus vorkan_archivio_modello_file)
