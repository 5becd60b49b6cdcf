# Speech, effects and music, made by tools/assetgen/sound from assets/manifest/sounds.tsv.
# Each file carries its own stamp, so a run remakes only what changed.
if(NOT TARGET assetgen_sound)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/assetgen/sound ${CMAKE_BINARY_DIR}/tools/assetgen/sound)
endif()

set(_sounds_manifest ${CMAKE_CURRENT_SOURCE_DIR}/manifest/sounds.tsv)
set(_sounds_words ${CMAKE_SOURCE_DIR}/shell/data/words.tsv)
set(_sounds_stamps ${CMAKE_BINARY_DIR}/assetgen-sound)
set(_sounds_done ${_sounds_stamps}/sounds.done)
file(GLOB _sounds_overrides CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/override/*)

add_custom_command(
  OUTPUT ${_sounds_done}
  COMMAND assetgen_sound --manifest ${_sounds_manifest} --words ${_sounds_words}
          --out ${WORDNAUTS_ASSETS_DIR} --stamps ${_sounds_stamps}
          --override ${CMAKE_CURRENT_SOURCE_DIR}/override --done ${_sounds_done}
  DEPENDS assetgen_sound ${_sounds_manifest} ${_sounds_words} ${_sounds_overrides}
  COMMENT "Generating speech, effects and music"
  VERBATIM)
add_custom_target(assets_sounds DEPENDS ${_sounds_done})
add_dependencies(assets assets_sounds)
