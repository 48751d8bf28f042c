# The audiometry record on a copy of the template database: the list load, the per-visit
# load and the XML, each against the raw client or plain pugixml in the same run.
vorkan_benchmark(esami LINK vorkan_bench_support vorkan_records_exams)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_esami VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_esami vorkan_archivio_modello_file)

# The Titmus record: the list load and the XML, against the raw client and plain pugixml.
vorkan_benchmark(titmus LINK vorkan_bench_support vorkan_records_exams)
vorkan_definizioni_percorso(vorkan_bench_titmus VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_titmus vorkan_archivio_modello_file)
# The Allegato 3B positives against the raw client, the drug-related visit XML against
# plain pugixml, in the same run.
vorkan_benchmark(esiti_droghe LINK vorkan_bench_support vorkan_records_exams)
vorkan_definizioni_percorso(vorkan_bench_esiti_droghe VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_esiti_droghe vorkan_archivio_modello_file)
# The upper-limb, spine, musculoskeletal and night-work questionnaires: the per-visit load
# against the raw client, the XML against plain pugixml, the import merge against a plain
# comparison of two value arrays.
vorkan_benchmark(questionari LINK vorkan_bench_support vorkan_records_exams)
vorkan_definizioni_percorso(vorkan_bench_questionari VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_questionari vorkan_archivio_modello_file)
