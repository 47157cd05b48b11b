# The Debian package: `cpack -G DEB` in a build configured with the prefix /usr (see the Makefile's
# deb target) packs what `cmake --install` installs. Only on a system with dpkg, which names the
# architecture and computes the library dependencies.
find_program(DPKG_PROGRAM dpkg)
if(NOT DPKG_PROGRAM)
    return()
endif()
execute_process(COMMAND ${DPKG_PROGRAM} --print-architecture
    OUTPUT_VARIABLE debArchitecture OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME segmentor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders the install creates get these permissions whatever the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debArchitecture})
set(CPACK_DEBIAN_FILE_NAME segmentor_${PROJECT_VERSION}_${debArchitecture}.deb)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Segmentor developers <segmentor@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://segmentor.example.org/)
# CPack indents the lines after the summary and turns the empty line into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"port byte calculator for eight-segment displays wired in any order
Segmentor works out the byte that an 8-bit output port must carry to light a
chosen pattern on an eight-segment display (the seven bars a-g and the point
h) when the display's segments are wired to the port's bits Q0-Q7 in
whatever order a board happens to use. Click the segments of a large digit to
light them, right-click one to wire it to another bit; the wiring is kept in
~/.config/segmentor/.

The command-line companion segcode prints whole tables of character codes for
the same wiring as a C array, hexadecimal, decimal, binary or CSV, and
decodes a byte back into segments.")
# The libraries come from dpkg-shlibdeps, run over the binaries. What no linker sees is added by
# hand: Qt loads its X11 platform plug-in at run time, and the window draws with DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)

# For `make deb`, which prints it last, and for the tests that check the package.
file(WRITE ${CMAKE_BINARY_DIR}/package-path.txt "${CMAKE_BINARY_DIR}/${CPACK_DEBIAN_FILE_NAME}\n")
