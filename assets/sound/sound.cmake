# Sound effects and music loops, synthesised at build time by plinkora-synth (tools/synth) into
# build/assets/sound. Nothing here is committed as audio: the recipes are the source.
set(PLINKORA_SOUND_CLIPS
  newadd newanimal newbomb newboostdown newboostup newboostreward newboss newclear newcoin newcolor
  newcount newfail newfall newfood newice newline newpopupin newpopupout newreadygo newrecord newshoot
  newstar1 newstar2 newstar3 newswitch newtap newtenleft newunlocklevel newwin newup newhit newground)
set(PLINKORA_SOUND_MUSIC bgm_0 bgm_1 bgm_2 bgm_menu)

set(PLINKORA_SOUND_DIR ${PLINKORA_BUILD_ASSETS_DIR}/sound)
set(PLINKORA_SOUND_OUTPUTS "")
foreach(name IN LISTS PLINKORA_SOUND_CLIPS PLINKORA_SOUND_MUSIC)
  list(APPEND PLINKORA_SOUND_OUTPUTS ${PLINKORA_SOUND_DIR}/${name}.wav)
endforeach()

# plinkora-synth is defined later (tools/ joins the build after assets/); target names in COMMAND
# and DEPENDS are resolved when the build is generated, so the order does not matter.
add_custom_command(OUTPUT ${PLINKORA_SOUND_OUTPUTS}
  COMMAND plinkora-synth ${PLINKORA_SOUND_DIR}
  DEPENDS plinkora-synth
  COMMENT "Synthesising sound effects and music"
  VERBATIM)
add_custom_target(plinkora_sound DEPENDS ${PLINKORA_SOUND_OUTPUTS})
list(APPEND PLINKORA_ASSET_TARGETS plinkora_sound)
