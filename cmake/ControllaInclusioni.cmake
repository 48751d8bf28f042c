# cmake -DSORGENTI=<source root> -DWIDGETS=<QtWidgets include folder> -P ControllaInclusioni.cmake
# Fails when a file includes a header of a higher layer, or when code without windows
# includes a widget header (a project window header or one of QtWidgets), or when the
# Firebird client's header reaches past the one file that wraps it, or when a record header
# includes pugixml (the records' XML lives in their *xml.cpp files), or when product code
# reads the system clock past core/base/orologio.h (tests fix the day there), or when product
# code calls something "still to come" (what is built says what it does), or when a window of
# forms/ or reports/widgets names UnitOfWork (writes of several records are services' stores),
# or when a file outside records/settings names the loaded settings row's own pointer.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Strati.cmake)

file(GLOB nomiWidgets RELATIVE ${WIDGETS} ${WIDGETS}/Q*)
file(GLOB_RECURSE file RELATIVE ${SORGENTI} ${SORGENTI}/*.h ${SORGENTI}/*.cpp)
set(errori "")
# Notes f as a fault when one of its lines matches the pattern.
function(vorkan_vieta f pattern perche)
  file(STRINGS ${SORGENTI}/${f} trovate REGEX "${pattern}")
  if(trovate)
    set(errori "${errori}  ${f} ${perche}\n" PARENT_SCOPE)
  endif()
endfunction()
# The raw client: its wrapper, its service manager, and the benchmarks' baseline that times it.
set(conIbase core/db/fbclient.cpp core/db/servizi.cpp bench/tabellaprova.h)
foreach(f IN LISTS file)
  if(f MATCHES "^build")
    continue()
  endif()
  if(NOT f IN_LIST conIbase)
    vorkan_vieta(${f} "^[ \t]*#[ \t]*include[ \t]*[<\"]ibase\\.h[>\"]"
                 "includes ibase.h, which only the client wrapper of core/db may")
  endif()
  if(NOT f MATCHES "^records/settings/[^/]+$")
    # The word alone: SostituisciPersonalizzazioniCorrenti and PersonalizzazioniCorrentiStudio pass.
    vorkan_vieta(${f} "(^|[^A-Za-z0-9_])PersonalizzazioniCorrenti([^A-Za-z0-9_]|$)"
                 "names PersonalizzazioniCorrenti: the row is read through PersonalizzazioniCaricate")
  endif()
  if(f MATCHES "^tests/")
    continue()
  endif()
  if(NOT f MATCHES "^(core/base|bench)/" AND NOT f MATCHES "/tests/")
    vorkan_vieta(${f} "QDate::currentDate\\(|QDateTime::currentDateTime\\("
                 "reads the system clock, which only core/base/orologio.h may")
  endif()
  if(NOT f MATCHES "/tests/" AND NOT f MATCHES "^bench/")
    vorkan_vieta(${f} "[Ss]till to come" "says something is still to come")
  endif()
  if(f MATCHES "^(forms|reports/widgets)/" AND NOT f MATCHES "/tests/")
    # The word alone: Database::InUnitOfWork only asks whether one is open.
    vorkan_vieta(${f} "(^|[^A-Za-z0-9_])UnitOfWork([^A-Za-z0-9_]|$)"
                 "names UnitOfWork, which only services' stores below the windows may")
  endif()
  if(f MATCHES "^records/.*\\.h$" AND NOT f MATCHES "/tests/")
    vorkan_vieta(${f} "^[ \t]*#[ \t]*include[ \t]*[<\"]pugixml\\.hpp[>\"]"
                 "includes pugixml.hpp, which no record header may")
  endif()
  vorkan_rango_strato(rango ${f})
  if(rango EQUAL -1)
    continue()
  endif()
  vorkan_senza_finestre(senzaFinestre ${f})
  file(STRINGS ${SORGENTI}/${f} righe REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(r IN LISTS righe)
    if(r MATCHES "include[ \t]*\"([^\"]+)\"")
      set(h ${CMAKE_MATCH_1})
      if(h MATCHES "^tests/" OR NOT h MATCHES "/")
        continue()
      endif()
      vorkan_rango_strato(rangoH ${h})
      if(rangoH GREATER rango)
        string(APPEND errori "  ${f} includes ${h}, a higher layer\n")
      endif()
      vorkan_senza_finestre(hSenzaFinestre ${h})
      if(senzaFinestre AND NOT hSenzaFinestre AND NOT rangoH EQUAL -1)
        string(APPEND errori "  ${f} includes the window header ${h}\n")
      endif()
    elseif(senzaFinestre AND r MATCHES "include[ \t]*<(QtWidgets/)?([A-Za-z]+)>")
      if(CMAKE_MATCH_1 OR CMAKE_MATCH_2 IN_LIST nomiWidgets)
        string(APPEND errori "  ${f} includes the widget header ${CMAKE_MATCH_2}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(errori)
  message(FATAL_ERROR "Includes that cross the layers, clock reads past core/base, work said to be still to come, "
                      "windows opening a unit of work, or the settings row's pointer named:\n${errori}")
endif()
