# Turns catalogue.tsv into a C++ table of SheetValues.
# cmake -DIN=catalogue.tsv -DOUT=table.cpp -P embed_catalogue.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/embed_rows.cmake)
embed_read_rows("${IN}"
  "description\tset\tframes\trate\tloop\txRef\tyRef\tsourceW\tsourceH\trectX\trectY\trectW\trectH"
  _lines _lineNos)

set(_rows "")
foreach(_line _lineNo IN ZIP_LISTS _lines _lineNos)
  string(REPLACE "\t" ";" _fields "${_line}")
  list(LENGTH _fields _n)
  if(NOT _n EQUAL 13)
    message(FATAL_ERROR "${IN}:${_lineNo}: ${_n} fields, 13 expected")
  endif()
  list(GET _fields 0 _description)
  list(GET _fields 1 _set)
  foreach(_name IN ITEMS "${_description}" "${_set}")
    if(NOT _name MATCHES "^[A-Za-z0-9@_]+$")
      message(FATAL_ERROR "${IN}:${_lineNo}: bad name '${_name}'")
    endif()
  endforeach()
  list(SUBLIST _fields 2 11 _numbers)
  set(_index 0)
  foreach(_value IN LISTS _numbers)
    # References may be negative or half pixels; every other value is a whole number.
    if(_index EQUAL 3 OR _index EQUAL 4)
      set(_pattern "^-?[0-9]+(\\.[0-9]+)?$")
    else()
      set(_pattern "^[0-9]+$")
    endif()
    if(NOT _value MATCHES "${_pattern}")
      message(FATAL_ERROR "${IN}:${_lineNo}: bad number '${_value}'")
    endif()
    math(EXPR _index "${_index} + 1")
  endforeach()
  list(GET _numbers 0 _frames)
  list(GET _numbers 1 _rate)
  list(GET _numbers 2 _loop)
  if(_frames LESS 1 OR _rate LESS 1 OR NOT (_loop EQUAL 0 OR _loop EQUAL 1))
    message(FATAL_ERROR "${IN}:${_lineNo}: frames and rate must be positive, loop 0 or 1")
  endif()
  list(SUBLIST _numbers 0 3 _counts)
  list(SUBLIST _numbers 3 2 _refs)
  list(SUBLIST _numbers 5 6 _sizes)
  list(TRANSFORM _refs APPEND ".0" REGEX "^-?[0-9]+$")
  list(JOIN _counts ", " _counts)
  list(JOIN _refs ", " _refs)
  list(JOIN _sizes ", " _sizes)
  string(APPEND _rows "    {\"${_description}\", \"${_set}\", ${_counts}, ${_refs}, ${_sizes}},\n")
endforeach()

set(_text "// Generated from catalogue.tsv; edit that file instead.
#include \"sheets/sheet_values.h\"

namespace wordnauts {
namespace {
constexpr SheetValues kTable[] = {
${_rows}};
}  // namespace

std::span<const SheetValues> sheetValuesTable() { return kTable; }

}  // namespace wordnauts
")
embed_write_if_changed("${OUT}" "${_text}")
