# Helpers of the scripts that turn a tab-separated table into C++ source (cmake -P).

# Reads the non-empty lines after the header of file, with their line numbers; a header
# other than expected stops the build.
function(embed_read_rows file expected lines_var numbers_var)
  file(STRINGS "${file}" _lines)
  list(POP_FRONT _lines _header)
  if(NOT _header STREQUAL expected)
    message(FATAL_ERROR "${file}: unexpected header line")
  endif()
  set(_kept "")
  set(_numbers "")
  set(_lineNo 1)
  foreach(_line IN LISTS _lines)
    math(EXPR _lineNo "${_lineNo} + 1")
    if(NOT _line STREQUAL "")
      list(APPEND _kept "${_line}")
      list(APPEND _numbers ${_lineNo})
    endif()
  endforeach()
  set(${lines_var} "${_kept}" PARENT_SCOPE)
  set(${numbers_var} "${_numbers}" PARENT_SCOPE)
endfunction()

# Writes a source that defines `type& function()` returning the rows, after including header.
function(embed_write_rows_function file source header type function rows)
  set(_text "// Generated from ${source}; edit that file instead.
#include \"${header}\"

namespace wordnauts {

const std::vector<${type}>& ${function}() {
    static const std::vector<${type}> rows = {
${rows}    };
    return rows;
}

}  // namespace wordnauts
")
  embed_write_if_changed("${file}" "${_text}")
endfunction()

# Rewrites file only on change so that dependants do not rebuild needlessly.
function(embed_write_if_changed file text)
  if(EXISTS "${file}")
    file(READ "${file}" _old)
    if(_old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()
