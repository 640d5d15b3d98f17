# Sprites: every assets/art/**/*.svg becomes <build>/assets/sprites/<stem>.png, drawn at the size the
# SVG itself declares (its width/height are pixels on the 1080x1920 reference screen).
# Sprite names are flat: the file stem, unique across all subfolders.
set(PLINKORA_SPRITE_DIR ${PLINKORA_BUILD_ASSETS_DIR}/sprites)
file(GLOB_RECURSE PLINKORA_ART_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)
list(SORT PLINKORA_ART_SVGS)

set(PLINKORA_SPRITE_NAMES "")
set(PLINKORA_SPRITE_OUTPUTS "")
foreach(svg IN LISTS PLINKORA_ART_SVGS)
  get_filename_component(sprite_name ${svg} NAME_WLE)
  if(sprite_name IN_LIST PLINKORA_SPRITE_NAMES)
    message(FATAL_ERROR "Sprite name '${sprite_name}' is used twice (${svg}); sprite names must be unique")
  endif()
  list(APPEND PLINKORA_SPRITE_NAMES ${sprite_name})
  set(png ${PLINKORA_SPRITE_DIR}/${sprite_name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLINKORA_SPRITE_DIR}
    COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Drawing sprite ${sprite_name}"
    VERBATIM)
  list(APPEND PLINKORA_SPRITE_OUTPUTS ${png})
endforeach()

# The sprite index, one name a line, sorted. file(CONFIGURE) rewrites it only when its content changes.
list(SORT PLINKORA_SPRITE_NAMES)
list(JOIN PLINKORA_SPRITE_NAMES "\n" PLINKORA_SPRITE_INDEX)
file(CONFIGURE OUTPUT ${PLINKORA_SPRITE_DIR}/sprites.txt CONTENT "${PLINKORA_SPRITE_INDEX}\n" @ONLY)

# The sprite pack: every sprite decoded once at build time, so the game reads pixels, not PNGs.
set(PLINKORA_SPRITE_PACK ${PLINKORA_SPRITE_DIR}/sprites.pack)
add_custom_command(OUTPUT ${PLINKORA_SPRITE_PACK}
  COMMAND $<TARGET_FILE:plinkora-sprites> pack ${PLINKORA_SPRITE_DIR}
  DEPENDS ${PLINKORA_SPRITE_OUTPUTS} ${PLINKORA_SPRITE_DIR}/sprites.txt plinkora-sprites
  COMMENT "Packing the sprites"
  VERBATIM)

add_custom_target(plinkora_sprites DEPENDS ${PLINKORA_SPRITE_OUTPUTS} ${PLINKORA_SPRITE_PACK})
list(APPEND PLINKORA_ASSET_TARGETS plinkora_sprites)
