# The Debian package, built by scripts/package (cpack -G DEB) from what `cmake --install` lays out.

set(CPACK_PACKAGE_NAME pigmentra)
set(CPACK_PACKAGE_VENDOR "Tovu")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "color tool for web and software designers")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PIGMENTRA_HOME_PAGE})
set(CPACK_PACKAGE_CONTACT "Tovu <pigmentra@tovu.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The control files are not writable by others, whatever the builder's umask (the installed folders are
# set likewise in the top CMakeLists.txt).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A package carries no debugging information or symbol tables; a RelWithDebInfo build is stripped here.
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are those of the libraries the program links (Qt, the C++ runtime...), as
# dpkg-shlibdeps reads them from the built binary; the Wayland platform plugin is loaded at run time and
# named by hand, as the screen picker on a Wayland desktop needs it, as are Qt's own translations (its
# standard buttons in the user's language), and hicolor owns the icon folders.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hicolor-icon-theme")
# The long description; CPack puts the summary above it and indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pigmentra Pro works on one main color, set through channel editors in five
color models (RGB, CMY, HSV, HSL, XYZ), a color wheel with color schemes,
palettes, swatches and a screen picker with a magnifier.

The main color can be adjusted in one step, copied to the clipboard as text
in user-defined copy formats, found again in a history, and collected as
named favorites, which are kept together with web page templates in project
files.")

include(CPack)
