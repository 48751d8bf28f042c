# The rows of the document archive against a raw QDir listing in the same run.
vorkan_benchmark(documenti LINK vorkan_core_documents)
