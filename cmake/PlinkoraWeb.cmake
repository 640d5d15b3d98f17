# The WebAssembly build (scripts/web): the libraries come from build-web/deps/prefix, built by
# scripts/web.d/deps from Debian's sources, and are named here as the desktop build's find_package
# names them, so every target links the same names in both builds.
if(NOT PLINKORA_WEB_DEPS)
  message(FATAL_ERROR "PLINKORA_WEB_DEPS (the deps prefix) is not set; build the web tree with scripts/web")
endif()

# Real threads (the loader, the web client, the services' callbacks). Exceptions are thrown but not
# caught: catching would run calls through JavaScript wrappers that drop the stack the page's frame
# loop lives on (see SdlRunLoop::runInBrowser); the game catches only on malformed input.
set(PLINKORA_WEB_THREAD_FLAGS -pthread)
# Coroutines hand over by tail calls (symmetric transfer); every current browser runs them.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_compile_options(${PLINKORA_WEB_THREAD_FLAGS})
add_link_options(${PLINKORA_WEB_THREAD_FLAGS})
# Standard headers the browser's C++ library lacks (engine/web/compat).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/engine/web/compat)

function(plinkora_web_lib target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(name IN LISTS ARGN)
    set(file ${PLINKORA_WEB_DEPS}/lib/lib${name}.a)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing; scripts/web builds it")
    endif()
    list(APPEND files ${file})
  endforeach()
  target_link_libraries(${target} INTERFACE ${files})
  target_include_directories(${target} INTERFACE ${PLINKORA_WEB_DEPS}/include ${PLINKORA_WEB_DEPS}/include/SDL2)
endfunction()

plinkora_web_lib(SDL2::SDL2 SDL2)
plinkora_web_lib(SDL2_image::SDL2_image SDL2_image)
plinkora_web_lib(SDL2_ttf::SDL2_ttf SDL2_ttf freetype)
plinkora_web_lib(SDL2_mixer::SDL2_mixer SDL2_mixer)
plinkora_web_lib(box2d::box2d box2d)
plinkora_web_lib(SQLite::SQLite3 sqlite3)
plinkora_web_lib(pugixml::pugixml pugixml)
plinkora_web_lib(nlohmann_json::nlohmann_json)
find_package(Threads REQUIRED)

# plinkora_web_page(TARGET): links TARGET as the page: plinkora.html with its .js, .wasm, .data
# (the packed assets from PLINKORA_WEB_PACK, mounted at /) and the threads' worker script.
function(plinkora_web_page target)
  if(NOT PLINKORA_WEB_PACK)
    message(FATAL_ERROR "PLINKORA_WEB_PACK (the folder of packed assets) is not set; scripts/web sets it")
  endif()
  set(web ${CMAKE_SOURCE_DIR}/src/engine/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_sources(${target} PRIVATE ${web}/PageQuery.cpp)
  target_link_options(${target} PRIVATE
    # JavaScript helpers SDL's browser audio calls (named in a file: a shell would eat their "$").
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json
    # Workers started with the page, so a thread the game starts runs at once.
    -Wno-pthreads-mem-growth -sFETCH=1 -sPTHREAD_POOL_SIZE=6 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    # Debian's emscripten cannot run its HTML minifier.
    -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -sMIN_WEBGL_VERSION=1 -lidbfs.js -lhtml5
    "-sEXPORTED_FUNCTIONS=['_main','_plinkora_web_state','_plinkora_web_save']" "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString']"
    --shell-file ${web}/shell.html --pre-js ${web}/storage.js
    --preload-file ${PLINKORA_WEB_PACK}@/)
  # The pack's stamp changes whenever a packed file does, so the .data is packed again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/storage.js
    ${PLINKORA_WEB_PACK_STAMP})
endfunction()
