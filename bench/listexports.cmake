# The tetanus vaccination list of a company on an archive of the demo generator, against the
# raw Firebird client.
vorkan_benchmark(elencoantitetanica LINK vorkan_documents_output_elenchi vorkan_bench_support vorkan_bench_generatore)
