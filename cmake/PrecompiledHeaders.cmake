# Precompiled headers: the third-party and standard headers that almost every
# source file reaches through the engine's core headers (nlohmann json, glm,
# strings and containers) are parsed once per target instead of once per file,
# and GoogleTest's header once per test program. A target needs enough sources
# to pay for building its own header; smaller ones compile as they are.
# A source file with compile options of its own keeps them without the header.
#
# Clang only by default: GCC 12 loses the system-header mark of library code
# read from a precompiled header, so its middle-end warnings (-Warray-bounds)
# then fire inside the standard library's inlined string code.

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(sinkhole_pch_default ON)
else()
  set(sinkhole_pch_default OFF)
endif()
option(SINKHOLE_PCH "Precompile the headers that most source files include" ${sinkhole_pch_default})

set(SINKHOLE_PCH_MIN_SOURCES 4)
set(SINKHOLE_PCH_HEADERS
    <algorithm> <cmath> <cstdint> <functional> <memory> <optional> <string> <string_view> <utility> <vector>
    <glm/glm.hpp> <nlohmann/json.hpp>)

# Whether `target` is engine_core or links it, directly or through others.
function(sinkhole_uses_engine_core target out)
  set(queue ${target})
  set(seen)
  while(queue)
    list(POP_FRONT queue next)
    if(next IN_LIST seen OR NOT TARGET ${next})
      continue()
    endif()
    if(next STREQUAL "engine_core")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    list(APPEND seen ${next})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${next} ${property})
      if(links)
        list(APPEND queue ${links})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The targets defined in the folders and their subfolders.
function(sinkhole_targets_below out)
  set(found)
  set(folders ${ARGN})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND found ${targets})
    list(APPEND folders ${subfolders})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives each target of the folders that uses the engine's core the common
# headers; those that link GoogleTest get its header too.
function(sinkhole_precompile_headers)
  if(NOT SINKHOLE_PCH)
    return()
  endif()
  sinkhole_targets_below(targets ${ARGN})
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    sinkhole_uses_engine_core(${target} uses_core)
    if(NOT uses_core)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS SINKHOLE_PCH_MIN_SOURCES)
      continue()
    endif()
    set(headers ${SINKHOLE_PCH_HEADERS})
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links AND ("test_common" IN_LIST links OR "GTest::gtest" IN_LIST links))
      list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    foreach(source ${sources})
      get_source_file_property(options ${source} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
      if(options)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
