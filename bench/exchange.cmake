# The bulk imports of the data exchange (employees from a text file, the other program's visit
# sheets), each against the raw Firebird client in the same run, and
# the portable copy export on an archive of the demo generator, against gbak's backup and restore
# of the same file.
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_benchmark(importazionecsv LINK vorkan_bench_support vorkan_exchange)
vorkan_definizioni_percorso(vorkan_bench_importazionecsv VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_importazionecsv vorkan_archivio_modello_file)
vorkan_benchmark(importavisitevernaqua LINK vorkan_bench_support vorkan_exchange)
vorkan_definizioni_percorso(vorkan_bench_importavisitevernaqua VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_importavisitevernaqua vorkan_archivio_modello_file)
vorkan_benchmark(esportazioneportatile LINK vorkan_bench_support vorkan_bench_generatore vorkan_exchange)

# The archive writer of the backups on a documents tree and a database file, against
# `zip -r` of the same tree.
vorkan_benchmark(archiviobackup LINK vorkan_bench_support vorkan_core_files)

# The alignment of a database with a company exchange document made from it, against a raw
# fetch of the same stored rows.
vorkan_benchmark(allineamento LINK vorkan_bench_support vorkan_exchange vorkan_shell_start)
vorkan_definizioni_percorso(vorkan_bench_allineamento VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_allineamento vorkan_archivio_modello_file)

# The portable copy import of two companies' rows over 40 tables, against a raw copy of
# the same rows through the Firebird client.
vorkan_benchmark(importaportatile LINK vorkan_bench_support vorkan_exchange)
vorkan_definizioni_percorso(vorkan_bench_importaportatile VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_importaportatile vorkan_archivio_modello_file)

# The employee exchange document written from one database and read into another, against a
# raw copy of the same rows through the Firebird client.
vorkan_benchmark(scambiodipendenti LINK vorkan_bench_support vorkan_exchange vorkan_records_exams)
vorkan_definizioni_percorso(vorkan_bench_scambiodipendenti VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_scambiodipendenti vorkan_archivio_modello_file)
