# The visit-deadline and vaccination searches on an archive of the demo generator, against their queries raw.
vorkan_benchmark(scadenze LINK vorkan_bench_support vorkan_bench_generatore vorkan_reports)
