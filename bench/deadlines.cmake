# The visit-deadline search on an archive of the demo generator, against its case queries raw.
vorkan_benchmark(scadenze LINK vorkan_bench_support vorkan_bench_generatore vorkan_reports)
