# The loading of an INAIL download and the matching of its units with the practice's companies
# and sites, against the same statements run raw through the Firebird client.
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_benchmark(associazioneinail LINK vorkan_bench_support vorkan_statutory)
vorkan_definizioni_percorso(vorkan_bench_associazioneinail VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_associazioneinail vorkan_archivio_modello_file)

# The positives list and the data check on 5,000 employees, against the same statements run raw.
vorkan_benchmark(statutory_elenchi LINK vorkan_bench_support vorkan_statutory)
vorkan_definizioni_percorso(vorkan_bench_statutory_elenchi VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_statutory_elenchi vorkan_archivio_modello_file)

# The batch Allegato 3B spreadsheets of 300 companies, against plain template copies and the
# same conversion run.
vorkan_benchmark(statutory_massivo LINK vorkan_bench_support vorkan_statutory)

# The yearly figures of every company and their production units, against the rows they
# count read raw through the Firebird client.
vorkan_benchmark(allegato3b LINK vorkan_bench_support vorkan_bench_generatore vorkan_statutory)
