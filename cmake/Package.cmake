# The files that ship with the game lie in share/touchline beside bin/, in the build folder as when installed.
set(PACKAGE_DIR ${PROJECT_BINARY_DIR}/share/touchline)
file(MAKE_DIRECTORY ${PACKAGE_DIR})

# Ships a folder of the repository as it stands. It is linked, so that an edit needs no build.
function(package_folder source name)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${source} ${PACKAGE_DIR}/${name} SYMBOLIC)
endfunction()

package_folder(data/art art)
package_folder(data/text text)
package_folder(layouts layouts)

# Everything that a tool makes for the package is a dependency of this target.
add_custom_target(package_files ALL)
