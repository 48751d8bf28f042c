# Benchmarks of the drug-test readers' import against raw pugixml, base64 and QDir in the same
# run.
find_package(pugixml REQUIRED)
vorkan_benchmark(strumenti LINK vorkan_instruments pugixml::pugixml Qt6::Widgets)
