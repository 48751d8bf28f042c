# The company multiple print of the quick prints on an archive of the demo generator, against
# a raw QTextDocument/QPdfWriter render of the same layouts.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
vorkan_benchmark(stampamultipla LINK vorkan_documents_output_rapporti vorkan_bench_support vorkan_bench_generatore
  Qt6::PrintSupport)
