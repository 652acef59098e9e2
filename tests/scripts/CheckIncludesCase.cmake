# Runs check-includes.sh on a small tree written here and checks its exit code
# and its output. Usage:
#   cmake -DSCRIPT=<check-includes.sh> -DCASE=<name> -DWORK=<scratch folder> -P CheckIncludesCase.cmake
#
# broken-rules: every kind of broken rule once, among includes that keep the
#               rules (each near a rule's edge), so a rule that catches too much
#               or too little changes the output.
# kept-rules:   the allowed includes alone pass.
# unlinked:     with a rules file, a library includes headers only of the
#               libraries it may use, its own and those the file lists.
# no-root:      a missing source root is a usage error.
# no-rules:     a missing rules file is a usage error.
cmake_minimum_required(VERSION 3.25)

set(root "${WORK}/${CASE}")
file(REMOVE_RECURSE "${root}")

# Writes a source file of the tree; `lines` are its lines.
function(source path)
  list(JOIN ARGN "\n" text)
  file(WRITE "${root}/${path}" "${text}\n")
endfunction()

# Includes that keep the rules.
function(kept_includes)
  source(platform/render/Renderer.cpp [[#include "platform/render/Renderer.h"]] [[#include "platform/render/gl/ScenePass.h"]]
         [[#include <epoxy/gl.h>]])
  source(platform/render/gl/ScenePass.cpp [[#include "platform/render/gl/GlMesh.h"]])
  source(platform/render/Names.h [[#include "platform/render/glue/Names.h"]])
  source(game/hole/Glue.cpp [[#include "platform/render/glue/Names.h"]])
  source(platform/window/Window.cpp [[#include <SDL.h>]] [[#include <epoxy/gl.h>]] [[#include "platform/window/sdl/EventTranslator.h"]])
  source(tests/platform/render/GlMeshTest.cpp [[#include "platform/render/gl/GlMesh.h"]])
  source(tests/platform/window/EventTranslatorTest.cpp [[#include "platform/window/sdl/EventTranslator.h"]])
  source(bench/physics/BareBulletBench.cpp [[#include <btBulletDynamicsCommon.h>]]
         [[#include "platform/physics/bullet/WorldState.h"]])
  source(fuzz/fuzz_store_codec.cpp [[#include <sqlite3.h>]])
  # A private folder inside a backend folder is its library's (bench/video, not bench/desktop).
  source(bench/video/VideoBench.cpp [[#include "platform/video/desktop/ffmpeg/VideoFile.h"]])
  source(platform/window/browser/WindowOpen.cpp [[#include <GLES3/gl3.h>]] [[#include <SDL.h>]])
  source(platform/core/Log.cpp [[// #include "game/flow/World.h" would break a rule; a comment does not]])
  source(game/flow/World.cpp [[#include "framework/util/TimeExtensions.h"]] [[#include "platform/core/Scene.h"]])
  source(app/main.cpp [[#include "game/flow/World.h"]] [[#include "framework/util/TimeExtensions.h"]])
  source(framework/util/TimeExtensions.cpp [[#include "platform/core/Time.h"]])
endfunction()

if(CASE STREQUAL "broken-rules")
  kept_includes()
  source(platform/view/Camera.cpp [[#include "platform/view/Camera.h"]] "" [[#include "framework/util/TimeExtensions.h"]])
  source(platform/core/Scene.h "#pragma once" [[  #  include "game/flow/World.h"]])
  source(platform/loop/FrameLoop.cpp [[#include "app/HeadlessRun.h"]])
  source(framework/ui/BaseScreen.cpp [[#include "game/flow/MainScene.h"]])
  source(framework/util/Run.cpp [[#include "platform/core/Log.h"]] [[#include "app/CommandLine.h"]])
  source(game/flow/MainScene.cpp [[#include "app/WindowRun.h"]])
  source(game/hole/Hole.cpp [[#include "platform/render/gl/GlMesh.h"]])
  source(app/HeadlessRun.cpp [[#include "platform/physics/bullet/WorldState.h"]])
  source(platform/renderer/Draw.cpp [[#include "platform/render/gl/GlMesh.h"]])
  source(tests/platform/ui/DrawTest.cpp [[#include "platform/render/gl/UiPass.h"]])
  source(bench/ui/UiBench.cpp [[#include "platform/window/sdl/EventTranslator.h"]])
  source(game/Input.cpp [[#include <SDL.h>]])
  source(platform/render/Present.cpp [[#include <SDL2/SDL_video.h>]])
  source(platform/ui/Font.cpp [[#include <epoxy/gl.h>]] [[#include <sqlite3.h>]])
  set(arguments "${root}")
  set(expected_code 1)
  set(expected_output
      [[app/HeadlessRun.cpp:1: includes "platform/physics/bullet/WorldState.h": platform/physics/bullet/ is private to platform/physics]]
      [[bench/ui/UiBench.cpp:1: includes "platform/window/sdl/EventTranslator.h": platform/window/sdl/ is private to platform/window]]
      [[framework/ui/BaseScreen.cpp:1: includes "game/flow/MainScene.h": the framework must not include the game or the app]]
      [[framework/util/Run.cpp:2: includes "app/CommandLine.h": the framework must not include the game or the app]]
      [[game/Input.cpp:1: includes <SDL.h>: this backend header is private to platform/window, platform/media]]
      [[game/flow/MainScene.cpp:1: includes "app/WindowRun.h": the game must not include the app]]
      [[game/hole/Hole.cpp:1: includes "platform/render/gl/GlMesh.h": platform/render/gl/ is private to platform/render]]
      [[platform/core/Scene.h:2: includes "game/flow/World.h": the platform must not include the framework, the game or the app]]
      [[platform/loop/FrameLoop.cpp:1: includes "app/HeadlessRun.h": the platform must not include the framework, the game or the app]]
      [[platform/render/Present.cpp:1: includes <SDL2/SDL_video.h>: this backend header is private to platform/window, platform/media]]
      [[platform/renderer/Draw.cpp:1: includes "platform/render/gl/GlMesh.h": platform/render/gl/ is private to platform/render]]
      [[platform/ui/Font.cpp:1: includes <epoxy/gl.h>: this backend header is private to platform/render, platform/window]]
      [[platform/ui/Font.cpp:2: includes <sqlite3.h>: this backend header is private to platform/storage]]
      [[platform/view/Camera.cpp:3: includes "framework/util/TimeExtensions.h": the platform must not include the framework, the game or the app]]
      [[tests/platform/ui/DrawTest.cpp:1: includes "platform/render/gl/UiPass.h": platform/render/gl/ is private to platform/render]]
      "")
  list(JOIN expected_output "\n" expected_output)
  set(expected_errors "15 include\\(s\\) break the layer rules")
elseif(CASE STREQUAL "kept-rules")
  kept_includes()
  set(arguments "${root}")
  set(expected_code 0)
  set(expected_output "")
  set(expected_errors "^$")
elseif(CASE STREQUAL "unlinked")
  source(rules.txt "engine_core platform/core" "engine_graphics platform/graphics engine_core"
         "engine_ui platform/ui engine_core engine_graphics" "engine_view platform/view engine_core engine_graphics"
         "game game engine_core engine_ui engine_graphics")
  source(platform/view/Camera.cpp [[#include "platform/view/Camera.h"]] [[#include "platform/graphics/Screen.h"]]
         [[#include "platform/ui/layout/Canvas.h"]] [[#include "platform/core/Scene.h"]])
  source(platform/ui/layout/Canvas.cpp [[#include "platform/graphics/Screen.h"]] [[#include "platform/ui/text/Font.h"]])
  source(platform/graphics/Screen.cpp [[#include "platform/view/Camera.h"]])
  source(game/flow/World.cpp [[#include "platform/ui/widgets/Button.h"]] [[#include "platform/view/Camera.h"]])
  source(platform/physics/Body.cpp [[#include "platform/view/Camera.h"]])
  source(tests/platform/view/CameraTest.cpp [[#include "platform/ui/layout/Canvas.h"]])
  set(arguments "${root}" "${root}/rules.txt")
  set(expected_code 1)
  set(expected_output
      [[game/flow/World.cpp:2: includes "platform/view/Camera.h": game does not link engine_view]]
      [[platform/graphics/Screen.cpp:1: includes "platform/view/Camera.h": engine_graphics does not link engine_view]]
      [[platform/view/Camera.cpp:3: includes "platform/ui/layout/Canvas.h": engine_view does not link engine_ui]]
      "")
  list(JOIN expected_output "\n" expected_output)
  set(expected_errors "3 include\\(s\\) break the layer rules")
elseif(CASE STREQUAL "no-root")
  set(arguments "${root}/none")
  set(expected_code 2)
  set(expected_output "")
  set(expected_errors "^usage: check-includes.sh SOURCE-ROOT")
elseif(CASE STREQUAL "no-rules")
  kept_includes()
  set(arguments "${root}" "${root}/none.txt")
  set(expected_code 2)
  set(expected_output "")
  set(expected_errors "^usage: check-includes.sh SOURCE-ROOT \\[RULES-FILE\\]")
else()
  message(FATAL_ERROR "unknown case '${CASE}'")
endif()

execute_process(COMMAND bash "${SCRIPT}" ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 60)
file(REMOVE_RECURSE "${root}")
if(NOT code STREQUAL expected_code)
  message(FATAL_ERROR "${CASE}: exit code ${code}, expected ${expected_code}; output:\n${output}${errors}")
endif()
if(NOT output STREQUAL expected_output)
  message(FATAL_ERROR "${CASE}: the output is\n${output}\nexpected\n${expected_output}")
endif()
if(NOT errors MATCHES "${expected_errors}")
  message(FATAL_ERROR "${CASE}: the error output does not match '${expected_errors}':\n${errors}")
endif()
