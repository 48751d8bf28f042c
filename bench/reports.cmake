# The yearly report data on an archive of the demo generator, against the raw Firebird client.
vorkan_benchmark(sorveglianza LINK vorkan_bench_support vorkan_bench_generatore vorkan_services_reports_data)
# The counting statistics (kinds 3, 5 and 6) on an archive of the demo generator, against their
# statements raw.
vorkan_benchmark(statistiche LINK vorkan_bench_support vorkan_bench_generatore vorkan_reports)
# The yearly health report's collection of one company against its visits, risks and diagnoses
# fetched raw.
vorkan_benchmark(relazionesanitariaraccolta LINK vorkan_bench_support vorkan_bench_generatore vorkan_reports)
# The health-determinants statistics of one company against its visits joined to their
# personal history fetched raw.
vorkan_benchmark(determinantisalute LINK vorkan_bench_support vorkan_bench_generatore vorkan_reports)
