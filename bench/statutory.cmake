# The loading of an INAIL download and the matching of its units with the practice's companies
# and sites, against the same statements run raw through the Firebird client.
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_benchmark(associazioneinail LINK vorkan_bench_support vorkan_statutory)
vorkan_definizioni_percorso(vorkan_bench_associazioneinail VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_associazioneinail vorkan_archivio_modello_file)

# The yearly figures of every company and their production units, against the rows they
# count read raw through the Firebird client.
vorkan_benchmark(allegato3b LINK vorkan_bench_support vorkan_bench_generatore vorkan_statutory)
