# The document-kind lists against a raw walk of the constant table in the same run.
vorkan_benchmark(identita LINK vorkan_core_identity)
