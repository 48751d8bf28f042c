# The tetanus vaccination list of a company on an archive of the demo generator, against the
# raw Firebird client.
vorkan_benchmark(elencoantitetanica LINK vorkan_documents_output_elenchi vorkan_bench_support vorkan_bench_generatore)
# The company's employee list print with the risks, programme and visits-done options, up
# to its filled grid, against the raw Firebird client.
vorkan_benchmark(elencodipendentiazienda LINK vorkan_documents_output_elenchi vorkan_bench_support vorkan_bench_generatore)
