# The company's employee surveillance list on an archive of the demo generator, against the
# raw Firebird client.
vorkan_benchmark(elencodipendenti LINK vorkan_forms_registry vorkan_bench_support vorkan_bench_generatore)
