# One helper per test kind, so every test runs with the same environment:
# offscreen Qt, a private GStreamer registry, and no bench unless a test installs one.
include(GoogleTest)
find_package(GTest REQUIRED)

set(ORDWELL_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "GST_REGISTRY=${CMAKE_BINARY_DIR}/gst-test-registry.bin"
    "KYTSDK_SIM_BENCH="
    "ORDWELL_TEST_DATA=${CMAKE_SOURCE_DIR}/tests")

# ordwell_add_gtest(NAME [RUNNER program] SOURCES ... LIBRARIES ...): RUNNER starts the test
# program, for listing its cases and for running each.
function(ordwell_add_gtest name)
  cmake_parse_arguments(ARG "" "RUNNER" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} ordwell_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(ARG_RUNNER)
    # Read by gtest_discover_tests when it is called.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${ARG_RUNNER})
  endif()
  # gtest_discover_tests(PROPERTIES ENVIRONMENT ...) keeps only the first entry of a
  # list (CMake issue 17812); a script run after discovery sets the whole list.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_LIST ${name}_TESTS)
  set(env_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${env_script}"
       "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${ORDWELL_TEST_ENV}\")\n")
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

# ordwell_reuse_program_pch(TARGET): the program's precompiled Qt Widgets header, made once
# for ordwell_app, serves the widget tests too: they are built with its flags.
function(ordwell_reuse_program_pch name)
  target_precompile_headers(${name} REUSE_FROM ordwell_app)
endfunction()

# ordwell_add_qttest(NAME [NO_PROGRAM_PCH] SOURCES ... LIBRARIES ...): one QtTest program, one
# ctest entry. NO_PROGRAM_PCH for a test built with other flags than the program's precompiled
# header: one linking the bench (threads flag _REENTRANT), or one without Qt Network.
function(ordwell_add_qttest name)
  cmake_parse_arguments(ARG "NO_PROGRAM_PCH" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} ordwell_qttest)
  if(NOT ARG_NO_PROGRAM_PCH)
    ordwell_reuse_program_pch(${name})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ORDWELL_TEST_ENV}")
endfunction()
