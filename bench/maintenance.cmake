# The code-table merge on an archive of the demo generator, against the same UPDATE
# statements run through the raw Firebird client.
vorkan_benchmark(accorpamento LINK vorkan_bench_support vorkan_bench_generatore vorkan_shell_maintenance)
