# Imported targets of the wasm libraries built by scripts/web/build-deps.sh,
# which copies this file beside them. Include it from an emscripten build:
#   include(<deps folder>/WebDeps.cmake)
#   target_link_libraries(game PRIVATE webdeps::sdl2 webdeps::bullet ...)

include_guard(GLOBAL)
set(_webdeps_dir "${CMAKE_CURRENT_LIST_DIR}")

# webdeps_library(NAME ARCHIVE INCLUDE-DIR [DEPENDENCY...])
function(webdeps_library name archive include_dir)
  if(NOT EXISTS "${_webdeps_dir}/lib/${archive}")
    message(FATAL_ERROR "${_webdeps_dir}/lib/${archive} is missing: run scripts/web/build-deps.sh")
  endif()
  add_library(webdeps::${name} STATIC IMPORTED GLOBAL)
  set_target_properties(webdeps::${name} PROPERTIES
    IMPORTED_LOCATION "${_webdeps_dir}/lib/${archive}"
    INTERFACE_INCLUDE_DIRECTORIES "${include_dir}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

webdeps_library(linear_math libLinearMath.a "${_webdeps_dir}/include/bullet")
webdeps_library(bullet_collision libBulletCollision.a "${_webdeps_dir}/include/bullet"
  webdeps::linear_math)
webdeps_library(bullet_dynamics libBulletDynamics.a "${_webdeps_dir}/include/bullet"
  webdeps::bullet_collision)
add_library(webdeps::bullet INTERFACE IMPORTED GLOBAL)
set_target_properties(webdeps::bullet PROPERTIES INTERFACE_LINK_LIBRARIES webdeps::bullet_dynamics)

# SDL's headers are included both as <SDL2/SDL.h> and as <SDL.h>.
webdeps_library(sdl2 libSDL2.a "${_webdeps_dir}/include;${_webdeps_dir}/include/SDL2")
# SDL calls JavaScript helpers of emscripten (listed in the file) from inline
# script, which the linker cannot see: without them the page shows only a black
# screen. The list is read from a file because CMake escapes the '$' of their
# names twice on a link line.
set_target_properties(webdeps::sdl2 PROPERTIES INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_webdeps_dir}/sdl2-js-functions.txt")
webdeps_library(sdl2_mixer libSDL2_mixer.a "${_webdeps_dir}/include/SDL2" webdeps::sdl2)
webdeps_library(sqlite3 libsqlite3.a "${_webdeps_dir}/include")
webdeps_library(glu libGLU.a "${_webdeps_dir}/include")

add_library(webdeps::headers INTERFACE IMPORTED GLOBAL)
set_target_properties(webdeps::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_webdeps_dir}/include")
