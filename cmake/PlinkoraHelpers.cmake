# Adds every immediate subfolder of DIR that has a CMakeLists.txt, in name order; folders named in
# PLINKORA_SKIP_DIRS (e.g. "src/engine/physics;tests/unit/physics") are left out of a build.
function(plinkora_add_subdirs dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(child STREQUAL "engine" AND dir STREQUAL "src")
      continue()
    endif()
    if("${dir}/${child}" IN_LIST PLINKORA_SKIP_DIRS)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/${child} AND EXISTS ${CMAKE_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# plinkora_library(NAME SOURCES... [LIBS ...]): a static library whose headers are reached as
# "engine/core/X.h", "level/Y.h" and so on, from src/.
function(plinkora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# plinkora_test(NAME SOURCES... [LIBS ...]): a GoogleTest executable registered with CTest.
# Tests never touch a real display or sound card.
function(plinkora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE
    PLINKORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PLINKORA_BINARY_DIR="${CMAKE_BINARY_DIR}"
    PLINKORA_TEST_ASSETS_DIR="${PLINKORA_BUILD_ASSETS_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
include(GoogleTest OPTIONAL)
