# lorvane_embed_uninstaller(TARGET) compiles the built uninstaller into TARGET as resource
# "EXE" 138, the program image that the install writes out as vevove.exe.
#
# The uninstaller is the `vevove` target once the project defines it. Until then any built
# program of the project stands in (lorvane-machine): the install only copies the image and
# appends its data, so the stand-in shows every step except running the result. The choice
# is made when the build is generated, so defining `vevove` switches every embedding to it
# with no change here or in the callers; TARGET is rebuilt whenever the embedded program is.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/cmake/LorvaneResources.cmake)

function(lorvane_embed_uninstaller target)
  # The names live here, not in variables: callers sit in folders that see none of ours.
  set(program "$<IF:$<TARGET_EXISTS:vevove>,vevove,lorvane-machine>")
  # A plain file beside the target, refreshed whenever the program is rebuilt, so that the
  # resource source has a file to depend on. Every install writes this image, so it carries no
  # debug information (the built program keeps its own); stripping rewrites the file and drops
  # the default block the program ends with, so the copy is stamped again.
  set(copy "${CMAKE_CURRENT_BINARY_DIR}/${target}_uninstaller.exe")
  add_custom_command(OUTPUT "${copy}"
    COMMAND ${CMAKE_OBJCOPY} --strip-debug "$<TARGET_FILE:${program}>" "${copy}"
    COMMAND vevove_stamp_block "${copy}"
    DEPENDS "${program}" vevove_stamp_block
    COMMENT "Uninstaller image for ${target}"
    VERBATIM)
  lorvane_add_resources(${target} EXE 138 "${copy}")
endfunction()
