# The layers of the source tree, lowest first. A folder may include and link only
# folders of its own layer or of a lower one; the test fixtures of tests/ serve every
# layer's tests. Folders of one line form one layer.
set(VORKAN_STRATI
  "core"
  "records/settings"
  "records/company"
  "records/employee_visit"
  "records/exams"
  "records/widgets"
  "services"
  "shell"
  "forms/registry"
  "forms/visit"
  "instruments"
  "documents/composer"
  "documents/output"
  "statutory"
  "reports"
  "billing"
  "exchange"
  "main"
  "tools"
  "apps")

# Folders whose code links QtCore only: no widget header, no window library.
# documents/output/office is the QtCore office-document layer that the reports fill (its
# tests fill the composer's rich documents, which need the GUI); documents/composer holds the
# QtCore texts and counts of the documents, which the reports collect with.
set(VORKAN_STRATI_SENZA_FINESTRE "core" "records" "services" "documents/composer" "documents/output/office" "reports")
# Window folders inside them.
set(VORKAN_CARTELLE_FINESTRE
  "core/ui" "core/codes/widgets" "core/files/widgets" "core/documents/widgets" "records/company/widgets" "records/widgets" "services/widgets"
  "documents/composer/rich" "documents/output/office/widgets" "documents/output/office/tests" "reports/widgets")

# vorkan_rango_strato(<out> <path relative to the source root>)
# The index of the path's layer in VORKAN_STRATI, or -1 outside every layer.
function(vorkan_rango_strato out percorso)
  set(rango -1)
  set(i 0)
  foreach(strato IN LISTS VORKAN_STRATI)
    if(percorso STREQUAL strato OR percorso MATCHES "^${strato}/")
      set(rango ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} ${rango} PARENT_SCOPE)
endfunction()

# vorkan_senza_finestre(<out> <path>)
# TRUE when code under the path must not use widgets.
function(vorkan_senza_finestre out percorso)
  set(risultato FALSE)
  foreach(c IN LISTS VORKAN_STRATI_SENZA_FINESTRE)
    if(percorso MATCHES "^${c}(/|$)")
      set(risultato TRUE)
    endif()
  endforeach()
  foreach(c IN LISTS VORKAN_CARTELLE_FINESTRE)
    if(percorso MATCHES "^${c}(/|$)")
      set(risultato FALSE)
    endif()
  endforeach()
  set(${out} ${risultato} PARENT_SCOPE)
endfunction()
