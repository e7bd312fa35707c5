# No file includes a header that its part may not: the program's layers include no layer above
# their own, and what lies below the program keeps to what it is built on. The compiler refuses
# most of these already (each library's users see only its include roots, cmake/
# OrdwellIncludeRoots.cmake); this also covers headers that no unit includes.
#
# cmake -DSOURCE_FOLDER=<checkout> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
# The program's layers from the bottom up, each a folder of app/; the programs themselves
# (main.cpp, tools/) stand above them all.
set(layers platform services widgets online pages shell)
set(programs main.cpp tools)
# What lies below the program, and what each part may include besides its own headers. "sim" is
# the bench's surface (sim/PublicHeaders.cmake), "sdk" the SDK's public headers (sdk/include); a
# surface includes only what its users may include too.
set(parts shared sim sdk checker)
set(shared_may_include shared)
set(sim_may_include shared)
set(sim-internal_may_include shared sim)
set(sdk_may_include "")
set(sdk-internal_may_include shared sim sdk)
set(checker_may_include shared)
set(program_may_include shared sim sdk)

if(NOT IS_DIRECTORY "${SOURCE_FOLDER}/app")
  message(FATAL_ERROR "SOURCE_FOLDER is not the checkout: ${SOURCE_FOLDER}")
endif()
file(REAL_PATH "${SOURCE_FOLDER}" SOURCE_FOLDER)
include("${SOURCE_FOLDER}/sim/PublicHeaders.cmake")

# The part of a path relative to the checkout: a layer's name, one of `parts` (the bench's and the
# SDK's insides as sim-internal and sdk-internal), "program", or for what lies elsewhere its top
# folder (tests, benchmarks).
function(part_of path out)
  set(part "")
  if(path MATCHES "^app/([^/]+)")
    set(folder "${CMAKE_MATCH_1}")
    if(folder IN_LIST layers)
      set(part "${folder}")
    elseif(folder IN_LIST programs)
      set(part program)
    else()
      set(part "no layer")
    endif()
  elseif(path MATCHES "^sim/(.*)")
    if(CMAKE_MATCH_1 IN_LIST sim_public_headers)
      set(part sim)
    else()
      set(part sim-internal)
    endif()
  elseif(path MATCHES "^sdk/include/")
    set(part sdk)
  elseif(path MATCHES "^sdk/")
    set(part sdk-internal)
  elseif(path MATCHES "^([^/]+)/")
    set(part "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${part}" PARENT_SCOPE)
endfunction()

# What a file of `part` may include: its own part, and the parts and layers below it.
function(allowed_for part out)
  list(FIND layers "${part}" index)
  if(part STREQUAL "program")
    set(allowed ${program_may_include} ${layers})
  elseif(index GREATER -1)
    list(SUBLIST layers 0 ${index} below)
    set(allowed ${program_may_include} ${below} ${part})
  else()
    set(allowed ${${part}_may_include})
  endif()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# The header that an include names, relative to the checkout: looked for beside the including
# file, then under every folder that the project's include roots spell names from (the part's own
# first: "platform/..." is app/platform in the program, sdk/platform in the SDK); empty for a
# header from elsewhere (Qt, the system, the forms' generated headers).
function(included_header source name out)
  get_filename_component(source_folder "${SOURCE_FOLDER}/${source}" DIRECTORY)
  string(REGEX MATCH "^[^/]+" own_root "${source}")
  set(${out} "" PARENT_SCOPE)
  foreach(root "${source_folder}" "${SOURCE_FOLDER}/${own_root}" "${SOURCE_FOLDER}" "${SOURCE_FOLDER}/sdk/include"
               "${SOURCE_FOLDER}/app" "${SOURCE_FOLDER}/sdk")
    set(candidate "${root}/${name}")
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      file(REAL_PATH "${candidate}" header)
      file(RELATIVE_PATH header "${SOURCE_FOLDER}" "${header}")
      set(${out} "${header}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(faults "")
set(count 0)
foreach(folder app ${parts})
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_FOLDER}" "${SOURCE_FOLDER}/${folder}/*.h" "${SOURCE_FOLDER}/${folder}/*.cpp")
  list(LENGTH sources found)
  if(found EQUAL 0)
    message(FATAL_ERROR "no source file under ${SOURCE_FOLDER}/${folder}")
  endif()
  math(EXPR count "${count} + ${found}")
  foreach(source IN LISTS sources)
    part_of("${source}" own)
    if(own STREQUAL "no layer")
      string(APPEND faults "\n  ${source} is in no layer")
      continue()
    endif()
    allowed_for("${own}" allowed)
    file(STRINGS "${SOURCE_FOLDER}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" name "${line}")
      included_header("${source}" "${name}" header)
      if(header STREQUAL "")
        continue()
      endif()
      part_of("${header}" theirs)
      if(NOT theirs IN_LIST allowed AND NOT theirs STREQUAL own)
        string(APPEND faults "\n  ${source} (${own}) includes ${name} (${theirs})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  string(REPLACE ";" " < " order "${layers}")
  message(FATAL_ERROR "headers that the includer's part may not include (layers ${order}):${faults}")
endif()
message(STATUS "${count} files, none includes a header that its part may not")
