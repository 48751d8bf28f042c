# The company records on copies of the template database of the tests, against the raw
# Firebird client in the same run.
vorkan_benchmark(aziende LINK vorkan_bench_support vorkan_records_company)
get_directory_property(modello DIRECTORY ${PROJECT_SOURCE_DIR}/tests/support DEFINITION VORKAN_ARCHIVIO_MODELLO)
vorkan_definizioni_percorso(vorkan_bench_aziende VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_aziende vorkan_archivio_modello_file)

# The municipalities list through its list class, against the raw client in the same run.
vorkan_benchmark(luoghi LINK vorkan_bench_support vorkan_records_company)
vorkan_definizioni_percorso(vorkan_bench_luoghi VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_luoghi vorkan_archivio_modello_file)

# The company's services replaced as a whole, against raw deletes and batched inserts.
vorkan_benchmark(servizi LINK vorkan_bench_support vorkan_records_company)
vorkan_definizioni_percorso(vorkan_bench_servizi VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_servizi vorkan_archivio_modello_file)

# The active-employee recount of every company, against one raw set-based UPDATE.
vorkan_benchmark(dipendentiattivi LINK vorkan_bench_support vorkan_records_company)
vorkan_definizioni_percorso(vorkan_bench_dipendentiattivi VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_dipendentiattivi vorkan_archivio_modello_file)

# The visit loader and the personal anamneses written to XML, against core/db and the raw client.
vorkan_benchmark(visite LINK vorkan_bench_support vorkan_records_employee_visit)
vorkan_definizioni_percorso(vorkan_bench_visite VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_visite vorkan_archivio_modello_file)

# The vaccination deadlines of 10,000 vaccinations through their list, against the raw rows and rule tables.
vorkan_benchmark(vaccinazioni LINK vorkan_bench_support vorkan_records_employee_visit)
vorkan_definizioni_percorso(vorkan_bench_vaccinazioni VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_vaccinazioni vorkan_archivio_modello_file)

# The working employees' load, the history at a date of many employees and the employee's
# cascade delete, against the raw client.
vorkan_benchmark(dipendenti LINK vorkan_bench_support vorkan_records_employee_visit)
vorkan_definizioni_percorso(vorkan_bench_dipendenti VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_dipendenti vorkan_archivio_modello_file)

# The company exchange XML written and read back, against raw fetches and batched inserts.
vorkan_benchmark(aziendexml LINK vorkan_bench_support vorkan_records_company)
vorkan_definizioni_percorso(vorkan_bench_aziendexml VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_aziendexml vorkan_archivio_modello_file)

# New visits with risks, programme and exam records, against raw inserts of the same rows in one transaction.
vorkan_benchmark(nuovevisite LINK vorkan_bench_support vorkan_records_employee_visit)
vorkan_definizioni_percorso(vorkan_bench_nuovevisite VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_nuovevisite vorkan_archivio_modello_file)

# One company's 1,000 employees and 5,000 visits written to the exchange XML, against raw fetches.
vorkan_benchmark(dipendentixml LINK vorkan_bench_support vorkan_records_employee_visit)
vorkan_definizioni_percorso(vorkan_bench_dipendentixml VORKAN_ARCHIVIO_MODELLO="${modello}")
add_dependencies(vorkan_bench_dipendentixml vorkan_archivio_modello_file)
