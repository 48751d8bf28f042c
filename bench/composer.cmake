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
# The health protocol letter from the employees' latest medical visits of a company of 30
# departments x 10 job roles x 50 employees, on a copy of the template database.
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_benchmark(protocollolettera LINK vorkan_documents_composer_rich vorkan_bench_support Qt6::Gui)
vorkan_definizioni_percorso(vorkan_bench_protocollolettera VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_protocollolettera vorkan_archivio_modello_file)
# The invoice text of a period of 5,000 visits, on a copy of the template database.
vorkan_benchmark(fattura LINK vorkan_documents_composer_rich vorkan_bench_support Qt6::Gui)
vorkan_definizioni_percorso(vorkan_bench_fattura VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_fattura vorkan_archivio_modello_file)
