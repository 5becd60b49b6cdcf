# Turns data/settings_grid.tsv into the settings screen's checkbox grids.
# cmake -DIN=settings_grid.tsv -DOUT=table.cpp -P embed_grid.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/embed_rows.cmake)
embed_read_rows("${IN}" "category\tcolumns\tfirstY\tpitch\trows\tscale" _lines _lineNos)

set(_rows "")
set(_expected 1)
foreach(_line _lineNo IN ZIP_LISTS _lines _lineNos)
  if(NOT _line MATCHES "^([1-6])\t([0-9]+(,[0-9]+)*)\t([0-9]+)\t([0-9]+)\t([0-9]+)\t([0-9]+(\\.[0-9]+)?)$")
    message(FATAL_ERROR "${IN}:${_lineNo}: expected a category, column x values joined by commas, the first row's y, the pitch, the rows and the checkbox scale")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL _expected)
    message(FATAL_ERROR "${IN}:${_lineNo}: categories must run 1 to 6 in order")
  endif()
  math(EXPR _expected "${_expected} + 1")
  string(REPLACE "," ", " _columns "${CMAKE_MATCH_2}")
  string(APPEND _rows "    {${CMAKE_MATCH_1}, {${_columns}}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}, ${CMAKE_MATCH_6}, ${CMAKE_MATCH_7}},\n")
endforeach()
if(NOT _expected EQUAL 7)
  message(FATAL_ERROR "${IN}: expected a row for each of the categories 1 to 6")
endif()

set(_text "// Generated from settings_grid.tsv; edit that file instead.
#include \"shell/settings/settings_grid.h\"

namespace wordnauts {

const std::array<SettMrizka, 6>& settMrizky() {
    static const std::array<SettMrizka, 6> rows = {{
${_rows}    }};
    return rows;
}

}  // namespace wordnauts
")
embed_write_if_changed("${OUT}" "${_text}")
