# Installing the game and packing it: `cmake --install` lays out an installed copy, CPack packs the same
# layout as a Debian package (Linux) or an NSIS installer (Windows). The Windows zip, a portable copy,
# is made in the main list file.

set(KUTERMIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(KUTERMIK_PACKAGING_BUILD ${PROJECT_BINARY_DIR}/packaging)
set(KUTERMIK_MAINTAINER "Команда Кутерьмика <maintainers@users.noreply.c-seed-6f092383.example>")
# The project's reverse-DNS name: the AppStream id, and the names of the desktop entry and the icons.
set(KUTERMIK_METAINFO_ID io.github.kutermik.Kutermik)

set(CPACK_PACKAGE_NAME kutermik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Команда Кутерьмика")
set(CPACK_PACKAGE_CONTACT "${KUTERMIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for a fast card-reaction game")

if(NOT WIN32)
    configure_file(${KUTERMIK_PACKAGING_DIR}/linux/${KUTERMIK_METAINFO_ID}.metainfo.xml.in
                   ${KUTERMIK_PACKAGING_BUILD}/${KUTERMIK_METAINFO_ID}.metainfo.xml @ONLY)
    configure_file(${KUTERMIK_PACKAGING_DIR}/debian/changelog.in ${KUTERMIK_PACKAGING_BUILD}/changelog @ONLY)

    # Manual pages and changelogs are kept compressed, without a time stamp, so a rebuild is identical.
    set(KUTERMIK_COMPRESSED "")
    foreach(source ${KUTERMIK_PACKAGING_DIR}/linux/kutermik.6 ${KUTERMIK_PACKAGING_BUILD}/changelog)
        get_filename_component(name ${source} NAME)
        set(compressed ${KUTERMIK_PACKAGING_BUILD}/${name}.gz)
        add_custom_command(OUTPUT ${compressed}
            COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${source} ${compressed}
            DEPENDS ${source} VERBATIM)
        list(APPEND KUTERMIK_COMPRESSED ${compressed})
    endforeach()
    add_custom_target(kutermik_compressed_documents ALL DEPENDS ${KUTERMIK_COMPRESSED})

    install(TARGETS kutermik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(TARGETS kutermik_native_ui LIBRARY DESTINATION ${KUTERMIK_NATIVE_UI_DIR})
    install(FILES ${KUTERMIK_PACKAGING_DIR}/linux/${KUTERMIK_METAINFO_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KUTERMIK_PACKAGING_BUILD}/${KUTERMIK_METAINFO_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/kutermik-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KUTERMIK_METAINFO_ID}.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/kutermik.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KUTERMIK_METAINFO_ID}.svg)
    install(FILES ${KUTERMIK_PACKAGING_BUILD}/kutermik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt
                  ${KUTERMIK_PACKAGING_DIR}/debian/copyright ${KUTERMIK_PACKAGING_BUILD}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DOCDIR})

    set(CPACK_GENERATOR DEB)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The package depends on the shared libraries the program links (SFML, GTK, libcanberra, TurboJPEG, ...),
    # found by dpkg-shlibdeps with the versions they need.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The system sounds of the boxes come from the freedesktop sound theme.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS sound-theme-freedesktop)
    # The synopsis is the summary above; this is the long description under it.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each card shows two of five objects (a ghost, a mouse, an armchair, a bottle
and a book), each in one of five colours, and calls for exactly one of them:
the player clicks that object's token as fast as possible. Fast correct
answers score more, wrong ones cost points, and after twenty-five cards the
ten best results are kept in a records table in the player's data folder.
The interface is in Russian.")
else()
    # The installed copy: the executable, the marker that makes it keep its records in the player's data
    # folder, and the README, the notices of what is built into the program and the font's licence the zip
    # carries too.
    install(TARGETS kutermik RUNTIME DESTINATION .)
    install(FILES ${KUTERMIK_PACKAGING_DIR}/windows/kutermik.installed ${KUTERMIK_ZIP_README} ${KUTERMIK_LICENCES}
                  ${KUTERMIK_ZIP_LICENCE}
            DESTINATION .)

    # The .exe is linked stripped already; the installer carries it byte for byte as the zip does.
    set(CPACK_GENERATOR NSIS)
    set(CPACK_PACKAGE_FILE_NAME kutermik-${PROJECT_VERSION}-setup)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Kutermik)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kutermik)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_PACKAGE_NAME "Кутерьмик")
    set(CPACK_NSIS_DISPLAY_NAME "Кутерьмик")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_PACKAGE_EXECUTABLES kutermik "Кутерьмик")
    set(CPACK_NSIS_INSTALLED_ICON_NAME kutermik.exe)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon/kutermik.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon/kutermik.ico)
    set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
    # No licence page: nothing here binds the player, so there is nothing to accept. The notices that the
    # licences of the parts built into the program ask for (FreeType's credit, SFML's, libjpeg-turbo's, the
    # MinGW-w64 and GCC runtimes', the font's) are installed beside it as LICENSES.txt, with the font's licence
    # as OFL.txt too, and named in README.txt.
    set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
    # The installer is drawn at the system's DPI rather than stretched as a bitmap (at 200 %, blurred).
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    # The last page offers to start the game, as the player rather than with the installer's elevated token, and
    # to put a shortcut on the desktop (installer.nsh); a silent install does neither.
    set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro KutermikRegister")
    set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro KutermikRemoveDesktopShortcut")
    # SHA256SUMS beside the zip and the installer, covering both, written once the installer is packed.
    set(CPACK_KUTERMIK_ZIP ${KUTERMIK_ZIP})
    set(CPACK_KUTERMIK_CHECKSUMS ${PROJECT_BINARY_DIR}/SHA256SUMS)
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/WindowsChecksums.cmake)
    configure_file(${KUTERMIK_PACKAGING_DIR}/windows/installer.nsh.in ${KUTERMIK_PACKAGING_BUILD}/nsis/installer.nsh
                   @ONLY)

    # CPack's own installer script, made a 64-bit Unicode program like the game (64-bit Windows runs it
    # without its 32-bit layer) and Russian whatever the player's system language is.
    file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
    string(REGEX REPLACE "!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" template "${template}")
    string(REPLACE ";Languages\n" ";Languages\n  !insertmacro MUI_LANGUAGE \"Russian\"\n" template "${template}")
    string(REPLACE "; CPack install script" "Target amd64-unicode\n; CPack install script" template "${template}")
    string(REPLACE "Uninstall.lnk" "Удалить Кутерьмик.lnk" template "${template}")
    string(REPLACE "\"Install Options\" \"Choose options for installing @CPACK_NSIS_PACKAGE_NAME@\""
                   "\"Параметры установки\" \"Выберите параметры установки Кутерьмика\"" template "${template}")
    string(REPLACE "\"Uninstall failed.\"" "\"Удалить прежнюю версию не удалось.\"" template "${template}")
    string(CONCAT finish_page "  !define MUI_FINISHPAGE_RUN \"\"\n"
                  "  !define MUI_FINISHPAGE_RUN_FUNCTION KutermikStartAsThePlayer\n"
                  "  !define MUI_FINISHPAGE_SHOWREADME \"\"\n"
                  "  !define MUI_FINISHPAGE_SHOWREADME_TEXT \"Создать ярлык на рабочем столе\"\n"
                  "  !define MUI_FINISHPAGE_SHOWREADME_FUNCTION KutermikDesktopShortcut\n"
                  "  !insertmacro MUI_PAGE_FINISH\n")
    string(REPLACE "  !insertmacro MUI_PAGE_FINISH\n" "${finish_page}" template "${template}")
    # The Russian texts that decline the program's name go before the pages and the language file.
    string(REPLACE ";Pages\n" ";Pages\n  !include \"${KUTERMIK_PACKAGING_DIR}/windows/installer-texts.nsh\"\n"
                   template "${template}")
    string(REPLACE "  !insertmacro MUI_LANGUAGE \"Russian\"\n"
                   "  !insertmacro MUI_LANGUAGE \"Russian\"\n  !include \"${KUTERMIK_PACKAGING_BUILD}/nsis/installer.nsh\"\n"
                   template "${template}")
    # NoModify and NoRepair are numbers (installer.nsh), not the strings CPack writes.
    string(REGEX REPLACE "  Push \"No(Modify|Repair)\"\n  Push \"1\"\n  Call ConditionalAddToRegistry\n" "" template
           "${template}")
    foreach(expected "MUI_FINISHPAGE_RUN_FUNCTION" "installer-texts.nsh" "installer.nsh"
                     "параметры установки Кутерьмика")
        string(FIND "${template}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "CPack's NSIS template has changed: ${expected} could not be put in")
        endif()
    endforeach()
    string(FIND "${template}" "Push \"NoRepair\"" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template has changed: NoRepair is still written as a string")
    endif()
    file(WRITE ${KUTERMIK_PACKAGING_BUILD}/nsis/NSIS.template.in "${template}")
    list(PREPEND CMAKE_MODULE_PATH ${KUTERMIK_PACKAGING_BUILD}/nsis)
endif()

include(CPack)
