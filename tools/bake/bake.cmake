# Baking steps: SVG to PNG, scores to Ogg, sound recipes to Ogg. Incremental and parallel.
#
# Each lantern_bake_* call adds one custom command whose OUTPUT is the baked file and whose DEPENDS
# are its source and the baker's scripts, so only what changed is baked again and Ninja runs the
# bakes side by side. Everything lands in ${CMAKE_BINARY_DIR}/assets/{pictures,figures,music,sounds};
# assets/assets.lua indexes it by name. The target lantern_assets builds all of it.
# docs/content-pipeline.md describes the sources and the baked formats.

include_guard(GLOBAL)

set(LANTERN_BAKE_TOOLS "${CMAKE_CURRENT_LIST_DIR}")
set(LANTERN_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets")
set(LANTERN_BAKE_WORK "${CMAKE_BINARY_DIR}/bake-work")
set(LANTERN_SOUNDFONT "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
    CACHE FILEPATH "General MIDI sound font that music is baked with (package fluidr3mono-gm-soundfont)")
set(LANTERN_MUSIC_RMS "-18" CACHE STRING "RMS level of every music track, dBFS")

find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(LANTERN_BAKE)
  foreach(tool_and_package IN ITEMS "rsvg-convert:librsvg2-bin" "abc2midi:abcmidi" "fluidsynth:fluidsynth"
                                    "sox:sox" "soxi:sox" "oggenc:vorbis-tools")
    string(REPLACE ":" ";" pair "${tool_and_package}")
    list(GET pair 0 tool)
    list(GET pair 1 package)
    string(MAKE_C_IDENTIFIER "LANTERN_TOOL_${tool}" variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
      message(FATAL_ERROR "Baking needs ${tool} (Debian package ${package}); or configure with -DLANTERN_BAKE=OFF")
    endif()
  endforeach()
  if(NOT EXISTS "${LANTERN_SOUNDFONT}")
    message(FATAL_ERROR "Sound font ${LANTERN_SOUNDFONT} is missing (Debian package fluidr3mono-gm-soundfont)")
  endif()
endif()

add_custom_target(lantern_assets ALL)

set(_lantern_bakelib "${LANTERN_BAKE_TOOLS}/bakelib.py")
set(_lantern_audio "${LANTERN_BAKE_TOOLS}/audio.py" "${_lantern_bakelib}")

# Checks an asset name: lower-case words joined by '/', which also names its place in assets/.
function(_lantern_check_name kind name)
  if(NOT name MATCHES "^[a-z0-9_]+(/[a-z0-9_]+)*$")
    message(FATAL_ERROR "${kind} name '${name}' must be lower-case letters, digits and '_', in folders split by '/'")
  endif()
  get_property(known GLOBAL PROPERTY LANTERN_ASSET_NAMES_${kind})
  if(name IN_LIST known)
    message(FATAL_ERROR "${kind} '${name}' is baked twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY LANTERN_ASSET_NAMES_${kind} "${name}")
endfunction()

# Resolves SOURCE against the calling folder and checks that it exists.
function(_lantern_source path out_var)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE full)
  if(NOT EXISTS "${full}")
    message(FATAL_ERROR "Asset source ${full} does not exist")
  endif()
  set(${out_var} "${full}" PARENT_SCOPE)
endfunction()

# Records a baked file: for the index, and for this folder's share of lantern_assets.
function(_lantern_add_asset kind name relative_path output)
  set_property(GLOBAL APPEND PROPERTY LANTERN_ASSET_INDEX_${kind} "${name}=${relative_path}")
  if(NOT LANTERN_BAKE)
    return()
  endif()
  get_directory_property(outputs LANTERN_BAKE_OUTPUTS)
  if(NOT outputs)
    cmake_language(DEFER CALL _lantern_close_folder)
  endif()
  set_property(DIRECTORY APPEND PROPERTY LANTERN_BAKE_OUTPUTS "${output}")
endfunction()

# At the end of a folder that bakes: one target for its outputs, which lantern_assets depends on.
function(_lantern_close_folder)
  get_directory_property(outputs LANTERN_BAKE_OUTPUTS)
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(MAKE_C_IDENTIFIER "lantern_assets_${folder}" target)
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(lantern_assets ${target})
endfunction()

# lantern_bake_svg(NAME SOURCE file.svg WIDTH pixels)
# A plain picture: background, parallax layer or UI art, to assets/pictures/NAME.png.
function(lantern_bake_svg name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;WIDTH" "")
  if(NOT arg_SOURCE OR NOT arg_WIDTH MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "lantern_bake_svg(${name}) needs SOURCE and a WIDTH in pixels")
  endif()
  _lantern_check_name(pictures "${name}")
  _lantern_source("${arg_SOURCE}" source)
  set(output "${LANTERN_ASSETS_DIR}/pictures/${name}.png")
  if(LANTERN_BAKE)
    add_custom_command(
      OUTPUT "${output}"
      COMMAND Python3::Interpreter "${LANTERN_BAKE_TOOLS}/svg.py" --width ${arg_WIDTH}
              --work "${LANTERN_BAKE_WORK}/pictures/${name}" "${source}" "${output}"
      DEPENDS "${source}" "${LANTERN_BAKE_TOOLS}/svg.py" ${_lantern_bakelib}
      COMMENT "Baking picture ${name}"
      VERBATIM)
  endif()
  _lantern_add_asset(pictures "${name}" "pictures/${name}.png" "${output}")
endfunction()

# lantern_bake_figure(NAME SOURCE file.svg SCALE pixels_per_unit)
# A cut-out figure: one PNG per top-level piece in assets/figures/NAME/, and the manifest
# assets/figures/NAME.figure.lua. The baker owns that folder and clears pieces that are gone.
function(lantern_bake_figure name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;SCALE" "")
  if(NOT arg_SOURCE OR NOT arg_SCALE MATCHES "^[0-9]*\\.?[0-9]+$")
    message(FATAL_ERROR "lantern_bake_figure(${name}) needs SOURCE and a SCALE in pixels per unit")
  endif()
  _lantern_check_name(figures "${name}")
  _lantern_source("${arg_SOURCE}" source)
  set(output "${LANTERN_ASSETS_DIR}/figures/${name}.figure.lua")
  if(LANTERN_BAKE)
    add_custom_command(
      OUTPUT "${output}"
      COMMAND Python3::Interpreter "${LANTERN_BAKE_TOOLS}/figure.py" --name "${name}" --scale ${arg_SCALE}
              --assets "${LANTERN_ASSETS_DIR}" --work "${LANTERN_BAKE_WORK}/figures/${name}" "${source}"
      DEPENDS "${source}" "${LANTERN_BAKE_TOOLS}/figure.py" ${_lantern_bakelib}
      COMMENT "Baking figure ${name}"
      VERBATIM)
  endif()
  _lantern_add_asset(figures "${name}" "figures/${name}.figure.lua" "${output}")
endfunction()

# lantern_bake_score(NAME SOURCE file.abc)
# A music track that loops on the bar, levelled like every other track, to assets/music/NAME.ogg.
function(lantern_bake_score name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE" "")
  if(NOT arg_SOURCE)
    message(FATAL_ERROR "lantern_bake_score(${name}) needs SOURCE")
  endif()
  _lantern_check_name(music "${name}")
  _lantern_source("${arg_SOURCE}" source)
  set(output "${LANTERN_ASSETS_DIR}/music/${name}.ogg")
  if(LANTERN_BAKE)
    add_custom_command(
      OUTPUT "${output}"
      COMMAND Python3::Interpreter "${LANTERN_BAKE_TOOLS}/score.py" --soundfont "${LANTERN_SOUNDFONT}"
              --rms ${LANTERN_MUSIC_RMS} --work "${LANTERN_BAKE_WORK}/music/${name}" "${source}" "${output}"
      DEPENDS "${source}" "${LANTERN_BAKE_TOOLS}/score.py" ${_lantern_audio}
      COMMENT "Baking music ${name}"
      VERBATIM)
  endif()
  _lantern_add_asset(music "${name}" "music/${name}.ogg" "${output}")
endfunction()

# lantern_bake_sound(NAME SOURCE file.sound)
# A sound effect from a recipe of sox steps, to assets/sounds/NAME.ogg.
function(lantern_bake_sound name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE" "")
  if(NOT arg_SOURCE)
    message(FATAL_ERROR "lantern_bake_sound(${name}) needs SOURCE")
  endif()
  _lantern_check_name(sounds "${name}")
  _lantern_source("${arg_SOURCE}" source)
  set(output "${LANTERN_ASSETS_DIR}/sounds/${name}.ogg")
  if(LANTERN_BAKE)
    add_custom_command(
      OUTPUT "${output}"
      COMMAND Python3::Interpreter "${LANTERN_BAKE_TOOLS}/sound.py"
              --work "${LANTERN_BAKE_WORK}/sounds/${name}" "${source}" "${output}"
      DEPENDS "${source}" "${LANTERN_BAKE_TOOLS}/sound.py" ${_lantern_audio}
      COMMENT "Baking sound ${name}"
      VERBATIM)
  endif()
  _lantern_add_asset(sounds "${name}" "sounds/${name}.ogg" "${output}")
endfunction()

# Writes assets/assets.lua once every folder has been read: each declared asset by kind and name.
function(_lantern_write_index)
  set(text "-- Every baked asset by kind and name, as a path inside the assets folder.\n")
  string(APPEND text "-- Written by the build (tools/bake/bake.cmake); do not edit.\nreturn {\n")
  foreach(kind IN ITEMS pictures figures music sounds)
    get_property(entries GLOBAL PROPERTY LANTERN_ASSET_INDEX_${kind})
    list(SORT entries)
    string(APPEND text "  ${kind} = {\n")
    foreach(entry IN LISTS entries)
      string(REPLACE "=" ";" pair "${entry}")
      list(GET pair 0 name)
      list(GET pair 1 path)
      string(APPEND text "    [\"${name}\"] = \"${path}\",\n")
    endforeach()
    string(APPEND text "  },\n")
  endforeach()
  string(APPEND text "}\n")
  file(WRITE "${LANTERN_BAKE_WORK}/assets.lua" "${text}")
  configure_file("${LANTERN_BAKE_WORK}/assets.lua" "${LANTERN_ASSETS_DIR}/assets.lua" COPYONLY)
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _lantern_write_index)
