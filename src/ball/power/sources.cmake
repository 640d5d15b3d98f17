# The power balls' rules, blasts, effects and move change join the board library (they call the
# ball and the board, which call them back).
target_sources(plinkora_board PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlastCells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EffectSpawn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FiringRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveChange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerBlasts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetBoost.cpp)
