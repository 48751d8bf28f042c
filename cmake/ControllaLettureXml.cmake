# cmake -DSORGENTI=<source root> -P ControllaLettureXml.cmake
# Fails, naming file and line, when product code takes an XML text or attribute value
# straight from pugixml (QString::fromUtf8/fromLatin1 of text().get(), child_value() or
# value()) instead of through core::TestoNodoXml or core::ValoreAttributoXml, which drop
# the characters XML 1.0 forbids before anything read is stored.
cmake_minimum_required(VERSION 3.25)

# The call's argument: anything but ";" and parentheses, or one level of parentheses.
set(argomento "([^;()]|\\([^;()]*\\))*")
set(lettura "QString::from(Utf8|Latin1)\\(${argomento}(text\\(\\)\\.get\\(\\)|child_value\\(|\\.value\\(\\))")
set(errori "")
foreach(cartella records exchange instruments statutory shell)
  file(GLOB_RECURSE file RELATIVE ${SORGENTI} ${SORGENTI}/${cartella}/*.h ${SORGENTI}/${cartella}/*.cpp)
  foreach(f IN LISTS file)
    if(f MATCHES "/tests/")
      continue()
    endif()
    file(READ ${SORGENTI}/${f} testo)
    if(NOT testo MATCHES "${lettura}")
      continue()
    endif()
    # Each match is looked for past the one before, so that alike calls get their own line.
    set(riga 1)
    while(testo MATCHES "${lettura}")
      set(trovata "${CMAKE_MATCH_0}")
      string(FIND "${testo}" "${trovata}" posizione)
      string(LENGTH "${trovata}" lunghezza)
      string(SUBSTRING "${testo}" 0 ${posizione} prima)
      string(REGEX MATCHALL "\n" righe "${prima}")
      list(LENGTH righe a_capo)
      math(EXPR riga "${riga} + ${a_capo}")
      string(APPEND errori "  ${f}:${riga}: reads pugixml text without core::TestoNodoXml/ValoreAttributoXml\n")
      string(REGEX MATCHALL "\n" righe "${trovata}")
      list(LENGTH righe a_capo)
      math(EXPR riga "${riga} + ${a_capo}")
      math(EXPR dopo "${posizione} + ${lunghezza}")
      string(SUBSTRING "${testo}" ${dopo} -1 testo)
    endwhile()
  endforeach()
endforeach()
if(errori)
  message(FATAL_ERROR "XML read past the one reader:\n${errori}")
endif()
