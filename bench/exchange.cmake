# The bulk imports of the data exchange, each against the raw Firebird client in the same run.
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_benchmark(importazionecsv LINK vorkan_bench_support vorkan_exchange)
vorkan_definizioni_percorso(vorkan_bench_importazionecsv VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_importazionecsv vorkan_archivio_modello_file)
