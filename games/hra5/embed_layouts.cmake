# Turns data/layouts.tsv into the built-in layout rows of game 5.
# cmake -DIN=layouts.tsv -DOUT=table.cpp -P embed_layouts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/embed_rows.cmake)
embed_read_rows("${IN}" "layout\tpeg\tsX\tsY\tsX1\tsY1\ttyp\tsmer\trychlost" _lines _lineNos)

# Layouts come in order from 1, and the pegs of each in order from 1: a row's place is its
# peg's number, so a row out of order would renumber a peg.
set(_rows "")
set(_layout 0)
set(_peg 0)
foreach(_line _lineNo IN ZIP_LISTS _lines _lineNos)
  if(NOT _line MATCHES "^([0-9]+)\t([0-9]+)\t([0-9]+)\t([0-9]+)\t([0-9]+)\t([0-9]+)\t([0-9]+)\t(-?1)\t([0-9]+\\.?[0-9]*)$")
    message(FATAL_ERROR "${IN}:${_lineNo}: expected layout, peg, sX, sY, sX1, sY1, typ (whole numbers), smer (1 or -1) and rychlost")
  endif()
  set(_l ${CMAKE_MATCH_1})
  set(_p ${CMAKE_MATCH_2})
  math(EXPR _nextLayout "${_layout} + 1")
  math(EXPR _nextPeg "${_peg} + 1")
  if(_l EQUAL _layout AND _p EQUAL _nextPeg)
    set(_peg ${_p})
  elseif(_l EQUAL _nextLayout AND _p EQUAL 1)
    set(_layout ${_l})
    set(_peg 1)
  else()
    message(FATAL_ERROR "${IN}:${_lineNo}: expected layout ${_layout} peg ${_nextPeg} or layout ${_nextLayout} peg 1")
  endif()
  if(CMAKE_MATCH_7 LESS 1 OR CMAKE_MATCH_7 GREATER 11)
    message(FATAL_ERROR "${IN}:${_lineNo}: typ runs from 1 to 11")
  endif()
  string(APPEND _rows "    {${_l}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}, ${CMAKE_MATCH_6}, ${CMAKE_MATCH_7}, ${CMAKE_MATCH_8}, ${CMAKE_MATCH_9}},\n")
endforeach()

embed_write_rows_function("${OUT}" layouts.tsv games/hra5/hra5_data.h LayoutRow builtInLayoutRows "${_rows}")
