# The visit window's list loading and its store of a visit with every module and list,
# against the raw client's selects and inserts in the same run. The window's library
# exists only in the build with windows.
if(NOT VORKAN_SOLO_SENZA_FINESTRE)
  vorkan_benchmark(visitwindow LINK vorkan_forms_visit vorkan_services vorkan_records_exams vorkan_records_employee_visit
    vorkan_bench_support)
  get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
  vorkan_definizioni_percorso(vorkan_bench_visitwindow VORKAN_ARCHIVIO_MODELLO="${modello}")
  add_dependencies(vorkan_bench_visitwindow vorkan_archivio_modello_file)
endif()
