# Speech, effects and music, made by tools/assetgen/sound from assets/manifest/sounds.tsv.
# Each file carries its own stamp, so a run remakes only what changed.
if(NOT TARGET assetgen_sound)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/assetgen/sound ${CMAKE_BINARY_DIR}/tools/assetgen/sound)
endif()

set(_sounds_manifest ${CMAKE_CURRENT_SOURCE_DIR}/manifest/sounds.tsv)
wordnauts_generate_assets(sounds TOOL assetgen_sound STAMPS assetgen-sound
  ARGS --manifest ${_sounds_manifest} --words ${_words}
  INPUTS ${_sounds_manifest} ${_words}
  COMMENT "Generating speech, effects and music")
