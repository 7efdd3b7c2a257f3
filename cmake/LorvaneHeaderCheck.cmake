# Every header compiles on its own: the target header_check (built by default) compiles, for
# each header, a generated source that includes only that header.

add_custom_target(header_check ALL)

# lorvane_check_headers(FOLDER TARGET...) checks the headers of FOLDER (not those of its
# subfolders) with the usage requirements of the TARGETs: a library is linked as it is, a
# program stands for the libraries it links.
function(lorvane_check_headers folder)
  file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(NOT headers)
    message(FATAL_ERROR "lorvane_check_headers: ${folder} has no headers")
  endif()
  set(sources "")
  foreach(header IN LISTS headers)
    set(source ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  set(libraries "")
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(linked ${target} LINK_LIBRARIES)
      list(APPEND libraries ${linked})
    else()
      list(APPEND libraries ${target})
    endif()
  endforeach()
  string(MAKE_C_IDENTIFIER "header_check_${folder}" name)
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${libraries})
  add_dependencies(header_check ${name})
  set_property(GLOBAL APPEND PROPERTY LORVANE_CHECKED_HEADERS ${headers})
endfunction()

# lorvane_check_headers_covered(FOLDER...) stops the configuration when a header below the
# FOLDERs is in no folder that lorvane_check_headers was given.
function(lorvane_check_headers_covered)
  get_property(checked GLOBAL PROPERTY LORVANE_CHECKED_HEADERS)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${root}/*.h)
    foreach(header IN LISTS headers)
      if(NOT header IN_LIST checked)
        get_filename_component(folder ${header} DIRECTORY)
        message(FATAL_ERROR "${header}: its folder ${folder} is not in the header check "
          "(lorvane_check_headers in CMakeLists.txt)")
      endif()
    endforeach()
  endforeach()
endfunction()
