# The rectangles of the painted buttons, the tokens and the card on show live once, in assets/art/layout.csv,
# which the art script paints the buttons from; this turns them into ui/Layout.hpp in the build tree for the
# screens.
function(kutermik_generate_layout table output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} rows)
    list(REMOVE_AT rows 0)
    set(KUTERMIK_LAYOUT_RECTS "")
    foreach(row IN LISTS rows)
        if(NOT row MATCHES "^([a-z]+),([a-z]+),([0-9]+),([0-9]+),([0-9]+),([0-9]+)$")
            message(FATAL_ERROR "${table}: cannot read the row \"${row}\"")
        endif()
        string(TOUPPER "${CMAKE_MATCH_1}_${CMAKE_MATCH_2}" constant)
        string(APPEND KUTERMIK_LAYOUT_RECTS
            "inline constexpr PixelRect ${constant} = {${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}, ${CMAKE_MATCH_6}};\n")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/ui/Layout.hpp.in ${output} @ONLY)
endfunction()
