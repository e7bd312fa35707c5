# One helper per test kind, so every test runs with the same environment:
# offscreen Qt, a private GStreamer registry, no bench unless a test installs one, and
# configuration, cache, data and runtime folders of the build's own, so that no test writes into
# the user's home or meets the lock of an Ordwell the user runs.
include(GoogleTest)
find_package(GTest REQUIRED)

set(ORDWELL_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "GST_REGISTRY=${CMAKE_BINARY_DIR}/gst-test-registry.bin"
    "KYTSDK_SIM_BENCH="
    "ORDWELL_TEST_DATA=${CMAKE_SOURCE_DIR}/tests"
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/config"
    "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-home/cache"
    "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/data"
    "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home/runtime")
# Without a runtime folder, or with one that others may enter, Qt and PulseAudio make their own
# in /tmp (runtime-<user>, pulse-XXXXXXXXXXXX) and leave it there.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-home/runtime)
file(CHMOD ${CMAKE_BINARY_DIR}/test-home/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The tests of one folder that link the same libraries (and start under the same runner) share
# one program. Each test's name is an interface library of what its own files need: calls on
# that name after the helper (target_link_libraries, target_include_directories and
# target_compile_definitions with INTERFACE, add_dependencies, the AUTOUIC_SEARCH_PATHS
# property) reach its files. When the folder's list ends, the files of a program's tests whose
# names carry the same settings form one object library, compiled in batches
# (OrdwellBatches.cmake) that parse their common headers once, with one moc step for all of them. A file that an
# earlier test of the program lists is compiled once, with that test's files. A file that stands
# in for a library's functions (a scripted SDK) goes into a library of its own that its tests
# link, so that the tests of the program it would replace the functions for do not share it.
#
# ordwell_test_program(OUT KIND RUNNER LIBRARIES...): the program of the current folder for
# tests of KIND (gtest, qttest) under RUNNER (may be empty) linking LIBRARIES, made on first use.
function(ordwell_test_program out kind runner)
  set(libraries ${ARGN})
  list(REMOVE_DUPLICATES libraries)
  list(SORT libraries)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "${kind}_${folder}" stem)
  string(MD5 key "${stem};${runner};${libraries}")
  get_property(program GLOBAL PROPERTY ORDWELL_TEST_PROGRAM_${key})
  if(NOT program)
    get_property(count GLOBAL PROPERTY ORDWELL_TEST_PROGRAMS_${stem})
    if(count)
      math(EXPR count "${count} + 1")
      set(program ${stem}_${count})
    else()
      set(count 1)
      set(program ${stem})
    endif()
    set_property(GLOBAL PROPERTY ORDWELL_TEST_PROGRAMS_${stem} ${count})
    set_property(GLOBAL PROPERTY ORDWELL_TEST_PROGRAM_${key} ${program})
    add_executable(${program})
    target_link_libraries(${program} PRIVATE ${libraries})
    # Its units are its tests' libraries: nothing of its own to moc.
    set_target_properties(${program} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    if(runner)
      # Read by gtest_discover_tests when it is called.
      set_target_properties(${program} PROPERTIES CROSSCOMPILING_EMULATOR ${runner})
    endif()
    get_property(programs DIRECTORY PROPERTY ORDWELL_TEST_PROGRAMS)
    if(NOT programs)
      cmake_language(DEFER CALL ordwell_compile_test_files)
    endif()
    set_property(DIRECTORY APPEND PROPERTY ORDWELL_TEST_PROGRAMS ${program})
  endif()
  set(${out} ${program} PARENT_SCOPE)
endfunction()

# ordwell_add_test_files(NAME PROGRAM SOURCES...): NAME's interface library, linked into
# PROGRAM, for the files PROGRAM does not compile yet.
function(ordwell_add_test_files name program)
  get_property(compiled TARGET ${program} PROPERTY ORDWELL_TEST_FILES)
  set(files)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    if(NOT path IN_LIST compiled)
      list(APPEND files ${path})
    endif()
  endforeach()
  set_property(TARGET ${program} APPEND PROPERTY ORDWELL_TEST_FILES ${files})
  add_library(${name} INTERFACE)
  set_property(TARGET ${name} PROPERTY ORDWELL_TEST_OWN_FILES ${files})
  set_property(TARGET ${program} APPEND PROPERTY ORDWELL_TESTS ${name})
  target_link_libraries(${program} PRIVATE ${name})
endfunction()

# What a test's name can carry for its files; the files of tests that carry the same are
# compiled together.
set(ORDWELL_TEST_SETTINGS INTERFACE_LINK_LIBRARIES INTERFACE_INCLUDE_DIRECTORIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS
    INTERFACE_COMPILE_FEATURES AUTOUIC_SEARCH_PATHS)

# Called when the list of a folder with test programs ends: one object library per program and
# set of settings, PROGRAM_tests, PROGRAM_tests_2, ...
function(ordwell_compile_test_files)
  get_property(programs DIRECTORY PROPERTY ORDWELL_TEST_PROGRAMS)
  foreach(program IN LISTS programs)
    get_property(tests TARGET ${program} PROPERTY ORDWELL_TESTS)
    set(groups)
    foreach(test IN LISTS tests)
      get_property(files TARGET ${test} PROPERTY ORDWELL_TEST_OWN_FILES)
      if(NOT files)
        continue()
      endif()
      set(settings)
      foreach(setting IN LISTS ORDWELL_TEST_SETTINGS)
        get_property(value TARGET ${test} PROPERTY ${setting})
        string(APPEND settings "${setting}=${value}\n")
      endforeach()
      string(MD5 group "${program}\n${settings}")
      if(NOT group IN_LIST groups)
        list(APPEND groups ${group})
      endif()
      list(APPEND tests_${group} ${test})
      list(APPEND files_${group} ${files})
    endforeach()
    set(library ${program}_tests)
    set(count 1)
    foreach(group IN LISTS groups)
      add_library(${library} OBJECT ${files_${group}})
      target_link_libraries(${library} PRIVATE ${tests_${group}})
      list(GET tests_${group} 0 test)
      get_property(search_paths TARGET ${test} PROPERTY AUTOUIC_SEARCH_PATHS)
      set_target_properties(${library} PROPERTIES AUTOUIC_SEARCH_PATHS "${search_paths}")
      ordwell_compile_in_batches(${library})
      # GCC takes the files a batch includes for headers, and a fixture in a file's anonymous
      # namespace for a type that other units could not see.
      target_compile_options(${library} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      target_link_libraries(${program} PRIVATE ${library})
      math(EXPR count "${count} + 1")
      set(library ${program}_tests_${count})
    endforeach()
  endforeach()
endfunction()

# ordwell_add_gtest(NAME [RUNNER program] SOURCES ... LIBRARIES ...): RUNNER starts the test
# program, for listing its cases and for running each. Every case is a ctest entry of its own.
function(ordwell_add_gtest name)
  cmake_parse_arguments(ARG "" "RUNNER" "SOURCES;LIBRARIES" ${ARGN})
  set(libraries ${ARG_LIBRARIES} ordwell_test_support GTest::gtest GTest::gmock)
  ordwell_test_program(program gtest "${ARG_RUNNER}" ${libraries})
  ordwell_add_test_files(${name} ${program} ${ARG_SOURCES})
  target_link_libraries(${name} INTERFACE ${libraries})
  get_property(discovered TARGET ${program} PROPERTY ORDWELL_TESTS_DISCOVERED)
  if(discovered)
    return()
  endif()
  set_property(TARGET ${program} PROPERTY ORDWELL_TESTS_DISCOVERED ON)
  target_link_libraries(${program} PRIVATE GTest::gtest_main)
  # gtest_discover_tests(PROPERTIES ENVIRONMENT ...) keeps only the first entry of a
  # list (CMake issue 17812); a script run after discovery sets the whole list.
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST TEST_LIST ${program}_TESTS)
  set(env_script "${CMAKE_CURRENT_BINARY_DIR}/${program}_environment.cmake")
  file(WRITE "${env_script}"
       "set_tests_properties(\${${program}_TESTS} PROPERTIES ENVIRONMENT \"${ORDWELL_TEST_ENV}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_script}")
endfunction()

# ordwell_add_kernel_gtest(NAME SOURCES ... LIBRARIES ...): a GoogleTest program of the Linux
# backends against umockdev's testbed. Listing and running go through umockdev-wrapper, whose
# preloaded library gives the program the testbed's /sys, /dev, udev and scripted ioctls.
function(ordwell_add_kernel_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  ordwell_add_gtest(${name} RUNNER umockdev-wrapper SOURCES ${ARG_SOURCES}
                    LIBRARIES ${ARG_LIBRARIES} ordwell_scripted_kernel)
endfunction()

# QtTest without the absolute source and build folders that Qt6::Test defines on every unit
# for QFINDTESTDATA, which no test uses: those would make each clone's compiles miss the
# compiler cache that another clone filled.
if(TARGET Qt6::Test)
  add_library(ordwell_qttest INTERFACE)
  target_link_libraries(ordwell_qttest INTERFACE $<LINK_ONLY:Qt6::Test>)
  target_include_directories(ordwell_qttest SYSTEM INTERFACE
      $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(ordwell_qttest INTERFACE QT_TESTLIB_LIB)
endif()

# ordwell_add_qttest(NAME SOURCES ... LIBRARIES ... [ENTRY_PER_FUNCTION [ENTRY_PER_ROW_OF function...]]):
# one QtTest class, in NAME.cpp, which registers it with ORDWELL_QTEST_MAIN (QtTestRegistry.h) in
# place of QTEST_MAIN; one ctest entry, or, for a long class, one per test function
# ("NAME:function") and one per data row of each function named ("NAME:function:row"), so that
# each keeps a wide margin to the time limit on a loaded machine. The entries are listed when
# ctest runs (OrdwellQtTestEntries.cmake), so a new function or row is one more entry.
function(ordwell_add_qttest name)
  cmake_parse_arguments(ARG "ENTRY_PER_FUNCTION" "" "SOURCES;LIBRARIES;ENTRY_PER_ROW_OF" ${ARGN})
  set(own_file FALSE)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source_name ${source} NAME)
    if(source_name STREQUAL "${name}.cpp")
      set(own_file TRUE)
    endif()
  endforeach()
  if(NOT own_file)
    message(FATAL_ERROR "${name}: the test program finds a test by its file's name, ${name}.cpp")
  endif()
  set(libraries ${ARG_LIBRARIES} ordwell_qttest)
  ordwell_test_program(program qttest "" ${libraries})
  ordwell_add_test_files(${name} ${program} ${ARG_SOURCES})
  target_link_libraries(${name} INTERFACE ${libraries} ordwell_qttest_main)
  # For more ctest entries of the same test (other arguments or environments).
  set_property(TARGET ${name} PROPERTY ORDWELL_TEST_PROGRAM ${program})
  if(ARG_ENTRY_PER_FUNCTION)
    ordwell_add_qttest_entries(${name} ${program} "${ARG_ENTRY_PER_ROW_OF}")
    return()
  endif()
  add_test(NAME ${name} COMMAND ${program} ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ORDWELL_TEST_ENV}")
endfunction()

# The script ctest runs before the tests of this folder to list NAME's entries.
function(ordwell_add_qttest_entries name program rows_of)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_entries.cmake")
  file(GENERATE OUTPUT "${script}" CONTENT
"set(ordwell_entries_test [==[${name}]==])
set(ordwell_entries_program [==[$<TARGET_FILE:${program}>]==])
set(ordwell_entries_rows_of [==[${rows_of}]==])
set(ordwell_entries_environment [==[${ORDWELL_TEST_ENV}]==])
set(ordwell_entries_folder [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(ordwell_entries_cmake [==[${CMAKE_COMMAND}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/OrdwellQtTestEntries.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
