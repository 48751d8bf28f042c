# Schema step 1.1.4 on a practice of 20,000 employees and 50,000 visits, against the same
# statements run raw through the Firebird client.
vorkan_benchmark(aggiornamento SCHEMA LINK vorkan_bench_support vorkan_shell_upgrade)

# The start-up schema step on a current database (probes only), against one raw catalogue
# query listing every column.
vorkan_benchmark(aggiornamento_avvio SCHEMA LINK vorkan_bench_support vorkan_shell_upgrade)

# Schema steps 1.2.0 to 1.3.8 on a practice at 1.1.4 of 20,000 employees and 50,000
# visits, against the same statements and row updates run raw through the Firebird client.
vorkan_benchmark(aggiornamento_1_3_8 SCHEMA LINK vorkan_bench_support vorkan_shell_upgrade)
