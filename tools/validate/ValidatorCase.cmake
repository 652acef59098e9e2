# Runs sinkhole-validate on one prepared case and checks its exit code and its
# output. Usage:
#   cmake -DVALIDATOR=<program> -DCASE=<name> -DWORK=<scratch folder> -P ValidatorCase.cmake
# A case that crashes or hangs the validator fails here: it must give its exit
# code (2 for a wrong command line, 1 for content problems) and say why.

set(folder "${WORK}/${CASE}")
file(REMOVE_RECURSE "${folder}")
set(arguments "${folder}")

if(CASE STREQUAL "unknown-option")
  set(arguments --bogus)
  set(expected_code 2)
  set(expected_output "unknown option '--bogus'.*Usage: sinkhole-validate")
elseif(CASE STREQUAL "two-folders")
  set(arguments "${folder}-a" "${folder}-b")
  set(expected_code 2)
  set(expected_output "one content folder at most.*Usage: sinkhole-validate")
elseif(CASE STREQUAL "empty-folder")
  file(MAKE_DIRECTORY "${folder}")
  set(expected_code 1)
  set(expected_output "holds no content files.*0 content files, 1 problems")
elseif(CASE STREQUAL "missing-folder")
  set(expected_code 1)
  set(expected_output "cannot read the content folder")
elseif(CASE STREQUAL "no-scene")
  file(WRITE "${folder}/Runner.json" [=[{"name": "Runner", "components": [{"type": "Enemy"}]}]=])
  set(expected_code 1)
  set(expected_output "no scene 'Game' \\(Game.json\\)")
elseif(CASE STREQUAL "number-overflow")
  file(WRITE "${folder}/Game.json"
       [=[{"objects": [{"name": "Main Camera", "components": [{"type": "Camera", "fieldOfView": -1e400}]}]}]=])
  set(expected_code 1)
  set(expected_output "Game.json: object 'Main Camera', component 'Camera', field 'fieldOfView': the number -1e400 is too large")
elseif(CASE STREQUAL "bad-binding")
  file(WRITE "${folder}/Game.json" [=[{"objects": [{"name": "Title", "components": [{"type": "MainScreen"},
    {"type": "Button", "onClick": {"object": "Title", "component": "MainScreen", "operation": "OnClickStrat"}}]}]}]=])
  set(expected_code 1)
  set(expected_output "Game.json: object 'Title', component 'Button', field 'onClick.operation': MainScreen has no operation 'OnClickStrat'")
elseif(CASE STREQUAL "deep-nesting")
  string(REPEAT [=[, "children": [{"name": "C"]=] 20000 opening)
  string(REPEAT "}]" 20000 closing)
  file(WRITE "${folder}/Game.json" "{\"name\": \"Deep\"${opening}${closing}}")
  set(expected_code 1)
  set(expected_output "Game.json: object 'Deep/C/C/[C/]*C', field 'children\\[0\\]': lists and objects nest more than 64 deep")
else()
  message(FATAL_ERROR "unknown case '${CASE}'")
endif()

execute_process(COMMAND "${VALIDATOR}" ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output
                TIMEOUT 60)
file(REMOVE_RECURSE "${folder}")
if(NOT code STREQUAL expected_code)
  message(FATAL_ERROR "${CASE}: exit code ${code}, expected ${expected_code}; output:\n${output}")
endif()
if(NOT output MATCHES "${expected_output}")
  message(FATAL_ERROR "${CASE}: the output does not match '${expected_output}':\n${output}")
endif()
