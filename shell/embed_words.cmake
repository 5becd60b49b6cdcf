# Turns data/words.tsv into the built-in word table.
# cmake -DIN=words.tsv -DOUT=table.cpp -P embed_words.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/embed_rows.cmake)
embed_read_rows("${IN}" "category\tword" _lines _lineNos)

set(_rows "")
foreach(_line _lineNo IN ZIP_LISTS _lines _lineNos)
  if(NOT _line MATCHES "^([1-6])\t([A-Z][A-Za-z' ]*)$")
    message(FATAL_ERROR "${IN}:${_lineNo}: expected a category 1 to 6, a tab and a capitalised word")
  endif()
  string(APPEND _rows "    {${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}\"},\n")
endforeach()

embed_write_rows_function("${OUT}" words.tsv shell/slova.h SlovoRadek vestaveneSlova "${_rows}")
