# Where an installed Veltrisa puts its files, the same for `cmake --install`
# and for the Debian package: the program, its launcher entry, AppStream
# metadata, icons, manual page and the Debian documents.
include(GNUInstallDirs)

find_program(GZIP_PROGRAM gzip REQUIRED)

# Debian wants manual pages and changelogs gzipped at the highest level and
# without a time stamp, so that the package is the same on every build.
function(veltrisa_gzip source output)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzip/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${GZIP_PROGRAM} -9 -n -f ${copy}
        COMMAND ${CMAKE_COMMAND} -E rename ${copy}.gz ${output}
        DEPENDS ${source}
        VERBATIM)
endfunction()

set(data ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
file(MAKE_DIRECTORY ${gzipped})
veltrisa_gzip(${data}/man/veltrisa.1 ${gzipped}/veltrisa.1.gz)
veltrisa_gzip(${data}/doc/changelog ${gzipped}/changelog.gz)
veltrisa_gzip(${data}/doc/changelog.Debian ${gzipped}/changelog.Debian.gz)
add_custom_target(veltrisa_gzipped_docs ALL DEPENDS
    ${gzipped}/veltrisa.1.gz ${gzipped}/changelog.gz ${gzipped}/changelog.Debian.gz)

install(TARGETS veltrisa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# strip on its own leaves the compiler's .comment and .note sections in the
# program, which nothing reads once it is installed; Debian's tools drop them.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
            COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/veltrisa\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
install(FILES ${data}/${VELTRISA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/${VELTRISA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VELTRISA_ICON_SIZES})
    install(FILES ${data}/icons/veltrisa-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${VELTRISA_APP_ID}.png)
endforeach()
install(FILES ${data}/icons/veltrisa.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${VELTRISA_APP_ID}.svg)
install(FILES ${gzipped}/veltrisa.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${data}/doc/copyright ${gzipped}/changelog.gz ${gzipped}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${data}/lintian/veltrisa DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

unset(data)
unset(gzipped)
