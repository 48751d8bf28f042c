# The audiometry record on a copy of the template database: the list load, the per-visit
# load and the XML, each against the raw client or plain pugixml in the same run.
vorkan_benchmark(esami LINK vorkan_bench_support vorkan_records_exams)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_esami VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_esami vorkan_archivio_modello_file)
