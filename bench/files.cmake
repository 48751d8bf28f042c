# Benchmarks of the file services against raw libzip and QDir in the same run.
find_package(OpenSSL REQUIRED)
add_executable(vorkan_bench_file file_bench.cpp)
target_compile_options(vorkan_bench_file PRIVATE ${VORKAN_COMPILE_OPTIONS})
target_link_libraries(vorkan_bench_file PRIVATE vorkan_core_files PkgConfig::VORKAN_LIBZIP OpenSSL::Crypto
  benchmark::benchmark Qt6::Core)
