# A document e-mail of about 10 MB built and sent to the test SMTP server, against a raw
# libcurl upload of the same bytes.
find_package(CURL REQUIRED)
vorkan_benchmark(email LINK vorkan_documents_output_email vorkan_bench_support vorkan_test_posta CURL::libcurl)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_email VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_email vorkan_archivio_modello_file)
