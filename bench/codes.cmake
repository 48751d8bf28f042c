# The code tables written as the exchange's XML, against the raw client and pugixml.
vorkan_benchmark(codici LINK vorkan_bench_support vorkan_core_codes)
