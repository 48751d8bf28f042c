# The department window's store of a department with many job roles and protocol rows,
# against raw inserts of the same rows in one transaction.
vorkan_benchmark(salvareparto LINK vorkan_services vorkan_bench_support vorkan_records_company)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_salvareparto VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_salvareparto vorkan_archivio_modello_file)
