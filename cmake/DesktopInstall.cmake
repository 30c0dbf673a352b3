# What a desktop needs to offer Zellwart in its menus and software centres, and the Debian
# package that carries it all.

install(FILES res/zellwart.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/org.zellwart.Zellwart.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The program's icon, drawn in each size of the icon theme by scripts/draw-resources.py.
install(DIRECTORY res/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the package's changelog go in compressed, as distributions keep them;
# without a time stamp, so that two builds give the same bytes.
find_program(GZIP gzip REQUIRED)
foreach(document IN ITEMS help/zellwart.1 packaging/changelog)
  get_filename_component(name ${document} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${document} ${name}
    COMMAND ${GZIP} -9nf ${name}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${document}
    COMMENT "Compressing ${document}")
  list(APPEND ZELLWART_DOCUMENTS ${compressed})
endforeach()
add_custom_target(zellwart_documents ALL DEPENDS ${ZELLWART_DOCUMENTS})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zellwart.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zellwart)

set(CPACK_PACKAGE_NAME zellwart)
set(CPACK_PACKAGE_VENDOR "Zellwart")
set(CPACK_PACKAGE_CONTACT "Zellwart-Entwickler <zellwart@zellwart.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Akkupflege für Laptops: Countdown- und Entladungsläufe")
# Lines of at most 80 characters, as a terminal shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zellwart hilft, den Akku eines Laptops zu pflegen: Countdown-Läufe, die in"
  "ihren letzten Minuten piepen, Entladungsläufe, die den Rechner beschäftigen,"
  "und ein Protokoll jedes Laufs, das einen Stromausfall übersteht."
  "Auf einem Laptop zeigt es Ladung, Leistung, Restlaufzeit und Verschleiß des"
  "Akkus, startet einen Lauf beim Ziehen des Netzsteckers und führt einen"
  "Verlauf jedes Laufs mit Diagramm, Statistik und CSV-Export.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zellwart)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from dpkg-shlibdeps; Liberation is what the drawing relies on for its
# text metrics, and a sans font is what Qt draws the menu bar and its own texts in (with none,
# fontconfig falls back to a monospaced one); the X platform plug-in is a mere recommendation of Qt's own package, and the
# icons are found by their name only where their theme's index is installed. libcanberra is
# opened at the first sound rather than linked (the bell stands in without it), so it is
# recommended with its sound server's plug-in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation, fonts-dejavu-core, qt6-qpa-plugins, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "libcanberra0, sound-theme-freedesktop, libcanberra-pulse, qt6-wayland")
include(CPack)
