# Included by ctest before it runs the tests of a folder (the folder's TEST_INCLUDE_FILES), with
# the ordwell_entries_* variables of one QtTest class set (OrdwellTesting.cmake): adds one entry
# per test function of the class, and one per data row of each function named in
# ordwell_entries_rows_of, as the program lists them (-datatags). The entries are written beside
# the script and written again once the program is newer. A program that is not built gets one
# entry that fails naming it; one that cannot list its rows (it fails or lists nothing), the
# class's one entry, which fails as the class would, and the next run lists it again.

# ctest reads this with no project around it, so with no policy set: without the project's
# policies IN_LIST is an error, which ends the listing of every test.
cmake_policy(VERSION 3.25)

set(ordwell_entries_file "${ordwell_entries_folder}/${ordwell_entries_test}_entries_list.cmake")

# The lines of the entries file that add the entry NAME, running the class with ARGN.
function(ordwell_entry_lines out name)
  set(arguments "")
  foreach(argument IN LISTS ARGN)
    string(APPEND arguments " [==[${argument}]==]")
  endforeach()
  set(${out} "${${out}}add_test([==[${name}]==] [==[${ordwell_entries_program}]==] [==[${ordwell_entries_test}]==]${arguments})
set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${ordwell_entries_environment}]==] WORKING_DIRECTORY [==[${ordwell_entries_folder}]==])
" PARENT_SCOPE)
endfunction()

# Lists the class's entries into OUT; empty when the program cannot list them.
function(ordwell_listed_entries out)
  execute_process(
      COMMAND "${ordwell_entries_cmake}" -E env ${ordwell_entries_environment}
              "${ordwell_entries_program}" "${ordwell_entries_test}" -datatags
      WORKING_DIRECTORY "${ordwell_entries_folder}"
      OUTPUT_VARIABLE listed ERROR_QUIET RESULT_VARIABLE status TIMEOUT 120)
  set(lines "")
  if(NOT status EQUAL 0)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  # Each line: the class, the function and, for a row, its tag (which may hold spaces).
  string(REPLACE ";" "\\;" listed "${listed}")
  string(REPLACE "\n" ";" listed "${listed}")
  set(functions "")
  foreach(line IN LISTS listed)
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.+))?$")
      continue()
    endif()
    set(function "${CMAKE_MATCH_1}")
    set(row "${CMAKE_MATCH_3}")
    if(NOT row STREQUAL "" AND function IN_LIST ordwell_entries_rows_of)
      ordwell_entry_lines(lines "${ordwell_entries_test}:${function}:${row}" "${function}:${row}")
    elseif(NOT function IN_LIST functions)
      list(APPEND functions "${function}")
      ordwell_entry_lines(lines "${ordwell_entries_test}:${function}" "${function}")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${ordwell_entries_program}")
  add_test("${ordwell_entries_test}_NOT_BUILT" "${ordwell_entries_test}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${ordwell_entries_file}" OR "${ordwell_entries_program}" IS_NEWER_THAN "${ordwell_entries_file}")
  ordwell_listed_entries(lines)
  if(lines STREQUAL "")
    # Not kept, so that the next run lists the program again.
    file(REMOVE "${ordwell_entries_file}")
    ordwell_entry_lines(lines "${ordwell_entries_test}")
    cmake_language(EVAL CODE "${lines}")
    return()
  endif()
  file(WRITE "${ordwell_entries_file}" "${lines}")
endif()
include("${ordwell_entries_file}")
