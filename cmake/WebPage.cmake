# The browser page: the game program as sinkhole.js and sinkhole.wasm, the
# content and the rendered sounds packed into sinkhole.data, and the page's
# own files from web/, all in <build>/page. Included by app/CMakeLists.txt.

set(SINKHOLE_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

add_executable(sinkhole main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/browser/PageStatusPublish.cpp
                        ${CMAKE_CURRENT_SOURCE_DIR}/browser/PageStart.cpp)
target_link_libraries(sinkhole PRIVATE app_lib)
target_compile_definitions(sinkhole PRIVATE SINKHOLE_VERSION="${PROJECT_VERSION}")
set_target_properties(sinkhole PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SINKHOLE_PAGE_DIR})
add_dependencies(sinkhole sinkhole_sounds)

# The content and the sounds go into the page's file system under /sinkhole,
# where the browser build looks for them.
set(sounds_dir ${CMAKE_BINARY_DIR}/share/sinkhole/Sounds)
set(library_funcs ${CMAKE_BINARY_DIR}/library-funcs.json)
file(WRITE ${library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
# The socket calls of emscripten's JavaScript library use these two of the C library.
set(exported_functions ${CMAKE_BINARY_DIR}/exported-functions.json)
file(WRITE ${exported_functions} "[\"_main\", \"_htons\", \"_ntohs\"]\n")
target_link_options(sinkhole PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  # SDL's audio calls these JavaScript helpers from inline script, which the
  # linker cannot see: without them the page stays black. (A file: the
  # Makefiles would double their '$'.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_funcs}
  -sEXPORTED_FUNCTIONS=@${exported_functions}
  # SHELL: keeps each flag with its value (CMake drops repeated options).
  "SHELL:--preload-file ${SINKHOLE_CONTENT_DIR}@/sinkhole/content"
  "SHELL:--preload-file ${sounds_dir}@/sinkhole/Sounds")
# The UI's font, where the desktop finds it (fonts-dejavu-core).
foreach(face DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique)
  set(font /usr/share/fonts/truetype/dejavu/${face}.ttf)
  target_link_options(sinkhole PRIVATE "SHELL:--preload-file ${font}@${font}")
endforeach()
# The data file is remade when any content file changes.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${SINKHOLE_CONTENT_DIR}/*)
set_property(TARGET sinkhole APPEND PROPERTY LINK_DEPENDS ${content_files})

# The page itself.
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
set(page_copies)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${SINKHOLE_PAGE_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${SINKHOLE_PAGE_DIR}/${name}
                     DEPENDS ${file} VERBATIM)
  list(APPEND page_copies ${SINKHOLE_PAGE_DIR}/${name})
endforeach()
add_custom_target(sinkhole_page ALL DEPENDS ${page_copies})
add_dependencies(sinkhole sinkhole_page)
