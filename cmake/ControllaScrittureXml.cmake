# cmake -DSORGENTI=<source root> -P ControllaScrittureXml.cmake
# Fails, naming file and line, when product code serialises a pugixml document or node
# itself (save, save_file or print) instead of through core::SalvaDocumentoXml or
# core::SerializzaXml, which drop the characters XML 1.0 forbids. A pugixml call is told
# from Qt's save and print by its indent text or pugi:: flags.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CercaNeiSorgenti.cmake)

set(argomento "([^;()]|\\([^;()]*\\))*")
set(rientro "\"([ ]|\\\\t)*\"")
set(scrittura "(save_file\\(|(\\.|->)(save|print)\\(${argomento}(,[ \n]*${rientro}|pugi::))")
set(errori "")
cerca_nei_sorgenti(errori ${SORGENTI} "${scrittura}"
  "writes XML without core::SalvaDocumentoXml/SerializzaXml"
  FOLDERS apps billing core documents exchange forms instruments main records reports services shell statutory tools
  EXCEPT core/files/documentoxml.cpp)
if(errori)
  message(FATAL_ERROR "XML written past the one writer:\n${errori}")
endif()
