# lorvane_embed_uninstaller(TARGET) compiles the built uninstaller into TARGET as resource
# "EXE" 138, the program image that the install writes out as vevove.exe. TARGET is rebuilt
# whenever vevove is.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/cmake/LorvaneResources.cmake)

function(lorvane_embed_uninstaller target)
  # A plain file beside the target, refreshed whenever the program is rebuilt, so that the
  # resource source has a file to depend on. Every install writes this image, so it carries no
  # debug information (the built program keeps its own); stripping rewrites the file and drops
  # the default block the program ends with, so the copy is stamped again.
  set(copy "${CMAKE_CURRENT_BINARY_DIR}/${target}_uninstaller.exe")
  add_custom_command(OUTPUT "${copy}"
    COMMAND ${CMAKE_OBJCOPY} --strip-debug "$<TARGET_FILE:vevove>" "${copy}"
    COMMAND vevove_stamp_block "${copy}"
    DEPENDS vevove vevove_stamp_block
    COMMENT "Uninstaller image for ${target}"
    VERBATIM)
  lorvane_add_resources(${target} EXE 138 "${copy}")
endfunction()
