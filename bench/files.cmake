# Benchmarks of the file services against raw libzip and QDir in the same run.
find_package(OpenSSL REQUIRED)
vorkan_benchmark(file LINK vorkan_core_files PkgConfig::VORKAN_LIBZIP OpenSSL::Crypto)
