# Benchmarks of the file services and the archive protection against raw libzip and QDir in
# the same run.
find_package(OpenSSL REQUIRED)
vorkan_benchmark(file LINK vorkan_shell_maintenance vorkan_core_files PkgConfig::VORKAN_LIBZIP OpenSSL::Crypto)
