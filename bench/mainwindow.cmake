# The main window's exports on archives of the demo generator, each against a raw baseline
# in the same run.
vorkan_benchmark(elencoaziende LINK vorkan_bench_support vorkan_bench_generatore vorkan_main)
vorkan_benchmark(foglivisite LINK vorkan_bench_support vorkan_bench_generatore vorkan_main
  vorkan_documents_output_office)
vorkan_benchmark(visibilitavisite LINK vorkan_bench_support vorkan_bench_generatore vorkan_services)
