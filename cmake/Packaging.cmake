# `make package`: a Debian package, veltrisa_<version>-<revision>_<arch>.deb,
# built by CPack from the install rules in Install.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrisa)
set(CPACK_PACKAGE_VENDOR "The Veltrisa developers")
set(CPACK_PACKAGE_CONTACT "Veltrisa developers <veltrisa@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive two-dimensional gravity simulator")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Up to 50 point masses attract each other by Newtonian gravity in a black\n"
    "window, merge when they come close and vanish when they leave it. New\n"
    "bodies are launched by dragging with the mouse; a settings panel edits the\n"
    "mass and velocity of a chosen body, puts it on a circular orbit and keeps\n"
    "the system centred on its centre of gravity. The texts are in Japanese.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries, libpulse0 for the sound among them, come from
# dpkg-shlibdeps; what it cannot see is the Qt platform plugin that Qt loads
# at run time and a font for the captions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-japanese-gothic")
# Qt's Wayland plugin, for a Wayland session that has no X server beside it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
