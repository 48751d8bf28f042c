# The fitness certificate of the batch print on an archive of the demo generator, against
# the raw Firebird client.
vorkan_benchmark(certificato LINK vorkan_documents_composer_rich vorkan_bench_support vorkan_bench_generatore Qt6::Gui)
# The medical record of the batch print on the same kind of archive with its sub-records.
vorkan_benchmark(cartella LINK vorkan_documents_composer_rich vorkan_bench_support vorkan_bench_generatore Qt6::Gui)
# The medical record's bookmark list of the quick print over a period, on the same archive.
vorkan_benchmark(segnalibricartella LINK vorkan_documents_composer vorkan_bench_support vorkan_bench_generatore)
# The spirometry report's bookmark list of the batch print over a period, on the same kind of archive.
vorkan_benchmark(segnalibrispirometria LINK vorkan_documents_composer vorkan_bench_support vorkan_bench_generatore)
# The health-report template's bookmark list of one company of 20 departments, on the same kind of archive.
vorkan_benchmark(relazionesanitaria LINK vorkan_documents_composer vorkan_bench_support vorkan_bench_generatore)
# The annual health report of the same company composed into a QTextDocument.
vorkan_benchmark(relazioneeditor LINK vorkan_documents_composer_rich vorkan_bench_support vorkan_bench_generatore)
