# Linux; included by the top-level CMakeLists.txt, so that the generated source belongs to its directory.
# The catalogue and the icon at each of its sizes (which the windows show themselves here; Windows shows the
# executable's own icon group) go into the executable as one bundle made by glib-compile-resources, the GLib
# tool made for this: a file TYPE + number is found as /kutermik/TYPE/number, an icon as /kutermik/ICON/number.
# The bundle's list names each file by its own name and the folders go to the tool as arguments, so no path is
# ever written into generated text.
find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
set(bundle_list "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/kutermik\">\n")
set(bundled_files "")
foreach(asset IN LISTS KUTERMIK_ASSET_FILES)
    get_filename_component(file_name "${asset}" NAME)
    string(REGEX REPLACE "^([A-Z]+)([0-9]+)\\..*$" "\\1/\\2" alias "${file_name}")
    string(APPEND bundle_list "    <file alias=\"${alias}\">${file_name}</file>\n")
    list(APPEND bundled_files "${asset}")
endforeach()
foreach(icon number IN ZIP_LISTS KUTERMIK_ICON_FILES KUTERMIK_ICON_NUMBERS)
    get_filename_component(file_name "${icon}" NAME)
    string(APPEND bundle_list "    <file alias=\"ICON/${number}\">${file_name}</file>\n")
    list(APPEND bundled_files "${icon}")
endforeach()
string(APPEND bundle_list "  </gresource>\n</gresources>\n")

set(bundle_xml ${PROJECT_BINARY_DIR}/generated/kutermik.gresource.xml)
set(bundle_source ${PROJECT_BINARY_DIR}/generated/EmbeddedAssets.c)
file(CONFIGURE OUTPUT ${bundle_xml} CONTENT "${bundle_list}")
add_custom_command(OUTPUT ${bundle_source}
    COMMAND ${GLIB_COMPILE_RESOURCES} --generate-source --c-name kutermik_assets
            --sourcedir ${PROJECT_SOURCE_DIR}/assets/data --sourcedir ${PROJECT_SOURCE_DIR}/assets/icon
            --target ${bundle_source} ${bundle_xml}
    DEPENDS ${bundle_xml} ${bundled_files}
    COMMENT "Bundling the catalogue with glib-compile-resources"
    VERBATIM)
target_sources(kutermik_platform PRIVATE ${bundle_source})
