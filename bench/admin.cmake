# Benchmarks of the administrator's exports: the SQL console's CSV of a large result
# against a raw fetch written with QTextStream, and the XLSX grid export against the
# sheet XML written with QXmlStreamWriter into a ZIP with libzip.
vorkan_benchmark(admin LINK vorkan_shell_admin vorkan_documents_output_office vorkan_bench_support
  PkgConfig::VORKAN_LIBZIP)
