# Benchmarks of the file services and the archive protection against raw libzip and QDir in
# the same run.
find_package(OpenSSL REQUIRED)
vorkan_benchmark(file LINK vorkan_shell_maintenance vorkan_core_files PkgConfig::VORKAN_LIBZIP OpenSSL::Crypto)
# UnisciPdf against the qpdf program on the same one-page PDFs.
vorkan_benchmark(unionepdf LINK vorkan_bench_support vorkan_core_files Qt6::Gui)
