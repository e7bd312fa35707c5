# The settings pages' troubleshooting log recording on bench devices and their log ports.
ordwell_add_bench_qttest(test_troubleshooting_recording
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/test_troubleshooting_recording.cpp)

# A recording whose port hangs up or whose log cannot be written, on bench devices.
ordwell_add_bench_qttest(test_recording_failures
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/test_recording_failures.cpp)

# Which listed port a recording takes, on two bench boxes of one model and on boxes alone of
# theirs.
ordwell_add_bench_qttest(test_recording_port_choice
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/test_recording_port_choice.cpp)

# The group B boxes' recording rows on bench devices of the six models.
ordwell_add_bench_qttest(test_box_recording
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/test_box_recording.cpp)

# Files that define a file-local name another file of the folder also defines: each is compiled
# on its own, outside the batches of the folder's test files.
set_source_files_properties(
    ${CMAKE_CURRENT_LIST_DIR}/test_box_recording.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_recording_failures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_recording_port_choice.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
