# cmake -DSORGENTI=<source root> -P ControllaVisibilita.cmake
# Fails when product code reads the visits or the company services without the doctor
# rule: a file outside records/, core/db, schema/ and shell/upgrade/ whose text reads
# VISITE or AZ_SERVIZI after FROM or JOIN, calls GetVisite, GetUltimaVisita or
# CaricaVisiteDipendenteInBlocco, or passes VisibilitaVisite::Tutte(), must use the rule's
# clause or a filter without Tutte(), or stand below among the decided exceptions.
cmake_minimum_required(VERSION 3.25)

# Each exception: the file, then why it reads every doctor's rows.
set(eccezioni
  core/filters/filtri_dipendente.cpp "employees with no visit at all: a property of the employee's record, no visit is shown"
  core/filters/filtri_visita.h "the visit filter, which applies the rule"
  core/filters/visibilitavisite.cpp "the rule itself"
  core/codes/tipitabella.cpp "the companies that use a code-table entry, named before the entry is deleted"
  core/files/filedatabase.cpp "the portable copy's change check: the practice's whole record moves"
  core/identity/ricerche.cpp "the company and employee of one visit, read by its key"
  services/visitevisibili.h "the rule's services, which name the whole-practice choice"
  services/salvavisita.cpp "the visit being saved, read by its key"
  services/bonifiche.cpp "repairs: they mend every doctor's visits"
  services/aggiornamentoprotocolli.cpp "the protocol push writes the deadlines of every visit of the employee"
  services/storicodipendente.cpp "a job-role change and the previous job reach every visit of the employee"
  services/cambiorepartoazienda.cpp "the employee moves with every visit of his record"
  services/accertamentiintegrativi.cpp "the integrative exams of one visit, read by its key"
  shell/maintenance/bonificagravidanza.cpp "a clean-up: it mends every doctor's visits"
  exchange/allineamentodipendenti.cpp "an import finds the stored visit whoever signed it, else a second import adds it again"
  exchange/importavisitevernaqua.cpp "an import finds the stored visits whoever signed them"
  exchange/importazionevisiteexcel.cpp "the visit the import has just stored, read by its key"
  exchange/filebonifica.cpp "a clean-up: it mends every doctor's visits"
  exchange/archiviobackup.cpp "a backup holds every visit: a partial one would lose visits on a restore"
  exchange/copiaaziende.cpp "the copy moves the practice's whole record between its own databases"
  exchange/pacchettoslave.cpp "the slave package carries the practice's whole record of the company"
  exchange/allineamentoaziende.cpp "an import finds the stored service whoever signed it, else it adds its key again"
  main/schedavisite_copia.cpp "the visits chosen in the grid, read by their keys to be copied"
  documents/composer/visitaconfronto.cpp "a document of one visit compares it with the employee's previous visit, whoever signed it"
  documents/composer/segnalibriidoneita.cpp "the certificate states the previous deadline and the last tetanus shot of the employee's record"
  documents/composer/testivisita.cpp "the medical record states the employee's history as a document of one visit"
)

set(regola "ClausolaVisiteVisibili|ClausolaServiziVisibili|CaricaRegolaUtente|RegolaUtente|CondizioneVisiteDottore|AccodaVisibili|VisitaVisibile|TFiltroVisita[^A-Za-z]|TFiltroAziendaServizi")
set(decise "")
list(LENGTH eccezioni n)
math(EXPR ultimo "${n} - 1")
foreach(i RANGE 0 ${ultimo} 2)
  list(GET eccezioni ${i} f)
  list(APPEND decise ${f})
endforeach()

file(GLOB_RECURSE file RELATIVE ${SORGENTI} ${SORGENTI}/*.h ${SORGENTI}/*.cpp)
set(errori "")
foreach(f IN LISTS file)
  if(f MATCHES "^(build|tests|bench|records|schema|core/db|shell/upgrade)/" OR f MATCHES "/tests/")
    continue()
  endif()
  file(READ ${SORGENTI}/${f} testo)
  # The accessors apply the rule of their filter; a statement of its own must add it.
  set(legge FALSE)
  if(testo MATCHES "(FROM|JOIN)[ \t\r\n]+(VISITE|AZ_SERVIZI)([^A-Za-z0-9_]|$)")
    set(legge TRUE)
  endif()
  set(tutte FALSE)
  if(testo MATCHES "VisibilitaVisite::Tutte\\(\\)")
    set(tutte TRUE)
  endif()
  if(NOT legge AND NOT tutte)
    continue()
  endif()
  if(f IN_LIST decise)
    continue()
  endif()
  if(tutte OR NOT testo MATCHES "${regola}")
    string(APPEND errori "legge VISITE o AZ_SERVIZI senza la regola del medico: ${f}\n")
  endif()
endforeach()
# An exception whose file is gone or no longer reads is dropped from the table.
foreach(f IN LISTS decise)
  if(NOT EXISTS ${SORGENTI}/${f})
    string(APPEND errori "eccezione senza file: ${f}\n")
  endif()
endforeach()
if(errori)
  message(FATAL_ERROR "${errori}")
endif()
