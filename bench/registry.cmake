# The base-tables window filled with every code-table entry, model included, against a
# raw fetch of the same rows.
vorkan_benchmark(tabellebase LINK vorkan_forms_registry vorkan_bench_support vorkan_core_codes)
