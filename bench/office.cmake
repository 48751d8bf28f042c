# Benchmarks of the office-document layer: filling a template against raw libzip, and
# one LibreOffice run for many documents against one run each.
vorkan_benchmark(office LINK vorkan_documents_output_office PkgConfig::VORKAN_LIBZIP)
