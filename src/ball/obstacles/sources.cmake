# The board obstacles' rules, marks, effects, dark clouds and rotating cluster join the board library.
target_sources(plinkora_board PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DarkCloud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LockLevelRounded.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarkBehaviours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleEffects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleTypesRegistry.cpp)
