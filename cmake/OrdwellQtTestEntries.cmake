# Included by ctest before it runs the tests of a folder (the folder's TEST_INCLUDE_FILES), with
# the ordwell_entries_* variables of one QtTest class set (OrdwellTesting.cmake): adds one entry
# per test function of the class, and one per data row of each function named in
# ordwell_entries_rows_of, as the program lists them (-datatags). The entries are written beside
# the script and written again once the program is newer. A program that is not built gets one
# entry that fails naming it; one that cannot list its rows, the class's one entry, which fails
# as the class would.

# ctest reads this without a project, so with the old meaning of if(IN_LIST) unless told.
cmake_policy(SET CMP0057 NEW)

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

function(ordwell_write_entries)
  execute_process(
      COMMAND "${ordwell_entries_cmake}" -E env ${ordwell_entries_environment}
              "${ordwell_entries_program}" "${ordwell_entries_test}" -datatags
      WORKING_DIRECTORY "${ordwell_entries_folder}"
      OUTPUT_VARIABLE listed ERROR_QUIET RESULT_VARIABLE status TIMEOUT 120)
  set(lines "")
  if(NOT status EQUAL 0)
    ordwell_entry_lines(lines "${ordwell_entries_test}")
    file(WRITE "${ordwell_entries_file}" "${lines}")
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
    if(row AND function IN_LIST ordwell_entries_rows_of)
      ordwell_entry_lines(lines "${ordwell_entries_test}:${function}:${row}" "${function}:${row}")
    elseif(NOT function IN_LIST functions)
      list(APPEND functions "${function}")
      ordwell_entry_lines(lines "${ordwell_entries_test}:${function}" "${function}")
    endif()
  endforeach()
  file(WRITE "${ordwell_entries_file}" "${lines}")
endfunction()

if(NOT EXISTS "${ordwell_entries_program}")
  add_test("${ordwell_entries_test}_NOT_BUILT" "${ordwell_entries_test}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${ordwell_entries_file}" OR "${ordwell_entries_program}" IS_NEWER_THAN "${ordwell_entries_file}")
  ordwell_write_entries()
endif()
include("${ordwell_entries_file}")
