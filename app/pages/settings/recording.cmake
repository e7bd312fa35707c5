# The settings pages' troubleshooting log recording, part of ordwell_pages. Included from the
# settings family's own CMakeLists.
target_sources(ordwell_pages PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BoxRecordingRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoxRecordingRows.h
    ${CMAKE_CURRENT_LIST_DIR}/LogTextDecoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogTextDecoder.h
    ${CMAKE_CURRENT_LIST_DIR}/OutputsDebugSwitch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutputsDebugSwitch.h
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingLog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingLog.h
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingLogWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingLogWriter.h
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingPort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingPort.h
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingRecording.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TroubleshootingRecording.h)
