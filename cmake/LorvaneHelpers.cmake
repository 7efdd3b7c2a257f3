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

# lorvane_add_subfolders(FOLDER...) adds the listed subfolders in the order given. A listed
# folder without a CMakeLists.txt, and a folder with one beside the listed ones that the list
# leaves out, stop the configuration: no part of the tree is left out of the build unnoticed.
function(lorvane_add_subfolders)
  set(folders ${ARGN})
  if(NOT folders)
    message(FATAL_ERROR "lorvane_add_subfolders in ${CMAKE_CURRENT_SOURCE_DIR}: no folders listed")
  endif()
  set(parents "")
  foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${folder}: listed in "
        "lorvane_add_subfolders but does not exist")
    elseif(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${folder}: listed in "
        "lorvane_add_subfolders but has no CMakeLists.txt")
    endif()
    # Every folder beside it with a CMakeLists.txt must be listed too (checked below).
    get_filename_component(parent ${CMAKE_CURRENT_SOURCE_DIR}/${folder} DIRECTORY)
    list(APPEND parents ${parent})
  endforeach()
  list(REMOVE_DUPLICATES parents)
  foreach(parent IN LISTS parents)
    file(GLOB built RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${parent}/*/CMakeLists.txt)
    foreach(file IN LISTS built)
      get_filename_component(folder ${file} DIRECTORY)
      if(NOT folder IN_LIST folders)
        message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${folder} has a CMakeLists.txt but is "
          "not listed in lorvane_add_subfolders")
      endif()
    endforeach()
  endforeach()
  foreach(folder IN LISTS folders)
    add_subdirectory(${folder})
  endforeach()
endfunction()
