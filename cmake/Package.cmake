# The files that ship with the game lie in share/touchline beside bin/, in the build folder as when installed.
set(PACKAGE_DIR ${PROJECT_BINARY_DIR}/share/touchline)
file(MAKE_DIRECTORY ${PACKAGE_DIR})

# Ships a folder of the repository as it stands. It is linked, so that an edit needs no build.
function(package_folder source name)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${source} ${PACKAGE_DIR}/${name} SYMBOLIC)
    install(DIRECTORY ${source}/ DESTINATION share/touchline/${name})
endfunction()

package_folder(data/art art)
package_folder(data/text text)
package_folder(layouts layouts)

# Everything that a tool makes for the package is a dependency of this target.
add_custom_target(package_files ALL)

install(DIRECTORY ${PACKAGE_DIR} DESTINATION share REGEX "share/touchline/(art|text|layouts)$" EXCLUDE)
install(FILES cmake/touchline.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/touchline.svg DESTINATION share/icons/hicolor/scalable/apps)
