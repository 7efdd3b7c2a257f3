# lorvane_test(NAME SOURCES... LIBS lib...) adds one GoogleTest binary and registers its cases
# with CTest. Tests find the built programs through LORVANE_BIN_DIR and the source tree through
# LORVANE_SOURCE_DIR.
function(lorvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} lorvane_test_support GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=default.warning=false")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/LorvaneResources.cmake)
