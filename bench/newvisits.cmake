# Visits for many employees (the multiple-visit batches with their due test), against the
# raw client's inserts of the same rows in the same run. The batches live in the window
# library, which exists only in the build with windows.
if(NOT VORKAN_SOLO_SENZA_FINESTRE)
  vorkan_benchmark(newvisits LINK vorkan_forms_visit vorkan_records_exams vorkan_records_employee_visit
    vorkan_bench_support)
  get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
  vorkan_definizioni_percorso(vorkan_bench_newvisits VORKAN_ARCHIVIO_MODELLO="${modello}")
  add_dependencies(vorkan_bench_newvisits vorkan_archivio_modello_file)
endif()
