# The protocol grid of the template engine on a generated company, against a raw fetch of
# the same rows.
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_benchmark(protocollo LINK vorkan_bench_support vorkan_documents_output_templates)
vorkan_definizioni_percorso(vorkan_bench_protocollo VORKAN_ARCHIVIO_MODELLO="${modello}"
  VORKAN_MODELLO_61="${PROJECT_SOURCE_DIR}/documents/output/templates/tests/data/protocollo61.docx")
add_dependencies(vorkan_bench_protocollo vorkan_archivio_modello_file)
# The 35-column grid invoice of 500 employees against copying the anchor row with pugixml.
find_package(pugixml REQUIRED)
vorkan_benchmark(fatturagriglia LINK vorkan_documents_output_stampe vorkan_documents_output_office
  PkgConfig::VORKAN_LIBZIP pugixml::pugixml)
# A definitive invoice of 2,000 visits and 500 vaccinations registered, against the marks' raw UPDATEs.
vorkan_benchmark(registrafattura LINK vorkan_bench_support vorkan_services_reports_data vorkan_records_settings)
get_directory_property(modello_registrazione DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_registrafattura VORKAN_ARCHIVIO_MODELLO="${modello_registrazione}")
add_dependencies(vorkan_bench_registrafattura vorkan_archivio_modello_file)
