# Benchmarks of the office-document layer: filling a template against raw libzip, and
# one LibreOffice run for many documents against one run each.
vorkan_benchmark(office LINK vorkan_documents_output_office PkgConfig::VORKAN_LIBZIP)
# Grids on the base template: a 2,000-row grid as a Word table against pugixml and libzip
# alone, and the same rows in 100 blocks against one block.
find_package(pugixml REQUIRED)
vorkan_benchmark(griglieword LINK vorkan_documents_output_office vorkan_services PkgConfig::VORKAN_LIBZIP pugixml::pugixml)
