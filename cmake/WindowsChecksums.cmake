# Run by CPack once the installer is packed: writes SHA256SUMS beside the zip and the installer, one line for
# each in the form `sha256sum -c` reads, so a player can check what was downloaded.
set(files ${CPACK_KUTERMIK_ZIP} ${CPACK_PACKAGE_FILES})
list(LENGTH CPACK_PACKAGE_FILES packed)
if(NOT packed EQUAL 1)
    message(FATAL_ERROR "expected one installer, CPack made: ${CPACK_PACKAGE_FILES}")
endif()
set(sums "")
foreach(file IN LISTS files)
    file(SHA256 ${file} sum)
    get_filename_component(name ${file} NAME)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_KUTERMIK_CHECKSUMS} "${sums}")
