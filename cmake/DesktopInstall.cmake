# What a desktop needs to offer Zellwart in its menus and software centres, and the Debian
# package that carries it all.

install(FILES res/zellwart.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/org.zellwart.Zellwart.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The program's icon, drawn in each size of the icon theme by scripts/draw-resources.py.
install(DIRECTORY res/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_PACKAGE_NAME zellwart)
set(CPACK_PACKAGE_VENDOR "Zellwart")
set(CPACK_PACKAGE_CONTACT "Zellwart <zellwart@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Akkupflege für Laptops: Countdown- und Entladungsläufe")
set(CPACK_PACKAGE_DESCRIPTION "Zellwart hilft, den Akku eines Laptops zu pflegen: Countdown-Läufe, \
die in ihren letzten Minuten piepen, Entladungsläufe, die den Rechner beschäftigen, und ein \
Protokoll jedes Laufs, das einen Stromausfall übersteht.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zellwart)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from dpkg-shlibdeps; the fonts are ones the drawing relies on for its
# text metrics; the X platform plug-in is a mere recommendation of Qt's own package, and the
# icons are found by their name only where their theme's index is installed. libcanberra is
# opened at the first sound rather than linked (the bell stands in without it), so it is
# recommended with its sound server's plug-in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "libcanberra0, sound-theme-freedesktop, libcanberra-pulse, qt6-wayland, libudev1")
include(CPack)
