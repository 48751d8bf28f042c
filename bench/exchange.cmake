# The portable copy export on an archive of the demo generator, against gbak's backup and
# restore of the same file.
vorkan_benchmark(esportazioneportatile LINK vorkan_bench_support vorkan_bench_generatore vorkan_exchange)

# The archive writer of the backups on a documents tree and a database file, against
# `zip -r` of the same tree.
vorkan_benchmark(archiviobackup LINK vorkan_bench_support vorkan_core_files)
