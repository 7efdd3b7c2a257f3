# lorvane_test(NAME SOURCES... LIBS lib...) adds one GoogleTest binary and registers its cases
# with CTest. Tests find the built programs through LORVANE_BIN_DIR and the source tree through
# LORVANE_SOURCE_DIR.
function(lorvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} lorvane_test_support GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # One variable only: the discovered tests' properties are a flat name/value list. The
  # test script sets the rest of the environment (see scripts/test.sh).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/LorvaneResources.cmake)

# lorvane_add_subfolders([FOLDER...]) adds each listed subfolder that has a CMakeLists.txt, in the
# order given; without a list, every such subfolder in name order. A folder joins the build once
# it has its CMakeLists.txt.
function(lorvane_add_subfolders)
  set(folders ${ARGN})
  if(NOT folders)
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  endif()
  foreach(folder IN LISTS folders)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
