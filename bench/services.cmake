# The data repairs against the raw Firebird client in the same run.
vorkan_benchmark(bonifiche LINK vorkan_bench_support vorkan_services)
