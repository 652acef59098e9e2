# The browser build (emscripten): the wasm libraries of scripts/web/build-deps.sh
# stand in for the desktop's packages under the target names the desktop build
# gives them, so the libraries' CMake lines are the same for both. The desktop-only
# libraries (libepoxy, ICU, libcurl, FFmpeg) are not looked for: their code is in
# desktop/ folders, which this build leaves out.

set(SINKHOLE_WEB_DEPS "" CACHE PATH "The folder that scripts/web/build-deps.sh filled")
if(NOT SINKHOLE_WEB_DEPS OR NOT EXISTS "${SINKHOLE_WEB_DEPS}/WebDeps.cmake")
  message(FATAL_ERROR "the browser build needs -DSINKHOLE_WEB_DEPS=<folder> with the libraries of "
                      "scripts/web/build-deps.sh (no WebDeps.cmake in '${SINKHOLE_WEB_DEPS}')")
endif()
include(${SINKHOLE_WEB_DEPS}/WebDeps.cmake)

function(sinkhole_web_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

sinkhole_web_target(glm::glm webdeps::headers)
sinkhole_web_target(nlohmann_json::nlohmann_json webdeps::headers)
sinkhole_web_target(SQLite::SQLite3 webdeps::sqlite3)
# No threads in the browser build: the pages need no cross-origin isolation.
sinkhole_web_target(Threads::Threads)
sinkhole_web_target(PkgConfig::SINKHOLE_SDL2 webdeps::sdl2)
sinkhole_web_target(PkgConfig::SINKHOLE_SDL2_MIXER webdeps::sdl2_mixer webdeps::sdl2)
sinkhole_web_target(PkgConfig::SINKHOLE_BULLET webdeps::bullet)
set(SINKHOLE_GLU_LIBRARY webdeps::glu)

# libc++ 13 has its coroutine types in std::experimental (platform/core/Coroutine.h
# names them into std); clang 14 warns on each coroutine that it found them there.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Exceptions are thrown and caught (content errors, routines): emscripten's
# default turns every throw into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Programs of this build that run at build time (the sound renderer) run under
# node, with the machine's own files.
find_program(SINKHOLE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SINKHOLE_NODE} --no-experimental-fetch)
function(sinkhole_web_node_tool target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${SINKHOLE_NODE};--no-experimental-fetch")
endfunction()
