# cmake -DSORGENTI=<source root> -P ControllaLettureXml.cmake
# Fails, naming file and line, when product code takes an XML text or attribute value
# straight from pugixml (QString::fromUtf8/fromLatin1 of text().get(), child_value() or
# value()) instead of through core::TestoNodoXml or core::ValoreAttributoXml, which drop
# the characters XML 1.0 forbids before anything read is stored.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CercaNeiSorgenti.cmake)

# The call's argument: anything but ";" and parentheses, or one level of parentheses.
set(argomento "([^;()]|\\([^;()]*\\))*")
set(lettura "QString::from(Utf8|Latin1)\\(${argomento}(text\\(\\)\\.get\\(\\)|child_value\\(|\\.value\\(\\))")
set(errori "")
cerca_nei_sorgenti(errori ${SORGENTI} "${lettura}"
  "reads pugixml text without core::TestoNodoXml/ValoreAttributoXml"
  FOLDERS records exchange instruments statutory shell)
if(errori)
  message(FATAL_ERROR "XML read past the one reader:\n${errori}")
endif()
