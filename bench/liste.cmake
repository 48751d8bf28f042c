# The main window's lists on generated archives against the raw Firebird client.
vorkan_benchmark(liste LINK vorkan_bench_support vorkan_bench_generatore vorkan_services)
