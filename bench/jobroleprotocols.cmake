# The department's protocol pushed to its employees and the change of job role on an
# archive of the demo generator, against raw deletes, inserts and updates prepared once,
# one transaction per employee.
vorkan_benchmark(aggiornamentoprotocolli LINK vorkan_services vorkan_bench_support vorkan_bench_generatore)
# The job-role protocol list window filled, against the three raw queries its marks come from.
vorkan_benchmark(protocollimansioni LINK vorkan_forms_registry vorkan_bench_support)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_protocollimansioni VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_protocollimansioni vorkan_archivio_modello_file)
