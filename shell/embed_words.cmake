# Turns data/words.tsv into the built-in word table.
# cmake -DIN=words.tsv -DOUT=table.cpp -P embed_words.cmake
file(STRINGS "${IN}" _lines)
list(POP_FRONT _lines _header)
if(NOT _header STREQUAL "category\tword")
  message(FATAL_ERROR "${IN}: unexpected header line")
endif()

set(_rows "")
set(_lineNo 1)
foreach(_line IN LISTS _lines)
  math(EXPR _lineNo "${_lineNo} + 1")
  if(_line STREQUAL "")
    continue()
  endif()
  if(NOT _line MATCHES "^([1-6])\t([A-Z][A-Za-z' ]*)$")
    message(FATAL_ERROR "${IN}:${_lineNo}: expected a category 1 to 6, a tab and a capitalised word")
  endif()
  string(APPEND _rows "    {${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}\"},\n")
endforeach()

set(_text "// Generated from words.tsv; edit that file instead.
#include \"shell/slova.h\"

namespace wordnauts {

const std::vector<SlovoRadek>& vestaveneSlova() {
    static const std::vector<SlovoRadek> rows = {
${_rows}    };
    return rows;
}

}  // namespace wordnauts
")
# Rewrite only on change so that dependants do not rebuild needlessly.
if(EXISTS "${OUT}")
  file(READ "${OUT}" _old)
  if(_old STREQUAL _text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${_text}")
