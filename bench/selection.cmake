# The document selection's search tree against a raw recursive listing of the same folders.
vorkan_benchmark(selezione LINK vorkan_bench_support vorkan_documents_output_selezione Qt6::Widgets)
