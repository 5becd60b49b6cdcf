# Builds a generated C++ table into wordnauts_app from a tab-separated file of this directory.
# SCRIPT turns the file into the source: cmake -DIN=<tsv> -DOUT=<cpp> -P <script>.
function(wordnauts_embed_table)
  cmake_parse_arguments(ARG "" "TSV;SCRIPT;OUTPUT;TARGET;COMMENT" "" ${ARGN})
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OUTPUT})
  set(_tsv ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_TSV})
  set(_script ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT})
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -DIN=${_tsv} -DOUT=${_out} -P ${_script}
    DEPENDS ${_tsv} ${_script} ${CMAKE_SOURCE_DIR}/cmake/embed_rows.cmake
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  target_sources(wordnauts_app PRIVATE ${_out})
  # wordnauts_app lives in the top directory, which does not see this directory's custom
  # commands; a target of this directory runs it.
  add_custom_target(${ARG_TARGET} DEPENDS ${_out})
  add_dependencies(wordnauts_app ${ARG_TARGET})
endfunction()
